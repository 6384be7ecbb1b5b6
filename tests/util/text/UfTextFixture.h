#pragma once
// A fresh session for every test, a scripted random source and a counter in place of
// the event-loop turn, so that draws and yields can be asserted.
#include "AlgebraCompKestal.h"
#include "UF_numbers.h"

#include <gtest/gtest.h>

class UfTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        K().StartRan.SetSeed(7);
        turns = 0;
        UF::SetEventLoopTurn([this] { ++turns; });
    }
    void TearDown() override { UF::SetEventLoopTurn({}); }

    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
    // The next random sign: a number of 0.5 or more draws +1, below 0.5 draws -1.
    static void NextSigns(std::initializer_list<int> signs) {
        QVector<double> numbers;
        for (int s : signs)
            numbers.append(s > 0 ? 0.75 : 0.25);
        K().StartRan.Script(numbers);
    }

    int turns = 0;
};
