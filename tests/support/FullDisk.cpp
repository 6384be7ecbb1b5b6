/*
 * Stages failed writes in one of two ways: a lowered file size limit for this process, or a 64k
 * tmpfs that Fill() uses up once it is mounted.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

namespace velquin::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process; ignored, it lets the oversized write fail with
    // EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    // Only the soft limit drops, so the destructor may raise it again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
}

FullDisk::FullDisk() {
    if (::geteuid() != 0) {
        m_why = "mounting a small file system needs root";
        return;
    }
    m_mount = m_tmp.filePath("disk");
    QDir().mkpath(m_mount);
    if (::mount("tmpfs", QFile::encodeName(m_mount).constData(), "tmpfs", 0, "size=64k") != 0) {
        m_why = "tmpfs could not be mounted here";
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk() {
    if (m_mounted) ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
}

void FullDisk::Fill() const {
    QFile filler(m_mount + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(512, 'f');
    for (int i = 0; i < 100000 && filler.write(block) == block.size(); ++i) {
    }
    // Single bytes take up any room too small for a whole block.
    const QByteArray one(1, 'f');
    for (int i = 0; i < 4096 && filler.write(one) == 1; ++i) {
    }
}

} // namespace velquin::test
