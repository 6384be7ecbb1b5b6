/*
 * Finds the acceptance rule for a question code and variable count, and runs it on the current
 * draw. The first lookup flattens the tables listed in kTopics into one hash per count, from
 * upper-cased code to row. ApplyRule takes SetQuestion through that index to a reject function and
 * hands it a RuleDraw built from the session state. The index holds pointers into the topic
 * tables, so the arrays behind those spans must stay in place as long as lookups are made. The
 * remaining functions are the comparisons and number tests that rules are composed from.
 */
#include "RuleTable.h"

#include "CheckRandomVariables.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QHash>
#include <array>
#include <cmath>

namespace VariableRules {

// The numbers are copied and K is a reference: a rule that assigns d.s changes only this draw, and
// a value that must outlast it has to be written through K.
RuleDraw::RuleDraw(AlgebraCompKestal::Properties& properties)
    : K(properties), y(properties.y), z(properties.z), u(properties.u), v(properties.v), w(properties.w),
      t(properties.t), r(properties.r), s(properties.s), i(properties.i) {}

namespace {

// clang-format off
constexpr RuleTopic kTopics[] = {
    {"QAOP", &QAOPRules},
    {"QARI", &QARIRules},
    {"QDEC", &QDECRules},
    {"QFAC", &QFACRules},
    {"QFDE", &QFDERules},
    {"QFUR", &QFURRules},
    {"QGEO", &QGEORules},
    {"QIND", &QINDRules},
    {"QINT", &QINTRules},
    {"QLIE", &QLIERules},
    {"QPAI", &QPAIRules},
    {"QPAR", &QPARRules},
    {"QPER", &QPERRules},
    {"QPOL", &QPOLRules},
    {"QPRO", &QPRORules},
    {"QPTH", &QPTHRules},
    {"QQFU", &QQFURules},
    {"QRAP", &QRAPRules},
    {"QREX", &QREXRules},
    {"QROO", &QROORules},
    {"QSAR", &QSARRules},
    {"QSIM", &QSIMRules},
    {"QSLG", &QSLGRules},
    {"QSUR", &QSURRules},
    {"QTDL", &QTDLRules},
    {"QTRI", &QTRIRules},
    {"QVOL", &QVOLRules},
    {"QWHO", &QWHORules},
};
// clang-format on

} // namespace

std::span<const RuleTopic> RuleTopics() {
    return kTopics;
}

// Membership goes by address, not content, so a row from FindRuleRow is found while a copy from
// RulesFor gives nullptr.
const RuleTopic* TopicOf(const RuleRow* row) {
    for (const RuleTopic& topic : kTopics) {
        const auto rows = topic.rows();
        if (!rows.empty() && row >= rows.data() && row < rows.data() + rows.size()) return &topic;
    }
    return nullptr;
}

std::vector<RuleRow> RulesFor(int variableCount) {
    std::vector<RuleRow> rows;
    for (const RuleTopic& topic : kTopics)
        for (const RuleRow& row : topic.rows())
            if (row.variableCount == variableCount) rows.push_back(row);
    return rows;
}

namespace {

using RuleIndex = QHash<QString, const RuleRow*>;

// Codes are upper-cased once here, so a lookup ignores letter case as the framework's
// text comparison does. Each code stands in one row of its count (a test says so).
RuleIndex BuildIndex(int variableCount) {
    RuleIndex index;
    for (const RuleTopic& topic : kTopics) {
        for (const RuleRow& row : topic.rows()) {
            if (row.variableCount != variableCount) continue;
            const QStringList codes = QString::fromLatin1(row.codes).split(u' ', Qt::SkipEmptyParts);
            // insert replaces an existing entry: a code listed twice under one count would
            // silently keep the row read last.
            for (const QString& code : codes)
                index.insert(code.toUpper(), &row);
        }
    }
    return index;
}

const RuleIndex& IndexFor(int variableCount) {
    // Built once, on the first call. Slot 0 stays empty and answers for counts outside 1 to 8, so
    // such lookups find nothing.
    static const std::array<RuleIndex, 9> indexes = [] {
        std::array<RuleIndex, 9> all;
        for (int count = 1; count <= 8; ++count)
            all[count] = BuildIndex(count);
        return all;
    }();
    return indexes[(variableCount >= 1 && variableCount <= 8) ? variableCount : 0];
}

} // namespace

const RuleRow* FindRuleRow(int variableCount, const QString& questionCode) {
    return IndexFor(variableCount).value(fw::Trim(questionCode).toUpper(), nullptr);
}

RejectFn FindRule(int variableCount, const QString& questionCode) {
    const RuleRow* row = FindRuleRow(variableCount, questionCode);
    return row ? row->reject : nullptr;
}

void ApplyRule(int variableCount) {
    auto& K = AlgebraCompKestal::P();
    const RejectFn reject = FindRule(variableCount, K.SetQuestion);
    if (!reject) return;
    // K here is the shared session state, so what a rule stores through it remains even when the
    // draw is rejected.
    RuleDraw draw(K);
    if (reject(draw)) K.Repeat = true;
}

// Each pair is compared once; an empty or single-value list gives false.
bool AnyTwoEqual(std::initializer_list<long long> values) {
    for (auto a = values.begin(); a != values.end(); ++a)
        for (auto b = a + 1; b != values.end(); ++b)
            if (*a == *b) return true;
    return false;
}

bool Same(const QString& a, const QString& b) {
    return fw::TextEquals(a, b);
}

bool AnyTwoSame(std::initializer_list<QString> letters) {
    for (auto a = letters.begin(); a != letters.end(); ++a)
        for (auto b = a + 1; b != letters.end(); ++b)
            if (Same(*a, *b)) return true;
    return false;
}

bool AnyIs(std::initializer_list<QString> letters, const QString& letter) {
    for (const QString& each : letters)
        if (Same(each, letter)) return true;
    return false;
}

// 20 and 10 give 2, a multiple; 25 and 10 give 2.5, not one. With m = 0 a nonzero n counts as a
// multiple, since infinity equals its own floor, but 0 / 0 is NaN and does not.
bool IsMultiple(long long n, long long m) {
    const double quotient = Quot(n, m);
    return quotient == std::floor(quotient);
}

// For -3 the half is -1.5 and its floor -2, so it is odd.
bool IsOdd(long long n) {
    const double half = Quot(n, 2);
    return half != std::floor(half);
}

double Pow(long long base, long long exponent) {
    return std::pow(double(base), double(exponent));
}

namespace {
// Brings the 64-bit sums and products of the rules back to int before they reach the UF routines.
int AsInteger(long long n) {
    return fw::ToInteger(double(n));
}
} // namespace

int Hcf(long long a, long long b) {
    return UF::SimplifyYZ(AsInteger(a), AsInteger(b));
}
int Hcf3(long long a, long long b, long long c) {
    return UF::SimplifyThreeTerms(AsInteger(a), AsInteger(b), AsInteger(c));
}
int Lcm(long long a, long long b) {
    return UF::LCD(AsInteger(a), AsInteger(b));
}

} // namespace VariableRules
