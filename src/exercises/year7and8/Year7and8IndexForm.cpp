// Index notation: a power in expanded form, and a whole number as the product of its
// prime factors in index form.
#include "Year7and8IndexForm.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <array>
#include <climits>
#include <cmath>

using CoreContract::CodeIs;

namespace {

auto& K() {
    return AlgebraCompKestal::P();
}

constexpr int kNoBound = INT_MAX - 1;

// value moved by `step` with its own random sign, kept within lowest..highest.
int Moved(int value, int step, int lowest, int highest = kNoBound) {
    return int(UF::AIA(value, step, lowest, highest));
}

int Power(int base, int exponent) {
    return int(std::lround(std::pow(double(base), double(exponent))));
}

// The index form of the prime factorisation of n ("2^3^^#m3").
QString IndexForm(int n) {
    return UF::LCM(n, false, false);
}

// A wrong power of the index-form choices is accepted when its text has the form of
// the answers: one prime with an exponent (5 characters) or two of them (12).
bool HasChoiceForm(const QString& text) {
    return text.size() == 5 || text.size() == 12;
}

} // namespace

namespace Year7and8Question {

void QuestionRoots18() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = UF::ExpandPower2(k.y, k.z);
    k.AP2 = fw::CStr(k.y);
    k.AP3 = k.AP2 + UF::Pwr1(k.z);
    k.x = k.AP1;
    CoreContract::AskQuestion(QStringLiteral("!iWrite ") + k.AP3 + QStringLiteral(" in expanded form.!i"));
}

void QuestionRoots23() {
    auto& k = K();
    FormatModule::Format1();
    k.x = UF::LCM(k.y, false, true);
    k.AP5 = fw::CStr(k.y);
    const QString asked = CodeIs({"QIND32", "QIND33"}) ? QStringLiteral(" as a product of prime factors.!i")
                                                       : QStringLiteral(" in simplest index form.!i");
    CoreContract::AskQuestion(QStringLiteral("!iWrite ") + k.AP5 + asked);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Four other exponents from 1 to 7, each different from z and from one another; for the
// fourth power the fourth choice is its value written as a number.
void CreateAnswersRoots18() {
    auto& k = K();
    k.AP8 = k.z == 4 ? fw::CStr(Power(k.y, 4)) : UF::ExpandPower2(k.y, Moved(k.z, 4, 1, 7));
    QString wrong[3];
    for (int step = 1; step <= 3; ++step)
        wrong[step - 1] = UF::ExpandPower2(k.y, Moved(k.z, step, 1, 7));
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), wrong[0], wrong[1], wrong[2], k.AP8, 1);
}

// u^z with the exponent moved by 1 and by 2, the base moved by 1, and both moved. The
// drawings of these questions always give texts of the answers' form at the first pass;
// a value from outside them is drawn again, a bounded number of times.
void CreateAnswersRoots23() {
    auto& k = K();
    constexpr int kPasses = 100;
    for (int pass = 1; pass <= kPasses; ++pass) {
        k.v = Power(k.u, Moved(k.z, 1, 2, 6));
        k.w = Power(k.u, Moved(k.z, 2, 2, 6));
        k.t = Power(Moved(k.u, 1, 2, 9), k.z);
        const int base = Moved(k.u, 1, 2, 9);
        k.r = Power(base, Moved(k.z, 1, 2, 4));
        k.AP1 = IndexForm(k.v);
        k.AP2 = IndexForm(k.w);
        k.AP3 = IndexForm(k.t);
        k.AP4 = IndexForm(k.r);
        if (HasChoiceForm(k.AP1) && HasChoiceForm(k.AP2) && HasChoiceForm(k.AP3) && HasChoiceForm(k.AP4))
            break;
        UF::EventLoopTurn();
    }
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), k.AP1, k.AP2, k.AP3, k.AP4, 1);
}

// The exponents of 2, 3, 5, 7 and 11 in y, as the question's factorisation left them in
// FirstFourPrimes, copied into four columns; each column moves some exponents, so each
// wrong number differs from y and from the others.
void CreateAnswersRoots24() {
    auto& k = K();
    constexpr int kPrimes = 5;
    // T[row][column]: rows 1..5 the primes 2..11, column 1 the prime, 2 its exponent in y,
    // 3..6 the exponents of the four wrong numbers.
    std::array<std::array<int, 7>, kPrimes + 1> T{};
    const auto exponentOf = [&](int row) {
        if (row > k.FirstFourPrimes.Ubound(1) || k.FirstFourPrimes.Ubound(2) < 2) return 0;
        return std::max(0, k.FirstFourPrimes(row, 2));
    };
    for (k.q = 1; k.q <= kPrimes; ++k.q) {
        T[k.q][1] = k.q <= k.FirstFourPrimes.Ubound(1) ? k.FirstFourPrimes(k.q, 1) : 0;
        for (int column = 2; column <= 6; ++column)
            T[k.q][column] = exponentOf(k.q);
    }
    k.Adjdown = 0;
    const int e1 = T[1][2];
    T[1][4] = Moved(e1, 1, 1);
    T[1][5] = Moved(e1, 1, 1);
    T[1][6] = Moved(e1, 2, 1);
    const auto move = [&](int row, int first) {
        T[row][first] = Moved(T[row][2], 1, 0);
        T[row][first + 1] = Moved(T[row][2], 1, 0);
    };
    if (T[5][2] > 0) {
        move(5, 3);
        k.Adjdown = 1;
    }
    if (T[4][2] > 0) {
        move(4, k.Adjdown == 0 ? 3 : 4);
        k.Adjdown += 1;
    }
    if (T[3][2] > 0 && k.Adjdown < 2) {
        move(3, k.Adjdown == 0 ? 3 : 4);
        k.Adjdown += 1;
    }
    if (T[2][2] > 0 || k.Adjdown == 0) move(2, k.Adjdown == 0 ? 3 : 4);
    static constexpr int kPrime[kPrimes + 1] = {0, 2, 3, 5, 7, 11};
    const auto number = [&](int column) {
        double n = 1;
        for (int row = 1; row <= kPrimes; ++row)
            n *= std::pow(double(kPrime[row]), double(T[row][column]));
        return int(std::min(n, double(INT_MAX)));
    };
    k.v = number(3);
    k.w = number(4);
    k.t = number(5);
    k.r = number(6);
    k.AP1 = IndexForm(k.v);
    k.AP2 = IndexForm(k.w);
    k.AP3 = IndexForm(k.t);
    k.AP4 = IndexForm(k.r);
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), k.AP1, k.AP2, k.AP3, k.AP4, 1);
    k.Adjdown = 0;
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerRoots18() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP3 + QStringLiteral(" = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6, 0);
}

// The factorisation is worked out again from y: the choice builder may have replaced the
// text of x.
void AnswerRoots23() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString expanded = UF::LCM(k.y, true, false);
        const QString index = UF::LCM(k.y, false, false);
        QString working = k.AP5;
        if (expanded != index) working += QStringLiteral(" = ") + expanded;
        working += QStringLiteral(" = ") + index;
        UF::AddToQues(working);
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6, 0);
}

} // namespace Year7and8Answer
