#include "ScoresFile.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassNames.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "OpenSetWriter.h"
#include "PasswordHash.h"
#include "ResultsFiles.h"
#include "SaveFolders.h"
#include "StudentFilesPass.h"
#include "fw_base64.h"
#include "fw_descriptor.h"
#include "fw_numbers.h"
#include "fw_privatefiles.h"
#include "fw_strings.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Results {

QString ScoreLineText(const ScoreLine& line) {
    const QString comma = QStringLiteral(",");
    return line.code + comma + fw::CStr(line.correct) + comma + fw::CStr(line.answered) + comma +
           fw::CStr(fw::Round(line.seconds)) + comma +
           fw::Format(line.savedAt, QStringLiteral("###################")) + comma + line.name;
}

std::optional<ScoreLine> ParseScoreLine(const QString& text) {
    QStringList fields;
    qsizetype from = 0;
    for (int k = 0; k < 5; ++k) {
        const qsizetype at = text.indexOf(QLatin1Char(','), from);
        if (at < 0) return std::nullopt;
        fields << text.mid(from, at - from);
        from = at + 1;
    }
    fields << text.mid(from);
    ScoreLine line;
    line.code = fields[0];
    line.correct = fw::ToInteger(fw::Val(fields[1]));
    line.answered = fw::ToInteger(fw::Val(fields[2]));
    line.seconds = fw::Val(fields[3]);
    line.savedAt = fw::Val(fields[4]);
    line.name = fields[5];
    return line;
}

ScoresFileContents ReadScoresText(const QString& text) {
    ScoresFileContents out;
    for (const QString& raw : fw::SplitLines(text)) {
        bool ok = false;
        const QString decoded = fw::DecodeBase64(raw, &ok);
        if (!ok) {
            ++out.unreadableLines;
            continue;
        }
        if (PasswordHash::IsPasswordLine(decoded)) {
            out.password = ObjectsModule::MLExtractStr(decoded, QStringLiteral("Password"));
            out.hasPassword = true;
            continue;
        }
        if (auto line = ParseScoreLine(decoded))
            out.scores << *line;
        else
            ++out.unreadableLines;
    }
    return out;
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

const QString kSavedLocallyNote = QStringLiteral(
    "  However, your score results have been successfully saved in the standard user scores folder.");

// Appends one encoded line; true when it was written and the file closed cleanly.
// Scores files are named by the program in folders that classmates may write too: a
// link at the name is refused, never written through (the append never follows one),
// and only the student's own file is appended to, as its descriptor tells; *notHers is
// set when another account's file stood there.
bool appendLine(const fw::FolderItem& file, const QString& encoded, bool* notHers = nullptr) {
    fw::TextOutputStream out =
        fw::TextOutputStream::Append(file, fw::AtOwner::Own, Results::kMaxResultsFileBytes);
    if (notHers) *notHers = out.RefusedOwner();
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) return false;
    out.SetDelimiter(fw::kCRLF);
    out.WriteLine(encoded);
    return out.Close();
}

// Removes the hidden files that first network copies killed half-way left in a scores
// folder, once they are old and no copy holds them. Score saves are the only writers
// there: no whole-file save ever comes to remove them.
void removeLeftovers(const fw::FolderItem& folder) {
    fw::RemoveStaleTempFiles(folder.Path(), QLatin1String(fw::kSaveTempPrefix));
}

enum class FirstCopy { Copied, AlreadyThere, Failed };

// The first network copy: the whole local file, written to a temporary file of its own
// and then given the network file's name only while that name is free, so it never
// replaces a copy that another computer made in the meantime (that one is appended to
// instead), and a half-written copy never stands as the network file.
FirstCopy copyWholeFile(const fw::FolderItem& from, const fw::FolderItem& to,
                        const QByteArray* read = nullptr) {
    // Read as every file is read: never waiting on a named pipe, only a regular file.
    QByteArray bytes;
    if (read)
        bytes = *read;
    else if (fw::ReadWholeFile(from, Results::kMaxResultsFileBytes, &bytes) != fw::kNoError)
        return FirstCopy::Failed;
    // Written under a hidden name without ".txt", which no reader of the scores folder
    // takes for a file, and locked while written, so a later save in the folder leaves it
    // alone.
    if (fw::WriteNewFile(to, bytes) == fw::kNoError) return FirstCopy::Copied;
    return to.Exists() ? FirstCopy::AlreadyThere : FirstCopy::Failed;
}

// The encoded score lines of a scores file's bytes, in order (a password line is no
// score line and is left alone).
QStringList encodedScoreLines(const QByteArray& bytes) {
    QStringList lines;
    for (const QString& raw : fw::SplitLines(fw::TextOfFileBytes(bytes))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && Results::ParseScoreLine(UF::DecWrapper(line))) lines << line;
    }
    return lines;
}

// Appends to the network copy every score line of the local file that the copy lacks (as
// often as it lacks it), with the line just saved, `encoded`, when there is one, so that
// a line whose copy was cut off (the program killed between the two writes, the share
// gone for a moment) reaches the teacher with the next one. The copy is read and added
// to under its lock: two programs of one student (the same home on two computers) never
// copy a line twice. Lines only the copy holds (another computer's) stay as they are.
// Caught when the copy holds every line; WholeFile when the copy was still the empty file
// her sign-in took the name with and now holds the whole local file.
} // namespace

// What this computer holds of the file is dropped and its attributes asked of the file's
// server: a client that answers an open and a lock from its own cache for a while would
// otherwise show the file without another computer's append made just before the lock, and
// each line of that append would look missing and be added again. A changed size drops the
// client's pages of the file too; the clean pages still held are let go, so that what is
// read next comes from the server.
bool LookAgainAtServer(int fd) {
    struct statx fresh {};
    const bool looked = ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC,
                                STATX_SIZE | STATX_NLINK | STATX_MTIME | STATX_CTIME, &fresh) == 0;
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    if (looked) return (fresh.stx_mask & STATX_NLINK) == 0 || fresh.stx_nlink > 0;
    struct stat st {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// A file as it stands under its lock is read through a descriptor opened after the lock
// was taken: a client cache (of an NFS or FUSE client) checks what it holds again at an
// open, so that an append another computer made before the lock is seen; and, as not every
// client checks at an open, its attributes are asked of the server once more.
int ReopenAfterLock(int folderFd, const QString& name, int lockedFd) {
    const int again = ::openat(folderFd, QFile::encodeName(name).constData(),
                               O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat locked {};
    struct stat opened {};
    if (again >= 0 && ::fstat(lockedFd, &locked) == 0 && ::fstat(again, &opened) == 0 &&
        S_ISREG(opened.st_mode) && locked.st_dev == opened.st_dev && locked.st_ino == opened.st_ino) {
        (void)LookAgainAtServer(again);
        return again;
    }
    if (again >= 0) ::close(again);
    (void)LookAgainAtServer(lockedFd);
    return ::fcntl(lockedFd, F_DUPFD_CLOEXEC, 0);
}

namespace {

bool preadAll(int fd, qint64 from, qint64 length, QByteArray* bytes) {
    bytes->resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes->data() + done, size_t(length - done), off_t(from + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// How much of the two files' ends is compared: the copy's last line or lines.
constexpr qint64 kCompareFromEnd = 4096;

// The common case, told from the ends of the two files so that a save costs the same
// however long the history: the copy is, byte for byte, the start of the student's own
// file (only this student's programs wrote it, and none missed a line). The lines it lacks
// are then those of the local file after the copy's length. Nothing when the ends do not
// show that (another computer's line, a line a teacher took out): every line is compared.
std::optional<QStringList> missingFromEnd(int copyFd, const fw::FolderItem& localFile,
                                          const QByteArray* localRead) {
    struct stat copyStat {
    }, localStat{};
    if (::fstat(copyFd, &copyStat) != 0) return std::nullopt;
    // The student's own file as read a moment ago, or opened now.
    const fw::Descriptor local(localRead ? -1
                                         : ::open(QFile::encodeName(localFile.Path()).constData(),
                                                  O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!localRead &&
        (local.get() < 0 || ::fstat(local.get(), &localStat) != 0 || !S_ISREG(localStat.st_mode)))
        return std::nullopt;
    const qint64 copySize = copyStat.st_size, localSize = localRead ? localRead->size() : localStat.st_size;
    if (copySize <= 0 || copySize > localSize || localSize > Results::kMaxResultsFileBytes)
        return std::nullopt;
    const qint64 compared = std::min(copySize, kCompareFromEnd);
    QByteArray copyEnd, localAt;
    if (!preadAll(copyFd, copySize - compared, compared, &copyEnd)) return std::nullopt;
    if (localRead)
        localAt = localRead->mid(copySize - compared, compared);
    else if (!preadAll(local.get(), copySize - compared, compared, &localAt))
        return std::nullopt;
    if (copyEnd != localAt || !copyEnd.endsWith('\n')) return std::nullopt;
    QByteArray rest;
    if (localRead)
        rest = localRead->mid(copySize);
    else if (!preadAll(local.get(), copySize, localSize - copySize, &rest))
        return std::nullopt;
    return encodedScoreLines(rest);
}

enum class CaughtUp { Failed, Caught, WholeFile };

CaughtUp catchUpNetworkCopy(const fw::FolderItem& netFile, const fw::FolderItem& localFile,
                            const std::optional<QString>& encoded, const QByteArray* localRead = nullptr) {
    const fw::Descriptor folder(
        ::open(QFile::encodeName(netFile.Parent().Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool made = false;
    const fw::Descriptor file(
        folder.get() < 0 ? -1
                         : fw::OpenAppendAt(folder.get(), netFile.Parent().Path(), netFile.Name(), &made));
    // What cannot be opened so goes to the shared append, which refuses it as it must.
    if (file.get() < 0) return encoded && appendLine(netFile, *encoded) ? CaughtUp::Caught : CaughtUp::Failed;
    // A file another account put at the name since it was looked at is never written.
    if (!Results::IsOwnResultsFile(file.get())) return CaughtUp::Failed;
    const int fd = file.get();
    QStringList missing;
    if (encoded) missing << *encoded;
    bool read = false;
    QByteArray copy, local;
    // Held until the lines are in: the append's own lock is this one, taken again.
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    const fw::Descriptor current(locked ? ReopenAfterLock(folder.get(), netFile.Name(), fd) : -1);
    // The empty file her sign-in took the name with: the copy is the whole local file,
    // byte for byte, her password line too, as a first copy is.
    struct stat held {};
    if (current.get() >= 0 && ::fstat(current.get(), &held) == 0 && held.st_size == 0 &&
        (localRead ? (local = *localRead, true)
                   : fw::ReadWholeFile(localFile, Results::kMaxResultsFileBytes, &local) == fw::kNoError) &&
        !local.isEmpty()) {
        const bool whole = fw::AppendLineToFd(fd, local, QString(fw::kCRLF).toUtf8()) == fw::kNoError;
        if (whole && made) ::fsync(folder.get());
        ::flock(fd, LOCK_UN);
        return whole ? CaughtUp::WholeFile : CaughtUp::Failed;
    }
    const std::optional<QStringList> fromEnd =
        current.get() >= 0 ? missingFromEnd(current.get(), localFile, localRead) : std::nullopt;
    if (fromEnd) {
        read = true;
        missing = *fromEnd;
    } else if (current.get() >= 0 && fw::ReadAllFromFd(current.get(), Results::kMaxResultsFileBytes, &copy) &&
               (localRead
                    ? (local = *localRead, true)
                    : fw::ReadWholeFile(localFile, Results::kMaxResultsFileBytes, &local) == fw::kNoError)) {
        read = true;
        QHash<QString, int> held;
        const QStringList copied = encodedScoreLines(copy);
        for (const QString& line : copied)
            ++held[line];
        missing.clear();
        for (const QString& line : encodedScoreLines(local)) {
            int& n = held[line];
            if (n > 0)
                --n;
            else
                missing << line;
        }
        // The line just saved is in the local file; should that file have gone meanwhile,
        // the line is still copied.
        if (encoded && !missing.contains(*encoded) && !copied.contains(*encoded)) missing << *encoded;
    }
    bool landed = read || encoded;
    if (!missing.isEmpty()) {
        const QByteArray lineEnd = QString(fw::kCRLF).toUtf8();
        landed =
            fw::AppendLineToFd(fd, (missing.join(fw::kCRLF) + fw::kCRLF).toUtf8(), lineEnd) == fw::kNoError;
        if (landed && made) ::fsync(folder.get());
    }
    ::flock(fd, LOCK_UN);
    return landed ? CaughtUp::Caught : CaughtUp::Failed;
}

// What a copy to the class folder has to tell the student, found on the class-copy thread
// and told on the window's thread.
struct NetworkCopyNews {
    bool firstCopy = false;       // the whole scores file went there for the first time
    bool firstCopyFailed = false; // it could not, and the line goes on alone
    bool noAccess = false;        // the class folder refuses the copy
};

// The copy of a saved line to the class folder `dir`, on the class-copy thread: touches
// nothing of the session and tells nothing.
NetworkCopyNews networkCopy(const Results::ClassCopyCaughtUp&, const fw::FolderItem& dir,
                            const QString& fileName, const fw::FolderItem& localFile,
                            const QString& encoded) {
    NetworkCopyNews news;
    // A network folder that is gone (a share that dropped) is passed over quietly:
    // network saving stays on and tries again next time.
    if (!Results::IsUsableFolder(dir)) return news;
    // The shared scores folder may be the student's own under another name (a link put in
    // place of the shared folder, or a network save folder that is the program's own data
    // folder): the network file is then the very file just written, and gets no second
    // line. Told by device and inode, as the path text of one place can differ.
    if (fw::SameFile(localFile, dir.Child(fileName))) return news;
    // A name that is not the student's (another account's file, a link, a pipe...) was
    // told at sign-in; the copy waits until the name is hers again.
    if (!Results::LookAtName(dir, fileName).MayUse()) return news;
    if (!dir.IsWriteable()) {
        news.noAccess = true;
        return news;
    }
    removeLeftovers(dir);
    const fw::FolderItem netFile = dir.Child(fileName);
    if (!Results::CanWriteFile(netFile, fw::AtLink::Refuse)) {
        news.noAccess = true;
        return news;
    }
    if (!netFile.Exists()) {
        const FirstCopy copy = copyWholeFile(localFile, netFile);
        if (copy == FirstCopy::Copied) {
            news.firstCopy = true;
            return news;
        }
        news.firstCopyFailed = copy == FirstCopy::Failed;
        // Another computer of this student made the copy first, or no whole copy could be
        // made: the line goes on (and whatever else of the file the copy lacks), the append
        // making the file when it is still missing, never over one made meanwhile.
    }
    switch (catchUpNetworkCopy(netFile, localFile, encoded)) {
    case CaughtUp::Failed:
        news.noAccess = true;
        break;
    case CaughtUp::WholeFile:
        news.firstCopy = true;
        break;
    case CaughtUp::Caught:
        break;
    }
    return news;
}

void tellNetworkCopy(const NetworkCopyNews& news, const QString& note) {
    if (news.firstCopyFailed)
        ResComment(
            QStringLiteral("Save Scores Report."), QStringLiteral("Save Results"),
            QStringLiteral("Your entire past scores performance has not been stored on the Network for "
                           "teacher analysis.  Please notify your teacher.  However, you should continue "
                           "to have full access to your entire past performance when using your computer "
                           "login username and password.  The software will now attempt to store your "
                           "results from the current exercise on the Network."));
    if (news.firstCopy) TellFirstNetworkCopy();
    // Told once: copies handed over before it was switched off find it off.
    if (news.noAccess && AlgebraCompKestal::P().bSaveToNetwork) NoNetworkWriteAccess(note);
}

// The line of this working period: Count correct of iLoop - 1 - iCompleted answered.
Results::ScoreLine periodLine(const fw::Date& savedAt) {
    const auto& K = AlgebraCompKestal::P();
    if (!K.TimeTaken) throw std::runtime_error("no time taken");
    Results::ScoreLine line;
    line.code = K.QuesAry(0, 1);
    line.correct = K.Count;
    line.answered = K.iLoop - 1 - K.iCompleted;
    line.seconds = K.TimeTaken->TotalSeconds();
    line.savedAt = savedAt.TotalSeconds();
    line.name = K.SubTopicHeading;
    return line;
}

// Appends the line to the local scores file and its network copy; true when the local
// file holds it.
// Where a score line goes in the student's own scores file, taken from the session.
struct LocalSave {
    fw::FolderItem folder; // UserScoresDir
    QString fileName;
    QString encoded;
    bool standard = false;
    QString classFileName; // the copy's name in the class folder
};

LocalSave localSaveOf(const QString& lineText) {
    const auto& K = AlgebraCompKestal::P();
    // The names become a file name: only checked names ever do.
    if (!Results::IsCheckedClassName(K.gClassName) || !Results::IsCheckedStudentFileName(K.gStudentName))
        throw std::runtime_error("student or class name not checked");
    return {K.UserScoresDir, Results::SessionScoresFileName(), UF::EncWrapper(lineText), K.bStandardSave,
            Results::ClassFolderName(Results::SessionScoresFileName())};
}

enum class LocalOutcome { NoFolder, NoWrite, NotHers, Failed, Landed };

std::function<void()>& scoreAppendHook() {
    static std::function<void()> hook;
    return hook;
}

// The local write: touches nothing of the session and tells nothing, so that the end of a
// period may make it on the record's writer thread.
LocalOutcome appendLocal(const LocalSave& s, fw::FolderItem* localFile) {
    if (!Results::IsUsableFolder(s.folder)) return LocalOutcome::NoFolder;
    removeLeftovers(s.folder);
    *localFile = s.folder.Child(s.fileName);
    // Another account's file, or one far larger than a scores file, is told as not hers;
    // the append itself checks that on the descriptor it writes through.
    const Results::AtNameKind kind = Results::LookAtPath(localFile->Path()).kind;
    if (kind == Results::AtNameKind::OtherAccount || kind == Results::AtNameKind::Oversized)
        return LocalOutcome::NotHers;
    if (!Results::CanWriteFile(*localFile, fw::AtLink::Refuse)) return LocalOutcome::NoWrite;
    if (scoreAppendHook()) scoreAppendHook()();
    // A failed append (or a failed flush at close) is a failure, never ignored.
    bool notHers = false;
    if (!appendLine(*localFile, s.encoded, &notHers))
        return notHers ? LocalOutcome::NotHers : LocalOutcome::Failed;
    return LocalOutcome::Landed;
}

// Where the network copy of a line goes, taken from the session when the line is handed
// over: nothing when the copy is not wanted.
struct CopyPlan {
    bool wanted = false;
    fw::FolderItem dir; // NetworkScoresDir
};

CopyPlan copyPlanOf(const LocalSave& s) {
    const auto& K = AlgebraCompKestal::P();
    return {s.standard && K.bStandardSave && K.bSaveScores && K.bSaveToNetwork, K.NetworkScoresDir};
}

// The network copy of a line that landed in the local file, handed to the class-copy
// thread from whichever thread made the local write: a share that does not answer holds
// that thread, never the window's, and the hand-over waits for no turn of the event loop,
// so a line written just before the program ends still reaches the class copy within the
// exit's bound.
void handNetworkCopy(const CopyPlan& plan, const LocalSave& s, const fw::FolderItem& localFile) {
    if (!plan.wanted) return;
    const fw::FolderItem dir = plan.dir;
    const QString note = kSavedLocallyNote;
    Results::HandClassCopy([dir, s, localFile, note]() -> std::function<void()> {
        const NetworkCopyNews news =
            networkCopy(Results::AwaitClassCopyCaughtUp(), dir, s.classFileName, localFile, s.encoded);
        return [news, note] { tellNetworkCopy(news, note); };
    });
}

// On the window's thread: the local write's failure told (and saving switched off where it
// must be); true when the local file holds the line.
bool tellLocalOutcome(const LocalSave& s, LocalOutcome outcome) {
    auto& K = AlgebraCompKestal::P();
    switch (outcome) {
    case LocalOutcome::NoFolder:
    case LocalOutcome::Failed:
        AppFolders::ProbSaveScores();
        return false;
    case LocalOutcome::NoWrite:
        ResComment(
            QStringLiteral("No Write Access Available."), QStringLiteral("Save Scores Switched Off"),
            s.standard
                ? QStringLiteral("You don't have permission to save scores to the standard user scores "
                                 "folder for this session.  As a result, Save Scores will be switched "
                                 "off for this session.")
                : QStringLiteral("You don't have permission to save scores to the Network Save Folder.  "
                                 "Please notify the IT administrator of this problem.  Save Scores will "
                                 "be switched off for this session."));
        K.bSaveScores = false;
        return false;
    case LocalOutcome::NotHers:
        // Another account's file, or a file far larger than any scores file, was put at
        // her name after the sign-in looked at it.
        ResComment(QStringLiteral("Your Name Is Used by Another Account."), QStringLiteral("Class Folder"),
                   QStringLiteral("A file that is not your own scores file (another account's, or one far "
                                  "larger than any scores file) was put at your name, so your score was not "
                                  "written to it and Save Scores is switched off for this session.  Sign in "
                                  "again: your work is then kept under your name with your own account."));
        K.bSaveScores = false;
        return false;
    case LocalOutcome::Landed:
        break;
    }
    return true;
}

// Appends the line to the local scores file and its network copy; true when the local
// file holds it.
bool saveScoreSteps(const Results::HomeSettled&, const QString& lineText) {
    const LocalSave s = localSaveOf(lineText);
    fw::FolderItem localFile;
    const LocalOutcome outcome = appendLocal(s, &localFile);
    if (!tellLocalOutcome(s, outcome)) return false;
    // Network copy, only after a successful local write.
    handNetworkCopy(copyPlanOf(s), s, localFile);
    return true;
}

} // namespace

void TellFirstNetworkCopy() {
    ResComment(QStringLiteral("Save Scores Success."), QStringLiteral("Save Results"),
               QStringLiteral("Your entire past scores performance has been successfully stored on the "
                              "Network for the first time for teacher analysis."));
}

NetworkCatchUp CatchUpNetworkCopy(const fw::FolderItem& localFile, const fw::FolderItem& networkScores,
                                  const fw::FileSnapshot* localRead, const QString& networkName) {
    // The file as the sign-in read it, while it is unchanged: one look in place of a read.
    const QByteArray* read = localRead && localRead->StillHolds(localFile) ? &localRead->bytes : nullptr;
    if (localFile.IsNull() || !(read || localFile.IsRegularFile()) || !Results::IsUsableFolder(networkScores))
        return NetworkCatchUp::Nothing;
    const fw::FolderItem netFile =
        networkScores.Child(networkName.isEmpty() ? localFile.Name() : networkName);
    if (fw::SameFile(localFile, netFile)) return NetworkCatchUp::Nothing;
    if (!Results::LookAtName(networkScores, netFile.Name()).MayUse()) return NetworkCatchUp::Nothing;
    if (!Results::CanWriteFile(netFile, fw::AtLink::Refuse)) return NetworkCatchUp::Failed;
    if (!netFile.Exists()) {
        const FirstCopy copy = copyWholeFile(localFile, netFile, read);
        if (copy == FirstCopy::Copied) return NetworkCatchUp::FirstCopy;
        if (copy == FirstCopy::Failed) return NetworkCatchUp::Failed;
    }
    switch (catchUpNetworkCopy(netFile, localFile, std::nullopt, read)) {
    case CaughtUp::WholeFile:
        return NetworkCatchUp::FirstCopy;
    case CaughtUp::Caught:
        return NetworkCatchUp::Caught;
    case CaughtUp::Failed:
        break;
    }
    return NetworkCatchUp::Failed;
}

void NoNetworkWriteAccess(const QString& extra) {
    ResComment(
        QStringLiteral("No Network Write Access Available."), QStringLiteral("Network Save Scores Halted"),
        QStringLiteral("You don't have permission to save scores to the network user results - scores "
                       "folder for this session.  As a result, Network Save Scores will be switched off "
                       "for this session.") +
            extra);
    AlgebraCompKestal::P().bSaveToNetwork = false;
}

void UnexpectedScoreError() {
    ResComment(QStringLiteral("Unexpected Error Saving Scores"), QStringLiteral("Save Scores Error"),
               QStringLiteral("A Save Scores error has occurred.  The likely cause of this error is the "
                              "current user does not have network permission to save scores in the "
                              "network save scores directory specified.  Please set a network save scores "
                              "directory appropriate for all users by referring to the instruction "
                              "manual."));
}

namespace {

bool saveLineReported(const Results::HomeSettled& home, const QString& lineText) {
    try {
        return saveScoreSteps(home, lineText);
    } catch (const std::exception&) {
        UnexpectedScoreError();
        return false;
    }
}

} // namespace

std::optional<Results::ScoreLine> PeriodScoreLine(const fw::Date& savedAt) {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bSaveScores) return std::nullopt;
    try {
        return periodLine(savedAt);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SaveScoreLine(const Results::HomeSettled& home, const Results::ScoreLine& line) {
    return AppendScoreLineText(home, Results::ScoreLineText(line));
}

bool AppendScoreLineText(const Results::HomeSettled& home, const QString& lineText) {
    if (!AlgebraCompKestal::P().bSaveScores) return false;
    return saveLineReported(home, lineText);
}

void SaveScoreLineBehind(const Results::HomeSettled& home, const Results::ScoreLine& line,
                         std::function<void()> first) {
    try {
        std::function<bool()> append = ScoreLineAppendStep(home, line);
        Results::OpenSetWriter::Instance().Run([append = std::move(append), first = std::move(first)] {
            if (first) first();
            append();
        });
    } catch (const std::exception&) {
        UnexpectedScoreError();
    }
}

std::function<bool()> ScoreLineAppendStep(const Results::HomeSettled&, const Results::ScoreLine& line) {
    const LocalSave s = localSaveOf(Results::ScoreLineText(line));
    const CopyPlan plan = copyPlanOf(s);
    return [s, plan] {
        fw::FolderItem localFile;
        LocalOutcome outcome = LocalOutcome::Failed;
        try {
            outcome = appendLocal(s, &localFile);
        } catch (const std::exception&) {
        }
        if (outcome == LocalOutcome::Landed) {
            Results::PeriodWriteDone(2);
            handNetworkCopy(plan, s, localFile);
        }
        Results::TellLater([s, outcome] { tellLocalOutcome(s, outcome); });
        return outcome == LocalOutcome::Landed;
    };
}

OwnScoresAppend::OwnScoresAppend(const fw::FolderItem& scoresFile) : m_file(scoresFile) {
    if (scoresFile.IsNull()) return;
    // The folders on the way, and the scores folder's own name, are followed as the
    // shared append follows them; the file's name never is.
    m_folderFd =
        ::open(QFile::encodeName(scoresFile.Parent().Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) return;
    m_fd = fw::OpenAppendAt(m_folderFd, scoresFile.Parent().Path(), scoresFile.Name(), &m_made);
    struct stat st {};
    // Only her own file, as the descriptor tells; not open otherwise, and the shared
    // append then refuses it and tells why.
    if (m_fd >= 0 && Results::IsOwnResultsFile(m_fd) && ::fstat(m_fd, &st) == 0) {
        m_size = qint64(st.st_size);
    } else if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

OwnScoresAppend::~OwnScoresAppend() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_folderFd >= 0) ::close(m_folderFd);
}

bool OwnScoresAppend::Append(const QString& lineText) {
    if (m_fd < 0) return false;
    const QByteArray bytes = (UF::EncWrapper(lineText) + fw::kCRLF).toUtf8();
    const QByteArray lineEnd = QString(fw::kCRLF).toUtf8();
    if (fw::AppendLineToFd(m_fd, bytes, lineEnd) != fw::kNoError) {
        // Another program of hers put a fresh copy of the file in its place since it was
        // opened: the line goes to that one, her own file as its descriptor tells.
        struct stat held {
        }, named{};
        const QByteArray name = QFile::encodeName(m_file.Name());
        if (::fstat(m_fd, &held) != 0 ||
            (::fstatat(m_folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
             named.st_dev == held.st_dev && named.st_ino == held.st_ino && held.st_nlink > 0))
            return false;
        ::close(m_fd);
        m_fd = fw::OpenAppendAt(m_folderFd, m_file.Parent().Path(), m_file.Name(), &m_made);
        if (m_fd >= 0 && !Results::IsOwnResultsFile(m_fd)) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0 || fw::AppendLineToFd(m_fd, bytes, lineEnd) != fw::kNoError) return false;
    }
    // A file just made is on the disk by its name too.
    if (m_made) ::fsync(m_folderFd);
    return true;
}

} // namespace ChangePresentation1

namespace Results {

namespace {

std::function<void()>& firstPasswordStoreHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetFirstPasswordStoreHook(std::function<void()> hook) {
    firstPasswordStoreHook() = std::move(hook);
}

void SetScoreAppendHook(std::function<void()> hook) {
    ChangePresentation1::scoreAppendHook() = std::move(hook);
}

FirstPassword StoreFirstPassword(const fw::FolderItem& scoresFile, const QString& lineText,
                                 QString* storedHash, int* errorCode, AtName* found) {
    *errorCode = fw::kNoError;
    if (scoresFile.IsNull()) return FirstPassword::Failed;
    if (firstPasswordStoreHook()) firstPasswordStoreHook()();
    const fw::Descriptor folder(::open(QFile::encodeName(scoresFile.Parent().Path()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool made = false;
    const fw::Descriptor file(folder.get() < 0 ? -1
                                               : fw::OpenAppendAt(folder.get(), scoresFile.Parent().Path(),
                                                                  scoresFile.Name(), &made));
    const int openErr = errno;
    if (file.get() < 0 && (openErr == ELOOP || openErr == EINVAL)) {
        // A link or anything but a regular file at the name is refused as the shared
        // append refuses it; what it is, looked at only to be told.
        *errorCode = fw::kAccessDenied;
        if (found) *found = LookAtPath(scoresFile.Path());
        return FirstPassword::NotHers;
    }
    // Her password goes only into her own file, as its descriptor says: a classmate's file
    // put at her name after the sign-in looked at it is never written, nor read as hers.
    if (file.get() >= 0 && !IsOwnResultsFile(file.get())) {
        *errorCode = fw::kAccessDenied;
        if (found) *found = AtDescriptor(file.get(), scoresFile.Path());
        return FirstPassword::NotHers;
    }
    if (file.get() < 0 || ::flock(file.get(), LOCK_EX) != 0) {
        *errorCode = fw::ErrorCodeFromErrno(file.get() < 0 ? openErr : errno);
        return FirstPassword::Failed;
    }
    FirstPassword result = FirstPassword::Failed;
    {
        const fw::Descriptor current(
            ChangePresentation1::ReopenAfterLock(folder.get(), scoresFile.Name(), file.get()));
        QByteArray bytes;
        if (current.get() >= 0 && IsOwnResultsFile(current.get()) &&
            fw::ReadAllFromFd(current.get(), kMaxResultsFileBytes, &bytes)) {
            const ScoresFileContents contents = ReadScoresText(fw::TextOfFileBytes(bytes));
            if (contents.hasPassword && !contents.password.isEmpty()) {
                if (storedHash) *storedHash = contents.password;
                result = FirstPassword::AlreadyStored;
            } else {
                const QByteArray lineEnd = QString(fw::kCRLF).toUtf8();
                *errorCode =
                    fw::AppendLineToFd(file.get(), (UF::EncWrapper(lineText) + fw::kCRLF).toUtf8(), lineEnd);
                if (*errorCode == fw::kNoError) {
                    if (made) ::fsync(folder.get());
                    result = FirstPassword::Stored;
                }
            }
        }
    }
    ::flock(file.get(), LOCK_UN);
    return result;
}

} // namespace Results
