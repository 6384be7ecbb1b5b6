// The data displays drawn through the installed painter table: their worked examples as
// lines, shapes and label anchors on the recording surface, and what damaged objects
// draw instead (nothing, or only what their data hold).
#include "DataDisplays.h"
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "DisplayParams.h"

#include <algorithm>

namespace {

using namespace DiagramTest;

class DataDisplays : public PainterFixture {};

// --- Tree diagram ---

TEST_F(DataDisplays, TreeWorkedExamples) {
    const QString three =
        "<XPos1>10</XPos1><YPos1>40</YPos1><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
        "<Br1>2</Br1><Br2>2</Br2><Br3>2</Br3><sOutcomes>H;T;H;T;H;T</sOutcomes>"
        "<Lb1>A</Lb1><Lb2>B</Lb2><Lb3>C</Lb3>";
    // "Outcomes" at size 15 is 60 wide with the fixed metrics: the offset is 30 + 27.
    const Expect cases[] = {
        {"three levels: root, ends, leaves, headings and outcomes",
         "TreeDiagram",
         three,
         1,
         {{24, 125, 84, 85},
          {24, 125, 84, 165},
          {98, 85, 158, 65},
          {98, 85, 158, 105},
          {98, 165, 158, 145},
          {98, 165, 158, 185},
          {172, 65, 232, 55},
          {172, 65, 232, 75},
          {172, 185, 232, 175},
          {172, 185, 232, 195}},
         {{Align::Start, 10, 110},
          {Align::Start, 84, 70},
          {Align::Start, 84, 150},
          {Align::Start, 158, 50},
          {Align::Start, 158, 170},
          {Align::Start, 232, 40},
          {Align::Start, 232, 180},
          {Align::End, 98, 14},
          {Align::End, 172, 14},
          {Align::End, 246, 14},
          {Align::Centre, 303, 40},
          {Align::Centre, 303, 180},
          {Align::Start, 271, 14}}},
        {"one level: three ends symmetric about the root",
         "TreeDiagram",
         "<XPos1>10</XPos1><YPos1>40</YPos1><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
         "<Br1>3</Br1><Br2>1</Br2><Br3>1</Br3><sOutcomes>a;b;c</sOutcomes>",
         1,
         {{24, 75, 84, 55}, {24, 75, 84, 75}, {24, 75, 84, 95}},
         {{Align::Start, 10, 60}, {Align::Start, 84, 40}, {Align::Start, 84, 60}, {Align::Start, 84, 80}}},
        {"two levels: outcomes at the level-2 ends",
         "TreeDiagram",
         "<XPos1>10</XPos1><YPos1>40</YPos1><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
         "<Br1>2</Br1><Br2>3</Br2><Br3>1</Br3><sOutcomes>H;T;1;2;3</sOutcomes><Lb1>A</Lb1><Lb2>B</Lb2>",
         1,
         {{24, 105, 84, 75}, {24, 105, 84, 135}, {98, 75, 158, 55}, {98, 75, 158, 95}, {98, 135, 158, 155}},
         {{Align::Start, 10, 90},
          {Align::Centre, 172 + 57, 40},
          {Align::Centre, 172 + 57, 140},
          {Align::Start, 172 + 25, 14},
          {Align::End, 98, 14}}},
        {"scale 2 with an origin doubles every offset",
         "TreeDiagram",
         "<XPos1>10</XPos1><YPos1>40</YPos1><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
         "<Br1>3</Br1><Br2>1</Br2><Br3>1</Br3><sOutcomes>a;b;c</sOutcomes>",
         2,
         {{48, 150, 168, 110}, {48, 150, 168, 190}},
         {{Align::Start, 20, 120}, {Align::Start, 168, 80}}},
    };
    for (const Expect& c : cases)
        Check(c);
}

TEST_F(DataDisplays, TreeTextsAndOddCases) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TreeDiagram", "<XPos1>10</XPos1><YPos1>30</YPos1>");
    EXPECT_TRUE(Segments(g).isEmpty());
    EXPECT_EQ(Drawn(g), "O"); // the root alone
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Start, 10, 30}));

    // The outcome of a three-level path joins the three labels along it.
    g.clear();
    Paint(g, "TreeDiagram",
          "<Br1>2</Br1><Br2>2</Br2><Br3>2</Br3><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
          "<sOutcomes>H;T;1;2;x;y</sOutcomes>");
    const QString texts = Drawn(g);
    for (const char* outcome : {"H1x", "H1y", "H2x", "T2y"})
        EXPECT_TRUE(texts.contains(outcome)) << outcome;

    // Br3 = 0 under two levels: the heading but no outcomes, ends half a gap higher.
    g.clear();
    Paint(g, "TreeDiagram",
          "<XPos1>0</XPos1><YPos1>40</YPos1><Br1>2</Br1><Br2>3</Br2><Br3>0</Br3><FixedGap>20</"
          "FixedGap><BranchWidth>60</BranchWidth>"
          "<sOutcomes>H;T;1;2;3</sOutcomes>");
    EXPECT_TRUE(Drawn(g).contains("Outcomes"));
    EXPECT_FALSE(Drawn(g).contains("H1"));
    EXPECT_TRUE(HasLine(g, {14, 105, 74, 65})); // 10 higher than with Br3 = 1 (75), root unmoved

    // Odd tree height: the root drops the half.
    g.clear();
    Paint(g, "TreeDiagram", "<XPos1>10</XPos1><YPos1>100</YPos1><Br1>2</Br1><FixedGap>25</FixedGap>");
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Start, 10, 112}));
}

TEST_F(DataDisplays, TreeWithTooFewLabelsOrTooManyBranches) {
    // Labels missing from the list come out empty; everything else still draws.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TreeDiagram",
          "<Br1>2</Br1><Br2>2</Br2><Br3>2</Br3><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
          "<sOutcomes>H</sOutcomes>");
    EXPECT_EQ(Segments(g).size(), 2 + 4 + 8);
    // A fan wider than any tree draws nothing at all.
    for (const char* tag : {"Br1", "Br2", "Br3"}) {
        g.clear();
        Paint(g, "TreeDiagram",
              QString("<%1>100000</%1><Br1>2</Br1><Br2>2</Br2><Br3>2</Br3><FixedGap>20</FixedGap>").arg(tag));
        EXPECT_TRUE(g.calls().isEmpty()) << tag;
    }
}

// --- Stem-and-leaf plot ---

TEST_F(DataDisplays, StemplotWorkedExample) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "ConstructStemplot", "<XPos>20</XPos><YPos>30</YPos><sData>12;15;21;21;36;38;40</sData>");
    // "    Stem    " is 12 characters of 7.5: 90 wide; the stem centre at 65, divider 110.
    const auto boxes = LabelBoxes(g);
    for (const LabelAt& l : QVector<LabelAt>{{Align::Centre, 65, 23},
                                             {Align::Centre, 65, 50},
                                             {Align::Centre, 65, 110},
                                             {Align::Start, 110, 50},
                                             {Align::Start, 110, 110},
                                             {Align::Start, 110, 23}})
        EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    // Widest leaf row "    2    5" (and the others) is 10 characters: 75.
    EXPECT_TRUE(HasLine(g, {110, 30, 110, 140}));
    EXPECT_TRUE(HasLine(g, {20, 50, 195, 50}));
    const QString texts = Drawn(g);
    for (const char* row : {"    2    5", "    1    1", "    6    8", "    0"})
        EXPECT_TRUE(texts.contains(row)) << row;
}

TEST_F(DataDisplays, StemplotRows) {
    struct Case {
        const char* name;
        QString params;
        QStringList stems; // in order
        QStringList leafRows;
    };
    const Case cases[] = {
        {"a stem without leaves shows alone", "<sData>5;27</sData>", {"0", "1", "2"}, {"    5", "", "    7"}},
        // (the renderer draws the minus of "-1" as a line, not as a character)
        {"negative values keep a leaf from 0 to 9", "<sData>-3;4</sData>", {"1", "0"}, {"    7", "    4"}},
        {"one value", "<sData>47</sData>", {"4"}, {"    7"}},
        {"hundreds", "<sData>345;360</sData><iStemDivisor>100</iStemDivisor>", {"3"}, {"    45    60"}},
        {"a fraction is dropped", "<sData>21.9;22</sData>", {"2"}, {"    1    2"}},
        {"an entry outside the range is left out", "<sData>10;99;20</sData>", {"1", "2"}, {"    0", "    0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "ConstructStemplot", "<XPos>0</XPos><YPos>30</YPos>" + c.params);
        // The renderer draws character by character: a row's texts are those on its
        // baseline (row top + 5 + 15), the stem left of the divider at 90, the leaves right.
        const int rows = int(c.stems.size());
        QStringList stems, leaves;
        for (int k = 1; k <= rows; ++k) {
            QString stem, leaf;
            for (const fw::DrawCall& d : g.strings())
                if (d.args[1] == 30 + 20 * k + 20) (d.args[0] < 90 ? stem : leaf) += d.text;
            stems << stem;
            leaves << leaf;
        }
        EXPECT_EQ(stems, c.stems);
        EXPECT_EQ(leaves, c.leafRows);
        EXPECT_TRUE(Drawn(g).endsWith("    Leaf"));
        // The divider runs one and a half rows below the last row.
        EXPECT_TRUE(HasLine(g, {90, 30, 90, 30 + 20 * (rows + 1.5)}));
    }
}

TEST_F(DataDisplays, StemplotsThatCannotBeDrawnDrawNothing) {
    const char* cases[] = {
        "<sData></sData>",
        "",
        "<sData>1;2</sData><iStemDivisor>0</iStemDivisor>",
        "<sData>1;2</sData><iStemDivisor>-10</iStemDivisor>",
        "<sData>-2000000000;2000000000</sData>", // millions of rows
        "<sData>50;10</sData>",                  // first stem above the last
    };
    for (const char* params : cases) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "ConstructStemplot", params);
        EXPECT_TRUE(g.calls().isEmpty()) << params;
    }
}

// --- Box plot ---

TEST_F(DataDisplays, BoxPlotWorkedExample) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "BoxPlot",
          "<XPos>20</XPos><YPos>50</YPos><Length>300</Length><Height>30</Height><MinX>10</MinX><Q1>20</Q1>"
          "<Median>25</Median><Q3>30</Q3><MaxX>40</MaxX>");
    const QVector<QLineF> want = {
        {20, 60, 20, 70},  {320, 60, 320, 70}, {120, 50, 120, 80}, {170, 50, 170, 80}, {220, 50, 220, 80},
        {20, 65, 120, 65}, {220, 65, 320, 65}, {120, 50, 220, 50}, {120, 80, 220, 80}, {20, 90, 320, 90},
        {20, 87, 20, 92},  {120, 87, 120, 92}, {170, 87, 170, 92}, {220, 87, 220, 92}, {320, 87, 320, 92},
    };
    const auto segs = Segments(g);
    ASSERT_EQ(segs.size(), want.size());
    for (int k = 0; k < want.size(); ++k) {
        EXPECT_EQ(segs[k].line, want[k]) << k;
        EXPECT_EQ(segs[k].colour, QColor(0, 0, 255));
        EXPECT_EQ(segs[k].width, 1);
    }
    const auto boxes = LabelBoxes(g);
    for (double x : {20, 120, 170, 220, 320})
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, x, 88})) << x;
    EXPECT_EQ(Drawn(g), "1020253040");
}

TEST_F(DataDisplays, BoxPlotCases) {
    // Negative values are placed and labelled like others; scale 2 doubles the levels.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "BoxPlot",
          "<XPos>10</XPos><YPos>20</YPos><Length>200</Length><Height>30</Height><MinX>-20</MinX><Q1>-10</Q1>"
          "<Median>0</Median><Q3>10</Q3><MaxX>20</MaxX>",
          2);
    EXPECT_TRUE(HasLine(g, {120, 40, 120, 100})); // Q1 at 10 + 200 × 10 / 40 = 60 design
    EXPECT_TRUE(HasLine(g, {20, 60, 20, 80}));    // end tick from H/3 to 2H/3
    EXPECT_EQ(Segments(g).first().width, 2);
    EXPECT_EQ(Drawn(g), "201001020"); // the minus signs are drawn as lines

    // Equal quartiles collapse the box onto the median.
    g.clear();
    Paint(g, "BoxPlot",
          "<Length>100</Length><Height>30</Height><MinX>0</MinX><Q1>5</Q1><Median>5</Median><Q3>5</Q3>"
          "<MaxX>10</MaxX>");
    EXPECT_TRUE(HasLine(g, {50, 0, 50, 0}));

    // Equal ends leave no range: nothing is drawn at all.
    g.clear();
    Paint(g, "BoxPlot", "<Length>100</Length><Height>30</Height><MinX>7</MinX><Q1>7</Q1><MaxX>7</MaxX>");
    EXPECT_TRUE(g.calls().isEmpty());
    g.clear();
    Paint(g, "BoxPlot", "");
    EXPECT_TRUE(g.calls().isEmpty());
}

// --- Lattice ---

TEST_F(DataDisplays, LatticeWorkedExample) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "GraphicalRep",
          "<XPos1>0</XPos1><YPos1>250</YPos1><Hor>6</Hor><Ver>6</Ver><SideGap>30</SideGap><HorLbl>D1</HorLbl>"
          "<VerLbl>D2</VerLbl><sLabels>1;2;3;4;5;6;a;b;c;d;e;f</sLabels>");
    EXPECT_TRUE(HasLine(g, {50, 250, 260, 250}));
    EXPECT_TRUE(HasLine(g, {50, 250, 50, 40}));
    EXPECT_TRUE(HasLine(g, {80, 245, 80, 255}));
    EXPECT_TRUE(HasLine(g, {45, 70, 55, 70}));
    const auto dots = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(dots.size(), 36);
    EXPECT_EQ(dots.first().at, QPointF(80, 220));
    EXPECT_EQ(dots.last().at, QPointF(230, 70));
    const auto& dot = static_cast<const fw::OvalShape&>(*dots.first().shape);
    EXPECT_EQ(dot.Width, 10);
    EXPECT_EQ(dot.FillColor, QColor(0, 0, 255));
    const auto boxes = LabelBoxes(g);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 80, 250}));
    EXPECT_TRUE(HasLabel(boxes, {Align::End, 43, 220 - 17}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 140, 270})); // title: X0 + G × Hor / 2, Y0 + 18 + 2
    EXPECT_TRUE(Drawn(g).contains("f"));
    // The vertical title is a picture centred on (X0 − 30, Y0 − G × Ver / 2).
    bool picture = false;
    for (const fw::DrawCall& c : g.calls())
        if (c.op == "picture") picture = std::abs(c.args[1] + c.args[3] / 2 - 160) <= 1;
    EXPECT_TRUE(picture);
}

TEST_F(DataDisplays, LatticeCases) {
    fw::RecordingGraphics g = Recorder();
    // In print the border is 2 wide and the dot 2 smaller.
    Paint(g, "GraphicalRep", "<YPos1>200</YPos1><Hor>1</Hor><Ver>1</Ver><SideGap>30</SideGap>", 2);
    ASSERT_EQ(Shapes(g, fw::Object2D::Kind::Oval).size(), 1);
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*Shapes(g, fw::Object2D::Kind::Oval)[0].shape).Width, 18);
    g.clear();
    Paint(g, "GraphicalRep",
          "<YPos1>200</YPos1><Hor>3</Hor><Ver>0</Ver><SideGap>30</SideGap><sLabels>a</sLabels>");
    EXPECT_TRUE(Shapes(g, fw::Object2D::Kind::Oval).isEmpty());
    EXPECT_TRUE(HasLine(g, {50, 200, 50, 170})); // the vertical axis keeps one gap
    // Labels missing from the list come out empty, and the ticks still draw.
    EXPECT_TRUE(HasLine(g, {140, 195, 140, 205}));
    // Damaged counts draw nothing.
    g.clear();
    Paint(g, "GraphicalRep", "<Hor>5000</Hor><Ver>5000</Ver><SideGap>1</SideGap>");
    EXPECT_TRUE(g.calls().isEmpty());
}

// --- Cross-multiplication ---

TEST_F(DataDisplays, CrossMultWorkedExample) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CrossMult",
          "<XPos>20</XPos><YPos>40</YPos><iCoef1>2</iCoef1><iCoef2>1</iCoef2><Ran1>x</Ran1>"
          "<FactorArrayStr>1;3;3;1</FactorArrayStr>");
    // Terms right-aligned at 20 + width of "2x" (15).
    const auto boxes = LabelBoxes(g);
    EXPECT_TRUE(HasLabel(boxes, {Align::End, 35, 40}));
    EXPECT_TRUE(HasLabel(boxes, {Align::End, 35, 62}));
    // Arrows between x 38 and 65, at 57 and 79; rules under the factors at 89.
    EXPECT_TRUE(HasLine(g, {65, 57, 38, 79}));
    EXPECT_TRUE(HasLine(g, {65, 79, 38, 57}));
    // Factor characters: "+1" over "+3" over "7x", then "+3" over "+1" over "5x".
    QStringList chars;
    for (const fw::DrawCall& c : g.strings())
        if (c.state.ForeColor == QColor(0, 0, 0) && c.text.size() == 1) chars << c.text;
    EXPECT_EQ(chars.join(""), "2xx+1+37x+3+15x");
    // Column width: widest text 2 × (7 + 1) + 6 = 22 (whole-pixel character widths); the
    // rules from 69 to 91 and from 99 to 121.
    EXPECT_TRUE(HasLine(g, {69, 89, 91, 89}));
    EXPECT_TRUE(HasLine(g, {99, 89, 121, 89}));
    // The "7" is centred under the column: 69 + 11 − 16 / 2.
    for (const fw::DrawCall& c : g.strings())
        if (c.text == "7") {
            EXPECT_EQ(c.args[0], 72);
        }
}

TEST_F(DataDisplays, CrossMultCases) {
    struct Case {
        const char* name;
        QString params;
        int rules;
    };
    const Case cases[] = {
        {"no pairs: terms and arrows only", "<iCoef1>1</iCoef1><iCoef2>1</iCoef2><Ran1>x</Ran1>", 0},
        {"an unpaired last field is left out", "<iCoef1>1</iCoef1><FactorArrayStr>1;2;3</FactorArrayStr>", 1},
        {"pairs are capped",
         "<iCoef1>1</iCoef1><FactorArrayStr>" + QString("1;2;").repeated(500) + "</FactorArrayStr>", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CrossMult", "<XPos>20</XPos><YPos>40</YPos>" + c.params);
        int rules = 0;
        for (const Seg& s : Segments(g))
            rules += s.line.y1() == 89 && s.line.y2() == 89 ? 1 : 0;
        EXPECT_EQ(rules, c.rules);
    }
    // A sum of 0 leaves the third text empty; minus signs are drawn as lines.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CrossMult",
          "<iCoef1>1</iCoef1><iCoef2>1</iCoef2><Ran1>x</Ran1><FactorArrayStr>-2;2</FactorArrayStr>");
    QString chars;
    for (const fw::DrawCall& c : g.strings())
        if (c.text.size() == 1) chars += c.text;
    EXPECT_EQ(chars, "xx2+2");
}

// --- Quantity comparison rows ---

TEST_F(DataDisplays, QuantityRows) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CompQuan",
          "<XPos>20</XPos><YPos>30</YPos><Quan1>2</Quan1><Quan2>4</Quan2><NumQuan1>7</NumQuan1>"
          "<NumQuan2>3</NumQuan2>");
    const auto circles = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(circles.size(), 7);
    // Seven shapes span 544 from the first's left side to the last's right side.
    EXPECT_EQ(circles.first().at, QPointF(52, 62));
    EXPECT_EQ(circles.last().at, QPointF(52 + 480, 62));
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*circles.first().shape).Width, 64);
    const auto squares = Shapes(g, fw::Object2D::Kind::Figure);
    ASSERT_EQ(squares.size(), 3);
    EXPECT_EQ(squares[1].at.x() - squares[0].at.x(), 80);
    EXPECT_EQ(squares[0].shape->BorderColor, QColor(0, 0, 255));
    EXPECT_EQ(squares[0].shape->FillColor, QColor(255, 255, 255));
    // Every square lies in the second row, 80 below the first.
    EXPECT_GE(squares[0].at.y() + squares[0].shape->OutlinePath().boundingRect().top(), 110);

    // At scale 2 the radius, spacing and row gap double; an empty row stays empty.
    g.clear();
    Paint(g, "CompQuan",
          "<XPos>20</XPos><YPos>30</YPos><Quan1>2</Quan1><Quan2>2</Quan2><NumQuan1>0</NumQuan1>"
          "<NumQuan2>2</NumQuan2>",
          2);
    const auto row2 = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(row2.size(), 2);
    EXPECT_EQ(row2[0].at, QPointF(104, 284));
    EXPECT_EQ(row2[1].at, QPointF(264, 284));

    // Side counts under 2 draw no row; damaged counts draw nothing.
    for (const char* params :
         {"<Quan1>0</Quan1><NumQuan1>3</NumQuan1>", "<Quan1>1</Quan1><NumQuan1>3</NumQuan1>",
          "<Quan1>3</Quan1><NumQuan1>99999</NumQuan1>", "<Quan1>100000</Quan1><NumQuan1>2</NumQuan1>"}) {
        g.clear();
        Paint(g, "CompQuan", params);
        EXPECT_TRUE(g.calls().isEmpty()) << params;
    }
}

TEST_F(DataDisplays, QuantityRowsWriter) {
    const QString text = ObjectsModule::ParamCompQuan(150, 40, 3, 2, 5, 4);
    EXPECT_EQ(text, "<o>CompQuan</o><XPos>150</XPos><YPos>40</YPos><Quan1>3</Quan1><Quan2>2</Quan2>"
                    "<NumQuan1>5</NumQuan1><NumQuan2>4</NumQuan2>");
    // The painter reads back what the writer wrote.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CompQuan", text.mid(QString("<o>CompQuan</o>").size()));
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Figure).size(), 5);
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Oval).size(), 4);
}

} // namespace
