// Every question code of the question-code table, drawn as a set of 50 questions under
// 100 seeds with the real acceptance rules. Every set of every code finishes, except the
// codes listed in data/codes_that_stop.txt, which stop in every set with the message;
// that list holds no code of the Year 7 contents and none that the test driver offers.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "CheckRandomVariables.h"
#include "DrawServices.h"
#include "ExChos.h"
#include "QuestionCodeTable.h"
#include "RandomVariables.h"
#include "UF_numbers.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace AlgebraCompKestal;

namespace {

constexpr int kQuestions = 50;
constexpr int kSeeds = 100;

QSet<QString> CodesThatStop() {
    QSet<QString> codes;
    QFile file(qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR") +
               QStringLiteral("/tests/variables/draws/data/codes_that_stop.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return codes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString code = QString::fromUtf8(line).trimmed();
        if (!code.isEmpty() && !code.startsWith(QLatin1Char('#'))) codes.insert(code);
    }
    return codes;
}

// Draws one set; false when it stopped.
bool DrawSet(const QString& code, int seed) {
    ResetProperties();
    DrawServicesReset();
    // No event loop runs here: the turns the draws and rules hand it are skipped.
    Services().yield = [] {};
    auto& k = P();
    k.Version = QStringLiteral("year7");
    k.StartRan.SetSeed(std::uint64_t(seed) * 7919u + qHash(code));
    k.NumberOfQuestions = kQuestions;
    k.QuesAry.Redim(kQuestions, 7);
    for (int row = 1; row <= kQuestions; ++row) {
        k.QuesAry(row, 1) = code;
        k.QuesAry(row, 5) = QString::number(row);
    }
    const bool finished = Algebra();
    if (finished) {
        EXPECT_EQ(k.iLoop, kQuestions + 1) << "seed " << seed;
    } else {
        EXPECT_TRUE(LastDrawFailure().failed) << "seed " << seed;
        EXPECT_TRUE(LastDrawFailure().explanation.contains(code)) << "seed " << seed;
    }
    return finished;
}

class DrawSweep : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        VariableRules::SetEventLoopTurn([] {});
        UF::SetEventLoopTurn([] {});
    }
    void TearDown() override {
        VariableRules::SetEventLoopTurn({});
        UF::SetEventLoopTurn({});
        DrawServicesReset();
    }
};

TEST_P(DrawSweep, FiftyQuestionsUnderEverySeed) {
    const QString code = QString::fromLatin1(GetParam());
    static const QSet<QString> listed = CodesThatStop();
    const bool mayStop = listed.contains(code);
    int stopped = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        bool finished = true;
        ASSERT_NO_THROW(finished = DrawSet(code, seed)) << "seed " << seed;
        if (finished) continue;
        ++stopped;
        if (!mayStop) {
            ADD_FAILURE() << "the set of seed " << seed
                          << " stopped: " << LastDrawFailure().explanation.toStdString();
            break;
        }
    }
    if (mayStop) {
        EXPECT_EQ(stopped, kSeeds) << code.toStdString()
                                   << " draws sets now: remove it from data/codes_that_stop.txt";
    }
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

// The list of codes that stop names codes of the table only, once each, and none that
// the contents or the test driver offer.
TEST(CodesThatStop, AreNeitherInTheContentsNorOffered) {
    const QSet<QString> listed = CodesThatStop();
    ASSERT_FALSE(listed.isEmpty()) << "data/codes_that_stop.txt not found";
    for (const QString& code : listed)
        EXPECT_NE(QuestionCodeTable::Find(code), nullptr) << code.toStdString() << " is not a question code";

    ResetProperties();
    P().Version = QStringLiteral("year7");
    const QStringList contents = Catalogue::AllCodes();
    ASSERT_FALSE(contents.isEmpty());
    for (const QString& code : contents)
        EXPECT_FALSE(listed.contains(code.toUpper())) << code.toStdString() << " is in the Year 7 contents";
    for (const QString& code : ExChos::RunnableCodes())
        EXPECT_FALSE(listed.contains(code.toUpper()))
            << code.toStdString() << " is offered by the test driver";
}

} // namespace
