// The Graph object writer: the pairs in their order, the caller's extra text between
// QuesNum and LocalQues, and the context of the current question read back by the
// painter's reader.
#include "GraphWriter.h"

#include "AlgebraCompKestal.h"
#include "GraphModel.h"
#include "MultipleChoiceAnswersState.h"

#include <gtest/gtest.h>

namespace {

// Checks the text that ParamGraph writes, first as a whole string, then around the caller's extra
// pairs, then by parsing it with ReadGraphSettings and FillGraphTable. The position, dimensions
// and coordinates are passed as arguments, while the question number, question code and choice
// values come from shared property objects. SetUp therefore has to fill those objects before a
// test calls the writer, and TearDown resets them so nothing leaks into later tests.
class GraphWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        MultipleChoiceAnswers::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 3;
        K.SetQuestion = QStringLiteral("QSLG19");
        auto& M = MultipleChoiceAnswers::P();
        M.CChoice = 2;
        // The four values differ from one another, so two choices written in each other's place
        // would change the expected text.
        M.IChoice1 = 5;
        M.IChoice2 = 1;
        M.IChoice3 = 4;
        M.IChoice4 = 3;
    }
    void TearDown() override {
        AlgebraCompKestal::ResetProperties();
        MultipleChoiceAnswers::ResetProperties();
    }
};

} // namespace

TEST_F(GraphWriterTest, WritesThePairsInOrder) {
    EXPECT_EQ(ObjectsModule::ParamGraph(-495, 40, 2, 2, QStringLiteral("1;4;3;8"), QString()),
              QStringLiteral("<o>Graph</o><XPos>-495</XPos><YPos>40</YPos><XYCoordDim1>2</XYCoordDim1>"
                             "<XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;4;3;8</XYCoordinates>"
                             "<QuesNum>3</QuesNum><LocalQues>QSLG19</LocalQues><IntCChoice>2</IntCChoice>"
                             "<IntIChoice1>5</IntIChoice1><IntIChoice2>1</IntIChoice2>"
                             "<IntIChoice3>4</IntIChoice3><IntIChoice4>3</IntIChoice4>"));
}

TEST_F(GraphWriterTest, ExtraStandsBeforeTheQuestionCode) {
    const QString text = ObjectsModule::ParamGraph(0, 0, 1, 2, QStringLiteral("0;0"),
                                                   QStringLiteral("<TickSize>1</TickSize>"));
    EXPECT_TRUE(text.contains(QStringLiteral("</QuesNum><TickSize>1</TickSize><LocalQues>")));
}

TEST_F(GraphWriterTest, ReadsBackThroughThePaintersReader) {
    // BoxLength is appended after the writer's own text, so the reader also has to find a pair
    // that ParamGraph did not write.
    const QString text = ObjectsModule::ParamGraph(-495, 12, 2, 2, QStringLiteral("1;4;3;8"),
                                                   QStringLiteral("<ShowCorrect>True</ShowCorrect>")) +
                         QStringLiteral("<BoxLength>250</BoxLength>");
    AlgebraCompKestal::P().iLoop = 9; // later changes do not reach a written object
    const ObjectsModule::GraphSettings s = ObjectsModule::ReadGraphSettings(text);
    EXPECT_EQ(s.XPos, -495);
    EXPECT_EQ(s.YPos, 12);
    // Still 3, the iLoop at the time of writing, although iLoop is 9 by now.
    EXPECT_EQ(s.QuesNum, 3);
    EXPECT_EQ(s.LocalQues, QStringLiteral("QSLG19"));
    EXPECT_EQ(s.IntCChoice, 2);
    EXPECT_EQ(s.IntIChoice4, 3);
    EXPECT_TRUE(s.ShowCorrect);
    EXPECT_EQ(s.BoxLength, 250);
    const ObjectsModule::GraphTable t =
        ObjectsModule::FillGraphTable(s.XYCoordDim1, s.XYCoordDim2, s.XYCoordinates);
    // The flat list fills the table row by row, counting from 1: in "1;4;3;8" with two columns,
    // row 2 starts at the third value, 3. Filled column by column, this cell would hold 4.
    EXPECT_EQ(t.At(2, 1), 3);
    EXPECT_EQ(t.At(2, 2), 8);
}
