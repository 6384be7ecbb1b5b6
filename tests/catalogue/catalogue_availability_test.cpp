// The exercises of the contents that cannot be worked yet (a question generator,
// answer generator or choice builder of their code is not built). The list checked in
// beside this test may only shrink: the test fails when an exercise becomes available
// and is still listed, and when an exercise that was available stops being so.
#include "Catalogue.h"

#include "AlgebraCompKestal.h"
#include "ExChos.h"
#include "QuestionCodeTable.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList ExpectedUnavailable() {
    QFile file(qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR") +
               QStringLiteral("/tests/catalogue/unavailable_exercises.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {QStringLiteral("<list not found>")};
    QStringList codes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString code = QString::fromUtf8(line).trimmed();
        if (!code.isEmpty() && !code.startsWith(QLatin1Char('#'))) codes << code;
    }
    return codes;
}

TEST(AvailabilityTest, UnavailableExercisesMatchTheCheckedInList) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList expected = ExpectedUnavailable();
    QStringList actual;
    for (const QString& code : Catalogue::AllCodes())
        if (!ExChos::WhyUnavailable(code).isEmpty()) actual << code;
    QStringList nowAvailable;
    for (const QString& code : expected)
        if (!actual.contains(code)) nowAvailable << code;
    QStringList newlyMissing;
    for (const QString& code : actual)
        if (!expected.contains(code)) newlyMissing << code;
    EXPECT_TRUE(nowAvailable.isEmpty())
        << "now available, remove from unavailable_exercises.txt: " << nowAvailable.join(' ').toStdString();
    EXPECT_TRUE(newlyMissing.isEmpty()) << "no longer available: " << newlyMissing.join(' ').toStdString();
}

// The exercises that can be worked are those the chooser offers; core chapters have some.
TEST(AvailabilityTest, SomeExercisesOfTheContentsCanBeWorked) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    int available = 0;
    for (const QString& code : Catalogue::AllCodes())
        if (ExChos::WhyUnavailable(code).isEmpty()) ++available;
    EXPECT_GT(available, 0);
}

// Every code of the contents has a place for each of its three procedures: a row of a
// topic table that names it, built or still to come. A code missing here would be
// unavailable with nowhere to say what it needs.
TEST(AvailabilityTest, EveryCodeOfTheContentsHasARowForEachProcedure) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    QStringList missing;
    for (const QString& code : Catalogue::AllCodes()) {
        const QString choiceCode = QuestionCodeTable::MultipleChoiceCode(code);
        if (!ExChos::Find(ExChos::Kind::Question, code)) missing << code + QStringLiteral(" question");
        if (!ExChos::Find(ExChos::Kind::Answer, code)) missing << code + QStringLiteral(" answer");
        if (!ExChos::Find(ExChos::Kind::Choices, choiceCode))
            missing << code + QStringLiteral(" choices ") + choiceCode;
    }
    EXPECT_TRUE(missing.isEmpty()) << "no row for: " << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
