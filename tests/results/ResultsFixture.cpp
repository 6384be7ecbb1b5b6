/*
 * Builds the surroundings a results test runs in: a presenter that records messages and replays
 * scripted answers, a temporary tree of results folders, and a session written into the shared
 * object behind AlgebraCompKestal::P(). ResultsTest installs the presenter and dialogs, then makes
 * the folders, and takes it all down again. The free functions fill the same shared session with a
 * question set, kept answers or a sign-in. A sign-in resets that session, so it belongs before
 * MakeInteractiveSet, and KeepAnswersOfThisPeriod comes after the set.
 */
#include "ResultsFixture.h"

#include "OpenSet.h"
#include "SaveFolders.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>

namespace velquin::test {

void MessageRecorder::ShowMessage(QObject* sheetOn, const ChangePresentation1::Message& m) {
    shown.push_back({m, sheetOn != nullptr, false});
}

// The question is recorded first, then whileAsking runs, and the answers are looked at last. The
// hook can therefore find the question in shown, and may still add the answer to it.
std::optional<bool> MessageRecorder::AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m,
                                              const QString&, const QString&, bool) {
    shown.push_back({m, sheetOn != nullptr, true});
    if (whileAsking) whileAsking(m);
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << m.message.toStdString();
        return false;
    }
    // Copied before pop_front destroys the element. An empty optional in the queue is a scripted
    // answer of its own, which is why the check above is on the queue and not on the value.
    const std::optional<bool> a = answers.front();
    answers.pop_front();
    return a;
}

// Takes nothing from answers and does not run whileAsking, so a three-way question leaves the
// script of Yes/No answers as it was. It is recorded as a sheet whatever object was passed.
QString MessageRecorder::AskThree(QObject*, const ChangePresentation1::Message& m, const QString&,
                                  const QString&, const QString&) {
    shown.push_back({m, true, true});
    return QStringLiteral("Cancel");
}

QStringList MessageRecorder::headlines() const {
    QStringList out;
    for (const Shown& s : shown)
        out << s.m.message;
    return out;
}

TempResultsDir::TempResultsDir() {
    // mkpath makes missing parents too, so user/results and the network results folder need no
    // lines of their own. applySession stores paths but makes no folders, so a later call relies
    // on the ones made here.
    QDir().mkpath(filePath(QStringLiteral("user/results/scores")));
    QDir().mkpath(filePath(QStringLiteral("user/results/exercises")));
    QDir().mkpath(networkScoresPath());
    QDir().mkpath(networkExerPath());
    QDir().mkpath(filePath(QStringLiteral("share/Year 7 Velquin/files/revision")));
    QDir().mkpath(filePath(QStringLiteral("Documents")));
    applySession();
}

// Const for this object only: it overwrites the shared session, so of two TempResultsDir objects
// alive at once the one applied last has it.
void TempResultsDir::applySession() const {
    auto& K = AlgebraCompKestal::P();
    K.YrStr = QStringLiteral("7");
    K.sFileExt = QStringLiteral(".vq7");
    K.UserResultsDir = fw::FolderItem(filePath(QStringLiteral("user/results")));
    K.UserScoresDir = userScores();
    K.UserExerDir = userExer();
    K.NetworkRootDir = networkRoot();
    K.NetworkResultsDir = fw::FolderItem(filePath(QStringLiteral("share/Year 7 Velquin/results")));
    K.NetworkFilesDir = fw::FolderItem(filePath(QStringLiteral("share/Year 7 Velquin/files")));
    K.NetworkScoresDir = fw::FolderItem(networkScoresPath());
    K.NetworkExerDir = fw::FolderItem(networkExerPath());
    K.NetworkMiscDir = fw::FolderItem(filePath(QStringLiteral("share/Year 7 Velquin/files/revision")));
    K.bStandardSave = true;
    K.bSaveToNetwork = true;
    K.bSaveFilesToNetwork = true;
    K.bSaveScores = true;
    K.bSaveQandA = false;
    K.FirstNameStr = QStringLiteral("Anna");
    K.LastNameStr = QStringLiteral("Smith");
    K.gStudentName = QStringLiteral("Smith_Anna");
    K.gClassName = QStringLiteral("7B");
}

QString TempResultsDir::scoresName(const QString& student, const QString& className) {
    return QStringLiteral("yr7Class") + className + QStringLiteral("Student") + student +
           QStringLiteral(".txt");
}

// Each line is encoded before the CR LF is added, so the line ends stay plain in the file and
// scoresLines can split first and decode afterwards.
QString TempResultsDir::writeScoresFile(const QString& student, const QStringList& lineTexts,
                                        const QString& className) const {
    QByteArray bytes;
    for (const QString& t : lineTexts)
        bytes += UF::EncWrapper(t).toLatin1() + "\r\n";
    return writeFile(QStringLiteral("user/results/scores/") + scoresName(student, className), bytes);
}

QStringList TempResultsDir::scoresLines(const QString& relative) const {
    QStringList out;
    for (const QString& line : fw::SplitLines(QString::fromUtf8(readFile(relative))))
        out << UF::DecWrapper(line);
    return out;
}

void TempResultsDir::blockFolder(const QString& relative) const {
    // The folder has to go first, as a regular file cannot be created at a path that a directory
    // holds.
    QDir(filePath(relative)).removeRecursively();
    writeFile(relative, "not a folder");
}

void ResultsTest::SetUp() {
    // Reset before the TempResultsDir is made: its constructor fills the session with folders and
    // student, which a later reset would wipe.
    AlgebraCompKestal::ResetProperties();
    ChangePresentation1::SetMessagePresenter(&messages);
    Results::SetFileDialogs(&dialogs);
    Results::SetHooks({});
    dir = std::make_unique<TempResultsDir>();
}

void ResultsTest::TearDown() {
    // What the test handed behind the window is done and told to its own recorder, never to
    // the next test's.
    Results::FinishWritesBehind();
    // A record a test left open goes with its home, as a program's lock goes with it.
    ChangePresentation1::ReleaseOpenSetRecord();
    Results::SetHooks({});
    // The installed pointers lead to members of this fixture, which is destroyed after TearDown,
    // so they are taken back here.
    Results::SetFileDialogs(nullptr);
    ChangePresentation1::SetMessagePresenter(nullptr);
    dir.reset();
    AlgebraCompKestal::ResetProperties();
}

void MakeInteractiveSet(int n) {
    auto& K = AlgebraCompKestal::P();
    K.bQues = true;
    K.bEg = K.bWsh = K.bSol = false;
    K.ChapterHeading = QStringLiteral("Chapter 1.  Whole Numbers");
    K.SubTopicHeading = QStringLiteral("3.  Addition, and more");
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.QuestionAskedBefore.Redim(n, 8);
    K.LetterAskedBefore.Redim(n, 6);
    K.ArrayRange.Redim(n, 2);
    K.RememberRow.Redim(n);
    // Rows run from 0 to n, so the bound given to Redim is the last index and not a count.
    K.QuesAry(0, 1) = QStringLiteral("QWHO3");
    for (int r = 1; r <= n; ++r) {
        K.QuesAry(r, 1) = QStringLiteral("QWHO3");
        K.QuesAry(r, 2) = QStringLiteral("What is %1 + %1?").arg(r);
        K.QuesAry(r, 3) = QString();
        K.QuesAry(r, 5) = QString::number(r);
        K.QuesAry(r, 6) = QString::number(r);
        // With c at most 8, r * 10 + c differs for each cell: row 2 ends at 28 and row 3 starts at
        // 31.
        for (int c = 1; c <= 8; ++c)
            K.QuestionAskedBefore(r, c) = r * 10 + c;
        // Columns count from 1, so the letters start at b: row 2 holds b2 to g2.
        for (int c = 1; c <= 6; ++c)
            K.LetterAskedBefore(r, c) = QString(QChar('a' + c)) + QString::number(r);
        K.ArrayRange(r, 1) = r * 3;
        K.ArrayRange(r, 2) = r * 3 + 2;
        K.RememberRow(r) = r * 3;
    }
    K.iQNumAdj = 0;
    K.bMiscQues = false;
    K.iCompleted = 0;
    K.gCount = 0;
    K.dPastTime = 0;
    K.iLoop = 1;
    K.Count = 0;
}

// KeepMarkedAnswer takes no arguments, so the row goes to it through iLoop and Count. Rows 1 to 3
// leave iLoop at 4 and Count at 3.
void KeepAnswersOfThisPeriod(int from, int to, int secondsTaken) {
    auto& K = AlgebraCompKestal::P();
    K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - secondsTaken);
    for (int row = from; row <= to; ++row) {
        K.iLoop = row;
        K.Count = row;
        ChangePresentation1::KeepMarkedAnswer();
    }
    K.iLoop = to + 1;
}

// Sets the results folders itself from `home` and leaves just the network side to
// EstablishNetworkDir, which comes last, when year, names and class are already in the session.
void SignInWithClassFolder(const QString& home, const QString& classFolder, const QString& first,
                           const QString& last) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.sFileExt = QStringLiteral(".vq7");
    for (const char* folder : {"results/scores", "results/exercises"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    K.UserResultsDir = fw::FolderItem(home + QStringLiteral("/results"));
    K.UserScoresDir = fw::FolderItem(home + QStringLiteral("/results/scores"));
    K.UserExerDir = fw::FolderItem(home + QStringLiteral("/results/exercises"));
    K.bStandardSave = true;
    K.bSaveScores = true;
    K.bSaveQandA = false;
    K.FirstNameStr = first;
    K.LastNameStr = last;
    K.gStudentName = last + QLatin1Char('_') + first;
    K.gClassName = QStringLiteral("7B");
    AppFolders::EstablishNetworkDir(fw::FolderItem(classFolder));
}

void SignInThroughFolderSetUp(const QString& home, const QString& classFolder, bool standard,
                              const QString& first, const QString& last) {
    // The variables are set for the whole process and stay set on return. They come before
    // SetUserDirectories, which is given no home as an argument.
    const QByteArray h = QFile::encodeName(home);
    ::setenv("HOME", h.constData(), 1);
    ::setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.sFileExt = QStringLiteral(".vq7");
    K.bSaveScores = true;
    K.bSaveQandA = false;
    K.bStandardSave = standard;
    K.NetworkRootDir = fw::FolderItem(classFolder);
    AppFolders::SetUserDirectories();
    AppFolders::EstablishNetworkDir(K.NetworkRootDir);
    // Called for both arrangements; the choice between them travels in bStandardSave, set before
    // any of the folder calls.
    AppFolders::SetNonStandardSaveFolders();
    K.FirstNameStr = first;
    K.LastNameStr = last;
    K.gStudentName = last + QLatin1Char('_') + first;
    K.gClassName = QStringLiteral("7B");
    K.ClassNameStr = K.gClassName;
}

} // namespace velquin::test
