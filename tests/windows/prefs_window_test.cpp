// The preferences window, its helper-program slots and the icon chooser: every setting
// changed in the window comes back from the files at the next start, Cancel puts the
// slots back, the chooser stores the offsets of the click, and a slot starts only a
// program file.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "BevelLaunch.h"
#include "Controls.h"
#include "Folders.h"
#include "GetIconWindow.h"
#include "HelperPrograms.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "PrefsWindow.h"
#include "ResultsHooks.h"
#include "Startup.h"
#include "StoredPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>

using namespace velquin::test;

namespace {

// The open-file dialog of "Find Program": answers with the next prepared item.
class ChosenPrograms : public Results::FileDialogs {
  public:
    // Handed out from the front, one for each open dialog. An empty list gives a null item, which
    // stands for a dialog that was cancelled.
    QVector<fw::FolderItem> answers;
    // Keeps the requests in the order they came, so a test can check how many dialogs opened and
    // with what title.
    QVector<Results::OpenFileRequest> asked;
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest&) override { return {}; }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        asked << r;
        return answers.isEmpty() ? fw::FolderItem() : answers.takeFirst();
    }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override { return {}; }
};

// Program icons drawn as a 4 by 4 black square at the offsets, so a shift can be seen.
void drawSquare(fw::Picture& target, const fw::FolderItem&, int x, int y, int, int) {
    // Only the square is painted, so a picture that starts out transparent stays so around it, and
    // squareAt() relies on that to find the square. The width and height passed in are ignored:
    // the square is 4 pixels wide even when the program draws at 32 pixels and halves the result.
    QPainter p(&target.image());
    p.fillRect(x, y, 4, 4, Qt::black);
}

class PrefsWindowTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The program keeps a pointer to a member of this fixture, so TearDown has to take it away
        // again before the fixture is destroyed.
        Results::SetFileDialogs(&dialogs);
        BevelLaunch::SetIconDrawer(drawSquare);
        auto& K = AlgebraCompKestal::P();
        // The starting values matter to the test of changed settings: it clicks each box once and
        // then expects the opposite of what is set here.
        K.bSmoothText = true;
        K.bSaveScores = true;
        K.bSaveQandA = true;
        K.bShowOnFile = true;
        K.bComma = false;
        for (int n = 0; n < 5; ++n) {
            K.LaunchFold(n) = fw::FolderItem();
            K.LaunchHor(n) = 0;
            K.LaunchVer(n) = 0;
            // An untouched slot uses the icon of its own number. Clearing a slot returns it to
            // this value, so slot index 1 goes back to icon 1.
            K.LaunchIconIndex(n) = n;
        }
    }
    void TearDown() override {
        // Windows a failed test left open are closed first, and Flush() lets the closing finish
        // while the icon drawer and the dialogs are still in place.
        if (PrefsWindow* w = PrefsWindow::Existing()) w->close();
        if (GetIconWindow* g = GetIconWindow::Existing()) g->close();
        Flush();
        BevelLaunch::SetIconDrawer(nullptr);
        Results::SetFileDialogs(nullptr);
        WindowsFixture::TearDown();
    }
    // A program file in the temporary home; `marker` names a file it makes when run.
    fw::FolderItem program(const QString& name, bool executable = true, const QString& marker = {}) {
        // With a marker the script is the interpreter line and one touch command, the path in
        // quotes so that spaces in it do no harm. Without a marker it is the interpreter line
        // alone: a program that starts and ends without doing anything.
        const QString path = home->writeFile(
            QStringLiteral("programs/") + name,
            ("#!/bin/sh\n" + (marker.isEmpty() ? QString() : QStringLiteral("touch '%1'\n").arg(marker)))
                .toUtf8());
        // The execute permission is what makes the file count as a program. Tests pass false to
        // get an ordinary file that must be refused.
        if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return fw::FolderItem(path);
    }
    PrefsWindow* open() {
        // After a close and a Flush() there is no window left, so Instance() makes a new one that
        // reads the slots afresh. Anything a test prepares in the slots has to be there before
        // this call.
        PrefsWindow* w = PrefsWindow::Instance();
        w->show();
        return w;
    }
    QString prefsFolder() const {
        return home->filePath(QStringLiteral(".config/org.velquin/Year 7 Velquin"));
    }
    // The files as the next start finds them: the exit waits for what was kept.
    QStringList prefFiles() const {
        // The latest possible time point means waiting without a deadline. Without the wait, an
        // empty list could just mean that the writing had not finished, and the tests that expect
        // no files would prove nothing.
        ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
        // A folder that was never made gives an empty list too, so "nothing written" holds whether
        // or not the folder exists.
        return QDir(prefsFolder()).entryList(QDir::Files);
    }
    // Gives the position in the window's own coordinates. The slot controls lie on a tab page, so
    // their pos() would be relative to their parent instead.
    static QPoint at(QWidget* control) { return control->mapTo(control->window(), QPoint(0, 0)); }
    // The wrapped text of a label needs no more room than the label has. A line break
    // that ends the text draws nothing.
    static void expectFits(const QLabel* label) {
        QString text = label->text();
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        // The height of 100000 is only ample room, so the label's width alone decides where lines
        // break. The alignment is joined with the wrap flag because the call takes both in one
        // number.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 100000), int(label->alignment()) | Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
    }
    ChosenPrograms dialogs;
};

TEST_F(PrefsWindowTest, OpensAtItsSizeWithItsControlsInPlace) {
    PrefsWindow* w = open();
    EXPECT_EQ(w->size(), QSize(730, 422));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Edit Year 7 Velquin Preferences..."));
    EXPECT_EQ(w->PushOK->geometry(), QRect(642, 382, 68, 20));
    EXPECT_EQ(w->PushCancel->geometry(), QRect(562, 382, 68, 20));
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(w->TabPanel1->tabText(0), QStringLiteral("Launch Programs"));
    EXPECT_EQ(w->TabPanel1->tabText(1), QStringLiteral("Results, Number and Text"));
    EXPECT_TRUE(w->StaticText1->text().contains(QStringLiteral("program.  If you wish")));
    expectFits(w->StaticText1);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        // Slots stand 49 pixels apart: slot index 0 is at 119 and slot index 4 at 119 + 196 = 315.
        const int top = 119 + 49 * n;
        EXPECT_EQ(at(w->PushAssign[n]), QPoint(40, top));
        EXPECT_EQ(w->PushAssign[n]->size(), QSize(120, 20));
        EXPECT_EQ(w->PushAssign[n]->text(), QStringLiteral("Find Program %1").arg(n + 1));
        EXPECT_EQ(at(w->EditProg1[n]), QPoint(172, top));
        EXPECT_EQ(w->EditProg1[n]->size(), QSize(409, 37));
        EXPECT_EQ(w->EditProg1[n]->toPlainText(), QStringLiteral("No program selected."));
        EXPECT_EQ(at(w->BevelAssign[n]), QPoint(593, top));
        EXPECT_EQ(w->BevelAssign[n]->size(), QSize(22, 22));
        EXPECT_EQ(at(w->PushClear[n]), QPoint(627, top));
        // An empty slot has nothing to clear and no icon to choose, so both of its buttons are off
        // when the window opens.
        EXPECT_FALSE(w->PushClear[n]->isEnabled());
        EXPECT_FALSE(w->BevelAssign[n]->isEnabled());
    }
    // The second page is brought to the front before its controls are measured, since a stacked
    // page is given its place only when it becomes the current one.
    w->TabPanel1->setCurrentIndex(1);
    const struct {
        QWidget* control;
        int top;
    } page2[] = {{w->StaticSave, 50},       {w->CheckSaveScores, 78}, {w->CheckSaveQandA, 106},
                 {w->CheckShowOnFile, 134}, {w->StaticNumber, 178},   {w->CheckComma, 206},
                 {w->StaticSmooth, 250},    {w->CheckSmooth, 278}};
    for (const auto& row : page2)
        EXPECT_EQ(at(row.control), QPoint(100, row.top)) << row.control->objectName().toStdString();
    // In a caption "&&" shows as one ampersand, while the single "&" before "On" marks the Alt
    // key.
    EXPECT_EQ(w->CheckShowOnFile->text(), QStringLiteral("Show Questions && Answers \"&On File\""));
    // The captions fit their boxes.
    for (QCheckBox* c :
         {w->CheckSaveScores, w->CheckSaveQandA, w->CheckShowOnFile, w->CheckComma, w->CheckSmooth})
        EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();

    // Pictures of both windows for a look, when asked for.
    const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
    // The variable names a folder that has to exist already, because save() creates none and its
    // result is not checked. The first page comes last, which leaves the window as it opened.
    if (!shots.isEmpty()) {
        w->TabPanel1->setCurrentIndex(1);
        w->grab().save(shots + QStringLiteral("/prefs_page2.png"));
        w->TabPanel1->setCurrentIndex(0);
        w->grab().save(shots + QStringLiteral("/prefs_page1.png"));
    }
}

TEST_F(PrefsWindowTest, EveryChangedSettingComesBackFromTheFilesAtTheNextStart) {
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem old = program(QStringLiteral("old calculator"));
    const fw::FolderItem graphs = program(QStringLiteral("graphs"));
    const fw::FolderItem sheet = program(QStringLiteral("sheet"));
    // Slot 1 has to hold a program before the window opens, or its Clear button would be off and
    // the click below would do nothing.
    K.LaunchFold(0) = old;
    PrefsWindow* w = open();
    EXPECT_TRUE(w->PushClear[0]->isEnabled());
    EXPECT_TRUE(w->EditProg1[0]->toPlainText().endsWith(QStringLiteral("/programs/old calculator")));

    for (QCheckBox* c :
         {w->CheckSmooth, w->CheckSaveScores, w->CheckSaveQandA, w->CheckShowOnFile, w->CheckComma})
        c->click();
    // Slot 1 emptied, slot 3 given a program and its own icon, slot 5 a program.
    messages.yesNoAnswer = true;
    Click(w, QStringLiteral("PushClear(0)"));
    // The answers are used in order: graphs goes to the first Find Program click (slot index 2),
    // sheet to the second (slot index 4).
    dialogs.answers = {graphs, sheet};
    Click(w, QStringLiteral("PushAssign(2)"));
    EXPECT_EQ(w->EditProg1[2]->toPlainText(), UF::DisplayPath(graphs));
    EXPECT_EQ(K.LaunchIconIndex(2), 2);
    // The steps are queued before the click that opens the chooser, because they have already run
    // when that click returns. The sliders are moved before icon 12 is clicked, since the click is
    // what takes the offsets: 3 across and -2 down.
    script->Then(QStringLiteral("GetIconWindow"), [](QWidget* g) {
        auto* chooser = static_cast<GetIconWindow*>(g);
        chooser->SliderHorOffset->setValue(3);
        chooser->SlideVerOffset->setValue(-2);
        chooser->IconButtons[12]->click();
        Click(g, QStringLiteral("PushOK"));
    });
    Click(w, QStringLiteral("BevelAssign(2)"));
    EXPECT_TRUE(script->Done());
    Click(w, QStringLiteral("PushAssign(4)"));
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Select a Program"));
    Click(w, QStringLiteral("PushOK"));
    Flush();
    EXPECT_EQ(PrefsWindow::Existing(), nullptr);
    EXPECT_EQ(K.sComma, QStringLiteral(","));
    EXPECT_EQ(messages.shown.size(), 1) << "only the question of Clear";

    // The next start, after the exit waited for what was kept, reads everything from the files.
    ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
    // Memory is emptied so that the values checked below can come only from the files. K goes on
    // being used afterwards, so the reset must keep the same object and only change its contents.
    AlgebraCompKestal::ResetProperties();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    AppStart::RestoreSettings();
    AppStart::RestoreHelperSlots();
    EXPECT_FALSE(ChangePresentation1::bGetPreference(QStringLiteral("SmoothText"),
                                                     QStringLiteral("SmoothPref"), true));
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_FALSE(K.bSaveQandA);
    EXPECT_FALSE(K.bShowOnFile);
    EXPECT_TRUE(K.bComma);
    EXPECT_EQ(K.sComma, QStringLiteral(","));
    EXPECT_NE(K.LaunchFold(0).Path(), old.Path()) << "slot 1 was cleared";
    EXPECT_EQ(K.LaunchFold(2).Path(), graphs.Path());
    EXPECT_EQ(K.LaunchHor(2), 3);
    EXPECT_EQ(K.LaunchVer(2), -2);
    EXPECT_EQ(K.LaunchIconIndex(2), 12);
    EXPECT_EQ(K.LaunchFold(4).Path(), sheet.Path());
    // The chooser was not opened for this slot, so it keeps the icon of its own number.
    EXPECT_EQ(K.LaunchIconIndex(4), 4);
    EXPECT_TRUE(K.LaunchFold(1).IsNull());
    EXPECT_TRUE(K.LaunchFold(3).IsNull());
    EXPECT_EQ(messages.shown.size(), 1) << "no damaged file";
}

TEST_F(PrefsWindowTest, CancelPutsTheSlotsBackAndOkWithoutChangesWritesNothing) {
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem first = program(QStringLiteral("first"));
    K.LaunchFold(1) = first;
    // Offsets and icon differ from what an emptied slot holds (0, 0 and icon 1), so the checks
    // after Cancel can tell a restored slot from a cleared one.
    K.LaunchHor(1) = 5;
    K.LaunchVer(1) = -4;
    K.LaunchIconIndex(1) = 20;
    PrefsWindow* w = open();
    messages.yesNoAnswer = true;
    Click(w, QStringLiteral("PushClear(1)"));
    // Clear and Find Program change the shared slots at once, while the window is still open. That
    // is why Cancel has to put them back and cannot simply close the window.
    EXPECT_TRUE(K.LaunchFold(1).IsNull());
    EXPECT_EQ(K.LaunchIconIndex(1), 1);
    dialogs.answers = {program(QStringLiteral("second"))};
    Click(w, QStringLiteral("PushAssign(3)"));
    EXPECT_FALSE(K.LaunchFold(3).IsNull());
    w->CheckComma->click();
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    EXPECT_EQ(K.LaunchFold(1).Path(), first.Path());
    EXPECT_EQ(K.LaunchHor(1), 5);
    EXPECT_EQ(K.LaunchVer(1), -4);
    EXPECT_EQ(K.LaunchIconIndex(1), 20);
    EXPECT_TRUE(K.LaunchFold(3).IsNull());
    EXPECT_FALSE(K.bComma);
    EXPECT_TRUE(prefFiles().isEmpty()) << prefFiles().join(' ').toStdString();

    // OK with a switch ticked and unticked again, and a slot left as it was.
    w = open();
    // Two clicks bring the box back to where it started, and OK then has nothing to store: the
    // final state counts, not the clicking.
    w->CheckSaveScores->click();
    w->CheckSaveScores->click();
    Click(w, QStringLiteral("PushOK"));
    Flush();
    EXPECT_TRUE(prefFiles().isEmpty()) << prefFiles().join(' ').toStdString();
    // Choosing the program a slot already holds counts as a change.
    w = open();
    dialogs.answers = {first};
    Click(w, QStringLiteral("PushAssign(1)"));
    Click(w, QStringLiteral("PushOK"));
    Flush();
    // File names count slots from 1, so slot index 1 is stored under 2. It is the only file,
    // because the switches and the other slots were left alone.
    EXPECT_EQ(prefFiles(), QStringList{QStringLiteral("LaunchProg2Pref")});
}

TEST_F(PrefsWindowTest, OnlyAProgramFileCanFillASlotAndAnEmptySlotHasNoIconToChoose) {
    auto& K = AlgebraCompKestal::P();
    PrefsWindow* w = open();
    // Two ways of not being a program: a file without execute permission, and a folder. Each is
    // refused with a message of its own, and the slot stays empty.
    dialogs.answers = {program(QStringLiteral("notes.txt"), false), fw::FolderItem(home->path())};
    Click(w, QStringLiteral("PushAssign(0)"));
    Click(w, QStringLiteral("PushAssign(0)"));
    EXPECT_EQ(messages.headlines(),
              (QStringList{QStringLiteral("Not a Program."), QStringLiteral("Not a Program.")}));
    EXPECT_TRUE(K.LaunchFold(0).IsNull());
    EXPECT_EQ(w->EditProg1[0]->toPlainText(), QStringLiteral("No program selected."));
    // A cancelled dialog changes nothing and says nothing.
    messages.shown.clear();
    // Both prepared answers are used up, so this dialog returns a null item, as a cancelled one
    // does.
    Click(w, QStringLiteral("PushAssign(0)"));
    EXPECT_TRUE(messages.shown.isEmpty());

    // The action is called directly because the button of an empty slot is off and a click on it
    // would not get through.
    w->BevelAssign_Action(4);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("No Program Selected."));
    // Slot index 4 is program 5 to the user. The comparison heeds capital letters, so a change to
    // the wording of the message has to be made here as well.
    EXPECT_TRUE(messages.shown[0].explanation.contains(QStringLiteral("'FInd Program 5'")));
    // The slot asked for is noted even though the chooser does not open.
    EXPECT_EQ(K.iBevel, 4);
    EXPECT_EQ(GetIconWindow::Existing(), nullptr);
}

TEST_F(PrefsWindowTest, ASlotStartsItsProgramFileAndRefusesAnythingElse) {
    const QString marker = home->filePath(QStringLiteral("started"));
    const fw::FolderItem runnable = program(QStringLiteral("helper"), true, marker);
    EXPECT_TRUE(HelperPrograms::Launch(runnable));
    // Launch() may return before the helper has done its work, so the test waits for the marker.
    // The file shows that the program really ran, which the returned true alone would not.
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(marker); })) << "the program never ran";
    EXPECT_TRUE(messages.shown.isEmpty());

    struct Row {
        const char* name;
        fw::FolderItem item;
        const char* headline;
    };
    const Row rows[] = {
        {"missing", fw::FolderItem(home->filePath(QStringLiteral("gone"))), "Program Not Found."},
        {"no slot program", fw::FolderItem(), "Program Not Found."},
        {"not executable", program(QStringLiteral("plain"), false), "Not a Program."},
        {"a folder", fw::FolderItem(home->path()), "Not a Program."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that the count of one below belongs to this launch alone.
        messages.shown.clear();
        EXPECT_FALSE(HelperPrograms::Launch(row.item));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].message, QString::fromLatin1(row.headline));
    }
    // A program file that cannot be started (no interpreter) is reported too.
    const QString broken = home->writeFile(QStringLiteral("programs/broken"), "#!/no/such/interpreter\n");
    // With the execute permission set, the file passes as a program and the failure comes only at
    // the start itself. That is why the headline differs from the one for a plain file.
    QFile::setPermissions(broken, QFile::permissions(broken) | QFileDevice::ExeOwner);
    messages.shown.clear();
    EXPECT_FALSE(HelperPrograms::Launch(fw::FolderItem(broken)));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Unable to Launch Program."));
}

// Builds on the preferences fixture for its drawn squares, its program files and the closing of
// the chooser in TearDown.
class IconChooserTest : public PrefsWindowTest {
  protected:
    GetIconWindow* openFor(int slot, int icon, int hor, int ver) {
        auto& K = AlgebraCompKestal::P();
        // The slot is written in full on each call, so a later opening in the same test does not
        // depend on what the earlier one stored. The previous chooser has to be closed and flushed
        // first, or Instance() would hand back the old window.
        K.LaunchFold(slot) = program(QStringLiteral("p%1").arg(slot));
        K.LaunchIconIndex(slot) = icon;
        K.LaunchHor(slot) = hor;
        K.LaunchVer(slot) = ver;
        // The chooser takes no argument: iBevel tells it which slot to work on, so it is set
        // before the window is made.
        K.iBevel = slot;
        GetIconWindow* g = GetIconWindow::Instance();
        g->show();
        return g;
    }
    // Where the black square of a program icon starts in a 16 by 16 picture.
    static QPoint squareAt(const fw::Picture& p) {
        const QImage& img = p.image();
        // Goes row by row from the top and stops at the first pixel that is not fully transparent,
        // which is the square's top left corner. A picture with nothing drawn in it gives (-1,
        // -1).
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0) return {x, y};
        return {-1, -1};
    }
};

TEST_F(IconChooserTest, OpensOnTheSlotsChoiceWithTheGridDrawnAtItsOffsets) {
    GetIconWindow* g = openFor(2, 13, 3, 2);
    // The instructions take the lines they need at the desktop's font; everything under
    // them moves down by what they took beyond the free room below them, and the window
    // grows by as much.
    expectFits(g->StaticText4);
    EXPECT_EQ(g->StaticText4->geometry().topLeft(), QPoint(20, 102));
    // The grid starts at 174 when the instructions need no extra room. If they need 15 pixels
    // more, the first button is at 189, below is 15 and the window is 393 high.
    const int below = g->IconButtons[0]->y() - 174;
    // A small font must not pull the grid up: the layout only ever grows.
    EXPECT_GE(below, 0);
    // bottom() is the last row inside the label, one less than top plus height. A label ending at
    // row 170 puts the grid at 174, with three free rows between.
    EXPECT_EQ(g->StaticText4->geometry().bottom() + 4, g->IconButtons[0]->y())
        << "the grid keeps the gap of the fitting under the instructions";
    EXPECT_EQ(g->size(), QSize(392, 378 + below));
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Select Icon..."));
    EXPECT_EQ(g->PushOK->geometry(), QRect(304, 318 + below, 68, 20));
    EXPECT_EQ(g->PushCancel->geometry(), QRect(224, 318 + below, 68, 20));
    EXPECT_EQ(g->Separator1->y(), 266 + below);
    EXPECT_EQ(g->BevelSelected->y(), 280 + below);
    EXPECT_EQ(g->StaticText4->font(), QApplication::font()) << "the desktop's font at its size";
    EXPECT_EQ(g->StaticHor->text(), QStringLiteral("3"));
    EXPECT_EQ(g->StaticVer->text(), QStringLiteral("2"));
    EXPECT_EQ(g->SliderHorOffset->value(), 3);
    EXPECT_EQ(g->BevelSelected->iMyIconIndex, 13);
    // Twelve icons to a row, 30 pixels apart each way. Icon 13 is in column 1 of row 1, at x 50
    // and y 204 + below.
    for (int i = 0; i < GetIconWindow::kIcons; ++i)
        EXPECT_EQ(g->IconButtons[i]->pos(), QPoint(20 + 30 * (i % 12), 174 + below + 30 * (i / 12))) << i;
    EXPECT_EQ(squareAt(g->IconButtons[13]->IconPicture()), QPoint(3, 2));
    EXPECT_EQ(squareAt(g->IconButtons[35]->IconPicture()), QPoint(3, 2));
    // Index 12 is drawn at 32 pixels and halved without smoothing: the square drawn from
    // (3, 2) shows from (2, 1), taking every second pixel.
    EXPECT_EQ(squareAt(g->IconButtons[12]->IconPicture()), QPoint(2, 1));
    // The top row shows the stored pictures themselves.
    EXPECT_EQ(g->IconButtons[5]->IconPicture().image(), StoredPictures::IconOfIndex(5)->image());

    const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
    if (!shots.isEmpty()) g->grab().save(shots + QStringLiteral("/icon_chooser.png"));
}

TEST_F(IconChooserTest, OkStoresTheChoiceOfTheClickAndCancelStoresNothing) {
    auto& K = AlgebraCompKestal::P();
    // OK without a click writes the slot's own values back, even after the sliders moved.
    GetIconWindow* g = openFor(1, 12, 3, -2);
    g->SliderHorOffset->setValue(-16);
    EXPECT_EQ(g->StaticHor->text(), QStringLiteral("-16"));
    Click(g, QStringLiteral("PushOK"));
    Flush();
    EXPECT_EQ(K.LaunchIconIndex(1), 12);
    EXPECT_EQ(K.LaunchHor(1), 3);
    EXPECT_EQ(K.LaunchVer(1), -2);

    // A click takes the offsets in force; later slider moves change the grid only.
    g = openFor(1, 12, 3, -2);
    // These offsets differ from the slot's 3 and -2, so the values stored at the end can only have
    // come from the click on icon 20.
    g->SliderHorOffset->setValue(5);
    g->SlideVerOffset->setValue(6);
    g->IconButtons[20]->click();
    EXPECT_EQ(squareAt(g->BevelSelected->IconPicture()), QPoint(5, 6));
    g->SliderHorOffset->setValue(0);
    EXPECT_EQ(squareAt(g->BevelSelected->IconPicture()), QPoint(5, 6));
    // The grid follows both sliders as they stand now: across is back at 0, while down is still 6.
    EXPECT_EQ(squareAt(g->IconButtons[20]->IconPicture()), QPoint(0, 6));
    Click(g, QStringLiteral("PushOK"));
    Flush();
    EXPECT_EQ(K.LaunchIconIndex(1), 20);
    // The 5 in force at the click is stored, not the 0 the slider shows when OK is pressed.
    EXPECT_EQ(K.LaunchHor(1), 5);
    EXPECT_EQ(K.LaunchVer(1), 6);

    // A stored picture is shown as it is, and takes the offsets too.
    g = openFor(1, 20, 5, 6);
    // Only the sideways slider moves, so the slot's 6 down stays in force when the icon is
    // clicked.
    g->SliderHorOffset->setValue(-7);
    g->IconButtons[3]->click();
    EXPECT_EQ(g->BevelSelected->IconPicture().image(), StoredPictures::IconOfIndex(3)->image());
    Click(g, QStringLiteral("PushOK"));
    Flush();
    EXPECT_EQ(K.LaunchIconIndex(1), 3);
    EXPECT_EQ(K.LaunchHor(1), -7);

    g = openFor(1, 3, -7, 6);
    // The icon and an offset are both changed and the choice is made by a click, so OK would have
    // stored 30 and 9. Cancel has to drop them together.
    g->SlideVerOffset->setValue(9);
    g->IconButtons[30]->click();
    Click(g, QStringLiteral("PushCancel"));
    Flush();
    EXPECT_EQ(K.LaunchIconIndex(1), 3);
    EXPECT_EQ(K.LaunchHor(1), -7);
    EXPECT_EQ(K.LaunchVer(1), 6);
}

} // namespace
