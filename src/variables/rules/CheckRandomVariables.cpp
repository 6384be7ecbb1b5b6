#include "CheckRandomVariables.h"

#include "AlgebraCompKestal.h"
#include "RuleTable.h"
#include "UF_numbers.h"
#include "fw_strings.h"

#include <array>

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
bool RepeatsRow(const AlgebraCompKestal::Properties& K, int row, RepeatFields fields, const DrawnFields& drawn) {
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
} // namespace VariableRules

namespace AlgebraCompKestal {

void CheckRandomVariables() {
    using namespace VariableRules;
    auto& K = P();

    if (K.iLoop <= 1) {
        // First question of the set: nothing to repeat; every flag that is set has its
        // rule procedure called, in the order of the counts.
        K.Repeat = false;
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

    // Each earlier row is compared in turn; after the first row that the draw does not
    // repeat, the rule (and the letter test of "QTDL12" and "QTDL14") decides, and only
    // there: a rule reads nothing but the draw and stores only what it derives from the
    // draw, so asking it again at every later row, as a row-by-row check would, gives
    // the same answer and leaves the same values, at a cost that grew with the set.
    const RepeatFields fields = FieldsFor(count, K.SetQuestion);
    const bool lettersMustDiffer = IsCode(K.SetQuestion, "QTDL12") || IsCode(K.SetQuestion, "QTDL14");
    DrawnFields drawn(K);
    for (int row = 1; row <= K.iLoop - 1; ++row) {
        if (RepeatsRow(K, row, fields, drawn)) {
            K.Repeat = true;
            return;
        }
        K.Repeat = false;
        if (row == 1) {
            if (lettersMustDiffer && fw::TextEquals(K.RL1, K.RL2)) K.Repeat = true;
            CallRuleProcedure(count);
            if (K.Repeat) return;
            // Later rows are compared with what the rule left.
            drawn = DrawnFields(K);
        }
        EventLoopTurn();
    }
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
