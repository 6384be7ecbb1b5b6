#include "ExChos.h"

#include "MultipleChoiceAnswers.h"
#include "QuestionCodeTable.h"

#include "AlgebraCompKestal.h"

#include <QHash>

namespace ExChos {

// Defined with the table data.
std::span<const Entry> QuestionTable(Layer layer);
std::span<const Entry> AnswerTable(Layer layer);
std::span<const Entry> ChoiceTable(Layer layer);

namespace {

constexpr Layer kLayerOrder[] = {Layer::Core, Layer::Year7, Layer::Year7and8};

using Index = QHash<QString, const Entry*>;

// Codes are stored upper case; looking up the upper-cased code compares whole codes
// ignoring letter case.
Index BuildIndex(std::span<const Entry> table) {
    Index index;
    for (const Entry& entry : table)
        for (const QString& code :
             QString::fromLatin1(entry.codes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            index.insert(code.toUpper(), &entry);
    return index;
}

const Index& LayerIndex(Kind kind, Layer layer) {
    static const Index indexes[3][3] = {
        {BuildIndex(QuestionTable(Layer::Core)), BuildIndex(QuestionTable(Layer::Year7)),
         BuildIndex(QuestionTable(Layer::Year7and8))},
        {BuildIndex(AnswerTable(Layer::Core)), BuildIndex(AnswerTable(Layer::Year7)),
         BuildIndex(AnswerTable(Layer::Year7and8))},
        {BuildIndex(ChoiceTable(Layer::Core)), BuildIndex(ChoiceTable(Layer::Year7)),
         BuildIndex(ChoiceTable(Layer::Year7and8))},
    };
    return indexes[int(kind)][int(layer)];
}

QHash<QString, Procedure>& StandIns(Kind kind) {
    static QHash<QString, Procedure> standIns[3];
    return standIns[int(kind)];
}

const Entry* FindIn(Kind kind, Layer layer, const QString& code) {
    return LayerIndex(kind, layer).value(code.toUpper(), nullptr);
}

// A year-level dispatcher: runs its own table's procedure for the code, if any.
bool RunLayer(Kind kind, Layer layer, const QString& code) {
    const Entry* entry = FindIn(kind, layer, code);
    if (!entry || !entry->run) return false;
    entry->run();
    return true;
}

} // namespace

std::span<const Entry> Table(Kind kind, Layer layer) {
    switch (kind) {
    case Kind::Question:
        return QuestionTable(layer);
    case Kind::Answer:
        return AnswerTable(layer);
    case Kind::Choices:
        return ChoiceTable(layer);
    }
    return {};
}

const Entry* Find(Kind kind, const QString& code) {
    for (Layer layer : kLayerOrder)
        if (const Entry* entry = FindIn(kind, layer, code)) return entry;
    return nullptr;
}

Procedure Resolve(Kind kind, const QString& code) {
    if (Procedure standIn = StandIns(kind).value(code.toUpper(), nullptr)) return standIn;
    const Entry* entry = Find(kind, code);
    return entry ? entry->run : nullptr;
}

bool Run(Kind kind, const QString& code) {
    if (Procedure standIn = StandIns(kind).value(code.toUpper(), nullptr)) {
        standIn();
        return true;
    }
    // The core table is tried first; a core code never reaches the year-level tables.
    if (FindIn(kind, Layer::Core, code)) return RunLayer(kind, Layer::Core, code);
    const bool year7 = RunLayer(kind, Layer::Year7, code);
    const bool year7and8 = RunLayer(kind, Layer::Year7and8, code);
    return year7 || year7and8;
}

void Ques7() {
    RunLayer(Kind::Question, Layer::Year7, AlgebraCompKestal::P().SetQuestion);
}
void Ques7_8() {
    RunLayer(Kind::Question, Layer::Year7and8, AlgebraCompKestal::P().SetQuestion);
}
void Ans7() {
    RunLayer(Kind::Answer, Layer::Year7, AlgebraCompKestal::P().SetQuestion);
}
void Ans7_8() {
    RunLayer(Kind::Answer, Layer::Year7and8, AlgebraCompKestal::P().SetQuestion);
}
void Mult7() {
    RunLayer(Kind::Choices, Layer::Year7, MultipleChoiceAnswers::P().TANG);
}
void Mult7_8() {
    RunLayer(Kind::Choices, Layer::Year7and8, MultipleChoiceAnswers::P().TANG);
}

bool RunChoiceBuilder(const QString& multipleChoiceCode) {
    return Run(Kind::Choices, multipleChoiceCode);
}

void Install() {
    MultipleChoiceAnswers::SetBuilderDispatch(&RunChoiceBuilder);
}

QString WhyUnavailable(const QString& questionCode) {
    if (!QuestionCodeTable::Contains(questionCode))
        return QStringLiteral("\"%1\" is not a question code of this course.").arg(questionCode);
    if (!Resolve(Kind::Question, questionCode))
        return QStringLiteral("Question %1 has no question generator in this edition.").arg(questionCode);
    if (!Resolve(Kind::Answer, questionCode))
        return QStringLiteral("Question %1 has no answer generator in this edition.").arg(questionCode);
    const QString choiceCode = QuestionCodeTable::MultipleChoiceCode(questionCode);
    if (!Resolve(Kind::Choices, choiceCode))
        return QStringLiteral(
                   "The choices of question %1 (choice code %2) are not available in this edition.")
            .arg(questionCode, choiceCode);
    return QString();
}

QStringList RunnableCodes() {
    QStringList codes;
    for (const QuestionCodeTable::Row& row : QuestionCodeTable::Rows()) {
        const QString code = QString::fromLatin1(row.code);
        if (WhyUnavailable(code).isEmpty()) codes << code;
    }
    return codes;
}

void SetStandIn(Kind kind, const QString& code, Procedure run) {
    if (run)
        StandIns(kind).insert(code.toUpper(), run);
    else
        StandIns(kind).remove(code.toUpper());
}

void ClearStandIns() {
    for (Kind kind : {Kind::Question, Kind::Answer, Kind::Choices})
        StandIns(kind).clear();
}

} // namespace ExChos
