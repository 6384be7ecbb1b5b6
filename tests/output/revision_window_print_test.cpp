// A worksheet with its solutions made in the revision material window and printed
// through the program's print path into a PDF: the window builds the set from its rows,
// the question cycle generates it, and the printed pages hold every question.
#include "PrintFixture.h"

#include "AlgebraCompKestal.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "CoreContract.h"
#include "CycleUi.h"
#include "DefineRowsColumns.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "RevisionWindow.h"
#include "TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Prints each pass of the set as its scorecard comes up: the worksheet, then the solutions.
class PrintingUi final : public CycleUi {
  public:
    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int, int) override {}
    void RepaintQuestions() override {}
    void DrawLastQuestion() override {}
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    std::optional<fw::Variant> AskAnswer() override { return fw::Variant(QStringLiteral("A")); }
    bool ShowResponse(const QString&) override { return false; }
    void ShowResult(const ScoreCard&) override {
        const auto& K = AlgebraCompKestal::P();
        questions << K.NumberOfQuestions;
        windowHidden << (MiscQuestions::Existing() && !MiscQuestions::Existing()->isVisible());
        printed << printtest::PrintSetToPdf(QStringLiteral("revision_window_%1").arg(printed.size() + 1));
    }
    void ShowMessage(const QString& headline, const QString&, const QString& explanation) override {
        messages << headline + QStringLiteral(" ") + explanation;
    }
    void ShowExerciseChooser() override {}
    QList<printtest::PdfResult> printed;
    QList<int> questions;
    QList<bool> windowHidden;
    QStringList messages;
};

class NoSaving final : public CycleSaving {
  public:
    void SaveScore() override {}
    void AutoSaveQandA() override {}
    void ExitExerciseAndSave() override {}
};

TEST(RevisionWindowPrint, AWorksheetMadeInTheWindowPrintsItsQuestionsAndSolutionsToPdf) {
    velquin::test::TempHome home;
    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    FormatModule::ResetProperties();
    ControlStructure::ResetProperties();
    AlgebraCompKestal::DrawServicesReset();
    auto& K = AlgebraCompKestal::P();
    K.StartRan.SetSeed(17);
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.sComma = QStringLiteral(" ");
    K.SC = QStringLiteral("$");
    K.sCopyright = QStringLiteral("Copyright 2026 - Velquin Learning");
    AlgebraCompKestal::DefineRowsColumns();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    PrintingUi ui;
    NoSaving saving;
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);

    MiscQuestions* w = MiscQuestions::Instance();
    w->show();
    auto add = [&](int chapter, int exercise, int start, int end) {
        w->PopupChapter->setCurrentIndex(chapter - 1);
        w->PopupExer->setCurrentIndex(exercise - 1);
        w->PopStartQues->setCurrentIndex(start - 1);
        w->PopEndQues->setCurrentIndex(end - 1);
        w->PushAdd->click();
    };
    add(2, 2, 1, 4);
    add(2, 4, 3, 5);
    add(2, 2, 9, 10);
    w->PopupAssNumber->setCurrentIndex(4);
    w->EditHeading1->setText(QStringLiteral("Powers revision"));
    w->RadioWorkAndSol->click();
    ASSERT_EQ(w->PushOK->text(), QStringLiteral("&Create"));
    w->PushOK->click();

    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(ui.printed.size(), 2) << "the worksheet, then its solutions";
    EXPECT_EQ(ui.questions, (QList<int>{9, 9}));
    EXPECT_EQ(ui.windowHidden, (QList<bool>{true, true}));
    EXPECT_TRUE(w->isVisible()) << "the window comes back when the set is over";
    EXPECT_EQ(w->ListSelections->rowCount(), 3) << "a preview changes no row";
    EXPECT_EQ(K.ChapterHeading, QStringLiteral("Chapter 16.  Revision"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("5.  Powers revision"));
    EXPECT_EQ(K.MarksAry.Ubound(), -1);
    for (const auto& pdf : ui.printed) {
        EXPECT_GE(pdf.report.pages, 1) << pdf.path.toStdString();
        EXPECT_EQ(pdf.report.boxes.size(), 9);
        EXPECT_GE(printtest::PdfPages(pdf.path), 1);
        const QString text = printtest::PdfText(pdf.path);
        EXPECT_TRUE(text.contains(QStringLiteral("Powers revision"))) << pdf.path.toStdString();
        // The questions of all rows are numbered on from 1 in list order.
        for (int q = 1; q <= 9; ++q)
            EXPECT_TRUE(text.contains(QStringLiteral("%1.").arg(q))) << "question " << q;
        printtest::KeepPngPages(pdf.path);
    }
    w->bHasSavedTemplate = true;
    w->close();
    QApplication::processEvents();
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
}

} // namespace
