// The print command around the dialogs: page setup first when none is stored, the
// print dialog, cancelling either, a failed printer reported once, and the analysis
// window's list printed through the hook.
#include "AlgebraCompKestal.h"
#include "Messages.h"
#include "PrintDialogs.h"
#include "PrintFixture.h"
#include "PrintJob.h"
#include "TempDir.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

class MessageRecorder final : public ChangePresentation1::MessagePresenter {
  public:
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m.message; }
    bool AskYesNo(QObject*, const ChangePresentation1::Message&, const QString&, const QString&,
                  bool) override {
        return false;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message&, const QString&, const QString&,
                     const QString&) override {
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    QStringList shown;
};

class PrintCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ChangePresentation1::SetMessagePresenter(&messages);
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.bEg = true;
        K.NumberOfQuestions = 1;
        K.QuesAry.Redim(1, 7);
        K.QuesAry(1, 2) = QStringLiteral("&Example 1@&Find 2 + 2.");
        K.ArrayRange.Redim(2, 2);
        K.ArrayRange(1, 2) = 2;
        pdf = home.filePath(QStringLiteral("out.pdf"));
        saved = PrintDialogs::Hooks();
        PrintDialogs::Hooks().pageSetup = [this](QPrinter&) {
            steps << QStringLiteral("setup");
            return confirmSetup;
        };
        PrintDialogs::Hooks().print = [this](QPrinter& printer) {
            steps << QStringLiteral("print");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return confirmPrint;
        };
    }
    void TearDown() override {
        PrintDialogs::Hooks() = saved;
        ChangePresentation1::SetMessagePresenter(nullptr);
    }
    velquin::test::TempHome home;
    MessageRecorder messages;
    PrintDialogs::Dialogs saved;
    QStringList steps;
    QString pdf;
    bool confirmSetup = true;
    bool confirmPrint = true;
};

TEST_F(PrintCommand, FirstPrintAsksForThePageSetupThenPrints) {
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"setup", "print"}));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(AlgebraCompKestal::P().sPageSetup.isEmpty());
    steps.clear();
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"print"})) << "a stored page setup is not asked again";
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintCommand, CancelledPageSetupPrintsNothingAndSaysNothing) {
    confirmSetup = false;
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"setup"}));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(AlgebraCompKestal::P().sPageSetup.isEmpty());
}

TEST_F(PrintCommand, CancelledPrintDialogKeepsTheConfirmedPageSetup) {
    confirmPrint = false;
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(AlgebraCompKestal::P().sPageSetup.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintCommand, PrinterThatCannotBeOpenedIsReportedOnce) {
    pdf = home.filePath(QStringLiteral("no/such/folder/out.pdf"));
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("A Printing Error Occurred.")});
}

TEST_F(PrintCommand, AnalysisTablePrintsThroughTheSameDialogs) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=landscape;margins=10,10,10,10");
    ChangePresentation1::AnalysisTable table =
        ChangePresentation1::MakeAnalysisTable({"Exercise", "Score", "Hidden Time"}, {{"1A", "80%", "12"}});
    PrintDialogs::PrintAnalysis(table);
    EXPECT_EQ(steps, QStringList({"print"}));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = printtest::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("80%")));
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden")));
}

} // namespace
