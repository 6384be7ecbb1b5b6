#include "PdfFileSave.h"

#include "ProgramExit.h"
#include "fw_safewrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ChangePresentation1 {

namespace {

// The prefix of a print's hidden file, as every print to a PDF file names it, so that a
// print removes the leftovers of killed prints and nothing else.
const QString kPrintTempPrefix = QStringLiteral(".velquin-print-");
// The PDF is copied in pieces of this size, each a step that shows the folder answers.
constexpr size_t kPiece = 65536;
// The most reads and writes a save makes (a PDF of gigabytes, taken a few bytes at a time).
constexpr int kMostWrites = 1 << 24;
// While an operation of the save has not come back for this long, the folder is asked
// how it stands, again and again, one look at a time: each answer shows the share is
// there, however many round trips the operation itself takes (a rename on a share is a
// look at both names and the rename).
constexpr auto kLookAfter = std::chrono::milliseconds(150);

using Clock = std::chrono::steady_clock;

qint64 msSince(Clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - then).count();
}

} // namespace

struct PdfFileSave::State {
    enum Stage { Writing, Landing, GivenUp, Finished };
    int drawn = -1;
    QString target;
    QString folder;     // as the user is shown it
    QString folderPath; // once opened, the folder the hidden file is in (under the mutex)
    QString tempName;   // the hidden file's name there (under the mutex)
    QString name;
    qint64 size = 0;
    std::atomic<qint64> written{0};
    std::atomic<int> stage{Writing};
    std::atomic<bool> ended{false};        // the save's thread has nothing left to do
    std::atomic<qint64> lastAnsweredMs{0}; // since `started`
    Clock::time_point started = Clock::now();
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<QString> failure;                   // under the mutex, set before Finished
    bool nameRefused = false;                         // under the mutex
    std::function<void(std::optional<QString>)> late; // under the mutex
    int lookFd = -1; // under the mutex: a folder on the way, for the looks while an operation is slow

    void answered(int folderFd) {
        lastAnsweredMs = msSince(started);
        if (folderFd < 0) return;
        const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
        const std::lock_guard lock(mutex);
        if (lookFd >= 0) ::close(lookFd);
        lookFd = copy;
    }

    void finish(std::optional<QString> why, bool refused = false) {
        std::function<void(std::optional<QString>)> tell;
        {
            const std::lock_guard lock(mutex);
            failure = why;
            nameRefused = refused;
            stage = Finished;
            tell = std::move(late);
        }
        if (tell) tell(std::move(why));
    }

    // The save's thread is done with the folder: its looks end, and the exit's wait is told.
    void end() {
        {
            const std::lock_guard lock(mutex);
            if (lookFd >= 0) ::close(std::exchange(lookFd, -1));
            ended = true;
        }
        changed.notify_all();
        // Under the exit's own lock, so that its wait cannot miss it.
        { const std::lock_guard exiting(savesMutex()); }
        savesChanged().notify_all();
    }

    bool givenUp() const { return stage.load() == GivenUp; }

    // Looks at the folder while an operation of the save is slow to come back, each look
    // answered counted as the folder answering, until the save's thread is done.
    void Look() {
        for (;;) {
            int fd = -1;
            {
                std::unique_lock lock(mutex);
                changed.wait_for(lock, kLookAfter, [this] { return ended.load(); });
                if (ended) return;
                if (msSince(started) - lastAnsweredMs.load() < kLookAfter.count() || lookFd < 0) continue;
                fd = ::fcntl(lookFd, F_DUPFD_CLOEXEC, 0);
            }
            if (fd < 0) continue;
            // Asked of the share itself, never of what this computer kept of it.
            struct statx seen {};
            if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_TYPE,
                        &seen) == 0)
                lastAnsweredMs = msSince(started);
            ::close(fd);
        }
    }

    void Run() {
        const fw::Answered step = [this](int folderFd) { answered(folderFd); };
        fw::SaveTarget at;
        const int opened = fw::OpenSaveTarget(target, fw::AtLink::Follow, &at, step);
        if (opened != 0) return givenUp() ? void() : finish(FolderFailure(opened));
        if (at.Refused())
            return finish(fw::SaveNameRefusal(at.At(), QStringLiteral("\"%1\"").arg(name)), true);
        if (givenUp()) return;
        QString temp;
        const int fd = fw::CreateReplacementFileAt(at, kPrintTempPrefix, &temp, step);
        const int made = errno;
        {
            const std::lock_guard lock(mutex);
            folderPath = at.Folder();
            tempName = temp;
        }
        step(at.FolderFd());
        if (fd < 0) return givenUp() ? void() : finish(FolderFailure(made));
        // The hidden file of a save given up goes, and the save ends without landing.
        const auto drop = [&] {
            ::unlinkat(at.FolderFd(), QFile::encodeName(temp).constData(), 0);
            ::close(fd);
        };
        if (givenUp()) return drop();
        std::vector<char> piece(kPiece);
        off_t from = 0;
        ssize_t got = 0, done = 0; // the piece read, and how much of it is written
        for (int tries = 0;; ++tries) {
            if (tries >= kMostWrites) {
                drop();
                return finish(QStringLiteral("the folder takes the file too slowly"));
            }
            if (done == got) {
                from += got;
                got = ::pread(drawn, piece.data(), piece.size(), from);
                done = 0;
                if (got < 0 && errno == EINTR) {
                    got = 0;
                    continue;
                }
                if (got < 0) {
                    drop();
                    return finish(QStringLiteral("the drawn pages could not be read"));
                }
                if (got == 0) break;
            }
            const ssize_t put = ::write(fd, piece.data() + done, size_t(got - done));
            const int error = errno;
            step(-1);
            if (givenUp()) return drop();
            if (put < 0 && error == EINTR) continue;
            if (put <= 0) {
                drop();
                return finish(FolderFailure(put < 0 ? error : ENOSPC));
            }
            done += put;
            written += put;
        }
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
            const int error = errno;
            drop();
            return givenUp() ? void() : finish(FolderFailure(error));
        }
        step(-1);
        // From here the file lands: the asker can no longer give it up.
        {
            const std::lock_guard lock(mutex);
            if (stage != Writing) return drop();
            stage = Landing;
        }
        const int err = fw::PutInPlaceAt(at, temp, step);
        if (err != 0) {
            drop();
            return finish(FolderFailure(err));
        }
        ::close(fd);
        finish(std::nullopt);
    }

    // The saves going on, for the program's exit.
    static std::mutex& savesMutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::condition_variable& savesChanged() {
        static auto* c = new std::condition_variable;
        return *c;
    }
    static std::list<std::weak_ptr<State>>& saves() {
        static auto* list = new std::list<std::weak_ptr<State>>;
        return *list;
    }
};

QString FolderFailure(int error) {
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder is read-only");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file is larger than the folder takes");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder is not there");
    case EEXIST:
        return QStringLiteral("someone else put a file at its name meanwhile");
    default:
        return QStringLiteral("the folder reported an error (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

PdfFileSave::PdfFileSave(int drawn, const QString& target) : m_state(std::make_shared<State>()) {
    m_state->drawn = drawn;
    m_state->target = target;
    const QFileInfo info(target);
    m_state->folder = QDir::toNativeSeparators(info.absolutePath());
    m_state->name = info.fileName();
    struct stat st {};
    if (::fstat(drawn, &st) == 0) m_state->size = st.st_size;
    {
        const std::lock_guard lock(State::savesMutex());
        auto& list = State::saves();
        list.remove_if([](const std::weak_ptr<State>& save) { return save.expired(); });
        list.push_back(m_state);
    }
    try {
        std::thread([state = m_state] {
            state->Run();
            ::close(std::exchange(state->drawn, -1));
            state->end();
        }).detach();
    } catch (const std::system_error&) {
        ::close(std::exchange(m_state->drawn, -1));
        m_state->finish(QStringLiteral("no thread to save it on"));
        m_state->end();
        return;
    }
    try {
        std::thread([state = m_state] { state->Look(); }).detach();
    } catch (const std::system_error&) {
        // No looks: the save's own operations alone tell that the folder answers.
    }
}

// A save still going when its asker goes goes on to its end on its own thread.
PdfFileSave::~PdfFileSave() = default;

bool PdfFileSave::Done() const {
    return m_state->stage.load() == State::Finished;
}

qint64 PdfFileSave::SilentMs() const {
    return msSince(m_state->started) - m_state->lastAnsweredMs.load();
}

qint64 PdfFileSave::Written() const {
    return m_state->written.load();
}

qint64 PdfFileSave::Size() const {
    return m_state->size;
}

bool PdfFileSave::Landing() const {
    return m_state->stage.load() == State::Landing;
}

PdfFileSave::Left PdfFileSave::GiveUp(std::function<void(std::optional<QString>)> late) {
    const std::lock_guard lock(m_state->mutex);
    switch (m_state->stage.load()) {
    case State::Writing:
        m_state->stage = State::GivenUp;
        return Left::NeverLands;
    case State::GivenUp:
        return Left::NeverLands;
    case State::Landing:
        m_state->late = std::move(late);
        return Left::Lands;
    default:
        return Left::Over;
    }
}

std::optional<QString> PdfFileSave::Failure() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->failure;
}

bool PdfFileSave::NameRefused() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->nameRefused;
}

QString PdfFileSave::Folder() const {
    return m_state->folder;
}

QString PdfFileSave::FileName() const {
    return m_state->name;
}

namespace {

// A note's lines: the folder, the PDF's name and its hidden file's name, each in Base64 (a
// name may hold any character but "/"), separated by tabs.
constexpr char kNoteSeparator = '\t';
// The most of a note that is read, and the most saves it tells of.
constexpr qint64 kMostNoteBytes = 65536;
constexpr int kMostNotedSaves = 50;
// How long past the exit's bound the note of what it left may take to be written.
constexpr auto kNoteWithin = std::chrono::milliseconds(150);

QByteArray noteLine(const QString& folder, const QString& name, const QString& temp) {
    return folder.toUtf8().toBase64() + kNoteSeparator + name.toUtf8().toBase64() + kNoteSeparator +
           temp.toUtf8().toBase64() + '\n';
}

// Writes the lines to the note on a thread of its own, waited for a bounded time: the
// note's folder may lie on a home that stopped answering.
void noted(const QString& note, const QByteArray& lines) {
    struct Written {
        std::mutex mutex;
        std::condition_variable done;
        bool over = false;
    };
    auto written = std::make_shared<Written>();
    try {
        std::thread([note, lines, written] {
            // Its folder is made where it is missing, not the folders above it.
            const QString folder = QFileInfo(note).absolutePath();
            if (!QFileInfo::exists(folder)) (void)QDir().mkdir(folder);
            fw::TextOutputStream out = fw::TextOutputStream::Append(fw::FolderItem(note), fw::AtOwner::Own);
            out.Write(QString::fromUtf8(lines));
            (void)out.Close();
            {
                const std::lock_guard lock(written->mutex);
                written->over = true;
            }
            written->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return;
    }
    std::unique_lock lock(written->mutex);
    written->done.wait_for(lock, kNoteWithin, [&] { return written->over; });
}

} // namespace

bool AwaitPdfSaves(std::chrono::steady_clock::time_point until, const QString& note) {
    using State = PdfFileSave::State;
    std::unique_lock lock(State::savesMutex());
    const auto allEnded = [] {
        return std::all_of(State::saves().begin(), State::saves().end(),
                           [](const std::weak_ptr<State>& save) {
                               const std::shared_ptr<State> held = save.lock();
                               return !held || held->ended.load();
                           });
    };
    if (State::savesChanged().wait_until(lock, until, allEnded)) return true;
    QByteArray lines;
    for (const std::weak_ptr<State>& save : State::saves()) {
        const std::shared_ptr<State> held = save.lock();
        if (!held || held->ended.load()) continue;
        const std::lock_guard heldLock(held->mutex);
        lines +=
            noteLine(held->folderPath.isEmpty() ? QFileInfo(held->target).absolutePath() : held->folderPath,
                     held->name, held->tempName);
    }
    lock.unlock();
    if (!note.isEmpty()) noted(note, lines);
    return false;
}

void InstallPdfSavesExitWait(const QString& note) {
    static std::once_flag installed;
    std::call_once(installed, [note] {
        static const QString* kept = new QString(note);
        std::atexit([] { (void)AwaitPdfSaves(AppStart::ProgramExitDeadline(), *kept); });
    });
}

QStringList SettleUnfinishedPdfSaves(const QString& note) {
    // The note is taken by a rename before it is read: of two starts at once (two programs
    // of hers, or one home on two computers) only the one whose rename took it tells it.
    static std::atomic<unsigned> takes{0};
    const QString taken = note + QStringLiteral(".taken-") + QString::number(::getpid()) + QLatin1Char('-') +
                          QString::number(takes++);
    if (::rename(QFile::encodeName(note).constData(), QFile::encodeName(taken).constData()) != 0) return {};
    QFile file(taken);
    if (!file.open(QIODevice::ReadOnly)) {
        (void)QFile::remove(taken);
        return {};
    }
    // An exit that is noting its saves holds the note's append lock while it writes them:
    // read once it is let go (a bounded wait, as the append's own), not a half-written note.
    for (int tries = 0; tries < 400; ++tries) {
        if (::flock(file.handle(), LOCK_SH | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) break; // no locks on this file system
        ::usleep(5000);
    }
    const QByteArray text = file.read(kMostNoteBytes);
    file.close();
    (void)QFile::remove(taken);
    QStringList pdfs;
    for (const QByteArray& line : text.split('\n')) {
        if (pdfs.size() >= kMostNotedSaves) break;
        const QList<QByteArray> fields = line.split(kNoteSeparator);
        if (fields.size() != 3) continue;
        const QString folder = QString::fromUtf8(QByteArray::fromBase64(fields[0]));
        const QString name = QString::fromUtf8(QByteArray::fromBase64(fields[1]));
        const QString temp = QString::fromUtf8(QByteArray::fromBase64(fields[2]));
        // Outside input: only a plain name of a PDF, in an absolute folder.
        if (!QDir::isAbsolutePath(folder) || name.isEmpty() || name.contains(QLatin1Char('/'))) continue;
        pdfs << QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
        // Only a print's own hidden file is removed, and only while no writer holds it.
        if (!temp.startsWith(kPrintTempPrefix) || !temp.endsWith(QLatin1String(fw::kTempSuffix)) ||
            temp.contains(QLatin1Char('/')))
            continue;
        const int dir = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) continue;
        const QByteArray tempName = QFile::encodeName(temp);
        const int fd =
            ::openat(dir, tempName.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        struct stat held {};
        struct stat now {};
        if (fd >= 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir, tempName.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == held.st_ino && now.st_dev == held.st_dev)
            ::unlinkat(dir, tempName.constData(), 0);
        if (fd >= 0) ::close(fd);
        ::close(dir);
    }
    return pdfs;
}

} // namespace ChangePresentation1
