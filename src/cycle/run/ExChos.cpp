#include "ExChos.h"

#include "MultipleChoiceAnswers.h"
#include "QuestionCodeTable.h"

#include "AlgebraCompKestal.h"

#include <QHash>

namespace ExChos {

namespace {

// Locate searches in this order and the first layer that lists the code wins. Run spells out the
// same order by hand, so a change here has to be made there too.
constexpr Layer kLayerOrder[] = {Layer::Core, Layer::Year7, Layer::Year7and8};

// The codes of one kind in one layer, upper case, each with where its procedure is.
using Index = QHash<QString, Source>;

// Empty parts are skipped, so a doubled or trailing space in a table's code list does not create
// an empty code that would then be indexed.
QStringList SplitCodes(const char* codes) {
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Returns a reference into the row, not a copy; BuildIndex stores its address.
const Generators::Procedure& SlotOf(const Generators::Row& row, Kind kind) {
    switch (kind) {
    case Kind::Question:
        return row.question;
    case Kind::Answer:
        return row.answer;
    case Kind::Choices:
        return row.choices;
    }
    // Reached only by a value outside the three enumerators; it gives every path a return value.
    return row.question;
}

// Looking up the upper-cased code compares whole codes ignoring letter case. A row
// lists a procedure only for the kinds whose slot it names; the codes of the choice
// builder are the row's multiple-choice codes.
Index BuildIndex(Kind kind, Layer layer) {
    // The index keeps pointers to the slot, topic and row, so the tables behind Topics() must stay
    // at the same addresses for the rest of the run. Inserting a code twice replaces the first
    // entry, so within one layer the later row would win.
    Index index;
    for (const Topic& topic : Topics()) {
        if (topic.layer != layer) continue;
        for (const Generators::Row& row : topic.rows()) {
            const Generators::Procedure& slot = SlotOf(row, kind);
            // An unlisted slot leaves no entry, which lets Locate go on to the next layer. A
            // listed slot is indexed even while its run is null, and then it ends the search.
            if (!slot.Listed()) continue;
            // Choice builders are keyed by a different code list of the same row, so a question
            // code must first be translated to its choice code before a Choices lookup.
            for (const QString& code : SplitCodes(kind == Kind::Choices ? row.choiceCodes : row.codes))
                index.insert(code.toUpper(), Source{&slot, &topic, &row});
        }
    }
    return index;
}

// All nine indexes are built together on the first call and then kept, so later changes to the
// tables are not seen. Rows follow the order of Kind and columns the order of Layer, because the
// enumerators are used as subscripts: Answer with Year7and8 reads indexes[1][2]. Reordering either
// enum means reordering this table.
const Index& LayerIndex(Kind kind, Layer layer) {
    static const Index indexes[3][3] = {
        {BuildIndex(Kind::Question, Layer::Core), BuildIndex(Kind::Question, Layer::Year7),
         BuildIndex(Kind::Question, Layer::Year7and8)},
        {BuildIndex(Kind::Answer, Layer::Core), BuildIndex(Kind::Answer, Layer::Year7),
         BuildIndex(Kind::Answer, Layer::Year7and8)},
        {BuildIndex(Kind::Choices, Layer::Core), BuildIndex(Kind::Choices, Layer::Year7),
         BuildIndex(Kind::Choices, Layer::Year7and8)},
    };
    return indexes[int(kind)][int(layer)];
}

// Returns the live map, which SetStandIn and ClearStandIns modify. Keys are upper case here as
// well, so each access has to convert its code first.
QHash<QString, Procedure>& StandIns(Kind kind) {
    static QHash<QString, Procedure> standIns[3];
    return standIns[int(kind)];
}

// A missing code yields a default Source, hence nullptr. A result that is not null may still have
// a null run, so callers test both.
const Generators::Procedure* FindIn(Kind kind, Layer layer, const QString& code) {
    return LayerIndex(kind, layer).value(code.toUpper()).procedure;
}

// A year-level dispatcher: runs its own table's procedure for the code, if any.
bool RunLayer(Kind kind, Layer layer, const QString& code) {
    // False covers both a code that this layer does not list and one whose procedure is not built;
    // in neither case is anything run.
    const Generators::Procedure* procedure = FindIn(kind, layer, code);
    if (!procedure || !procedure->run) return false;
    procedure->run();
    return true;
}

} // namespace

// The search stops at the first layer that lists the code, even when the procedure there has a
// null run. An unbuilt core entry is therefore reported as such and not passed over for a
// year-level one.
Source Locate(Kind kind, const QString& code) {
    for (Layer layer : kLayerOrder) {
        const Source source = LayerIndex(kind, layer).value(code.toUpper());
        if (source.procedure) return source;
    }
    return {};
}

const Generators::Procedure* Find(Kind kind, const QString& code) {
    return Locate(kind, code).procedure;
}

// Null means either unlisted or not built; use Find or Locate to tell the two apart. The answer
// matches what Run does as long as no code is listed for one kind in both year tables.
Procedure Resolve(Kind kind, const QString& code) {
    if (Procedure standIn = StandIns(kind).value(code.toUpper(), nullptr)) return standIn;
    const Generators::Procedure* procedure = Find(kind, code);
    return procedure ? procedure->run : nullptr;
}

bool Run(Kind kind, const QString& code) {
    if (Procedure standIn = StandIns(kind).value(code.toUpper(), nullptr)) {
        standIn();
        return true;
    }
    // The core table is tried first; a core code never reaches the year-level tables.
    if (FindIn(kind, Layer::Core, code)) return RunLayer(kind, Layer::Core, code);
    // Both calls are made before their results are joined. Written directly as one || expression,
    // a successful Year 7 call would keep the Year 7-8 table from being tried.
    const bool year7 = RunLayer(kind, Layer::Year7, code);
    const bool year7and8 = RunLayer(kind, Layer::Year7and8, code);
    return year7 || year7and8;
}

// The four question and answer dispatchers read the code from the session's SetQuestion, which
// must be set beforehand. They drop RunLayer's result, so a caller cannot learn from them whether
// anything ran.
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
// The choice dispatchers take their code from TANG, not SetQuestion, since the choice indexes are
// keyed by multiple-choice codes.
void Mult7() {
    RunLayer(Kind::Choices, Layer::Year7, MultipleChoiceAnswers::P().TANG);
}
void Mult7_8() {
    RunLayer(Kind::Choices, Layer::Year7and8, MultipleChoiceAnswers::P().TANG);
}

// Fixes the kind to Choices, giving a function of the code alone whose address Install can hand
// over.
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
    // Looked up only after the code is known to be in the question-code table.
    const QString choiceCode = QuestionCodeTable::MultipleChoiceCode(questionCode);
    if (!Resolve(Kind::Choices, choiceCode))
        return QStringLiteral(
                   "The choices of question %1 (choice code %2) are not available in this edition.")
            .arg(questionCode, choiceCode);
    // The empty text is the success value that RunnableCodes tests for.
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

// The kinds are listed by hand; a new Kind must be added here and the arrays sized for three kinds
// enlarged.
void ClearStandIns() {
    for (Kind kind : {Kind::Question, Kind::Answer, Kind::Choices})
        StandIns(kind).clear();
}

} // namespace ExChos
