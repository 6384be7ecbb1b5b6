#include "CheckRandomVariables.h"

#include "AlgebraCompKestal.h"
#include "RuleTable.h"
#include "UF_numbers.h"
#include "fw_strings.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace VariableRules {

namespace {
std::function<void()>& TurnFunction() {
    static std::function<void()> turn;
    return turn;
}
} // namespace

void SetEventLoopTurn(std::function<void()> turn) {
    TurnFunction() = std::move(turn);
}

void EventLoopTurn() {
    if (TurnFunction())
        TurnFunction()();
    else
        UF::EventLoopTurn();
}

namespace {

// The variable count that the flags name: the first flag that is set, 0 for none.
int FirstFlag(const AlgebraCompKestal::Properties& K) {
    const std::array<bool, 8> flags = {K.OneVar,  K.TwoVar, K.ThreeVar, K.FourVar,
                                       K.FiveVar, K.SixVar, K.SevenVar, K.EightVar};
    for (int count = 1; count <= 8; ++count)
        if (flags[count - 1]) return count;
    return 0;
}

bool IsCode(const QString& code, const char* literal) {
    return fw::TextEquals(code, QString::fromLatin1(literal));
}

// Which fields identify a question of the current code: how many of y z u v w t r s
// (in that order) and how many of RL1 RL2 RL3.
struct RepeatFields {
    int values;
    int letters;
};

RepeatFields FieldsFor(int variableCount, const QString& code) {
    switch (variableCount) {
    case 1:
        return {1, 3};
    case 2:
        if (IsCode(code, "QFAC9")) return {1, 1};
        if (IsCode(code, "QTDL12") || IsCode(code, "QTDL14")) return {1, 2};
        return {2, 0};
    case 3:
        if (IsCode(code, "QIND1") || IsCode(code, "QIND23")) return {3, 1};
        return {3, 0};
    default:
        return {variableCount, 0};
    }
}

// The fields of the current draw that the repeat test compares.
struct DrawnFields {
    std::array<int, 8> values;
    std::array<QString, 3> letters;
    explicit DrawnFields(const AlgebraCompKestal::Properties& K)
        : values{K.y, K.z, K.u, K.v, K.w, K.t, K.r, K.s}, letters{K.RL1, K.RL2, K.RL3} {}
};

// True when the draw repeats the stored row k of the set. A row outside the stored
// arrays is never a repeat.
bool RepeatsRow(const AlgebraCompKestal::Properties& K, int row, RepeatFields fields,
                const DrawnFields& drawn) {
    if (row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 1) return false;
    if (fields.values > 0 &&
        (row > K.QuestionAskedBefore.Ubound(1) || K.QuestionAskedBefore.Ubound(2) < fields.values))
        return false;
    // The numbers first: they rule out nearly every row before any text is compared.
    for (int column = 1; column <= fields.values; ++column)
        if (drawn.values[column - 1] != K.QuestionAskedBefore(row, column)) return false;
    if (!fw::TextEquals(K.QuesAry(row, 1), K.SetQuestion)) return false;
    if (fields.letters > 0 &&
        (row > K.LetterAskedBefore.Ubound(1) || K.LetterAskedBefore.Ubound(2) < fields.letters))
        return false;
    for (int column = 1; column <= fields.letters; ++column)
        if (!fw::TextEquals(drawn.letters[column - 1], K.LetterAskedBefore(row, column))) return false;
    return true;
}

// Hashes that texts equal ignoring case share: each character is folded as the
// case-blind comparison folds it.
std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
std::size_t FoldedHash(const QString& text, std::size_t seed) {
    const auto points = text.toUcs4();
    seed = Mix(seed, std::size_t(points.size()));
    for (char32_t point : points)
        seed = Mix(seed, QChar::toCaseFolded(point));
    return seed;
}

std::size_t KeyOf(const QString& code, const int* values, const QString* letters, RepeatFields fields) {
    std::size_t key = FoldedHash(code, 0);
    for (int column = 0; column < fields.values; ++column)
        key = Mix(key, std::size_t(unsigned(values[column])));
    for (int column = 0; column < fields.letters; ++column)
        key = FoldedHash(letters[column], key);
    return key;
}

// True when the stored rows can be compared in these fields at all; otherwise no row is
// ever a repeat.
bool ColumnsHold(const AlgebraCompKestal::Properties& K, RepeatFields fields) {
    if (K.QuesAry.Ubound(2) < 1) return false;
    if (fields.values > 0 && K.QuestionAskedBefore.Ubound(2) < fields.values) return false;
    if (fields.letters > 0 && K.LetterAskedBefore.Ubound(2) < fields.letters) return false;
    return true;
}

bool RowHeld(const AlgebraCompKestal::Properties& K, int row, RepeatFields fields) {
    return row <= K.QuesAry.Ubound(1) && (fields.values == 0 || row <= K.QuestionAskedBefore.Ubound(1)) &&
           (fields.letters == 0 || row <= K.LetterAskedBefore.Ubound(1));
}

// Rows 2 onwards of the set, by the key of their compared fields; one index per choice
// of fields, so a set that mixes codes keeps one for each. Row 1 is always compared
// directly, before the rule runs. A hit is confirmed by the row-by-row comparison, so
// keys that collide never make a repeat.
struct RowIndex {
    RepeatFields fields;
    int indexedTo = 1;
    std::unordered_map<std::size_t, std::vector<int>> rows;
};

std::vector<RowIndex>& Indexes() {
    static std::vector<RowIndex> indexes;
    return indexes;
}

RowIndex& IndexFor(const AlgebraCompKestal::Properties& K, RepeatFields fields) {
    auto& indexes = Indexes();
    RowIndex* index = nullptr;
    for (RowIndex& candidate : indexes)
        if (candidate.fields.values == fields.values && candidate.fields.letters == fields.letters)
            index = &candidate;
    if (!index) {
        indexes.push_back(RowIndex{fields, 1, {}});
        index = &indexes.back();
    }
    const int last = K.iLoop - 1;
    if (index->indexedTo > last) {
        // The set went back: its later rows are drawn again.
        index->indexedTo = 1;
        index->rows.clear();
    }
    for (int row = index->indexedTo + 1; row <= last; ++row) {
        if (!RowHeld(K, row, fields)) continue;
        int values[8] = {};
        QString letters[3];
        for (int column = 1; column <= fields.values; ++column)
            values[column - 1] = K.QuestionAskedBefore(row, column);
        for (int column = 1; column <= fields.letters; ++column)
            letters[column - 1] = K.LetterAskedBefore(row, column);
        index->rows[KeyOf(K.QuesAry(row, 1), values, letters, fields)].push_back(row);
    }
    index->indexedTo = std::max(index->indexedTo, last);
    return *index;
}

// The first of rows 2 to iLoop - 1 that the draw repeats, 0 for none.
int FirstRepeatedRow(const AlgebraCompKestal::Properties& K, RepeatFields fields, const DrawnFields& drawn) {
    if (K.iLoop < 3 || !ColumnsHold(K, fields)) return 0;
    const RowIndex& index = IndexFor(K, fields);
    const auto found =
        index.rows.find(KeyOf(K.SetQuestion, drawn.values.data(), drawn.letters.data(), fields));
    if (found == index.rows.end()) return 0;
    for (int row : found->second) // ascending
        if (row <= K.iLoop - 1 && RepeatsRow(K, row, fields, drawn)) return row;
    return 0;
}

// Turns for rows passed one after another with nothing done between them: a counter
// installed by a test sees each; the event loop itself has nothing more to do after the
// first of them.
void EventLoopTurns(int count) {
    if (count <= 0) return;
    if (TurnFunction()) {
        for (int turn = 0; turn < count; ++turn)
            TurnFunction()();
    } else {
        UF::EventLoopTurn();
    }
}

void CallRuleProcedure(int variableCount) {
    using namespace AlgebraCompKestal;
    switch (variableCount) {
    case 1:
        CheckOneVariable();
        break;
    case 2:
        CheckTwoVariables();
        break;
    case 3:
        CheckThreeVariables();
        break;
    case 4:
        CheckFourVariables();
        break;
    case 5:
        CheckFiveVariables();
        break;
    case 6:
        CheckSixVariables();
        break;
    case 7:
        CheckSevenVariables();
        break;
    case 8:
        CheckEightVariables();
        break;
    default:
        break;
    }
}

} // namespace

void ForgetEarlierRows() {
    Indexes().clear();
}

} // namespace VariableRules

namespace AlgebraCompKestal {

void CheckRandomVariables() {
    using namespace VariableRules;
    auto& K = P();

    if (K.iLoop <= 1) {
        // First question of the set: nothing to repeat; every flag that is set has its
        // rule procedure called, in the order of the counts.
        K.Repeat = false;
        ForgetEarlierRows();
        const std::array<bool, 8> flags = {K.OneVar,  K.TwoVar, K.ThreeVar, K.FourVar,
                                           K.FiveVar, K.SixVar, K.SevenVar, K.EightVar};
        for (int count = 1; count <= 8; ++count)
            if (flags[count - 1]) CallRuleProcedure(count);
        return;
    }

    const int count = FirstFlag(K);
    if (count == 0) {
        // A code without a variable count has nothing that identifies a repeat and no
        // rule: its draw is accepted as at the first question, so the redraw loop ends.
        K.Repeat = false;
        return;
    }

    // Row 1 is compared first; after it, when the draw does not repeat it, the rule (and
    // the letter test of "QTDL12" and "QTDL14") decides, and only there: a rule reads
    // nothing but the draw and stores only what it derives from the draw, so asking it
    // again at every later row gives the same answer and leaves the same values. The
    // later rows are then compared with what the rule left, through the index of the
    // set's rows, and the first of them that the draw repeats ends the check after the
    // rows before it have each had their turn.
    K.Repeat = false;
    const RepeatFields fields = FieldsFor(count, K.SetQuestion);
    const bool lettersMustDiffer = IsCode(K.SetQuestion, "QTDL12") || IsCode(K.SetQuestion, "QTDL14");
    if (RepeatsRow(K, 1, fields, DrawnFields(K))) {
        K.Repeat = true;
        return;
    }
    if (lettersMustDiffer && fw::TextEquals(K.RL1, K.RL2)) K.Repeat = true;
    CallRuleProcedure(count);
    if (K.Repeat) return;
    const int repeated = FirstRepeatedRow(K, fields, DrawnFields(K));
    EventLoopTurns(repeated ? repeated - 1 : K.iLoop - 1);
    if (repeated) K.Repeat = true;
}

void CheckRandomVariablesWithoutRepeatTest() {
    auto& K = P();
    K.Repeat = false;
    VariableRules::CallRuleProcedure(VariableRules::FirstFlag(K));
}

void CheckOneVariable() {
    VariableRules::ApplyRule(1);
}
void CheckTwoVariables() {
    VariableRules::ApplyRule(2);
}
void CheckThreeVariables() {
    VariableRules::ApplyRule(3);
}
void CheckFourVariables() {
    VariableRules::ApplyRule(4);
}
void CheckFiveVariables() {
    VariableRules::ApplyRule(5);
}
void CheckSixVariables() {
    VariableRules::ApplyRule(6);
}
void CheckSevenVariables() {
    VariableRules::ApplyRule(7);
}
void CheckEightVariables() {
    VariableRules::ApplyRule(8);
}

} // namespace AlgebraCompKestal
