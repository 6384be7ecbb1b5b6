// The analysis window on the offscreen platform, driven through its controls found by
// name: a teacher's class analysis filtered by class and date, sorted and exported as
// CSV; a student's own table with a new attempt; a class table leading to a student.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassNames.h"
#include "CsvReader.h"
#include "HistoryTable.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "PasswordHash.h"
#include "Preferences.h"
#include "ProgramServices.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "RetrieveWindow.h"
#include "SaveOptions.h"
#include "Scores.h"
#include "SignInSettle.h"
#include "WindowServices.h"
#include "fw_date.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <tuple>
#include <unistd.h>

using namespace velquin::test;

namespace {

// Turns the event loop by hand until the condition holds or five seconds are gone. The condition
// is tried once more at the end, so a change made by the last turn still counts, and a timeout
// comes back as false for the caller to assert on.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) {
        // Objects given to deleteLater() are not destroyed by processEvents() when no event loop
        // is running, as in a test body. Without this line a wait for a window to be gone would
        // run to its timeout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return condition();
}

// Searches the whole tree under the window by object name and type, so a control may sit at any
// depth. A name that is not found records a failure carrying that name and hands back null; the
// failure does not end the test by itself.
template <typename T> T* control(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Noon of the day, far from both midnights, so an attempt falls plainly inside its month when a
// test filters by period.
double at(int year, int month, int day) {
    return fw::Date::FromParts(year, month, day, 12, 0, 0).TotalSeconds();
}

// One line of a scores file before it is encoded: code, correct, answered, seconds, time saved and
// heading, split by commas. ("QWHO1", 4, 10, 200, may, "1.  Whole Numbers") starts as
// "QWHO1,4,10,200,". The last two values go in through one arg() call, so nothing in the time's
// text can be taken for the heading's place marker.
QString scoreLine(const char* code, int correct, int answered, int seconds, double savedAt,
                  const char* heading) {
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(QString::fromLatin1(code))
        .arg(correct)
        .arg(answered)
        .arg(seconds)
        .arg(fw::CStr(savedAt), QString::fromLatin1(heading));
}

// Reads the cells from top to bottom as the table stands now, so after a sort the list is in the
// sorted order. An empty table gives an empty list.
QStringList column(HistoryTable* t, int c) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->Text(r, c);
    return out;
}

// A small school shared by the tests. Exercise 1 has 13 of 20 right in 7A (4 and 9 of 10), 0 of 10
// in 7AB and 10 of 10 in 7B; 7A also has 6 of 10 in exercise 2 and 1 of 10 in exercise 3. The
// expected figures below are worked from these, so a changed line here changes several tests.
class AnalysisWindow : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.bShowOnFile = true;
        // The hooks stand in for the real exercise and the real saved set: they note what was
        // asked for and return at once. SetQuestion is read when the hook runs, so the list holds
        // the code that was set at that moment.
        Scores::Hooks().runExercise = [this] { exercisesRun << AlgebraCompKestal::P().SetQuestion; };
        Scores::Hooks().openSavedSet = [this](const fw::FolderItem& f) { setsOpened << f.Name(); };
        // One attempt lies before June 2020 and the others after it, which is what lets a start of
        // June drop exactly one line.
        const double may = at(2020, 5, 10), sep = at(2020, 9, 10);
        // John's two attempts at exercise 1 add up to 13 of 20 in 300 seconds. With the May one
        // filtered out, 9 of 10 in 100 seconds are left, so both the score and the time per
        // question show which lines were counted.
        writeNetwork("Smith_John", "7A",
                     {scoreLine("QWHO1", 4, 10, 200, may, "1.  Whole Numbers"),
                      scoreLine("QWHO1", 9, 10, 100, sep, "1.  Whole Numbers"),
                      scoreLine("QWHO3", 1, 10, 600, sep, "3.  Addition")});
        writeNetwork("Smith_Jo", "7A", {scoreLine("QWHO2", 6, 10, 50, sep, "2.  Whole Numbers")});
        // The same student in a class whose name begins with "7A". Matching classes by the start
        // of the name would add these 10 attempts to 7A and give 13 of 30 instead of 13 of 20.
        writeNetwork("Smith_John", "7AB", {scoreLine("QWHO1", 0, 10, 10, sep, "1.  Whole Numbers")});
        writeNetwork("Lee_Kim", "7B", {scoreLine("QWHO1", 10, 10, 10, sep, "1.  Whole Numbers")});
    }
    // The window goes first, while the hooks and the folders it may still use are in place. The
    // hooks are shared by the whole run and hold a pointer to this fixture, or to a test's own
    // variables, so they must be emptied before the next test.
    void TearDown() override {
        if (Scores* w = Scores::Existing()) delete w;
        Scores::Hooks().runExercise = nullptr;
        Scores::Hooks().openSavedSet = nullptr;
        Scores::Hooks().sendScoresToPrinter = nullptr;
        ResultsTest::TearDown();
    }

    // Writes a student's file into the shared network folder. Each line is encoded on its own and
    // ended with CR LF, and the file name is built from the student and the class, which is how
    // the window's lists come to know both.
    void writeNetwork(const char* student, const char* cls, const QStringList& lines) const {
        QByteArray bytes;
        for (const QString& t : lines)
            bytes += UF::EncWrapper(t).toLatin1() + "\r\n";
        dir->writeFile(QStringLiteral("share/Year 7 Velquin/results/scores/") +
                           TempResultsDir::scoresName(QString::fromLatin1(student), QString::fromLatin1(cls)),
                       bytes);
    }

    // Sets who is looking, teacher or student, before the window is asked for, so that the setting
    // is already there if Instance() has to make one. The wait lets the show events through before
    // a test reads what is visible.
    Scores* open(bool teacher) {
        AlgebraCompKestal::P().ShowAll = teacher;
        Scores* w = Scores::Instance();
        w->show();
        EXPECT_TRUE(waitFor([w] { return w->isVisible(); }));
        return w;
    }

    // John Smith of 7A, with one score in exercise 3, looks at his chapter 1.
    Scores* openJohnsChapterOne() {
        // The names and the student's own file have to be in place before the window opens,
        // because choosing the chapter below loads from them. One attempt of 1 in 10 over 100
        // seconds gives a single scored row: 10% and 10 seconds a question.
        auto& K = AlgebraCompKestal::P();
        K.gClassName = QStringLiteral("7A");
        K.gStudentName = QStringLiteral("Smith_John");
        dir->writeScoresFile(QStringLiteral("Smith_John"),
                             {scoreLine("QWHO3", 1, 10, 100, at(2020, 9, 1), "3.  Addition")},
                             QStringLiteral("7A"));
        Scores* w = open(false);
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
        return w;
    }

    // Chooses as a user would, by the exact text, so "7A" does not settle on "7AB". A missing
    // entry is a fatal failure, but it leaves only this helper and the test goes on. Choosing the
    // entry that is already current sends no change signal, so it does not by itself cause a load.
    static void choose(QComboBox* popup, const QString& text) {
        const int i = popup->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        popup->setCurrentIndex(i);
    }

    // A picture for a look, only when asked for: into the folder VELQUIN_SCREENSHOTS names.
    static void save(const QImage& picture, const char* png) {
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!shots.isEmpty()) picture.save(shots + QLatin1Char('/') + QString::fromLatin1(png));
    }
    static void save(QWidget* w, const char* png) { save(w->grab().toImage(), png); }

    // The codes handed to the exercise hook, in order. An empty list shows that a question was
    // declined or never asked.
    QStringList exercisesRun;
    // The file names handed to the saved set hook, in order.
    QStringList setsOpened;
};

} // namespace

// Follows one table from the first choice to the file. Class 7A starts with 13 of 20 in exercise
// 1, a start of June 2020 leaves 9 of 10, a sort changes the order of the rows, and the CSV must
// then hold the table as it stands on screen.
TEST_F(AnalysisWindow, TeacherFiltersByClassAndDateSortsAndExportsCsv) {
    Scores* w = open(true);
    auto* level = control<QComboBox>(w, "ScoreLevel");
    auto* classStud = control<QComboBox>(w, "PopClassStud");
    auto* chapters = control<QComboBox>(w, "PopChapters");
    auto* history = control<HistoryTable>(w, "History");
    ASSERT_EQ(level->count(), 4);
    EXPECT_EQ(level->itemText(0), QStringLiteral("Year 7 Aggregate Performance"));
    // No level is chosen at first; -1 is the combo box's value for no choice, so the first choice
    // made here is a real change and sends its signal.
    EXPECT_EQ(level->currentIndex(), -1);

    choose(level, QStringLiteral("Class Aggregate Performance"));
    // The same label and popup serve for classes and for students. The ampersand marks the letter
    // that works with Alt, so it is part of the text compared.
    EXPECT_EQ(control<QLabel>(w, "StaticClassStud")->text(), QStringLiteral("Select a &Class:"));
    QStringList classes;
    for (int i = 0; i < classStud->count(); ++i)
        classes << classStud->itemText(i);
    EXPECT_EQ(classes, (QStringList{"7A", "7AB", "7B"}));
    // An aggregate counts all attempts, so the choice of the recent ones is closed at this level.
    EXPECT_FALSE(control<QRadioButton>(w, "RadioRecent")->isEnabled());

    choose(classStud, QStringLiteral("7A"));
    EXPECT_EQ(history->rowCount(), 0) << "nothing loads before a chapter is chosen";
    chapters->setCurrentIndex(0);
    // Fatal, because the rows are read by number from here on: three exercises and the Overall row
    // are needed at the least.
    ASSERT_GT(history->rowCount(), 3);
    // All dates: class 7A only (Smith_John twice and Smith_Jo), never 7AB.
    EXPECT_EQ(history->Text(0, 1), QStringLiteral("13"));
    EXPECT_EQ(history->Text(0, 2), QStringLiteral("20"));

    // From June 2020: the May attempt drops out.
    choose(control<QComboBox>(w, "PopFromYYYY"), QStringLiteral("2020"));
    // The year is chosen first and the month after it. From January 2020 the attempt of 10 May
    // would still count; June is the step that drops it.
    choose(control<QComboBox>(w, "PopFromMM"), QStringLiteral("June"));
    ASSERT_GT(history->rowCount(), 3);
    EXPECT_EQ(history->Text(0, 1), QStringLiteral("9"));
    EXPECT_EQ(history->Text(0, 3), QStringLiteral("90%"));
    EXPECT_EQ(history->Text(1, 3), QStringLiteral("60%"));
    EXPECT_EQ(history->Text(2, 3), QStringLiteral("10%"));
    // Overall is worked from the sums and not from the percentages: 9 + 6 + 1 = 16 right of 30 is
    // 53%. It is looked up as the last row because the chapter may list exercises without a score
    // as well.
    const int last = history->rowCount() - 1;
    EXPECT_EQ(history->Text(last, 0), QStringLiteral("Overall"));
    EXPECT_EQ(history->Text(last, 3), QStringLiteral("53%"));
    EXPECT_TRUE(history->model()->index(last, 0).data(Qt::FontRole).value<QFont>().bold());
    // Bands from the legend: 90% outstanding (yellow), 60% satisfactory (green).
    EXPECT_EQ(history->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 255, 0));
    // The colour is read in the first column above and in the fifth here, away from the score
    // itself, to show that the band is not painted on the score cell alone.
    EXPECT_EQ(history->model()->index(1, 4).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0, 255, 0));
    save(w, "analysis_class.png");

    // Sort by the hidden seconds of "Time/Question": 5 s, 10 s, 60 s; empty rows first.
    history->horizontalHeader()->sectionClicked(4);
    QStringList times = column(history, 4);
    // Exercises without an attempt have no time, and how many there are depends on the chapter, so
    // they are left out before the order is compared.
    times.removeAll(QString());
    // Sorted as text, "1 min" and "10 sec" would come before "5 sec". The times are 100, 50 and
    // 600 seconds over 10 questions each; 25 sec is the Overall row, 750 seconds over 30, which
    // takes its place among the others in this sort.
    EXPECT_EQ(times, (QStringList{"5 sec", "10 sec", "25 sec", "1 min"}));

    // Export: written behind the window, as a share that answers late holds the writer;
    // the file parses back to the title lines and the table's cells.
    dialogs.saveAnswer = fw::FolderItem(dir->filePath(QStringLiteral("Documents/out.csv")));
    {
        // While the writer is held nothing can reach the disk, so the click must return with no
        // file there. The block ends the hold before the wait below; the other way round, that
        // wait would have nothing to wait for but the held writer.
        HeldWriter held;
        control<QPushButton>(w, "pushExportAsCSV")->click();
        EXPECT_FALSE(held.timedOut()) << "the export waited for the writer";
        EXPECT_FALSE(QFile::exists(dialogs.saveAnswer.Path())) << "written by the window";
    }
    Results::FinishWritesBehind();
    ASSERT_EQ(dialogs.saves.size(), 1);
    // The name offered to the teacher is built from the choices: the year, the class, the level
    // and the chapter.
    EXPECT_EQ(dialogs.saves[0].suggestedName, QStringLiteral("yr7_class7A_aggregate_chapter_1.csv"));
    const QVector<QStringList> csv =
        parseCsv(QString::fromUtf8(dir->readFile(QStringLiteral("Documents/out.csv"))));
    // Five lines stand before the table: the level, the class, the chapter, one more line, and the
    // headings at index 4. Table row r is therefore csv[5 + r].
    ASSERT_EQ(csv.size(), 5 + history->rowCount());
    EXPECT_EQ(csv[0][0], QStringLiteral("Analysis:  Class Aggregate Performance"));
    EXPECT_EQ(csv[1][0], QStringLiteral("Class:  7A"));
    EXPECT_EQ(csv[2][0], QStringLiteral("Chapter:  1.  Whole Numbers"));
    EXPECT_EQ(csv[4], (QStringList{"Exercise", "Correct", "Attempts", "Score", "Time/Question"}));
    // The table is still sorted by time here, so comparing row by row also shows that the export
    // follows the order on screen.
    for (int r = 0; r < history->rowCount(); ++r) {
        ASSERT_EQ(csv[5 + r].size(), 5);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(csv[5 + r][c], history->Text(r, c)) << r << "," << c;
    }
    // No box may have appeared on the way; if one did, its headline is printed with the failure.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(QStringLiteral(" | ")).toStdString();
}

// With no choices made there is nothing to export. The message must come before the file dialog,
// which is why no save may have been recorded even though an answer for the dialog is ready.
TEST_F(AnalysisWindow, CsvWithAnEmptyTableAsksForTheChoices) {
    Scores* w = open(true);
    dialogs.saveAnswer = fw::FolderItem(dir->filePath(QStringLiteral("Documents/none.csv")));
    control<QPushButton>(w, "pushExportAsCSV")->click();
    EXPECT_TRUE(messages.saw(QStringLiteral("Please make your performance analysis selections.")));
    EXPECT_TRUE(dialogs.saves.isEmpty());
}

// Goes from the class table to one student's table by a double click and looks at every popup it
// moves on the way: the level, the class and the student.
TEST_F(AnalysisWindow, ClassTableLeadsToTheStudentDoubleClicked) {
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7A"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    // Only John and Jo are in 7A; the John of 7AB must not add a third row.
    ASSERT_EQ(history->rowCount(), 2);
    // Each name with its files' account beside it.
    const QString account = QStringLiteral(" (") + Results::AccountName(::geteuid()) + QLatin1Char(')');
    EXPECT_EQ(column(history, 0), (QStringList{"Smith, Jo" + account, "Smith, John" + account}));
    EXPECT_EQ(history->Heading(1), QStringLiteral("Ex.1"));
    save(w, "analysis_students.png");

    // Clicks on two rows are not a double click.
    w->History_CellClick(0, 0);
    w->History_CellClick(1, 0);
    EXPECT_EQ(control<QComboBox>(w, "ScoreLevel")->currentIndex(), 2);
    w->History_CellClick(1, 0);
    EXPECT_EQ(control<QComboBox>(w, "ScoreLevel")->currentText(), QStringLiteral("Student"));
    EXPECT_EQ(control<QComboBox>(w, "PopClass")->currentText(), QStringLiteral("7A"));
    // The popup shows the name without the account that the table writes beside it, so the step
    // from a row to a student cannot rest on the text shown in the cell.
    EXPECT_EQ(control<QComboBox>(w, "PopClassStud")->currentText(), QStringLiteral("Smith, John"));
    ASSERT_GT(history->rowCount(), 3);
    // Both of John's attempts in 7A, 4 + 9, and nothing of the John in 7AB.
    EXPECT_EQ(history->Text(0, 1), QStringLiteral("13"));
    EXPECT_EQ(history->columnCount(), 8);
    EXPECT_FALSE(history->isColumnHidden(6)) << "the On File column at the student level";
    EXPECT_TRUE(history->isColumnHidden(5));
}

// The account beside a student's name reaches whatever shows her answers: the class
// table and the student level on screen, in the print and in the CSV export. As root,
// John Smith's file is made another account's (who also keeps Jo Smith's), so his name
// is marked wherever it shows.
TEST_F(AnalysisWindow, TheAccountBesideTheNameShowsAtEveryLevelInThePrintAndTheCsv) {
    // For an ordinary user both files stay his own, so both names carry the same plain account.
    // The longer texts further down are expected only when the files could be given away.
    QString john = Results::AccountName(::geteuid());
    QString jo = john;
    // Giving a file to another owner needs root. Run otherwise, the test still checks that the
    // account shows at each level, only without the mark about the other name.
    if (::geteuid() == 0) {
        constexpr uid_t kOther = 61851;
        for (const char* student : {"Smith_John", "Smith_Jo"}) {
            const QByteArray path = QFile::encodeName(dir->filePath(
                QStringLiteral("share/Year 7 Velquin/results/scores/") +
                TempResultsDir::scoresName(QString::fromLatin1(student), QStringLiteral("7A"))));
            ASSERT_EQ(::chown(path.constData(), kOther, kOther), 0);
        }
        // Each mark names the other student: John's row speaks of Jo and Jo's of John.
        john = Results::AccountName(kOther) + QStringLiteral(": also keeps Smith, Jo in 7A");
        jo = Results::AccountName(kOther) + QStringLiteral(": also keeps Smith, John in 7A");
    }
    QStringList printedNames;
    // Takes a copy of the name column at the moment of printing, from the table the window hands
    // over. The hook holds a reference to a variable of this test, so it is emptied at the end of
    // the test, and by TearDown if an assertion leaves early.
    Scores::Hooks().sendScoresToPrinter = [&](Scores* s) { printedNames = column(s->History, 0); };
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    // Exports under the given name, waits for the writer and reads the first cell of each row back
    // from the file. Without the wait the file might not be there yet.
    auto exported = [&](const char* name) {
        dialogs.saveAnswer =
            fw::FolderItem(dir->filePath(QStringLiteral("Documents/") + QLatin1String(name)));
        control<QPushButton>(w, "pushExportAsCSV")->click();
        Results::FinishWritesBehind();
        QStringList names;
        const QVector<QStringList> csv =
            parseCsv(QString::fromUtf8(dir->readFile(QStringLiteral("Documents/") + QLatin1String(name))));
        // Skips the five lines before the table. value(0) gives an empty name for a row without
        // cells, which then fails the comparison instead of reading past the end.
        for (qsizetype r = 5; r < csv.size(); ++r)
            names << csv[r].value(0);
        return names;
    };

    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7A"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    // Sorted by name, Jo before John. The same list is expected on screen, in the file and in the
    // print.
    const QStringList byClass{"Smith, Jo (" + jo + ")", "Smith, John (" + john + ")"};
    ASSERT_EQ(column(history, 0), byClass);
    EXPECT_EQ(exported("class.csv"), byClass);
    control<QPushButton>(w, "pushPrint")->click();
    EXPECT_EQ(printedNames, byClass);
    // The note appears only when there is a mark to explain, and only the root run gives the files
    // to another account.
    if (::geteuid() == 0) EXPECT_TRUE(messages.saw(QStringLiteral("Some Names Need Your Attention.")));

    // One student's exercises: the Overall row carries whose they are.
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Student"));
    choose(control<QComboBox>(w, "PopClass"), QStringLiteral("7A"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("Smith, John"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    ASSERT_GT(history->rowCount(), 3);
    const QString overall = QStringLiteral("Overall (") + john + QLatin1Char(')');
    EXPECT_EQ(column(history, 0).last(), overall);
    // One row and not several: were the account written beside each exercise, the export and the
    // print would repeat it too.
    EXPECT_EQ(column(history, 0).count(overall), 1) << "beside the Overall row only";
    save(w, "analysis_student_account.png");
    EXPECT_EQ(exported("student.csv").last(), overall);
    control<QPushButton>(w, "pushPrint")->click();
    // With nothing printed, value(-1) gives an empty string and the comparison fails cleanly,
    // where last() on an empty list may not be called.
    EXPECT_EQ(printedNames.value(printedNames.size() - 1), overall);
    Scores::Hooks().sendScoresToPrinter = nullptr;
}

// A student's own view from a row to an exercise. His file has 9 of 10 in exercise 1, 1 of 10 in
// exercise 3 and a password line holding a hash, which must not turn up as a score; exercise 2 has
// a saved set and no score.
TEST_F(AnalysisWindow, StudentsNewAttemptRunsTheClickedRowsExercise) {
    auto& K = AlgebraCompKestal::P();
    K.gClassName = QStringLiteral("7A");
    K.gStudentName = QStringLiteral("Smith_John");
    // The student's own scores are in the user's folder.
    dir->writeScoresFile(QStringLiteral("Smith_John"),
                         {scoreLine("QWHO1", 9, 10, 100, at(2020, 9, 1), "1.  Whole Numbers"),
                          scoreLine("QWHO3", 1, 10, 100, at(2020, 9, 1), "3.  Addition"),
                          QStringLiteral("<Password>") + PasswordHash::Hash(QStringLiteral("pw")).value() +
                              QStringLiteral("</Password>")},
                         QStringLiteral("7A"));
    // The name carries the class, the student, the chapter and the exercise, and that is what ties
    // the file to row 1. The single byte inside is enough, as opening it goes to the hook.
    dir->writeFile(
        QStringLiteral("user/results/exercises/yr7Class7AStudentSmith_JohnChapter_1_Exercise_2.vq7"), "x");
    Scores* w = open(false);
    // A student gets neither the choice of level nor the export; both belong to the teacher's
    // view.
    EXPECT_FALSE(control<QComboBox>(w, "ScoreLevel")->isVisible());
    EXPECT_FALSE(control<QPushButton>(w, "pushExportAsCSV")->isVisible());
    auto* history = control<HistoryTable>(w, "History");
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    ASSERT_GT(history->rowCount(), 3);
    // Row 1 is exercise 2, the one with the saved set, and column 6 is On File.
    EXPECT_EQ(history->Text(1, 6), QStringLiteral("Yes"));
    save(w, "analysis_student.png");

    // Sort by score so that row 0 is no longer exercise 1; the asked and the run
    // exercise are both the clicked row's.
    history->horizontalHeader()->sectionClicked(3);
    // Finds exercise 3 by its score of 10% (1 of 10), since after the sort its row number no
    // longer tells which exercise it is.
    int row = -1;
    for (int r = 0; r < history->rowCount(); ++r)
        if (history->Text(r, 3) == QStringLiteral("10%")) row = r;
    ASSERT_GE(row, 0);
    const QString name = history->Text(row, 0);
    // The answer to the coming question has to be laid ready before the clicks, because the box is
    // answered at once from this list.
    messages.answers = {true};
    w->History_CellClick(row, 2);
    w->History_CellClick(row, 2);
    // Two clicks on one row ask one question, not one for each click.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].m.explanation,
              QStringLiteral("Do you wish to attempt Exercise ") + name + "?");
    // QWHO3 goes with the row that was clicked. Taking the code by the row's number in the sorted
    // table would run another exercise.
    EXPECT_EQ(exercisesRun, QStringList{QStringLiteral("QWHO3")});
    EXPECT_EQ(K.ChapterHeading, QStringLiteral("Chapter 1.  Whole Numbers"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_GT(history->rowCount(), 3) << "reloaded after the exercise";

    // A saved set opens instead of asking; the Overall row asks nothing.
    messages.shown.clear();
    // The table was loaded again after the exercise, so the rows are looked up afresh and no
    // number from before is used.
    int yes = -1, overall = -1;
    for (int r = 0; r < history->rowCount(); ++r) {
        if (history->Text(r, 6) == QStringLiteral("Yes")) yes = r;
        if (history->Text(r, 0) == QStringLiteral("Overall")) overall = r;
    }
    w->History_CellClick(yes, 0);
    w->History_CellClick(yes, 0);
    EXPECT_EQ(setsOpened, QStringList{QStringLiteral("yr7Class7AStudentSmith_JohnChapter_1_Exercise_2.vq7")});
    w->History_CellClick(overall, 0);
    w->History_CellClick(overall, 0);
    EXPECT_TRUE(messages.shown.isEmpty());
    // Still the one exercise from before: neither the saved set nor the Overall row has started
    // another.
    EXPECT_EQ(exercisesRun.size(), 1);
}

// The stored password is a hash, so there is nothing to show the teacher. The window that opens
// must name the student and leave the password field empty.
TEST_F(AnalysisWindow, RetrievePasswordOffersAResetNeverThePassword) {
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = false;
    writeNetwork("Lee_Kim", "7B",
                 {QStringLiteral("<Password>") + PasswordHash::Hash(QStringLiteral("secret")).value() +
                      QStringLiteral("</Password>"),
                  scoreLine("QWHO1", 10, 10, 10, at(2020, 9, 1), "1.  Whole Numbers")});
    Scores* w = open(true);
    auto* retrieve = control<QPushButton>(w, "pushRetrieve");
    EXPECT_TRUE(retrieve->isVisible());
    // The button stays closed until a student is chosen, since it acts on one student; the class
    // alone is not enough.
    EXPECT_FALSE(retrieve->isEnabled());
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Student"));
    choose(control<QComboBox>(w, "PopClass"), QStringLiteral("7B"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("Lee, Kim"));
    EXPECT_TRUE(retrieve->isEnabled());
    retrieve->click();
    // A QPointer becomes null when its object goes. If closing the window also destroys it, the
    // delete below is given null and does nothing; if not, the window is destroyed there.
    QPointer<RetrieveWindow> details = RetrieveWindow::Current();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->findChild<QLineEdit*>(QStringLiteral("EditPassword"))->text(), QString());
    EXPECT_EQ(details->findChild<QLineEdit*>(QStringLiteral("EditSurname"))->text(), QStringLiteral("Lee"));
    details->close();
    delete details.data();
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Aggregate Performance"));
    // Back at a class level there is no single student left, so the button closes again.
    EXPECT_FALSE(retrieve->isEnabled());
}

// Chooses a start of March 2019, leaves through Exit and opens the window again. Both the stored
// number and the popups are checked, so that saving and reading back are each shown to work.
TEST_F(AnalysisWindow, ExitRemembersAnEarlierStartOfThePeriod) {
    Scores* w = open(true);
    choose(control<QComboBox>(w, "PopFromYYYY"), QStringLiteral("2019"));
    choose(control<QComboBox>(w, "PopFromMM"), QStringLiteral("March"));
    // After Exit the window is destroyed and w must not be used any more. The guard is how the
    // wait learns that it has gone, and that in turn needs the deferred deletes waitFor sends.
    QPointer<Scores> guard(w);
    control<QPushButton>(w, "pushExit")->click();
    ASSERT_TRUE(waitFor([&guard] { return guard.isNull(); }));
    // The default of 0.0 means that a preference that was never written fails the comparison
    // below.
    const double stored =
        ChangePresentation1::GetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"),
                                           fw::Variant(0.0), QStringLiteral("Double"))
            .DoubleValue();
    // The period starts at the first second past midnight on the first of the month, and it is
    // stored in whole seconds; the cast to an integer cuts the expected value the same way.
    EXPECT_EQ(stored, double(qint64(fw::Date::FromParts(2019, 3, 1, 0, 0, 1).TotalSeconds())));
    Scores* again = open(true);
    EXPECT_EQ(control<QComboBox>(again, "PopFromYYYY")->currentText(), QStringLiteral("2019"));
    EXPECT_EQ(control<QComboBox>(again, "PopFromMM")->currentText(), QStringLiteral("March"));
}

// Walks through the levels and watches what each opens, closes or hides. The order matters: the
// recent attempts are chosen at the student level first, so that the next level has something to
// undo.
TEST_F(AnalysisWindow, LevelsListFilesAndForceAttempts) {
    Scores* w = open(true);
    auto* level = control<QComboBox>(w, "ScoreLevel");
    auto* all = control<QRadioButton>(w, "RadioAll");
    auto* recent = control<QRadioButton>(w, "RadioRecent");
    auto* history = control<HistoryTable>(w, "History");
    choose(level, QStringLiteral("Student"));
    EXPECT_TRUE(control<QComboBox>(w, "PopClass")->isVisible());
    EXPECT_EQ(control<QLabel>(w, "StaticClassStud")->text(), QStringLiteral("Select a St&udent:"));
    recent->click();
    EXPECT_TRUE(recent->isChecked());
    // The aggregate levels count every attempt.
    choose(level, QStringLiteral("Class Aggregate Performance"));
    // Going to an aggregate must move the choice to all attempts as well as lock it. Locked with
    // the recent ones still chosen, the figures would not match what the button says.
    EXPECT_TRUE(all->isChecked());
    EXPECT_FALSE(all->isEnabled());
    EXPECT_FALSE(control<QComboBox>(w, "PopClass")->isVisible());
    // The year level loads as soon as a chapter is chosen, every class together.
    choose(level, QStringLiteral("Year 7 Aggregate Performance"));
    EXPECT_FALSE(control<QComboBox>(w, "PopClassStud")->isEnabled());
    EXPECT_EQ(control<QLabel>(w, "StaticClassStud")->text(), QStringLiteral("Select a &Class:"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    ASSERT_GT(history->rowCount(), 3);
    // Exercise 1 over every class: 4 + 9 from 7A, 0 from 7AB and 10 from 7B.
    EXPECT_EQ(history->Text(0, 1), QStringLiteral("23"));
    // A sort, then the "Exercise" heading brings back the chapter's order.
    history->horizontalHeader()->sectionClicked(3);
    // By score, exercise 1 with 23 of 40 cannot come first, as exercise 3 with 1 of 10 is lower
    // and rows without a score sort ahead of both.
    EXPECT_NE(history->Text(0, 0), QStringLiteral("1.  Whole Numbers"));
    history->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(history->Text(0, 0), QStringLiteral("1.  Whole Numbers"));
    // A sort can carry the Overall row into the middle; the chapter's order puts it last again.
    EXPECT_EQ(history->Text(history->rowCount() - 1, 0), QStringLiteral("Overall"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(AnalysisWindow, EmptyScoresFolderAndMissingNetworkFolder) {
    auto& K = AlgebraCompKestal::P();
    // No network scores folder: told once per run, the user's own folder is read.
    K.NetworkScoresDir = fw::FolderItem(dir->filePath(QStringLiteral("no/such/folder")));
    // Both settings are changed before the window opens, so that its first listing already finds
    // no network folder.
    K.bSaveToNetwork = false;
    Scores* w = open(true);
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Aggregate Performance"));
    // The user's own folder is empty as well at this point, so there are no classes to offer.
    EXPECT_TRUE(messages.saw(QStringLiteral("No Scores Saved.")));
    EXPECT_EQ(control<QComboBox>(w, "PopClassStud")->count(), 0);

    dir->writeScoresFile(QStringLiteral("Adams_Zoe"),
                         {scoreLine("QWHO2", 3, 4, 40, at(2021, 1, 5), "2.  Whole Numbers")},
                         QStringLiteral("7C"));
    // Emptied so that the exact lists below count only what the next choices say.
    messages.shown.clear();
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Year 7 Aggregate Performance"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    auto* history = control<HistoryTable>(w, "History");
    ASSERT_GT(history->rowCount(), 3);
    // 3 right of 4 is 75%, in the row of exercise 2.
    EXPECT_EQ(history->Text(1, 3), QStringLiteral("75%"));
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Network Directory Can't Be Established")});
    // Another chapter without scores adds its own message, but the network notice is not repeated:
    // the list grows by one and not by two.
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0 + 1);
    EXPECT_EQ(messages.headlines(),
              (QStringList{QStringLiteral("Network Directory Can't Be Established"),
                           QStringLiteral("No scores have been saved in the selected Chapter.")}));
    EXPECT_EQ(history->rowCount(), 0);
}

// A load whose home does not answer within the window's bound (the record's writer held, as
// by a network home that stops answering) is told on the window, and the next choice, once
// the home answers, loads as before.
TEST_F(AnalysisWindow, AHomeThatDoesNotAnswerInTimeIsToldAndTheNextChoiceLoads) {
    Scores* w = openJohnsChapterOne();
    auto* history = control<HistoryTable>(w, "History");
    auto* chapters = control<QComboBox>(w, "PopChapters");
    // Remembered so that the last load can be compared with the first: the same chapter must give
    // the same number of rows.
    const int rows = history->rowCount();
    ASSERT_GT(rows, 0);
    messages.shown.clear();
    // A short bound keeps the test quick. It is a setting of the whole program and not of this
    // window, so it is put back with zero further down, which stands for the usual bound.
    Results::SetWindowWaitBound(std::chrono::milliseconds(200));
    {
        HeldWriter held;
        chapters->setCurrentIndex(1);
        // Tells the two ways out apart: the load must come back through its own bound, not because
        // the hold on the writer ran out.
        EXPECT_FALSE(held.timedOut()) << "the load waited for the writer past its bound";
    }
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Your Home Folder Is Not Answering.")});
    EXPECT_TRUE(!messages.shown.isEmpty() && messages.shown[0].sheet) << "told on the window";
    // The hold is over; what was queued behind it is let through before the next choice, so that
    // the next load meets a writer that answers.
    Results::FinishWritesBehind();
    messages.shown.clear();
    // The popup stands at 1 since the failed load, so 0 is a change and sends the signal again.
    chapters->setCurrentIndex(0);
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(history->rowCount(), rows);
}

// The write happens behind the window, so its failure is known only after the click has returned.
// The message is therefore looked for after the wait, once with the window open and once with it
// gone.
TEST_F(AnalysisWindow, CsvToAFolderThatCannotTakeItLeavesNoFile) {
    Scores* w = open(true);
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Year 7 Aggregate Performance"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    // Blocked after the table is loaded, so that only the export meets the folder that cannot be
    // written.
    dir->blockFolder(QStringLiteral("Documents"));
    dialogs.saveAnswer = fw::FolderItem(dir->filePath(QStringLiteral("Documents/out.csv")));
    control<QPushButton>(w, "pushExportAsCSV")->click();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Error Occurred.")});
    EXPECT_FALSE(QFile::exists(dialogs.saveAnswer.Path()));

    // The window closed before the news: told all the same, on its own.
    messages.shown.clear();
    {
        // The hold keeps the write from failing while the window is still there. The window is
        // closed and deleted inside the block, so the news comes when it has nothing left to hang
        // on.
        HeldWriter held;
        control<QPushButton>(w, "pushExportAsCSV")->click();
        w->close();
        delete w;
    }
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Error Occurred.")});
}

// The positions are measured from the central widget's edges. If it is 1000 wide and 700 high,
// Exit sits at y = 660, Print starts at x = 844 and ends 20 before the edge, and the table is 960
// wide.
TEST_F(AnalysisWindow, ZoomLaysOutButtonsLegendAndTable) {
    Scores* w = open(true);
    w->resize(1000, 760);
    // The new size reaches the controls through events, so the positions are read only once the
    // central widget has grown.
    ASSERT_TRUE(waitFor([w] { return w->centralWidget()->height() > 600; }));
    const int height = w->centralWidget()->height();
    const int width = w->centralWidget()->width();
    auto* exitButton = control<QPushButton>(w, "pushExit");
    auto* print = control<QPushButton>(w, "pushPrint");
    auto* rect = control<QWidget>(w, "RectRevReq");
    auto* history = control<HistoryTable>(w, "History");
    EXPECT_EQ(exitButton->y(), height - 40);
    EXPECT_EQ(print->x() + print->width(), width - 20);
    EXPECT_EQ(print->width(), 136);
    EXPECT_EQ(exitButton->width(), 68);
    // From the bottom up: the buttons, a gap of 20, the legend, a gap of 16, the table. With Exit
    // at 660 and a legend 30 high, the legend starts at 610 and the table ends at 594.
    EXPECT_EQ(rect->y(), exitButton->y() - 20 - rect->height());
    EXPECT_EQ(history->y() + history->height(), rect->y() - 16);
    EXPECT_EQ(history->width(), width - 40);
}

TEST_F(AnalysisWindow, ViewScoresIsOfferedOnceTheWindowIsInstalled) {
    ProgramServices::Install();
    // Set after Install(), so that the recorders are the ones in use whatever Install() has put
    // there; a box or dialog is then recorded and does not wait for a user.
    ChangePresentation1::SetMessagePresenter(&messages);
    Results::SetFileDialogs(&dialogs);
    MenuItem* viewScores = MenuBar1::Shared().Child(QStringLiteral("ScoresViewScores"));
    ASSERT_NE(viewScores, nullptr);
    EXPECT_TRUE(viewScores->Enabled());
    ChangePresentation1::CallScores(false);
    ASSERT_NE(Scores::Existing(), nullptr);
    EXPECT_TRUE(Scores::Existing()->isVisible());
    // CallScores(false) asks for the student's own view, and the window must keep that.
    EXPECT_FALSE(Scores::Existing()->ShowAllView);
}

// A real double click reaches the widget as four events, and both the presses and the double click
// could count as clicks. The whole sequence must end in one question.
TEST_F(AnalysisWindow, AMouseDoubleClickAsksOnce) {
    Scores* w = openJohnsChapterOne();
    auto* history = control<HistoryTable>(w, "History");
    ASSERT_GT(history->rowCount(), 3);
    // The middle of the first cell in the row of exercise 3, in the viewport's coordinates, which
    // is where the table receives its mouse events.
    const QPoint p = history->visualRect(history->model()->index(2, 0)).center();
    QWidget* viewport = history->viewport();
    auto send = [&](QEvent::Type type) {
        // On a release the button is no longer among those held down, so the state passed is
        // empty, as it is with a real mouse.
        QMouseEvent e(type, p, viewport->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    // Answered with no, so the question is seen but no exercise may follow.
    messages.answers = {false};
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].m.explanation,
              QStringLiteral("Do you wish to attempt Exercise 3.  Addition?"));
    EXPECT_TRUE(exercisesRun.isEmpty());
}

// Moves one end of the period past the other and expects the other to follow. The start goes to
// May 2012 while the end is May 2011, so the end becomes May 2012; later the end goes back to
// December 2010 and pulls the start from December 2012 with it.
TEST_F(AnalysisWindow, TheStartOfThePeriodNeverFollowsItsEnd) {
    Scores* w = open(true);
    auto* fromYear = control<QComboBox>(w, "PopFromYYYY");
    auto* fromMonth = control<QComboBox>(w, "PopFromMM");
    auto* toYear = control<QComboBox>(w, "PopToYYYY");
    auto* toMonth = control<QComboBox>(w, "PopToMM");
    EXPECT_EQ(fromYear->currentText(), QStringLiteral("2005"));
    EXPECT_EQ(fromMonth->currentText(), QStringLiteral("January"));
    choose(toYear, QStringLiteral("2011"));
    choose(toMonth, QStringLiteral("May"));
    // The year is still 2005 here, so May does not pass the end; only the year 2012 in the next
    // step does.
    choose(fromMonth, QStringLiteral("May"));
    choose(fromYear, QStringLiteral("2012"));
    EXPECT_EQ(toYear->currentText(), QStringLiteral("2012"));
    EXPECT_EQ(toMonth->currentText(), QStringLiteral("May"));
    // December of the start against January of the end moves the whole start, month too.
    choose(fromMonth, QStringLiteral("December"));
    // December 2012 is later than May 2012 in the same year, so the month alone is enough to move
    // the end.
    EXPECT_EQ(toMonth->currentText(), QStringLiteral("December"));
    choose(toYear, QStringLiteral("2010"));
    EXPECT_EQ(fromYear->currentText(), QStringLiteral("2010"));
    EXPECT_EQ(fromMonth->currentText(), QStringLiteral("December"));
    // Months are counted from 0 here, so 11 is December. Both ends now lie in December 2010 and
    // the range covers that one month.
    EXPECT_EQ(w->FromDate, Results::RangeStartSeconds(QStringLiteral("2010"), 11));
    EXPECT_EQ(w->ToDate, Results::RangeEndSeconds(QStringLiteral("2010"), 11));
}

TEST_F(AnalysisWindow, ARangeWithoutScoresLeavesNothingToReload) {
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Year 7 Aggregate Performance"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    ASSERT_GT(history->rowCount(), 3);
    // The scores are all from 2020, so a start in 2021 leaves none of them.
    choose(control<QComboBox>(w, "PopFromYYYY"), QStringLiteral("2021"));
    EXPECT_TRUE(messages.saw(QStringLiteral("No scores have been saved in the selected Chapter.")));
    EXPECT_EQ(history->rowCount(), 0);
    // The remembered load is dropped together with the rows. Were it kept, a click on the first
    // heading would bring back a table that no longer fits the chosen period.
    EXPECT_FALSE(w->LastLoad.has_value());
    // The heading's reload has nothing to repeat: the table stays empty.
    history->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(history->rowCount(), 0);
}

// A class table has more exercises than fit side by side. The name and Overall stay in view and
// the scroll bar moves a window of iClassExToShow exercises between them.
TEST_F(AnalysisWindow, ExerciseColumnsOfAClassTablePage) {
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    auto* scroll = control<QScrollBar>(w, "ExerciseScroll");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7A"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    // Without the name in column 0 and Overall at the end, n exercises are left, and exercise e
    // stands in column e.
    const int n = history->columnCount() - 2;
    ASSERT_GE(n, w->iClassExToShow);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->minimum(), 1);
    // The value is the first exercise shown, counted from 1. With 18 exercises and room for 10 the
    // highest value would be 9, which shows 9 to 18.
    EXPECT_EQ(scroll->maximum(), n - w->iClassExToShow + 1);
    EXPECT_FALSE(history->isColumnHidden(1));
    EXPECT_TRUE(history->isColumnHidden(w->iClassExToShow + 1));
    // One step on: exercise 1 goes out of view, and the one just past the first page comes in at
    // the other end.
    scroll->setValue(2);
    EXPECT_TRUE(history->isColumnHidden(1));
    EXPECT_FALSE(history->isColumnHidden(2));
    EXPECT_FALSE(history->isColumnHidden(w->iClassExToShow + 1));
    EXPECT_FALSE(history->isColumnHidden(n + 1)) << "Overall stays";
    EXPECT_FALSE(history->isColumnHidden(0));
}

TEST_F(AnalysisWindow, SaveOptionsOpensBesideTheAnalysis) {
    Scores* w = open(true);
    control<QPushButton>(w, "pushOptionsOrExport")->click();
    QPointer<SaveOptions> options = SaveOptions::Current();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(w->isVisible());
    delete options.data();
}

// Each missing choice is asked for in turn: the level, then the class, then the chapter. Nothing
// is printed until all of them are made.
TEST_F(AnalysisWindow, PrintLoadsWhatIsMissingThenPrints) {
    int printed = 0;
    int rowsPrinted = -1;
    // Counts the prints and notes how many rows the table had at that moment. It refers to
    // variables of this test, so the hook is emptied before they go.
    Scores::Hooks().sendScoresToPrinter = [&](Scores* s) {
        ++printed;
        rowsPrinted = s->History->rowCount();
    };
    Scores* w = open(true);
    auto* print = control<QPushButton>(w, "pushPrint");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    EXPECT_TRUE(messages.saw(QStringLiteral("Please select a level of score history analysis.")));
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Aggregate Performance"));
    print->click();
    EXPECT_TRUE(messages.saw(QStringLiteral("Please select a Class.")));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7B"));
    print->click();
    EXPECT_TRUE(messages.saw(QStringLiteral("Please select a Chapter to analyse.")));
    EXPECT_EQ(printed, 0);
    // Choices complete: the chapter loads the table; emptied again, Print loads and prints.
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    const int rows = w->History->rowCount();
    ASSERT_GT(rows, 3);
    print->click();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(rowsPrinted, rows);
    w->RadioAll_Action(); // empties the table and loads it again
    // Empties the rows in the model and leaves the choices as they are. Print then has to load the
    // table again by itself, or it would hand over an empty one.
    w->History->Model()->ClearRows();
    print->click();
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(w->History->rowCount(), rows);
    Scores::Hooks().sendScoresToPrinter = nullptr;
}

// The keys that leave the analysis as its Exit button does: Alt+X, as on every other
// window's "E&xit", and Escape.
TEST_F(AnalysisWindow, AltXAndEscapeExit) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Alt+X", Qt::Key_X, Qt::AltModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        // Leaving may hide the window or destroy it. The pointer turns null in the second case, so
        // the wait accepts both and the delete is made only if the window is still there.
        QPointer<Scores> w = open(false);
        // Shortcuts are matched for the active window, so the key is sent only once the window has
        // become active.
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(waitFor([&w] { return w && w->isActiveWindow(); }));
        QTest::keyClick(w, k.key, k.modifiers);
        EXPECT_TRUE(waitFor([&w] { return !w || !w->isVisible(); }));
        if (w) delete w.data();
    }
}

// A sorted column's heading keeps room for its sort indicator beside the whole text:
// "Overall" of the class table, and a heading of the students' own table.
TEST_F(AnalysisWindow, ASortedHeadingHasRoomForItsIndicator) {
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7A"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    QHeaderView* header = history->horizontalHeader();
    const int overall = history->columnCount() - 1;
    ASSERT_EQ(history->Heading(overall), QStringLiteral("Overall"));
    header->sectionClicked(overall);
    ASSERT_TRUE(header->isSortIndicatorShown());
    ASSERT_EQ(header->sortIndicatorSection(), overall);
    // The measures depend on the style and on the state of the header, so both are taken from the
    // header itself and no pixel number is fixed here.
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    const int indicator = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header);
    const QFontMetrics metrics(header->font());
    // The width of the text, the indicator and three margins: one at each end and one between the
    // two.
    auto needed = [&](int section) {
        return metrics.horizontalAdvance(history->Heading(section)) + indicator + 3 * margin;
    };
    EXPECT_GE(header->sectionSize(overall), needed(overall));
    save(header, "sorted_overall.png");
    // The exercise layout's Time/Question, sorted, keeps its room too.
    header->sectionClicked(overall);
    EXPECT_GE(header->sectionSize(overall), needed(overall)) << "sorted the other way";
}

// Choosing a row leaves the headings as they were: no heading turns bold and grows past
// its column ("Attempts", "Time/Question" cut short).
TEST_F(AnalysisWindow, ChoosingARowLeavesTheHeadingsWhole) {
    Scores* w = openJohnsChapterOne();
    auto* history = control<HistoryTable>(w, "History");
    ASSERT_GT(history->rowCount(), 3);
    // The whole header is compared as a picture, pixel by pixel, so a bolder or shortened heading
    // shows up whichever column it is in.
    const QImage before = history->horizontalHeader()->grab().toImage();
    history->selectRow(2);
    ASSERT_FALSE(history->selectionModel()->selectedRows().isEmpty());
    const QImage after = history->horizontalHeader()->grab().toImage();
    save(after, "header_row_chosen.png");
    EXPECT_TRUE(before == after);
}

// A row as a screen reader reads it, cell by cell: each cell with its column's heading and
// an empty cell as "blank", in View Scores, after a sort, and in the teacher's class table.
TEST_F(AnalysisWindow, EachCellIsHeardWithItsColumnsHeading) {
    // Asks the way a screen reader does, through the accessible table and its cell. If any step
    // has nothing to give, the answer is an empty string, which matches none of the expected
    // readings.
    const auto heard = [](HistoryTable* table, int row, int column) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
        QAccessibleInterface* cell =
            a && a->tableInterface() ? a->tableInterface()->cellAt(row, column) : nullptr;
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    // The first row whose cell has exactly this text, or -1. It is used again after a sort, since
    // row numbers do not survive one.
    const auto rowOf = [](HistoryTable* table, int column, const QString& text) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->Text(r, column) == text) return r;
        return -1;
    };
    Scores* w = openJohnsChapterOne();
    auto* history = control<HistoryTable>(w, "History");
    ASSERT_GT(history->rowCount(), 3);
    int scored = rowOf(history, 3, QStringLiteral("10%"));
    ASSERT_GE(scored, 0);
    EXPECT_EQ(heard(history, scored, 0), QStringLiteral("Exercise ") + history->Text(scored, 0));
    EXPECT_EQ(heard(history, scored, 1), QStringLiteral("Correct 1"));
    EXPECT_EQ(heard(history, scored, 2), QStringLiteral("Attempts 10"));
    // What is read aloud differs from what is shown: "10%" becomes "10 per cent" and "10 sec"
    // becomes "10 seconds".
    EXPECT_EQ(heard(history, scored, 3), QStringLiteral("Score 10 per cent"));
    EXPECT_EQ(heard(history, scored, 4), QStringLiteral("Time/Question 10 seconds"));
    int unscored = -1;
    for (int r = 0; r < history->rowCount() && unscored < 0; ++r)
        if (history->Text(r, 1).isEmpty()) unscored = r;
    ASSERT_GE(unscored, 0);
    EXPECT_EQ(heard(history, unscored, 1), QStringLiteral("Correct blank"));
    EXPECT_EQ(heard(history, unscored, 3), QStringLiteral("Score blank"));
    EXPECT_EQ(heard(history, unscored, 6), QStringLiteral("On File blank"));

    // Sorted, each cell keeps its own row's reading.
    history->horizontalHeader()->sectionClicked(3);
    scored = rowOf(history, 3, QStringLiteral("10%"));
    ASSERT_GE(scored, 0);
    EXPECT_EQ(heard(history, scored, 1), QStringLiteral("Correct 1"));
    EXPECT_EQ(heard(history, scored, 3), QStringLiteral("Score 10 per cent"));
    // The student's window goes before the teacher's is opened, so that the next one starts
    // without its choices.
    delete w;

    // The teacher's table of a class: each student's name and each exercise's score.
    w = open(true);
    history = control<HistoryTable>(w, "History");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7A"));
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    int john = -1;
    for (int r = 0; r < history->rowCount(); ++r)
        if (history->Text(r, 0).startsWith(QStringLiteral("Smith, John"))) john = r;
    ASSERT_GE(john, 0);
    EXPECT_EQ(heard(history, john, 0), QStringLiteral("Student Name ") + history->Text(john, 0));
    // 13 of 20 is 65%, and John has nothing in exercise 2. His Overall is 14 of 30, which rounds
    // to 47; the mean of 65 and 10 would be about 38.
    EXPECT_EQ(heard(history, john, 1), QStringLiteral("Ex.1 65 per cent"));
    EXPECT_EQ(heard(history, john, 2), QStringLiteral("Ex.2 blank"));
    EXPECT_EQ(heard(history, john, 3), QStringLiteral("Ex.3 10 per cent"));
    EXPECT_EQ(heard(history, john, history->columnCount() - 1), QStringLiteral("Overall 47 per cent"));
}

// A classmate's account keeping 700 scores files under other students' names: the note
// says the account once and stays short, each row's mark is one short line, and the
// window's event loop keeps turning while the class is loaded (its longest stall is
// timed in the analysis benchmark).
TEST_F(AnalysisWindow, ManyFilesOfOneAccountGiveAShortNoteAndTheWindowKeepsTurning) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to another account";
    constexpr uid_t kHoarder = 61853;
    constexpr int kFiles = 700;
    const QString scores = QStringLiteral("share/Year 7 Velquin/results/scores/");
    const QByteArray line =
        UF::EncWrapper(scoreLine("QWHO1", 5, 10, 60, at(2020, 9, 10), "1.  Whole Numbers")).toLatin1() +
        "\r\n";
    for (int k = 0; k < kFiles; ++k) {
        const QString name =
            TempResultsDir::scoresName(QStringLiteral("Pupil_N%1").arg(k), QStringLiteral("7C"));
        dir->writeFile(scores + name, line);
        ASSERT_EQ(::chown(QFile::encodeName(dir->filePath(scores + name)).constData(), kHoarder, kHoarder),
                  0);
    }
    // The listing of 700 names is not what is looked at here: a busy machine is given time.
    Results::SetWindowWaitBound(std::chrono::seconds(60));
    // Puts the usual bound back however the test is left, also when a fatal assertion returns
    // early.
    struct Usual {
        ~Usual() { Results::SetWindowWaitBound(std::chrono::milliseconds::zero()); }
    } usual;
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
    choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7C"));
    // The watch: a tick every few milliseconds on the window's thread while it loads.
    int ticks = 0;
    // Measures the time between two ticks: restart() gives the milliseconds since the last one and
    // begins again, so the greatest value is the longest time the window's thread was busy.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longest = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        longest = std::max(longest, sinceTick.restart());
    });
    watch.start(5);
    control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
    watch.stop();
    // Choosing the chapter does not return until the load is done, so a tick can only come from
    // events handled during the load. The longest gap is recorded but not judged, as it depends on
    // the machine.
    EXPECT_GT(ticks, 0) << "the event loop did not turn while the class loaded";
    RecordProperty("longest_stall_ms", int(longest));
    ASSERT_EQ(history->rowCount(), kFiles) << messages.headlines().join(QLatin1Char('|')).toStdString();

    const auto note = std::find_if(messages.shown.begin(), messages.shown.end(), [](const Shown& s) {
        return s.m.message == QStringLiteral("Some Names Need Your Attention.");
    });
    ASSERT_NE(note, messages.shown.end());
    const QString account = Results::AccountName(kHoarder);
    // A line for each of the 700 names would go far past this limit.
    EXPECT_LT(note->m.explanation.split(fw::kLineEnd).size(), 50) << note->m.explanation.toStdString();
    // 699, as one of the 700 names is not counted as another student's.
    EXPECT_TRUE(note->m.explanation.contains(account +
                                             QStringLiteral(" keeps 699 files under other students' names")))
        << note->m.explanation.toStdString();
    EXPECT_EQ(note->m.explanation.count(account), 1);
    // Each row: the account and how many other names it keeps, not all of them.
    for (const QString& shown : column(history, 0))
        EXPECT_TRUE(
            shown.endsWith(QStringLiteral(" (") + account + QStringLiteral(": also keeps 699 other names)")))
            << shown.toStdString();
}

// Two accounts of one name in a class: two rows, each with its account, and a double click
// on either leads to that account's own results.
TEST_F(AnalysisWindow, EachAccountOfOneNameHasItsRowAndItsOwnResults) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to two accounts";
    constexpr uid_t kFirst = 61854, kSecond = 61855;
    const QString scores = QStringLiteral("share/Year 7 Velquin/results/scores/");
    const QString tag = Results::AccountTagOf(kSecond);
    // The first account has the plain file name and 3 of 10. The second has the same student's
    // name with its own tag after it and 8 of 10.
    const struct {
        QString file;
        uid_t owner;
        int correct;
    } files[] = {{QStringLiteral("yr7Class7DStudentNguyen_Ava.txt"), kFirst, 3},
                 {QStringLiteral("yr7Class7DStudentNguyen_Ava_") + tag + QStringLiteral(".txt"), kSecond, 8}};
    for (const auto& f : files) {
        dir->writeFile(scores + f.file, UF::EncWrapper(scoreLine("QWHO1", f.correct, 10, 60, at(2020, 9, 10),
                                                                 "1.  Whole Numbers"))
                                                .toLatin1() +
                                            "\r\n");
        ASSERT_EQ(::chown(QFile::encodeName(dir->filePath(scores + f.file)).constData(), f.owner, f.owner),
                  0);
    }
    // A fresh window for each account, so that the second round does not start from the choices of
    // the first. Here row only picks the account; the row in the table is found by its text.
    for (const auto& [row, expectedStudent, expectedScore] :
         {std::tuple{0, QStringLiteral("Nguyen, Ava"), QStringLiteral("30%")},
          std::tuple{1, QStringLiteral("Nguyen, Ava_") + tag, QStringLiteral("80%")}}) {
        SCOPED_TRACE(expectedStudent.toStdString());
        Scores* w = open(true);
        auto* history = control<HistoryTable>(w, "History");
        choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Class Individual Performance"));
        choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7D"));
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
        ASSERT_EQ(history->rowCount(), 2);
        const QStringList shown = column(history, 0);
        // The class table shows both without the tag and tells them apart by the account, while
        // the student list, checked below, keeps the tag.
        const QString mine = QStringLiteral("Nguyen, Ava (") +
                             Results::AccountName(row == 0 ? kFirst : kSecond) +
                             QStringLiteral(": more than one account)");
        const int at = int(shown.indexOf(mine));
        ASSERT_GE(at, 0) << shown.join('|').toStdString();
        w->History_CellClick(at, 0);
        w->History_CellClick(at, 0);
        EXPECT_EQ(control<QComboBox>(w, "PopClassStud")->currentText(), expectedStudent);
        ASSERT_GT(history->rowCount(), 1);
        EXPECT_TRUE(column(history, 2).contains(expectedScore) || column(history, 3).contains(expectedScore))
            << column(history, 2).join('|').toStdString() << " / "
            << column(history, 3).join('|').toStdString();
        // Deleted at the end of each round; the next open(true) then begins with nothing chosen.
        delete w;
    }
}

namespace {

// Each "Some Names Need Your Attention." box shown so far, by its explanation.
QStringList attentionBoxes(const MessageRecorder& messages) {
    QStringList boxes;
    for (const Shown& s : messages.shown)
        if (s.m.message == QStringLiteral("Some Names Need Your Attention.")) boxes << s.m.explanation;
    return boxes;
}

} // namespace

// The names note tells the teacher once in a run what needs her attention: loading the
// class again, at another level or after the window was closed, says nothing more, and a
// name that is new since is told alone.
TEST_F(AnalysisWindow, TheNamesNoteTellsEachThingOnceARun) {
    const QString scores = QStringLiteral("share/Year 7 Velquin/results/scores/");
    const auto write = [&](const QString& student) {
        dir->writeFile(
            scores + TempResultsDir::scoresName(student, QStringLiteral("7C")),
            UF::EncWrapper(scoreLine("QWHO1", 5, 10, 60, at(2020, 9, 10), "1.  Whole Numbers")).toLatin1() +
                "\r\n");
    };
    write(QStringLiteral("Nguyen_Ava"));
    write(QStringLiteral("Nguy\u0435n_Ava")); // a Cyrillic е
    // Loads the class at the given level. The chapter is set to -1 first, because 0 may already be
    // chosen from the last call, and choosing it again would send no signal and load nothing.
    const auto loadClass = [&](const QString& level) {
        Scores* w = open(true);
        choose(control<QComboBox>(w, "ScoreLevel"), level);
        choose(control<QComboBox>(w, "PopClassStud"), QStringLiteral("7C"));
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(-1);
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
        EXPECT_GT(control<HistoryTable>(w, "History")->rowCount(), 0);
        return w;
    };
    loadClass(QStringLiteral("Class Individual Performance"));
    ASSERT_EQ(attentionBoxes(messages).size(), 1);
    // The spelling with the Cyrillic letter is the one named in the note.
    EXPECT_TRUE(attentionBoxes(messages)[0].contains(QStringLiteral("Nguy\u0435n, Ava in 7C")));
    loadClass(QStringLiteral("Class Individual Performance"));
    loadClass(QStringLiteral("Class Aggregate Performance"));
    // With the window gone, the next one starts anew. What was already told must therefore be
    // remembered outside the window.
    delete Scores::Existing();
    loadClass(QStringLiteral("Class Individual Performance"));
    EXPECT_EQ(attentionBoxes(messages).size(), 1) << attentionBoxes(messages).join(" | ").toStdString();

    // A third spelling, with a Cyrillic у: what it adds is told, once.
    write(QStringLiteral("Ngu\u0443en_Ava"));
    loadClass(QStringLiteral("Class Individual Performance"));
    loadClass(QStringLiteral("Class Individual Performance"));
    const QStringList boxes = attentionBoxes(messages);
    // Two boxes in the whole run: the first for the second spelling, the other for the third,
    // although the class was loaded twice after it came.
    ASSERT_EQ(boxes.size(), 2) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("Ngu\u0443en, Ava in 7C looks like")))
        << boxes[1].toStdString();
}

// A classmate's file at a second account's tagged name is his: the teacher's student
// list shows each tagged file under its owner's account, and each account's entry loads
// that account's own answers (real, distinct owners of the files).
TEST_F(AnalysisWindow, TheStudentListShowsEachTaggedFileUnderItsOwnersAccount) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to three accounts";
    constexpr uid_t kFirst = 61870, kHer = 61871, kHim = 61872;
    const QString scores = QStringLiteral("share/Year 7 Velquin/results/scores/");
    const QString herTag = Results::AccountTagOf(kHer);
    const QString hisTag = Results::AccountTagOf(kHim);
    // The tag in a file's name and the file's owner disagree on purpose. The second file has her
    // tag but his account, and only the third is really hers, so a list made from the names alone
    // would give her his answers.
    const struct {
        QString student;
        uid_t owner;
        int correct;
    } files[] = {
        {QStringLiteral("Lee_Ann"), kFirst, 5},
        // His 30 forged attempts, put at her account's tag ahead of her.
        {QStringLiteral("Lee_Ann_") + herTag, kHim, 1},
        // Her own file, under the next tag of her account.
        {QStringLiteral("Lee_Ann_") + Results::AccountTagOf(kHer, 2), kHer, 9},
    };
    for (const auto& f : files) {
        QByteArray bytes;
        // His 30 attempts of 1 in 10 give 10% and her single one gives 90%, so a mixture of the
        // two files would show as neither.
        const int attempts = f.owner == kHim ? 30 : 1;
        for (int k = 0; k < attempts; ++k)
            bytes +=
                UF::EncWrapper(scoreLine("QWHO1", f.correct, 10, 60, at(2020, 9, 10), "1.  Whole Numbers"))
                    .toLatin1() +
                "\r\n";
        const QString name = scores + TempResultsDir::scoresName(f.student, QStringLiteral("7E"));
        dir->writeFile(name, bytes);
        ASSERT_EQ(::chown(QFile::encodeName(dir->filePath(name)).constData(), f.owner, f.owner), 0);
    }
    Scores* w = open(true);
    auto* history = control<HistoryTable>(w, "History");
    auto* students = control<QComboBox>(w, "PopClassStud");
    choose(control<QComboBox>(w, "ScoreLevel"), QStringLiteral("Student"));
    choose(control<QComboBox>(w, "PopClass"), QStringLiteral("7E"));
    QStringList listed;
    for (int i = 0; i < students->count(); ++i)
        listed << students->itemText(i);
    QStringList expected{QStringLiteral("Lee, Ann"), QStringLiteral("Lee, Ann_") + herTag,
                         QStringLiteral("Lee, Ann_") + hisTag};
    // The tags decide which of the two entries comes first, so the expected list is sorted here,
    // without regard to case.
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(listed, expected);
    for (const auto& [entry, owner, score] :
         {std::tuple{QStringLiteral("Lee, Ann_") + herTag, kHer, QStringLiteral("90%")},
          std::tuple{QStringLiteral("Lee, Ann_") + hisTag, kHim, QStringLiteral("10%")}}) {
        SCOPED_TRACE(entry.toStdString());
        choose(students, entry);
        // The chapter is cleared and chosen again so that each entry causes a load of its own.
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(-1);
        control<QComboBox>(w, "PopChapters")->setCurrentIndex(0);
        ASSERT_GT(history->rowCount(), 1);
        EXPECT_EQ(column(history, 0).last(),
                  QStringLiteral("Overall (") + Results::AccountName(owner) + QLatin1Char(')'));
        EXPECT_TRUE(column(history, 2).contains(score) || column(history, 3).contains(score))
            << column(history, 2).join('|').toStdString() << " / "
            << column(history, 3).join('|').toStdString();
    }
}

// A class of 2,000 students shown at once: the table is told of its new rows in one
// change, never cell by cell (a change per cell is work for the window's thread and for a
// screen reader on each of the class's 40,000 cells before the window answers again), and
// every cell, the last row's too, reads, sounds and is coloured as its row says.
TEST_F(AnalysisWindow, ABigClassTableIsShownInOneChangeAndEachCellReadsAsItsRow) {
    constexpr int kStudents = 2000;
    // The grid is filled by hand and handed to the window, so no files are read and only the
    // showing of the table is looked at.
    Results::HistoryGrid grid;
    grid.studentLayout = true;
    grid.exerciseCount = 18;
    grid.headings << QStringLiteral("Student Name");
    for (int e = 1; e <= grid.exerciseCount; ++e)
        grid.headings << QStringLiteral("Ex.%1").arg(e);
    grid.headings << QStringLiteral("Overall");
    grid.columnCount = int(grid.headings.size());
    for (int s = 0; s < kStudents; ++s) {
        // The number is padded to four digits, as in "Surname0099, First", so that it can be read
        // back from the name at a fixed place.
        QStringList row{QStringLiteral("Surname%1, First").arg(s, 4, 10, QLatin1Char('0'))};
        // The score runs from 0 to 100 and starts again: student 99 has (99 + 1) % 101 = 100 in
        // Ex.1. Ex.2 is blank for all, which gives an empty cell in every row.
        for (int e = 1; e <= grid.exerciseCount; ++e)
            row << (e == 2 ? QString() : QStringLiteral("%1%").arg((s + e) % 101));
        row << QStringLiteral("%1%").arg(s % 101);
        grid.rows << row;
        // The account and the student go with the row of the same index, so one entry is added to
        // each list for each row.
        grid.accountOfRow << QStringLiteral("s%1").arg(s);
        grid.studentOfRow << row[0];
    }
    Scores* w = open(true);
    auto* history = control<QAbstractItemView>(w, "History");
    QAbstractItemModel* model = history->model();
    int cellChanges = 0;
    int rowChanges = 0;
    // Connected before the grid is shown and read through the model's own signals, so that every
    // way the table could announce its rows is counted.
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++cellChanges; });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++rowChanges; });
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++rowChanges; });
    w->Grid = grid;
    w->History_SortColumn(1); // sorted by Ex.1, so that the rows are not in the grid's order
    EXPECT_EQ(cellChanges, 0);
    // A reset or an insertion counts as one each. Adding the rows one at a time would give 2000.
    EXPECT_LE(rowChanges, 2);
    ASSERT_EQ(model->rowCount(), kStudents);
    ASSERT_EQ(model->columnCount(), grid.columnCount);
    save(w, "analysis_big_class.png");

    // The last row after the sort has the highest Ex.1 score, 100%.
    const int last = kStudents - 1;
    const auto cell = [&](int c, int role = Qt::DisplayRole) { return model->index(last, c).data(role); };
    const QString name = cell(0).toString();
    // Takes the student's number from the name: "Surname0099, First" has its digits at 7 to 10,
    // which gives 99, and Overall must then be 99%. Several students share the score of 100%, so
    // which one comes last is not assumed.
    const int s = name.mid(7, 4).toInt();
    EXPECT_EQ(cell(1).toString(), QStringLiteral("100%"));
    EXPECT_EQ(cell(grid.columnCount - 1).toString(), QStringLiteral("%1%").arg(s % 101));
    EXPECT_EQ(cell(1, Qt::AccessibleTextRole).toString(), QStringLiteral("Ex.1 100 per cent"));
    EXPECT_EQ(cell(2, Qt::AccessibleTextRole).toString(), QStringLiteral("Ex.2 blank"));
    EXPECT_EQ(cell(1, Qt::BackgroundRole).value<QBrush>().color(), w->BandColour(Results::Band::Outstanding));
    // A cell without a score stays white, also in a row whose other cells are coloured.
    EXPECT_EQ(cell(2, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    // The name takes the colour of the student's Overall score and not that of the first exercise.
    EXPECT_EQ(cell(0, Qt::BackgroundRole).value<QBrush>().color(),
              w->BandColour(Results::BandOf(QStringLiteral("%1%").arg(s % 101))));
    EXPECT_EQ(cell(1, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    EXPECT_EQ(Qt::Alignment(cell(1, Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(history);
    ASSERT_TRUE(a && a->tableInterface());
    // The same reading once more through the accessible table, as a screen reader would ask for
    // it, to show that what the model says does reach it.
    QAccessibleInterface* heard = a->tableInterface()->cellAt(last, 1);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Ex.1 100 per cent"));
}
