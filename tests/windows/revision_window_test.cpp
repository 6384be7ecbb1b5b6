// The revision material window driven on the offscreen platform: its controls and
// opening layout, the rows and their buttons, type, assignment, totals, the questions
// before closing, its menus, the password step in front of it, and a picture of it for a
// person to look at. Its template files are tested in revision_window_templates_test.cpp.
#include "RevisionWindowFixture.h"

using namespace velquin::test;

namespace {

TEST_F(RevisionWindowTest, EveryControlIsNamedAndTheWindowOpensAsLaidOut) {
    const char* names[] = {
        "PushOK",       "PushCancel",   "StaticEndQues",    "StaticStartQues", "PopStartQues",
        "PopEndQues",   "StateCreate",  "RadioInteractive", "RadioExample",    "RadioWorkAndSol",
        "RadioTest",    "Separator1",   "StaticChapter",    "StaticExer",      "PopupChapter",
        "PopupExer",    "PushAdd",      "PushRemove",       "ListSelections",  "StaticHeading1",
        "EditHeading1", "PopupAssign",  "PushSaveTemp",     "PushOpenTemp",    "StaticAssign",
        "PushMoveUp",   "PushMoveDown", "PushClearAll",     "StaticTotal",     "StaticMarks",
        "PopupMarks",   "StaticNumber", "PopupAssNumber",   "PushModify",      "StaticTotalMarks"};
    for (const char* n : names)
        Child<QWidget>(w, QString::fromLatin1(n));
    QWidget* content = w->centralWidget();
    for (QObject* o : content->children())
        if (auto* c = qobject_cast<QWidget*>(o)) {
            EXPECT_FALSE(c->objectName().isEmpty()) << c->metaObject()->className();
        }

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Create Revision Material..."));
    EXPECT_EQ(content->size(), QSize(800, 524));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(w->PopupChapter->count(), 15);
    EXPECT_EQ(w->PopupChapter->itemText(14), QStringLiteral("15.  Linear Relationships"));
    EXPECT_EQ(w->PopupChapter->currentIndex(), -1);
    EXPECT_EQ(w->PopupAssign->count(), 16);
    EXPECT_EQ(w->PopupAssign->currentText(), QStringLiteral("16.  Revision"));
    EXPECT_EQ(w->iCurrAssignIndex, 15);
    EXPECT_EQ(w->PopupAssNumber->count(), 50);
    EXPECT_EQ(w->PopupAssNumber->currentIndex(), -1);
    EXPECT_EQ(w->PopupMarks->currentText(), QStringLiteral("1"));
    for (const char* n : {"PushRemove", "PushAdd", "PushModify", "PushMoveUp", "PushMoveDown", "PushClearAll",
                          "PopupExer", "StaticExer", "PopStartQues", "PopEndQues"})
        EXPECT_FALSE(enabled(n)) << n;
    EXPECT_TRUE(w->RadioInteractive->isChecked());
    EXPECT_EQ(w->RadioWorkAndSol->text().remove(QStringLiteral("&&")).count(QLatin1Char('&')), 0);
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  0"));
    EXPECT_EQ(w->StaticTotalMarks->text(), QStringLiteral("Total Test Marks:  0"));
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(K.bQues);
    EXPECT_FALSE(K.bEg || K.bWsh || K.bSol);
    EXPECT_TRUE(K.SetQuestion.isEmpty());
    EXPECT_TRUE(w->ListSelections->isColumnHidden(4));

    // The buttons as placed from the window's width W: Preview at W - 112, Exit at
    // W - 476, Save Template... at W - 396, Open Template... at W - 254.
    const int W = content->width();
    ASSERT_EQ(W, 800);
    struct Place {
        const char* name;
        int left, width;
    };
    const Place places[] = {
        {"PushOK", W - 112, 92},        {"PushCancel", W - 476, 68},   {"PushSaveTemp", W - 396, 130},
        {"PushOpenTemp", W - 254, 130}, {"PushMoveUp", W - 112, 92},   {"PushMoveDown", W - 112, 92},
        {"PushRemove", W - 112, 92},    {"PushClearAll", W - 112, 92}, {"PushAdd", 158, 92}};
    for (const Place& p : places) {
        const QRect g = Child<QWidget>(w, QString::fromLatin1(p.name))->geometry();
        EXPECT_EQ(g.left(), p.left) << p.name;
        EXPECT_EQ(g.width(), p.width) << p.name;
    }
    EXPECT_EQ(w->PushModify->x() - w->PushAdd->x(), 104);
    EXPECT_EQ(w->StaticEndQues->x(), w->PopStartQues->x() + w->PopStartQues->width() + 8);
    EXPECT_EQ(w->PopEndQues->x(), w->StaticEndQues->x() + w->StaticEndQues->width() + 8);
    EXPECT_EQ(w->PushOK->y(), 484);
    EXPECT_EQ(w->StaticTotal->y(), 384) << "labels sit 2 pixels higher";
    EXPECT_EQ(w->ListSelections->geometry(), QRect(20, 96, 760, 214));
    // Every control lies inside the window.
    for (QWidget* c : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(content->rect().contains(c->geometry())) << c->objectName().toStdString();
}

// Tab goes through the window as it is laid out: row by row from the top, each row from
// the left, and the list of selections gives it back at one press.
TEST_F(RevisionWindowTest, TabFollowsTheLayout) {
    fill();
    w->ListSelections->selectRow(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* content = w->centralWidget();
    QList<QWidget*> visited;
    w->RadioInteractive->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 60; ++k) {
        QWidget* f = QApplication::focusWidget();
        if (!f || visited.contains(f)) break;
        visited << f;
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    }
    ASSERT_GE(visited.size(), 15) << "Tab stops at every enabled control";
    QStringList names, laidOut;
    QList<QWidget*> sorted = visited;
    // Controls whose middles lie within a few pixels of each other stand in one row.
    auto middle = [content](QWidget* c) { return c->mapTo(content, QPoint(0, c->height() / 2)).y(); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](QWidget* a, QWidget* b) { return middle(a) < middle(b); });
    QHash<QWidget*, int> rowOf;
    for (int i = 0, row = 0; i < sorted.size(); ++i) {
        if (i > 0 && middle(sorted[i]) - middle(sorted[i - 1]) > 6) ++row;
        rowOf[sorted[i]] = row;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](QWidget* a, QWidget* b) {
        return rowOf[a] != rowOf[b] ? rowOf[a] < rowOf[b]
                                    : a->mapTo(content, QPoint()).x() < b->mapTo(content, QPoint()).x();
    });
    for (QWidget* c : visited)
        names << c->objectName();
    for (QWidget* c : sorted)
        laidOut << c->objectName();
    EXPECT_EQ(names, laidOut);
}

TEST_F(RevisionWindowTest, RowsAreAddedInsertedMovedRemovedAndNeverOverlap) {
    add(1, 3, 1, 5);
    EXPECT_EQ(cells(0), (QStringList{"1.  Whole Numbers", "3.  Addition", "1", "5", "QWHO3", "1"}));
    EXPECT_EQ(w->SelectedRow(), -1) << "an append leaves nothing selected";
    EXPECT_FALSE(w->bHasSavedTemplate);

    // 5-10 of the same exercise shares question 5.
    add(1, 3, 5, 10);
    EXPECT_EQ(w->ListSelections->rowCount(), 1);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Overlapping Exercise Selections."));
    EXPECT_EQ(w->SelectedRow(), 0);
    w->ListSelections->clearSelection();
    add(1, 3, 6, 10, 3);
    add(1, 4, 1, 2);
    ASSERT_EQ(w->ListSelections->rowCount(), 3);

    // Insert above the selected row, which stays selected.
    w->ListSelections->selectRow(1);
    add(1, 5, 1, 1);
    EXPECT_EQ(cells(1)[4], QStringLiteral("QWHO5"));
    EXPECT_EQ(w->SelectedRow(), 2);
    EXPECT_EQ(cells(2)[2], QStringLiteral("6"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  13"));
    EXPECT_EQ(w->StaticTotalMarks->text(), QStringLiteral("Total Test Marks:  23"));

    // Button states follow the selection.
    w->ListSelections->selectRow(0);
    EXPECT_TRUE(enabled("PushRemove"));
    EXPECT_FALSE(enabled("PushMoveUp"));
    EXPECT_TRUE(enabled("PushMoveDown"));
    w->ListSelections->selectRow(3);
    EXPECT_TRUE(enabled("PushMoveUp"));
    EXPECT_FALSE(enabled("PushMoveDown"));
    // Modify only while the row's exercise is the one in the editors.
    w->ListSelections->selectRow(1);
    EXPECT_TRUE(enabled("PushModify")) << "the editors hold exercise 5 of the last add";
    w->ListSelections->selectRow(2);
    EXPECT_FALSE(enabled("PushModify"));
    w->PopupExer->setCurrentIndex(2);
    EXPECT_TRUE(enabled("PushModify"));

    // Move Up takes all six cells with it.
    const QStringList moved = cells(2);
    Click(w, QStringLiteral("PushMoveUp"));
    EXPECT_EQ(cells(1), moved);
    EXPECT_EQ(w->SelectedRow(), 1);

    // Modify to a range overlapping only its own old range.
    w->PopStartQues->setCurrentIndex(7);
    w->PopEndQues->setCurrentIndex(11);
    Click(w, QStringLiteral("PushModify"));
    EXPECT_EQ(cells(1)[2], QStringLiteral("8"));
    EXPECT_EQ(cells(1)[3], QStringLiteral("12"));
    // ... but not onto the range of another row of the exercise.
    w->PopStartQues->setCurrentIndex(0);
    Click(w, QStringLiteral("PushModify"));
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Overlapping Exercise Selections."));
    EXPECT_EQ(cells(1)[2], QStringLiteral("8"));

    // Removing the last row selects the new last row.
    w->ListSelections->selectRow(3);
    Click(w, QStringLiteral("PushRemove"));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    EXPECT_EQ(w->SelectedRow(), 2);

    // Start and end keep their order.
    w->PopStartQues->setCurrentIndex(9);
    w->PopEndQues->setCurrentIndex(4);
    EXPECT_EQ(w->PopStartQues->currentText(), QStringLiteral("5"));
    w->PopStartQues->setCurrentIndex(7);
    EXPECT_EQ(w->PopEndQues->currentText(), QStringLiteral("8"));

    // Clear All on unsaved rows asks; "No" keeps everything.
    talk.yesNo = {false, true};
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(w->ListSelections->rowCount(), 0);
    EXPECT_FALSE(enabled("PushClearAll"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  0"));
}

TEST_F(RevisionWindowTest, FiftyQuestionsAreTheLimitAndTheRowStillGoesIn) {
    add(1, 3, 1, 25);
    add(1, 5, 1, 25);
    EXPECT_FALSE(talk.headlines().contains(QStringLiteral("Too Many Questions.")));
    add(1, 7, 1, 1);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Too Many Questions."));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    EXPECT_EQ(AlgebraCompKestal::P().NumberOfQuestions, 51);
    // A preview of 51 is refused and builds nothing.
    w->PopupAssNumber->setCurrentIndex(0);
    w->EditHeading1->setText(QStringLiteral("Big"));
    int runs = 0;
    const auto saved = MiscQuestions::Hooks();
    MiscQuestions::Hooks().runSet = [&] { ++runs; };
    Click(w, QStringLiteral("PushOK"));
    MiscQuestions::Hooks() = saved;
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RevisionWindowTest, TheAssignmentFollowsTheRowsChapter) {
    // With an empty list an assignment also picks the chapter in the editors.
    w->PopupAssign->setCurrentIndex(5);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("6.  Decimals"));
    w->PopupAssign->setCurrentIndex(15);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("6.  Decimals"));

    // Assigned to chapter 7, a first row of chapter 3 moves it to chapter 3.
    w->PopupAssign->setCurrentIndex(6);
    add(3, 1, 1, 2);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 2);
    EXPECT_EQ(w->iChapAssignIndex, 2);
    // Another chapter is refused and the choice goes back.
    w->PopupAssign->setCurrentIndex(4);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Assign to Chapter Choices"));
    EXPECT_EQ(w->PopupAssign->currentIndex(), 2);
    w->PopupAssign->setCurrentIndex(15);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
    // A row of a second chapter leaves only Revision.
    add(5, 1, 1, 2);
    EXPECT_EQ(w->iChapAssignIndex, 15);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
    w->PopupAssign->setCurrentIndex(2);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
}

TEST_F(RevisionWindowTest, TheTypeChangesLabelsHeadingCaptionAndFlagsButNotTheSavedState) {
    add(1, 3, 1, 12);
    w->bHasSavedTemplate = true;
    struct Case {
        CrossRadioButton* MiscQuestions::*radio;
        const char *exer, *start, *end, *heading, *caption, *total;
        bool q, eg, wsh;
    };
    const Case cases[] = {
        {&MiscQuestions::RadioExample, "Top&ic:", "Start at Exam&ple:", "E&nd at Example:", "Topic",
         "&Create", "Total Examples:  12", false, true, false},
        {&MiscQuestions::RadioTest, "Top&ic:", "Start at &Question:", "E&nd at Question:", "Topic", "&Create",
         "Total Questions:  12", false, false, true},
        {&MiscQuestions::RadioWorkAndSol, "Top&ic:", "Start at &Question:", "E&nd at Question:", "Topic",
         "&Create", "Total Questions:  12", false, false, true},
        {&MiscQuestions::RadioInteractive, "Exerc&ise:", "Start at &Question:", "E&nd at Question:",
         "Exercise", "&Preview", "Total Questions:  12", true, false, false},
    };
    for (const Case& c : cases) {
        (w->*c.radio)->click();
        EXPECT_EQ(w->StaticExer->text(), QString::fromLatin1(c.exer));
        EXPECT_EQ(w->StaticStartQues->text(), QString::fromLatin1(c.start));
        EXPECT_EQ(w->StaticEndQues->text(), QString::fromLatin1(c.end));
        EXPECT_EQ(w->ListSelections->horizontalHeaderItem(1)->text(), QString::fromLatin1(c.heading));
        EXPECT_EQ(w->PushOK->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->StaticTotal->text(), QString::fromLatin1(c.total));
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.bQues, c.q);
        EXPECT_EQ(K.bEg, c.eg);
        EXPECT_EQ(K.bWsh, c.wsh);
        EXPECT_EQ(K.bSol, c.wsh);
        EXPECT_TRUE(w->bHasSavedTemplate);
    }
}

TEST_F(RevisionWindowTest, TypedNamesWithMarkupOrPathCharactersAreRefused) {
    fill();
    const fw::FolderItem file(folder("user") + QStringLiteral("/bad.txt"));
    for (const char* name : {"Re<b>vision", "a/b", "Tilde~name", "..\\up"}) {
        w->EditHeading1->setText(QString::fromLatin1(name));
        dialogs.saves = {file};
        Click(w, QStringLiteral("PushSaveTemp"));
        EXPECT_EQ(talk.headlines().last(), QStringLiteral("Invalid Name.")) << name;
        EXPECT_TRUE(dialogs.saves.size() == 1) << "no save dialog for " << name;
        dialogs.saves.clear();
    }
    EXPECT_FALSE(file.Exists());
}

TEST_F(RevisionWindowTest, ClosingWithUnsavedRowsAsksAndStaysOpenWhenTheSaveDidNotHappen) {
    add(1, 3, 1, 5);
    // The close box: "Yes", but the selections are incomplete, so nothing is saved.
    talk.yesNo = {true};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Save Revision Template Data?")));
    EXPECT_EQ(talk.headlines().last(),
              QStringLiteral("Assign a Number to the Exercise, Example Sheet or Worksheet."));
    EXPECT_TRUE(w->isVisible());
    // Exit: "Yes" and a cancelled save dialog keeps the window too.
    w->PopupAssNumber->setCurrentIndex(1);
    w->EditHeading1->setText(QStringLiteral("Revision"));
    talk.yesNo = {true, true};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    ASSERT_EQ(MiscQuestions::Existing(), w);
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    // "No" lets it go.
    talk.yesNo = {false};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    w = nullptr;
    // A new window starts empty; a title without rows closes without a question.
    w = MiscQuestions::Instance();
    w->show();
    w->EditHeading1->setText(QStringLiteral("Only a title"));
    EXPECT_TRUE(w->close());
    w = nullptr;
}

// "Save Revision Template Data?" ended without an answer (its box closed, or the
// session ending) neither saves nor lets the rows go: whatever asked does not happen.
TEST_F(RevisionWindowTest, AQuestionEndedWithoutAnAnswerKeepsTheRowsAndTheWindow) {
    fill();
    const RevisionTemplate::Template before = w->CurrentTemplate();
    talk.yesNo = {std::nullopt};
    EXPECT_FALSE(w->close()) << "the close box";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    ASSERT_EQ(MiscQuestions::Existing(), w) << "Exit";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushOpenTemp"));
    EXPECT_EQ(dialogs.openCount, 0) << "no other template opened over the rows";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(talk.headlines().count(QStringLiteral("Save Revision Template Data?")), 3);
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Delete Revision Template Contents.")));
    EXPECT_EQ(w->CurrentTemplate(), before);
    EXPECT_FALSE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
}

TEST_F(RevisionWindowTest, TheRightTeacherPasswordOpensTheWindowAndTheWrongOneNothing) {
    w->bHasSavedTemplate = true;
    w->close();
    Flush();
    w = nullptr;
    TempDir program;
    program.writeFile(QStringLiteral("bin/velquin"), "program");
    program.writeFile(QStringLiteral("bin/resources/settings/.keep"), "");
    UF::SetExecutableFileForTesting(program.filePath(QStringLiteral("bin/velquin")));
    PWord::InstallOpener();
    MiscQuestions::InstallOpener();
    // With the window installed, "Create Revision Material..." is offered again.
    ProgramServices::DisableCommandsWithoutWindows(true);
    EXPECT_TRUE(MainMenuMisc()->Enabled());
    auto attempt = [&](const QString& typed) {
        PWord::ShowFor(MainMenuMisc());
        Child<QLineEdit>(PWord::Existing(), QStringLiteral("PassBox"))->setText(typed);
        Click(PWord::Existing(), QStringLiteral("PushOK"));
        Flush();
    };
    attempt(QStringLiteral("wrong password"));
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Incorrect Password."));
    attempt(QStringLiteral("VelquinHub"));
    ASSERT_NE(MiscQuestions::Existing(), nullptr);
    EXPECT_TRUE(MiscQuestions::Existing()->isVisible());
    EXPECT_EQ(PWord::Existing(), nullptr);
    w = MiscQuestions::Existing();
    UF::SetExecutableFileForTesting(QString());
    PWord::Hooks() = {};
    ChangePresentation1::Openers().showPasswordWindow = {};
    MenuBar1::ResetShared();
}

TEST_F(RevisionWindowTest, APictureOfTheWindowForAPersonToLookAt) {
    fill();
    add(3, 2, 4, 6, 5);
    w->RadioTest->click();
    w->ListSelections->selectRow(1);
    const QImage picture = w->grab().toImage();
    EXPECT_EQ(picture.width(), w->width());
    const QString out = QStringLiteral(PRINT_PICTURES_DIR) + QStringLiteral("/revision_window.png");
    QDir().mkpath(QStringLiteral(PRINT_PICTURES_DIR));
    EXPECT_TRUE(picture.save(out));
    // The example sheet's wording, and the window as it opens, for a look too.
    w->RadioExample->click();
    EXPECT_TRUE(w->grab().toImage().save(QStringLiteral(PRINT_PICTURES_DIR) +
                                         QStringLiteral("/revision_window_example.png")));
    // No two controls overlap, and every label holds its text.
    const QList<QWidget*> controls = w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            if (controls[a]->isVisible() && controls[b]->isVisible()) {
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                    << controls[a]->objectName().toStdString() << " and "
                    << controls[b]->objectName().toStdString();
            }
    for (auto* label : w->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // A label's keyboard letter is drawn underlined, not as an ampersand.
        const int needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width();
        EXPECT_LE(needed, label->width()) << label->objectName().toStdString();
    }
    for (auto* b : w->centralWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        QString text = b->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        const int extra = qobject_cast<QRadioButton*>(b) ? 22 : 8;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(text) + extra, b->width())
            << b->objectName().toStdString();
    }
}

TEST_F(RevisionWindowTest, ADoubleClickLoadsTheRowIntoTheEditors) {
    add(1, 3, 2, 6, 4);
    add(3, 2, 1, 3, 1);
    ASSERT_EQ(w->PopupChapter->currentText(), QStringLiteral("3.  Multiples and Factors"));
    w->ListSelections_CellClick(1, 0);
    w->ListSelections_CellClick(0, 1);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("1.  Whole Numbers"));
    EXPECT_EQ(w->PopupExer->currentText(), QStringLiteral("3.  Addition"));
    EXPECT_EQ(w->PopStartQues->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->PopEndQues->currentText(), QStringLiteral("6"));
    EXPECT_EQ(w->PopupMarks->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->TempSetQues, QStringLiteral("QWHO3"));
    EXPECT_EQ(w->SelectedRow(), 0);
    EXPECT_TRUE(w->PushModify->isEnabled());
}

TEST_F(RevisionWindowTest, APreviewHidesTheWindowRunsTheSetAndLeavesTheRowsAsTheyWere) {
    fill();
    w->RadioTest->click();
    const RevisionTemplate::Template before = w->CurrentTemplate();
    w->bHasSavedTemplate = false;
    bool hidden = false;
    int items = 0, marksAtFirst = 0;
    QString chapterHeading;
    const auto saved = MiscQuestions::Hooks();
    MiscQuestions::Hooks().runSet = [&] {
        const auto& K = AlgebraCompKestal::P();
        hidden = !w->isVisible();
        items = K.NumberOfQuestions;
        marksAtFirst = K.MarksAry(1);
        chapterHeading = K.ChapterHeading;
    };
    Click(w, QStringLiteral("PushOK"));
    MiscQuestions::Hooks() = saved;
    EXPECT_TRUE(hidden);
    EXPECT_EQ(items, 13);
    EXPECT_EQ(marksAtFirst, 2);
    EXPECT_EQ(chapterHeading, QStringLiteral("Test:  Revision"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(AlgebraCompKestal::P().MarksAry.Ubound(), -1);
    EXPECT_EQ(w->CurrentTemplate(), before);
    EXPECT_FALSE(w->bHasSavedTemplate) << "a preview does not save";
}

TEST_F(RevisionWindowTest, TheContentsWindowIsHiddenWhileTheWindowIsOpen) {
    w->close();
    Flush();
    TopicsScreen* topics = TopicsScreen::Instance();
    topics->show();
    w = MiscQuestions::Instance();
    w->show();
    EXPECT_FALSE(topics->isVisible());
    // Escape is Exit.
    Key(w, Qt::Key_Escape);
    Flush();
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    EXPECT_TRUE(topics->isVisible());
    w = nullptr;
    topics->close();
    Flush();
}

// Tab into the table puts the focus on a row, and that row is the one Remove, Move Up and
// Move Down act on: they are enabled at once, with no Space to choose it first.
TEST_F(RevisionWindowTest, ARowWithTheFocusCanBeRemoved) {
    fill();
    // The first row is current, as focus and arrows leave it, and no row is chosen.
    w->ListSelections->selectionModel()->setCurrentIndex(w->ListSelections->model()->index(0, 0),
                                                         QItemSelectionModel::NoUpdate);
    w->ListSelections->clearSelection();
    ASSERT_FALSE(enabled("PushRemove"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->RadioInteractive->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 60 && !w->ListSelections->hasFocus(); ++k)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(w->ListSelections->hasFocus());
    EXPECT_TRUE(enabled("PushRemove"));
    EXPECT_TRUE(enabled("PushMoveDown"));
    Click(w, QStringLiteral("PushRemove"));
    EXPECT_EQ(w->ListSelections->rowCount(), 1);
    EXPECT_EQ(cells(0).mid(0, 4), QStringList({QStringLiteral("1.  Whole Numbers"), cells(0).at(1),
                                               QStringLiteral("2"), QStringLiteral("4")}))
        << "the focused first row was removed";
}

} // namespace
