// The signs the renderer draws itself, printed into PDF files: every stroke on the page
// (the signs, the column-working rules and bracket, the header rule) is as wide as the
// print scale, whatever was drawn before it, so no sign comes out as a hairline.
#include "AlgebraCompKestal.h"
#include "PdfContent.h"
#include "PrintFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace printtest;

namespace {

struct SignCase {
    const char* name;
    const char* markup; // question text of the one question printed
};

// Each sign at least twice, or after another sign, so that the second is drawn with
// whatever pen the first one left.
const SignCase kSigns[] = {
    {"times", "62 #m 12 = 744&3 #m 4 = 12"},
    {"times_in_a_fraction", "!f[3#m4]/[2] = 6"},
    {"column_multiplication", "#e  347&#L05#m  26& 2082&#L05 6940&#L05 9022&#e@&"},
    {"long_division", "#e#y05  213&4 852&#z05 -8  &   5 &#z05  -4 &   12&#z05  -12&#z05    0&#e@&"},
    {"therefore", "!tx = 3&!ty = 4"},
    {"because", "!bx = 3&!by = 4"},
    {"degree_after_a_number_and_a_letter", "c!d = 56!d&56!d + c!d = 180!d"},
    {"degree_in_a_fraction", "!f[90!d]/[2] = 45!d"},
    {"division", "12 #d 4 = 3&8 #d 2 = 4"},
    {"angle_triangle_perpendicular", "!aABC = 56!d&!3ABC, AB!9CD"},
    {"relations", "y!vx, x!l3, x!g2, x!z3, x#a3, A!cB"},
    {"sets", "A!uB, A!nB, x!eA, !o, #u"},
    {"letters_and_operators", "!x = 3!p1, #t = 30!q, #p, !f[!s]/[2]"},
    {"minus_fraction_root", "3 - 2 = !f[1]/[2] + !r4!r"},
};

class PrintedSign : public ::testing::TestWithParam<SignCase> {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.bEg = true;
        K.sCopyright = QStringLiteral("Copyright 2026 - Velquin Learning");
        K.ChapterHeading = QStringLiteral("Chapter 1.  Whole Numbers");
        K.SubTopicHeading = QStringLiteral("1A  Signs");
        const QString text = QStringLiteral("#g000000000&") + QString::fromLatin1(GetParam().markup);
        K.NumberOfQuestions = 1;
        K.QuesAry.Redim(1, 7);
        K.QuesAry(1, 2) = text;
        K.ArrayRange.Redim(2, 2);
        K.ArrayRange(1, 1) = 0;
        K.ArrayRange(1, 2) = int(text.count(QLatin1Char('&'))) + 4;
        K.aFinalCanvasWidthForDraw.Redim(1);
    }
};

TEST_P(PrintedSign, EveryStrokeIsAsWideAsThePrintScale) {
    const PdfResult printed = PrintSetToPdf(QStringLiteral("sign_") + QString::fromLatin1(GetParam().name));
    KeepPngPages(printed.path);
    const int s = printed.frame.s;
    ASSERT_GT(s, 1) << "a high-resolution printer";
    const QVector<QByteArray> pages = PageContents(printed.path);
    ASSERT_EQ(pages.size(), 1);
    const QVector<double> widths = StrokeWidths(pages[0]);
    // The header rule at least, and the sign's own lines.
    ASSERT_FALSE(widths.isEmpty());
    for (int k = 0; k < widths.size(); ++k)
        EXPECT_NEAR(widths[k], s, 1e-6) << "stroke " << k + 1 << " of " << widths.size();
}

INSTANTIATE_TEST_SUITE_P(Signs, PrintedSign, ::testing::ValuesIn(kSigns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
