// Loaded into a writer (LD_PRELOAD) by the durability tests: every rename, fsync,
// fdatasync, removal and write of a regular file the writer makes is done as asked and then logged,
// in order, with the paths they concern, to the file VELQUIN_SYNC_LOG names (read at each
// call, so a writer may name it only for the part it wants logged).
//
// VELQUIN_FOLDER_FAULT makes a folder fail as some do: "sync-eio", every fsync of a
// folder fails with EIO after it is done (a disk that reports an error); "sync-denied",
// every fsync of a folder fails with EACCES.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set while a line is logged: the log's own open and write are not logged.
thread_local bool logging = false;

ssize_t realWrite(int fd, const void* bytes, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    return real(fd, bytes, size);
}

void logLine(const char* fmt, ...) {
    const char* name = getenv("VELQUIN_SYNC_LOG");
    if (!name || logging) return;
    logging = true;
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
        [[maybe_unused]] const ssize_t written = realWrite(fd, line, size_t(n));
        close(fd);
    }
    logging = false;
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

bool isRegularFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// A write of a regular file, once it is made (a pipe, a terminal and the log are not).
void logWrite(int fd, ssize_t rc) {
    if (rc <= 0 || logging || !getenv("VELQUIN_SYNC_LOG") || !isRegularFile(fd)) return;
    char path[PATH_MAX];
    pathOf(fd, path, sizeof path);
    logLine("write %s", path);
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

// The file's data and its length, all a reader of an appended file needs.
int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    char path[PATH_MAX];
    pathOf(fd, path, sizeof path);
    const int rc = real(fd);
    logLine("fdatasync %s", path);
    return rc;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    const int rc = real(from, to);
    if (rc == 0) logLine("rename %s %s", from, to);
    return rc;
}

// A name given relative to a folder's descriptor, as the path the log compares.
static void nameAt(int dir, const char* name, char* out, size_t size) {
    char folder[PATH_MAX] = "";
    if (name[0] != '/' && dir != AT_FDCWD) pathOf(dir, folder, sizeof folder);
    snprintf(out, size, folder[0] ? "%s/%s" : "%s%s", folder, name);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static int (*real)(int, const char*, int, const char*, unsigned int);
    if (!real)
        real = reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(
            dlsym(RTLD_NEXT, "renameat2"));
    char fromPath[PATH_MAX], toPath[PATH_MAX];
    nameAt(fromDir, from, fromPath, sizeof fromPath);
    nameAt(toDir, to, toPath, sizeof toPath);
    const int rc = real(fromDir, from, toDir, to, flags);
    if (rc == 0) logLine("rename %s %s", fromPath, toPath);
    return rc;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static int (*real)(int, const char*, int, const char*);
    if (!real)
        real = reinterpret_cast<int (*)(int, const char*, int, const char*)>(dlsym(RTLD_NEXT, "renameat"));
    char fromPath[PATH_MAX], toPath[PATH_MAX];
    nameAt(fromDir, from, fromPath, sizeof fromPath);
    nameAt(toDir, to, toPath, sizeof toPath);
    const int rc = real(fromDir, from, toDir, to);
    if (rc == 0) logLine("rename %s %s", fromPath, toPath);
    return rc;
}

ssize_t write(int fd, const void* bytes, size_t size) {
    const ssize_t rc = realWrite(fd, bytes, size);
    logWrite(fd, rc);
    return rc;
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real)
        real = reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(dlsym(RTLD_NEXT, "pwrite"));
    const ssize_t rc = real(fd, bytes, size, at);
    logWrite(fd, rc);
    return rc;
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    static ssize_t (*real)(int, const void*, size_t, off64_t);
    if (!real)
        real = reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(dlsym(RTLD_NEXT, "pwrite64"));
    const ssize_t rc = real(fd, bytes, size, at);
    logWrite(fd, rc);
    return rc;
}

int unlink(const char* path) {
    static int (*real)(const char*);
    if (!real) real = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    const int rc = real(path);
    if (rc == 0) logLine("unlink %s", path);
    return rc;
}

int unlinkat(int dir, const char* name, int flags) {
    static int (*real)(int, const char*, int);
    if (!real) real = reinterpret_cast<int (*)(int, const char*, int)>(dlsym(RTLD_NEXT, "unlinkat"));
    char path[PATH_MAX];
    nameAt(dir, name, path, sizeof path);
    const int rc = real(dir, name, flags);
    if (rc == 0) logLine("unlink %s", path);
    return rc;
}

} // extern "C"
