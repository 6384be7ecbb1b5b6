#pragma once
// The acceptance rules as data: one table per topic (the letters of a code, as in
// "QTDL"), each row a list of question codes, the variable count under which the rule
// applies and the small function that says when a draw of those codes is rejected. A
// row shared by codes of several topics stands in the table of its first code. A rule reads the draw through
// RuleDraw and returns true to reject; the few rules that also store values derived from the draw write them
// through RuleDraw::K.
#include "AlgebraCompKestal.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace VariableRules {

// The current draw, widened to 64 bits so that the sums and products of the rules
// cannot overflow, with the session state for the properties a rule reads or writes.
struct RuleDraw {
    explicit RuleDraw(AlgebraCompKestal::Properties& properties);
    AlgebraCompKestal::Properties& K;
    long long y, z, u, v, w, t, r, s;
    int i;
};

using RejectFn = bool (*)(RuleDraw&);

struct RuleRow {
    const char* codes; // the question codes of the rule, separated by single spaces
    int variableCount; // the count (1 to 8) whose check applies the rule
    RejectFn reject;
};

// One topic's table of rules.
struct RuleTopic {
    const char* name; // the code letters, "QTDL"
    std::span<const RuleRow> (*rows)();
};
std::span<const RuleTopic> RuleTopics();
// The topic whose table holds a row, or nullptr.
const RuleTopic* TopicOf(const RuleRow* row);

// The rows of one variable count (1 to 8) from every topic; none for any other count.
std::vector<RuleRow> RulesFor(int variableCount);

// The rule of a question code within one variable count, or nullptr when the code
// has no rule there. Codes are matched whole, ignoring letter case.
RejectFn FindRule(int variableCount, const QString& questionCode);
// The row that holds the code's rule within one variable count, or nullptr.
const RuleRow* FindRuleRow(int variableCount, const QString& questionCode);

// Applies the rule of SetQuestion for the count: Repeat becomes True when the rule
// rejects the draw and is otherwise left as it is.
void ApplyRule(int variableCount);

// The tables of each topic, defined in the q*_rules_table.cpp files.
std::span<const RuleRow> QAOPRules();
std::span<const RuleRow> QARIRules();
std::span<const RuleRow> QDECRules();
std::span<const RuleRow> QFACRules();
std::span<const RuleRow> QFDERules();
std::span<const RuleRow> QFURRules();
std::span<const RuleRow> QGEORules();
std::span<const RuleRow> QINDRules();
std::span<const RuleRow> QINTRules();
std::span<const RuleRow> QLIERules();
std::span<const RuleRow> QPAIRules();
std::span<const RuleRow> QPARRules();
std::span<const RuleRow> QPERRules();
std::span<const RuleRow> QPOLRules();
std::span<const RuleRow> QPRORules();
std::span<const RuleRow> QPTHRules();
std::span<const RuleRow> QQFURules();
std::span<const RuleRow> QRAPRules();
std::span<const RuleRow> QREXRules();
std::span<const RuleRow> QROORules();
std::span<const RuleRow> QSARRules();
std::span<const RuleRow> QSIMRules();
std::span<const RuleRow> QSLGRules();
std::span<const RuleRow> QSURRules();
std::span<const RuleRow> QTDLRules();
std::span<const RuleRow> QTRIRules();
std::span<const RuleRow> QVOLRules();
std::span<const RuleRow> QWHORules();

// Hands the event loop a turn through the installed function (see SetEventLoopTurn).
void EventLoopTurn();

// ---------------------------------------------------------------------------
// Building blocks of the rules
// ---------------------------------------------------------------------------

// Any pair of the values is equal.
bool AnyTwoEqual(std::initializer_list<long long> values);
// Any pair of the letters is equal, as text (ignoring case).
bool AnyTwoSame(std::initializer_list<QString> letters);
// One of the letters is `letter`, as text.
bool AnyIs(std::initializer_list<QString> letters, const QString& letter);
bool Same(const QString& a, const QString& b);

// Real quotient of two Integers: a zero divisor gives an infinity or NaN, no error.
inline double Quot(long long a, long long b) {
    return double(a) / double(b);
}
// n is a multiple of m, tested as n / m = Floor(n / m) in real numbers.
bool IsMultiple(long long n, long long m);
// The sum is odd: n / 2 differs from Floor(n / 2), negative sums included.
bool IsOdd(long long n);
// A real power of two Integers.
double Pow(long long base, long long exponent);
inline long long AbsI(long long n) {
    return n < 0 ? -n : n;
}

// The highest common factor of the UF routines, taken from Integers.
int Hcf(long long a, long long b);
int Hcf3(long long a, long long b, long long c);
int Lcm(long long a, long long b);

} // namespace VariableRules
