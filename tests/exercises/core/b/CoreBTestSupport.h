#pragma once
// Fixture of the generator tests: one question row on an example sheet (or a worksheet),
// the framing of the notation layer installed, the slots fixed at A for the correct
// choice and B to E for the wrong ones, and the shared random source scripted so that a
// worked example can be reproduced draw by draw.
#include "CoreContract.h"
#include "DefineRowsColumns.h"
#include "EquationObjects.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <initializer_list>

namespace CoreBTest {

// Random numbers that make the next random sign + or -.
inline constexpr double kPlus = 0.9;
inline constexpr double kMinus = 0.1;

inline AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

using Procedure = void (*)();

// The three procedures of one question code, as the question cycle calls them.
struct Triple {
    Procedure question;
    Procedure choices;
    Procedure answer;
};

class GeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        MultipleChoiceAnswers::ResetProperties();
        FormatModule::ResetProperties();
        CoreContract::SetQuesF(&EquationObjects::QuesF);
        AlgebraCompKestal::DefineRowsColumns();
        auto& k = K();
        k.StartRan.SetSeed(11);
        k.Version = QStringLiteral("year7");
        k.sComma = QStringLiteral(" ");
        k.SC = QStringLiteral("$");
        k.NumberOfQuestions = 1;
        k.QuesAry.Redim(1, 7);
        k.QuesAry(1, 5) = QStringLiteral("1");
        k.iLoop = 1;
        k.i = 1;
        k.bEg = true;
        auto& m = MultipleChoiceAnswers::P();
        m.CChoice = 1;
        m.IChoice1 = 2;
        m.IChoice2 = 3;
        m.IChoice3 = 4;
        m.IChoice4 = 5;
    }

    // The code, item number and drawn values of the question.
    static void Draw(const char* code, int y, int z = 0, int u = 0, int v = 0) {
        auto& k = K();
        k.SetQuestion = QString::fromLatin1(code);
        k.y = y;
        k.z = z;
        k.u = u;
        k.v = v;
    }

    static void Script(std::initializer_list<double> values) { K().StartRan.Script(QVector<double>(values)); }

    static void Worksheet() {
        K().bEg = false;
        K().bWsh = true;
    }

    // The question text inside the example sheet's frame.
    static QString Question() {
        const QString frame = QStringLiteral("#g000000255#b!iExample ") + K().QuesAry(1, 5) +
                              QStringLiteral("!i#b@#g000000000&");
        EXPECT_TRUE(K().QuesStr.startsWith(frame)) << K().QuesStr.toStdString();
        return K().QuesStr.mid(frame.size());
    }

    // The working after the heading "Solution:".
    static QString Working() {
        const QString head = K().QuesStr + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&");
        EXPECT_TRUE(K().AnsStr.startsWith(head)) << K().AnsStr.toStdString();
        return K().AnsStr.mid(head.size());
    }

    // The five choice texts by slot (A to E).
    static QStringList Choices() {
        QStringList texts;
        for (int slot = 1; slot <= 5; ++slot)
            texts << MultipleChoiceAnswers::P().ArAns(slot, 1);
        return texts;
    }

    // The row count that the answer generator handed to FormPER: an example sheet
    // takes 2 rows off, a worksheet 4, and the question's last row is first row + rows + 1.
    static int RowsPassed() {
        const int off = K().bWsh ? 4 : 2;
        return K().ArrayRange(1, 2) - K().ArrayRange(1, 1) - 1 + off;
    }

    // The question, its choices, the student's pick of `slot` and the answer.
    static void Run(const Triple& t, int answerSlot = 1) {
        t.question();
        t.choices();
        K().Answer = MultipleChoiceAnswers::P().ArAns(answerSlot, 1);
        t.answer();
    }
};

// One worked example: the drawn values and the scripted random numbers of the builder
// (signs and replacement draws, in the order the builder takes them), and what must come
// out: the question inside its frame, the five choices by slot with the correct one at
// A, the working after "Solution:" and the row count handed to FormPER.
struct Example {
    const char* name;
    Triple triple;
    const char* code;
    int y = 0, z = 0, u = 0, v = 0;
    QString letter; // RL and RL1
    QVector<double> script;
    QString question;
    QStringList choices;
    QString working;
    int rows = 0;
    QString version = QStringLiteral("year7");
    int item = 1;
};

class ExampleTest : public GeneratorTest {
  protected:
    // Runs the example with the student picking the correct choice, and checks every
    // text, the marking and the row count.
    void Check(const Example& e) {
        SCOPED_TRACE(e.name);
        SetUp();
        Draw(e.code, e.y, e.z, e.u, e.v);
        K().RL = e.letter;
        K().RL1 = e.letter;
        K().Version = e.version;
        K().i = e.item;
        K().QuesAry(1, 5) = QString::number(e.item);
        K().StartRan.Script(e.script);
        e.triple.question();
        EXPECT_EQ(Question(), e.question);
        e.triple.choices();
        EXPECT_EQ(Choices(), e.choices);
        EXPECT_EQ(K().StartRan.ScriptRemaining(), 0) << "the builder took a different number of draws";
        K().Answer = MultipleChoiceAnswers::P().ArAns(MultipleChoiceAnswers::P().CChoice, 1);
        e.triple.answer();
        EXPECT_EQ(K().Count, 1) << "the correct choice was not marked correct";
        EXPECT_EQ(K().AnsResString, QStringLiteral("!iWell done.  Your answer is correct.!i"));
        EXPECT_EQ(Working(), e.working);
        EXPECT_EQ(RowsPassed(), e.rows);
    }
};

} // namespace CoreBTest
