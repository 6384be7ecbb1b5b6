#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velquin::test {

const char* SpecialKindName(SpecialKind kind) {
    switch (kind) {
    case SpecialKind::Fifo:
        return "named pipe";
    case SpecialKind::Socket:
        return "socket";
    case SpecialKind::Device:
        return "character device";
    case SpecialKind::Folder:
        return "folder";
    }
    return "?";
}

void MakeSpecial(SpecialKind kind, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    bool made = false;
    switch (kind) {
    case SpecialKind::Fifo:
        made = ::mkfifo(native.constData(), 0666) == 0;
        break;
    case SpecialKind::Socket: {
        // A socket's address holds at most 107 bytes, less than a deep path in a long
        // temporary folder: such a path is reached through the parent folder opened here.
        QByteArray name = native;
        int folder = -1;
        if (size_t(name.size()) >= sizeof(sockaddr_un::sun_path)) {
            folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                            O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0) break;
            name = "/proc/self/fd/" + QByteArray::number(folder) + '/' +
                   QFile::encodeName(QFileInfo(path).fileName());
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int fd = size_t(name.size()) < sizeof address.sun_path ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
        if (fd >= 0) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // The socket file stays after its socket is closed: nobody answers on it.
            made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
        if (folder >= 0) ::close(folder);
        break;
    }
    case SpecialKind::Device:
        made = ::symlink("/dev/zero", native.constData()) == 0;
        break;
    case SpecialKind::Folder:
        made = QDir().mkpath(path);
        break;
    }
    if (!made) throw std::runtime_error("cannot make the special file " + path.toStdString());
}

bool FinishesWithin(std::chrono::milliseconds limit, const QStringList& fifos,
                    const std::function<void()>& body) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> late{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, limit, [&] { return done; })) return;
        late = true;
        // Let the reader go, again and again, until the body returns.
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) {
            for (const QString& fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        }
    });
    body();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return !late;
}

} // namespace velquin::test
