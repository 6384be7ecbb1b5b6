// Whose a name in a class folder is. Real uids of their own (a class group, homes 0700)
// sign in on one class folder in both layouts: the README's (results at home, a copy in
// the class folder) and the network-save layout (results in the class folder itself). A
// classmate who signs in first under a student's name, or puts something else at it,
// never gets her password, her answers or her place in the teacher's analysis, and she
// is told, once, before any answer.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassFolderSetUp.h"
#include "ClassNames.h"
#include "ExerciseDataFile.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "OpenSet.h"
#include "PasswordHash.h"
#include "PeriodEnd.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "SaveFolders.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

constexpr gid_t kClassGroup = 61830;
constexpr auto kLimit = std::chrono::seconds(30);

struct Account {
    TestUser user;
    QString home;
};

struct Layout {
    const char* name;
    bool standard; // the README's layout: results at home, a copy in the class folder
    mode_t mode;   // of the class folder
    gid_t group;
};
const Layout kLayouts[] = {{"README layout, 1777", true, 01777, 0},
                           {"README layout, 2770 class group", true, 02770, kClassGroup},
                           {"network-save layout, 1777", false, 01777, 0},
                           {"network-save layout, 2770 class group", false, 02770, kClassGroup}};

QByteArray path8(const QString& path) {
    return QFile::encodeName(path);
}

// The session of a sign-in as the folder set-up leaves it, for the names typed.
void signIn(const Account& a, const QString& classFolder, bool standard, const QString& first,
            const QString& last) {
    SignInThroughFolderSetUp(a.home, classFolder, standard, first, last);
}

// The password step of the sign-in: the one the scores file at the name holds, or a new
// one recorded in it, as the sign-in window does, in the folder the session reads it from.
QString passwordStep(const QString& password) {
    const auto& K = AlgebraCompKestal::P();
    const fw::FolderItem file = K.UserScoresDir.Child(Results::SessionScoresFileName());
    if (file.Exists()) {
        QByteArray bytes;
        if (fw::ReadWholeFile(file, Results::kMaxResultsFileBytes, &bytes) == fw::kNoError) {
            const auto contents = Results::ReadScoresText(QString::fromLatin1(bytes));
            if (contents.hasPassword)
                return PasswordHash::Verify(contents.password, password) ? QStringLiteral("verified")
                                                                         : QStringLiteral("refused");
        }
    }
    fw::TextOutputStream out = fw::TextOutputStream::Append(file);
    out.SetDelimiter(fw::kCRLF);
    out.WriteLine(UF::EncWrapper(*PasswordHash::PasswordLineText(password)));
    return out.Close() ? QStringLiteral("recorded") : QStringLiteral("unrecorded");
}

// Answers a set of n questions, all correct, and saves its score as its end does.
void answer(int n, int id) {
    auto& K = AlgebraCompKestal::P();
    MakeInteractiveSet(n);
    K.iLoop = n + 1;
    K.Count = n;
    K.TimeTaken = fw::Date::FromTotalSeconds(40 + id);
    ChangePresentation1::SaveScore();
    // The period's writes and its class copy go on behind the window: done before the
    // child tells what its files hold.
    Results::FinishWritesBehind();
}

// What a child tells the test: one line per message (headline, then explanation), the
// password step's outcome and the scores folder the session reads.
struct Report {
    QStringList headlines;
    QStringList explanations;
    QString password;
    QString scoresFolder;
    static Report From(const QByteArray& bytes) {
        Report r;
        for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString value = UF::DecWrapper(line.mid(2));
            if (line.startsWith(QStringLiteral("h "))) r.headlines << value;
            if (line.startsWith(QStringLiteral("e "))) r.explanations << value;
            if (line.startsWith(QStringLiteral("p "))) r.password = value;
            if (line.startsWith(QStringLiteral("f "))) r.scoresFolder = value;
        }
        return r;
    }
    QString explanationOf(const QString& headline) const {
        const qsizetype at = headlines.indexOf(headline);
        return at < 0 ? QString() : explanations.value(at);
    }
};

QByteArray reportOf(const MessageRecorder& messages, const QString& password) {
    QByteArray out;
    for (const Shown& s : messages.shown)
        out += "h " + UF::EncWrapper(s.m.message).toLatin1() + "\ne " +
               UF::EncWrapper(s.m.explanation).toLatin1() + "\n";
    out += "p " + UF::EncWrapper(password).toLatin1() + "\n";
    out += "f " + UF::EncWrapper(AlgebraCompKestal::P().UserScoresDir.Path()).toLatin1() + "\n";
    return out;
}

// One sign-in of an account under the names, its password and a set of n answers.
Report session(const Account& a, const QString& classFolder, bool standard, const QString& first,
               const QString& last, const QString& password, int answers, int id) {
    const ChildRun run = RunAsUser(a.user, 022, kLimit, [&] {
        MessageRecorder messages;
        ChangePresentation1::SetMessagePresenter(&messages);
        signIn(a, classFolder, standard, first, last);
        ChangePresentation1::CheckClassFolderNames();
        const QString step = passwordStep(password);
        ChangePresentation1::RecoverOpenSet();
        if (answers > 0) answer(answers, id);
        return reportOf(messages, step);
    });
    EXPECT_TRUE(run.finished) << run.why;
    return Report::From(run.output);
}

struct FileLook {
    bool exists = false;
    uid_t owner = 0;
    int answered = 0;
    int passwords = 0;
};
FileLook look(const QString& path) {
    FileLook f;
    struct stat st {};
    if (::lstat(path8(path).constData(), &st) != 0) return f;
    f.exists = true;
    f.owner = st.st_uid;
    if (!S_ISREG(st.st_mode) || st.st_size > (1 << 20)) return f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return f;
    const QByteArray bytes = file.readAll();
    for (const auto& line : Results::ReadScoresText(QString::fromLatin1(bytes)).scores)
        f.answered += line.answered;
    for (const QByteArray& raw : bytes.split('\n'))
        if (UF::DecWrapper(QString::fromLatin1(raw.trimmed())).contains(QStringLiteral("<Password>")))
            ++f.passwords;
    return f;
}

// The teacher's analysis of class 7B (run as root, who reads every file), at the class
// individual level, or at the student level for one student.
Results::AnalysisResult analyse(const QString& root, const QString& student = {}) {
    Results::AnalysisInput in;
    in.request.level =
        student.isEmpty() ? Results::AnalysisLevel::ClassIndividual : Results::AnalysisLevel::Student;
    in.request.className = QStringLiteral("7B");
    in.request.studentFileName = student;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.fromSeconds = 0;
    in.request.toSeconds = 1e13;
    in.exercises.names << QStringLiteral("3.  Addition, and more");
    in.exercises.codes << QStringLiteral("QWHO3");
    in.scoresFolder = fw::FolderItem(root + QStringLiteral("/Year 7 Velquin/results/scores"));
    in.yrStr = QStringLiteral("7");
    return Results::LoadAnalysis(in);
}

// The name cell of the student's row in the class individual layout.
QString rowOf(const Results::AnalysisResult& r, const QString& displayName) {
    for (int row = 0; row < r.grid.rows.size(); ++row)
        if (r.grid.Cell(row, 0) == displayName) return r.grid.ShownCell(row, 0);
    return {};
}

const Results::NameAccounts* namesOf(const Results::AnalysisResult& r, const QString& displayName) {
    for (const Results::NameAccounts& n : r.names)
        if (n.displayName == displayName) return &n;
    return nullptr;
}

class ClassNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        ::chmod(path8(base.path()).constData(), 0755);
    }

    Account account(uid_t uid, const QString& name) {
        Account a;
        a.user = {uid, gid_t(uid), {kClassGroup}};
        a.home = base.filePath(QStringLiteral("home-") + name);
        QDir().mkpath(a.home);
        ::chown(path8(a.home).constData(), uid, gid_t(uid));
        ::chmod(path8(a.home).constData(), 0700);
        return a;
    }

    // The class folder as the README sets it up, its folders made by the administrator.
    QString classFolder(const Layout& layout, const QString& name) {
        const QString root = base.filePath(name);
        EXPECT_TRUE(QDir().mkpath(root));
        ::chown(path8(root).constData(), 0, layout.group);
        ::chmod(path8(root).constData(), layout.mode);
        prepareFolders(root, layout);
        return root;
    }

    // The class's folders as the administrator's command makes them.
    static void prepareFolders(const QString& root, const Layout&) {
        const AppFolders::PrepareOutcome prepared =
            AppFolders::PrepareClassFolder(root, AppFolders::ClassGroupOf(root));
        EXPECT_TRUE(prepared.ok) << prepared.error.toStdString();
    }

    // The class's folders as a classmate makes them by hand, or as an earlier version made
    // them at his sign-in: his, with the class's permissions (1777 / 3770) or 0755.
    static void foldersOf(const Account& maker, const QString& root, mode_t mode) {
        const ChildRun made = RunAsUser(maker.user, 0, kLimit, [&] {
            for (const char* sub : {"Year 7 Velquin", "Year 7 Velquin/results",
                                    "Year 7 Velquin/results/scores", "Year 7 Velquin/results/exercises",
                                    "Year 7 Velquin/files", "Year 7 Velquin/files/revision"}) {
                const QByteArray path = path8(root + QLatin1Char('/') + QLatin1String(sub));
                if (::mkdir(path.constData(), mode) != 0 || ::chmod(path.constData(), mode) != 0)
                    return QByteArray("no");
            }
            return QByteArray("ok");
        });
        EXPECT_EQ(made.output, QByteArray("ok")) << made.why;
    }

    static QString scoresPath(const QString& root, const QString& file) {
        return root + QStringLiteral("/Year 7 Velquin/results/scores/") + file;
    }

    TempDir base;
};

const QString kAva = QStringLiteral("yr7Class7BStudentNguyen_Ava.txt");

// Her account's scores file in the class folder where another account used her name first.
QString taggedName(const Account& a) {
    return QStringLiteral("yr7Class7BStudentNguyen_Ava_") + Results::AccountTagOf(a.user.uid) +
           QStringLiteral(".txt");
}

// The rows of the class individual layout that read as the name, as the table shows them.
QStringList rowsOf(const Results::AnalysisResult& r, const QString& displayName) {
    QStringList shown;
    for (int row = 0; row < r.grid.rows.size(); ++row)
        if (r.grid.Cell(row, 0) == displayName) shown << r.grid.ShownCell(row, 0);
    shown.sort();
    return shown;
}

const QString kAlsoUsed = QStringLiteral("Your Name Is Also Used by Another Account.");

// What a sign-in and its set told, besides the first copy of a scores file to the class.
QStringList toldBeside(const Report& r) {
    QStringList told = r.headlines;
    told.removeAll(QStringLiteral("Save Scores Success."));
    return told;
}

// Two accounts that type one name (two real students, or a classmate on purpose): each
// keeps its own files and its own password in the class folder, whichever signs in first;
// the first keeps the plain names, the other is told once that the teacher sees both, and
// the teacher sees one row per account, marked.
TEST_F(ClassNamesTest, TwoAccountsOfOneNameEachKeepTheirOwnFilesPasswordAndRow) {
    int id = 0;
    for (const Layout& layout : kLayouts) {
        for (const bool avaFirst : {false, true}) {
            SCOPED_TRACE(std::string(layout.name) + (avaFirst ? ", Ava first" : ", the classmate first"));
            const QString tag = QString::number(id);
            const Account classmate = account(61831, QStringLiteral("classmate") + tag);
            const Account ava = account(61832, QStringLiteral("ava") + tag);
            const QString root = classFolder(layout, QStringLiteral("class") + tag);
            const Account& first = avaFirst ? ava : classmate;
            const Account& second = avaFirst ? classmate : ava;
            const QString firstAccount = Results::AccountName(first.user.uid);
            const QString secondAccount = Results::AccountName(second.user.uid);

            // The classmate also has his own name, Bo Smith.
            session(classmate, root, layout.standard, QStringLiteral("Bo"), QStringLiteral("Smith"),
                    QStringLiteral("bo's"), 1, ++id);
            const Report one = session(first, root, layout.standard, QStringLiteral("Ava"),
                                       QStringLiteral("Nguyen"), QStringLiteral("first's"), 3, ++id);
            EXPECT_EQ(one.password, QStringLiteral("recorded"));
            EXPECT_TRUE(toldBeside(one).isEmpty()) << one.headlines.join('|').toStdString();
            const Report two = session(second, root, layout.standard, QStringLiteral("Ava"),
                                       QStringLiteral("Nguyen"), QStringLiteral("second's"), 4, ++id);
            // Never refused another's password, and told once, plainly, that both are seen.
            EXPECT_EQ(two.password, QStringLiteral("recorded"));
            EXPECT_EQ(toldBeside(two), QStringList{kAlsoUsed}) << two.headlines.join('|').toStdString();
            const QString told = two.explanationOf(kAlsoUsed);
            EXPECT_TRUE(told.contains(QStringLiteral("another account (") + firstAccount + QLatin1Char(')')))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("your teacher sees both names, each with its account")))
                << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("Ask your teacher"))) << told.toStdString();
            // Both sign in again: each password checked against its own, nothing told again.
            const Report twoAgain = session(second, root, layout.standard, QStringLiteral("Ava"),
                                            QStringLiteral("Nguyen"), QStringLiteral("second's"), 2, ++id);
            EXPECT_EQ(twoAgain.password, QStringLiteral("verified"));
            EXPECT_TRUE(toldBeside(twoAgain).isEmpty()) << twoAgain.headlines.join('|').toStdString();
            const Report oneAgain = session(first, root, layout.standard, QStringLiteral("Ava"),
                                            QStringLiteral("Nguyen"), QStringLiteral("first's"), 1, ++id);
            EXPECT_EQ(oneAgain.password, QStringLiteral("verified"));
            EXPECT_TRUE(toldBeside(oneAgain).isEmpty()) << oneAgain.headlines.join('|').toStdString();

            // Each account's answers in its own file in the class folder, the first's under
            // the plain name.
            const FileLook plain = look(scoresPath(root, kAva));
            EXPECT_EQ(plain.owner, first.user.uid);
            EXPECT_EQ(plain.answered, 4);
            const FileLook tagged = look(scoresPath(root, taggedName(second)));
            EXPECT_EQ(tagged.owner, second.user.uid);
            EXPECT_EQ(tagged.answered, 6);
            if (!layout.standard) {
                EXPECT_EQ(plain.passwords, 1);
                EXPECT_EQ(tagged.passwords, 1);
            }

            // One row per account, each with its account beside the name, marked.
            const QString bo = QStringLiteral(": also keeps Smith, Bo in 7B");
            const QString his = Results::AccountName(classmate.user.uid);
            const QString hers = Results::AccountName(ava.user.uid);
            const Results::AnalysisResult byClass = analyse(root);
            ASSERT_EQ(byClass.status, Results::LoadStatus::Loaded);
            QStringList expected{QStringLiteral("Nguyen, Ava (") + his +
                                     QStringLiteral(": more than one account") + bo + QLatin1Char(')'),
                                 QStringLiteral("Nguyen, Ava (") + hers +
                                     QStringLiteral(": more than one account)")};
            expected.sort();
            EXPECT_EQ(rowsOf(byClass, QStringLiteral("Nguyen, Ava")), expected);
            const Results::NameAccounts* name = namesOf(byClass, QStringLiteral("Nguyen, Ava"));
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->Marked());
            QStringList both{his, hers};
            both.sort();
            EXPECT_EQ(name->accounts, both);
            // One student's exercises: each account's own, chosen by its name and tag.
            for (const auto& [student, account] :
                 {std::pair{QStringLiteral("Nguyen_Ava"), firstAccount},
                  std::pair{QStringLiteral("Nguyen_Ava_") + Results::AccountTagOf(second.user.uid),
                            secondAccount}}) {
                const Results::AnalysisResult one = analyse(root, student);
                EXPECT_EQ(one.matchedFiles, 1) << student.toStdString();
                ASSERT_EQ(one.names.size(), 1);
                EXPECT_EQ(one.names[0].accounts, QStringList{account});
            }
            // Her own view of her scores (View Scores) reads her own account's file alone.
            const ChildRun ownView = RunAsUser(second.user, 022, kLimit, [&] {
                MessageRecorder messages;
                ChangePresentation1::SetMessagePresenter(&messages);
                signIn(second, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
                ChangePresentation1::CheckClassFolderNames();
                Results::AnalysisInput in;
                in.request.level = Results::AnalysisLevel::Student;
                in.request.className = QStringLiteral("7B");
                in.request.studentFileName = Results::SessionOwnStudentFileName();
                in.request.chapterCode = QStringLiteral("QWHO");
                in.request.toSeconds = 1e13;
                in.exercises.names << QStringLiteral("3.  Addition, and more");
                in.exercises.codes << QStringLiteral("QWHO3");
                in.scoresFolder = AlgebraCompKestal::P().UserScoresDir;
                in.yrStr = QStringLiteral("7");
                const Results::AnalysisResult r = Results::LoadAnalysis(in);
                return (QString::number(r.matchedFiles) + QLatin1Char(' ') +
                        (r.names.isEmpty() ? QString() : r.names[0].accounts.join(',')))
                    .toUtf8();
            });
            ASSERT_TRUE(ownView.finished) << ownView.why;
            EXPECT_EQ(QString::fromUtf8(ownView.output), QStringLiteral("1 ") + secondAccount);
            // The note names the shared name once, and the classmate once.
            EXPECT_TRUE(byClass.attention.contains(QStringLiteral("Nguyen, Ava in 7B: ") + both.join(", ")))
                << byClass.attention.toStdString();
            EXPECT_TRUE(byClass.attention.contains(
                his + QStringLiteral(" keeps 1 file under another student's name")))
                << byClass.attention.toStdString();
        }
    }
}

// Names that differ only in letters that look alike are marked; a name typed with other
// spaces or letter case is her name, told once at sign-in, and her set's end finds her
// account's own names (no box about a file that is not hers).
TEST_F(ClassNamesTest, LookAlikeNamesAreMarkedAndAnotherSpellingIsToldOnce) {
    int id = 500;
    for (const Layout& layout : {kLayouts[1], kLayouts[2]}) {
        SCOPED_TRACE(layout.name);
        const QString tag = QString::number(id);
        const Account classmate = account(61833, QStringLiteral("alike") + tag);
        const Account ava = account(61834, QStringLiteral("ava") + tag);
        const QString root = classFolder(layout, QStringLiteral("class") + tag);
        session(ava, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"),
                QStringLiteral("hers"), 3, ++id);
        // "Nguyеn" with a Cyrillic е: another name to the files, the same to the eye.
        const Report cyrillic = session(classmate, root, layout.standard, QStringLiteral("Ava"),
                                        QStringLiteral("Nguy\u0435n"), QStringLiteral("his"), 2, ++id);
        EXPECT_TRUE(toldBeside(cyrillic).isEmpty()) << cyrillic.headlines.join('|').toStdString();
        const Results::AnalysisResult r = analyse(root);
        const Results::NameAccounts* latin = namesOf(r, QStringLiteral("Nguyen, Ava"));
        const Results::NameAccounts* alike = namesOf(r, QStringLiteral("Nguy\u0435n, Ava"));
        ASSERT_NE(latin, nullptr);
        ASSERT_NE(alike, nullptr);
        EXPECT_TRUE(latin->Marked());
        EXPECT_TRUE(alike->Marked());
        EXPECT_EQ(latin->lookAlikes.names, QStringList{QStringLiteral("Nguy\u0435n, Ava in 7B")});
        EXPECT_TRUE(r.attention.contains(QStringLiteral("differ only in letters that look alike")))
            << r.attention.toStdString();

        // "ava " and "nguyen", as typed: her name, another account's files.
        const ChildRun typed = RunAsUser(classmate.user, 022, kLimit, [&] {
            MessageRecorder messages;
            ChangePresentation1::SetMessagePresenter(&messages);
            signIn(classmate, root, layout.standard, UF::TypedName(QStringLiteral("ava ")),
                   UF::TypedName(QStringLiteral("nguyen")));
            AlgebraCompKestal::P().gStudentName = UF::SetStudFileName();
            ChangePresentation1::CheckClassFolderNames();
            const QString step = passwordStep(QStringLiteral("his"));
            auto& K = AlgebraCompKestal::P();
            K.bSaveQandA = true;
            answer(3, 9);
            ChangePresentation1::AutoSaveQandA();
            Results::FinishWritesBehind();
            return reportOf(messages, step);
        });
        ASSERT_TRUE(typed.finished) << typed.why;
        const Report spelled = Report::From(typed.output);
        EXPECT_EQ(spelled.headlines.count(kAlsoUsed), 1) << spelled.headlines.join('|').toStdString();
        EXPECT_FALSE(
            spelled.headlines.contains(QStringLiteral("Write Permission is Denied under this User Login")))
            << spelled.headlines.join('|').toStdString();
        EXPECT_EQ(spelled.password, QStringLiteral("recorded"));
        EXPECT_EQ(look(scoresPath(root, taggedName(classmate))).answered, 3);
        EXPECT_EQ(look(scoresPath(root, kAva)).answered, 3);
    }
}

// What a classmate can put at a student's name in the class folder.
enum class Planted { Link, Fifo, Folder, SparseFile, OtherAccountsFile };
struct PlantCase {
    const char* name;
    Planted what;
    const char* told; // the kind as the student is told it
};
const PlantCase kPlanted[] = {
    {"a link", Planted::Link, "a link to another place"},
    {"a named pipe", Planted::Fifo, "a named pipe"},
    {"a folder", Planted::Folder, "a folder"},
    {"a 4 GB sparse file", Planted::SparseFile, "a file far larger than any results file"},
    {"another account's file", Planted::OtherAccountsFile, "another account"},
};

TEST_F(ClassNamesTest, WhateverStandsAtHerNameIsToldOnceAndNothingGoesThroughIt) {
    int id = 0;
    for (const Layout& layout : {kLayouts[0], kLayouts[3]}) {
        for (const PlantCase& c : kPlanted) {
            SCOPED_TRACE(std::string(layout.name) + ", " + c.name);
            const QString tag = QString::number(id++);
            const Account classmate = account(61841, QStringLiteral("planter") + tag);
            const Account ava = account(61842, QStringLiteral("ava") + tag);
            const QString root = classFolder(layout, QStringLiteral("class") + tag);
            const QString at = scoresPath(root, kAva);
            const QString target = base.filePath(QStringLiteral("target") + tag);
            const QByteArray at8 = path8(at);
            // Planted by the classmate (the sparse file is hers by its owner, as one
            // restored from a backup could be).
            const ChildRun plant = RunAsUser(classmate.user, 022, kLimit, [&] {
                switch (c.what) {
                case Planted::Link:
                    return QByteArray(::symlink(path8(target).constData(), at8.constData()) == 0 ? "ok"
                                                                                                 : "no");
                case Planted::Fifo:
                    return QByteArray(::mkfifo(at8.constData(), 0666) == 0 ? "ok" : "no");
                case Planted::Folder:
                    return QByteArray(::mkdir(at8.constData(), 0777) == 0 ? "ok" : "no");
                case Planted::SparseFile:
                case Planted::OtherAccountsFile: {
                    const int fd = ::open(at8.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                    if (fd < 0) return QByteArray("no");
                    ::fchmod(fd, 0666);
                    const bool ok = c.what == Planted::OtherAccountsFile
                                        ? ::write(fd, "x\r\n", 3) == 3
                                        : ::ftruncate(fd, off_t(4) << 30) == 0;
                    ::close(fd);
                    return QByteArray(ok ? "ok" : "no");
                }
                }
                return QByteArray("no");
            });
            ASSERT_EQ(plant.output, QByteArray("ok")) << plant.why;
            session(classmate, root, layout.standard, QStringLiteral("Bo"), QStringLiteral("Smith"),
                    QStringLiteral("his own"), 1, id);
            if (c.what == Planted::Link) {
                QFile t(target);
                ASSERT_TRUE(t.open(QIODevice::WriteOnly));
                t.write("target\n");
                t.close();
                ::chown(path8(target).constData(), ava.user.uid, ava.user.gid);
                ::chmod(path8(target).constData(), 0666);
            }
            if (c.what == Planted::SparseFile) ::chown(at8.constData(), ava.user.uid, ava.user.gid);

            const Report hers = session(ava, root, layout.standard, QStringLiteral("Ava"),
                                        QStringLiteral("Nguyen"), QStringLiteral("her own"), 3, id);
            // Told once, by name and kind.
            QStringList classFolderTold;
            for (qsizetype k = 0; k < hers.headlines.size(); ++k)
                if (hers.explanations[k].contains(QLatin1String(c.told)))
                    classFolderTold << hers.headlines[k];
            EXPECT_EQ(classFolderTold.size(), 1) << hers.headlines.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(hers.headlines.contains(QStringLiteral("No Network Write Access Available.")));
            // Nothing went through: what stands there is as it was, and her 3 are at home.
            struct stat st {};
            ASSERT_EQ(::lstat(at8.constData(), &st), 0);
            switch (c.what) {
            case Planted::Link: {
                EXPECT_TRUE(S_ISLNK(st.st_mode));
                QFile t(target);
                ASSERT_TRUE(t.open(QIODevice::ReadOnly));
                EXPECT_EQ(t.readAll(), QByteArray("target\n"));
                break;
            }
            case Planted::Fifo:
                EXPECT_TRUE(S_ISFIFO(st.st_mode));
                break;
            case Planted::Folder:
                EXPECT_TRUE(S_ISDIR(st.st_mode));
                EXPECT_TRUE(
                    QDir(at).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
                break;
            case Planted::SparseFile:
                EXPECT_EQ(qint64(st.st_size), qint64(4) << 30);
                EXPECT_EQ(qint64(st.st_blocks), 0);
                break;
            case Planted::OtherAccountsFile:
                EXPECT_EQ(qint64(st.st_size), 3);
                EXPECT_EQ(st.st_uid, classmate.user.uid);
                break;
            }
            // Her 3 are under her account's own name in the class folder.
            EXPECT_EQ(look(scoresPath(root, taggedName(ava))).answered, 3);
            EXPECT_EQ(look(scoresPath(root, taggedName(ava))).owner, ava.user.uid);

            // The teacher's analysis lists what stands at her name, or whose it is.
            const Results::AnalysisResult r = analyse(root);
            if (c.what == Planted::OtherAccountsFile) {
                const Results::NameAccounts* n = namesOf(r, QStringLiteral("Nguyen, Ava"));
                ASSERT_NE(n, nullptr);
                EXPECT_TRUE(n->Marked());
                QStringList both{Results::AccountName(classmate.user.uid),
                                 Results::AccountName(ava.user.uid)};
                both.sort();
                EXPECT_EQ(n->accounts, both);
            } else {
                ASSERT_EQ(r.notRead.size(), 1);
                EXPECT_EQ(r.notRead[0].fileName, kAva);
                EXPECT_EQ(r.notRead[0].what, QLatin1String(c.told));
            }
        }
    }
}

const QString kUnprepared = QStringLiteral("Ask Your Administrator to Prepare the Class Folder.");

// Who made the class's folders: only the administrator's are used.
enum class MadeBy { PrepareCommand, ClassmateByHand, EarlierVersion };
struct MadeCase {
    const char* name;
    MadeBy by;
};
const MadeCase kMadeBy[] = {{"the prepare command", MadeBy::PrepareCommand},
                            {"a classmate by hand", MadeBy::ClassmateByHand},
                            {"an earlier version as a student", MadeBy::EarlierVersion}};

TEST_F(ClassNamesTest, OnlyTheClassFoldersTheAdministratorMadeAreUsedAndNoClassmateMovesAnotherStudentsCopy) {
    int id = 100;
    for (const Layout& layout : kLayouts) {
        for (const MadeCase& c : kMadeBy) {
            SCOPED_TRACE(std::string(layout.name) + ", made by " + c.name);
            const QString tag = QString::number(id);
            const Account classmate = account(61851, QStringLiteral("maker") + tag);
            const Account ava = account(61852, QStringLiteral("ava") + tag);
            const QString root = base.filePath(QStringLiteral("class") + tag);
            ASSERT_TRUE(QDir().mkpath(root));
            ::chown(path8(root).constData(), 0, layout.group);
            ::chmod(path8(root).constData(), layout.mode);
            if (c.by == MadeBy::PrepareCommand)
                prepareFolders(root, layout);
            else
                foldersOf(classmate, root,
                          c.by == MadeBy::EarlierVersion ? mode_t(0755) : (layout.mode & 07777) | S_ISVTX);
            const QString copy = scoresPath(root, kAva);
            const Report hers = session(ava, root, layout.standard, QStringLiteral("Ava"),
                                        QStringLiteral("Nguyen"), QStringLiteral("her own"), 3, ++id);
            if (c.by == MadeBy::PrepareCommand) {
                EXPECT_FALSE(hers.headlines.contains(kUnprepared));
                EXPECT_EQ(look(copy).owner, ava.user.uid);
                EXPECT_EQ(look(copy).answered, 3);
                // A classmate can neither rename nor remove her copy, nor the folders.
                const ChildRun moved = RunAsUser(classmate.user, 022, kLimit, [&] {
                    const auto tried = [](const QString& from, bool remove) {
                        const QByteArray f = path8(from);
                        const int rc = remove ? ::unlink(f.constData())
                                              : ::rename(f.constData(), (f + ".moved").constData());
                        return QByteArray(rc == 0 ? "done " : "refused ");
                    };
                    const QString year = root + QStringLiteral("/Year 7 Velquin");
                    return tried(copy, false) + tried(copy, true) +
                           tried(year + QStringLiteral("/results/scores"), false) + tried(year, false);
                });
                EXPECT_EQ(moved.output, QByteArray("refused refused refused refused ")) << moved.why;
                EXPECT_EQ(look(copy).answered, 3);
            } else {
                // Told once to ask the administrator, with the command; nothing of hers in
                // the classmate's folders, all of it at home.
                EXPECT_EQ(hers.headlines.count(kUnprepared), 1) << hers.headlines.join('|').toStdString();
                EXPECT_TRUE(hers.explanationOf(kUnprepared)
                                .contains(QStringLiteral("sudo velquin --prepare-class-folder '") + root +
                                          QLatin1Char('\'')));
                EXPECT_FALSE(look(copy).exists);
                EXPECT_TRUE(hers.scoresFolder.startsWith(ava.home)) << hers.scoresFolder.toStdString();
                EXPECT_EQ(look(hers.scoresFolder + QLatin1Char('/') + kAva).answered, 3);
                // The administrator takes the folders back; her next sign-in brings her work
                // to the class folder.
                ASSERT_TRUE(AppFolders::PrepareClassFolder(root, AppFolders::ClassGroupOf(root)).ok);
                struct stat st {};
                ASSERT_EQ(
                    ::stat(path8(root + QStringLiteral("/Year 7 Velquin/results/scores")).constData(), &st),
                    0);
                EXPECT_EQ(st.st_uid, 0u);
                EXPECT_NE(st.st_mode & S_ISVTX, 0u);
                const Report later = session(ava, root, layout.standard, QStringLiteral("Ava"),
                                             QStringLiteral("Nguyen"), QStringLiteral("her own"), 2, ++id);
                EXPECT_FALSE(later.headlines.contains(kUnprepared));
                EXPECT_EQ(later.password, QStringLiteral("verified"));
                EXPECT_EQ(look(copy).owner, ava.user.uid);
                EXPECT_EQ(look(copy).answered, 5);
            }
        }
    }
}

// One student of a class signing in at once, in a program started afresh under the
// preload (so that the loader puts it in place); the test below starts it. A message
// other than the first copy's fails it.
TEST(ClassAtOnce, OneStudentSignsInAndSaves) {
    const char* folder = std::getenv("VELQUIN_AT_ONCE_CLASS");
    if (!folder) GTEST_SKIP() << "started by the whole class's test";
    // The preload is in force: a rename that must not replace is refused, as on NFS.
    errno = 0;
    EXPECT_EQ(::renameat2(AT_FDCWD, "/nonexistent-a", AT_FDCWD, "/nonexistent-b", RENAME_NOREPLACE), -1);
    EXPECT_EQ(errno, EINVAL);
    Account a;
    a.home = QString::fromLocal8Bit(std::getenv("VELQUIN_AT_ONCE_HOME"));
    const QString first = QString::fromLocal8Bit(std::getenv("VELQUIN_AT_ONCE_FIRST"));
    const bool standard = std::getenv("VELQUIN_AT_ONCE_STANDARD")[0] == '1';
    const int go = std::atoi(std::getenv("VELQUIN_AT_ONCE_GO"));
    char byte = 0;
    ASSERT_EQ(::read(go, &byte, 1), 0); // released when the test closes its end
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    signIn(a, QString::fromLocal8Bit(folder), standard, first, QStringLiteral("Lee"));
    ChangePresentation1::CheckClassFolderNames();
    EXPECT_EQ(passwordStep(QStringLiteral("mine")), QStringLiteral("recorded"));
    ChangePresentation1::RecoverOpenSet();
    answer(3, int(::getuid()));
    for (const Shown& s : messages.shown)
        EXPECT_EQ(s.m.message, QStringLiteral("Save Scores Success.")) << s.m.explanation.toStdString();
}

TEST_F(ClassNamesTest, AWholeClassSigningInAtOnceOnAFreshlyPreparedClassFolderAllSaveWithoutRenameFlags) {
    constexpr int kClass = 8;
    // The students run this test program, and preload the library, from copies they can
    // reach where the build's own folders do not let them pass.
    const TestUser anyStudent{61860, 61860, {}};
    const QString copies = base.filePath(QStringLiteral("programs"));
    const QByteArray self =
        path8(ReachableFor(anyStudent, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), copies));
    const QByteArray noRenameFlags =
        path8(ReachableFor(anyStudent, QStringLiteral(NO_RENAME_FLAGS_LIBRARY), copies));
    ASSERT_FALSE(self.isEmpty() || noRenameFlags.isEmpty()) << "no copy of the program the students can run";
    int round = 0;
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        ++round;
        const QString root = classFolder(layout, QStringLiteral("at-once") + QString::number(round));
        std::vector<Account> students;
        for (int k = 0; k < kClass; ++k)
            students.push_back(account(uid_t(61860 + k), QStringLiteral("s%1-%2").arg(round).arg(k)));
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> pids;
        // What each program says goes to a log of its own, shown when it fails.
        QStringList logs;
        for (int k = 0; k < kClass; ++k) {
            logs << base.filePath(QStringLiteral("at-once%1-%2.log").arg(round).arg(k));
            const int log =
                ::open(path8(logs.back()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ASSERT_GE(log, 0);
            const pid_t parent = ::getpid();
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                if (::dup2(log, 1) < 0 || ::dup2(log, 2) < 0) ::_exit(3);
                if (!BecomeUserInChild(students[k].user, parent)) ::_exit(3);
                ::umask(022);
                ::setenv("LD_PRELOAD", noRenameFlags.constData(), 1);
                ::setenv("VELQUIN_AT_ONCE_CLASS", path8(root).constData(), 1);
                ::setenv("VELQUIN_AT_ONCE_HOME", path8(students[k].home).constData(), 1);
                ::setenv("VELQUIN_AT_ONCE_FIRST", QByteArray("Kid") + char('A' + k), 1);
                ::setenv("VELQUIN_AT_ONCE_STANDARD", layout.standard ? "1" : "0", 1);
                ::setenv("VELQUIN_AT_ONCE_GO", QByteArray::number(go[0]).constData(), 1);
                if (::chdir("/") != 0) ::_exit(3);
                const char* argv[] = {self.constData(),
                                      "--gtest_filter=ClassAtOnce.OneStudentSignsInAndSaves", nullptr};
                ::execv(self.constData(), const_cast<char* const*>(argv));
                ::_exit(4);
            }
            ::close(log);
            pids.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        int saved = 0;
        for (size_t k = 0; k < pids.size(); ++k) {
            const pid_t pid = pids[k];
            int status = -1;
            // A student that hangs is ended, and counts as one who did not save.
            for (int waited = 0; waited < 600 && ::waitpid(pid, &status, WNOHANG) == 0; ++waited)
                ::usleep(100000);
            if (::kill(pid, 0) == 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
            const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            saved += ok ? 1 : 0;
            if (!ok) {
                QFile log(logs[k]);
                (void)log.open(QIODevice::ReadOnly);
                ADD_FAILURE() << "student " << k << ", status " << status << ":\n"
                              << log.readAll().toStdString();
            }
        }
        EXPECT_EQ(saved, kClass) << "a student's sign-in or save failed";
        for (int k = 0; k < kClass; ++k) {
            const QString name = QStringLiteral("yr7Class7BStudentLee_Kid%1.txt").arg(QChar('A' + k));
            EXPECT_EQ(look(scoresPath(root, name)).owner, students[k].user.uid) << name.toStdString();
            EXPECT_EQ(look(scoresPath(root, name)).answered, 3) << name.toStdString();
        }
    }
}

// A set a classmate put at her set's name in the class's exercises folder (the
// network-save layout keeps her sets there): told at sign-in, and never opened as hers.
TEST_F(ClassNamesTest, ASetAClassmatePutAtHerSetsNameIsToldAndNeverOpenedAsHers) {
    int id = 200;
    for (const Layout& layout : {kLayouts[2], kLayouts[3]}) {
        SCOPED_TRACE(layout.name);
        const QString tag = QString::number(id++);
        const Account classmate = account(61871, QStringLiteral("setter") + tag);
        const Account ava = account(61872, QStringLiteral("ava") + tag);
        const QString root = classFolder(layout, QStringLiteral("class") + tag);
        const QString set = root + QStringLiteral("/Year 7 Velquin/results/exercises/") +
                            QStringLiteral("yr7Class7BStudentNguyen_AvaChapter_1_Exercise_3.vq7");
        // His set of 10, under her names, 3 answered.
        const ChildRun planted = RunAsUser(classmate.user, 022, kLimit, [&] {
            signIn(classmate, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
            MakeInteractiveSet(10);
            AlgebraCompKestal::P().iCompleted = 3;
            AlgebraCompKestal::P().iLoop = 4;
            QFile f(set);
            if (!f.open(QIODevice::WriteOnly)) return QByteArray("no");
            f.write(Results::ExerciseFileText(Results::CaptureExerciseData()).toUtf8());
            return QByteArray("ok");
        });
        ASSERT_EQ(planted.output, QByteArray("ok")) << planted.why;
        const ChildRun opened = RunAsUser(ava.user, 022, kLimit, [&] {
            MessageRecorder messages;
            ChangePresentation1::SetMessagePresenter(&messages);
            signIn(ava, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
            ChangePresentation1::CheckClassFolderNames();
            ChangePresentation1::ImportWindowOutput(fw::FolderItem(set));
            QByteArray out;
            for (const Shown& s : messages.shown)
                out += (s.m.message + QStringLiteral(" / ") + s.m.explanation + QLatin1Char('\n')).toUtf8();
            return out;
        });
        ASSERT_TRUE(opened.finished) << opened.why;
        const QString told = QString::fromUtf8(opened.output);
        const QString his = Results::AccountName(classmate.user.uid);
        EXPECT_TRUE(
            told.startsWith(QStringLiteral("Your Results Cannot Reach Your Teacher.")) &&
            told.contains(QLatin1Char('"') + set + QStringLiteral("\" is a file of another account (") + his))
            << told.toStdString();
        EXPECT_TRUE(
            told.contains(QStringLiteral("File Open Error. / You may not open this Question & Answer file "
                                         "as it belongs to another account (") +
                          his + QStringLiteral(").")))
            << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Complete Unfinished Exercise."))) << told.toStdString();
    }
}

// Sets she kept on this computer while no name in the class folder could be hers (his
// scores file at her name and at every name her account could take, his file at her set's
// name) reach the class folder once the teacher has his files removed: the finished set in
// both layouts; the unfinished one only where the class folder holds her sets (the
// network-save layout), as a save copies them.
TEST_F(ClassNamesTest, SetsSheKeptAtHomeWhileHerNameWasHeldReachTheClassFolderOnceItIsHers) {
    int id = 300;
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const QString tag = QString::number(id++);
        const Account classmate = account(61881, QStringLiteral("holder") + tag);
        const Account ava = account(61882, QStringLiteral("ava") + tag);
        const QString root = classFolder(layout, QStringLiteral("class") + tag);
        const QString classSets = root + QStringLiteral("/Year 7 Velquin/results/exercises/");
        const QString finished = QStringLiteral("yr7Class7BStudentNguyen_AvaChapter_1_Exercise_3.vq7");
        const QString unfinished = QStringLiteral("yr7Class7BStudentNguyen_AvaChapter_1_Exercise_4.vq7");

        session(classmate, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"),
                QStringLiteral("his own"), 1, id);
        const ChildRun planted = RunAsUser(classmate.user, 022, kLimit, [&] {
            QFile f(classSets + finished);
            return QByteArray(f.open(QIODevice::WriteOnly) && f.write("his") == 3 ? "ok" : "no");
        });
        ASSERT_EQ(planted.output, QByteArray("ok")) << planted.why;
        // He takes every tagged name of her account too.
        QStringList taken;
        for (int round = 1; round <= 9; ++round)
            taken << scoresPath(root, QStringLiteral("yr7Class7BStudentNguyen_Ava_") +
                                          Results::AccountTagOf(ava.user.uid, round) +
                                          QStringLiteral(".txt"));
        const ChildRun squatted = RunAsUser(classmate.user, 022, kLimit, [&] {
            for (const QString& name : taken) {
                QFile f(name);
                if (!f.open(QIODevice::WriteOnly) || f.write("x\r\n") != 3) return QByteArray("no");
            }
            return QByteArray("ok");
        });
        ASSERT_EQ(squatted.output, QByteArray("ok")) << squatted.why;

        // Her run while the names are his: both sets are saved in her own folder at home.
        const ChildRun held = RunAsUser(ava.user, 022, kLimit, [&] {
            MessageRecorder messages;
            ChangePresentation1::SetMessagePresenter(&messages);
            signIn(ava, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
            ChangePresentation1::CheckClassFolderNames();
            auto& K = AlgebraCompKestal::P();
            for (const auto& [name, done] : {std::pair{finished, 5}, std::pair{unfinished, 2}}) {
                MakeInteractiveSet(5);
                K.iLoop = done + 1;
                K.iCompleted = done;
                const QByteArray text = Results::ExerciseFileText(Results::CaptureExerciseData()).toLatin1();
                if (fw::WriteNewFile(K.UserExerDir.Child(name), text) != fw::kNoError) return QByteArray();
            }
            Results::FinishWritesBehind();
            return K.UserExerDir.Path().toUtf8();
        });
        ASSERT_TRUE(held.finished) << held.why;
        const QString home = QString::fromUtf8(held.output) + QLatin1Char('/');
        ASSERT_TRUE(home.startsWith(ava.home)) << home.toStdString();
        EXPECT_FALSE(look(classSets + unfinished).exists);

        // The teacher has his files removed; her next sign-in brings her sets up.
        ASSERT_EQ(::unlink(path8(scoresPath(root, kAva)).constData()), 0);
        ASSERT_EQ(::unlink(path8(classSets + finished).constData()), 0);
        const ChildRun later = RunAsUser(ava.user, 022, kLimit, [&] {
            MessageRecorder messages;
            ChangePresentation1::SetMessagePresenter(&messages);
            signIn(ava, root, layout.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
            ChangePresentation1::CheckClassFolderNames();
            Results::FinishWritesBehind();
            return QByteArray("ok");
        });
        ASSERT_EQ(later.output, QByteArray("ok")) << later.why;
        auto bytesOf = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const FileLook copied = look(classSets + finished);
        ASSERT_TRUE(copied.exists);
        EXPECT_EQ(copied.owner, ava.user.uid);
        EXPECT_EQ(bytesOf(classSets + finished), bytesOf(home + finished));
        EXPECT_FALSE(bytesOf(home + finished).isEmpty());
        if (layout.standard) {
            EXPECT_FALSE(look(classSets + unfinished).exists) << "a save copies finished sets only";
        } else {
            EXPECT_EQ(look(classSets + unfinished).owner, ava.user.uid);
            EXPECT_EQ(bytesOf(classSets + unfinished), bytesOf(home + unfinished));
        }
    }
}

} // namespace

namespace {

// A classmate's program standing by to put his file at a name when told: it runs as his
// own uid while she signs in, and answers once the file is there. Forked before her
// program, so that neither holds the other's channel.
class Planter {
  public:
    Planter(const TestUser& his, const QString& at, const QByteArray& contents)
        : Planter(his, [path = path8(at), contents] {
              const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
              const bool ok = fd >= 0 && ::fchmod(fd, 0666) == 0 &&
                              ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
              if (fd >= 0) ::close(fd);
              return ok;
          }) {}
    // The same with a planting of its own, run as that user.
    Planter(const TestUser& his, const std::function<bool()>& plant)
        : Planter(his, std::function<bool(char)>([plant](char) { return plant(); })) {}
    // Steps of his own, run as that user in his one program: each asked for with a byte
    // of its own (Take), and answered once done; planted when each was asked for and done.
    Planter(const TestUser& his, const std::function<bool(char)>& steps) {
        if (::pipe(m_ask) != 0 || ::pipe(m_done) != 0) return;
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_ask[1]);
            ::close(m_done[0]);
            if (!BecomeUserInChild(his, parent)) ::_exit(3);
            char byte = 0;
            bool all = true;
            int done = 0;
            while (::read(m_ask[0], &byte, 1) == 1) {
                const bool ok = steps(byte);
                all = all && ok;
                ++done;
                if (::write(m_done[1], ok ? "y" : "n", 1) != 1) ::_exit(4);
            }
            ::_exit(all && done > 0 ? 0 : 5);
        }
        ::close(m_ask[0]);
        ::close(m_done[1]);
        m_ask[0] = m_done[1] = -1;
    }
    ~Planter() { Outcome(); }
    // Called in her program between two of its steps: returns once his file is there.
    std::function<void()> Step() const {
        return [ask = m_ask[1], done = m_done[0]] {
            char byte = 'x';
            if (::write(ask, &byte, 1) == 1) (void)::read(done, &byte, 1);
        };
    }
    // His step `step` taken now; whether it was done.
    bool Take(char step) {
        char answer = 0;
        return ::write(m_ask[1], &step, 1) == 1 && ::read(m_done[0], &answer, 1) == 1 && answer == 'y';
    }
    // Whether he planted it; his program ends here, asked or not.
    bool Outcome() {
        for (int* fd : {&m_ask[1], &m_done[0]})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        if (m_pid <= 0) return m_planted;
        int status = -1;
        for (int waited = 0; waited < 300 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++waited)
            ::usleep(100000);
        if (::waitpid(m_pid, &status, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
        m_planted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return m_planted;
    }

  private:
    int m_ask[2] = {-1, -1};
    int m_done[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_planted = false;
};

enum class Between { LookAndRead, NewPasswordAndStore };
struct RaceCase {
    const char* name;
    Between when;
    bool withHisPassword; // his file holds a password line of his, or nothing at all
};
const RaceCase kRaces[] = {
    {"between the look and the read, his password in it", Between::LookAndRead, true},
    {"between the look and the read, empty", Between::LookAndRead, false},
    {"between the New Password window and the store, his password in it", Between::NewPasswordAndStore, true},
    {"between the New Password window and the store, empty", Between::NewPasswordAndStore, false},
};

} // namespace

// Her password is read from, and stored in, only her own file, as the descriptor the
// program uses tells: a file a classmate puts at her name after the sign-in looked at it
// (the empty file her sign-in took the name with removed first, as whoever keeps the class
// folder may) is refused and told, her hash never goes into it and his is never given back
// as hers.
TEST_F(ClassNamesTest, AClassmatesFilePutAtHerNameAfterTheLookIsRefusedForHerPassword) {
    int id = 400;
    for (const Layout& layout : {kLayouts[2], kLayouts[3]}) {
        for (const RaceCase& c : kRaces) {
            SCOPED_TRACE(std::string(layout.name) + ", " + c.name);
            const QString tag = QString::number(id++);
            const Account classmate = account(61891, QStringLiteral("racer") + tag);
            const Account ava = account(61892, QStringLiteral("ava") + tag);
            const QString root = classFolder(layout, QStringLiteral("class") + tag);
            const QString at = scoresPath(root, kAva);
            const QString hisHash = *PasswordHash::PasswordLineText(QStringLiteral("his own"));
            Planter planter(classmate.user, at,
                            c.withHisPassword ? (UF::EncWrapper(hisHash) + QStringLiteral("\r\n")).toLatin1()
                                              : QByteArray());
            const std::function<void()> plant = [at = path8(at), step = planter.Step()] {
                ::unlink(at.constData());
                step();
            };
            const ChildRun run = RunAsUser(ava.user, 022, kLimit, [&] {
                MessageRecorder messages;
                ChangePresentation1::SetMessagePresenter(&messages);
                signIn(ava, root, false, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
                ChangePresentation1::CheckClassFolderNames();
                const fw::FolderItem file = AlgebraCompKestal::P().UserScoresDir.Child(kAva);
                QString outcome;
                if (c.when == Between::LookAndRead) {
                    plant();
                    const Results::SignInPasswordRead read = Results::ReadSignInPassword(file);
                    outcome = read.found == Results::SignInPasswordRead::Found::NotHers ? "refused"
                              : read.hash.isEmpty()                                     ? "no hash"
                                                                                        : "his hash given";
                    if (read.found == Results::SignInPasswordRead::Found::NotHers)
                        ChangePresentation1::TellNameNotHers(read.read.at);
                } else {
                    Results::SetFirstPasswordStoreHook(plant);
                    QString stored;
                    int code = 0;
                    Results::AtName found;
                    const Results::FirstPassword kept = Results::StoreFirstPassword(
                        file, *PasswordHash::PasswordLineText(QStringLiteral("her own")), &stored, &code,
                        &found);
                    Results::SetFirstPasswordStoreHook(nullptr);
                    outcome = kept == Results::FirstPassword::NotHers ? QStringLiteral("refused")
                              : kept == Results::FirstPassword::AlreadyStored
                                  ? QStringLiteral("his hash given")
                                  : QStringLiteral("stored");
                    if (kept == Results::FirstPassword::NotHers) ChangePresentation1::TellNameNotHers(found);
                }
                return reportOf(messages, outcome);
            });
            ASSERT_TRUE(run.finished) << run.why;
            EXPECT_TRUE(planter.Outcome());
            const Report hers = Report::From(run.output);
            EXPECT_EQ(hers.password, QStringLiteral("refused"));
            EXPECT_EQ(hers.headlines, QStringList{QStringLiteral("Your Name Is Used by Another Account.")});
            EXPECT_TRUE(hers.explanations.value(0).contains(QStringLiteral("a file of another account (") +
                                                            Results::AccountName(classmate.user.uid)))
                << hers.explanations.value(0).toStdString();
            // His file holds what he put there, and no hash of hers.
            const FileLook after = look(at);
            EXPECT_EQ(after.owner, classmate.user.uid);
            EXPECT_EQ(after.passwords, c.withHisPassword ? 1 : 0);
        }
    }
}

// Her score lines go only into her own scores file of a scores file's size, as the
// descriptor of the append tells: a classmate's file, or a 4 GB sparse file of hers (as
// one restored from a backup), put at her name after the sign-in looked at it (once the
// empty file her sign-in took it with is removed) is left as it is and told, whether it
// is there before her set's end looks at her file or put there between that look and the
// append.
TEST_F(ClassNamesTest, WhatIsPutAtHerNameBeforeHerScoreIsAppendedIsLeftAsItIsAndTold) {
    int id = 600;
    for (const Layout& layout : {kLayouts[2], kLayouts[3]}) {
        for (const auto& [sparse, atTheAppend] : {std::pair{false, false}, std::pair{true, false},
                                                  std::pair{false, true}, std::pair{true, true}}) {
            SCOPED_TRACE(std::string(layout.name) + (sparse ? ", a sparse file of hers" : ", his file") +
                         (atTheAppend ? ", between the look and the append" : ", before the set's end"));
            const QString tag = QString::number(id++);
            const Account classmate = account(61895, QStringLiteral("putter") + tag);
            const Account ava = account(61896, QStringLiteral("ava") + tag);
            const QString root = classFolder(layout, QStringLiteral("class") + tag);
            const QByteArray at = path8(scoresPath(root, kAva));
            const uid_t herUid = ava.user.uid;
            const gid_t herGid = ava.user.gid;
            Planter planter(sparse ? TestUser{0, 0, {}} : classmate.user, [at, sparse, herUid, herGid] {
                const int fd = ::open(at.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                bool ok = fd >= 0 && ::fchmod(fd, 0666) == 0;
                ok = ok && (sparse ? ::ftruncate(fd, off_t(4) << 30) == 0 && ::fchown(fd, herUid, herGid) == 0
                                   : ::write(fd, "x\r\n", 3) == 3);
                if (fd >= 0) ::close(fd);
                return ok;
            });
            const std::function<void()> plant = [at, step = planter.Step()] {
                ::unlink(at.constData());
                step();
            };
            const ChildRun run = RunAsUser(ava.user, 022, kLimit, [&] {
                MessageRecorder messages;
                ChangePresentation1::SetMessagePresenter(&messages);
                signIn(ava, root, false, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
                ChangePresentation1::CheckClassFolderNames();
                if (atTheAppend)
                    Results::SetScoreAppendHook(plant);
                else
                    plant();
                answer(3, 7);
                Results::SetScoreAppendHook(nullptr);
                return reportOf(messages, QString());
            });
            ASSERT_TRUE(run.finished) << run.why;
            EXPECT_TRUE(planter.Outcome());
            const Report hers = Report::From(run.output);
            EXPECT_EQ(hers.headlines, QStringList{QStringLiteral("Your Name Is Used by Another Account.")});
            struct stat st {};
            ASSERT_EQ(::lstat(at.constData(), &st), 0);
            if (sparse) {
                EXPECT_EQ(qint64(st.st_size), qint64(4) << 30);
                EXPECT_EQ(qint64(st.st_blocks), 0);
            } else {
                EXPECT_EQ(qint64(st.st_size), 3);
                EXPECT_EQ(st.st_uid, classmate.user.uid);
            }
        }
    }
}

namespace {

enum class HerAppend { SetsEnd, KeptLine, FirstPassword };
struct HeldCase {
    const char* name;
    HerAppend how;
};
const HeldCase kHeldCases[] = {
    {"her set's end", HerAppend::SetsEnd},
    {"the sign-in's append of a line kept from an earlier run", HerAppend::KeptLine},
    {"her first password", HerAppend::FirstPassword}};

} // namespace

// Her scores file as an older version or a careless umask left it, open to the class: a
// classmate who opened it for writing then, and kept the descriptor, gains nothing by it
// once she saved. Her save puts a fresh file of hers in its place, the very same bytes
// followed by her new line, that only she may write; what he writes through his old
// descriptor afterwards reaches no file at her name.
TEST_F(ClassNamesTest, AClassmatesOldDescriptorToHerOnceOpenScoresFileWritesNothingOnceSheSaved) {
    int id = 700;
    const QByteArray earlier =
        (UF::EncWrapper(QStringLiteral("QWHO3,1,2,30,3800000000,3.  Addition")) + QStringLiteral("\r\n"))
            .toLatin1();
    const QByteArray forged =
        (UF::EncWrapper(QStringLiteral("QWHO3,9,9,1,3800000001,3.  Addition")) + QStringLiteral("\r\n"))
            .toLatin1();
    for (const Layout& layout : {kLayouts[2], kLayouts[3]}) {
        for (const HeldCase& c : kHeldCases) {
            SCOPED_TRACE(std::string(layout.name) + ", " + c.name);
            const QString tag = QString::number(id++);
            const Account classmate = account(61897, QStringLiteral("holder") + tag);
            const Account ava = account(61898, QStringLiteral("ava") + tag);
            const QString root = classFolder(layout, QStringLiteral("class") + tag);
            const QByteArray at = path8(scoresPath(root, kAva));
            // His program opens her file for writing ('o') and keeps the descriptor, then
            // writes through it ('w').
            Planter his(classmate.user, std::function<bool(char)>([at, forged, fd = -1](char step) mutable {
                            if (step == 'o') fd = ::open(at.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW);
                            return fd >= 0 &&
                                   (step != 'w' ||
                                    ::write(fd, forged.constData(), size_t(forged.size())) == forged.size());
                        }));
            const ChildRun made = RunAsUser(ava.user, 0, kLimit, [&] {
                const int fd = ::open(at.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                const bool ok =
                    fd >= 0 && ::write(fd, earlier.constData(), size_t(earlier.size())) == earlier.size();
                if (fd >= 0) ::close(fd);
                return QByteArray(ok ? "ok" : "no");
            });
            ASSERT_EQ(made.output, QByteArray("ok")) << made.why;
            ASSERT_TRUE(his.Take('o')) << "he could not open her file while it let him";

            const ChildRun run = RunAsUser(ava.user, 022, kLimit, [&] {
                MessageRecorder messages;
                ChangePresentation1::SetMessagePresenter(&messages);
                signIn(ava, root, false, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
                ChangePresentation1::CheckClassFolderNames();
                const fw::FolderItem file = AlgebraCompKestal::P().UserScoresDir.Child(kAva);
                bool saved = false;
                switch (c.how) {
                case HerAppend::SetsEnd:
                    answer(3, 11);
                    saved = true;
                    break;
                case HerAppend::KeptLine: {
                    ChangePresentation1::OwnScoresAppend own(file);
                    saved = own.Append(QStringLiteral("QWHO3,3,3,43,3800000002,3.  Addition"));
                    break;
                }
                case HerAppend::FirstPassword: {
                    QString stored;
                    int code = 0;
                    saved = Results::StoreFirstPassword(
                                file, *PasswordHash::PasswordLineText(QStringLiteral("hers")), &stored,
                                &code) == Results::FirstPassword::Stored;
                    break;
                }
                }
                return reportOf(messages, saved ? QStringLiteral("saved") : QStringLiteral("not saved"));
            });
            ASSERT_TRUE(run.finished) << run.why;
            const Report hers = Report::From(run.output);
            EXPECT_EQ(hers.password, QStringLiteral("saved"));
            EXPECT_TRUE(hers.headlines.isEmpty()) << hers.headlines.join('|').toStdString();
            EXPECT_TRUE(his.Take('w')) << "his write through the old descriptor";

            QFile file(QFile::decodeName(at));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.startsWith(earlier)) << "her earlier lines, byte for byte";
            EXPECT_FALSE(bytes.contains(forged)) << "his line reached her file";
            EXPECT_GT(bytes.size(), earlier.size()) << "her new line";
            EXPECT_TRUE(bytes.endsWith("\r\n"));
            struct stat st {};
            ASSERT_EQ(::lstat(at.constData(), &st), 0);
            EXPECT_EQ(st.st_uid, ava.user.uid);
            EXPECT_EQ(st.st_mode & (S_IWGRP | S_IWOTH), 0u);
        }
    }
}
