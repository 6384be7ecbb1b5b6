#pragma once
// Fresh session state for every test: the Comma preference on (separator ","), a
// seeded StartRan, and a counter in place of the event-loop turn so that the tests can
// see that the long loops still hand over control.
#include "AlgebraCompKestal.h"
#include "UF_numbers.h"

#include <gtest/gtest.h>

#include <QVector>

class UfNumbersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        K().sComma = QStringLiteral(",");
        K().StartRan.SetSeed(20261217);
        turns = 0;
        UF::SetEventLoopTurn([this] { ++turns; });
    }
    void TearDown() override { UF::SetEventLoopTurn({}); }

    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
    // The next numbers StartRan returns, in order.
    static void script(const QVector<double>& values) { K().StartRan.Script(values); }

    int turns = 0;
};
