#include "ClassNames.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ExerciseDataFile.h"
#include "Folders.h"
#include "Messages.h"
#include "ResultsFiles.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "WindowWait.h"
#include "fw_atonce.h"
#include "fw_descriptor.h"
#include "fw_safewrites.h"
#include "fw_strings.h"

#include <QFile>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Results {

namespace {

AtName fromStat(const struct stat& st, const QString& path) {
    AtName at;
    at.path = path;
    at.owner = st.st_uid;
    if (S_ISREG(st.st_mode)) at.size = qint64(st.st_size);
    if (S_ISLNK(st.st_mode))
        at.kind = AtNameKind::Link;
    else if (S_ISFIFO(st.st_mode))
        at.kind = AtNameKind::Pipe;
    else if (S_ISDIR(st.st_mode))
        at.kind = AtNameKind::Folder;
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        at.kind = AtNameKind::Device;
    else if (S_ISSOCK(st.st_mode))
        at.kind = AtNameKind::Socket;
    else if (!S_ISREG(st.st_mode))
        at.kind = AtNameKind::Unreadable;
    else if (qint64(st.st_size) > kMaxResultsFileBytes)
        at.kind = AtNameKind::Oversized;
    else if (st.st_uid != ::geteuid())
        at.kind = AtNameKind::OtherAccount;
    else
        at.kind = AtNameKind::Own;
    return at;
}

bool endsWithNoCase(const QString& text, const QString& end) {
    return !end.isEmpty() && text.endsWith(end, Qt::CaseInsensitive);
}

// A name of the class folder taken for her account by an empty file of her own, made only
// while the name is free (one exclusive create): of two first sign-ins of one name at the
// same moment on two computers, one takes it, and the other finds the first's file there.
// Hers: the name holds her own file now (made here, or by another computer of hers a
// moment before). Taken: something not hers holds it (in *at). Failed: nothing stands
// there, and none could be made (a folder she may not write): the name is left to her
// saves, which tell why they cannot.
enum class Claim { Hers, Taken, Failed };

Claim claimName(const fw::FolderItem& folder, const QString& name, AtName* at,
                const std::function<void()>& heard) {
    bool taken = false;
    (void)fw::MakeEmptyFile(folder.Child(name), &taken);
    heard();
    *at = LookAtName(folder, name);
    if (at->kind == AtNameKind::Own) return Claim::Hers;
    if (at->kind != AtNameKind::Nothing) return Claim::Taken;
    if (!taken) return Claim::Failed;
    // Taken, and gone again by the look: whatever held it is not hers.
    at->kind = AtNameKind::Unreadable;
    return Claim::Taken;
}

} // namespace

AtName LookAtPath(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        AtName at;
        at.path = path;
        at.kind = errno == ENOENT || errno == ENOTDIR ? AtNameKind::Nothing : AtNameKind::Unreadable;
        return at;
    }
    return fromStat(st, path);
}

AtName LookAtName(const fw::FolderItem& folder, const QString& name) {
    if (folder.IsNull()) return {};
    return LookAtPath(folder.Child(name).Path());
}

AtName LookAtNameIn(int folderFd, const QString& folderPath, const QString& name) {
    AtName at;
    at.path = folderPath + QLatin1Char('/') + name;
    // One name of the folder, never a path that leaves it.
    if (folderFd < 0 || name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        at.kind = AtNameKind::Unreadable;
        return at;
    }
    struct stat st {};
    if (::fstatat(folderFd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        at.kind = errno == ENOENT || errno == ENOTDIR ? AtNameKind::Nothing : AtNameKind::Unreadable;
        return at;
    }
    return fromStat(st, at.path);
}

bool IsOwnResultsFile(int fd) {
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && fromStat(st, QString()).kind == AtNameKind::Own;
}

AtName AtDescriptor(int fd, const QString& path) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        AtName at;
        at.path = path;
        at.kind = AtNameKind::Unreadable;
        return at;
    }
    return fromStat(st, path);
}

ResultsRead ReadResultsFile(const fw::FolderItem& file) {
    ResultsRead r;
    r.at.path = file.Path();
    if (file.IsNull()) {
        r.at.kind = AtNameKind::Unreadable;
        r.code = fw::kInvalidName;
        return r;
    }
    const fw::Descriptor fd(::open(QFile::encodeName(file.Path()).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT) {
            r.at.kind = AtNameKind::Nothing;
            r.code = fw::kNotFound;
            return r;
        }
        // Whatever would not open (a link, a socket) is looked at only to be told.
        r.at = LookAtPath(file.Path());
        if (r.at.MayUse()) r.at.kind = AtNameKind::Unreadable;
        r.code = err == ELOOP || err == ENXIO ? fw::kAccessDenied : fw::ErrorCodeFromErrno(err);
        return r;
    }
    r.at = AtDescriptor(fd.get(), file.Path());
    if (r.at.kind != AtNameKind::Own && r.at.kind != AtNameKind::OtherAccount) {
        r.code = r.at.kind == AtNameKind::Oversized ? fw::kDiskFull : fw::kAccessDenied;
        return r;
    }
    r.read = std::make_shared<fw::FileSnapshot>();
    r.code = fw::ReadWholeFd(fd.get(), kMaxResultsFileBytes, r.read.get());
    if (r.code != fw::kNoError) r.read.reset();
    return r;
}

QString KindText(const AtName& at) {
    switch (at.kind) {
    case AtNameKind::Nothing:
        return QStringLiteral("nothing");
    case AtNameKind::Own:
        return QStringLiteral("your own file");
    case AtNameKind::OtherAccount:
        return QStringLiteral("a file of another account (") + AccountName(at.owner) + QLatin1Char(')');
    case AtNameKind::Link:
        return QStringLiteral("a link to another place");
    case AtNameKind::Pipe:
        return QStringLiteral("a named pipe");
    case AtNameKind::Folder:
        return QStringLiteral("a folder");
    case AtNameKind::Device:
        return QStringLiteral("a device");
    case AtNameKind::Socket:
        return QStringLiteral("a socket");
    case AtNameKind::Oversized:
        return QStringLiteral("a file far larger than any results file");
    case AtNameKind::Unreadable:
        break;
    }
    return QStringLiteral("something that cannot be looked at");
}

QStringList OwnEntryNames(const fw::FolderItem& folder, bool keeper, const std::function<void()>& wentOn,
                          const std::atomic<bool>* givenUp, bool* everyName) {
    if (everyName) *everyName = false;
    if (folder.IsNull()) return {};
    // The folder is opened once: listed, and looked at, through that descriptor.
    const fw::Descriptor held(
        ::open(QFile::encodeName(folder.Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.get() < 0) return {};
    if (wentOn) wentOn();
    const QStringList names = fw::FolderItem::EntryNamesOf(held.get(), wentOn);
    if (keeper) {
        if (everyName) *everyName = true;
        return names;
    }
    // Dozens in flight: a server answers as many callers at once, and a class folder of
    // thousands of files would otherwise cost one round trip after another; as many as a
    // network client keeps in flight (an NFS session's 64 slots), as the analysis load.
    constexpr int kLooksAtOnce = 64;
    std::vector<char> own(size_t(names.size()), 0);
    const QString path = folder.Path();
    fw::StepsAtOnce(names.size(), kLooksAtOnce, [&](std::ptrdiff_t i) {
        if (givenUp && *givenUp) return;
        own[size_t(i)] = LookAtNameIn(held.get(), path, names[i]).kind == AtNameKind::Own;
        if (wentOn) wentOn();
    });
    QStringList out;
    if (givenUp && *givenUp) return out;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (own[size_t(i)]) out << names[i];
    if (everyName) *everyName = out.size() == names.size();
    return out;
}

StudentNames LookAtStudentNames(const fw::FolderItem& scoresFolder, const fw::FolderItem& exercisesFolder,
                                const QString& stem, const QString& fileExt,
                                const std::function<void()>& wentOn) {
    StudentNames names;
    if (stem.isEmpty()) return names;
    // Each look and each name listed is heard from the share.
    const auto heard = [&wentOn] {
        if (wentOn) wentOn();
    };
    const QString ext = QStringLiteral(".txt");
    const QString scoresName = stem + ext;
    const QString tagged = stem + kAccountTagMark;
    QStringList ownTags;
    const bool scoresUsable = IsUsableFolder(scoresFolder);
    heard();
    if (scoresUsable) {
        names.scores = LookAtName(scoresFolder, scoresName);
        heard();
        bool plainFree = names.scores.MayUse();
        QVector<AtName> variants;
        // One listing: a classmate's file under another spelling of her name is taken for
        // hers by every reader that ignores letter case; her account's tagged files are
        // found by their owner.
        for (const QString& name : scoresFolder.EntryNames(wentOn)) {
            if (name != scoresName && name.compare(scoresName, Qt::CaseInsensitive) == 0) {
                const AtName at = LookAtName(scoresFolder, name);
                heard();
                if (at.kind != AtNameKind::Own && at.kind != AtNameKind::Nothing) {
                    variants << at;
                    plainFree = false;
                }
                continue;
            }
            if (!name.startsWith(tagged, Qt::CaseInsensitive) || !endsWithNoCase(name, ext)) continue;
            const QString tag = name.mid(tagged.size(), name.size() - tagged.size() - ext.size());
            if (IsAccountTag(tag) && LookAtName(scoresFolder, name).kind == AtNameKind::Own) ownTags << tag;
            heard();
        }
        ownTags.sort(Qt::CaseInsensitive);
        // A free plain name is hers only once her file holds it: another computer's
        // sign-in of the same name may have looked at it in the same moment.
        if (names.scores.kind == AtNameKind::Nothing && ownTags.isEmpty() && plainFree) {
            AtName claimed;
            plainFree = claimName(scoresFolder, scoresName, &claimed, heard) != Claim::Taken;
            names.scores = claimed;
            heard();
        }
        if (names.scores.kind == AtNameKind::Own || (ownTags.isEmpty() && plainFree)) {
            if (!names.scores.MayUse()) names.notHers << names.scores;
            names.notHers << variants;
        } else if (!ownTags.isEmpty()) {
            names.tag = ownTags.first();
        } else {
            // The first of a few tags of her account whose name she can take (a classmate
            // may have taken one on purpose), taken as the plain name is.
            constexpr int kTagRounds = 9;
            for (int round = 1; round <= kTagRounds && names.tag.isEmpty(); ++round) {
                const QString tag = AccountTagOf(::geteuid(), round);
                AtName claimed;
                if (claimName(scoresFolder, tagged + tag + ext, &claimed, heard) != Claim::Taken)
                    names.tag = tag;
                heard();
            }
            names.newTag = !names.tag.isEmpty();
            names.blocked = names.tag.isEmpty();
            if (names.blocked) names.notHers << names.scores << variants;
        }
    }
    const QString setStem = names.tag.isEmpty() ? stem : tagged + names.tag;
    const bool exercisesUsable = IsUsableFolder(exercisesFolder);
    heard();
    if (exercisesUsable && !fileExt.isEmpty()) {
        for (const QString& name : exercisesFolder.EntryNames(wentOn)) {
            if (!name.startsWith(setStem, Qt::CaseInsensitive) || !endsWithNoCase(name, fileExt)) continue;
            // A longer name of another student ("Lee_Ann" under "Lee_An") is not hers: her
            // sets go on with the chapter of the set.
            if (!name.mid(setStem.size()).startsWith(QStringLiteral("Chapter"), Qt::CaseInsensitive))
                continue;
            const AtName at = LookAtName(exercisesFolder, name);
            heard();
            if (!at.MayUse()) names.notHers << at;
        }
    }
    return names;
}

SignInPasswordRead ReadSignInPassword(const fw::FolderItem& scoresFile) {
    using Found = SignInPasswordRead::Found;
    SignInPasswordRead r;
    r.read = ReadResultsFile(scoresFile);
    switch (r.read.at.kind) {
    case AtNameKind::Nothing:
        r.found = r.read.code == fw::kNotFound ? Found::NewStudent : Found::Failed;
        return r;
    case AtNameKind::Own:
        break;
    case AtNameKind::Unreadable:
        r.found = Found::Failed;
        return r;
    default:
        r.found = Found::NotHers;
        return r;
    }
    if (r.read.code != fw::kNoError || !r.read.read) {
        r.found = Found::Failed;
        return r;
    }
    const ScoresFileContents contents = ReadScoresText(fw::TextOfFileBytes(r.read.read->bytes));
    r.found = contents.hasPassword ? Found::Password : Found::NoPassword;
    r.hash = contents.password;
    return r;
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

// The student's results folders on this computer, as the standard layout has them (not
// made here).
fw::FolderItem homeScoresFolder() {
    const fw::FolderItem prefs = UF::PreferencesFolder();
    if (prefs.IsNull()) return {};
    return prefs.Child(UF::MakerFolderName())
        .Child(AppFolders::EditionFolderName())
        .Child(QStringLiteral("results"))
        .Child(QStringLiteral("scores"));
}

// Her saved sets on this computer that the class folder lacks, copied there once the
// name is hers, on the class-copy thread: each of her own files at home named from her
// stem whose name in the class's exercises folder is free (a file already there, hers or
// not, is left as it is). Under the standard layout the class folder takes only finished
// sets, as a save copies them; in the network-save layout every set kept at home belongs
// in the class folder.
void catchUpKeptSets(const fw::FolderItem& home, const fw::FolderItem& classSets, const QString& stem,
                     const QString& classStem, const QString& fileExt, bool finishedOnly) {
    if (home.IsNull() || classSets.IsNull() || fileExt.isEmpty()) return;
    Results::HandClassCopy([home, classSets, stem, classStem, fileExt,
                            finishedOnly]() -> std::function<void()> {
        if (!Results::IsUsableFolder(home) || !Results::IsUsableFolder(classSets)) return {};
        for (const QString& name : home.EntryNames()) {
            if (!name.startsWith(stem, Qt::CaseInsensitive) || !name.endsWith(fileExt, Qt::CaseInsensitive) ||
                !name.mid(stem.size()).startsWith(QStringLiteral("Chapter"), Qt::CaseInsensitive))
                continue;
            // Her account's name for it in the class folder.
            const QString className = classStem + name.mid(stem.size());
            const fw::FolderItem kept = home.Child(name);
            const fw::FolderItem target = classSets.Child(className);
            if (kept.IsNull() || target.IsNull() ||
                Results::LookAtPath(kept.Path()).kind != Results::AtNameKind::Own ||
                Results::LookAtName(classSets, className).kind != Results::AtNameKind::Nothing)
                continue;
            QByteArray bytes;
            if (fw::ReadWholeFile(kept, Results::kMaxResultsFileBytes, &bytes) != fw::kNoError) continue;
            if (finishedOnly) {
                const Results::ExerciseParse parsed = Results::ParseExerciseFile(QString::fromUtf8(bytes));
                if (!parsed.data || !parsed.data->bQues ||
                    parsed.data->Completed != parsed.data->NumberOfQuestions)
                    continue;
            }
            // Only while the name is free: a copy made meanwhile by another save stays.
            fw::WriteNewFile(target, bytes);
        }
        return {};
    });
}

// Her scores kept on this computer while the name was not hers, caught up in the class
// folder at Start: on a thread of its own, waited for within the window's bound with the
// windows painted, as the look at her names is (her password, read next, may be in what it
// brings). One that has not answered by then goes on behind the window; her next sign-in
// finishes what it cut.
void catchUpKeptScores(const fw::FolderItem& kept, const fw::FolderItem& networkScores,
                       const QString& networkName) {
    const std::optional<NetworkCatchUp> caught = Results::AnswerWithinPainted<NetworkCatchUp>(
        [kept, networkScores, networkName] {
            if (Results::LookAtPath(kept.Path()).kind != Results::AtNameKind::Own)
                return NetworkCatchUp::Nothing;
            return CatchUpNetworkCopy(kept, networkScores, nullptr, networkName);
        },
        Results::WindowWaitBound());
    if (caught == NetworkCatchUp::FirstCopy) TellFirstNetworkCopy();
}

QString namedItems(const QVector<Results::AtName>& items) {
    QStringList lines;
    for (const Results::AtName& at : items)
        lines << QLatin1Char('"') + at.path + QStringLiteral("\" is ") + Results::KindText(at) +
                     QLatin1Char('.');
    return lines.join(fw::kLineEnd);
}

} // namespace

void CheckClassFolderNames() {
    auto& K = AlgebraCompKestal::P();
    // A sign-in tried again under another name starts from the class folder's own
    // folders again, and from the plain names.
    K.gAccountTag.clear();
    if (!K.bStandardSave && K.bSaveToNetwork) {
        K.UserResultsDir = K.NetworkResultsDir;
        K.UserScoresDir = K.NetworkScoresDir;
        K.UserExerDir = K.NetworkExerDir;
    }
    if (!K.bSaveToNetwork || !Results::IsCheckedClassName(K.gClassName) ||
        !Results::IsCheckedStudentFileName(K.gStudentName))
        return;
    const QString stem = Results::SessionStudentStem();
    // The class folder lies on the share: its names are looked at while it answers, given
    // up once it has said nothing for the window's bound (a big class folder is waited for
    // to the end). One that does not answer is left for the next sign-in: under the
    // standard layout her work is kept at home and reaches the class folder later, and
    // where the class folder is her save folder the read of her password tells her.
    const fw::FolderItem scores = K.NetworkScoresDir;
    const fw::FolderItem exercises = K.NetworkExerDir;
    const QString fileExt = K.sFileExt;
    const std::optional<Results::StudentNames> looked = Results::AnswerWhileGoingOn<Results::StudentNames>(
        [scores, exercises, stem, fileExt](const std::function<void()>& wentOn) {
            return Results::LookAtStudentNames(scores, exercises, stem, fileExt, wentOn);
        },
        Results::WindowWaitBound());
    if (!looked) {
        if (K.bStandardSave) Results::TellClassFolderNotAnswering();
        return;
    }
    const Results::StudentNames& names = *looked;
    // Her account's names in the class folder, from here on.
    K.gAccountTag = names.tag;
    const QString classStem = Results::SessionClassStem();

    if (!K.bStandardSave) {
        if (names.blocked) {
            // No name in the class folder can be hers: this run keeps her scores and
            // password in her own folders on this computer.
            K.bStandardSave = true;
            AppFolders::SetUserDirectories();
            K.bStandardSave = false;
        } else {
            // Work an earlier run kept on this computer while no name was hers goes to the
            // class folder now that one is.
            const fw::FolderItem home = homeScoresFolder();
            const fw::FolderItem kept =
                home.IsNull() ? fw::FolderItem() : home.Child(stem + QStringLiteral(".txt"));
            if (!kept.IsNull())
                catchUpKeptScores(kept, K.NetworkScoresDir, classStem + QStringLiteral(".txt"));
            catchUpKeptSets(home.IsNull() ? fw::FolderItem()
                                          : home.Parent().Child(QStringLiteral("exercises")),
                            K.NetworkExerDir, stem, classStem, K.sFileExt, false);
        }
    } else if (!names.blocked) {
        // Finished sets whose copy the class folder could not take while no name was hers.
        catchUpKeptSets(K.UserExerDir, K.NetworkExerDir, stem, classStem, K.sFileExt, true);
    }

    const QString who = QStringLiteral("The name ") + K.FirstNameStr + QLatin1Char(' ') + K.LastNameStr +
                        QStringLiteral(" in class ") + K.gClassName;
    const QString mine =
        QStringLiteral("your own account (") + Results::AccountName(::geteuid()) + QLatin1Char(')');
    if (names.newTag) {
        // Told once, as her account's names are first made: nothing for anyone to sort out.
        const bool account = names.scores.kind == Results::AtNameKind::OtherAccount;
        ResComment(
            QStringLiteral("Your Name Is Also Used by Another Account."), QStringLiteral("Class Folder"),
            account ? who + QStringLiteral(" is also used in the class folder by another account (") +
                          Results::AccountName(names.scores.owner) +
                          QStringLiteral(").  Your work is kept under your name with ") + mine +
                          QStringLiteral(", and your teacher sees both names, each with its account.")
                    : who + QStringLiteral(" is taken in the class folder by ") +
                          Results::KindText(names.scores) +
                          QStringLiteral(", which is not yours, so nothing is read from it or written to "
                                         "it.  Your work is kept under your name with ") +
                          mine + QStringLiteral(", and your teacher sees it with your account."));
    }
    if (names.notHers.isEmpty()) return;
    if (names.blocked) {
        ResComment(QStringLiteral("Your Name Is Used by Another Account."), QStringLiteral("Class Folder"),
                   who +
                       QStringLiteral(" is taken in the class folder under every name your account could "
                                      "use.  Your work is kept on this computer; it reaches the class "
                                      "folder at a later sign-in, once a name there is free for ") +
                       mine + QStringLiteral(".") + fw::kLineEnd + fw::kLineEnd + namedItems(names.notHers));
        return;
    }
    ResComment(
        QStringLiteral("Your Results Cannot Reach Your Teacher."), QStringLiteral("Class Folder"),
        QStringLiteral("Something that is not yours stands at your name in the class folder, so nothing "
                       "is read from it or written to it.  Ask your teacher to have it removed.  Your work "
                       "is kept on this computer until then.") +
            fw::kLineEnd + fw::kLineEnd + namedItems(names.notHers));
}

void TellNameNotHers(const Results::AtName& at) {
    const auto& K = AlgebraCompKestal::P();
    ResComment(QStringLiteral("Your Name Is Used by Another Account."), QStringLiteral("Class Folder"),
               QStringLiteral("The name ") + K.FirstNameStr + QLatin1Char(' ') + K.LastNameStr +
                   QStringLiteral(" in class ") + K.gClassName +
                   QStringLiteral(" was taken in the class folder by ") + Results::KindText(at) +
                   QStringLiteral(" as you signed in, so nothing of yours was read from it or stored in it.  "
                                  "Please press Start again: your work is then kept under your name with "
                                  "your own account."));
}

} // namespace ChangePresentation1
