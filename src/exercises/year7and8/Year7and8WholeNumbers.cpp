// Whole numbers: addition and subtraction of large numbers, multiplication facts, short
// and long multiplication, short and long division. The worked solutions of the column
// kinds hand the digits to the column working of UserFunc7and8.
#include "Year7and8Whole.h"

#include "CoreContract.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <span>

using CoreContract::NumText;
using CoreContract::XText;

namespace {

const QString kGrouped = QStringLiteral("-#,###,###,###,###,##0");

// The distance of the wrong answers for the items of a graded list: the first items
// climb through bands (`last` the band's last item), the items after them cycle through
// the same levels by i Mod `modulus`.
struct ItemBand {
    int last;
    int distance;
};
struct ItemDistances {
    std::span<const ItemBand> bands;
    int modulus;
    std::span<const int> byRemainder; // indexed by i Mod modulus
};

int DistanceFor(const ItemDistances& table, int i) {
    for (const ItemBand& band : table.bands)
        if (i <= band.last) return band.distance;
    return table.byRemainder[std::size_t(i % table.modulus)];
}

// "CAWHO4": the place of the digits the addends have.
constexpr ItemBand kAdditionBands[] = {{5, 5},      {8, 10},  {11, 100}, {13, 1000},
                                       {15, 10000}, {18, 10}, {20, 100}};
constexpr int kAdditionCycle[] = {100, 100, 1000, 10000, 10};
// "CAWHO6".
constexpr ItemBand kSubtractionBands[] = {{7, 5}, {10, 10}, {12, 50}};
constexpr int kSubtractionCycle[] = {50, 5, 5, 10};
// "CAWHO9": a multiple of 10 (items 1 to 5, odd items from 11) or of 100.
constexpr ItemBand kShortMultiplicationBands[] = {{5, 50}, {10, 500}};
constexpr int kShortMultiplicationCycle[] = {500, 50};
// "CAWHO10": products of two to seven digits.
constexpr ItemBand kLongMultiplicationBands[] = {{5, 50}, {10, 500}, {13, 5000}, {15, 50000}};
constexpr int kLongMultiplicationCycle[] = {50000, 50, 500, 5000};

// "QWHO4" adds two numbers at items 1 to 15 and, from item 21, when i Mod 5 is 1, 2 or
// 3; its other items add four.
bool TwoAddends(int i) {
    return i <= 15 || (i > 20 && i % 5 >= 1 && i % 5 <= 3);
}

// Wrong whole numbers at k times the distance from x, none below 1, written with the
// thousands separator; x becomes the correct text.
void GroupedAroundX(int distance) {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), distance, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::AFA2(kGrouped);
}

} // namespace

namespace Year7and8Question {

void QuestionWhole4() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    if (TwoAddends(K.i)) {
        K.x = K.y + K.z;
        CoreContract::AskQuestion(QStringLiteral("!iArrange ") + NumText(K.y) + QStringLiteral(" + ") +
                                  NumText(K.z) + QStringLiteral(" in columns and then add.!i"));
    } else {
        K.x = K.y + K.z + K.u + K.v;
        CoreContract::AskQuestion(QStringLiteral("!iArrange ") + NumText(K.y) + QStringLiteral(" + ") +
                                  fw::CStr(K.z) + QStringLiteral(" + ") + fw::CStr(K.u) +
                                  QStringLiteral(" + ") + fw::CStr(K.v) +
                                  QStringLiteral(" in columns and then add.!i"));
    }
}

void QuestionWhole6() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y - K.z;
    CoreContract::AskQuestion(QStringLiteral("!iFind the difference between ") + UF::Fmt1(K.y) +
                              QStringLiteral(" and ") + UF::Fmt1(K.z) + QStringLiteral(".!i"));
}

void QuestionWhole7() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y);
    K.AP2 = fw::CStr(K.z);
    K.x = K.y * K.z;
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral("#m") + K.AP2 +
                              QStringLiteral(".!i"));
}

void QuestionWhole8() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y * K.z;
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + NumText(K.z) + QStringLiteral("#m") +
                              fw::CStr(K.y) + QStringLiteral(".!i"));
}

void QuestionWhole12() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y);
    K.AP2 = fw::CStr(K.z);
    K.AP3 = fw::CStr(K.y * K.z);
    K.AP4 = K.AP3 + QStringLiteral("#d") + K.AP2;
    K.x = K.y;
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP4 + QStringLiteral(".!i"));
}

void QuestionWhole13() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y * K.z);
    K.AP2 = fw::CStr(K.y);
    K.x = K.z;
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral("#d") + K.AP2 +
                              QStringLiteral(".!i"));
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersWhole4() {
    GroupedAroundX(DistanceFor({kAdditionBands, 5, kAdditionCycle}, AlgebraCompKestal::P().i));
}

void CreateAnswersWhole6() {
    GroupedAroundX(DistanceFor({kSubtractionBands, 4, kSubtractionCycle}, AlgebraCompKestal::P().i));
}

void CreateAnswersWhole7() {
    const auto& K = AlgebraCompKestal::P();
    // One factor kept, the other moved by 1 or 2 and kept within 1 to 9.
    const double wrong1 = K.y * UF::AIA(K.z, 1, 1, 9);
    const double wrong2 = K.y * UF::AIA(K.z, 2, 1, 9);
    const double wrong3 = K.z * UF::AIA(K.y, 1, 1, 9);
    const double wrong4 = K.z * UF::AIA(K.y, 2, 1, 9);
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), wrong1, wrong2, wrong3, wrong4, true);
}

void CreateAnswersWhole8() {
    const auto& K = AlgebraCompKestal::P();
    // Below 100 the wrong answers are other multiples of the one-digit factor.
    const int distance = K.x.IntegerValue() < 100 ? K.y : 10;
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), distance, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::ChangeAnsToStr();
}

void CreateAnswersWhole9() {
    GroupedAroundX(
        DistanceFor({kShortMultiplicationBands, 2, kShortMultiplicationCycle}, AlgebraCompKestal::P().i));
}

void CreateAnswersWhole10() {
    GroupedAroundX(
        DistanceFor({kLongMultiplicationBands, 4, kLongMultiplicationCycle}, AlgebraCompKestal::P().i));
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerWhole4() {
    auto& K = AlgebraCompKestal::P();
    const bool two = TwoAddends(K.i);
    if (CoreContract::MarkUnlessWorksheet()) {
        if (two)
            UserFunc7and8::AddLarge({K.y, K.z});
        else
            UserFunc7and8::AddLarge({K.y, K.z, K.u, K.v});
    }
    FormatModule::FormPER(two ? K.L8 : K.L10, 0);
}

void AnswerWhole6() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) UserFunc7and8::SubLarge({K.y, K.z});
    FormatModule::FormPER(K.L8, 0);
}

void AnswerWhole7() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral("#m") + K.AP2 + QStringLiteral(" = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerWhole8() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) UserFunc7and8::MultLarge({K.z, K.y});
    FormatModule::FormPER(K.L8, 0);
}

void AnswerWhole10() {
    const auto& K = AlgebraCompKestal::P();
    CoreContract::MarkUnlessWorksheet();
    // The long multiplication writes nothing on a worksheet and reserves its own rows.
    UserFunc7and8::MultLarge2({K.z, K.y});
}

void AnswerWhole12() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP4 + QStringLiteral(" = ") + XText() + QStringLiteral("#{1!b") + K.AP1 +
                      QStringLiteral("#m") + K.AP2 + QStringLiteral(" = ") + K.AP3 + QStringLiteral("#}1"));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerWhole13() {
    const auto& K = AlgebraCompKestal::P();
    CoreContract::MarkUnlessWorksheet();
    // The long division writes nothing on a worksheet and reserves its own rows.
    UserFunc7and8::LongDiv(K.y * K.z, K.y, K.L4);
}

} // namespace Year7and8Answer
