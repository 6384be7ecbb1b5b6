// Linked into a test program, this opendir stands before the C library's for the program
// and every library it loads (Qt's listings too): each call is counted by its folder's
// path, then handed on. A listing through a folder held open (fdopendir) is counted by
// the path of that folder.
#include "CountedOpendir.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

std::mutex& countsMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, int>& counts() {
    static std::map<std::string, int> c;
    return c;
}

std::string key(const QString& path) {
    return QFile::encodeName(QDir::cleanPath(path)).toStdString();
}

} // namespace

extern "C" DIR* opendir(const char* name) {
    static DIR* (*const real)(const char*) =
        reinterpret_cast<DIR* (*)(const char*)>(dlsym(RTLD_NEXT, "opendir"));
    if (name) {
        const std::string k = key(QFile::decodeName(name));
        const std::lock_guard lock(countsMutex());
        ++counts()[k];
    }
    return real(name);
}

extern "C" DIR* fdopendir(int fd) {
    static DIR* (*const real)(int) = reinterpret_cast<DIR* (*)(int)>(dlsym(RTLD_NEXT, "fdopendir"));
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n > 0) {
        path[n] = '\0';
        const std::string k = key(QFile::decodeName(path));
        const std::lock_guard lock(countsMutex());
        ++counts()[k];
    }
    return real(fd);
}

namespace velquin::test {

int ListingsOf(const QString& path) {
    const std::lock_guard lock(countsMutex());
    const auto found = counts().find(key(path));
    return found == counts().end() ? 0 : found->second;
}

int MostListingsOfOneFolderUnder(const QString& root) {
    const std::string under = key(root);
    const std::lock_guard lock(countsMutex());
    int most = 0;
    for (const auto& [path, n] : counts())
        if (path == under || path.rfind(under + '/', 0) == 0) most = std::max(most, n);
    return most;
}

void ForgetListings() {
    const std::lock_guard lock(countsMutex());
    counts().clear();
}

} // namespace velquin::test
