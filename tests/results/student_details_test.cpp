// The student details window's logic: reading the password line, resetting the
// password (stored as a hash, never shown), and renaming a student's scores file and
// saved question sets when a teacher corrects the names or the class.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "MLMarkup.h"
#include "OpenSetWriter.h"
#include "PasswordHash.h"
#include "ResultsFixture.h"
#include "StudentDetails.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace velquin::test;

namespace {

// Each call takes the list so far and puts its own field in front of it, so the calls run in the
// reverse of the order the teacher reads: password, class name, surname, first name. With
// password, class name and first name changed, the list grows from "password" to "class name and
// password" to "first name, class name and password": "and" stands before the last entry only,
// commas between the others.
TEST(CheckChanges, BuildsTheChangeListInFieldOrder) {
    using Results::StudentDetails;
    // The four flags say which fields differ from the stored details; the loop turns each into a
    // changed or an unchanged value.
    struct Row {
        const char* name;
        bool password, className, surname, firstName;
        const char* expected;
    };
    const Row rows[] = {
        {"nothing", false, false, false, false, ""},
        {"password", true, false, false, false, "password"},
        {"first name and password", true, false, false, true, "first name and password"},
        {"three", true, true, false, true, "first name, class name and password"},
        {"all four", true, true, true, true, "first name, surname, class name and password"},
        {"names", false, false, true, true, "first name and surname"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The password has to come first, since it ends the sentence.
        QString list =
            StudentDetails::CheckPasswordChange(r.password ? QStringLiteral("new") : QString(), QString());
        // An unchanged field is still passed in another letter case, here "7b" against "7B", so
        // the row "nothing" also proves that a difference of case alone is not listed as a change.
        list = StudentDetails::CheckChanges(QStringLiteral("7B"),
                                            r.className ? QStringLiteral("7C") : QStringLiteral("7b"),
                                            QStringLiteral("class name"), list);
        list = StudentDetails::CheckChanges(QStringLiteral("Smith"),
                                            r.surname ? QStringLiteral("Smyth") : QStringLiteral("smith"),
                                            QStringLiteral("surname"), list);
        list = StudentDetails::CheckChanges(QStringLiteral("Anna"),
                                            r.firstName ? QStringLiteral("Ann") : QStringLiteral("ANNA"),
                                            QStringLiteral("first name"), list);
        EXPECT_EQ(list, QString::fromUtf8(r.expected));
    }
}

// Every case starts from one student, Anna Smith of 7B, whose scores file lies in the network
// folder and holds one score line and one password line. The line counts in the cases below (2
// when nothing was written, 3 after a password reset) rest on that start.
class StudentDetailsTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        auto& K = AlgebraCompKestal::P();
        // Under the network arrangement the user folders are the network ones.
        K.bStandardSave = false;
        K.UserScoresDir = K.NetworkScoresDir;
        K.UserExerDir = K.NetworkExerDir;
        // Kept in a field so that a case can compare what Open read with exactly the text that was
        // stored.
        oldHash = *PasswordHash::Hash(QStringLiteral("Old1"));
        writeNetworkScores(
            QStringLiteral("Smith_Anna"),
            {QStringLiteral("QA,1,2,3,4,First"), ObjectsModule::MLInp(QStringLiteral("Password"), oldHash)});
        Results::Hooks hooks;
        // Counts how often a change asks for the analysis choices to be reset: the cases expect 1
        // after a rename, and 0 after a password reset alone or a rename that failed.
        hooks.resetAnalysisChoices = [this] { ++resets; };
        Results::SetHooks(hooks);
    }
    // Each line is encoded on its own and then ended with CR LF, so the line ends stay plain in
    // the file. The encoded text goes through Latin-1, so it must hold no character outside that
    // set.
    void writeNetworkScores(const QString& student, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& t : lines)
            bytes += UF::EncWrapper(t).toLatin1() + "\r\n";
        dir->writeFile(scoresRel(student), bytes);
    }
    static QString scoresRel(const QString& student, const QString& cls = QStringLiteral("7B")) {
        return QStringLiteral("share/Year 7 Velquin/results/scores/") +
               TempResultsDir::scoresName(student, cls);
    }
    // Takes the complete file name, unlike scoresRel, which builds the name from the student and
    // the class.
    static QString exerRel(const QString& name) {
        return QStringLiteral("share/Year 7 Velquin/results/exercises/") + name;
    }
    // Anything Open has to tell lands in messages.shown, so a case that counts messages after this
    // call counts those of the opening too.
    Results::StudentDetails opened() {
        Results::StudentDetails d;
        d.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
        return d;
    }
    QString oldHash;
    int resets = 0;
    QObject window;
};

// The file holds two password lines with a score line between them whose text has the word
// "Password" in it. The later password line must win, and the score line must not be taken for
// one. That order matters because a reset appends a line and leaves the older one in place.
TEST_F(StudentDetailsTest, OpeningReadsTheLastPasswordButNeverShowsIt) {
    writeNetworkScores(QStringLiteral("Smith_Anna"),
                       {ObjectsModule::MLInp(QStringLiteral("Password"), QStringLiteral("$argon2id$first")),
                        QStringLiteral("QA,1,2,3,4,Password quiz"),
                        ObjectsModule::MLInp(QStringLiteral("Password"), oldHash)});
    const Results::StudentDetails d = opened();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(d.ChangeEnabled);
    EXPECT_TRUE(d.HasStoredPassword);
    EXPECT_EQ(d.sInitialPassword, oldHash);
    // The field stays empty although a hash was read; HasStoredPassword is what tells that there
    // is one.
    EXPECT_TRUE(d.EditPassword.isEmpty());
    EXPECT_EQ(d.EditFirstName, QStringLiteral("Anna"));
    EXPECT_EQ(d.EditSurname, QStringLiteral("Smith"));
}

// The rows share one home and nothing is put back between them. By the second row the scores file
// is already gone, so its different headline shows that a missing folder is told apart from a
// missing file.
TEST_F(StudentDetailsTest, OpeningWithoutAReadableScoresFileLeavesChangeDisabled) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* headline;
    };
    const Row rows[] = {
        {"no scores file", [&] { QFile::remove(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))); },
         "You do not have permission to read the Student's save scores file to obtain the password.  You may "
         "have "
         "insufficient read access rights or the file is currently in use."},
        {"scores folder gone",
         [&] { dir->blockFolder(QStringLiteral("share/Year 7 Velquin/results/scores")); },
         "The software was unable to access the Network Save Folder to retrieve the password.  Please try "
         "again "
         "later"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.shown.clear();
        r.arrange();
        const Results::StudentDetails d = opened();
        EXPECT_FALSE(d.ChangeEnabled);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].m.message, QString::fromUtf8(r.headline));
        EXPECT_EQ(messages.shown[0].m.title, QStringLiteral("Teacher"));
    }
}

// A reset adds to the scores file and rewrites none of it: the score line and the old password
// line stay, and the new hash becomes the third line, which the next opening reads as the last
// one.
TEST_F(StudentDetailsTest, ResettingThePasswordAppendsOneHashedLine) {
    Results::StudentDetails d = opened();
    d.EditPassword = QStringLiteral("NewPass9");
    messages.answers = {true};
    d.PushOK_Action(&window);
    // The change is written on the writer's thread and its news comes afterwards, so both the
    // messages and the files may be looked at only after this call.
    Results::FinishWritesBehind();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].m.explanation,
              QStringLiteral("Do you wish to change the student's password?"));
    EXPECT_EQ(messages.shown[1].m.message,
              QStringLiteral("The student's password has been successfuly updated."));
    EXPECT_TRUE(messages.shown[1].sheet);
    const QStringList lines = dir->scoresLines(scoresRel(QStringLiteral("Smith_Anna")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("QA,1,2,3,4,First"));
    const QString stored = ObjectsModule::MLExtractStr(lines[2], QStringLiteral("Password"));
    // The typed password is verified against the stored hash; the check after it makes sure the
    // plain text is nowhere in the line.
    EXPECT_TRUE(PasswordHash::Verify(stored, QStringLiteral("NewPass9")));
    EXPECT_FALSE(lines[2].contains(QStringLiteral("NewPass9")));
    EXPECT_TRUE(d.EditPassword.isEmpty());
    EXPECT_EQ(resets, 0) << "nothing renamed";
}

TEST_F(StudentDetailsTest, CorrectingTheNamesRenamesTheScoresFileAndOnlyThisStudentsSets) {
    const QString mine = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
    // "Smith_Anna" is also the start of "Smith_Annabelle", so a match on the bare beginning of the
    // file name would rename this other student's set as well.
    const QString longer = QStringLiteral("yr7Class7BStudentSmith_AnnabelleChapter_1_Exercise_3.vq7");
    dir->writeFile(exerRel(mine), "mine");
    dir->writeFile(exerRel(longer), "someone else's");
    Results::StudentDetails d = opened();
    // Typed with spaces around it and in lower case: the file names get "Hannah", trimmed and
    // capitalised.
    d.EditFirstName = QStringLiteral(" hannah ");
    d.EditSurname = QStringLiteral("smyth");
    messages.answers = {true};
    d.PushOK_Action(&window);
    Results::FinishWritesBehind();
    // The order counts: the confirmation, then the scores file, then the number of question sets
    // renamed, which is 1 because the longer name is left alone.
    EXPECT_EQ(
        messages.headlines(),
        (QStringList{
            QStringLiteral("Confirm Changes to Student Details."),
            QStringLiteral("The student's scores file has been successfuly updated to reflect the changed "
                           "first name and surname."),
            QStringLiteral("Successfully renamed 1 Q & A file.")}));
    EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smyth_Hannah")))));
    EXPECT_FALSE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
    EXPECT_EQ(dir->readFile(exerRel(QStringLiteral("yr7Class7BStudentSmyth_HannahChapter_1_Exercise_3.vq7"))),
              "mine");
    EXPECT_EQ(dir->readFile(exerRel(longer)), "someone else's");
    // The window keeps the name as it was typed, spaces included; only the file names carry the
    // tidied form.
    EXPECT_EQ(d.sInitialFirstName, QStringLiteral(" hannah "));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(messages.progress.size(), 2);
}

// Another student already has the new name. The rename must not replace that file, so both scores
// files stay where they were, the other's content is untouched, and the field goes from the typed
// "Annie" back to "Anna".
TEST_F(StudentDetailsTest, ATakenNameRenamesNothingAndPutsTheFieldsBack) {
    writeNetworkScores(QStringLiteral("Smith_Anna"), {QStringLiteral("QA,1,2,3,4,First")});
    writeNetworkScores(QStringLiteral("Smith_Annie"), {QStringLiteral("QB,1,2,3,4,Other")});
    Results::StudentDetails d = opened();
    d.EditFirstName = QStringLiteral("Annie");
    messages.answers = {true};
    d.PushOK_Action(&window);
    Results::FinishWritesBehind();
    EXPECT_TRUE(
        messages.saw(QStringLiteral("The software was unable to rename the student's scores file so the "
                                    "student's details remain unchanged.")));
    EXPECT_EQ(d.EditFirstName, QStringLiteral("Anna"));
    EXPECT_EQ(dir->scoresLines(scoresRel(QStringLiteral("Smith_Annie"))),
              QStringList{QStringLiteral("QB,1,2,3,4,Other")});
    EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
}

// Each row must end with exactly one message. For an invalid or too long name this shows that it
// is refused before any confirmation is asked; for an answer of No, that no news of a change
// follows. Since no row alters the files, the rows can share one home.
TEST_F(StudentDetailsTest, NoChangeAnswerNoAndUncheckedNamesChangeNothing) {
    struct Row {
        const char* name;
        const char* first;
        const char* cls;
        // Left empty in the rows where no question should be asked; {false} answers the
        // confirmation with No.
        std::deque<std::optional<bool>> answers;
        const char* headline;
    };
    const Row rows[] = {
        {"letter case only", "ANNA", "7b", {}, "No changes have been made"},
        {"answered No", "Ann", "7B", {false}, "Confirm Changes to Student Details."},
        {"a slash in the class", "Anna", "7B/../x", {}, "Invalid Name."},
        {"an underscore in the name", "An_na", "7B", {}, "Invalid Name."},
        {"a name of combining marks only", "\u0301\u0302", "7B", {}, "Invalid Name."},
        // A name whose letters carry vowel signs is a name: it is offered for confirmation.
        {"a Devanagari name, answered No",
         "\u0905\u0928\u093F\u0932",
         "7B",
         {false},
         "Confirm Changes to Student Details."},
        {"a file name over 255 bytes",
         "Annaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "7B",
         {},
         "Name Too Long."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.shown.clear();
        messages.answers = r.answers;
        Results::StudentDetails d = opened();
        d.EditFirstName = QString::fromUtf8(r.first);
        d.EditClass = QString::fromUtf8(r.cls);
        d.PushOK_Action(&window);
        Results::FinishWritesBehind();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].m.message, QString::fromUtf8(r.headline));
        EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
        // Still the two lines from SetUp, so no password line was added either.
        EXPECT_EQ(dir->scoresLines(scoresRel(QStringLiteral("Smith_Anna"))).size(), 2);
    }
}

// No puts the stored details back in the fields; a confirmation ended without an
// answer changes nothing either, and leaves what was typed where it was typed.
TEST_F(StudentDetailsTest, AConfirmationEndedWithoutAnAnswerKeepsWhatWasTyped) {
    // Both rows change the first name and the password, so the confirmation covers two fields and
    // either could be wrongly cleared or kept.
    const struct {
        const char* name;
        std::optional<bool> answer;
        const char* firstNameAfter;
    } rows[] = {
        {"answered No", false, "Anna"},
        {"closed without an answer", std::nullopt, "Ann"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        messages.answers = {r.answer};
        Results::StudentDetails d = opened();
        d.EditFirstName = QStringLiteral("Ann");
        d.EditPassword = QStringLiteral("NewPass9");
        d.PushOK_Action(&window);
        Results::FinishWritesBehind();
        EXPECT_EQ(d.EditFirstName, QString::fromUtf8(r.firstNameAfter));
        // An answer of No has a value, so the password field must be empty; std::nullopt has none,
        // so the typed password must still be there.
        EXPECT_EQ(d.EditPassword.isEmpty(), r.answer.has_value());
        EXPECT_EQ(dir->scoresLines(scoresRel(QStringLiteral("Smith_Anna"))).size(), 2) << "nothing changed";
        EXPECT_FALSE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Ann")))));
    }
}

// The name is typed as "e" followed by a separate accent, and is expected with the single
// character U+00E9, both in the file name and in the window's stored details. Without that, two
// spellings that look alike would name two different files.
TEST_F(StudentDetailsTest, ANameTypedWithACombiningAccentIsStoredPrecomposed) {
    Results::StudentDetails d = opened();
    d.EditFirstName = QStringLiteral("Jose\u0301");
    messages.answers = {true};
    d.PushOK_Action(&window);
    Results::FinishWritesBehind();
    EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Jos\u00e9")))));
    EXPECT_FALSE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
    EXPECT_EQ(d.sInitialFirstName, QStringLiteral("Jos\u00e9"));
}

} // namespace

// A change is made behind the window: with the writer held (a network save folder that
// answers late), Change returns at once, asks nothing more and renames nothing yet; a
// second Change waits for the first one's news. What reads the student's files right after
// it (the window opened again on the new names) waits for the writer and finds them
// renamed, the new password in them; then the change's news is told in order.
TEST_F(StudentDetailsTest, AChangeGoesOnBehindTheWindowAndAReaderAfterItSeesTheFilesRenamed) {
    const QString mine = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
    dir->writeFile(exerRel(mine), "mine");
    Results::StudentDetails d = opened();
    int changed = 0;
    // Called when the news of the change reaches the window; the count checked at the end shows
    // that this happens once, though the button was pressed twice.
    d.Changed = [&changed] { ++changed; };
    d.EditFirstName = QStringLiteral("Hannah");
    d.EditPassword = QStringLiteral("NewPass9");
    messages.answers = {true};
    // Held only after the window is open, because opening reads the student's files and would
    // itself wait for the writer.
    auto held = std::make_unique<HeldWriter>();
    d.PushOK_Action(&window);
    EXPECT_FALSE(held->timedOut()) << "Change waited for the writer";
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Confirm Changes to Student Details.")});
    // Change stays disabled from the press until the news arrives, and is enabled again by the end
    // of the case.
    EXPECT_FALSE(d.ChangeEnabled);
    EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
    d.PushOK_Action(&window);
    EXPECT_EQ(messages.shown.size(), 1) << "a second change while the first is written";

    // The writer goes on as the reader starts.
    std::mutex mutex;
    std::condition_variable reading;
    bool started = false;
    // The Open below blocks this thread until the writer is done, so the writer has to be let go
    // from another one. The flag is set under the mutex and tested by the wait, so a notification
    // sent before this thread starts waiting is not lost.
    std::thread release([&] {
        std::unique_lock lock(mutex);
        reading.wait(lock, [&] { return started; });
        held->letGo();
    });
    {
        const std::lock_guard lock(mutex);
        started = true;
    }
    reading.notify_all();
    Results::StudentDetails again;
    // Opened on the new name: a scores file for "Smith, Hannah" exists only once the held rename
    // has been carried out, so a reader that did not wait would find none.
    again.Open(QStringLiteral("7B"), QStringLiteral("Smith, Hannah"));
    release.join();
    EXPECT_FALSE(held->timedOut());
    EXPECT_TRUE(again.ChangeEnabled) << "the reader read before the rename";
    EXPECT_TRUE(PasswordHash::Verify(again.sInitialPassword, QStringLiteral("NewPass9")));

    // The files are renamed by now, but the first window has not been told. Clearing here drops
    // the confirmation, so that the list below holds just the news that FinishWritesBehind
    // delivers: password, scores file, question sets.
    messages.shown.clear();
    Results::FinishWritesBehind();
    EXPECT_EQ(
        messages.headlines(),
        (QStringList{
            QStringLiteral("The student's password has been successfuly updated."),
            QStringLiteral("The student's scores file has been successfuly updated to reflect the changed "
                           "first name."),
            QStringLiteral("Successfully renamed 1 Q & A file.")}));
    // The password news is attached to the window as a sheet, as it is when the password alone is
    // changed.
    EXPECT_TRUE(messages.shown[0].sheet);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(d.ChangeEnabled);
    EXPECT_EQ(d.sInitialFirstName, QStringLiteral("Hannah"));
    EXPECT_TRUE(d.EditPassword.isEmpty());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(dir->readFile(exerRel(QStringLiteral("yr7Class7BStudentSmith_HannahChapter_1_Exercise_3.vq7"))),
              "mine");
}

// News of a change that reaches a window already closed is told all the same.
TEST_F(StudentDetailsTest, AChangeWhoseWindowClosedMeanwhileIsToldAllTheSame) {
    // The new name is taken, so the news is a failure, which the teacher would otherwise never
    // learn of once the window is gone.
    writeNetworkScores(QStringLiteral("Smith_Annie"), {QStringLiteral("QB,1,2,3,4,Other")});
    {
        auto d = std::make_unique<Results::StudentDetails>(opened());
        auto held = std::make_unique<HeldWriter>();
        d->EditFirstName = QStringLiteral("Annie");
        messages.answers = {true};
        d->PushOK_Action(&window);
        // The details are destroyed while the writer is still held, so the change must carry all
        // it needs with it and its news must not reach back into this object.
        d.reset();
        EXPECT_FALSE(held->timedOut());
    }
    Results::FinishWritesBehind();
    EXPECT_TRUE(
        messages.saw(QStringLiteral("The software was unable to rename the student's scores file so the "
                                    "student's details remain unchanged.")));
    EXPECT_TRUE(QFile::exists(dir->filePath(scoresRel(QStringLiteral("Smith_Anna")))));
    // The rename failed, so the analysis choices are left as they were.
    EXPECT_EQ(resets, 0);
}
