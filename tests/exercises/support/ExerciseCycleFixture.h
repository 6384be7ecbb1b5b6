#pragma once
// Fixture of the exercise tests: the program's own dispatch tables, the framing of the
// notation layer, a scripted student, and one-question sets run through the real question
// cycle with given values (and, for the codes that keep their digits or powers in
// StatsArray, the rows the drawing would have stored) and a scripted random source, or
// whole sets drawn by the variables library.
#include "CycleTestSupport.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The tables name only the values a question reads (designated initializers).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ExerciseCycle {

struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    // Column 1 of the question's StatsArray rows 1, 2, ... (copied into column 2 too).
    QVector<int> stats;
    // The drawn letters RL1, RL2, ... (then RL), as the cycle restores them.
    QStringList letters;
    // Single letters, set after `letters`; an empty one keeps what is there (RL is "x"
    // unless a test sets it).
    QString rl1, rl2, rl;
    // Random numbers the question generator itself takes, before the choices' slots.
    QVector<double> generatorDraws;
};

// The five slot draws that put the correct choice at C and the wrong ones, in order, at
// A, B, D and E.
inline const QVector<double> kSlotsAtC = {0.5, 0.0, 0.2, 0.6, 0.8};
// Random numbers that make the next random sign + or -.
inline constexpr double kPlus = 0.9;
inline constexpr double kMinus = 0.1;

struct Outcome {
    QString question;       // QuesStr
    QString graphics;       // GraphicsStr: the question's diagram
    QString storedGraphics; // column 4 of the row: the diagram kept with the question
    QStringList choices;    // slots A to E
    QString letter;         // the correct slot's letter
    QString x;              // x as the marking compares it
    QString solution;       // the stored solution (interactive) or AnsStr
    QString marking;        // AnsResString
    int correctDown = 0;    // the rows the question takes in the layout
    int count = 0;          // correct answers
    int scriptLeft = 0;     // scripted numbers not taken
};

// One worked example: a question of `code` at `item` with its draws and the random numbers
// its generator and builder take after the slot draws, and all it should show answered
// correctly: the question after the frame, the five choices A to E (the correct one at C),
// the working between the heading and the marking line, and the rows its answer reserves.
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices;
    QString working;
    int rows;
};

// The rows a question takes in the layout are the rows its answer reserves and two more.
inline constexpr int kInteractiveExtraRows = 2;

// How a sweep draws the sets of one code: the starting items, the questions of the set
// from each start, and the seeds each start is drawn under.
struct DrawnSetPlan {
    QVector<int> starts;
    std::function<int(int start)> count;
    std::function<QVector<quint64>(int start)> seeds;
    // Choices that differ only in letter case count as different.
    bool caseSensitive = false;
    // The topic's own checks of row `row` (from 1) of a set that ran, after the shared ones.
    std::function<void(int row)> eachRow;
};

// What the sets of a sweep showed: how many ran to the end, and the different stored
// questions with their solutions.
struct DrawnSetsSeen {
    int sets = 0;
    QSet<QString> questions;
};

// The codes of a table of code texts, as a sweep takes them.
template <std::size_t N> QStringList CodeList(const char* const (&codes)[N]) {
    QStringList list;
    for (const char* code : codes)
        list << QString::fromLatin1(code);
    return list;
}

// Fails the test for every one of `codes` that the Year 7 contents do not offer.
void ExpectInTheContents(const QStringList& codes);

// The items of the exercise of `code`.
int ItemsOf(const QString& code);

// The name of a sweep's test of one code: the code.
inline std::string CodeName(const ::testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

// The items first..last.
QVector<int> ItemRange(int first, int last);
// The seeds of the first exercise sweeps: start, 1000 + start and 7919 * start.
QVector<quint64> SeedsNear(int start);
// start, 7919 * start + 3 and start + 1000003.
QVector<quint64> SeedsSpread(int start);

// Worksheets of one code: each run a starting item and its seed.
struct WorksheetPlan {
    QVector<std::pair<int, quint64>> runs;
    std::function<int(int start)> count;
    QVector<CycleTest::Kind> kinds = {CycleTest::Kind::WorksheetWithSolutions};
    // Closes each sheet with its scores and results and checks that every question ran.
    bool scores = true;
};

// Runs from each of `starts` under the seed seedBase + start.
QVector<std::pair<int, quint64>> StartsWithSeeds(const QVector<int>& starts, quint64 seedBase);
// A set of `count` questions from every start.
inline std::function<int(int)> Always(int count) {
    return [count](int) { return count; };
}

class Fixture : public ::testing::Test {
  protected:
    // The thousands separator each new session uses.
    explicit Fixture(QString thousands = QStringLiteral(" ")) : m_thousands(std::move(thousands)) {}
    void SetUp() override;
    void TearDown() override;
    void NewSession(quint64 seed = 11);
    // One question of `code` at `item` with the given values, run through the cycle in the
    // output kind; the random source gives the values' generator draws, kSlotsAtC and
    // then `script`.
    Outcome Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                const QVector<double>& script = {});
    // `count` questions of `code`, items first.., drawn by the variables library under its
    // rules and run through the cycle. False when the draw or the set stopped.
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    Outcome Capture() const;
    // Interactive sets of `count` questions of `code` drawn from every starting item in
    // `starts`, under three seeds each, odd rows answered correctly and even rows wrongly.
    // Fails the test where a set stops, where a question lacks five different non-empty
    // choices or its worked solution, or where the marking disagrees with the answer.
    // Returns the number of different questions seen.
    int ExpectSoundDrawnSets(const QString& code, int count, const QVector<int>& starts);
    // The same checks over the sets `plan` names (its seeds, counts, letter case), with the
    // topic's own checks of each row.
    DrawnSetsSeen ExpectSoundDrawnSets(const QString& code, const DrawnSetPlan& plan);
    // Worksheets of `code` drawn as `plan` says, in each of its kinds: every sheet runs to
    // the end without an answer form (and, with scores, its scores and results).
    void ExpectWorksheetsRun(const QString& code, const WorksheetPlan& plan);
    // Each example in a new session, run interactively and answered correctly: its
    // question, choices, x, marking, working, rows, count and every scripted number taken.
    void RunExamples(std::initializer_list<Example> examples) {
        RunExamples(examples.begin(), examples.size());
    }
    template <std::size_t N> void RunExamples(const Example (&examples)[N]) { RunExamples(examples, N); }
    void RunExamples(const Example* examples, std::size_t count);
    // What a topic sets in every new session after the shared settings.
    virtual void SessionSettings() {}

    ScriptedUi ui;
    CountingSaving saving;

  private:
    QString m_thousands;
};

inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}

// What the current question left: its text, diagram, choices, marking and rows.
Outcome CaptureOutcome();

// The working between the "Solution:" heading and the marking line.
QString Working(const Outcome& o);

// Checks that `o` shows all `e` should show.
void ExpectShown(const Example& e, const Outcome& o);

inline const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

} // namespace ExerciseCycle
