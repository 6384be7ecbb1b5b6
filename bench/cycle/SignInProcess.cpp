/*
 * Runs the program as a child process on a home of the caller's choosing and learns how far it has
 * come from marker lines on its standard error. SignIn makes one timed run and ends it; a Program
 * stays up, stamps lines with the time they were read, and lets a caller wait for them.
 * ClassShareStart builds the setting for several students: a shared delayed folder, one installed
 * copy and a home for a start, from which it hands out Programs. ReadTrace works apart from these,
 * on the text of a file-system trace, and tells the libraries' operations from the program's.
 */
#include "SignInProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SignInProcess {

// Copies the program and its resources to `at`, but writes the settings afresh instead of taking
// the build's. QFile::copy does not overwrite, so a second install to the same place returns
// false.
bool InstallProgram(const QString& program, const QString& at, const QString& classFolder,
                    bool standardSave) {
    const QString resources = QFileInfo(program).absolutePath() + QStringLiteral("/resources");
    QDir dir(at);
    if (!dir.mkpath(QStringLiteral(".")) || !QFile::copy(program, dir.filePath(QStringLiteral("velquin"))) ||
        !dir.mkpath(QStringLiteral("resources/settings")) ||
        !dir.mkpath(QStringLiteral("resources/revision")))
        return false;
    QFile::setPermissions(dir.filePath(QStringLiteral("velquin")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                              QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // Copied, not linked: the student's uid may not pass the folders above the build's own
    // (a build in root's 0700 home).
    QDirIterator it(resources, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString name = QDir(resources).relativeFilePath(from);
        // The first part of the relative name: "settings/a.txt" gives "settings" and is passed
        // over, so the build's own settings and revision files never reach the copy, whose two
        // folders start out empty.
        const QString top = name.section(QLatin1Char('/'), 0, 0);
        if (top == QLatin1String("settings") || top == QLatin1String("revision")) continue;
        const QString to = dir.filePath(QStringLiteral("resources/") + name);
        // Both arms are true on failure: a folder that could not be made or a file that could not
        // be copied ends the install.
        if (it.fileInfo().isDir() ? !QDir().mkpath(to) : !QFile::copy(from, to)) return false;
    }
    auto write = [&dir](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    // The class folder is written in base64, so "/srv" becomes "L3Nydg=="; without one the plain
    // word Nil stands there.
    const QByteArray network =
        classFolder.isEmpty() ? QByteArray("Nil") : QFile::encodeName(classFolder).toBase64();
    return write(QStringLiteral("resources/settings/YR7StandardSave.txt"),
                 standardSave ? QByteArray("<bStandardSave>True</bStandardSave>\n")
                              : QByteArray("<bStandardSave>False</bStandardSave>\n")) &&
           write(QStringLiteral("resources/settings/YR7networksettings.txt"),
                 "<SaveInDirectory>" + network + "</SaveInDirectory>\n");
}

// Starts from this process's own environment and turns the home and the XDG folders to `home`, so
// that settings, caches and data land there. The student and password are added only where they
// are given.
QProcessEnvironment HomeEnvironment(const QString& home, const QString& probe, const QString& student,
                                    const QString& password) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, sub] : {std::pair{"HOME", ""},
                                    {"XDG_CONFIG_HOME", "/.config"},
                                    {"XDG_CACHE_HOME", "/.cache"},
                                    {"XDG_DATA_HOME", "/.local/share"}})
        environment.insert(QString::fromLatin1(name), home + QString::fromLatin1(sub));
    // An inherited fontconfig setting would lead the font look-up to a configuration outside this
    // home.
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    environment.remove(QStringLiteral("FONTCONFIG_PATH"));
    environment.insert(QStringLiteral("LD_PRELOAD"), probe);
    if (!student.isEmpty()) environment.insert(QStringLiteral("VELQUIN_PROBE_STUDENT"), student);
    if (!password.isEmpty()) environment.insert(QStringLiteral("VELQUIN_PROBE_PASSWORD"), password);
    return environment;
}

Run SignIn(const QString& program, const QProcessEnvironment& environment, DelayedHome& home,
           bool firstFrameOnly, const QString& trace) {
    Run run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Served counts since its last call, so this answer is dropped: it clears what was served
    // before the start.
    home.Served();
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray said;
    if (process.waitForStarted(10000)) {
        while (clock.elapsed() < 30000) {
            process.waitForReadyRead(50);
            // Gathered over the turns, as a marker may arrive split between two reads.
            said += process.readAllStandardError();
            if (run.firstFrame < 0 && said.contains("velquin-first-frame\n"))
                run.firstFrame = double(clock.nsecsElapsed()) / 1e9;
            // With firstFrameOnly the first frame is the end of the run, and both times are the
            // same.
            if (firstFrameOnly && run.firstFrame >= 0) {
                run.seconds = run.firstFrame;
                break;
            }
            if (said.contains("velquin-contents-painted\n")) {
                run.seconds = double(clock.nsecsElapsed()) / 1e9;
                break;
            }
            if (process.state() == QProcess::NotRunning) break;
        }
    }
    // Counted before the end, which the program's own exit does not reach.
    run.served = home.Served();
    if (!trace.isEmpty()) run.traced = QFileInfo(trace).size();
    // The prefix is 16 characters long with its space; what follows it is the message.
    for (const QByteArray& line : said.split('\n'))
        if (line.startsWith("velquin-message ")) run.messages << QString::fromUtf8(line.mid(16));
    process.kill();
    process.waitForFinished(10000);
    return run;
}

// Starts the program as user `uid`, or as the present user where it is 0. A failed start is not
// reported here.
Program::Program(const QString& program, const QProcessEnvironment& environment, uid_t uid) {
    m_process.setProcessEnvironment(environment);
    m_process.setReadChannel(QProcess::StandardError);
    m_process.setChildProcessModifier([uid] {
        // Groups go first and the user last: once the user is no longer root, the process has no
        // right to change its groups. Should a step fail, the child exits before the program is
        // run, so it never runs as the wrong user.
        if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                         ::setresuid(uid, uid, uid) != 0))
            ::_exit(121);
        // Set once the user is changed, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_clock.start();
    m_process.start(program, {});
    m_process.waitForStarted(10000);
}

Program::~Program() {
    m_process.kill();
    m_process.waitForFinished(10000);
}

// Moves finished lines from m_said to m_lines and keeps an unfinished one for the next read:
// "ab\ncd" gives the line "ab" and leaves "cd". The time is that of the reading, in seconds since
// the start, so lines that came together carry nearly the same one.
void Program::read() {
    m_said += m_process.readAllStandardError();
    qsizetype end = 0;
    for (qsizetype cut = m_said.indexOf('\n'); cut >= 0; cut = m_said.indexOf('\n', end)) {
        m_lines.append({m_said.mid(end, cut - end), double(m_clock.nsecsElapsed()) / 1e9});
        end = cut + 1;
    }
    m_said.remove(0, end);
}

// Looks through the lines read before the call too, so a line told earlier is found at once. The
// answer is that line's time since the program's start, not the length of the wait; -1 when `ms`
// passed or the program ended without it.
double Program::WaitFor(const std::function<bool(const QByteArray& line)>& told, int ms) {
    QElapsedTimer waited;
    waited.start();
    qsizetype seen = 0;
    for (;;) {
        // `seen` lives across the turns, so `told` gets a line once in a call.
        for (; seen < m_lines.size(); ++seen)
            if (told(m_lines[seen].first)) return m_lines[seen].second;
        if (waited.elapsed() > ms || !Running()) return -1;
        m_process.waitForReadyRead(20);
        read();
    }
}

// The whole line must match, without its newline.
double Program::WaitFor(const QByteArray& line, int ms) {
    return WaitFor([&line](const QByteArray& l) { return l == line; }, ms);
}

// One line for each told, as "1.25 text", and at the end whatever has come without a newline yet.
QString Program::Said() {
    read();
    QStringList out;
    for (const auto& told : m_lines)
        out << QString::number(told.second, 'f', 2) + QLatin1Char(' ') + QString::fromUtf8(told.first);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n') + QString::fromUtf8(m_said);
}

QStringList Program::Told(const QByteArray& prefix) {
    read();
    QStringList out;
    for (const auto& told : m_lines)
        if (told.first.startsWith(prefix)) out << QString::fromUtf8(told.first.mid(prefix.size()));
    return out;
}

// Leaves an empty file, also where one with contents stood. Giving it away takes root, and the
// owner's number serves as the group too. Folders made on the way stay the caller's; Start hands
// over those in a home.
bool WriteOwned(const QString& path, uid_t owner) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.close();
    return ::chown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

// Stops at the first step that fails and leaves the reason in m_failure, which stays empty when
// the class folder is ready.
ClassShareStart::ClassShareStart(const QString& program, const QString& probe, const QString& work,
                                 int delayMs, int threads)
    : m_program(program), m_probe(work + QStringLiteral("/probe/") + QFileInfo(probe).fileName()),
      m_work(work) {
    // The students preload a copy of the probe, beside the program's: they may not pass
    // the folders above the build's own.
    if (!QDir().mkpath(work + QStringLiteral("/probe")) ||
        ::chmod(QFile::encodeName(work).constData(), 0755) != 0 || !QFile::copy(probe, m_probe) ||
        ::chmod(QFile::encodeName(m_probe).constData(), 0755) != 0) {
        m_failure = QStringLiteral("no folder for the start");
        return;
    }
    DelayedHome::Share everyone;
    everyone.forEveryUser = true;
    everyone.threads = threads;
    m_share = std::make_unique<DelayedHome>(delayMs, everyone);
    if (!m_share->Failure().isEmpty()) {
        m_failure = m_share->Failure();
        return;
    }
    // Prepared on the source folder, not through the mount, so this work does not pay the delay.
    const QString server = m_share->Source() + QStringLiteral("/class");
    // Mode 01777 lets every student make files in the folder, but remove or rename only her own.
    if (!QDir().mkpath(server) || ::chmod(QFile::encodeName(server).constData(), 01777) != 0 ||
        QProcess::execute(program, {QStringLiteral("--prepare-class-folder"), server}) != 0)
        m_failure = QStringLiteral("the class folder could not be prepared");
}

QString ClassShareStart::Failure() const {
    return m_failure;
}

// Only for an object whose Failure is empty: m_share is still null where the probe could not be
// copied.
QString ClassShareStart::ServerScores() const {
    return m_share->Source() + QStringLiteral("/class/Year 7 Velquin/results/scores");
}

// Lies under the .config folder that HomeEnvironment names as XDG_CONFIG_HOME.
QString ClassShareStart::HomeScores(const QString& home) const {
    return m_work + QLatin1Char('/') + home +
           QStringLiteral("/.config/org.velquin/Year 7 Velquin/results/scores");
}

// The first call installs the program and later ones use the same copy, so the standardSave of the
// first holds for them all. The settings name the class folder by its mounted path, so students
// reach it with the delay. Null when the install or the home fails.
std::unique_ptr<Program> ClassShareStart::Start(bool standardSave, uid_t uid, const QString& student,
                                                const QString& password, const QString& homeName) {
    const QString installed = m_work + QStringLiteral("/program");
    if (!QFileInfo::exists(installed + QStringLiteral("/velquin")) &&
        !InstallProgram(m_program, installed, m_share->Path() + QStringLiteral("/class"), standardSave))
        return nullptr;
    const QString home = m_work + QLatin1Char('/') + homeName;
    if (!QDir().mkpath(home)) return nullptr;
    // Her own home, down to every folder a file was put in for her.
    QProcess::execute(QStringLiteral("chown"),
                      {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(uid), home});
    ::chmod(QFile::encodeName(home).constData(), 0700);
    return std::make_unique<Program>(installed + QStringLiteral("/velquin"),
                                     HomeEnvironment(home, m_probe, student, password), uid);
}

namespace {

// The places of the libraries' own files in a home; a missing cache folder is looked up
// by its own name.
bool isLibraryPath(const QString& path) {
    static const char* const kPlaces[] = {"/.cache/fontconfig",  "/.fontconfig",
                                          "/.config/fontconfig", "/.fonts",
                                          "/.local/share/fonts", "/.config/QtProject"};
    // Compared as plain beginnings, so "/.fonts" takes in "/.fonts.conf" too.
    for (const char* place : kPlaces)
        if (path.startsWith(QLatin1String(place))) return true;
    return path == QLatin1String("/.cache");
}

// A folder on the way to the libraries' places, which a missing one ends (and is then
// traced by its own name).
bool onTheLibrariesWay(const QString& path) {
    for (const char* folder : {"/", "/.config", "/.cache", "/.local", "/.local/share"})
        if (path == QLatin1String(folder)) return true;
    return false;
}

// A folder on the way to `to`.
bool onTheWay(const QString& folder, const QString& to) {
    // The added slash keeps whole names apart: "/.config" is on the way to "/.config/a" but not to
    // "/.configs/a", nor to itself.
    return folder == QLatin1String("/") || to.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// Works in three passes: reads the lines, decides for single operations whose they are, then for
// whole threads. Lines of another form are left out.
QList<TracedOperation> ReadTrace(const QByteArray& trace) {
    QList<TracedOperation> out;
    for (const QByteArray& line : trace.split('\n')) {
        // "TIME [THREAD] delayed folder: OP PATH"
        const qsizetype open = line.indexOf('['), close = line.indexOf(']');
        const qsizetype at = line.indexOf("folder: ");
        if (open < 0 || close < open || at < 0) continue;
        // The operation starts 8 characters on, after "folder: ", and ends at the next space; the
        // path is the rest of the line, its own spaces kept.
        const qsizetype space = line.indexOf(' ', at + 8);
        if (space < 0) continue;
        TracedOperation t;
        t.thread = line.mid(open + 1, close - open - 1).toLongLong();
        t.op = QString::fromUtf8(line.mid(at + 8, space - at - 8));
        t.path = QString::fromUtf8(line.mid(space + 1));
        out << t;
    }
    // From the last: a look-up of a folder on the way to what the same thread asks next is
    // part of that walk, and is whose that is.
    QHash<qint64, qsizetype> next;
    // Backwards, since an operation takes its answer from the thread's next one, which must be
    // settled by then. A getattr of "/.config" before one of "/.config/fontconfig" is the
    // libraries'; before "/.config/org.velquin" it is the program's.
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        TracedOperation& t = out[i];
        const auto later = next.constFind(t.thread);
        if (t.op == QLatin1String("getattr") && later != next.cend() && onTheWay(t.path, out[*later].path))
            t.library = out[*later].library;
        else
            t.library = isLibraryPath(t.path);
        next[t.thread] = i;
    }
    // A thread that asks only for the libraries' places and the folders on their way (the
    // one that loads the fonts) is the libraries', also where a walk ended at a missing folder.
    QHash<qint64, bool> libraryThread;
    // A single operation elsewhere is enough to make the thread not the libraries'.
    for (const TracedOperation& t : out) {
        const bool theirs = t.library || (t.op == QLatin1String("getattr") && onTheLibrariesWay(t.path));
        const auto seen = libraryThread.find(t.thread);
        if (seen == libraryThread.end())
            libraryThread.insert(t.thread, theirs);
        else
            *seen = *seen && theirs;
    }
    // Only ever adds to the libraries' share: in other threads, what the second pass decided
    // stands.
    for (TracedOperation& t : out)
        if (libraryThread.value(t.thread)) t.library = true;
    return out;
}

// Gives "getattr /.config" and the like, in the order of the trace; the thread and whose it is are
// left out.
QStringList Described(const QList<TracedOperation>& operations) {
    QStringList out;
    for (const TracedOperation& t : operations)
        out << t.op + QLatin1Char(' ') + t.path;
    return out;
}

} // namespace SignInProcess
