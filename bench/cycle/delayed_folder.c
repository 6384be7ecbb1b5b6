// A folder mirrored through FUSE with a delay added to every file-system operation, as
// a home on a network file system adds a round trip to each: the benchmarks put a
// student's home on it to see what the window and the sign-in wait for.
//
//   velquin-delayed-folder [--shared] [--cache SECONDS [--stale MS]] [--threads N] SOURCE MOUNTPOINT
//                          DELAY_MS [REMOVE_FOLDER]
//
// --shared serves the folder as a school's file server shares one: every user may use the
// mount (root mounts it for all), what a user makes is hers (her uid; the group is the
// folder's where it hands its group on, hers elsewhere), and a lock (flock) is taken on
// the source, so that two mounts of one source, two computers, see each other's locks.
// --cache keeps what the mount's kernel has seen as a network file system client does:
// names and attributes for SECONDS, a file's pages for as long as it is unchanged, and a
// file is looked at again when it is opened (close-to-open): where its size, times or
// inode differ from what this mount saw at its last open, the kernel's attributes and
// pages of it are dropped. A descriptor opened earlier goes on seeing what its mount held.
// --stale MS makes that look at an open lag as a client's answers from its own cache do:
// a change that another mount made less than MS ago is not seen at an open (nor at a
// lock): the file's size and pages stay as this mount last saw them, until an open once
// the change is MS old, or until the caller forces a fresh look at the file's attributes
// (statx with AT_STATX_FORCE_SYNC), which the server answers as it stands; a size found
// changed so drops the pages this mount holds.
// --threads N answers up to N operations at once (16 unless told), as a file server with
// many callers answers each of them at its round trip. Looks at different names of one
// folder are among them, as a network file system client asks for them at once: the
// kernel is told at the start that the folder takes them in parallel (this libfuse wants
// that but does not pass it on, so the first answer is amended on its way out), else it
// asks a folder's first looks at its names one at a time.
//
// Runs in the foreground until unmounted or sent SIGTERM (its starter sets the signal
// to come when it dies), then unmounts and removes REMOVE_FOLDER (the starter's
// temporary folder, never crossing into a mount), so that nothing is left behind
// however its starter ends. SIGUSR1 writes to its output how many of each operation it
// served since the last SIGUSR1 ("getattr 12" lines, then a line "."), so that a
// starter can tell what one step of its own cost. SIGUSR2 writes the most operations
// that were in progress at once since the last SIGUSR2 (a line "12"), so that a starter
// can tell which of its calls the folder answered together.
// SIGRTMIN makes the kernel forget what it keeps of the mount (every file's attributes and
// pages) and keep nothing from then on, then writes "forgotten" and a line "." to its
// output: a starter about to stop the folder (SIGSTOP) sends it first, so that every look
// made at the stopped folder waits for the folder itself, never for a kernel's cache.
// SIGRTMIN+1 (once it goes on again) makes it keep what it kept before.
#define FUSE_USE_VERSION 312
#define _GNU_SOURCE

#include <fuse.h>
#include <fuse_lowlevel.h>
#include <linux/fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

static int g_source = -1;
static long g_delay_ms = 0;
// VELQUIN_DELAYED_FOLDER_TRACE set: every operation is written with its path, to see
// which files a step of the program touches: to the file it names when that is a path
// ("/..."), appended, else to the error output.
static FILE* g_trace = NULL;
static int g_shared = 0;
static double g_cache_seconds = 0;
static long g_stale_ms = 0;
static int g_threads = 16;
// What the kernel is told to keep of names and attributes, as init left it (libfuse's own
// second unless --cache), so that SIGRTMIN+1 gives it back; the configuration is there once
// the kernel's first request is answered, which may come after a SIGRTMIN: the forget asked
// holds from then on.
static _Atomic(struct fuse_config*) g_config = NULL;
static double g_kept_entry = 0, g_kept_attr = 0;
static atomic_int g_keep_nothing = 0;
// The mount, and the pipe on which the signals' handler hands a forget (1) or a keep (2)
// to the thread that does it.
static struct fuse* g_fuse = NULL;
static int g_asks[2] = {-1, -1};

// clang-format off
enum Op {
    OP_GETATTR, OP_ACCESS, OP_READLINK, OP_OPENDIR, OP_READDIR, OP_RELEASEDIR, OP_FSYNCDIR,
    OP_MKNOD, OP_MKDIR, OP_UNLINK, OP_RMDIR, OP_SYMLINK, OP_RENAME, OP_LINK, OP_CHMOD, OP_CHOWN,
    OP_TRUNCATE, OP_UTIMENS, OP_CREATE, OP_OPEN, OP_READ, OP_WRITE, OP_STATFS, OP_FLUSH,
    OP_RELEASE, OP_FSYNC, OP_FALLOCATE, OP_FLOCK, OP_COUNT
};
static const char* const g_names[OP_COUNT] = {
    "getattr", "access", "readlink", "opendir", "readdir", "releasedir", "fsyncdir",
    "mknod", "mkdir", "unlink", "rmdir", "symlink", "rename", "link", "chmod", "chown",
    "truncate", "utimens", "create", "open", "read", "write", "statfs", "flush",
    "release", "fsync", "fallocate", "flock"};
// clang-format on
static atomic_long g_counts[OP_COUNT];
// How many operations are in their delay now, and the most that were at once.
static atomic_int g_in_progress;
static atomic_int g_most_at_once;

// Every operation waits as long as a round trip would, then does the work on the source.
static void served(enum Op op, const char* path) {
    atomic_fetch_add(&g_counts[op], 1);
    const int now = atomic_fetch_add(&g_in_progress, 1) + 1;
    for (int most = atomic_load(&g_most_at_once);
         now > most && !atomic_compare_exchange_weak(&g_most_at_once, &most, now);) {
    }
    if (g_trace) {
        // When it was asked, in ms of the monotonic clock, and by which thread.
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(g_trace, "%lld.%03ld [%d] delayed folder: %s %s\n",
                (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000, (now.tv_nsec / 1000) % 1000,
                (int)fuse_get_context()->pid, g_names[op], path);
        fflush(g_trace);
    }
    if (g_delay_ms > 0) {
        struct timespec wait = {g_delay_ms / 1000, (g_delay_ms % 1000) * 1000000L};
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
    }
    atomic_fetch_sub(&g_in_progress, 1);
}

// The path inside the source folder: FUSE's paths all begin at the mount's root.
static const char* rel(const char* path) {
    while (*path == '/') ++path;
    return *path ? path : ".";
}

static int result(int rc) { return rc < 0 ? -errno : 0; }

// --shared: a name just made is the caller's, as a file server makes it for the user who
// asked; in a folder that hands its group on (set-group-ID) it keeps the group it was given.
static void ownedByCaller(const char* path) {
    if (!g_shared) return;
    const struct fuse_context* caller = fuse_get_context();
    char folder[PATH_MAX];
    snprintf(folder, sizeof folder, "%s", rel(path));
    char* slash = strrchr(folder, '/');
    if (slash)
        *slash = '\0';
    else
        snprintf(folder, sizeof folder, ".");
    struct stat st;
    const int handsOn = fstatat(g_source, folder, &st, 0) == 0 && (st.st_mode & S_ISGID) != 0;
    (void)fchownat(g_source, rel(path), caller->uid, handsOn ? (gid_t)-1 : caller->gid, AT_SYMLINK_NOFOLLOW);
}

// --cache: what this mount saw of each file at its last open, by the mount's path.
struct Seen {
    char* path;
    dev_t dev;
    ino_t ino;
    off_t size;
    struct timespec mtime, ctime;
    struct Seen* next;
};
#define SEEN_BUCKETS 1024
static struct Seen* g_seen[SEEN_BUCKETS];
static pthread_mutex_t g_seen_lock = PTHREAD_MUTEX_INITIALIZER;

static int sameTime(struct timespec a, struct timespec b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Notes the file at `path` as it is now; true when it is not what was noted at its last
// open (or nothing was).
static int changedSinceSeen(const char* path, const struct stat* now) {
    unsigned hash = 2166136261u;
    for (const char* c = path; *c; ++c)
        hash = (hash ^ (unsigned char)*c) * 16777619u;
    pthread_mutex_lock(&g_seen_lock);
    struct Seen** at = &g_seen[hash % SEEN_BUCKETS];
    while (*at && strcmp((*at)->path, path) != 0)
        at = &(*at)->next;
    struct Seen* seen = *at;
    const int changed = !seen || seen->dev != now->st_dev || seen->ino != now->st_ino ||
                        seen->size != now->st_size || !sameTime(seen->mtime, now->st_mtim) ||
                        !sameTime(seen->ctime, now->st_ctim);
    if (!seen && (seen = calloc(1, sizeof *seen)) != NULL && (seen->path = strdup(path)) == NULL) {
        free(seen);
        seen = NULL;
    } else if (seen && !*at) {
        *at = seen;
    }
    if (seen) {
        seen->dev = now->st_dev;
        seen->ino = now->st_ino;
        seen->size = now->st_size;
        seen->mtime = now->st_mtim;
        seen->ctime = now->st_ctim;
    }
    pthread_mutex_unlock(&g_seen_lock);
    return changed;
}

// --stale: whether the file was changed less than the stale time ago (by its change time).
static int changeIsRecent(const struct stat* now) {
    struct timespec clock;
    clock_gettime(CLOCK_REALTIME, &clock);
    const long long ageMs = ((long long)clock.tv_sec - (long long)now->st_ctim.tv_sec) * 1000 +
                            (clock.tv_nsec - now->st_ctim.tv_nsec) / 1000000;
    return ageMs < g_stale_ms;
}

// --stale: 1 when the file at `path` is as this mount last saw it, 0 when it is not,
// -1 when this mount never saw it; notes nothing.
static int stillAsSeen(const char* path, const struct stat* now) {
    unsigned hash = 2166136261u;
    for (const char* c = path; *c; ++c)
        hash = (hash ^ (unsigned char)*c) * 16777619u;
    pthread_mutex_lock(&g_seen_lock);
    const struct Seen* seen = g_seen[hash % SEEN_BUCKETS];
    while (seen && strcmp(seen->path, path) != 0)
        seen = seen->next;
    const int same = !seen ? -1
                           : seen->dev == now->st_dev && seen->ino == now->st_ino &&
                                 seen->size == now->st_size && sameTime(seen->mtime, now->st_mtim) &&
                                 sameTime(seen->ctime, now->st_ctim);
    pthread_mutex_unlock(&g_seen_lock);
    return same;
}

// --cache: the look at a file that its open makes. Its pages are kept across opens while
// it is unchanged; a file changed since (by any mount) has what the kernel holds of it,
// attributes and pages, dropped before the open is answered.
static void revalidateAtOpen(const char* path, int fd, struct fuse_file_info* fi) {
    if (g_cache_seconds <= 0) return;
    struct stat now;
    const int looked = fstat(fd, &now) == 0;
    fi->keep_cache = 1;
    if (looked && g_stale_ms > 0 && changeIsRecent(&now)) {
        // Still answered from what this mount saw: not noted, so that an open once the
        // change is old enough drops it.
        if (stillAsSeen(path, &now) == 0) return;
    }
    if (!looked || changedSinceSeen(path, &now)) (void)fuse_invalidate_path(fuse_get_context()->fuse, path);
}

// --stale: a write through this mount leaves its kernel holding what the file now is,
// where nothing else changed it since this mount last looked.
static void seenAfterOwnWrite(const char* path, int fd, const struct stat* before) {
    if (g_cache_seconds <= 0 || g_stale_ms <= 0) return;
    struct stat now;
    if (stillAsSeen(path, before) == 1 && fstat(fd, &now) == 0) (void)changedSinceSeen(path, &now);
}

static int df_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    served(OP_GETATTR, path);
    if (fi) return result(fstat((int)fi->fh, st));
    return result(fstatat(g_source, rel(path), st, AT_SYMLINK_NOFOLLOW));
}

static int df_access(const char* path, int mask) {
    served(OP_ACCESS, path);
    return result(faccessat(g_source, rel(path), mask, AT_SYMLINK_NOFOLLOW));
}

static int df_readlink(const char* path, char* buf, size_t size) {
    served(OP_READLINK, path);
    const ssize_t n = readlinkat(g_source, rel(path), buf, size - 1);
    if (n < 0) return -errno;
    buf[n] = '\0';
    return 0;
}

static int df_opendir(const char* path, struct fuse_file_info* fi) {
    served(OP_OPENDIR, path);
    const int fd = openat(g_source, rel(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) return -errno;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int e = errno;
        close(fd);
        return -e;
    }
    fi->fh = (uint64_t)(uintptr_t)dir;
    return 0;
}

static int df_readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset,
                      struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)flags;
    served(OP_READDIR, path);
    DIR* dir = (DIR*)(uintptr_t)fi->fh;
    rewinddir(dir);
    for (struct dirent* e; (e = readdir(dir)) != NULL;) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = e->d_ino;
        st.st_mode = (mode_t)(DTTOIF(e->d_type));
        if (fill(buf, e->d_name, &st, 0, 0)) break;
    }
    return 0;
}

static int df_releasedir(const char* path, struct fuse_file_info* fi) {
    served(OP_RELEASEDIR, path);
    closedir((DIR*)(uintptr_t)fi->fh);
    return 0;
}

static int df_fsyncdir(const char* path, int datasync, struct fuse_file_info* fi) {
    served(OP_FSYNCDIR, path);
    const int fd = dirfd((DIR*)(uintptr_t)fi->fh);
    return result(datasync ? fdatasync(fd) : fsync(fd));
}

static int df_mknod(const char* path, mode_t mode, dev_t dev) {
    served(OP_MKNOD, path);
    if (mknodat(g_source, rel(path), mode, dev) != 0) return -errno;
    ownedByCaller(path);
    return 0;
}

static int df_mkdir(const char* path, mode_t mode) {
    served(OP_MKDIR, path);
    if (mkdirat(g_source, rel(path), mode) != 0) return -errno;
    ownedByCaller(path);
    return 0;
}

static int df_unlink(const char* path) {
    served(OP_UNLINK, path);
    return result(unlinkat(g_source, rel(path), 0));
}

static int df_rmdir(const char* path) {
    served(OP_RMDIR, path);
    return result(unlinkat(g_source, rel(path), AT_REMOVEDIR));
}

static int df_symlink(const char* target, const char* path) {
    served(OP_SYMLINK, path);
    if (symlinkat(target, g_source, rel(path)) != 0) return -errno;
    ownedByCaller(path);
    return 0;
}

static int df_rename(const char* from, const char* to, unsigned int flags) {
    served(OP_RENAME, from);
    return result((int)syscall(SYS_renameat2, g_source, rel(from), g_source, rel(to), flags));
}

static int df_link(const char* from, const char* to) {
    served(OP_LINK, from);
    return result(linkat(g_source, rel(from), g_source, rel(to), 0));
}

static int df_chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    served(OP_CHMOD, path);
    if (fi) return result(fchmod((int)fi->fh, mode));
    return result(fchmodat(g_source, rel(path), mode, 0));
}

static int df_chown(const char* path, uid_t uid, gid_t gid, struct fuse_file_info* fi) {
    served(OP_CHOWN, path);
    if (fi) return result(fchown((int)fi->fh, uid, gid));
    return result(fchownat(g_source, rel(path), uid, gid, AT_SYMLINK_NOFOLLOW));
}

static int df_truncate(const char* path, off_t size, struct fuse_file_info* fi) {
    served(OP_TRUNCATE, path);
    if (fi) return result(ftruncate((int)fi->fh, size));
    const int fd = openat(g_source, rel(path), O_WRONLY | O_NOFOLLOW);
    if (fd < 0) return -errno;
    const int rc = result(ftruncate(fd, size));
    close(fd);
    return rc;
}

static int df_utimens(const char* path, const struct timespec tv[2], struct fuse_file_info* fi) {
    served(OP_UTIMENS, path);
    if (fi) return result(futimens((int)fi->fh, tv));
    return result(utimensat(g_source, rel(path), tv, AT_SYMLINK_NOFOLLOW));
}

static int df_create(const char* path, mode_t mode, struct fuse_file_info* fi) {
    served(OP_CREATE, path);
    // Shared, only a file this call made becomes the caller's: another computer may have
    // made the name meanwhile.
    int fd = openat(g_source, rel(path), fi->flags | O_CREAT | (g_shared ? O_EXCL : 0), mode);
    const int made = fd >= 0;
    if (fd < 0 && g_shared && errno == EEXIST && !(fi->flags & O_EXCL))
        fd = openat(g_source, rel(path), fi->flags & ~O_CREAT);
    if (fd < 0) return -errno;
    if (made && g_shared) ownedByCaller(path);
    fi->fh = (uint64_t)fd;
    revalidateAtOpen(path, fd, fi);
    return 0;
}

static int df_open(const char* path, struct fuse_file_info* fi) {
    served(OP_OPEN, path);
    const int fd = openat(g_source, rel(path), fi->flags);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    revalidateAtOpen(path, fd, fi);
    return 0;
}

static int df_read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
    served(OP_READ, path);
    const ssize_t n = pread((int)fi->fh, buf, size, offset);
    return n < 0 ? -errno : (int)n;
}

static int df_write(const char* path, const char* buf, size_t size, off_t offset,
                    struct fuse_file_info* fi) {
    served(OP_WRITE, path);
    struct stat before;
    const int looked = g_stale_ms > 0 && fstat((int)fi->fh, &before) == 0;
    const ssize_t n = pwrite((int)fi->fh, buf, size, offset);
    if (n < 0) return -errno;
    if (looked) seenAfterOwnWrite(path, (int)fi->fh, &before);
    return (int)n;
}

static int df_statfs(const char* path, struct statvfs* st) {
    served(OP_STATFS, path);
    const int fd = openat(g_source, rel(path), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return -errno;
    const int rc = result(fstatvfs(fd, st));
    close(fd);
    return rc;
}

static int df_flush(const char* path, struct fuse_file_info* fi) {
    (void)fi;
    served(OP_FLUSH, path);
    return 0;
}

static int df_release(const char* path, struct fuse_file_info* fi) {
    served(OP_RELEASE, path);
    close((int)fi->fh);
    return 0;
}

static int df_fsync(const char* path, int datasync, struct fuse_file_info* fi) {
    served(OP_FSYNC, path);
    return result(datasync ? fdatasync((int)fi->fh) : fsync((int)fi->fh));
}

static int df_fallocate(const char* path, int mode, off_t offset, off_t length, struct fuse_file_info* fi) {
    served(OP_FALLOCATE, path);
    return result(fallocate((int)fi->fh, mode, offset, length));
}

// --shared: a lock is the source's, so that it holds against every mount of it. A wait
// for another's lock is made in short turns, each a point where the thread may be
// cancelled, so that the server still ends while a caller waits.
static int df_flock(const char* path, struct fuse_file_info* fi, int op) {
    served(OP_FLOCK, path);
    for (;;) {
        if (flock((int)fi->fh, op | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK || (op & LOCK_NB)) return -errno;
        const struct timespec turn = {0, 2000000L};
        nanosleep(&turn, NULL);
    }
}

// The timeouts the kernel is given with each answer from now on; an answer already on its
// way may carry the old ones.
static void keepFor(struct fuse_config* cfg, double entry, double attr) {
    __atomic_store(&cfg->entry_timeout, &entry, __ATOMIC_SEQ_CST);
    __atomic_store(&cfg->attr_timeout, &attr, __ATOMIC_SEQ_CST);
}

static void* df_init(struct fuse_conn_info* conn, struct fuse_config* cfg) {
    // Looks at different names of one folder are answered together (see readRequest).
    if (conn->capable & FUSE_CAP_PARALLEL_DIROPS) conn->want |= FUSE_CAP_PARALLEL_DIROPS;
    // The paths given to the operations are those of the mount, and the files' own
    // numbers are the source's, as a network file system shows them.
    cfg->use_ino = 1;
    cfg->nullpath_ok = 0;
    if (g_cache_seconds > 0) {
        // A name looked up and a file's attributes are kept; a name found missing is
        // asked again each time, as a client asks again in a folder that changed.
        cfg->entry_timeout = g_cache_seconds;
        cfg->attr_timeout = g_cache_seconds;
        cfg->negative_timeout = 0;
    }
    g_kept_entry = cfg->entry_timeout;
    g_kept_attr = cfg->attr_timeout;
    atomic_store(&g_config, cfg);
    if (atomic_load(&g_keep_nothing)) keepFor(cfg, 0, 0);
    return NULL;
}

static const struct fuse_operations g_operations = {
    .init = df_init,
    .getattr = df_getattr,
    .access = df_access,
    .readlink = df_readlink,
    .opendir = df_opendir,
    .readdir = df_readdir,
    .releasedir = df_releasedir,
    .fsyncdir = df_fsyncdir,
    .mknod = df_mknod,
    .mkdir = df_mkdir,
    .unlink = df_unlink,
    .rmdir = df_rmdir,
    .symlink = df_symlink,
    .rename = df_rename,
    .link = df_link,
    .chmod = df_chmod,
    .chown = df_chown,
    .truncate = df_truncate,
    .utimens = df_utimens,
    .create = df_create,
    .open = df_open,
    .read = df_read,
    .write = df_write,
    .statfs = df_statfs,
    .flush = df_flush,
    .release = df_release,
    .fsync = df_fsync,
    .fallocate = df_fallocate,
};

// The kernel's first request (FUSE_INIT) is answered with the folder's abilities; this
// libfuse (3.14) keeps FUSE_CAP_PARALLEL_DIROPS in what it wants but leaves it out of that
// answer, and the kernel then serves a folder's looks and listings one at a time. Where the
// kernel offers it, the answer is amended to say it, as later libfuse versions pass it on
// when it is wanted (df_init wants it).
static atomic_ullong g_init_unique;

static ssize_t readRequest(int fd, void* buf, size_t size, void* userdata) {
    (void)userdata;
    const ssize_t n = read(fd, buf, size);
    const struct fuse_in_header* in = buf;
    // An older kernel's request is shorter than this header's struct: read up to its flags.
    const ssize_t flagsEnd = (ssize_t)(sizeof *in + offsetof(struct fuse_init_in, flags) + sizeof(uint32_t));
    if (n >= flagsEnd && in->opcode == FUSE_INIT &&
        (((const struct fuse_init_in*)(in + 1))->flags & FUSE_PARALLEL_DIROPS))
        atomic_store(&g_init_unique, in->unique);
    return n;
}

static ssize_t writeAnswer(int fd, struct iovec* iov, int count, void* userdata) {
    (void)userdata;
    const unsigned long long init = atomic_load(&g_init_unique);
    if (init != 0 && count >= 2 && iov[0].iov_len >= sizeof(struct fuse_out_header) &&
        iov[1].iov_len >= offsetof(struct fuse_init_out, flags) + sizeof(uint32_t)) {
        const struct fuse_out_header* out = iov[0].iov_base;
        if (out->unique == init && out->error == 0) {
            ((struct fuse_init_out*)iov[1].iov_base)->flags |= FUSE_PARALLEL_DIROPS;
            atomic_store(&g_init_unique, 0);
        }
    }
    return writev(fd, iov, count);
}

// Writes the counts so far and starts them again; only calls safe in a signal handler.
static void reportCounts(int signal) {
    (void)signal;
    const int saved = errno;
    char line[64];
    for (int op = 0; op < OP_COUNT; ++op) {
        long n = atomic_exchange(&g_counts[op], 0);
        if (n <= 0) continue;
        size_t at = 0;
        for (const char* c = g_names[op]; *c; ++c) line[at++] = *c;
        line[at++] = ' ';
        char digits[24];
        int k = 0;
        do digits[k++] = (char)('0' + n % 10); while ((n /= 10) > 0);
        while (k > 0) line[at++] = digits[--k];
        line[at++] = '\n';
        (void)!write(STDOUT_FILENO, line, at);
    }
    (void)!write(STDOUT_FILENO, ".\n", 2);
    errno = saved;
}

static void askFromSignal(int signal) {
    const int saved = errno;
    const char ask = signal == SIGRTMIN ? 1 : 2;
    (void)!write(g_asks[1], &ask, 1);
    errno = saved;
}

static int g_source_prefix = 0; // the length of the source's path, to make mount paths

// Drops what the kernel holds of one file of the source, by its path in the mount (a file
// the kernel never saw is passed over).
static int forgetEntry(const char* path, const struct stat* st, int type, struct FTW* at) {
    (void)st;
    (void)type;
    (void)at;
    const char* inMount = path + g_source_prefix;
    (void)fuse_invalidate_path(g_fuse, *inMount ? inMount : "/");
    return 0;
}

// Does each forget and keep asked by a signal; ends with the pipe (a signal that ends the
// folder, whose handler does not restart a read, may come first).
static void* asksThread(void* source) {
    for (;;) {
        char ask;
        const ssize_t n = read(g_asks[0], &ask, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n != 1) break;
        atomic_store(&g_keep_nothing, ask == 1);
        struct fuse_config* cfg = atomic_load(&g_config);
        if (ask == 2) {
            if (cfg) keepFor(cfg, g_kept_entry, g_kept_attr);
            continue;
        }
        if (cfg) keepFor(cfg, 0, 0);
        // Every file the source holds now, by the path the mount shows it at: a file
        // renamed through the mount is known to the kernel by its new name.
        g_source_prefix = (int)strlen((const char*)source);
        nftw((const char*)source, forgetEntry, 16, FTW_PHYS | FTW_MOUNT);
        (void)!write(STDOUT_FILENO, "forgotten\n.\n", 12);
    }
    return NULL;
}

// Calls `handler` at `signal`, the call it interrupts going on after it.
static void handle(int signal, void (*handler)(int)) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, NULL);
}

static void writeNumber(long n) {
    char digits[24];
    int k = 0;
    do digits[k++] = (char)('0' + n % 10); while ((n /= 10) > 0);
    char line[24];
    size_t at = 0;
    while (k > 0) line[at++] = digits[--k];
    line[at++] = '\n';
    (void)!write(STDOUT_FILENO, line, at);
}

// Writes the most operations in progress at once so far and starts again from those in
// progress now; only calls safe in a signal handler.
static void reportMostAtOnce(int signal) {
    (void)signal;
    const int saved = errno;
    writeNumber(atomic_exchange(&g_most_at_once, atomic_load(&g_in_progress)));
    errno = saved;
}

static int removeEntry(const char* path, const struct stat* st, int type, struct FTW* at) {
    (void)st;
    (void)at;
    if (type == FTW_DP) rmdir(path);
    else unlink(path);
    return 0;
}

int main(int argc, char** argv) {
    const char* const program = argv[0];
    for (; argc > 1 && strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (strcmp(argv[1], "--shared") == 0) {
            g_shared = 1;
        } else if (strcmp(argv[1], "--cache") == 0 && argc > 2 && strtod(argv[2], NULL) > 0) {
            g_cache_seconds = strtod(argv[2], NULL);
            --argc;
            ++argv;
        } else if (strcmp(argv[1], "--stale") == 0 && argc > 2 && strtol(argv[2], NULL, 10) > 0) {
            g_stale_ms = strtol(argv[2], NULL, 10);
            --argc;
            ++argv;
        } else if (strcmp(argv[1], "--threads") == 0 && argc > 2 && strtol(argv[2], NULL, 10) > 0 &&
                   strtol(argv[2], NULL, 10) <= 1024) {
            g_threads = (int)strtol(argv[2], NULL, 10);
            --argc;
            ++argv;
        } else {
            argc = 0;
            break;
        }
    }
    if (argc < 4) {
        fprintf(stderr,
                "usage: %s [--shared] [--cache SECONDS [--stale MS]] [--threads N] SOURCE MOUNTPOINT DELAY_MS "
                "[REMOVE_FOLDER]\n",
                program);
        return 2;
    }
    g_source = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (g_source < 0) {
        perror(argv[1]);
        return 1;
    }
    g_delay_ms = strtol(argv[3], NULL, 10);
    // Shared, the modes asked for are the callers' own, their umask already taken off.
    if (g_shared) umask(0);
    const char* trace = getenv("VELQUIN_DELAYED_FOLDER_TRACE");
    if (trace) g_trace = trace[0] == '/' ? fopen(trace, "ae") : stderr;
    handle(SIGUSR1, reportCounts);
    handle(SIGUSR2, reportMostAtOnce);
    // The source by its own path, for the forget's walk over it.
    char source[PATH_MAX];
    if (!realpath(argv[1], source)) {
        perror(argv[1]);
        return 1;
    }
    // Unless shared, the mount is the starter's alone (it runs as the same user); shared,
    // every user may use it, with the same checks of the files' modes. It answers on one
    // thread per request, as a network file system answers several callers at once.
    char options[] = "fsname=velquin-delayed,default_permissions,allow_other";
    if (!g_shared) options[strlen(options) - strlen(",allow_other")] = '\0';
    char* fuseArgv[] = {(char*)program, "-o", options, NULL};
    struct fuse_args args = FUSE_ARGS_INIT(3, fuseArgv);
    struct fuse_operations operations = g_operations;
    if (g_shared) operations.flock = df_flock;
    struct fuse* fuse = fuse_new(&args, &operations, sizeof operations, NULL);
    g_fuse = fuse;
    pthread_t asks;
    int asking = 0;
    if (fuse && pipe2(g_asks, O_CLOEXEC) == 0 && pthread_create(&asks, NULL, asksThread, source) == 0) {
        asking = 1;
        handle(SIGRTMIN, askFromSignal);
        handle(SIGRTMIN + 1, askFromSignal);
    }
    int rc = 1;
    if (fuse && fuse_mount(fuse, argv[2]) == 0) {
        struct fuse_session* session = fuse_get_session(fuse);
        // The session reads and writes the device it mounted as it would, but through
        // these, so that the first answer can be amended.
        static const struct fuse_custom_io io = {.read = readRequest, .writev = writeAnswer};
        const int amended = fuse_session_custom_io(session, &io, fuse_session_fd(session)) == 0;
        if (!amended) fprintf(stderr, "%s: the FUSE session's reads and writes cannot be had\n", program);
        if (amended && fuse_set_signal_handlers(session) == 0) {
            struct fuse_loop_config* loop = fuse_loop_cfg_create();
            fuse_loop_cfg_set_max_threads(loop, (unsigned)g_threads);
            fuse_loop_cfg_set_idle_threads(loop, 4);
            rc = fuse_loop_mt(fuse, loop) == 0 ? 0 : 1;
            fuse_loop_cfg_destroy(loop);
            fuse_remove_signal_handlers(session);
        }
        fuse_unmount(fuse);
    }
    if (asking) {
        signal(SIGRTMIN, SIG_IGN);
        signal(SIGRTMIN + 1, SIG_IGN);
        close(g_asks[1]);
        pthread_join(asks, NULL);
    }
    if (fuse) fuse_destroy(fuse);
    fuse_opt_free_args(&args);
    // The folder is unmounted; a mount still there is never crossed into.
    if (argc > 4) nftw(argv[4], removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    return rc;
}
