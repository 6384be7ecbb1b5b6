/*
 * Runs exercise questions through the real cycle with a scripted user, and checks what the cycle
 * leaves in its module-wide state. NewSession resets that state and installs fresh test services,
 * so it comes before any script or setting a test adds. From there a test either fixes the values
 * and random draws of a single question, or has a whole set drawn from the seed. Both ways end in
 * CountQuestions, and the results are then read back from the shared objects, which the next
 * session overwrites.
 */
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"
#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QSet>

namespace ExerciseCycle {

void Fixture::SetUp() {
    NewSession();
}

void Fixture::TearDown() {
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    ExChos::ClearStandIns();
    UserFunc7and8::SetFormPER(nullptr);
}

// The reset comes first, since the settings below would be lost under it. SessionSettings comes
// last, so what it sets stands over these defaults.
void Fixture::NewSession(quint64 seed) {
    CycleTest::ResetAll(seed);
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    // The column layouts that close their own worked answer reach the cycle's FormPER,
    // as the program installs it.
    UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.SC = QStringLiteral("$");
    K.sComma = m_thousands;
    // Assigning new objects drops the old script, messages and counts, while the addresses given
    // to the services stay the same.
    ui = ScriptedUi();
    saving = CountingSaving();
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
    SessionSettings();
}

// Asks one question with known values and returns what was shown. It does not open a session
// itself, so a test can still change settings or the user's steps between NewSession and this
// call.
Outcome Fixture::Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                     const QVector<double>& script) {
    CycleTest::MakeSet(QStringList{code}, kind);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 5) = fw::CStr(item);
    // The order here fixes the columns: y goes to column 1 and s to column 8.
    const int drawn[8] = {values.y, values.z, values.u, values.v, values.w, values.t, values.r, values.s};
    for (int c = 1; c <= 8; ++c)
        K.QuestionAskedBefore(1, c) = drawn[c - 1];
    for (int c = 1; c <= values.letters.size() && c <= 6; ++c)
        K.LetterAskedBefore(1, c) = values.letters[c - 1];
    // The single letters go to slots 1, 2 and 6. A non-empty one replaces what the letters list
    // put there; an empty one leaves it alone.
    const QString single[6] = {values.rl1, values.rl2, {}, {}, {}, values.rl};
    for (int c = 1; c <= 6; ++c)
        if (!single[c - 1].isEmpty()) K.LetterAskedBefore(1, c) = single[c - 1];
    // Both columns of a row receive the same value.
    if (!values.stats.isEmpty()) {
        K.StatsArray.Redim(int(values.stats.size()), 2, 1);
        for (int row = 1; row <= values.stats.size(); ++row) {
            K.StatsArray(row, 1, 1) = values.stats[row - 1];
            K.StatsArray(row, 2, 1) = values.stats[row - 1];
        }
    }
    // The draws are used in this order: the generator's own, those that place the correct choice
    // at C, then those for the wrong choices. A missing or extra generator draw would shift all
    // that follow.
    K.StartRan.Script(values.generatorDraws + kSlotsAtC + script);
    ControlStructure::CountQuestions();
    // A fatal assertion cannot be used in a function that returns a value, so the outcome is
    // captured even after an error.
    EXPECT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
    if (kind == CycleTest::Kind::WorksheetWithSolutions) ControlStructure::ScoresAndResults();
    return Capture();
}

// Returns false when the values cannot be drawn or the cycle records an error. The items run on
// from firstItem: with firstItem 4 and count 3 the rows hold 4, 5 and 6.
bool Fixture::RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind) {
    CycleTest::MakeSet(code, count, kind);
    auto& K = AlgebraCompKestal::P();
    for (int row = 1; row <= count; ++row)
        K.QuesAry(row, 5) = fw::CStr(firstItem + row - 1);
    K.QuesAry(0, 1) = code;
    if (!AlgebraCompKestal::Algebra()) {
        // The explanation joins the user's messages, where callers look for the text of their
        // failure report.
        ui.messages << AlgebraCompKestal::LastDrawFailure().explanation;
        return false;
    }
    ControlStructure::InitDrawArrays();
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

// Resets the shared properties and leaves the edition at year7, so it must not run in the middle
// of a session.
void ExpectInTheContents(const QStringList& codes) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const QString& code : codes)
        EXPECT_TRUE(offered.contains(code)) << code.toStdString();
}

// MaxNumQues takes no argument and reads the shared state, so SetQuestion is changed here and
// stays changed.
int ItemsOf(const QString& code) {
    AlgebraCompKestal::P().SetQuestion = code;
    return ChangePresentation1::MaxNumQues();
}

// Both ends are included; a last below first gives an empty list.
QVector<int> ItemRange(int first, int last) {
    QVector<int> items;
    for (int item = first; item <= last; ++item)
        items << item;
    return items;
}

// Start 2 gives the seeds 2, 1002 and 15838.
QVector<quint64> SeedsNear(int start) {
    return {quint64(start), quint64(1000 + start), quint64(7919 * start)};
}

// Start 2 gives the seeds 2, 15841 and 1000005.
QVector<quint64> SeedsSpread(int start) {
    return {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003};
}

// Starts 1 and 5 with base 100 give the pairs (1, 101) and (5, 105).
QVector<std::pair<int, quint64>> StartsWithSeeds(const QVector<int>& starts, quint64 seedBase) {
    QVector<std::pair<int, quint64>> runs;
    for (const int start : starts)
        runs.append({start, seedBase + quint64(start)});
    return runs;
}

// Returns the number of different question texts, not the number of questions asked.
int Fixture::ExpectSoundDrawnSets(const QString& code, int count, const QVector<int>& starts) {
    DrawnSetPlan plan;
    plan.starts = starts;
    plan.count = Always(count);
    plan.seeds = SeedsNear;
    return int(ExpectSoundDrawnSets(code, plan).questions.size());
}

DrawnSetsSeen Fixture::ExpectSoundDrawnSets(const QString& code, const DrawnSetPlan& plan) {
    DrawnSetsSeen seen;
    for (const int start : plan.starts) {
        const int count = plan.count(start);
        for (const quint64 seed : plan.seeds(start)) {
            SCOPED_TRACE(
                QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            // Each row uses two steps, an answer and a Continue, and they must be queued after
            // NewSession.
            for (int row = 1; row <= count; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            if (!RunDrawnSet(code, count, start, CycleTest::Kind::Interactive)) {
                ADD_FAILURE() << "the set stopped: " << ui.messages.join(QLatin1Char('\n')).toStdString()
                              << ControlStructure::P().LastError.toStdString();
                // A stopped set is reported and left out of seen.sets, and the next seed still
                // runs.
                continue;
            }
            ++seen.sets;
            EXPECT_EQ(ui.choiceSets.size(), count);
            for (int row = 0; row < ui.choiceSets.size(); ++row) {
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty())
                        << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
                    // Unless the plan is case sensitive, choices that differ only in capitals
                    // count as one and fail the check for five.
                    distinct.insert(plan.caseSensitive ? text : text.toLower());
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
            }
            // Odd rows answered with the correct choice, even rows with a wrong one.
            const auto& K = AlgebraCompKestal::P();
            // Rounds up because odd rows are the correct ones: 5 rows give 3.
            EXPECT_EQ(K.Count, (count + 1) / 2);
            EXPECT_EQ(ui.responses.size(), count);
            for (int row = 0; row < ui.responses.size(); ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0)
                    << "row " << row + 1 << ": " << ui.responses[row].toStdString();
            for (int row = 1; row <= count; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                seen.questions.insert(K.QuesAry(row, 2));
            }
            // The callback gets a row counted from 1 and may look up that row's choices and
            // response, so it runs only when both lists are complete.
            if (plan.eachRow && ui.choiceSets.size() == count && ui.responses.size() == count)
                for (int row = 1; row <= count; ++row)
                    plan.eachRow(row);
        }
    }
    return seen;
}

void Fixture::ExpectWorksheetsRun(const QString& code, const WorksheetPlan& plan) {
    for (const CycleTest::Kind kind : plan.kinds) {
        for (const auto& [start, seed] : plan.runs) {
            SCOPED_TRACE(QStringLiteral("%1 from item %2, seed %3, kind %4")
                             .arg(code)
                             .arg(start)
                             .arg(seed)
                             .arg(int(kind))
                             .toStdString());
            NewSession(seed);
            const int count = plan.count(start);
            if (!RunDrawnSet(code, count, start, kind)) {
                ADD_FAILURE() << "the sheet stopped: " << ui.messages.join(QLatin1Char('\n')).toStdString()
                              << ControlStructure::P().LastError.toStdString();
                continue;
            }
            if (plan.scores) {
                ControlStructure::ScoresAndResults();
                EXPECT_TRUE(ControlStructure::P().LastError.isEmpty())
                    << ControlStructure::P().LastError.toStdString();
                // The loop counter has passed the last row, which shows that the solutions pass
                // reached the end.
                EXPECT_EQ(AlgebraCompKestal::P().iLoop, count + 1);
            }
            EXPECT_EQ(ui.answerForms, 0);
        }
    }
}

void Fixture::RunExamples(const Example* examples, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        const Example& e = examples[n];
        SCOPED_TRACE(e.name);
        NewSession();
        ExpectShown(
            e, Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script));
    }
}

// Reads row 1 only, so it describes a set of one question.
Outcome CaptureOutcome() {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    Outcome o;
    o.question = K.QuesStr;
    o.graphics = K.GraphicsStr;
    o.storedGraphics = K.QuesAry(1, 4);
    for (int slot = 1; slot <= 5; ++slot)
        o.choices << M.ArAns(slot, 1);
    o.letter = MultipleChoiceAnswers::SlotLetter(M.CChoice);
    o.x = K.x.StringValue();
    // With bQues set, the solution is taken from the stored row; otherwise it is still in AnsStr.
    o.solution = K.bQues ? K.QuesAry(1, 2) : K.AnsStr;
    o.marking = K.AnsResString;
    o.correctDown = K.CorrectDown;
    o.count = K.Count;
    o.scriptLeft = K.StartRan.ScriptRemaining();
    return o;
}

Outcome Fixture::Capture() const {
    return CaptureOutcome();
}

// Cuts the question and the solution heading from the front, then the marking line. The last
// occurrence is removed, so the same text earlier in the working would stay.
QString Working(const Outcome& o) {
    const QString head = o.question + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&");
    EXPECT_TRUE(o.solution.startsWith(head)) << o.solution.toStdString();
    QString working = o.solution.mid(head.size());
    const int marking = working.lastIndexOf(o.marking);
    if (!o.marking.isEmpty() && marking >= 0) working.remove(marking, o.marking.size());
    return working;
}

void ExpectShown(const Example& e, const Outcome& o) {
    EXPECT_EQ(o.question, Framed(e.question, e.item));
    EXPECT_EQ(o.choices, e.choices);
    EXPECT_EQ(o.letter, QStringLiteral("C"));
    // value(2) gives an empty string when there are fewer than three choices, so a short list
    // fails the comparison instead of stopping the run.
    EXPECT_EQ(o.x, e.choices.value(2));
    EXPECT_EQ(o.marking, kCorrectLine);
    EXPECT_EQ(Working(o), e.working);
    // The example's rows leave out the extra ones of the interactive output, which are added here.
    EXPECT_EQ(o.correctDown, e.rows + kInteractiveExtraRows);
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.scriptLeft, 0);
}

} // namespace ExerciseCycle
