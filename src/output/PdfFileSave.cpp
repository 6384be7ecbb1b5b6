#include "PdfFileSave.h"

#include "fw_paths.h"
#include "fw_safewrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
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
    std::atomic<int> stage{Writing};
    std::atomic<qint64> lastStepMs{0}; // since `started`
    Clock::time_point started = Clock::now();
    std::mutex mutex;
    std::optional<QString> failure; // under the mutex, set before Finished

    void stepped() { lastStepMs = msSince(started); }

    void finish(std::optional<QString> why) {
        {
            const std::lock_guard lock(mutex);
            failure = std::move(why);
        }
        stage = Finished;
    }

    bool givenUp() const { return stage.load() == GivenUp; }

    // The hidden file of a save given up goes, and the save ends without landing.
    void drop(int fd, const QString& temp) {
        if (fd >= 0) {
            ::unlink(QFile::encodeName(temp).constData());
            ::close(fd);
        }
    }

    void Run() {
        const QString file = fw::FollowLinks(target);
        stepped();
        if (givenUp()) return;
        struct stat old {};
        const bool replacing = ::stat(QFile::encodeName(file).constData(), &old) == 0;
        stepped();
        // Only a regular file is replaced: a named pipe, a socket, a device or a folder
        // where the PDF should go stays where it is.
        if (replacing && !S_ISREG(old.st_mode))
            return finish(QStringLiteral("its name is taken by something that is not a file"));
        if (givenUp()) return;
        QString temp;
        const int fd = fw::CreateReplacementFile(file, kPrintTempPrefix, replacing ? &old : nullptr, &temp);
        const int made = errno;
        stepped();
        if (fd < 0) return givenUp() ? void() : finish(FolderFailure(made));
        if (givenUp()) return drop(fd, temp);
        std::vector<char> piece(kPiece);
        off_t at = 0;
        ssize_t got = 0, done = 0; // the piece read, and how much of it is written
        for (int tries = 0;; ++tries) {
            if (tries >= kMostWrites) {
                drop(fd, temp);
                return finish(QStringLiteral("the folder takes the file too slowly"));
            }
            if (done == got) {
                at += got;
                got = ::pread(drawn, piece.data(), piece.size(), at);
                done = 0;
                if (got < 0 && errno == EINTR) {
                    got = 0;
                    continue;
                }
                if (got < 0) {
                    drop(fd, temp);
                    return finish(QStringLiteral("the drawn pages could not be read"));
                }
                if (got == 0) break;
            }
            const ssize_t put = ::write(fd, piece.data() + done, size_t(got - done));
            const int error = errno;
            stepped();
            if (givenUp()) return drop(fd, temp);
            if (put < 0 && error == EINTR) continue;
            if (put <= 0) {
                drop(fd, temp);
                return finish(FolderFailure(put < 0 ? error : ENOSPC));
            }
            done += put;
        }
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
            const int error = errno;
            drop(fd, temp);
            return givenUp() ? void() : finish(FolderFailure(error));
        }
        stepped();
        // From here the file lands: the asker can no longer give it up.
        int writing = Writing;
        if (!stage.compare_exchange_strong(writing, Landing)) return drop(fd, temp);
        const int err = fw::PutInPlace(temp, file);
        stepped();
        if (err != 0 && QFile::exists(temp)) {
            drop(fd, temp);
            return finish(FolderFailure(err));
        }
        ::close(fd);
        finish(std::nullopt);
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
    default:
        return QStringLiteral("the folder reported an error (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

PdfFileSave::PdfFileSave(int drawn, const QString& target) : m_state(std::make_shared<State>()) {
    m_state->drawn = drawn;
    m_state->target = target;
    m_state->folder = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
    try {
        std::thread([state = m_state] {
            state->Run();
            ::close(std::exchange(state->drawn, -1));
        }).detach();
    } catch (const std::system_error&) {
        ::close(std::exchange(m_state->drawn, -1));
        m_state->finish(QStringLiteral("no thread to save it on"));
    }
}

// A save still going when its asker goes goes on to its end on its own thread.
PdfFileSave::~PdfFileSave() = default;

bool PdfFileSave::Done() const {
    return m_state->stage.load() == State::Finished;
}

qint64 PdfFileSave::SilentMs() const {
    return msSince(m_state->started) - m_state->lastStepMs.load();
}

bool PdfFileSave::GiveUp() {
    int writing = State::Writing;
    return m_state->stage.compare_exchange_strong(writing, State::GivenUp) ||
           m_state->stage.load() == State::GivenUp;
}

std::optional<QString> PdfFileSave::Failure() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->failure;
}

QString PdfFileSave::Folder() const {
    return m_state->folder;
}

} // namespace ChangePresentation1
