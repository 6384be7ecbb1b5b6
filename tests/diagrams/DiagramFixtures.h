/*
 * Builds a fixed table of drawable objects as markup text and hands it out by const reference, so
 * that its users work from the same inputs. An entry pairs the object's name and parameters with a
 * hand-set rectangle, which makes the geometry in the text and the numbers in the rectangle two
 * halves that must be changed together. The table is filled on the first request and then stays
 * unchanged until the program ends. Most parameters are literal text, while the long oval point
 * lists are computed during that first fill, either by the helper here or by
 * ObjectsModule::sDashedOvalXY.
 */
#pragma once
// One small fixture object per painter (and a few variants), with the box its ink must
// stay in when drawn at scale 1 into the gallery picture. The fuzz test mutates them.
#include "DrawPrimitives.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace DiagramTest {

// A plain aggregate with no constructor, so the table fills it by position: picture name, object
// name, markup, box. Reordering the three strings here would still compile and would silently put
// names where markup belongs, whereas a box out of place fails to compile because QRect is not
// built from text. A member added at the end is value-initialised in entries that don't mention
// it. Copying a Fixture is cheap, since QString shares its characters until one copy is changed,
// so code that wants to alter an entry can take its own copy first.
struct Fixture {
    // Must be unique in the table, because two entries with the same name would claim the same
    // picture. Where an object has more than one entry, a hyphen and a short description tell them
    // apart: Kite and Kite-diagonal-labels, or Graph-parabola and Graph-region. The part before
    // the first hyphen equals the object name in the present entries, but nothing enforces that,
    // so read the object field instead of cutting this one. The names keep to letters, digits and
    // hyphens, which lets them serve as file names without escaping.
    QString file;   // the gallery picture's name
    // The bare name that goes between the o tags, without the variant suffix of the picture's
    // name. It may repeat: Graph stands in seven entries and AngleType in five, each with other
    // parameters to reach another form of the drawing. A search by this field can therefore find
    // several fixtures, and a search for one particular drawing has to go by the picture's name.
    // Spelling and digits count, as SimilarTriangles, SimilarTriangles2, SimilarTriangles3 and
    // SimilarTriangles4 are four separate objects.
    QString object; // the object name
    // Numbers, True or False and labels are all plain text here, and lists are split by
    // semicolons. Sizes given beside a list have to agree with it: Graph-straight-line says 7 by 2
    // and lists 14 coordinates, Rotation-question says 3 by 10 and lists 30, SelectSquares says 4
    // rows of 5 and has 20 binary digits. Empty items count too: Table-frequency needs 5 times 3,
    // or 15, cells, and its run of semicolons after Frequency supplies the three blank ones.
    // Change a size and its list in the same edit.
    QString params; // its markup after "<o>name</o>"
    // Given as left, top, width, height, not as two corners. Circle-sphere has position 140, 50
    // and radius 100, so its box starts at 136, 46 and is 208 each way: the diameter of 200 plus 4
    // units on both sides. Annulus follows the same sum with 60 + 50 = 110, giving 220 + 8 = 228.
    // Labels and titles need room as well, so many boxes are less even. The values are absolute,
    // so moving an object through its XPos or YPos means moving its box too. QRect's right() is
    // left + width - 1, here 343.
    QRect box;      // where its ink belongs, device units at scale 1
};

// The "Dim1" and "XYOvalCoordAry" pairs of an ellipse of half width e and half height f
// about its centre: the upper half from (e, 0) leftwards, then the lower half back.
inline QString OvalList(int e, int f) {
    // Holds x and y alternately in drawing order, so position in the list is the only thing that
    // tells an x from a y; one value too many or too few would swap the roles of those after it.
    // Points are relative to the ellipse's centre and know nothing of the object's XPos and YPos.
    // For the cylinders, e = 60 and f = 20 give 241 points, hence 482 entries. These arguments are
    // half of the Width of 120 and the OvalHeight of 40 in the same markup and must follow them if
    // they change.
    QStringList numbers;
    // One y for each whole x from -e to e, stored at index x + e because an index can't be
    // negative. With e = 60 there are 121 slots: slot 0 is x = -60, slot 60 is the centre and slot
    // 120 is x = 60. Both halves of the outline read from here, so the lower one is an exact
    // mirror of the upper. The round brackets matter, as curly ones would make a vector with the
    // single element 2e + 1. The half width e has to be at least 1, since the next loop divides by
    // it.
    std::vector<int> upper(2 * e + 1);
    // The sine of the arc cosine of x / e is the height of the unit circle at that x, and f
    // stretches it to the ellipse. For e = 60 and f = 20, x = 36 gives 0.6, then 0.8, then 16,
    // stored as -16; x = 0 gives -20. The minus puts the upper half above the centre, since y
    // grows downwards in device units. Without the cast to double, x / e would be a whole-number
    // division and give 0 everywhere but at the two ends. At those ends the tiny remainder of the
    // sine rounds to 0.
    for (int x = -e; x <= e; ++x)
        upper[x + e] = -int(std::lround(f * std::sin(std::acos(double(x) / e))));
    // Walks from right to left and takes both end points, which makes 2e + 1 pairs. For e = 60 and
    // f = 20 the list opens with 60;0;59;-4, passes the top at 0;-20 and reaches the left end at
    // -60;0. The x goes by single steps, so y jumps most near the ends, as from 0 to -4 in the
    // first step, and hardly at all near the top. The direction matters because the second half
    // carries on from the left end; going the other way would put a jump across the whole oval
    // between the halves.
    for (int x = e; x >= -e; --x)
        numbers << QString::number(x) << QString::number(upper[x + e]);
    // Starts one step to the right of the left end, because the first half has already written the
    // point -e, 0 and a second copy would add a pair. Negating the stored y mirrors it below the
    // centre: with e = 60 and f = 20, x = -59 reads slot 1, which holds -4, and writes 4, and x =
    // 0 writes 20. It runs up to x = e on purpose, so the last pair is 60;0 again, the same as the
    // first, and the outline closes on itself. That makes 2e pairs in this half.
    for (int x = 1 - e; x <= e; ++x)
        numbers << QString::number(x) << QString::number(-upper[x + e]);
    // The two halves give 2e + 1 and 2e pairs, 4e + 1 together, while the number written in Dim1
    // is 4e, which is the index of the last pair when counting from zero. For e = 60 that is 240
    // beside 241 pairs. Keep the two in step if the loops' bounds are ever changed. Joining puts
    // semicolons only between values, so the list has none at its end. The result is a fragment of
    // two complete elements, ready to be set between other parameters, as the cylinder entries do
    // with the plus sign.
    return "<Dim1>" + QString::number(4 * e) + "</Dim1><XYOvalCoordAry>" + numbers.join(';') +
           "</XYOvalCoordAry>";
}

// The table is a local static, so it is built once, on the first call, and later calls go straight
// to the return; since C++11 that first build is safe even if two threads arrive together.
// Building late also keeps the oval helpers from running among the program's global initialisers.
// Neighbouring string literals are glued together with nothing between them, which is why a tag
// may break off after its slash and go on in the next line. A comma put between two such pieces
// would start a new field and stop the build.
inline const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> fixtures = {
        {"DrawTriangle", "DrawTriangle",
         "<XPos>60</XPos><YPos>220</YPos><SideA>220</SideA><SideB>176</SideB><SideC>132</SideC>"
         "<SideALength>5</SideALength><SideBLength>4</SideBLength><SideCLength>3</SideCLength>"
         "<UnitStr> !icm!i</UnitStr><ShowRightAngleA>True</ShowRightAngleA><DashedSideB>True</DashedSideB>",
         QRect(53, 108, 233, 134)},
        {"CongruentDegreeTriangle", "CongruentDegreeTriangle",
         "<XPos>60</XPos><YPos>230</YPos><SideA>240</SideA><AngleB>50</AngleB><AngleC>60</AngleC><AngleA>70</"
         "AngleA>"
         "<LabelAngleA>x!d</LabelAngleA>"
         "<ShowTwoAngleMarkers>True</ShowTwoAngleMarkers><ShowThreeAngles>True</ShowThreeAngles>",
         QRect(48, 39, 262, 209)},
        {"CongruentDegreeTriangle-flipped", "CongruentDegreeTriangle",
         "<XPos>300</XPos><YPos>60</YPos><SideA>200</SideA><AngleB>45</AngleB><AngleC>45</AngleC><AngleA>90</"
         "AngleA>"
         "<HFlipHdl>-1</HFlipHdl><VFlipHdl>-1</VFlipHdl><ShowAngleMarker>True</ShowAngleMarker>"
         "<bPointVertexA>True</bPointVertexA><ShowRightAngleA>True</ShowRightAngleA><LabelAngleB>45!d</"
         "LabelAngleB>"
         "<LabelAngleC>45!d</LabelAngleC>",
         QRect(89, 39, 221, 138)},
        {"CompAngles", "CompAngles",
         "<XPos>100</XPos><YPos>220</YPos><SideA>150</SideA><AngleB>35</AngleB><LabelAngleB>x!d</"
         "LabelAngleB>",
         QRect(93, 64, 163, 163)},
        {"CompAngles-right", "CompAngles",
         "<XPos>100</XPos><YPos>220</YPos><SideA>150</SideA><AngleC>40</AngleC><LabelAngleC>y!d</LabelAngleC>"
         "<LblAngleHor>False</LblAngleHor>",
         QRect(94, 64, 163, 163)},
        {"SuppAngles", "SuppAngles",
         "<XPos>250</XPos><YPos>220</YPos><SideA>150</SideA><AngleB>50</AngleB><LabelAngleB>x!d</"
         "LabelAngleB>",
         QRect(94, 99, 312, 128)},
        {"PointAngles", "PointAngles",
         "<XPos>150</XPos><YPos>150</YPos><SideA>100</SideA><AngleB>40</AngleB><AngleC>50</AngleC>"
         "<LabelAngleA>x!d</LabelAngleA><LabelAngleB>130!d</LabelAngleB><LabelAngleC>140!d</LabelAngleC>",
         QRect(179, 67, 154, 178)},
        {"VertOppAngles", "VertOppAngles",
         "<XPos>100</XPos><YPos>150</YPos><SideA>300</SideA><Height>80</Height><AngleTheta>60</AngleTheta>"
         "<AngleBeta>60</AngleBeta><ShowAngle3>True</ShowAngle3><ShowAngle4>True</ShowAngle4><Label4>x</"
         "Label4>"
         "<DegStr></DegStr>",
         QRect(94, 64, 312, 172)},
        {"GeometricLines", "GeometricLines",
         "<XPos>100</XPos><YPos>100</YPos><SideA>300</SideA><Height>100</Height><AngleTheta>60</AngleTheta>"
         "<AngleBeta>60</AngleBeta><ShowAngle1>True</ShowAngle1><ShowAngle3>True</ShowAngle3><Label1>2x</"
         "Label1>",
         QRect(94, 27, 312, 245)},
        // Graphs: one box 168 wide and 191 high at (20, 30) unless told, its title above it.
        {"Graph-straight-line", "Graph",
         "<XPos>20</XPos><YPos>30</YPos><XYCoordDim1>7</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>-3;-5;-2;-3;-1;-1;0;1;1;3;2;5;3;7</XYCoordinates><LocalQues>QSLG23</LocalQues>"
         "<TickSize>1</TickSize><HorVer>False</HorVer>",
         QRect(18, 18, 172, 206)},
        {"Graph-parabola", "Graph",
         "<XPos>20</XPos><YPos>30</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>-1;1;5;-2;0;-1</XYCoordinates><LocalQues>QPAR4</LocalQues><HorVer>False</HorVer>"
         "<ShowParabola>True</ShowParabola><bShowTP>True</bShowTP><bShowXYICs>True</bShowXYICs><TickSize>1</TickSize>",
         QRect(18, 18, 172, 206)},
        {"Graph-exponential", "Graph",
         "<XPos>250</XPos><YPos>30</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>0;2;3;1</XYCoordinates><LocalQues>QIND39</LocalQues><HorVer>False</HorVer>"
         "<ShowParabola>True</ShowParabola><TickSize>1</TickSize>",
         QRect(248, 18, 172, 206)},
        {"Graph-columns", "Graph",
         "<XPos>20</XPos><YPos>30</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>2;5;4;12;6;8</XYCoordinates><LocalQues>QSTA17</LocalQues><HorVer>False</HorVer>"
         "<BarGraphXLblData>Mon;Tue;Wed</BarGraphXLblData><TickSize>5</TickSize><YAxisLbl>Sales</YAxisLbl>"
         "<XAxisLbl></XAxisLbl>",
         QRect(197, 18, 172, 206)},
        {"Graph-joined-points", "Graph",
         "<XPos>20</XPos><YPos>30</YPos><XYCoordDim1>5</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>1;1;6;1;8;5;4;8;0;5</XYCoordinates><LocalQues>QSLG16</LocalQues><TickSize>2</TickSize>"
         "<HorVer>False</HorVer>",
         QRect(18, 18, 172, 206)},
        {"Graph-region", "Graph",
         "<XPos>-330</XPos><YPos>30</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>-3;1;3;0;1;-4</XYCoordinates><LocalQues>QPAR18</LocalQues><ShowCorrect>True</ShowCorrect>"
         "<IntCChoice>1</IntCChoice><ShowParabola>True</ShowParabola><ShowReqRegion>True</ShowReqRegion>"
         "<HorVer>False</HorVer>",
         QRect(16, 18, 172, 226)},
        {"Graph-two-curves", "Graph",
         "<XPos>-330</XPos><YPos>30</YPos><XYCoordDim1>4</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>-3;1;3;-1;0;4;0;2</XYCoordinates><LocalQues>QPAR15</LocalQues><ShowCorrect>True</ShowCorrect>"
         "<IntCChoice>1</IntCChoice><ShowParabola>True</ShowParabola><ShowYequalX2>True</ShowYequalX2>"
         "<HorVer>False</HorVer><bShowIntersect>True</bShowIntersect>",
         QRect(16, 18, 292, 206)},
        {"Compass", "Compass",
         "<XPos>100</XPos><YPos>40</YPos><Direction>NE</Direction><DiagLabel></DiagLabel><AngNearNS>40</"
         "AngNearNS>"
         "<BearAns>40</BearAns><ShowAns>True</ShowAns><Bord>40</Bord>",
         QRect(77, 17, 181, 195)},
        {"Compass-south-east-bearing", "Compass",
         "<XPos>100</XPos><YPos>40</YPos><Direction>SE</Direction><DiagLabel></DiagLabel><AngNearWE>15</"
         "AngNearWE>"
         "<BearAns>105</BearAns><ShowAns>True</ShowAns><Bord>40</Bord><BearLbl>105</BearLbl>",
         QRect(77, 17, 181, 140)},
        {"Compass-two-directions", "Compass",
         "<XPos>100</XPos><YPos>20</YPos><AngleA>50</AngleA><DirAngle2>40</DirAngle2><VerLabel2>5 "
         "!ikm!i</VerLabel2>"
         "<HorLabel>4 !ikm!i</HorLabel>",
         QRect(77, 0, 153, 214)},
        {"Compass-route", "Compass",
         "<XPos>100</XPos><YPos>40</YPos><Direction>NW</Direction><PassY>4</PassY><PassZ>3</PassZ><PassU>5</"
         "PassU>",
         QRect(77, 17, 153, 141)},
        // Plane figures on a horizontal base.
        {"Quadrilateral2", "Quadrilateral2",
         "<XPos>150</XPos><YPos>250</YPos><SideA>125</SideA><Height1>62</Height1><Height2>37</Height2>"
         "<BaseInner>70</BaseInner><BaseOuter>110</BaseOuter><LeftAdj>22</LeftAdj><RightAdj2>-36</RightAdj2>"
         "<AngBaseL>70</AngBaseL><AngBaseR>70</AngBaseR><AngTopR>x</AngTopR><AngTopL>133</AngTopL>"
         "<QuesNum>1</QuesNum>",
         QRect(146, 147, 133, 107)},
        {"Quadrilateral2-obtuse-left", "Quadrilateral2",
         "<XPos>150</XPos><YPos>250</YPos><SideA>125</SideA><Height1>62</Height1><Height2>37</Height2>"
         "<BaseInner>110</BaseInner><BaseOuter>60</BaseOuter><LeftAdj>-22</LeftAdj><RightAdj2>57</RightAdj2>"
         "<AngBaseL>110</AngBaseL><AngBaseR>120</AngBaseR><AngTopR>y</AngTopR><AngTopL>66</AngTopL>",
         QRect(124, 147, 212, 107)},
        {"Trapezium-parallelogram", "Trapezium",
         "<XPos>120</XPos><YPos>220</YPos><SideA>180</SideA><Height>66</Height><AngleTheta>60</AngleTheta>"
         "<AngleBeta>60</AngleBeta><ShowRoofAngle1>False</ShowRoofAngle1><ShowBaseAngle2>False</ShowBaseAngle2>"
         "<BaseLabel1>(2x)!d</BaseLabel1><SideLabel1>y !icm!i</SideLabel1>"
         "<SideLabel4>12 !icm!i</SideLabel4><GetIndex>1</GetIndex>",
         QRect(102, 136, 245, 101)},
        {"Trapezium-height-ticks", "Trapezium",
         "<XPos>120</XPos><YPos>220</YPos><SideA>200</SideA><Height>90</Height><AngleTheta>65</AngleTheta>"
         "<AngleBeta>115</AngleBeta><ShowRoofAngle1>False</ShowRoofAngle1><ShowHeight>h</ShowHeight><ShowTicks>True</ShowTicks>"
         "<SideLabel3>8 !icm!i</SideLabel3><SideLabel2>5 !icm!i</SideLabel2><GetIndex>5</GetIndex>",
         QRect(112, 112, 227, 125)},
        {"Rectangle", "Rectangle",
         "<XPos>120</XPos><YPos>80</YPos><Length>90</Length><Width>160</Width><SideLength>3</SideLength>"
         "<SideWidth>5</SideWidth>",
         QRect(114, 74, 220, 117)},
        {"Rectangle-diagonal", "Rectangle",
         "<XPos>120</XPos><YPos>80</YPos><Length>110</Length><Width>200</Width><Label1>a</Label1>"
         "<Label2>b</Label2><Label3>20 !icm!i</Label3><Label4>11 !icm!i</Label4>"
         "<DrawDiagonal>True</DrawDiagonal><DiagLabel>d</DiagLabel><GetIndex>1</GetIndex>"
         "<LabelAngleA>x!d</LabelAngleA><LabelAngleB>y!d</LabelAngleB>",
         QRect(104, 58, 259, 153)},
        {"Square", "Square",
         "<XPos>170</XPos><YPos>90</YPos><Length>75</Length><SideLength>4</SideLength>"
         "<UnitStr>!i cm!i</UnitStr>",
         QRect(156, 73, 104, 113)},
        {"Kite", "Kite",
         "<XPos>120</XPos><YPos>110</YPos><SideA>75</SideA><TopLeftAngle>40</TopLeftAngle>"
         "<TopBottomAngle>60</TopBottomAngle><LabelLeftAngle>x!d</LabelLeftAngle>"
         "<LabelRightAngle>100!d</LabelRightAngle><TopLeftLength>5 !icm!i</TopLeftLength>"
         "<TopRightLength>5 !icm!i</TopRightLength><BotLeftLength>8 !icm!i</BotLeftLength>"
         "<BotRightLength>8 !icm!i</BotRightLength>",
         QRect(117, 43, 159, 200)},
        {"Kite-diagonal-labels", "Kite",
         "<XPos>120</XPos><YPos>110</YPos><SideA>75</SideA><TopLeftAngle>45</TopLeftAngle>"
         "<TopBottomAngle>55</TopBottomAngle><SideALength>4</SideALength><SideBLength>4</SideBLength>"
         "<ShowDash>True</ShowDash><ShowRightAngle>True</ShowRightAngle><ShowVertLabels>True</ShowVertLabels>"
         "<KiteAdjLbl>2</KiteAdjLbl>",
         QRect(111, 16, 163, 204)},
        {"Rhombus", "Rhombus",
         "<XPos>120</XPos><YPos>150</YPos><SideA>90</SideA><AngleB>35</AngleB><LabelAngleA>x!d</LabelAngleA>"
         "<LabelAngleB>35!d</LabelAngleB><ShowDash>True</ShowDash><ShowRightAngle>True</ShowRightAngle>"
         "<ShowVertLabels>True</ShowVertLabels><RhombusTicks>True</RhombusTicks>",
         QRect(111, 68, 192, 149)},
        {"Rhombus-side-labels", "Rhombus",
         "<XPos>120</XPos><YPos>150</YPos><SideA>75</SideA><AngleB>50</AngleB><TopLeftLength>6 !icm!i</TopLeftLength>"
         "<TopRightLength>6 !icm!i</TopRightLength><BotLeftLength>6 !icm!i</BotLeftLength>"
         "<BotRightLength>6 !icm!i</BotRightLength><SideALength>4</SideALength><SideBLength>3</SideBLength>"
         "<ShowDash>True</ShowDash><KiteAdjLbl>2</KiteAdjLbl>",
         QRect(116, 58, 160, 184)},
        {"AreaTriangle", "AreaTriangle",
         "<XPos>140</XPos><YPos>220</YPos><SideA>120</SideA><SideB>25</SideB><SideC>80</SideC>"
         "<SideLength>12</SideLength><SideWidth>8</SideWidth><UnitStr> !icm!i</UnitStr>",
         QRect(136, 136, 128, 114)},
        {"AreaTriangle-pyramid-face", "AreaTriangle",
         "<XPos>140</XPos><YPos>220</YPos><SideA>140</SideA><SideB>70</SideB><SideC>110</SideC>"
         "<SideLength>10</SideLength><SideWidth>13</SideWidth><Pyramid>True</Pyramid>",
         QRect(125, 92, 171, 158)},
        // Data displays and triangle figures.
        {"TreeDiagram", "TreeDiagram",
         "<XPos1>10</XPos1><YPos1>40</YPos1><Br1>2</Br1><Br2>2</Br2><Br3>2</Br3><Lb1>Coin 1</Lb1>"
         "<Lb2>Coin 2</Lb2><Lb3>Coin 3</Lb3><BranchWidth>60</BranchWidth><FixedGap>20</FixedGap>"
         "<sOutcomes>H;T;H;T;H;T</sOutcomes>",
         QRect(8, 20, 330, 186)},
        {"TreeDiagram-two-levels", "TreeDiagram",
         "<XPos1>20</XPos1><YPos1>40</YPos1><Br1>2</Br1><Br2>3</Br2><Br3>1</Br3><Lb1>Coin</Lb1>"
         "<Lb2>Spinner</Lb2><BranchWidth>70</BranchWidth><FixedGap>24</FixedGap>"
         "<sOutcomes>H;T;1;2;3</sOutcomes>",
         QRect(18, 20, 272, 166)},
        {"ConstructStemplot", "ConstructStemplot",
         "<XPos>20</XPos><YPos>30</YPos><sData>12;15;21;21;36;38;40</sData>", QRect(18, 26, 124, 118)},
        {"BoxPlot", "BoxPlot",
         "<XPos>20</XPos><YPos>50</YPos><Length>300</Length><Height>40</Height><MinX>10</MinX><Q1>20</Q1>"
         "<Median>25</Median><Q3>30</Q3><MaxX>40</MaxX>",
         QRect(10, 46, 320, 80)},
        {"GraphicalRep", "GraphicalRep",
         "<XPos1>20</XPos1><YPos1>260</YPos1><Hor>6</Hor><Ver>6</Ver><SideGap>30</SideGap>"
         "<HorLbl>First die</HorLbl><VerLbl>Second die</VerLbl><sLabels>1;2;3;4;5;6;1;2;3;4;5;6</sLabels>",
         QRect(25, 45, 260, 262)},
        {"CrossMult", "CrossMult",
         "<XPos>40</XPos><YPos>40</YPos><iCoef1>2</iCoef1><iCoef2>1</iCoef2><Ran1>x</Ran1>"
         "<FactorArrayStr>1;3;3;1;-1;-3</FactorArrayStr>",
         QRect(38, 46, 146, 64)},
        {"CompQuan", "CompQuan",
         "<XPos>20</XPos><YPos>20</YPos><Quan1>3</Quan1><Quan2>2</Quan2><NumQuan1>5</NumQuan1><NumQuan2>4</"
         "NumQuan2>",
         QRect(16, 18, 376, 150)},
        {"SimilarTriangles", "SimilarTriangles",
         "<XPos>60</XPos><YPos>280</YPos><TriWidth>200</TriWidth><PassYU>12</PassYU><PassY>6</PassY>"
         "<PassRL>7</PassRL><PassT>1</PassT><Label1>x</Label1>",
         QRect(50, 22, 252, 278)},
        {"SimilarTriangles2", "SimilarTriangles2",
         "<XPos>60</XPos><YPos>250</YPos><LeftVertLbl>1.6 m</LeftVertLbl><RightVertLbl>h</RightVertLbl>"
         "<LeftHorLbl>2 m</LeftHorLbl><RightHorLbl>4 m</RightHorLbl><ShowRightAngle>True</ShowRightAngle>",
         QRect(8, 62, 285, 208)},
        {"SimilarTriangles3", "SimilarTriangles3",
         "<XPos>60</XPos><YPos>200</YPos><LeftVertLbl>x</LeftVertLbl><RightVertLbl>30 m</RightVertLbl>"
         "<LeftHorLbl>5 m</LeftHorLbl><RightHorLbl>25 m</RightHorLbl><ShowAngles>True</ShowAngles>",
         QRect(40, 60, 240, 220)},
        {"SimilarTriangles4", "SimilarTriangles4",
         "<XPos>40</XPos><YPos>250</YPos><LeftVertLbl>1.5 m</LeftVertLbl><RightVertLbl>h</RightVertLbl>"
         "<LeftHorLbl>2 m</LeftHorLbl><RightHorLbl>2 m</RightHorLbl><ShowRightAngle>True</ShowRightAngle>",
         QRect(30, 52, 182, 218)},
        {"PythagTriangle", "PythagTriangle",
         "<XPos>100</XPos><YPos>250</YPos><SideA>90</SideA><HypLabel>10 !icm!i</HypLabel>"
         "<BaseLabel>12 !icm!i</BaseLabel><PassY>3</PassY><PassZ>4</PassZ><PassU>5</PassU>",
         QRect(90, 110, 198, 182)},
        {"TrigCone", "TrigCone",
         "<XPos>50</XPos><YPos>220</YPos><SideA>60</SideA><BaseAngle>60</BaseAngle><HypLabel>12</HypLabel>"
         "<VertLabel>!ih!i</VertLabel><BaseLabel>r</BaseLabel><CSA>True</CSA>" +
             ObjectsModule::sDashedOvalXY(120, 80).text,
         QRect(45, 96, 142, 148)},
        {"CompFig2", "CompFig2",
         "<XPos>60</XPos><YPos>250</YPos><LAngleB>45</LAngleB><RAngleC>30</RAngleC><LSideALen>a</LSideALen>"
         "<LSideBLen>h</LSideBLen><RSideALen>b</RSideALen><LLblAngB>45!d</LLblAngB><RLblAngC>30!d</RLblAngC>",
         QRect(50, 120, 320, 150)},
        {"CompFig3", "CompFig3",
         "<XPos>350</XPos><YPos>250</YPos><LAngleB>60</LAngleB><RAngleB>30</RAngleB><LSideBLen>h</LSideBLen>"
         "<RSideALen>125 m</RSideALen><LLblAngB>60!d</LLblAngB><RLblAngB>30!d</RLblAngB>",
         QRect(215, 158, 156, 110)},
        {"Reflection-question", "Reflection",
         "<XPos>20</XPos><YPos>30</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>"
         "<ShowQues>True</ShowQues>",
         QRect(17, 27, 184, 102)},
        {"Reflection-choices", "Reflection",
         "<XPos>20</XPos><YPos>150</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>"
         "<iCChoice>1</iCChoice><sAnswer>!iAnswer A!i</sAnswer>"
         "<ArAns>000010111;111010000;010010111;000111010;001011001</ArAns>",
         QRect(17, 45, 374, 360)},
        {"Rotation-question", "Rotation",
         "<XPos>20</XPos><YPos>40</YPos><ShowQues>True</ShowQues><IntIChoice1>1</IntIChoice1>"
         "<XYCoordDim1>3</XYCoordDim1><XYCoordDim2>10</XYCoordDim2><XYCoordinates>1;1;4;1;1;5;1;9;1;6;5;9;9;9;6;9;9;5;9;1;9;4;5;1;2;2;5;2;2;6</XYCoordinates>",
         QRect(18, 38, 154, 154)},
        {"Rotation-choices", "Rotation",
         "<XPos>20</XPos><YPos>40</YPos><iCChoice>2</iCChoice><sAnswer>!iAnswer B!i</sAnswer><iCounter>2</iCounter>"
         "<XYCoordDim1>3</XYCoordDim1><XYCoordDim2>10</XYCoordDim2><XYCoordinates>1;1;4;1;1;5;1;9;1;6;5;9;9;9;6;9;9;5;9;1;9;4;5;1;2;2;5;2;2;6</XYCoordinates>",
         QRect(17, 10, 667, 354)},
        // Data displays and transformation diagrams.
        {"NumberLine2", "NumberLine2",
         "<FirstNum>2.3</FirstNum><LastNum>2.4</LastNum><Step1>7</Step1><XPos>40</XPos><YPos>60</YPos><QuesNum>1</QuesNum>",
         QRect(35, 27, 250, 62)},
        {"NumberLine3", "NumberLine3",
         "<XPos>30</XPos><YPos>80</YPos><Str2>!iNumber Line A!i</Str2><TempCity>P;12;L;-3;D;0;T;25</TempCity><LocalQues>QSLG14</LocalQues>",
         QRect(26, 40, 378, 65)},
        {"NumberLine3-QINT2", "NumberLine3",
         "<XPos>30</XPos><YPos>80</YPos><Str2>!iNumber Line B!i</Str2><TempCity>a;-4;b;-1;c;0;d;3;e;5</TempCity><LocalQues>QINT2</LocalQues>",
         QRect(26, 48, 306, 57)},
        {"NumberLine", "NumberLine", "<Num1>3</Num1><XPos>40</XPos><YPos>60</YPos><Num2>1</Num2>",
         QRect(37, 51, 369, 37)},
        {"NumberLine-inclusive-left", "NumberLine",
         "<Num1>-2</Num1><XPos>40</XPos><YPos>60</YPos><Num2>4</Num2>", QRect(34, 51, 369, 37)},
        {"AngleType-acute", "AngleType",
         "<XPos>150</XPos><YPos>200</YPos><AngleB>60</AngleB><GetIndex>4</GetIndex>",
         QRect(142, 95, 115, 120)},
        {"AngleType-right", "AngleType", "<XPos>150</XPos><YPos>200</YPos><AngleB>90</AngleB>",
         QRect(141, 102, 97, 113)},
        {"AngleType-straight", "AngleType", "<XPos>100</XPos><YPos>150</YPos><AngleB>180</AngleB>",
         QRect(91, 134, 116, 33)},
        {"AngleType-reflex", "AngleType", "<XPos>200</XPos><YPos>150</YPos><AngleB>250</AngleB>",
         QRect(156, 38, 152, 133)},
        {"AngleType-revolution", "AngleType", "<XPos>150</XPos><YPos>150</YPos><AngleB>360</AngleB>",
         QRect(129, 129, 78, 42)},
        {"PlaneFig-circle", "PlaneFig",
         "<XPos>40</XPos><YPos>40</YPos><PolyName>circle</PolyName><Length>6</Length><Width>2</Width>",
         QRect(36, 36, 178, 178)},
        {"PlaneFig-triangle", "PlaneFig",
         "<XPos>40</XPos><YPos>40</YPos><PolyName>triangle</PolyName><Length>8</Length><Width>6</Width>",
         QRect(36, 36, 178, 178)},
        {"PlaneFig-rectangle", "PlaneFig",
         "<XPos>40</XPos><YPos>40</YPos><PolyName>rectangle</PolyName><Length>7</Length><Width>4</Width>",
         QRect(36, 36, 178, 178)},
        {"PlaneFig-hexagon", "PlaneFig",
         "<XPos>40</XPos><YPos>40</YPos><PolyName>hexagon</PolyName><Length>6</Length><Width>6</Width>",
         QRect(36, 36, 178, 178)},
        {"FlowerBed", "FlowerBed",
         "<XPos>40</XPos><YPos>30</YPos><Radius>60</Radius><RadiusString>6</RadiusString><AddRad>20</AddRad><AddRadStr>2</AddRadStr>",
         QRect(36, 26, 168, 168)},
        {"Table", "Table",
         "<XPos>10</XPos><YPos>20</YPos><nRows>3</nRows><nCols>5</nCols><DataString>#bx#b;1;2;3;4;#by#b;3;5;7;9;#b(x, y)#b;(1, 3);(2, 5);(3, 7);(4, 9)</DataString><QuesNum>1</QuesNum>",
         QRect(6, 12, 242, 74)},
        {"Table-place-value", "Table",
         "<XPos>10</XPos><YPos>20</YPos><nRows>2</nRows><nCols>7</nCols><DataString>#b!iMillion!i#b;#b!iHundred thousand!i#b;#b!iTen thousand!i#b;#b!iThousand!i#b;#b!iHundred!i#b;#b!iTens!i#b;#b!iUnits!i#b;;;4;0;5;2;7</DataString><QuesNum>1</QuesNum>",
         QRect(6, 12, 566, 52)},
        {"Table-frequency", "Table",
         "<XPos>10</XPos><YPos>20</YPos><nRows>5</nRows><nCols>3</nCols><DataString>Score;Tally;Frequency;;;;1;;12;2;;7;3;;3</DataString><QuesNum>1</QuesNum><bIsFreqTable>True</bIsFreqTable><bAlignFirstColumn>True</bAlignFirstColumn>",
         QRect(6, 12, 240, 118)},
        {"PieChart", "PieChart",
         "<XPos>20</XPos><YPos>30</YPos><Radius>90</Radius><ChartItems>Cats;5;Dogs;3;Birds;2</ChartItems>",
         QRect(16, 27, 321, 187)},
        {"PieChart-seven", "PieChart",
         "<XPos>20</XPos><YPos>30</YPos><Radius>90</Radius><ChartItems>A;1;B;1;C;1;D;1;E;1;F;1;G;1</ChartItems>",
         QRect(17, 27, 299, 187)},
        {"Dilation-question", "Dilation",
         "<XPos>20</XPos><YPos>40</YPos><iPassY>1</iPassY><iPassZ>4</iPassZ><iPassU>3</iPassU><iPassV>6</iPassV><iCounter>9</iCounter><ShowQues>True</ShowQues>",
         QRect(16, 36, 158, 158)},
        {"Dilation-choices", "Dilation",
         "<XPos>20</XPos><YPos>40</YPos><iPassY>1</iPassY><iPassZ>4</iPassZ><iPassU>3</iPassU><iPassV>6</iPassV><iCounter>10</iCounter><iCChoice>4</iCChoice><sAnswer>!iAnswer D!i</sAnswer><ArAnsNum>2;3;4;6;8</ArAnsNum>",
         QRect(17, 22, 667, 342)},
        {"Dilation-correct", "Dilation",
         "<XPos>20</XPos><YPos>40</YPos><iPassY>0</iPassY><iPassZ>4</iPassZ><iPassU>3</iPassU><iPassV>5</iPassV><iCounter>13</iCounter><ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice><sAnswer>!iAnswer B!i</sAnswer>",
         QRect(16, 192, 158, 172)},
        {"Translation-question", "Translation",
         "<XPos>20</XPos><YPos>40</YPos><nRow>2</nRow><nCol>3</nCol><sBinaryInfo>110100</sBinaryInfo><ShowQues>True</ShowQues>",
         QRect(16, 36, 158, 158)},
        {"Translation-choices", "Translation",
         "<XPos>20</XPos><YPos>40</YPos><nRow>2</nRow><nCol>3</nCol><sBinaryInfo>110100</sBinaryInfo><iCChoice>1</iCChoice><sAnswer>!iAnswer A!i</sAnswer><XYCoordDim1>5</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>2;1;-3;-2;0;3;4;0;-1;-1</XYCoordinates>",
         QRect(17, 22, 667, 342)},
        // Unit-cube blocks, grids, circles, polygons, composite figures and paths.
        {"CountCube", "CountCube",
         "<XPos>150</XPos><YPos>60</YPos><Length>4</Length><Width>3</Width><Height>3</Height>"
         "<SideLength>30</SideLength>",
         QRect(146, 56, 173, 143)},
        {"CountCube-labelled", "CountCube",
         "<XPos>150</XPos><YPos>60</YPos><Length>3</Length><Width>2</Width><Height>2</Height>"
         "<SideLength>40</SideLength><SideHeight>30</SideHeight><CuboidSideLength>l = 3</CuboidSideLength>"
         "<CuboidSideWidth>w = 2</CuboidSideWidth><CuboidSideHeight>h = 2</CuboidSideHeight>",
         QRect(146, 56, 189, 112)},
        {"Cube", "Cube",
         "<XPos>150</XPos><YPos>80</YPos><Length>120</Length><SideLength>5 !icm!i</SideLength>",
         QRect(146, 76, 196, 202)},
        {"Cuboid", "Cuboid",
         "<XPos>120</XPos><YPos>70</YPos><Length>190</Length><Width>50</Width><Height>126</Height>"
         "<SideLength>8</SideLength><SideWidth>4</SideWidth><SideHeight>5</SideHeight>",
         QRect(116, 66, 313, 211)},
        {"SelectSquares", "SelectSquares",
         "<XPos>120</XPos><YPos>60</YPos><nRow>4</nRow><nCol>5</nCol>"
         "<sBinaryInfo>01101111011000100010</sBinaryInfo><StepSize>30</StepSize>",
         // The grid's corner is a device point, so in print only its cells grow: the
         // box holds the screen drawing and half the print drawing.
         QRect(56, 26, 218, 158)},
        {"SelectSquares-turned", "SelectSquares",
         "<XPos>200</XPos><YPos>60</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>"
         "<StepSize>40</StepSize><iDegRotate>30</iDegRotate>",
         QRect(36, 26, 218, 163)},
        {"Circle-sphere", "Circle",
         "<XPos>140</XPos><YPos>50</YPos><Radius>100</Radius><RadiusString>7</RadiusString><Sphere>True</Sphere>" +
             ObjectsModule::sDashedOvalXY(200, 150).text,
         QRect(136, 46, 208, 208)},
        {"Circle-diameter", "Circle",
         "<XPos>140</XPos><YPos>50</YPos><Radius>100</Radius><RadiusString>14</RadiusString>"
         "<ShowDiam>True</ShowDiam><ShowREq>d = </ShowREq><UnitStr>!i cm!i</UnitStr>",
         QRect(136, 46, 208, 208)},
        {"Pentagon", "Pentagon",
         "<XPos>300</XPos><YPos>260</YPos><Angle1>108</Angle1><Angle2>108</Angle2><Angle3>108</Angle3>"
         "<Angle4>108</Angle4><Angle5>108</Angle5><LblAngle4>x</LblAngle4>",
         QRect(166, 117, 165, 147)},
        {"Hexagon", "Hexagon",
         "<XPos>320</XPos><YPos>270</YPos><Angle1>120</Angle1><Angle2>120</Angle2><Angle3>120</Angle3>"
         "<Angle4>120</Angle4><Angle5>120</Angle5><Angle6>120</Angle6><LblAngle6>y</LblAngle6>",
         QRect(176, 111, 188, 163)},
        {"Annulus", "Annulus",
         "<XPos>140</XPos><YPos>40</YPos><Radius>60</Radius><AddRad>50</AddRad><LargeRadStr>11</LargeRadStr>"
         "<SmallRadStr>6</SmallRadStr>",
         QRect(136, 36, 228, 228)},
        {"CompFig", "CompFig",
         "<XPos>160</XPos><YPos>110</YPos><Length>160</Length><Width>100</Width><LCirc>True</LCirc>"
         "<UCirc>True</UCirc><RCirc>True</RCirc><SideLength>16</SideLength><SideWidth>10</SideWidth>",
         QRect(106, 26, 268, 188)},
        {"CompFig-two-radii", "CompFig",
         "<XPos>160</XPos><YPos>80</YPos><Length>200</Length><Width>120</Width><LCirc>True</LCirc>"
         "<DCirc>True</DCirc><Show2Rad>True</Show2Rad><SideLength>20</SideLength><SideWidth>6</SideWidth>"
         "<UnitStr2>!i mm!i</UnitStr2>",
         QRect(96, 62, 268, 242)},
        {"Quadrilateral", "Quadrilateral",
         "<XPos>150</XPos><YPos>270</YPos><SideA>160</SideA><PassY>4</PassY><PassZ>3</PassZ><PassU>5</PassU>"
         "<PassV>2</PassV><HorLabel>8 !icm!i</HorLabel><VerLabelV>4 !icm!i</VerLabelV>"
         "<VerLabelZV>10 !icm!i</VerLabelZV><DiagLabel>10 !icm!i</DiagLabel>",
         QRect(117, 67, 233, 222)},
        {"Quadrilateral-solution", "Quadrilateral",
         "<XPos>150</XPos><YPos>270</YPos><SideA>160</SideA><AngleB>35</AngleB><ShowQues>False</ShowQues>"
         "<HorLabel>8 !icm!i</HorLabel><VerLabelV>5 !icm!i</VerLabelV><VerLabelZ>h</VerLabelZ>"
         "<DiagLabel>c</DiagLabel><LabelAngleB>35!d</LabelAngleB>",
         QRect(118, 104, 233, 185)},
        {"GravelPath1", "GravelPath1",
         "<XPos>150</XPos><YPos>60</YPos><Length>120</Length><SideLength>6</SideLength>",
         QRect(106, 16, 268, 258)},
        {"GravelPath2", "GravelPath2",
         "<XPos>110</XPos><YPos>70</YPos><Length>90</Length><Width>180</Width><SideLength>3</SideLength>"
         "<SideWidth>6</SideWidth>",
         QRect(76, 36, 298, 198)},
        // Canal and solids
        {"Canal", "Canal", "<XPos>100</XPos><YPos>60</YPos>", QRect(96, 55, 208, 113)},
        {"Cylinder", "Cylinder",
         "<XPos>150</XPos><YPos>60</YPos><Width>120</Width><Height>150</Height><OvalHeight>40</OvalHeight>" +
             OvalList(60, 20) + "<SideRadius>r = 6 !icm!i</SideRadius><SideHeight>h = 15 !icm!i</SideHeight>",
         QRect(146, 36, 179, 198)},
        {"Cylinder-lettered", "Cylinder",
         "<XPos>150</XPos><YPos>60</YPos><Width>120</Width><Height>150</Height><OvalHeight>40</OvalHeight>" +
             OvalList(60, 20) +
             "<DotRadius>True</DotRadius><Pass_AP1>12 !icm!i</Pass_AP1><DrawDottedLines>True</DrawDottedLines>"
             "<SideHeight>15 !icm!i</SideHeight>",
         QRect(134, 36, 172, 198)},
        {"TriangularPrism", "TriangularPrism",
         "<XPos>100</XPos><YPos>220</YPos><SideA>200</SideA><SideB>70</SideB><SideC>120</SideC>"
         "<SideBase>10 !icm!i</SideBase><SideWidth>8 !icm!i</SideWidth><SideHeight>6 !icm!i</SideHeight>",
         QRect(96, 46, 262, 203)},
        {"TriPrism2", "TriPrism2",
         "<XPos>250</XPos><YPos>240</YPos><SideBase>8 !icm!i</SideBase><SideWidth>6 !icm!i</SideWidth>"
         "<SideHyp>10 !icm!i</SideHyp><SideHeight>12 !icm!i</SideHeight>",
         QRect(125, 75, 219, 184)},
        {"Cuboid3D", "Cuboid3D",
         "<XPos>100</XPos><YPos>260</YPos><Length>200</Length><Width>110</Width><Height>110</Height>"
         "<DiagAng>40</DiagAng><SideLength>12</SideLength><SideWidth>5</SideWidth><DiagHeight>14</DiagHeight>",
         QRect(92, 62, 306, 214)},
        {"Cuboid3D-height", "Cuboid3D",
         "<XPos>100</XPos><YPos>260</YPos><Length>200</Length><Width>110</Width><Height>110</Height>"
         "<DiagAng>40</DiagAng><SideLength>12</SideLength><SideWidth>5</SideWidth><SideHeight>8</SideHeight>"
         "<LowTheta>False</LowTheta><UnitStr> !im!i</UnitStr>",
         QRect(92, 62, 319, 214)},
        {"Pyramid", "Pyramid",
         "<XPos>140</XPos><YPos>270</YPos><SideA>130</SideA><SideOM>3.5</SideOM><SideOV>9</SideOV>",
         QRect(132, 31, 216, 255)},
        {"Pyramid-volume", "Pyramid",
         "<XPos>140</XPos><YPos>270</YPos><SideA>160</SideA><SideB>60</SideB><AngleTheta>45</AngleTheta>"
         "<Vol>True</Vol><SideL>8</SideL><SideW>5</SideW><SideOV>9</SideOV><SqrBase>False</SqrBase>",
         QRect(136, 67, 242, 225)},
        {"TriPyramid", "TriPyramid",
         "<XPos>120</XPos><YPos>280</YPos><BaseL>12</BaseL><BaseH>9</BaseH><VerH>10</VerH>",
         QRect(116, 91, 233, 208)},
        {"IrregularPrism", "IrregularPrism",
         "<XPos>150</XPos><YPos>220</YPos><BaseArea>A = 40 !icm!i</BaseArea><HeightStr>h = 8 !icm!i</HeightStr>",
         QRect(146, 106, 165, 142)},
    };
    // Gives out the one shared vector, not a copy, and because the function is inline the same
    // object serves each source file that includes this header. References and pointers to its
    // entries stay good until static objects are destroyed at exit, as a const vector never grows
    // or moves its elements. A caller that mutates fixtures has to copy the entry, or the whole
    // vector by storing the result in a plain value. Iteration follows the order written above, so
    // a new entry in the middle shifts the index of those after it; pick entries by their picture
    // name instead.
    return fixtures;
}

} // namespace DiagramTest
