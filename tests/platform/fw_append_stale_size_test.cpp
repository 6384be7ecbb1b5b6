// An append to a file on a share whose client still shows the size from before another
// computer's append: this test program's own fstat shows a chosen file that way, as such a
// client's cached attributes do, while its reads and writes see the file as it is.
#include "TempDir.h"
#include "fw_safewrites.h"

#include <QFile>
#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The descriptor whose size is shown short, and by how much.
std::atomic<int> g_staleFd{-1};
std::atomic<off_t> g_staleBy{0};

} // namespace

extern "C" int fstat(int fd, struct stat* st) {
    using Real = int (*)(int, struct stat*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fstat"));
    const int got = real(fd, st);
    if (got == 0 && fd == g_staleFd.load() && S_ISREG(st->st_mode))
        st->st_size = std::max<off_t>(0, st->st_size - g_staleBy.load());
    return got;
}

namespace {

using velquin::test::TempDir;

// A limit on the size of files this process writes, for one test; the signal it would
// send is ignored, so a write past it comes back short and then fails.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldSignal);
    }

  private:
    rlimit m_old{};
    sighandler_t m_oldSignal = SIG_DFL;
};

TEST(FwAppendOnAShare, AFailedAppendCutsBackOnlyItsOwnBytesWhateverSizeTheFileShowed) {
    TempDir tmp;
    // The other computer's line is the last one: this computer's client has not seen it.
    const QByteArray held = "mine\r\ntheirs\r\n";
    const QString path = tmp.writeFile(QStringLiteral("scores"), held);
    const int folder = ::open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const int fd = fw::OpenAppendAt(folder, tmp.path(), QStringLiteral("scores"), nullptr);
    ::close(folder);
    ASSERT_GE(fd, 0);
    g_staleFd = fd;
    g_staleBy = off_t(sizeof "theirs\r\n" - 1);
    int err = fw::kNoError;
    {
        // Room for three bytes of the new line only.
        FileSizeLimit limit(rlim_t(held.size() + 3));
        err = fw::AppendLineToFd(fd, "a new line\r\n", "\r\n");
    }
    g_staleFd = -1;
    ::close(fd);
    EXPECT_NE(err, fw::kNoError) << "the short write is told";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), held) << "the other computer's line is kept, and no part of the new one";
}

} // namespace
