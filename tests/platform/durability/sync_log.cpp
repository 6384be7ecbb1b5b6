// Loaded into a writer (LD_PRELOAD) by the durability test: every rename and every
// fsync the writer makes is done as asked and then logged, in order, with the paths they
// concern, to the file VELQUIN_SYNC_LOG names.
//
// VELQUIN_FOLDER_FAULT makes a folder fail as some do: "sync-eio", every fsync of a
// folder fails with EIO after it is done (a disk that reports an error); "sync-denied",
// every fsync of a folder fails with EACCES.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void logLine(const char* fmt, ...) {
    const char* name = getenv("VELQUIN_SYNC_LOG");
    if (!name) return;
    const int saved = errno;
    char line[3 * PATH_MAX];
    va_list args;
    va_start(args, fmt);
    int n = vsnprintf(line, sizeof line - 1, fmt, args);
    va_end(args);
    if (n < 0) n = 0;
    if (n > int(sizeof line) - 2) n = int(sizeof line) - 2;
    line[n++] = '\n';
    const int fd = open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(fd, line, size_t(n));
        close(fd);
    }
    errno = saved;
}

void pathOf(int fd, char* out, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, out, size - 1);
    out[n > 0 ? n : 0] = 0;
}

bool isFolder(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// The errno a folder's fsync fails with, or 0.
int folderSyncFault() {
    const char* fault = getenv("VELQUIN_FOLDER_FAULT");
    if (!fault) return 0;
    if (strcmp(fault, "sync-eio") == 0) return EIO;
    if (strcmp(fault, "sync-denied") == 0) return EACCES;
    return 0;
}

} // namespace

extern "C" {

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    char path[PATH_MAX];
    pathOf(fd, path, sizeof path);
    int rc = real(fd);
    logLine("fsync %s", path);
    if (const int fault = folderSyncFault(); fault != 0 && isFolder(fd)) {
        errno = fault;
        rc = -1;
    }
    return rc;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    const int rc = real(from, to);
    if (rc == 0) logLine("rename %s %s", from, to);
    return rc;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static int (*real)(int, const char*, int, const char*, unsigned int);
    if (!real)
        real = reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(
            dlsym(RTLD_NEXT, "renameat2"));
    const int rc = real(fromDir, from, toDir, to, flags);
    if (rc == 0) logLine("rename %s %s", from, to);
    return rc;
}

} // extern "C"
