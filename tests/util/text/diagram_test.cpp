// Angle helpers, mirroring, operator comparisons, parameter pieces, titles, text width,
// the printing colour swap and the regular-expression search.
#include "UF_diagram.h"
#include "UF_strwidth.h"
#include "UfTextFixture.h"
#include "fw_recording_graphics.h"

#include <cmath>

namespace {

using DiagramHelpers = UfTextTest;

// Kept as a double so that the expected angles are worked out in double precision and narrowed to
// float once, at the end.
constexpr double kPi = 3.141592653589793;

// The second argument is minutes: 30 degrees 30 minutes is 30.5 degrees. The comparison is exact,
// so arithmetic done in float all the way could miss it by the last bit.
TEST_F(DiagramHelpers, AnglesInSinglePrecision) {
    EXPECT_EQ(UF::ToRad(180, 0), float(kPi));
    EXPECT_EQ(UF::ToRad(30, 30), float(30.5 * kPi / 180));
    EXPECT_EQ(UF::ToRad(-90, 0), float(-kPi / 2));

    struct Row {
        const char* name;
        float actual, expected;
    };
    // TriAngObj is the inverse sine of side over hypotenuse in degrees: 3 / 6 = 0.5 gives 30. A
    // ratio above 1 has no inverse sine, so 7 / 5 = 1.4 is taken as 1 and gives 90. A hypotenuse
    // of 0 gives 0 instead of a division by zero. The rows at 1 and -1 are the ends of the domain,
    // where an arctangent formula would divide by the root of 1 - 1 = 0.
    const Row rows[] = {
        {"TriAngObj 3 over 6", UF::TriAngObj(3, 6), 30.0f},
        {"TriAngObj 0", UF::TriAngObj(0, 6), 0.0f},
        {"TriAngObj 3 over 5", UF::TriAngObj(3, 5), 36.869896f},
        {"TriAngObj equal sides", UF::TriAngObj(5, 5), 90.0f},
        {"TriAngObj zero hypotenuse", UF::TriAngObj(3, 0), 0.0f},
        {"TriAngObj ratio above 1 taken as 1", UF::TriAngObj(7, 5), 90.0f},
        {"InvTri cos", UF::InvTri(QStringLiteral("cos"), 0.5f), 60.0f},
        {"InvTri sin", UF::InvTri(QStringLiteral("sin"), 0.5f), 30.0f},
        {"InvTri tan", UF::InvTri(QStringLiteral("tan"), 1.0f), 45.0f},
        {"InvTri sin at 1", UF::InvTri(QStringLiteral("sin"), 1.0f), 90.0f},
        {"InvTri cos at 1", UF::InvTri(QStringLiteral("cos"), 1.0f), 0.0f},
        {"InvTri cos at -1", UF::InvTri(QStringLiteral("cos"), -1.0f), 180.0f},
        {"InvTri name ignores case", UF::InvTri(QStringLiteral("TAN"), 1.0f), 45.0f},
        {"InvTri other name", UF::InvTri(QStringLiteral("sec"), 0.5f), 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.actual, row.expected);
        EXPECT_TRUE(std::isfinite(row.actual));
    }
}

// Code that cuts this result to a whole number gets 2 for 1000, not 3, so it has to be rounded.
TEST_F(DiagramHelpers, Log10FallsJustShortAndRoundsBack) {
    EXPECT_LT(UF::Log10(10), 1.0);
    EXPECT_LT(UF::Log10(1000), 3.0);
    // The tolerances are smaller than the shortfall: an exact 1.0 is about 5.8e-13 away from this
    // value, and 1e-13 is allowed. Replacing the function by a precise logarithm would fail here.
    EXPECT_NEAR(UF::Log10(10), 0.99999999999942, 1e-13);
    EXPECT_NEAR(UF::Log10(1000), 2.9999999999983, 1e-12);
    EXPECT_EQ(std::lround(UF::Log10(1000)), 3);
    EXPECT_EQ(std::lround(UF::Log10(10)), 1);
}

TEST_F(DiagramHelpers, Mirroring) {
    EXPECT_EQ(UF::VFlip(true), -1);
    EXPECT_EQ(UF::VFlip(false), 1);
    EXPECT_EQ(UF::RetLeftStr(true), QStringLiteral("#f"));
    EXPECT_EQ(UF::RetLeftStr(false), QString());
    struct Row {
        const char* axis;
        int quadrant, expected;
    };
    // Ver gives -1 in quadrants 1 and 3, Hor in quadrants 1 and 2, and the other quadrants give 1.
    // An unknown axis or a quadrant outside 1 to 4 gives 0, and the case of the axis name does not
    // matter.
    const Row rows[] = {
        {"Ver", 1, -1}, {"Ver", 2, 1}, {"Ver", 3, -1}, {"Ver", 4, 1}, {"Ver", 0, 0},  {"Hor", 1, -1},
        {"Hor", 2, -1}, {"Hor", 3, 1}, {"Hor", 4, 1},  {"Hor", 5, 0}, {"ver", 3, -1}, {"Diag", 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(row.axis)).arg(row.quadrant).toStdString());
        EXPECT_EQ(UF::VerHorFlip(QString::fromLatin1(row.axis), row.quadrant), row.expected);
    }
}

// The two functions differ just when the numbers are equal: the first accepts equality for codes 1
// to 4, the second does not. Code 1 asks for the first number to be larger, codes 2 and 4 for it
// to be smaller. Codes 0 and 5 are false in both, even for 2 and 2.
TEST_F(DiagramHelpers, OperatorComparisons) {
    struct Row {
        double first;
        int code;
        double second;
        bool inclusive, strict;
    };
    const Row rows[] = {
        {2, 1, 2, true, false},  {3, 1, 2, true, true},   {1, 1, 2, false, false}, {2, 3, 2, true, false},
        {2, 2, 2, true, false},  {1, 2, 2, true, true},   {3, 4, 2, false, false}, {1, 4, 2, true, true},
        {2, 5, 2, false, false}, {2, 0, 2, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 op%2 %3").arg(row.first).arg(row.code).arg(row.second).toStdString());
        EXPECT_EQ(UF::bCompYValuesWithOpr(row.first, row.code, row.second), row.inclusive);
        EXPECT_EQ(UF::bCompYValuesWithOprNE(row.first, row.code, row.second), row.strict);
    }
}

TEST_F(DiagramHelpers, ParameterPiecesAndTitles) {
    EXPECT_EQ(UF::TicksLabelsFalse(),
              QStringLiteral("<ShowTicks>False</ShowTicks><ShowVertLabels>False</ShowVertLabels>"));
    EXPECT_EQ(UF::TicksLabelsFT(),
              QStringLiteral("<ShowTicks>False</ShowTicks><ShowVertLabels>True</ShowVertLabels>"));
    EXPECT_EQ(UF::RA(), QStringLiteral("<ShowRightAngle>True</ShowRightAngle>"));
    // Numbers 1 to 5 append the letters A to E. Outside that range the prefix comes back alone.
    EXPECT_EQ(UF::GraphTitle(1, QStringLiteral("Answer ")), QStringLiteral("Answer A"));
    EXPECT_EQ(UF::GraphTitle(5, QStringLiteral("Answer ")), QStringLiteral("Answer E"));
    EXPECT_EQ(UF::GraphTitle(6, QStringLiteral("Graph ")), QStringLiteral("Graph "));
    EXPECT_EQ(UF::GraphTitle(0, QString()), QString());
}

// Every #g mark followed by 000000255 is rewritten, not just the first, while other #g colours and
// the bold mark #b stay as they are.
TEST_F(DiagramHelpers, PrintingTurnsEveryBlueMarkBlack) {
    EXPECT_EQ(UF::RepBlueCol(QStringLiteral("#bQuestion 1#b")), QStringLiteral("#bQuestion 1#b"));
    EXPECT_EQ(UF::RepBlueCol(QStringLiteral("#g000000255A#g000000000B#g000000255C")),
              QStringLiteral("#g000000000A#g000000000B#g000000000C"));
    EXPECT_EQ(UF::RepBlueCol(QString()), QString());
}

TEST_F(DiagramHelpers, TextWidthAtTheDiagramSize) {
    fw::RecordingGraphics g(400, 300, fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
    // A size other than the one GetStrWid sets, so that the change shows. Drawing code that needs
    // its former size has to set it again after measuring.
    g.TextSize = 9;
    // Each character is half the text size wide: 15 × 2 × 0.5 × 4 characters.
    EXPECT_EQ(UF::GetStrWid(QStringLiteral("5 cm"), g, 2), 60);
    EXPECT_EQ(g.TextSize, 30.0) << "the text size stays set";
    EXPECT_EQ(UF::GetStrWid(QString(), g, 1), 0);
}

TEST_F(DiagramHelpers, RegularExpressionSearchFromAZeroBasedOffset) {
    const QString fraction = QStringLiteral("x = !f[1]/[2] + !f[3]/[4]");
    // A bracket inside a character class is literal. The lazy .+? stops at the nearest closing
    // bracket; a greedy one would run from the first fraction to the end of the second and return
    // both as one match.
    const QString pattern = QStringLiteral("!f[[].+?[]]/[[].+?[]]");
    auto first = UserFunctionsKS::RegExpres(pattern, fraction, 0);
    // A failed assertion ends the test here, as the second search starts from the position found
    // by the first.
    ASSERT_TRUE(first.matched);
    EXPECT_EQ(first.text, QStringLiteral("!f[1]/[2]"));
    // The offset passed in counts from 0 but the position returned counts from 1: the match starts
    // at index 4 and is reported as 5. Passed back as an offset, 5 lies one character into the
    // first match, so the search moves on to the next fraction.
    EXPECT_EQ(first.position, 5);
    auto second = UserFunctionsKS::RegExpres(pattern, fraction, first.position);
    ASSERT_TRUE(second.matched);
    EXPECT_EQ(second.text, QStringLiteral("!f[3]/[4]"));

    auto object = UserFunctionsKS::RegExpres(QStringLiteral("<o>.+</o>"),
                                             QStringLiteral("<o>Triangle</o><Side>5</Side>"), 0);
    ASSERT_TRUE(object.matched);
    EXPECT_EQ(object.text, QStringLiteral("<o>Triangle</o>"));

    EXPECT_FALSE(UserFunctionsKS::RegExpres(QStringLiteral("[a-zA-Z]"), QStringLiteral("12345"), 0).matched);
    // An offset of 100 is past the 25 characters of the text and finds nothing, whereas a negative
    // offset searches from the start.
    EXPECT_FALSE(UserFunctionsKS::RegExpres(pattern, fraction, 100).matched);
    EXPECT_TRUE(UserFunctionsKS::RegExpres(QStringLiteral("[a-zA-Z]"), QStringLiteral("1b"), -4).matched);
}

} // namespace
