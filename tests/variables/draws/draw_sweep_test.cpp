// Every question code of the question-code table, drawn as a set of 50 questions under
// 100 seeds with the real acceptance rules: every set finishes (the retry loop is
// bounded), nothing reads outside an array, and a set that stops says so.
#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "QuestionCodeTable.h"
#include "RandomVariables.h"

#include <gtest/gtest.h>

using namespace AlgebraCompKestal;

namespace {

constexpr int kQuestions = 50;
constexpr int kSeeds = 100;

class DrawSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(DrawSweep, FiftyQuestionsUnderEverySeedFinish) {
    const QString code = QString::fromLatin1(GetParam());
    int stopped = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        ResetProperties();
        DrawServicesReset();
        auto& k = P();
        k.Version = QStringLiteral("year7");
        k.StartRan.SetSeed(std::uint64_t(seed) * 7919u + qHash(code));
        k.NumberOfQuestions = kQuestions;
        k.QuesAry.Redim(kQuestions, 7);
        for (int row = 1; row <= kQuestions; ++row) {
            k.QuesAry(row, 1) = code;
            k.QuesAry(row, 5) = QString::number(row);
        }
        bool finished = false;
        ASSERT_NO_THROW(finished = Algebra()) << "seed " << seed;
        if (finished) {
            ASSERT_EQ(k.iLoop, kQuestions + 1);
        } else {
            ++stopped;
            ASSERT_TRUE(LastDrawFailure().failed);
            ASSERT_FALSE(LastDrawFailure().explanation.isEmpty());
        }
    }
    if (stopped) std::printf("%s: %d of %d sets stopped with the message\n", GetParam(), stopped, kSeeds);
}

std::vector<const char*> AllCodes() {
    std::vector<const char*> codes;
    for (const auto& row : QuestionCodeTable::Rows())
        codes.push_back(row.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DrawSweep, ::testing::ValuesIn(AllCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
