/*
 * Works a question set through the program's cycle with scripted answers in place of a person,
 * then prints the outcome to PDF and reads that PDF back through command-line tools. RunSet fills
 * the shared static state of the program's modules, and PrintSetToPdf hands the printing code
 * nothing but a printer, so a set has to be run first. To print a state between passes, call
 * PrintSetToPdf from the callback given to RunSet. The analysis prints take their table as an
 * argument instead. Both kinds go through toPdf, so page setup and file naming are the same.
 */
#include "PrintFixture.h"

#include "AlgebraCompKestal.h"
#include "ControlStructure.h"
#include "CoreContract.h"
#include "CycleUi.h"
#include "DefineRowsColumns.h"
#include "DiagramPainters.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "PrintJob.h"
#include "RandomVariables.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>

namespace printtest {

namespace {

class ResultUi final : public CycleUi {
  public:
    explicit ResultUi(const std::function<void()>& atResult) : m_atResult(atResult) {}
    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int, int) override {}
    void RepaintQuestions() override {}
    void DrawLastQuestion() override {}
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    // An interactive set is answered with the first choice every time, and every
    // response is left through Continue, so the set is worked to its scorecard.
    std::optional<fw::Variant> AskAnswer() override { return fw::Variant(QStringLiteral("A")); }
    bool ShowResponse(const QString&) override { return true; }
    // Runs inside ScoresAndResults, while the cycle is still under way, so the callback sees the
    // state of this pass before the next one changes it. An empty callback is skipped.
    void ShowResult(const ScoreCard&) override {
        if (m_atResult) m_atResult();
    }
    // Messages are collected rather than shown, and RunSet returns them as its error text, so a
    // single message makes a run count as failed. The middle argument is dropped.
    void ShowMessage(const QString& headline, const QString&, const QString& explanation) override {
        messages << headline + QStringLiteral(" ") + explanation;
    }
    void ShowExerciseChooser() override {}
    QStringList messages;

  private:
    std::function<void()> m_atResult;
};

class NoSaving final : public CycleSaving {
  public:
    void SaveScore() override {}
    void AutoSaveQandA() override {}
    void ExitExerciseAndSave() override {}
};

PdfResult toPdf(const QString& name, const std::function<ChangePresentation1::PrintReport(QPrinter&)>& draw,
                bool analysis) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    PdfResult r;
    r.path = OutputDir() + QStringLiteral("/") + name + QStringLiteral(".pdf");
    // An earlier PDF of the same name goes first, so a print that writes nothing can't pass off
    // the old file as its result.
    QFile::remove(r.path);
    printer.setOutputFileName(r.path);
    // The frame is worked out from the printer's geometry, so this has to follow the page size and
    // margins set above.
    r.frame = ChangePresentation1::PageFrame::From(ChangePresentation1::GeometryOf(printer), analysis);
    r.report = draw(printer);
    return r;
}

} // namespace

QString OutputDir() {
    const QString dir = QStringLiteral(PRINT_TEST_OUTPUT_DIR) + QStringLiteral("/printed");
    QDir().mkpath(dir);
    return dir;
}

QString RunSet(const QString& code, int count, Kind kind, quint64 seed,
               const std::function<void()>& atResult) {
    QStringList codes;
    for (int row = 1; row <= count; ++row)
        codes << code;
    return RunSet(codes, kind, seed, atResult);
}

QString RunSet(const QStringList& codes, Kind kind, quint64 seed, const std::function<void()>& atResult) {
    const int count = int(codes.size());
    // The modules keep their state between runs, so all of it is reset before the new settings go
    // in; resetting later would wipe them.
    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    FormatModule::ResetProperties();
    ControlStructure::ResetProperties();
    AlgebraCompKestal::DrawServicesReset();
    auto& K = AlgebraCompKestal::P();
    K.StartRan.SetSeed(seed);
    K.Version = QStringLiteral("year7");
    K.sComma = QStringLiteral(" ");
    K.SC = QStringLiteral("$");
    K.sCopyright = QStringLiteral("Copyright 2026 - Velquin Learning");
    K.ChapterHeading = QStringLiteral("Chapter 1.  Whole Numbers");
    K.SubTopicHeading = QStringLiteral("1A  Factors");
    K.gStudentName = QStringLiteral("Smith_Jo");
    K.gClassName = QStringLiteral("7B");
    AlgebraCompKestal::DefineRowsColumns();
    K.bQues = kind == Kind::Interactive;
    K.bEg = kind == Kind::Example;
    // WorksheetAndSolutions sets both bWsh and bSol, while a plain Worksheet sets bWsh alone.
    K.bWsh = kind == Kind::Worksheet || kind == Kind::WorksheetAndSolutions;
    K.bSol = kind == Kind::WorksheetAndSolutions;
    K.NumberOfQuestions = count;
    K.QuesAry.Redim(count, 7);
    // value(0) gives an empty string for an empty list, where codes[0] would be out of range.
    K.QuesAry(0, 1) = codes.value(0);
    for (int row = 1; row <= count; ++row) {
        // Question rows count from 1 and the list from 0: with three codes, row 3 takes codes[2].
        K.QuesAry(row, 1) = codes[row - 1];
        K.QuesAry(row, 5) = fw::CStr(row);
    }
    ControlStructure::InitDrawArrays();
    if (!AlgebraCompKestal::Algebra()) return AlgebraCompKestal::LastDrawFailure().explanation;
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    // As the program's wiring does: diagrams have their painters, and column working
    // closes its solution through the cycle's layout.
    Diagrams::Install();
    UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    ResultUi ui(atResult);
    NoSaving saving;
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
    ControlStructure::CountQuestions();
    if (ControlStructure::P().LastError.isEmpty()) ControlStructure::ScoresAndResults();
    // Both pointers refer to locals of this function, so they are cleared before either return
    // below.
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    if (!ControlStructure::P().LastError.isEmpty()) return ControlStructure::P().LastError;
    return ui.messages.join(QStringLiteral("; "));
}

PdfResult PrintSetToPdf(const QString& name) {
    return toPdf(
        name, [](QPrinter& p) { return ChangePresentation1::PrintQuestionSet(p); }, false);
}

PdfResult PrintAnalysisToPdf(const QString& name, const ChangePresentation1::AnalysisTable& table) {
    return PrintAnalysisToPdf(name, table, QStringLiteral("Thursday 17 December 2026, 9:00"));
}

PdfResult PrintAnalysisToPdf(const QString& name, const ChangePresentation1::AnalysisTable& table,
                             const QString& stamp) {
    // Capturing by reference is enough, as toPdf calls the lambda before it returns.
    return toPdf(
        name, [&](QPrinter& p) { return ChangePresentation1::PrintAnalysis(p, table, stamp); }, true);
}

QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If pdftotext can't be started the text comes back empty, and PdfPages then gives 0.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    const QString text = PdfText(path);
    // pdftotext ends every page with a form feed.
    return int(text.count(QLatin1Char('\f')));
}

void KeepPngPages(const QString& path) {
    QString prefix = path;
    // Drops the four characters of ".pdf", so "set.pdf" gives the prefix "set", to which pdftoppm
    // adds the page number and extension.
    prefix.chop(4);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), path, prefix});
    p.waitForFinished(60000);
}

} // namespace printtest
