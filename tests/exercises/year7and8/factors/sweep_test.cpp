// Whole sets of every index-notation, multiples and factors code, drawn by the variables
// library under its rules and run through the real question cycle from many starting
// items under several seeds.
#include "ExerciseCycleFixture.h"

using namespace ExerciseCycle;

namespace {

const char* const kCodes[] = {"QROO18", "QIND30", "QROO23", "QIND32", "QROO24", "QIND33",
                              "QFAC36", "QWHO18", "QFAC37", "QWHO19", "QFAC38", "QWHO20",
                              "QFAC39", "QWHO21", "QFAC42", "QWHO23", "QTDL54"};

class IndexMultiplesSweepTest : public Fixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(IndexMultiplesSweepTest, DrawnSetsAreSound) {
    const int distinct = ExpectSoundDrawnSets(QString::fromLatin1(GetParam()), 30, {1, 5, 10, 11, 20, 30});
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(distinct, 30);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, IndexMultiplesSweepTest, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
