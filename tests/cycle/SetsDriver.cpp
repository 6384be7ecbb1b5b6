#include "SetsDriver.h"
#include "fw_painter_graphics.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "DefineRowsColumns.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "QuestionCodeTable.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "DrawTable.h"
#include "RandomVariables.h"
#include "RuleTable.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include "DiagramPainters.h"
#include "QuestionsRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

namespace {

// Everything drawn on the image, plus the margin below and to the right; the margin
// above and to the left was drawn around.
constexpr int kMargin = 10;
QImage CutToInk(const QImage& image) {
    const QRgb back = QuestionsRenderer::BackColour().rgb();
    int bottom = 0, right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) bottom = std::max(bottom, y), right = std::max(right, x);
    return image.copy(0, 0, std::min(image.width(), right + kMargin),
                      std::min(image.height(), bottom + kMargin));
}

constexpr int kPictureWidth = 900, kPictureHeight = 1400, kHintOffset = 50;

// Saves a picture as a PNG file only when every byte of it was written: the image
// writer does not report a failed write (a full disk, a file-size limit), so the PNG is
// made in memory and saved through a file that is put in place only when whole.
bool SavePicture(const QImage& image, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(png) == png.size() &&
           file.commit();
}

// Draws on a picture of the question window's background, inside a margin, so that a
// sign at the very edge of a row (the dots of a "therefore") keeps its ink.
template <typename Draw> QImage DrawPicture(Draw draw) {
    QImage image(kPictureWidth + 2 * kMargin, kPictureHeight + 2 * kMargin, QImage::Format_ARGB32);
    image.fill(QuestionsRenderer::BackColour());
    {
        QPainter painter(&image);
        painter.translate(kMargin, kMargin);
        fw::PainterGraphics g(&painter, kPictureWidth, kPictureHeight);
        QuestionsRenderer renderer;
        draw(g, renderer);
    }
    return CutToInk(image);
}

// The worked solution of the current question as the question window shows it once
// answered: the solution text with the row's diagram, and beside it the answer part of
// column 3, if any.
QImage PictureOfSolution(int row) {
    const auto& K = AlgebraCompKestal::P();
    constexpr int kAnswerPartX = 185;
    return DrawPicture([&](fw::Graphics& g, QuestionsRenderer& renderer) {
        const QString answerPart = K.QuesAry.Ubound(2) >= 3 ? K.QuesAry(row, 3) : QString();
        if (!answerPart.isEmpty())
            renderer.DrawEq1(g, row, answerPart, kAnswerPartX, -1, -1, -1, false, 0.0, 1, 0, kHintOffset,
                             QString());
        // The diagram kept with the row: the question's, or the one its solution stored.
        const QString diagram = K.QuesAry.Ubound(2) >= 4 ? K.QuesAry(row, 4) : QString();
        renderer.DrawGraphObj1(g, diagram, row, 1, 0, 0);
        renderer.DrawEq1(g, row, K.AnsStr, -1, -1, -1, -1, false, 0.0, 1, 0, kHintOffset, QString());
    });
}

// A question window that shows nothing: the passes of the driver say what they keep.
class QuietUi : public CycleUi {
  public:
    QStringList messages;
    QStringList failedPictures;

    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int, int) override {}
    void RepaintQuestions() override {}
    void DrawLastQuestion() override {}
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    std::optional<fw::Variant> AskAnswer() override { return std::nullopt; }
    bool ShowResponse(const QString&) override { return false; }
    void ShowResult(const ScoreCard&) override {}
    void ShowMessage(const QString& headline, const QString& title, const QString& explanation) override {
        messages << headline + QStringLiteral(" ") + explanation;
    }
    void ShowExerciseChooser() override {}

  protected:
    // DIR/CODE-ITEM-N[suffix].png: the question code, its item number and its place in
    // the set.
    static QString PicturePath(const QString& folder, const QString& suffix) {
        const auto& K = AlgebraCompKestal::P();
        return QDir(folder).filePath(
            QStringLiteral("%1-%2-%3%4.png").arg(K.SetQuestion).arg(K.i).arg(K.iLoop).arg(suffix));
    }
};

// Row `row` of the set as the question window paints it now.
AskedRow RowAsShown(int row) {
    const auto& K = AlgebraCompKestal::P();
    AskedRow shown;
    shown.row = row;
    shown.y = row >= 0 && row <= K.aYPosForDraw.Ubound() ? K.aYPosForDraw(row) : 0;
    if (row >= 0 && row <= K.QuesAry.Ubound(1) && K.QuesAry.Ubound(2) >= 4) {
        shown.text = K.QuesAry(row, 2);
        shown.answerPart = K.QuesAry(row, 3);
        shown.graphics = K.QuesAry(row, 4);
    }
    return shown;
}

// The pass that pictures the questions: the set asked again as an interactive set, so
// that each question is laid out as the question window shows it to a student, its
// diagram placed beside the five choices where an example sheet, which lists none, puts
// it under the question. A question is pictured while it waits for its answer; the
// student then picks the correct choice and goes on.
class AskingUi final : public QuietUi {
  public:
    AskingUi(QString folder, PicturedQuestion pictured)
        : m_folder(std::move(folder)), m_pictured(std::move(pictured)) {}

    std::optional<fw::Variant> AskAnswer() override {
        const AskedRow asked = RowAsShown(AlgebraCompKestal::P().iLoop);
        if (m_pictured) m_pictured(asked);
        const QString path = PicturePath(m_folder, QString());
        if (!SavePicture(QuestionPicture(asked), path)) failedPictures << path;
        const auto& M = MultipleChoiceAnswers::P();
        // Choices drawn as number lines have no texts: their buttons answer with the label.
        const QString correct = M.ArAns(M.CChoice, 1);
        if (correct.isEmpty()) return fw::Variant(UserFunc7and8::WhatLine(M.CChoice));
        return fw::Variant(correct);
    }
    bool ShowResponse(const QString&) override { return true; }

  private:
    QString m_folder;
    PicturedQuestion m_pictured;
};

// Asks the set drawn for the example sheet again, from the same drawn values, as an
// interactive set under `ui`.
void AskAsInteractiveSet(AskingUi& ui) {
    auto& K = AlgebraCompKestal::P();
    K.bEg = false;
    K.bQues = true;
    K.MarksAry.Redim(-1);
    K.iQNumAdj = 0;
    K.Count = 0;
    ControlStructure::InitDrawArrays();
    FormatModule::ResetProperties();
    CycleServices::SetUi(&ui);
    ControlStructure::CountQuestions();
    CycleServices::SetUi(nullptr);
}

// The pass of the example sheet: one JSON line a question and, with a folder, the
// picture of its worked solution.
class CaptureUi final : public QuietUi {
  public:
    CaptureUi(QTextStream& out, QString pngFolder) : m_out(out), m_pngFolder(std::move(pngFolder)) {}

    void RepaintQuestions() override {
        const auto& K = AlgebraCompKestal::P();
        if (K.iLoop == m_lastRow) return;
        m_lastRow = K.iLoop;
        const auto& M = MultipleChoiceAnswers::P();
        QJsonArray choices;
        for (int slot = 1; slot <= 5; ++slot)
            choices.append(M.ArAns(slot, 1));
        QJsonObject line{
            {QStringLiteral("n"), K.iLoop},
            {QStringLiteral("code"), K.SetQuestion},
            {QStringLiteral("item"), K.i},
            {QStringLiteral("question"), K.QuesStr},
            {QStringLiteral("choices"), choices},
            {QStringLiteral("correct"), MultipleChoiceAnswers::SlotLetter(M.CChoice)},
            {QStringLiteral("solution"), K.AnsStr},
            {QStringLiteral("graphics"), K.GraphicsStr},
        };
        m_out << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) << '\n';
        if (!m_pngFolder.isEmpty()) {
            const QString solution = PicturePath(m_pngFolder, QStringLiteral("-solution"));
            if (!SavePicture(PictureOfSolution(K.iLoop), solution)) failedPictures << solution;
        }
    }

  private:
    QTextStream& m_out;
    QString m_pngFolder;
    int m_lastRow = 0;
};

bool ReadNumber(const QStringList& arguments, int& k, int& value, QTextStream& err) {
    if (k + 1 >= arguments.size()) {
        err << arguments[k] << " needs a number\n";
        return false;
    }
    bool ok = false;
    value = arguments[++k].toInt(&ok);
    if (!ok) err << arguments[k - 1] << " needs a whole number, not \"" << arguments[k] << "\"\n";
    return ok;
}

const char* LayerName(ExChos::Layer layer) {
    switch (layer) {
    case ExChos::Layer::Core:
        return "core";
    case ExChos::Layer::Year7:
        return "Year 7";
    case ExChos::Layer::Year7and8:
        return "Year 7-8";
    }
    return "";
}

// One procedure of the code as its table row names it, with the topic table that holds
// it and whether it is built.
void ExplainProcedure(QTextStream& out, const char* label, ExChos::Kind kind, const QString& code) {
    const ExChos::Source source = ExChos::Locate(kind, code);
    out << label << ": ";
    if (!source.procedure) {
        out << "none in any table\n";
        return;
    }
    out << source.procedure->procedure << " (" << LayerName(source.topic->layer) << " " << source.topic->name
        << " table" << (source.procedure->run ? "" : ", not built yet") << ")\n";
}

// The draw rows that hold the code: the special codes first, then every topic draw that
// the code's topic runs. Only the row's codes and whether it is data or a routine are
// shown, so the driver does not depend on how a row holds its picks.
void ExplainDraws(QTextStream& out, const QString& code) {
    int found = 0;
    auto describe = [&](const QString& table, const AlgebraCompKestal::DrawRow& row) {
        out << "draw: " << table << ", row \"" << row.codes.join(QLatin1Char(' ')) << "\" ("
            << (row.draw ? QStringLiteral("its own routine")
                         : QStringLiteral("%1 blocks of picks held as data").arg(row.blocks.size()))
            << ")\n";
        ++found;
    };
    if (const auto* row = AlgebraCompKestal::SpecialCodeTable().Find(code))
        describe(QStringLiteral("special codes"), *row);
    for (const auto& topic : AlgebraCompKestal::TopicTables())
        if (const auto* row = topic.table->Find(code)) describe(topic.name, *row);
    if (found == 0) out << "draw: none in any table\n";
}

void ExplainRule(QTextStream& out, const QString& code, int variableCount) {
    const VariableRules::RuleRow* row = VariableRules::FindRuleRow(variableCount, code);
    out << "rule: ";
    if (row)
        out << "row \"" << row->codes << "\" of the " << VariableRules::TopicOf(row)->name
            << " rules, variable count " << variableCount << "\n";
    else
        out << "none (every draw is accepted)\n";
}

// --explain CODE: where each piece of a question code lives, read from the tables.
int Explain(const QString& code, QTextStream& out, QTextStream& err) {
    const QuestionCodeTable::Row* row = QuestionCodeTable::Find(code);
    if (!row) {
        err << "\"" << code << "\" is not a question code of this course.\n";
        return 2;
    }
    const QString choiceCode = QString::fromLatin1(row->multipleChoiceCode);
    out << "code: " << row->code << "\n"
        << "variables: " << row->variableCount << "\n"
        << "choice code: " << choiceCode << "\n";
    ExplainDraws(out, code);
    ExplainRule(out, code, row->variableCount);
    ExplainProcedure(out, "question", ExChos::Kind::Question, code);
    ExplainProcedure(out, "choices", ExChos::Kind::Choices, choiceCode);
    ExplainProcedure(out, "answer", ExChos::Kind::Answer, code);
    const QString reason = ExChos::WhyUnavailable(code);
    out << "runnable: " << (reason.isEmpty() ? QStringLiteral("yes") : QStringLiteral("no, ") + reason)
        << "\n";
    return 0;
}

const char* const kUsage = "usage: velquin-sets --code CODE [--count N] [--seed S] [--first-item N] [--png "
                           "DIR] | --list | --explain CODE\n";

} // namespace

void PaintRow(fw::Graphics& g, QuestionsRenderer& renderer, const AskedRow& asked) {
    renderer.PaintQuestionRow(g, asked.row, asked.y, asked.text, asked.answerPart, asked.graphics, true);
}

QImage QuestionPicture(const AskedRow& asked) {
    return DrawPicture([&](fw::Graphics& g, QuestionsRenderer& renderer) { PaintRow(g, renderer, asked); });
}

int RunSets(const QStringList& arguments, QTextStream& out, QTextStream& err,
            const PicturedQuestion& pictured) {
    QString code, pngFolder;
    int count = 20, seed = 7, firstItem = 1;
    bool list = false;
    QString explain;
    for (int k = 0; k < arguments.size(); ++k) {
        const QString& a = arguments[k];
        if (a == QStringLiteral("--list")) {
            list = true;
        } else if (a == QStringLiteral("--explain") && k + 1 < arguments.size()) {
            explain = arguments[++k].trimmed().toUpper();
        } else if (a == QStringLiteral("--code") && k + 1 < arguments.size()) {
            code = arguments[++k].trimmed().toUpper();
        } else if (a == QStringLiteral("--png")) {
            if (k + 1 >= arguments.size() || arguments[k + 1].startsWith(QStringLiteral("--"))) {
                err << "--png needs a folder\n";
                return 2;
            }
            pngFolder = arguments[++k];
        } else if (a == QStringLiteral("--count")) {
            if (!ReadNumber(arguments, k, count, err)) return 2;
        } else if (a == QStringLiteral("--seed")) {
            if (!ReadNumber(arguments, k, seed, err)) return 2;
        } else if (a == QStringLiteral("--first-item")) {
            if (!ReadNumber(arguments, k, firstItem, err)) return 2;
        } else {
            err << "unknown argument \"" << a << "\"\n" << kUsage;
            return 2;
        }
    }

    if (list) {
        for (const QString& runnable : ExChos::RunnableCodes())
            out << runnable << '\n';
        return 0;
    }
    if (!explain.isEmpty()) return Explain(explain, out, err);
    if (code.isEmpty()) {
        err << kUsage;
        return 2;
    }
    const QString reason = ExChos::WhyUnavailable(code);
    if (!reason.isEmpty()) {
        err << reason << '\n';
        return 2;
    }
    if (count < 1 || count > 1000 || firstItem < 1) {
        err << "--count must be 1 to 1000 and --first-item at least 1\n";
        return 2;
    }

    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    FormatModule::ResetProperties();
    ControlStructure::ResetProperties();
    AlgebraCompKestal::DrawServicesReset();
    auto& K = AlgebraCompKestal::P();
    K.StartRan.SetSeed(quint64(seed));
    K.Version = QStringLiteral("year7");
    K.sComma = QStringLiteral(" ");
    K.SC = QStringLiteral("$");
    AlgebraCompKestal::DefineRowsColumns();
    K.bEg = true;
    K.NumberOfQuestions = count;
    K.QuesAry.Redim(count, 7);
    K.QuesAry(0, 1) = code;
    for (int row = 1; row <= count; ++row) {
        K.QuesAry(row, 1) = code;
        K.QuesAry(row, 5) = fw::CStr(firstItem + row - 1);
    }
    ControlStructure::InitDrawArrays();

    if (!AlgebraCompKestal::Algebra()) {
        err << AlgebraCompKestal::LastDrawFailure().explanation << '\n';
        return 3;
    }

    if (!pngFolder.isEmpty() && !QDir().mkpath(pngFolder)) {
        err << "cannot make the folder " << pngFolder << '\n';
        return 2;
    }
    // Questions are framed as the program frames them; diagrams drawn by the painters.
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    UserFunc7and8::SetFormPER(&FormatModule::FormPER); // column working ends its answers
    Diagrams::Install();
    // The column layouts that close their own rows, as the program installs it.
    UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    CaptureUi ui(out, pngFolder);
    CycleServices::SetUi(&ui);
    ControlStructure::CountQuestions();
    CycleServices::SetUi(nullptr);
    out.flush();
    QStringList failedPictures = ui.failedPictures;
    if (!pngFolder.isEmpty() && ControlStructure::P().LastError.isEmpty()) {
        AskingUi asking(pngFolder, pictured);
        AskAsInteractiveSet(asking);
        failedPictures << asking.failedPictures;
    }
    if (!failedPictures.isEmpty()) {
        err << "could not write " << failedPictures.join(QStringLiteral(", ")) << '\n';
        return 3;
    }
    if (!ControlStructure::P().LastError.isEmpty()) {
        err << ControlStructure::P().LastError << '\n';
        return 3;
    }
    return 0;
}
