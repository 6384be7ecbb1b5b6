#pragma once
// A table row of the acceptance rules: one draw of one question code at one item, and
// whether the rule of its variable count rejects it.
#include "AlgebraCompKestal.h"
#include "CheckRandomVariables.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace velquin::test {

struct RuleCase {
    const char* name;
    const char* code;
    int item;
    std::array<int, 8> values; // y z u v w t r s
    bool rejected;
    std::array<const char*, 5> letters = {"a", "b", "c", "d", "e"};
    const char* version = "year7";
    int q = 0;
};

// Fresh session state with room for the digits that "QDEC1" and "QWHO2" store.
class RulesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 1;
        K.NumberOfQuestions = 3;
        K.StatsArray.Redim(7, 1, 3);
        turns = 0;
        VariableRules::SetEventLoopTurn([this] { ++turns; });
        VariableRules::ForgetEarlierRows();
    }
    void TearDown() override { VariableRules::SetEventLoopTurn({}); }

    static void Load(const RuleCase& c) {
        auto& K = AlgebraCompKestal::P();
        K.SetQuestion = QString::fromLatin1(c.code);
        K.i = c.item;
        K.y = c.values[0];
        K.z = c.values[1];
        K.u = c.values[2];
        K.v = c.values[3];
        K.w = c.values[4];
        K.t = c.values[5];
        K.r = c.values[6];
        K.s = c.values[7];
        K.RL1 = QString::fromLatin1(c.letters[0]);
        K.RL2 = QString::fromLatin1(c.letters[1]);
        K.RL3 = QString::fromLatin1(c.letters[2]);
        K.RL4 = QString::fromLatin1(c.letters[3]);
        K.RL5 = QString::fromLatin1(c.letters[4]);
        K.Version = QString::fromLatin1(c.version);
        K.q = c.q;
    }

    // Runs every row through `procedure` with Repeat cleared first, as the check does.
    void ExpectDecisions(void (*procedure)(), std::span<const RuleCase> cases) {
        for (const RuleCase& c : cases) {
            SCOPED_TRACE(c.name);
            Load(c);
            AlgebraCompKestal::P().Repeat = false;
            procedure();
            EXPECT_EQ(AlgebraCompKestal::P().Repeat, c.rejected);
        }
    }

    int turns = 0;
};

} // namespace velquin::test
