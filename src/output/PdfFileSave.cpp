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
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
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
    QString folder;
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
        static const bool awaited = [] {
            // Whatever ends the program, a save on a share that answers is let finish
            // within the exit's bound.
            std::atexit([] { (void)AwaitPdfSaves(AppStart::ProgramExitDeadline()); });
            return true;
        }();
        (void)awaited;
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

bool AwaitPdfSaves(std::chrono::steady_clock::time_point until) {
    using State = PdfFileSave::State;
    std::unique_lock lock(State::savesMutex());
    const auto allEnded = [] {
        return std::all_of(State::saves().begin(), State::saves().end(),
                           [](const std::weak_ptr<State>& save) {
                               const std::shared_ptr<State> held = save.lock();
                               return !held || held->ended.load();
                           });
    };
    return State::savesChanged().wait_until(lock, until, allEnded);
}

} // namespace ChangePresentation1
