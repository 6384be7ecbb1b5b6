// The writers of the unit-cube blocks, cubes, cuboids and selected-squares grids: each
// pair in its fixed order, the caller's extra pairs where the writer takes them.
#include "AlgebraCompKestal.h"
#include "DiagramParams.h"

#include <gtest/gtest.h>

namespace {

// The text under test is a finished string by the time a case exists: the writer calls run while
// the table is being built, so a later change to the shared properties cannot alter it.
struct WriterCase {
    const char* name;
    QString written;
    QString expected;
};

class SolidWriters : public ::testing::Test {
  protected:
    // The properties are shared by the whole program, so each test starts from a reset; otherwise
    // the 12 that one test stores in iLoop could reach the next. The 7 is what ParamSelectSquares
    // is expected to write as QuesNum.
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        AlgebraCompKestal::P().iLoop = 7;
    }
};

TEST_F(SolidWriters, WriteTheirPairsInOrder) {
    const WriterCase cases[] = {
        {"count cube", ObjectsModule::ParamCountCube(400, 100, 3, 2, 4, ""),
         "<o>CountCube</o><XPos>400</XPos><YPos>100</YPos><Length>3</Length><Width>2</Width><Height>4</"
         "Height>"},
        {"count cube keeps the extra pairs last",
         ObjectsModule::ParamCountCube(-5, 0, 1, 1, 1, "<SideLength>20</SideLength>"),
         "<o>CountCube</o><XPos>-5</XPos><YPos>0</YPos><Length>1</Length><Width>1</Width><Height>1</Height>"
         "<SideLength>20</SideLength>"},
        {"cube", ObjectsModule::ParamCube(300, 60, 68, "5 !icm!i"),
         "<o>Cube</o><XPos>300</XPos><YPos>60</YPos><Length>68</Length><SideLength>5 !icm!i</SideLength>"},
        {"cuboid",
         ObjectsModule::ParamCuboid(300, 60, 95, 50, 63, "8", "4", "5", "<UnitStr>!i m!i</UnitStr>"),
         "<o>Cuboid</o><XPos>300</XPos><YPos>60</YPos><Length>95</Length><Width>50</Width><Height>63</Height>"
         "<SideLength>8</SideLength><SideWidth>4</SideWidth><SideHeight>5</SideHeight><UnitStr>!i "
         "m!i</UnitStr>"},
        {"select squares ends with the question's place, then the extra pairs",
         ObjectsModule::ParamSelectSquares(10, 20, 3, 3, "111010000", "<StepSize>20</StepSize>"),
         "<o>SelectSquares</o><XPos>10</XPos><YPos>20</YPos><nRow>3</nRow><nCol>3</nCol>"
         "<sBinaryInfo>111010000</sBinaryInfo><QuesNum>7</QuesNum><StepSize>20</StepSize>"},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole strings checks order, spelling and the absence of stray pairs in one
        // step. The conversion to std::string lets a failure print readable text.
        EXPECT_EQ(c.written.toStdString(), c.expected.toStdString());
    }
}

TEST_F(SolidWriters, SelectSquaresCopiesThePlaceCurrentAtWriting) {
    const QString first = ObjectsModule::ParamSelectSquares(0, 0, 1, 1, "1", "");
    // The string in first is already built, so this change may show up in second and nowhere else.
    // A writer that remembered the earlier number would fail on the 12.
    AlgebraCompKestal::P().iLoop = 12;
    const QString second = ObjectsModule::ParamSelectSquares(0, 0, 1, 1, "1", "");
    EXPECT_TRUE(first.contains("<QuesNum>7</QuesNum>"));
    EXPECT_TRUE(second.contains("<QuesNum>12</QuesNum>"));
}

} // namespace
