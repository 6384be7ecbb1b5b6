#pragma once
// One small fixture object per painter (and a few variants), with the box its ink must
// stay in when drawn at scale 1 into the gallery picture. The fuzz test mutates them.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace DiagramTest {

struct Fixture {
    QString file;   // the gallery picture's name
    QString object; // the object name
    QString params; // its markup after "<o>name</o>"
    QRect box;      // where its ink belongs, device units at scale 1
};

// The "Dim1" and "XYOvalCoordAry" pairs of an ellipse of half width e and half height f
// about its centre: the upper half from (e, 0) leftwards, then the lower half back.
inline QString OvalList(int e, int f) {
    QStringList numbers;
    std::vector<int> upper(2 * e + 1);
    for (int x = -e; x <= e; ++x)
        upper[x + e] = -int(std::lround(f * std::sin(std::acos(double(x) / e))));
    for (int x = e; x >= -e; --x)
        numbers << QString::number(x) << QString::number(upper[x + e]);
    for (int x = 1 - e; x <= e; ++x)
        numbers << QString::number(x) << QString::number(-upper[x + e]);
    return "<Dim1>" + QString::number(4 * e) + "</Dim1><XYOvalCoordAry>" + numbers.join(';') + "</XYOvalCoordAry>";
}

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
        // Canal and solids
        {"Canal", "Canal", "<XPos>100</XPos><YPos>60</YPos>", QRect(96, 55, 226, 125)},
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
    return fixtures;
}

} // namespace DiagramTest
