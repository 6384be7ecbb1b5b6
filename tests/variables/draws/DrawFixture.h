#pragma once
// A fixture for drawing: fresh session state in the Year 7 edition, the default draw
// services, and helpers that script the shared generator so that a draw comes out as a
// worked example says.
#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "RandomVariables.h"

#include <gtest/gtest.h>

#include <QVector>

namespace velquin::test {

class DrawFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        AlgebraCompKestal::DrawServicesReset();
        K().Version = QStringLiteral("year7");
        K().StartRan.SetSeed(20261217);
    }
    void TearDown() override { AlgebraCompKestal::DrawServicesReset(); }

    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }

    // The generator number that makes a pick of n values from lo land on value.
    static double Pick(int value, int n, int lo) { return (value - lo + 0.5) / n; }
    static constexpr double kPlus = 0.75;  // RandomSign gives +1
    static constexpr double kMinus = 0.25; // RandomSign gives -1

    static void Script(const QVector<double>& numbers) { K().StartRan.Script(numbers); }

    // One pass of a question's draw as the retry loop makes it: the pass's sign, then
    // the special-code rule or the topic procedures.
    static void DrawPass(const QString& code, int item) {
        K().SetQuestion = code;
        K().i = item;
        AlgebraCompKestal::RandomSign();
        if (!AlgebraCompKestal::DrawSpecialCode()) AlgebraCompKestal::DrawByTopic();
    }

    // A set of one code with the item numbers first, first + 1, ...
    static void LayOutSet(const QString& code, int count, int firstItem = 1) {
        K().NumberOfQuestions = count;
        K().QuesAry.Redim(count, 7);
        for (int row = 1; row <= count; ++row) {
            K().QuesAry(row, 1) = code;
            K().QuesAry(row, 5) = QString::number(firstItem + row - 1);
        }
    }
};

} // namespace velquin::test
