#pragma once
// The dispatch of question codes to their question and answer generators, and of
// multiple-choice codes to their choice builders. Every topic's exercise library exports
// one table of rows (GeneratorTable.h); the topic list (generator_topics_table.cpp) puts
// them together, one line per topic, in three layers tried in one order: core, Year 7,
// Year 7-8. Within a layer a code names each kind of procedure at most once, and one
// code may take its three procedures from different layers. A row whose procedure is
// not built yet holds nullptr; a code that reaches such a row, or no row, is refused
// with a CycleError rather than run with the previous question's values.
#include "GeneratorTable.h"

#include <QString>
#include <QStringList>
#include <span>

namespace ExChos {

using Procedure = Generators::Run;

enum class Kind { Question, Answer, Choices };
enum class Layer { Core, Year7, Year7and8 };

// One topic's table in its layer.
struct Topic {
    Layer layer;
    const char* name;
    Generators::Table (*rows)();
};
std::span<const Topic> Topics();

// Where a code finds its procedure of one kind: the procedure (name and, once built, its
// run), the topic and layer whose table lists it, and the row. All null when no table
// of that kind lists the code.
struct Source {
    const Generators::Procedure* procedure = nullptr;
    const Topic* topic = nullptr;
    const Generators::Row* row = nullptr;
};
Source Locate(Kind kind, const QString& code);

// The procedure that a code selects for one kind (core first), or nullptr when no table
// of that kind lists it.
const Generators::Procedure* Find(Kind kind, const QString& code);
// The procedure that runs for a code: a test stand-in when one is set, else the
// table's; nullptr when none is built.
Procedure Resolve(Kind kind, const QString& code);

// The year-level dispatchers: each runs the procedure of its own table when the
// code is there (SetQuestion, or TANG for the choices) and does nothing otherwise.
void Ques7();
void Ques7_8();
void Ans7();
void Ans7_8();
void Mult7();
void Mult7_8();

// Runs the choice builder of a multiple-choice code; false when none is built. The
// cycle installs it as MultipleChoiceAnswers' builder dispatch (Install).
// Runs the procedure of a code for one kind: a stand-in, else the core table, else
// both year-level tables (at most one of which holds the code). False when none ran.
bool Run(Kind kind, const QString& code);

bool RunChoiceBuilder(const QString& multipleChoiceCode);
void Install();

// Why a question code cannot be run in this edition (the empty text when it can): not
// a question code, or its question generator, answer generator or choice builder is
// not built.
QString WhyUnavailable(const QString& questionCode);
// Every question code that can be run, in the order of the question-code table.
QStringList RunnableCodes();

// Stand-ins that take precedence over the tables for one code of one kind: the tests'
// fake generators. ClearStandIns removes them all.
void SetStandIn(Kind kind, const QString& code, Procedure run);
void ClearStandIns();

} // namespace ExChos
