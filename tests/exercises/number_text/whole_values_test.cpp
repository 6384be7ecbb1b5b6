// Whole values computed in binary arithmetic (83 as 82.99999999999999, 2 as
// 1.9999999999999998) are written as whole numbers in the question, the choices and the
// working, as the standard number text writes every whole value: no ".0" is added.
#include "ExerciseCycleFixture.h"

#include "FormatModule.h"
#include "UserFunc7and8.h"

#include <QRegularExpression>

using namespace ExerciseCycle;

namespace {

// A number whose decimals are a single 0: "83.0", "13 659.0".
const QRegularExpression kPointZero(QStringLiteral("(?<![\\d.])\\d+(?:[ ,]\\d{3})*\\.0(?!\\d)"));

class WholeValuesTest : public Fixture {
  protected:
    void SetUp() override {
        Fixture::SetUp();
        // The column working of the additions closes its own rows.
        UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    }
    void TearDown() override {
        UserFunc7and8::SetFormPER(nullptr);
        Fixture::TearDown();
    }
};

const double P = kPlus, M = kMinus;

struct WholeCase {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> signs; // the random sign of each wrong choice
    QString asked;         // the question after its frame and before the marks note
    QStringList choices;   // A to E, the correct one at C
};

TEST_F(WholeValuesTest, WholeValuesAreWrittenWhole) {
    // clang-format off
    const WholeCase cases[] = {
        // The dividend (u / v) * y * 10^z of a decimal divided by a multiple of a power of ten.
        {"dividend 83 (1.66 x 5 x 10)", "QDEC19", 1, {5, 1, 166, 100}, {P, P, P, P},
         "!iCalculate 83#d50.!i", {"1.76", "1.86", "1.66", "1.96", "2.06"}},
        {"dividend 495 (0.825 x 6 x 100)", "QDEC19", 5, {6, 2, 825, 1000}, {P, P, P, P},
         "!iCalculate 495#d600.!i", {"0.835", "0.845", "0.825", "0.855", "0.865"}},
        {"dividend 13 659 (2.2765 x 6 x 1000)", "QDEC19", 9, {6, 3, 22765, 10000}, {P, P, P, P},
         "!iCalculate 13 659#d6000.!i", {"2.2775", "2.2785", "2.2765", "2.2795", "2.2805"}},
        {"dividend 114 (2.28 x 5 x 10)", "QDEC19", 1, {5, 1, 228, 100}, {P, P, P, P},
         "!iCalculate 114#d50.!i", {"2.38", "2.48", "2.28", "2.58", "2.68"}},
        // Wrong choices a whole number of tenths away from the quotient or the sum.
        {"quotient 2.3 less 0.3", "QDEC16", 1, {23, 2, 10}, {P, P, M, P},
         "!iCalculate 4.6 ÷ 2.!i", {"2.4", "2.5", "2.3", "2", "2.7"}},
        {"quotient 4.1 less 0.1", "QDEC16", 1, {41, 2, 10}, {M, P, P, P},
         "!iCalculate 8.2 ÷ 2.!i", {"4", "4.3", "4.1", "4.4", "4.5"}},
        {"sum 2.3 less 0.3", "QDEC7", 1, {11, 12}, {P, P, M, P},
         "!iCalculate 1.1 + 1.2.!i", {"2.4", "2.5", "2.3", "2", "2.7"}},
        {"sum 4.1 less 0.1", "QARI24", 1, {11, 30}, {M, P, P, P},
         "!iCalculate 1.1 + 3.!i", {"4", "4.3", "4.1", "4.4", "4.5"}},
    };
    // clang-format on
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        const Outcome o =
            Run(QString::fromLatin1(c.code), c.item, c.values, CycleTest::Kind::Interactive, c.signs);
        EXPECT_TRUE(o.question.startsWith(Framed(c.asked, c.item))) << o.question.toStdString();
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
        for (const QString& text : QStringList{o.question, Working(o)} + o.choices)
            EXPECT_FALSE(kPointZero.match(text).hasMatch()) << text.toStdString();
    }
}

} // namespace
