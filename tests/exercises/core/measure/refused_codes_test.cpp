// Codes whose choices or answer are dispatched but which have no question generator in
// this edition: the contents never offer them, and a set that names them (a saved file
// can) is refused before its first question, so nothing of an earlier question is shown
// in their place.
#include "MeasureTestSupport.h"

#include "Catalogue.h"
#include "ControlStructure.h"
#include "ExChos.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using namespace Measure;

namespace {

const char* const kRefused[] = {"QPTH1", "QAOP7", "QFUR4"};

class RefusedCodesTest : public Fixture {};

TEST_F(RefusedCodesTest, NeverOfferedAndExplained) {
    const QStringList offered = Catalogue::AllCodes();
    const QStringList runnable = ExChos::RunnableCodes();
    for (const char* code : kRefused) {
        SCOPED_TRACE(code);
        const QString c = QString::fromLatin1(code);
        EXPECT_FALSE(offered.contains(c));
        EXPECT_FALSE(runnable.contains(c));
        EXPECT_EQ(ExChos::WhyUnavailable(c),
                  QStringLiteral("Question %1 has no question generator in this edition.").arg(c));
    }
    // Their other pieces are there: the Pythagoras choices and the triangle's area.
    EXPECT_NE(ExChos::Resolve(ExChos::Kind::Choices, QStringLiteral("CAPT1")), nullptr);
    EXPECT_NE(ExChos::Resolve(ExChos::Kind::Answer, QStringLiteral("QAOP7")), nullptr);
}

TEST_F(RefusedCodesTest, ASetNamingOneIsRefusedBeforeItsFirstQuestion) {
    for (const char* code : kRefused) {
        SCOPED_TRACE(code);
        NewSession();
        // A question of a working code first, whose text and choices are left behind.
        Run(QStringLiteral("QPER1"), 1, {.y = 1, .z = 57, .u = 2}, CycleTest::Kind::Interactive, {0.5});
        const QString earlierQuestion = AlgebraCompKestal::P().QuesStr;
        ASSERT_EQ(ui.answerForms, 1);

        ui = ScriptedUi();
        CycleTest::MakeSet(QStringList{QStringLiteral("QPER1"), QString::fromLatin1(code)},
                           CycleTest::Kind::Interactive);
        ControlStructure::CountQuestions();
        const QString reason = QStringLiteral("Question %1 has no question generator in this edition.")
                                   .arg(QString::fromLatin1(code));
        EXPECT_EQ(ControlStructure::P().LastError, reason);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].endsWith(QLatin1Char('|') + reason)) << ui.messages[0].toStdString();
        EXPECT_EQ(ui.answerForms, 0) << "no question was asked";
        EXPECT_TRUE(ui.choiceSets.isEmpty());
        EXPECT_EQ(AlgebraCompKestal::P().QuesStr, earlierQuestion) << "no question text was made";
        EXPECT_EQ(AlgebraCompKestal::P().QuesAry(2, 2), QString());
        EXPECT_EQ(saving.scores, 0);
    }
}

// A saved set resumed after its first question stops at the same check, before the
// unanswered row is generated.
TEST_F(RefusedCodesTest, AResumedSetNamingOneIsRefused) {
    CycleTest::MakeSet(QStringList{QStringLiteral("QPER1"), QStringLiteral("QPTH1")},
                       CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    K.iCompleted = 1;
    K.QuesAry(1, 2) = QStringLiteral("the first question, answered before");
    ControlStructure::CountQuestions2();
    EXPECT_EQ(ControlStructure::P().LastError,
              QStringLiteral("Question QPTH1 has no question generator in this edition."));
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(K.QuesAry(2, 2), QString());
    EXPECT_EQ(K.QuesAry(1, 2), QStringLiteral("the first question, answered before"));
}

} // namespace
