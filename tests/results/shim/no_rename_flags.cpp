// Preloaded into a program to make it see a file share as the Linux NFS client shows
// one: renameat2 refuses every flag with EINVAL, so a rename that must not replace has to
// do without, and a folder just made waits a round trip before its maker can shape it.
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr useconds_t kRoundTrip = 20000;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat(fromDir, from, toDir, to);
}

extern "C" int mkdir(const char* path, mode_t mode) {
    static int (*real)(const char*, mode_t) =
        reinterpret_cast<int (*)(const char*, mode_t)>(dlsym(RTLD_NEXT, "mkdir"));
    const int rc = real(path, mode);
    if (rc == 0) ::usleep(kRoundTrip);
    return rc;
}
