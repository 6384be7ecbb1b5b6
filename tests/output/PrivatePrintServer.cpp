#include "PrivatePrintServer.h"

#include "Watchdog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace printtest {

namespace {

// How long the scheduler may take to answer, and a kept job to arrive: bounds, not delays.
constexpr int kWaitMs = 30000;
constexpr int kPollMs = 20;

// Where Debian puts the scheduler and its administration tools.
const QStringList kSystemFolders = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                    QStringLiteral("/usr/bin")};

QString findTool(const QString& name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, kSystemFolders) : onPath;
}

// The scheduler runs every job through this helper of the installed server.
QString findCupsExec() {
    for (const char* dir : {"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"}) {
        const QString exec = QString::fromLatin1(dir) + QStringLiteral("/daemon/cups-exec");
        if (QFileInfo(exec).isExecutable()) return exec;
    }
    return {};
}

bool writeFile(const QString& file, const QByteArray& bytes, QFile::Permissions permissions = {}) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return !permissions || f.setPermissions(permissions);
}

// Keeps each job in the folder its device URI names ("keep:/folder"): the options first,
// then the document under a temporary name that is renamed once whole, so a test that
// sees the PDF sees both. Run without arguments, it tells the scheduler what it is.
const QByteArray kKeepBackend = R"SH(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keeps each job as files"'; exit 0; fi
job="${DEVICE_URI#keep:}/job-$1"
printf 'copies=%s %s\n' "$4" "$5" > "$job.options" || exit 1
printf '%s\n' "$3" > "$job.title" || exit 1
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$job.part" || exit 1
mv "$job.part" "$job.pdf"
)SH";

// A queue's description: two papers, A4 and Letter, with narrow printable margins of 5 mm
// (14.17 points: as many drivers give them, not a whole number of points, which Qt rounds
// margins to when it checks them), one of them the default; PDF goes to the backend as it
// is, so no filters are needed.
QByteArray ppd(const QString& defaultPaper) {
    QByteArray text = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KEEP.PPD"
*Manufacturer: "Velquin"
*Product: "(Keep)"
*ModelName: "Keep DEFAULT"
*ShortNickName: "Keep DEFAULT"
*NickName: "Keep DEFAULT"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: DEFAULT
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: DEFAULT
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: DEFAULT
*ImageableArea A4/A4: "14.17 14.17 580.83 827.83"
*ImageableArea Letter/US Letter: "14.17 14.17 597.83 777.83"
*DefaultPaperDimension: DEFAULT
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)PPD";
    return text.replace("DEFAULT", defaultPaper.toLatin1());
}

QString userName() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString groupName() {
    const group* gr = ::getgrgid(::getegid());
    return gr ? QString::fromLocal8Bit(gr->gr_name) : QString();
}

bool answers(const QString& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<QSizeF> KeptJob::FirstPageSize() const {
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch()) return std::nullopt;
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

std::optional<QString> KeptJob::Option(const QString& name) const {
    for (const QString& field : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = field.section(QLatin1Char('='), 0, 0);
        if (key == name) return field.section(QLatin1Char('='), 1);
    }
    return std::nullopt;
}

PrivatePrintServer::PrivatePrintServer()
    : m_folder(QDir::tempPath() + QStringLiteral("/velquin-cups-XXXXXX")) {
    // The socket's name must fit a socket address; a long temporary folder gets none, and
    // the tests then say why they cannot run.
    const QString socket = path(QStringLiteral("cups.sock"));
    if (!m_folder.isValid() || QFile::encodeName(socket).size() >= int(sizeof(sockaddr_un::sun_path))) {
        m_why = QStringLiteral("no temporary folder with a short enough name for the print server's socket");
        return;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(path(QStringLiteral("conf"))));
}

QByteArray PrivatePrintServer::Socket() const {
    return QFile::encodeName(path(QStringLiteral("cups.sock")));
}

PrivatePrintServer::~PrivatePrintServer() {
    if (m_atStop) ForgetAtStop(m_atStop);
    if (!m_cupsd) return;
    m_cupsd->terminate();
    if (!m_cupsd->waitForFinished(kWaitMs)) {
        m_cupsd->kill();
        m_cupsd->waitForFinished(kWaitMs);
    }
}

bool PrivatePrintServer::Start() {
    if (m_tried) return m_why.isEmpty();
    m_tried = true;
    if (!m_why.isEmpty()) return false;
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    const QString cupsExec = findCupsExec();
    if (cupsd.isEmpty() || cupsExec.isEmpty() || findTool(QStringLiteral("lpadmin")).isEmpty()) {
        m_why = QStringLiteral("CUPS's scheduler and tools are not installed (Debian's cups-daemon and "
                               "cups-client; scripts/install-deps.sh installs them)");
        return false;
    }
    for (const char* dir : {"conf/ppd", "conf/ssl", "spool/tmp", "cache", "state", "log", "bin/backend",
                            "bin/daemon", "bin/filter", "kept"})
        QDir().mkpath(path(QString::fromLatin1(dir)));
    QFile::link(cupsExec, path(QStringLiteral("bin/daemon/cups-exec")));
    // A backend of mode 0700 runs as the scheduler's own user, so when the tests run as
    // root it can write into this root-only folder.
    const bool written = writeFile(path(QStringLiteral("bin/backend/keep")), kKeepBackend,
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                         writeFile(path(QStringLiteral("A4.ppd")), ppd(QStringLiteral("A4"))) &&
                         writeFile(path(QStringLiteral("Letter.ppd")), ppd(QStringLiteral("Letter")));
    // Only the socket, no network; anyone on the socket may add, stop and remove queues. A
    // queue under the "signin" policy wants a user name and password for its jobs.
    const QByteArray cupsdConf =
        "Browsing Off\n"
        "Listen " +
        QFile::encodeName(path(QStringLiteral("cups.sock"))) +
        "\n"
        "LogLevel info\n"
        "MaxLogSize 0\n"
        "WebInterface No\n"
        "<Policy default>\n<Limit All>\nOrder Allow,Deny\n</Limit>\n</Policy>\n"
        "<Policy signin>\n<Limit Create-Job Print-Job Send-Document>\nAuthType Basic\n"
        "Require valid-user\nOrder Allow,Deny\n</Limit>\n"
        "<Limit All>\nOrder Allow,Deny\n</Limit>\n</Policy>\n";
    QByteArray filesConf;
    const auto line = [&](const char* key, const QString& value) {
        filesConf += QByteArray(key) + ' ' + QFile::encodeName(value) + '\n';
    };
    line("ServerRoot", path(QStringLiteral("conf")));
    line("StateDir", path(QStringLiteral("state")));
    line("CacheDir", path(QStringLiteral("cache")));
    line("ServerBin", path(QStringLiteral("bin")));
    line("RequestRoot", path(QStringLiteral("spool")));
    line("TempDir", path(QStringLiteral("spool/tmp")));
    line("AccessLog", path(QStringLiteral("log/access_log")));
    line("ErrorLog", path(QStringLiteral("log/error_log")));
    line("PageLog", path(QStringLiteral("log/page_log")));
    filesConf += "FileDevice No\n";
    // Run as an ordinary user, the scheduler stays that user (as CUPS's own test run does).
    if (::geteuid() != 0) {
        line("User", userName());
        line("Group", groupName());
    }
    if (!written || !writeFile(path(QStringLiteral("conf/cupsd.conf")), cupsdConf) ||
        !writeFile(path(QStringLiteral("conf/cups-files.conf")), filesConf)) {
        m_why = QStringLiteral("the print server's files could not be written");
        return false;
    }
    return launch();
}

bool PrivatePrintServer::launch() {
    m_cupsd = std::make_unique<QProcess>();
    // The scheduler ends with the test program, also when the program is killed or stopped
    // by a time-out and cannot stop it itself: it is told by the kernel when its parent
    // goes (the parent checked once more, in case it went before that was asked for).
    const pid_t parent = ::getpid();
    m_cupsd->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(EXIT_FAILURE);
    });
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd->setStandardOutputFile(path(QStringLiteral("log/cupsd_output")));
    m_cupsd->start(findTool(QStringLiteral("cupsd")),
                   {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                    QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
    // A watchdog that ends the test program stops the scheduler and removes its folder.
    const qint64 pid = m_cupsd->processId();
    const QByteArray folder = QFile::encodeName(m_folder.path());
    m_atStop = AtStop([pid, folder] {
        if (pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0) ::waitpid(pid_t(pid), nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(folder.constData(), ignored);
    });
    const QDeadlineTimer deadline(kWaitMs);
    while (!answers(path(QStringLiteral("cups.sock")))) {
        if (m_cupsd->state() == QProcess::NotRunning || deadline.hasExpired()) {
            QFile log(path(QStringLiteral("log/error_log")));
            const QByteArray said = log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : QByteArray();
            m_why = QStringLiteral("the private print server did not start: ") + QString::fromLocal8Bit(said);
            m_cupsd->kill();
            m_cupsd->waitForFinished(kWaitMs);
            m_cupsd.reset();
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

void PrivatePrintServer::StopScheduler(bool killOutright) {
    if (!m_cupsd) return;
    if (m_atStop) ForgetAtStop(std::exchange(m_atStop, 0));
    if (killOutright)
        m_cupsd->kill();
    else
        m_cupsd->terminate();
    if (!m_cupsd->waitForFinished(kWaitMs)) {
        m_cupsd->kill();
        m_cupsd->waitForFinished(kWaitMs);
    }
    m_cupsd.reset();
}

bool PrivatePrintServer::StartScheduler() {
    if (m_cupsd) return true;
    return launch();
}

bool PrivatePrintServer::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findTool(tool), arguments);
    const bool ok = process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok) m_why = tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
    return ok;
}

bool PrivatePrintServer::AddQueue(const QString& name, const QString& defaultPaper) {
    QDir().mkpath(keptFolder(name));
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("keep:") + keptFolder(name), QStringLiteral("-P"),
                path(defaultPaper + QStringLiteral(".ppd"))});
}

bool PrivatePrintServer::MakeDefault(const QString& queue) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
}

bool PrivatePrintServer::RefuseJobs(const QString& queue, const QString& reason) {
    return run(QStringLiteral("cupsreject"),
               reason.isEmpty() ? QStringList{queue} : QStringList{QStringLiteral("-r"), reason, queue});
}

bool PrivatePrintServer::Stop(const QString& queue, const QString& reason) {
    return run(QStringLiteral("cupsdisable"),
               reason.isEmpty() ? QStringList{queue} : QStringList{QStringLiteral("-r"), reason, queue});
}

bool PrivatePrintServer::RequireSignIn(const QString& queue) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-o"),
                                           QStringLiteral("printer-op-policy=signin")});
}

bool PrivatePrintServer::Restart(const QString& queue) {
    return run(QStringLiteral("cupsenable"), {queue});
}

bool PrivatePrintServer::Remove(const QString& queue) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
}

bool PrivatePrintServer::CancelAll(const QString& queue) {
    return run(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
}

QList<KeptJob> PrivatePrintServer::Kept(const QString& queue) const {
    QList<KeptJob> jobs;
    QDir dir(keptFolder(queue));
    QStringList pdfs = dir.entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    // In the order the server numbered them.
    std::sort(pdfs.begin(), pdfs.end(), [](const QString& a, const QString& b) {
        return a.mid(4).section(QLatin1Char('.'), 0, 0).toInt() <
               b.mid(4).section(QLatin1Char('.'), 0, 0).toInt();
    });
    for (const QString& pdf : pdfs) {
        KeptJob job;
        QFile document(dir.filePath(pdf));
        if (document.open(QIODevice::ReadOnly)) job.pdf = document.readAll();
        QFile options(dir.filePath(pdf.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".options")));
        if (options.open(QIODevice::ReadOnly)) job.options = QString::fromUtf8(options.readAll()).trimmed();
        QFile title(dir.filePath(pdf.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".title")));
        if (title.open(QIODevice::ReadOnly)) job.title = QString::fromUtf8(title.readAll()).trimmed();
        jobs << job;
    }
    return jobs;
}

QList<KeptJob> PrivatePrintServer::WaitForKept(const QString& queue, int count) const {
    const QDeadlineTimer deadline(kWaitMs);
    QList<KeptJob> jobs = Kept(queue);
    while (jobs.size() < count && !deadline.hasExpired()) {
        // A job is done, and kept or not for good, only once the backend ended: with no
        // job left to print, what is kept is all there will be. A held job waits for a
        // release that no test gives (one held without its document is aborted by the
        // server a quarter of an hour later).
        const bool idle = Printable(queue) == 0;
        jobs = Kept(queue);
        if (idle) break;
        QThread::msleep(kPollMs);
    }
    return jobs;
}

int PrivatePrintServer::Printable(const QString& queue) const {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    int printable = 0;
    for (int k = 0; k < count; ++k)
        printable += jobs[k].state == IPP_JSTATE_PENDING || jobs[k].state == IPP_JSTATE_PROCESSING ? 1 : 0;
    cupsFreeJobs(count, jobs);
    return printable;
}

int PrivatePrintServer::Waiting(const QString& queue) const {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

} // namespace printtest
