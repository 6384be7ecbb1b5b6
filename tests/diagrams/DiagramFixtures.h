#pragma once
// One small fixture object per painter (and a few variants), with the box its ink must
// stay in when drawn at scale 1 into the gallery picture. The fuzz test mutates them.
#include <QRect>
#include <QString>
#include <vector>

namespace DiagramTest {

struct Fixture {
    QString file;   // the gallery picture's name
    QString object; // the object name
    QString params; // its markup after "<o>name</o>"
    QRect box;      // where its ink belongs, device units at scale 1
};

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
    };
    return fixtures;
}

} // namespace DiagramTest
