// Saving an exercise data file, the saving policies, and opening a saved set again:
// a set saved, reopened and resumed continues where it stopped, with its answers and
// under the student it belongs to; bad files and refusals change nothing.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "DefaultFolders.h"
#include "ExerciseDataFile.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "Folders.h"
#include "FullDisk.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OpenSet.h"
#include "OutputModes.h"
#include "PeriodEnd.h"
#include "Preferences.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <iostream>
#include <unistd.h>

using namespace velquin::test;

namespace {

const QString kSavedName = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
const QString kSavedRel = QStringLiteral("user/results/exercises/") + kSavedName;
const QString kScoresRel = QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt");

class OpenSaveTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        Results::Hooks hooks;
        hooks.runSavedSet = [this] {
            ++runs;
            if (onRun) onRun();
        };
        hooks.leaveQuestionsWindow = [this] { ++leaves; };
        hooks.scoresWindow = [this] { return &scoresWindow; };
        hooks.topicsWindow = [this] { return &topicsWindow; };
        Results::SetHooks(hooks);
    }

    // A set of 10 left after 3 answers (2 correct), saved by leaving it with the Save
    // Questions and Answers preference on.
    void saveUnfinishedSet() {
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.bSaveQandA = true;
        K.iLoop = 4;
        K.Count = 2;
        K.bCallAnswer = false;
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 60);
        ChangePresentation1::ExitExerciseAndSave();
        Results::FinishWritesBehind();
        ASSERT_TRUE(QFile::exists(dir->filePath(kSavedRel)));
        ASSERT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Scores Success.")});
        messages.shown.clear();
    }

    // A fresh session with another person signed in.
    void signIn(const QString& student, const QString& className) {
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        auto& K = AlgebraCompKestal::P();
        K.gStudentName = student;
        K.gClassName = className;
        K.NumberOfQuestions = 99; // marks a session the file has not reached
        // File > Open asks no location question with Interactive Questions checked.
        ChangePresentation1::ToggleOutput(MainMenuInteractiveQuestions());
    }

    int runs = 0;
    int leaves = 0;
    std::function<void()> onRun;
    QObject scoresWindow, topicsWindow;
};

TEST_F(OpenSaveTest, LeavingASetSavesTheUnfinishedSetAndItsScore) {
    saveUnfinishedSet();
    EXPECT_EQ(leaves, 1);
    const QStringList scores = dir->scoresLines(kScoresRel);
    ASSERT_EQ(scores.size(), 1);
    EXPECT_EQ(Results::ParseScoreLine(scores[0])->answered, 3);
    // Nothing is copied to the network while the set is unfinished.
    EXPECT_FALSE(QFile::exists(dir->networkExerPath() + QStringLiteral("/") + kSavedName));
    const auto parsed = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel)));
    ASSERT_TRUE(parsed.data.has_value());
    EXPECT_EQ(parsed.data->Completed, 3);
    EXPECT_EQ(parsed.data->Count, 2);
    EXPECT_FALSE(parsed.data->bCallAnswer);
    EXPECT_GE(parsed.data->TimePassed, 59);
}

TEST_F(OpenSaveTest, AResumedSetContinuesWhereItStoppedAndEndsWithOneScoreLine) {
    saveUnfinishedSet();
    const fw::FolderItem file(dir->filePath(kSavedRel));
    // The teacher opens the student's file from the analysis (a file handed in).
    signIn(QStringLiteral("Teacher_Tom"), QStringLiteral("7A"));
    // "Complete Unfinished Exercise.", then (the preference being off) "Save Questions
    // & Answers." at the end of the set.
    messages.answers = {true, true};
    onRun = [&] {
        auto& K = AlgebraCompKestal::P();
        SCOPED_TRACE("state when the cycle takes over");
        EXPECT_EQ(K.gStudentName, QStringLiteral("Smith_Anna"));
        EXPECT_EQ(K.gClassName, QStringLiteral("7B"));
        EXPECT_EQ(K.NumberOfQuestions, 10);
        EXPECT_EQ(K.iCompleted, 3);
        EXPECT_EQ(K.iLoop, 4);
        EXPECT_EQ(K.gCount, 2);
        EXPECT_FALSE(K.bCallAnswer);
        EXPECT_TRUE(K.bQues);
        EXPECT_EQ(K.gExportFoldItem, file);
        EXPECT_EQ(K.QuesAry(2, 2), QStringLiteral("What is 2 + 2?"));
        EXPECT_EQ(K.QuestionAskedBefore(4, 1), 41);
        EXPECT_EQ(K.QuestionAskedBefore(10, 8), 108);
        EXPECT_EQ(K.LetterAskedBefore(7, 3), QStringLiteral("d7"));
        EXPECT_EQ(K.ArrayRange(5, 2), 17);
        // The cycle answers the 7 remaining questions, 5 of them correctly, and ends
        // the set as its end step does.
        K.iLoop = 11;
        K.Count = 5;
        K.bCallAnswer = true;
        K.TimeTaken = fw::Date::FromTotalSeconds(100);
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        K.TimeTaken = fw::Date::FromTotalSeconds(100 + K.dPastTime);
        ChangePresentation1::AutoSaveQandA();
        Results::FinishWritesBehind();
    };
    ChangePresentation1::ImportWindowOutput(file);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages.headlines(), (QStringList{QStringLiteral("Complete Unfinished Exercise."),
                                                 QStringLiteral("Save Questions & Answers.")}));

    const QStringList scores = dir->scoresLines(kScoresRel);
    ASSERT_EQ(scores.size(), 2) << "one line per working period";
    EXPECT_EQ(Results::ParseScoreLine(scores[1])->answered, 7);
    EXPECT_EQ(Results::ParseScoreLine(scores[1])->correct, 5);
    // The set's own file was rewritten in place, now complete, with all correct answers.
    const auto parsed = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel)));
    ASSERT_TRUE(parsed.data.has_value());
    EXPECT_EQ(parsed.data->Completed, 10);
    EXPECT_EQ(parsed.data->Count, 7);
    EXPECT_TRUE(parsed.data->bCallAnswer);
    EXPECT_TRUE(QFile::exists(dir->networkExerPath() + QStringLiteral("/") + kSavedName));
    // The teacher is signed in again.
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, QStringLiteral("Teacher_Tom"));
    EXPECT_EQ(AlgebraCompKestal::P().gClassName, QStringLiteral("7A"));
}

// The question waits in its own event loop; meanwhile the same set is finished (by a
// second double click on its row, say). The answer belongs to the set as it was asked
// about: an older state of a set finished since is never resumed, and it is never
// scored again, and the user is told that the file could not be opened as it was. A
// set unchanged while asking is resumed as usual.
TEST_F(OpenSaveTest, AStaleQuestionNeverResumesASetFinishedMeanwhile) {
    const ChangePresentation1::Message cannotRead{
        QStringLiteral("File Open Error."), QStringLiteral("File Access..."),
        QStringLiteral("The software can't read the contents of the file at the moment.  Another teacher or "
                       "student may have read access to the file at the moment.  Please try again soon.")};
    saveUnfinishedSet();
    const fw::FolderItem file(dir->filePath(kSavedRel));
    auto finished = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel))).data;
    ASSERT_TRUE(finished.has_value());
    finished->Completed = 10;
    finished->bCallAnswer = true;
    const QByteArray finishedBytes = Results::ExerciseFileText(*finished).toUtf8();

    messages.answers = {true};
    messages.whileAsking = [&](const ChangePresentation1::Message& m) {
        if (m.message == QStringLiteral("Complete Unfinished Exercise."))
            dir->writeFile(kSavedRel, finishedBytes);
    };
    ChangePresentation1::ImportWindowOutput(file);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
    EXPECT_EQ(dir->readFile(kSavedRel), finishedBytes);
    EXPECT_EQ(messages.headlines(), (QStringList{QStringLiteral("Complete Unfinished Exercise."),
                                                 QStringLiteral("File Open Error.")}));
    EXPECT_EQ(messages.shown.last().m, cannotRead);

    // Asked about the finished set, unchanged meanwhile: it opens for review.
    messages.shown.clear();
    messages.whileAsking = nullptr;
    messages.answers = {true};
    ChangePresentation1::ImportWindowOutput(file);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Review Questions & Answers.")});

    // A file taken away while the question is up opens nothing and says so.
    messages.shown.clear();
    messages.answers = {true};
    messages.whileAsking = [&](const ChangePresentation1::Message&) {
        ASSERT_TRUE(QFile::remove(dir->filePath(kSavedRel)));
    };
    ChangePresentation1::ImportWindowOutput(file);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages.headlines(), (QStringList{QStringLiteral("Review Questions & Answers."),
                                                 QStringLiteral("File Open Error.")}));
    EXPECT_EQ(messages.shown.last().m, cannotRead);
}

TEST_F(OpenSaveTest, TheOwnerOpensFromTheDialogWithoutAQuestionWhateverTheLetterCase) {
    saveUnfinishedSet();
    signIn(QStringLiteral("SMITH_ANNA"), QStringLiteral("7b"));
    dialogs.openAnswer = fw::FolderItem(dir->filePath(kSavedRel));
    QString nameWhileRunning;
    onRun = [&] { nameWhileRunning = AlgebraCompKestal::P().gStudentName; };
    ChangePresentation1::ImportWindowOutput(fw::FolderItem());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    ASSERT_EQ(dialogs.opens.size(), 1);
    EXPECT_EQ(dialogs.opens[0].prompt, QStringLiteral("Open a Year 7 Velquin data file (*.vq7)"));
    EXPECT_EQ(nameWhileRunning, QStringLiteral("SMITH_ANNA")) << "the set runs under the signed-in names";
    // A set opened from the dialog is saved back only into its own file.
    EXPECT_EQ(AlgebraCompKestal::P().gExportFoldItem, dialogs.openAnswer);
}

// File > Open finds the work that leaving early saved: until the student has opened
// from a folder of their own, the dialog starts in the exercises folder.
TEST_F(OpenSaveTest, TheOpenDialogStartsInTheExercisesFolder) {
    saveUnfinishedSet();
    signIn(QStringLiteral("Smith_Anna"), QStringLiteral("7B"));
    auto& K = AlgebraCompKestal::P();
    K.UserCustomExerDir = fw::FolderItem();
    ASSERT_TRUE(QFile::exists(K.UserExerDir.Path() + QStringLiteral("/") + kSavedName));
    ChangePresentation1::ImportWindowOutput(fw::FolderItem());
    ASSERT_EQ(dialogs.opens.size(), 1);
    EXPECT_EQ(dialogs.opens[0].initialFolder.Path(), K.UserExerDir.Path());
    // A folder opened from before is where the next dialog starts.
    K.UserCustomExerDir = fw::FolderItem(dir->path());
    ChangePresentation1::ImportWindowOutput(fw::FolderItem());
    ASSERT_EQ(dialogs.opens.size(), 2);
    EXPECT_EQ(dialogs.opens[1].initialFolder.Path(), dir->path());
}

TEST_F(OpenSaveTest, RefusalsAndBadFilesLeaveTheSessionAndTheStudentAsTheyWere) {
    saveUnfinishedSet();
    const fw::FolderItem good(dir->filePath(kSavedRel));
    dir->writeFile(QStringLiteral("other.vq8"), dir->readFile(kSavedRel));
    dir->writeFile(QStringLiteral("corrupt.vq7"), dir->readFile(kSavedRel));
    dir->corruptByte(QStringLiteral("corrupt.vq7"), 30);
    dir->writeFile(QStringLiteral("empty.vq7"), QByteArray());

    struct Row {
        const char* name;
        bool fromDialog;
        fw::FolderItem file;
        std::deque<std::optional<bool>> answers;
        bool showAll;
        const char* headline;
        const char* title;
    };
    const Row rows[] = {
        {"another student's file", true, good, {}, false, "File Open Error.", "File Access..."},
        {"declined completion",
         false,
         good,
         {false},
         false,
         "Complete Unfinished Exercise.",
         "Open Exercise"},
        {"teacher's view of an unfinished set",
         false,
         good,
         {},
         true,
         "Unfinished Exercise",
         "Completion Status"},
        {"another year's file",
         false,
         fw::FolderItem(dir->filePath(QStringLiteral("other.vq8"))),
         {},
         false,
         "Invalid File.",
         "Error..."},
        {"corrupted byte",
         false,
         fw::FolderItem(dir->filePath(QStringLiteral("corrupt.vq7"))),
         {},
         false,
         "File Open Error",
         "Error..."},
        {"empty file",
         false,
         fw::FolderItem(dir->filePath(QStringLiteral("empty.vq7"))),
         {},
         false,
         "File Open Error",
         "Error..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        signIn(QStringLiteral("Jones_Bob"), QStringLiteral("7B"));
        AlgebraCompKestal::P().ShowAll = r.showAll;
        messages.shown.clear();
        messages.answers = r.answers;
        dialogs.openAnswer = r.file;
        ChangePresentation1::ImportWindowOutput(r.fromDialog ? fw::FolderItem() : r.file);
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(runs, 0);
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(messages.shown[0].m.message, QString::fromUtf8(r.headline));
        EXPECT_EQ(messages.shown[0].m.title, QString::fromUtf8(r.title));
        EXPECT_EQ(K.gStudentName, QStringLiteral("Jones_Bob"));
        EXPECT_EQ(K.gClassName, QStringLiteral("7B"));
        EXPECT_EQ(K.NumberOfQuestions, 99);
        EXPECT_TRUE(K.gExportFoldItem.IsNull());
    }
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].m.explanation.contains(QStringLiteral("Cannot open file")));
}

TEST_F(OpenSaveTest, AFileNamingAnotherPathIsRefusedWithItsOwnMessage) {
    saveUnfinishedSet();
    QString text = QString::fromUtf8(dir->readFile(kSavedRel));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines[4] = UF::EncWrapper(QStringLiteral("<StudNameStr>../../x_y</StudNameStr>"));
    dir->writeFile(QStringLiteral("hostile.vq7"), lines.join(QStringLiteral("\r\n")).toUtf8());
    signIn(QStringLiteral("Jones_Bob"), QStringLiteral("7B"));
    ChangePresentation1::ImportWindowOutput(fw::FolderItem(dir->filePath(QStringLiteral("hostile.vq7"))));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("File Open Error.")});
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, QStringLiteral("Jones_Bob"));
}

TEST_F(OpenSaveTest, AFailureInsideTheRunIsReportedAndTheStudentIsPutBack) {
    saveUnfinishedSet();
    signIn(QStringLiteral("Teacher_Tom"), QStringLiteral("7A"));
    messages.answers = {true};
    onRun = [] { throw std::runtime_error("cycle failed"); };
    ChangePresentation1::ImportWindowOutput(fw::FolderItem(dir->filePath(kSavedRel)));
    EXPECT_TRUE(messages.saw(QStringLiteral("File Open Error")));
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, QStringLiteral("Teacher_Tom"));
}

TEST_F(OpenSaveTest, EndOfSetSavingFollowsThePreference) {
    auto& K = AlgebraCompKestal::P();
    MakeInteractiveSet(4);
    K.iLoop = 5;
    K.bCallAnswer = true;
    K.TimeTaken = fw::Date::FromTotalSeconds(30);

    SCOPED_TRACE("preference off, new set: nothing saved, nothing asked");
    ChangePresentation1::AutoSaveQandA();
    Results::FinishWritesBehind();
    EXPECT_TRUE(QDir(dir->filePath(QStringLiteral("user/results/exercises"))).isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());

    // A resumed set: the file it came from is asked about.
    const QString ownRel = QStringLiteral("user/results/exercises/own.vq7");
    dir->writeFile(ownRel, "old");
    K.gExportFoldItem = fw::FolderItem(dir->filePath(ownRel));
    messages.answers = {true};
    ChangePresentation1::AutoSaveQandA();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Questions & Answers.")});
    EXPECT_TRUE(Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(ownRel))).data.has_value());
    EXPECT_EQ(QDir(dir->filePath(QStringLiteral("user/results/exercises"))).entryList(QDir::Files).size(), 1);

    messages.answers = {false};
    ChangePresentation1::AutoSaveQandA();
    Results::FinishWritesBehind();
    EXPECT_FALSE(QFile::exists(dir->filePath(ownRel)));
}

// The two questions whose No erases the saved set, each ended without an answer (its
// box closed by the window manager or by a quitting program, or not shown at the end of
// the session): the set is kept and updated as Yes keeps it, and no file is erased.
TEST_F(OpenSaveTest, AQuestionThatCouldEraseKeepsTheSetWhenItEndsWithoutAnAnswer) {
    struct Row {
        const char* name;
        bool resumed;  // the set came from its own saved file
        bool leaving;  // left early (Exit), else worked to its end
        int loop;      // the question the student is on
        int completed; // saved in the file as completed
        const char* question;
    };
    const Row rows[] = {
        {"a new set left early", false, true, 4, 3, "Save Unfinished Exercise."},
        {"a resumed set left early after new answers", true, true, 6, 5, "Save Unfinished Exercise."},
        {"a resumed set worked to its end", true, false, 11, 10, "Save Questions & Answers."},
    };
    // The set of 10 saved after 3 answers, and its score line, that the resumed rows
    // start from.
    saveUnfinishedSet();
    const QByteArray savedSet = dir->readFile(kSavedRel);
    const QByteArray scoresBefore = dir->readFile(kScoresRel);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(dir->filePath(kSavedRel));
        QFile::remove(dir->filePath(kScoresRel));
        if (r.resumed) {
            dir->writeFile(kSavedRel, savedSet);
            dir->writeFile(kScoresRel, scoresBefore);
        }
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.bSaveQandA = false;
        K.gExportFoldItem = r.resumed ? fw::FolderItem(dir->filePath(kSavedRel)) : fw::FolderItem();
        K.iCompleted = r.resumed ? 3 : 0;
        K.gCount = r.resumed ? 2 : 0;
        K.iLoop = r.loop;
        K.Count = 1;
        K.bCallAnswer = !r.leaving;
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
        messages.shown.clear();
        messages.answers = {std::nullopt};
        if (r.leaving) {
            ChangePresentation1::ExitExerciseAndSave();
            Results::FinishWritesBehind();
        } else {
            ChangePresentation1::SaveScore();
            Results::FinishWritesBehind();
            ChangePresentation1::AutoSaveQandA();
            Results::FinishWritesBehind();
        }
        EXPECT_TRUE(messages.headlines().contains(QString::fromUtf8(r.question)));
        EXPECT_EQ(dir->scoresLines(kScoresRel).size(), r.resumed ? 2 : 1);
        EXPECT_TRUE(QFile::exists(dir->filePath(kSavedRel))) << "the saved set was erased";
        const auto parsed = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel)));
        if (parsed.data) {
            EXPECT_EQ(parsed.data->Completed, r.completed) << "the set holds every answer";
        }
    }
}

TEST_F(OpenSaveTest, LeavingAResumedSetWithoutANewAnswerKeepsItsFileAsItWas) {
    saveUnfinishedSet();
    const QByteArray before = dir->readFile(kSavedRel);
    auto& K = AlgebraCompKestal::P();
    K.gExportFoldItem = fw::FolderItem(dir->filePath(kSavedRel));
    K.iCompleted = 3;
    K.iLoop = 4;
    K.bSaveQandA = false;
    messages.shown.clear();
    ChangePresentation1::ExitExerciseAndSave();
    Results::FinishWritesBehind();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(dir->readFile(kSavedRel), before);
    EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
}

TEST_F(OpenSaveTest, LeavingANewSetAsksAndExplainsHowToResume) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 1;
    K.TimeTaken = fw::Date();
    messages.answers = {true};
    ChangePresentation1::ExitExerciseAndSave();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), (QStringList{QStringLiteral("Save Unfinished Exercise."),
                                                 QStringLiteral("Resuming the Saved Exercise.")}));
    EXPECT_TRUE(messages.shown[1].m.explanation.contains(QStringLiteral("(3.  Addition, and more)")));
    EXPECT_TRUE(QFile::exists(dir->filePath(kSavedRel)));
    EXPECT_FALSE(QFile::exists(dir->filePath(kScoresRel))) << "no score line without an answer";
}

TEST_F(OpenSaveTest, SavingWritesTheNamedFileAndFallsBackToTheDialogInDocuments) {
    MakeInteractiveSet(3);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 4;
    K.bCallAnswer = true;
    K.TimeTaken = fw::Date::FromTotalSeconds(20);
    dir->writeFile(kSavedRel, "an older save");
    EXPECT_TRUE(ChangePresentation1::ExportWindowOutput(Results::AwaitHomeSettled(), K.UserExerDir, false));
    EXPECT_TRUE(K.bHaveSavedQandA);
    EXPECT_TRUE(Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel))).data.has_value());
    EXPECT_TRUE(dialogs.saves.isEmpty());

    // A remembered folder that was deleted: the dialog opens in documents; cancelling it
    // writes nothing and shows nothing.
    K.bHaveSavedQandA = false;
    EXPECT_FALSE(ChangePresentation1::ExportWindowOutput(
        Results::AwaitHomeSettled(), fw::FolderItem(dir->filePath(QStringLiteral("gone"))), true));
    ASSERT_EQ(dialogs.saves.size(), 1);
    EXPECT_EQ(dialogs.saves[0].initialFolder.Path(), dir->filePath(QStringLiteral("Documents")));
    EXPECT_EQ(dialogs.saves[0].title, QStringLiteral("Save Questions and Answers As..."));
    EXPECT_EQ(dialogs.saves[0].suggestedName, kSavedName);
    EXPECT_FALSE(K.bHaveSavedQandA);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(OpenSaveTest, AnUnwritableTargetIsReportedAndTheOldFileKept) {
    MakeInteractiveSet(3);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 4;
    QDir().mkpath(dir->filePath(kSavedRel)); // a folder stands where the file must go
    EXPECT_FALSE(ChangePresentation1::ExportWindowOutput(Results::AwaitHomeSettled(), K.UserExerDir, false));
    EXPECT_EQ(messages.headlines(),
              QStringList{QStringLiteral("Write Permission is Denied under this User Login")});
    EXPECT_TRUE(QFileInfo(dir->filePath(kSavedRel)).isDir());
    EXPECT_FALSE(K.bHaveSavedQandA);
}

TEST_F(OpenSaveTest, SaveAsAsksAgainAndKeepsTheOwnFileOnNo) {
    MakeInteractiveSet(3);
    auto& K = AlgebraCompKestal::P();
    K.bHaveSavedQandA = true;
    K.gExportFoldItem = fw::FolderItem(dir->filePath(kSavedRel));
    messages.answers = {false};
    ChangePresentation1::ManualSaveQandA();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Questions & Answers Again.")});
    EXPECT_FALSE(K.gExportFoldItem.IsNull());
    EXPECT_TRUE(dialogs.saves.isEmpty());

    // A worksheet asks for the location and chooses a file in the user's folder, which
    // is remembered for worksheets.
    messages.shown.clear();
    K.bQues = false;
    K.bWsh = true;
    K.UserWShDir = K.UserExerDir;
    QDir().mkpath(dir->filePath(QStringLiteral("sheets")));
    dialogs.saveAnswer = fw::FolderItem(dir->filePath(QStringLiteral("sheets/mine.vq7")));
    messages.answers = {false}; // "User Folder"
    ChangePresentation1::ManualSaveQandA();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Location.")});
    EXPECT_TRUE(K.gExportFoldItem.IsNull());
    EXPECT_TRUE(QFile::exists(dir->filePath(QStringLiteral("sheets/mine.vq7"))));
    EXPECT_EQ(K.UserWShDir.Path(), dir->filePath(QStringLiteral("sheets")));
    EXPECT_EQ(K.sWhichFolder, QStringLiteral("UserWShDir"));
    EXPECT_EQ(ChangePresentation1::sGetPreference(QStringLiteral("UserWShDir"),
                                                  QStringLiteral("UserWShDirPref"), QString()),
              Results::RememberedFolderValue(K.UserWShDir));
}

// "Save As..." goes behind the window: with the record's writer held (a home that answers
// late, or a set's end still being written) the question and the dialog come at once and
// nothing is written yet; once the writer goes on, the file is written after what was
// handed to it before, the folder remembered, and what the save came to told.
TEST_F(OpenSaveTest, SaveAsAsksAtOnceAndWritesBehindTheWindow) {
    struct Row {
        const char* name;
        const char* chosen;
        bool written;
        QStringList toldAfter;
    };
    const Row rows[] = {
        {"a new file", "sheets/mine.vq7", true, {}},
        {"a folder at the chosen name",
         "sheets/taken.vq7",
         false,
         {QStringLiteral("Write Permission is Denied under this User Login")}},
    };
    QDir().mkpath(dir->filePath(QStringLiteral("sheets/taken.vq7")));
    const QString sheets = dir->filePath(QStringLiteral("sheets"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MakeInteractiveSet(3);
        auto& K = AlgebraCompKestal::P();
        K.bQues = false;
        K.bWsh = true;
        K.UserWShDir = K.UserExerDir;
        K.bHaveSavedQandA = false;
        messages.shown.clear();
        dialogs.saves.clear();
        dialogs.saveAnswer = fw::FolderItem(dir->filePath(QString::fromUtf8(r.chosen)));
        messages.answers = {false}; // "User Folder"
        {
            HeldWriter held;
            ChangePresentation1::ManualSaveQandA();
            EXPECT_FALSE(held.timedOut()) << "Save As waited for the writer";
            EXPECT_EQ(dialogs.saves.size(), 1);
            EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Location.")});
            EXPECT_FALSE(QFileInfo(dir->filePath(QString::fromUtf8(r.chosen))).isFile());
            EXPECT_FALSE(K.bHaveSavedQandA);
        }
        Results::FinishWritesBehind();
        EXPECT_EQ(QFileInfo(dir->filePath(QString::fromUtf8(r.chosen))).isFile(), r.written);
        EXPECT_EQ(K.bHaveSavedQandA, r.written);
        EXPECT_EQ(K.UserWShDir.Path() == sheets, r.written) << "the folder remembered";
        EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Location.")} + r.toldAfter);
    }
}

// The set's own save at its end goes behind the window: a Save As chosen before its news
// asks as it would after it, and the news of a save marks only the set it saved.
TEST_F(OpenSaveTest, TheSetsOwnSaveStillBehindCountsAsSavedForItsSetOnly) {
    struct Row {
        const char* name;
        bool blocked;      // a folder stands where the set's file must go
        bool nextSetBegun; // another set begins before the save's news
        bool classCopy;    // a copy of the set goes to the class folder too
        bool savedAfter;
    };
    const Row rows[] = {
        {"the save written", false, false, false, true},
        {"the save failed", true, false, false, false},
        {"written, told after the next set began", false, true, false, false},
        {"written with its class copy, told after the next set began", false, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(dir->filePath(kSavedRel));
        QDir(dir->filePath(kSavedRel)).removeRecursively();
        if (r.blocked) ASSERT_TRUE(QDir().mkpath(dir->filePath(kSavedRel)));
        MakeInteractiveSet(3);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 4;
        K.bCallAnswer = true;
        K.bSaveQandA = true;
        K.TimeTaken = fw::Date::FromTotalSeconds(3800000000.0);
        K.bHaveSavedQandA = false;
        // A class copy written marks the set saved too.
        K.NetworkExerDir = r.classCopy ? fw::FolderItem(dir->networkExerPath()) : fw::FolderItem();
        messages.shown.clear();
        dialogs.saves.clear();
        {
            HeldWriter held;
            ChangePresentation1::AutoSaveQandA();
            messages.answers = {false};
            ChangePresentation1::ManualSaveQandA();
            EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Questions & Answers Again.")})
                << "asked as when the save's news had come";
            EXPECT_TRUE(dialogs.saves.isEmpty());
            EXPECT_FALSE(held.timedOut()) << "the window waited for the writer";
            if (r.nextSetBegun) {
                // As the next period's first question leaves it.
                K.TimeTaken = fw::Date::FromTotalSeconds(3800000600.0);
                K.bHaveSavedQandA = false;
            }
        }
        Results::FinishWritesBehind();
        EXPECT_EQ(QFileInfo(dir->filePath(kSavedRel)).isFile(), !r.blocked);
        EXPECT_EQ(QFile::exists(dir->networkExerPath() + QLatin1Char('/') + kSavedName), r.classCopy);
        EXPECT_EQ(K.bHaveSavedQandA, r.savedAfter);
        QFile::remove(dir->networkExerPath() + QLatin1Char('/') + kSavedName);
    }
    QDir(dir->filePath(kSavedRel)).removeRecursively();
}

// A finished set's save at its end, wherever its folders stand: the set goes where it can,
// the student is told once when it could go nowhere, and a set that did not reach her own
// folder stays in the record for the next sign-in. Whether her folder is there is looked at
// behind the window.
TEST_F(OpenSaveTest, AFinishedSetGoesWhereItCanAndIsToldOnceWhenItCannotGoAnywhere) {
    struct Row {
        const char* name;
        bool ownFolder;   // her exercises folder is there
        bool networkCopy; // a copy goes to the class's exercises folder
        bool classFolder; // the class's exercises folder is there
        bool toldNowhere;
    };
    const Row rows[] = {
        {"both folders there", true, true, true, false},
        {"her folder gone, the class's there", false, true, true, false},
        {"both folders gone", false, true, false, true},
        {"her folder gone, no class copy", false, false, false, true},
        {"her folder there, the class's gone", true, true, false, false},
    };
    const QString nowhere = QStringLiteral("The Exercise Could Not Be Saved.");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MakeInteractiveSet(3);
        auto& K = AlgebraCompKestal::P();
        K.bSaveQandA = true;
        KeepAnswersOfThisPeriod(1, 3);
        const QString own = r.ownFolder ? dir->filePath(QStringLiteral("user/results/exercises"))
                                        : dir->filePath(QStringLiteral("gone"));
        const QString shared =
            r.classFolder ? dir->networkExerPath() : dir->filePath(QStringLiteral("gone-share"));
        K.UserExerDir = fw::FolderItem(own);
        K.NetworkExerDir = fw::FolderItem(shared);
        K.bSaveToNetwork = r.networkCopy;
        messages.shown.clear();
        {
            HeldWriter held;
            ChangePresentation1::AutoSaveQandA();
            EXPECT_FALSE(held.timedOut()) << "the end waited for the writer";
        }
        Results::FinishWritesBehind();
        EXPECT_EQ(QFile::exists(own + QLatin1Char('/') + kSavedName), r.ownFolder);
        EXPECT_EQ(QFile::exists(shared + QLatin1Char('/') + kSavedName), r.networkCopy && r.classFolder);
        EXPECT_EQ(messages.headlines().count(nowhere), r.toldNowhere ? 1 : 0);
        EXPECT_EQ(Results::OpenSetRecordNames().isEmpty(), r.ownFolder) << "kept for the next sign-in";
        EXPECT_EQ(K.bHaveSavedQandA, r.ownFolder || (r.networkCopy && r.classFolder));
        EXPECT_FALSE(QDir(dir->filePath(QStringLiteral("gone"))).exists());
        EXPECT_FALSE(QDir(dir->filePath(QStringLiteral("gone-share"))).exists());
        for (const QString& folder : {own, shared})
            QFile::remove(folder + QLatin1Char('/') + kSavedName);
        ChangePresentation1::ReleaseOpenSetRecord();
        for (const QString& name : Results::OpenSetRecordNames())
            QFile::remove(Results::OpenSetFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

TEST_F(OpenSaveTest, ANetworkExercisesFolderThatDisappearedOnlyLosesTheCopy) {
    MakeInteractiveSet(2);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    K.bCallAnswer = true;
    K.TimeTaken = fw::Date::FromTotalSeconds(5);
    QDir(dir->filePath(QStringLiteral("share"))).removeRecursively();
    ChangePresentation1::ExportQandA(Results::AwaitHomeSettled());
    EXPECT_TRUE(QFile::exists(dir->filePath(kSavedRel)));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(QDir(dir->filePath(QStringLiteral("share"))).exists()) << "a missing share is never made";
}

} // namespace

namespace {

class RememberedFolderTest : public ResultsTest {};

TEST_F(RememberedFolderTest, ANewFolderIsRememberedAtOnceAndAcrossARestart) {
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem first(dir->filePath(QStringLiteral("sheets")));
    const fw::FolderItem other(dir->filePath(QStringLiteral("elsewhere")));
    QDir().mkpath(first.Path());
    QDir().mkpath(other.Path());
    K.UserWShDir = first;
    K.sWhichFolder = QStringLiteral("UserWShDir");

    SCOPED_TRACE("the folder the dialog opened in: nothing stored");
    ChangePresentation1::UpdateDefaultFolder(first, first);
    EXPECT_TRUE(ChangePresentation1::sGetPreference(QStringLiteral("UserWShDir"),
                                                    QStringLiteral("UserWShDirPref"), QString())
                    .isEmpty());

    ChangePresentation1::UpdateDefaultFolder(first, other);
    EXPECT_EQ(K.UserWShDir, other);
    const QString stored = ChangePresentation1::sGetPreference(QStringLiteral("UserWShDir"),
                                                               QStringLiteral("UserWShDirPref"), QString());
    EXPECT_EQ(stored, Results::RememberedFolderValue(other));
    EXPECT_EQ(UF::SetSaveFolderItem(stored), other) << "read back at the next start";

    SCOPED_TRACE("a kind that is not remembered");
    K.sWhichFolder = QStringLiteral("NetworkExerDir");
    const fw::FolderItem exer = K.NetworkExerDir;
    ChangePresentation1::UpdateDefaultFolder(first, other);
    EXPECT_EQ(K.NetworkExerDir, exer);
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace

namespace {

class ReopenKindsTest : public OpenSaveTest {};

TEST_F(ReopenKindsTest, FinishedSetsAreOfferedForReviewAndSheetsOpenForAnyone) {
    auto& K = AlgebraCompKestal::P();
    MakeInteractiveSet(4);
    K.iLoop = 5;
    K.bCallAnswer = true;
    K.Count = 3;
    K.TimeTaken = fw::Date::FromTotalSeconds(90);
    ASSERT_TRUE(ChangePresentation1::ExportWindowOutput(
        Results::AwaitHomeSettled(), fw::FolderItem(dir->filePath(QStringLiteral("user/results/exercises"))),
        false));
    const QString finishedRel =
        QStringLiteral("user/results/exercises/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
    K.bQues = false;
    K.bEg = true;
    ASSERT_TRUE(ChangePresentation1::ExportWindowOutput(
        Results::AwaitHomeSettled(), fw::FolderItem(dir->filePath(QStringLiteral("user/results/exercises"))),
        false));
    const QString sheetRel = QStringLiteral("user/results/exercises/yr7Chapter_1_Example_Set_3.vq7");

    struct Row {
        const char* name;
        QString rel;
        bool showAll;
        const char* explanation; // "" when no question is asked
    };
    const Row rows[] = {
        {"teacher reviews", finishedRel, true,
         "Do you wish to review the exercise you have selected which was completed by Anna Smith?"},
        {"student reviews", finishedRel, false,
         "Do you wish to review the completed exercise you have selected?"},
        {"example sheet", sheetRel, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        signIn(QStringLiteral("Jones_Bob"), QStringLiteral("7C"));
        K.ShowAll = r.showAll;
        messages.shown.clear();
        const bool asks = *r.explanation != '\0';
        if (asks) messages.answers = {true};
        const int before = runs;
        QString studentWhileRunning;
        onRun = [&] { studentWhileRunning = K.gStudentName; };
        ChangePresentation1::ImportWindowOutput(fw::FolderItem(dir->filePath(r.rel)));
        EXPECT_EQ(runs, before + 1);
        if (asks) {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].m.message, QStringLiteral("Review Questions & Answers."));
            EXPECT_EQ(messages.shown[0].m.explanation, QString::fromUtf8(r.explanation));
            EXPECT_EQ(studentWhileRunning, QStringLiteral("Smith_Anna"));
        } else {
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_EQ(studentWhileRunning, QStringLiteral("Jones_Bob"))
                << "a sheet never touches the student";
        }
        EXPECT_EQ(K.gStudentName, QStringLiteral("Jones_Bob"));
        EXPECT_EQ(K.gClassName, QStringLiteral("7C"));
    }
}

} // namespace

// What the student is told after leaving a set: "Information for Resuming Exercise" only
// when the set was saved; a save that failed says the earlier save stands (or that none
// is kept), and its score line waits, as the set would ask those answers again; a set
// with no folder to go to is told, never dropped in silence.
TEST_F(OpenSaveTest, LeavingASetTellsOnlyWhatHappened) {
    enum class Block { FolderInPlace, SizeLimit, NoFolder };
    struct Row {
        const char* name;
        bool resumed;   // the set has its own file from an earlier period
        bool saveQandA; // the preference (off: the question is answered Yes)
        Block block;
        const char* explanation; // in the last message
        int scoreLines;          // in the scores file after leaving
    };
    const Row rows[] = {
        // Room for the score line but not for the set (nor the record): the set resumes
        // at question 4, so this period's two answers must not be counted now.
        {"a resumed set on a full disk, Yes", true, false, Block::SizeLimit, "stands as it was saved before",
         1},
        {"a resumed set on a full disk, saving on", true, true, Block::SizeLimit,
         "stands as it was saved before", 1},
        {"a new set whose file cannot be written, saving on", false, true, Block::FolderInPlace,
         "no earlier save of it is kept", 1},
        {"a new set whose file cannot be written, Yes", false, false, Block::FolderInPlace,
         "no earlier save of it is kept", 1},
        {"a new set without an exercises folder, saving on", false, true, Block::NoFolder,
         "no earlier save of it is kept", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        QFile::remove(dir->filePath(kScoresRel));
        QDir(dir->filePath(kSavedRel)).removeRecursively();
        QFile::remove(dir->filePath(kSavedRel));
        messages.shown.clear();
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
        if (r.resumed) {
            // Three answers saved in an earlier period, two more in this one.
            dir->writeFile(kSavedRel, "the set as saved after question 3");
            K.gExportFoldItem = fw::FolderItem(dir->filePath(kSavedRel));
            K.iCompleted = 3;
            K.gCount = 3;
            dir->writeFile(
                kScoresRel,
                UF::EncWrapper(QStringLiteral("QWHO3,3,3,10,3800000000,3.  Addition, and more")).toLatin1() +
                    "\r\n");
        }
        K.iLoop = r.resumed ? 6 : 3;
        K.Count = 2;
        K.bCallAnswer = false;
        K.bSaveQandA = r.saveQandA;
        if (r.block == Block::NoFolder)
            K.UserExerDir = fw::FolderItem(dir->filePath(QStringLiteral("gone")));
        else if (r.block == Block::FolderInPlace)
            QDir().mkpath(dir->filePath(kSavedRel)); // a folder stands where the file must go
        messages.answers = {true};
        {
            std::optional<FileSizeLimit> limit;
            if (r.block == Block::SizeLimit) limit.emplace(400);
            ChangePresentation1::KeepLeftExercise();
            Results::FinishWritesBehind();
        }
        // The class copy's own note comes when its copy is done, after what the leaving told.
        messages.shown.removeIf(
            [](const Shown& s) { return s.m.message == QStringLiteral("Save Scores Success."); });
        const QStringList headlines = messages.headlines();
        ASSERT_FALSE(headlines.isEmpty());
        EXPECT_EQ(headlines.first() == QStringLiteral("Save Unfinished Exercise."), !r.saveQandA);
        EXPECT_EQ(headlines.last(), QStringLiteral("The Unfinished Exercise Was Not Saved."));
        EXPECT_TRUE(messages.shown.last().m.explanation.contains(QString::fromUtf8(r.explanation)))
            << messages.shown.last().m.explanation.toStdString();
        EXPECT_FALSE(headlines.contains(QStringLiteral("Resuming the Saved Exercise.")));
        if (r.block == Block::NoFolder) {
            EXPECT_TRUE(headlines.contains(QStringLiteral("The Exercise Could Not Be Saved.")));
        }
        // A resumed set that could not be saved asks its new answers again: they are not
        // counted now. A new set has nothing to resume: they are counted at once.
        const QStringList lines = dir->scoresLines(kScoresRel);
        EXPECT_EQ(lines.size(), r.scoreLines);
        if (!r.resumed && !lines.isEmpty()) {
            EXPECT_EQ(Results::ParseScoreLine(lines[0])->answered, 2);
        }
        if (r.resumed) {
            EXPECT_EQ(dir->readFile(kSavedRel), QByteArray("the set as saved after question 3"));
        }
    }
}

// The record of an open set found at sign-in is settled once: the set saved where it
// belongs, the score line appended once, the student told once. A step that fails (the
// set's file cannot be written) leaves the record to settle later, the score not counted.
TEST_F(OpenSaveTest, ARecordLeftByAnEndTheProgramWasNotToldAboutIsSettledOnce) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
    // Question 3 is marked (the second correct answer): the program is then killed.
    K.iLoop = 3;
    K.Count = 2;
    K.bCallAnswer = true;
    K.bSaveQandA = false;
    ChangePresentation1::KeepMarkedAnswer();
    ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
    const fw::FolderItem record = Results::CurrentOpenSetRecordFile();
    ASSERT_FALSE(record.IsNull());
    ASSERT_TRUE(record.Exists());
    // Kept in the student's private folder, never beside the class's results.
    EXPECT_EQ(record.Parent().Path(), Results::OpenSetFolder());
    EXPECT_EQ(QFileInfo(Results::OpenSetFolder()).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(QFile::exists(dir->filePath(kSavedRel)));
    // The program is killed here: its lock goes with it.
    ChangePresentation1::ReleaseOpenSetRecord();

    // Signed in again, with the set's place blocked: nothing is counted yet.
    AlgebraCompKestal::ResetProperties();
    dir->applySession();
    QDir().mkpath(dir->filePath(kSavedRel));
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(messages.headlines(),
              QStringList{QStringLiteral("The Unfinished Exercise Could Not Be Saved Yet.")});
    EXPECT_TRUE(record.Exists());
    EXPECT_TRUE(dir->scoresLines(kScoresRel).isEmpty());

    // The next time it can be saved: the set resumes after question 3, counted once.
    QDir().rmdir(dir->filePath(kSavedRel));
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    // (The first network copy of the scores file says so first.)
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.headlines().last(), QStringLiteral("Your Unfinished Exercise Was Kept."));
    EXPECT_EQ(messages.shown.last().m.title, QStringLiteral("Information for Resuming Exercise"));
    EXPECT_EQ(messages.headlines().count(QStringLiteral("Your Unfinished Exercise Was Kept.")), 1);
    EXPECT_FALSE(record.Exists());
    const auto parsed = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel)));
    ASSERT_TRUE(parsed.data.has_value());
    EXPECT_EQ(parsed.data->Completed, 3);
    EXPECT_EQ(parsed.data->Count, 2);
    EXPECT_FALSE(parsed.data->bCallAnswer);
    const QStringList lines = dir->scoresLines(kScoresRel);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(Results::ParseScoreLine(lines[0])->answered, 3);
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_TRUE(messages.shown.isEmpty()) << "told a second time";
    EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
}

// A death after the score line of a period's end went in and before the record went:
// the line is found after the place the record kept, and not appended again, even when
// an identical line stands before it.
TEST_F(OpenSaveTest, ARecordWhoseScoreLineIsInAlreadyAddsItNoMore) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 4;
    K.Count = 3;
    K.bCallAnswer = false;
    K.TimeTaken = fw::Date::FromTotalSeconds(0);
    const Results::ScoreLine line =
        *ChangePresentation1::PeriodScoreLine(fw::Date::FromTotalSeconds(3800000000.0));
    // The same line text already stands once (a period of the same second).
    ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), line));
    Results::FinishWritesBehind();
    K.Count += K.gCount;
    ASSERT_TRUE(ChangePresentation1::RecordPeriodEnd(Results::CaptureExerciseData(), true, line));
    const fw::FolderItem record = Results::CurrentOpenSetRecordFile();
    ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), line));
    Results::FinishWritesBehind();
    ChangePresentation1::ReleaseOpenSetRecord();
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 2);
    EXPECT_FALSE(record.Exists());
    const auto parsed = Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel)));
    ASSERT_TRUE(parsed.data.has_value());
    EXPECT_EQ(parsed.data->Completed, 3);

    // A record cut short in its first entry never held an answer: it goes, counting nothing.
    ASSERT_TRUE(QDir().mkpath(Results::OpenSetFolder()));
    const QString cut =
        Results::OpenSetFolder() + QStringLiteral("/yr7Class7BStudentSmith_Anna.0123456789abcdef.open-set");
    {
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("Velquin open set 2\ne set=") + QByteArray("abc").toBase64());
    }
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 2);
}
