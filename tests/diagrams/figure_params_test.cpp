// The plane-figure writers: their pairs in their fixed order, numbers as the platform
// writes them, and the quadrilateral's angle arithmetic.
#include "AlgebraCompKestal.h"
#include "FigureParams.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

using namespace ObjectsModule;

// The object name and the tag names of a written object, in order.
QStringList Tags(const QString& text) {
    static const QRegularExpression open("<([A-Za-z0-9]+)>");
    QStringList out;
    for (auto m = open.globalMatch(text); m.hasNext();)
        out << m.next().captured(1);
    return out;
}

TEST(FigureWriters, PairsInTheirFixedOrderThenTheExtraText) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().iLoop = 7;
    const struct {
        const char* name;
        QString text, expected;
    } cases[] = {
        {"quadrilateral",
         ParamQuadrilateral2(150, 200, 125, 62, 37.5, 70, 110, 22, -36, "70", "70", "x", "123"),
         "<o>Quadrilateral2</o><XPos>150</XPos><YPos>200</YPos><SideA>125</SideA><Height1>62</Height1>"
         "<Height2>37.5</Height2><BaseInner>70</BaseInner><BaseOuter>110</BaseOuter><LeftAdj>22</LeftAdj>"
         "<RightAdj2>-36</RightAdj2><AngBaseL>70</AngBaseL><AngBaseR>70</AngBaseR><AngTopR>x</AngTopR>"
         "<AngTopL>123</AngTopL><QuesNum>7</QuesNum>"},
        {"trapezium",
         ParamTrapezium(420, 300, 180, 66, 60, 60.5, "<GetIndex>5</GetIndex>"),
         "<o>Trapezium</o><XPos>420</XPos><YPos>300</YPos><SideA>180</SideA><Height>66</Height>"
         "<AngleTheta>60</AngleTheta><AngleBeta>60.5</AngleBeta><GetIndex>5</GetIndex>"},
        {"rectangle",
         ParamRectangle(100, 50, 63, 90, "3", "4.5", "<UnitStr> cm</UnitStr>"),
         "<o>Rectangle</o><XPos>100</XPos><YPos>50</YPos><Length>63</Length><Width>90</Width>"
         "<SideLength>3</SideLength><SideWidth>4.5</SideWidth><UnitStr> cm</UnitStr>"},
        {"square",
         ParamSquare(100, 50, 66, "7", ""),
         "<o>Square</o><XPos>100</XPos><YPos>50</YPos><Length>66</Length><SideLength>7</SideLength>"},
        {"kite",
         ParamKite(550, 200, 75, 50, 30, "<ShowDash>True</ShowDash>"),
         "<o>Kite</o><XPos>550</XPos><YPos>200</YPos><SideA>75</SideA><TopLeftAngle>50</TopLeftAngle>"
         "<TopBottomAngle>30</TopBottomAngle><ShowDash>True</ShowDash>"},
        {"rhombus",
         ParamRhombus(400, 200, 75, 35, ""),
         "<o>Rhombus</o><XPos>400</XPos><YPos>200</YPos><SideA>75</SideA><AngleB>35</AngleB>"},
        {"triangle with base and height",
         ParamAreaTriangle(400, 250, 120, 25, 80, "12", "8", "<UnitStr>!i cm!i</UnitStr>"),
         "<o>AreaTriangle</o><XPos>400</XPos><YPos>250</YPos><SideA>120</SideA><SideB>25</SideB>"
         "<SideC>80</SideC><SideLength>12</SideLength><SideWidth>8</SideWidth><UnitStr>!i cm!i</UnitStr>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
    // The writers that take no QuesNum write none, whatever the place in the set.
    for (const QString& t : {cases[1].text, cases[2].text, cases[3].text, cases[4].text, cases[5].text,
                             cases[6].text})
        EXPECT_FALSE(Tags(t).contains("QuesNum"));
    EXPECT_EQ(Tags(cases[0].text).last(), "QuesNum");
}

TEST(CalcQuadAngle, WorkedExamplesSetTheOffsetsAndReturnTheUpperRightAngle) {
    const struct {
        double inner, outer;
        int r, s, angle;
    } cases[] = {
        {90, 90, 0, 0, 73},   // k = 125 / √(37² + 125²)
        {70, 110, 22, -36, 87}, // offsets truncated toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner << " " << c.outer);
        auto& K = AlgebraCompKestal::P();
        K.r = K.s = 999;
        EXPECT_EQ(CalcQuadAngle(125, 62, 37, c.inner, c.outer), c.angle);
        EXPECT_EQ(K.r, c.r);
        EXPECT_EQ(K.s, c.s);
    }
}

TEST(CalcQuadAngle, EveryGeneratorPairAndEveryDegenerateOneGivesAWholeAngle) {
    // The generator's ranges: all give an angle, and the four angles of its figure
    // add up to 360 with the fourth one positive.
    for (int inner = 70; inner <= 120; ++inner)
        for (int outer = 50; outer <= 110; ++outer) {
            const int q = CalcQuadAngle(125, 62, 37, inner, outer);
            ASSERT_GE(q, 0) << inner << " " << outer;
            ASSERT_LE(q, 90) << inner << " " << outer;
            ASSERT_GT(180 + outer - q - inner, 0) << inner << " " << outer;
        }
    // Flat angles, a figure of no size and a sine pushed past 1: still whole degrees.
    const struct {
        int sideA;
        double h1, h2, inner, outer;
    } odd[] = {{125, 62, 37, 0, 110}, {125, 62, 37, 70, 180}, {125, 62, 37, 180, 0},
               {0, 0, 0, 90, 90},     {0, 0, 0, 0, 0},        {1, 1000, 0, 90, 1},
               {-125, 62, 37, 70, 110}};
    for (const auto& o : odd) {
        SCOPED_TRACE(testing::Message() << o.sideA << " " << o.h1 << " " << o.inner << " " << o.outer);
        const int q = CalcQuadAngle(o.sideA, o.h1, o.h2, o.inner, o.outer);
        EXPECT_GE(q, -90);
        EXPECT_LE(q, 90);
    }
    // A sine pushed past 1 by the whole-number offsets is the right angle; a figure of
    // no size has none.
    EXPECT_EQ(CalcQuadAngle(1, 57, 0, 90, 89), 90);
    EXPECT_EQ(CalcQuadAngle(0, 0, 0, 90, 90), 0);
    // A flat base angle gives an offset of 0, not a wrapped huge number.
    CalcQuadAngle(125, 62, 37, 0, 180);
    EXPECT_EQ(AlgebraCompKestal::P().r, 0);
    EXPECT_EQ(AlgebraCompKestal::P().s, 0);
}

} // namespace
