/*
 * Replays whole question sets through Algebra() and writes down what each pass and each finished
 * set leaves behind, so that two builds can be compared byte for byte. Record runs AddSet for
 * every combination of acceptance mode, edition and seed. AddSet resets the global state in P(),
 * lays out the set, and installs service hooks that call AddPass whenever the retry loop asks for
 * a check; AddSetEnd then writes the closing state. Because the state and the hooks are global,
 * sets must run one after another, and the hooks must be removed before the output buffer goes
 * away.
 */
#include "DrawDump.h"

#include "AlgebraCompKestal.h"
#include "CheckRandomVariables.h"
#include "DrawServices.h"
#include "RandomVariables.h"
#include "UF_numbers.h"

#include <QCryptographicHash>

namespace DrawDump {

using namespace AlgebraCompKestal;

// The order is part of the record: adding or moving an edition changes the hash of every code.
QStringList Editions() {
    return {QStringLiteral("year7"), QStringLiteral("year8"), QStringLiteral("year9"),
            QStringLiteral("year10")};
}

namespace {

void Add(QByteArray& out, int value) {
    out += QByteArray::number(value);
    out += ' ';
}

// An empty text becomes "-" so that a missing letter still fills its column.
void Add(QByteArray& out, const QString& text) {
    out += text.isEmpty() ? QByteArray("-") : text.toUtf8();
    out += ' ';
}

// The state one pass of the retry loop leaves.
void AddPass(QByteArray& out, const char* check) {
    const auto& k = P();
    out += check;
    out += ' ';
    Add(out, k.iLoop);
    for (int value : {k.y, k.z, k.u, k.v, k.w, k.t, k.r, k.s})
        Add(out, value);
    for (const QString* letter : {&k.RL1, &k.RL2, &k.RL3, &k.RL4, &k.RL5, &k.RL})
        Add(out, *letter);
    // A braced list needs a single element type, hence the cast of RandBoolean.
    for (int value : {k.RSign, k.FixedInt, int(k.RandBoolean), k.q, k.CountFactors})
        Add(out, value);
    out += '\n';
}

// The data arrays and the next number of the generator at the end of a set.
void AddSetEnd(QByteArray& out, bool finished) {
    auto& k = P();
    out += finished ? "done " : "stopped ";
    Add(out, k.iLoop);
    // Drawing one more number shows how far the generator has advanced, so a build that takes an
    // extra number differs even if its values agree. Seventeen significant digits identify a
    // double exactly.
    out += QByteArray::number(k.StartRan.Number(), 'g', 17);
    out += '\n';
    for (int row = 1; row <= k.QuestionAskedBefore.Ubound(1); ++row) {
        out += "q ";
        for (int column = 1; column <= k.QuestionAskedBefore.Ubound(2); ++column)
            Add(out, k.QuestionAskedBefore(row, column));
        for (int column = 1; column <= k.LetterAskedBefore.Ubound(2); ++column)
            Add(out, k.LetterAskedBefore(row, column));
        out += '\n';
    }
    const auto& stats = k.StatsArray;
    // The bounds come first, so a resized array shows up even when it is all zeros. After them
    // only the non-zero cells follow, each with its indices, in the form 1,2,0=5.
    out += "stats ";
    for (int d = 1; d <= 3; ++d)
        Add(out, stats.Ubound(d));
    for (int x = 0; x <= stats.Ubound(1); ++x)
        for (int y = 0; y <= stats.Ubound(2); ++y)
            for (int z = 0; z <= stats.Ubound(3); ++z)
                if (stats(x, y, z) != 0) {
                    out += QByteArray::number(x) + ',' + QByteArray::number(y) + ',' + QByteArray::number(z) +
                           '=' + QByteArray::number(stats(x, y, z)) + ' ';
                }
    out += "\nmode ";
    const auto& mode = k.ModeArray;
    Add(out, mode.Ubound(1));
    Add(out, mode.Ubound(2));
    for (int x = 0; x <= mode.Ubound(1); ++x)
        for (int y = 0; y <= mode.Ubound(2); ++y) {
            const QString text = mode(x, y).StringValue();
            if (!text.isEmpty())
                out += QByteArray::number(x) + ',' + QByteArray::number(y) + '=' + text.toUtf8() + ' ';
        }
    out += '\n';
}

// One set of kItems questions of code; with rules false every pass is accepted.
void AddSet(QByteArray& out, const QString& code, const QString& edition, int seed, bool rules) {
    // Arrays and settings left by the previous set would otherwise leak in and make the record
    // depend on the order of the sets.
    ResetProperties();
    DrawServicesReset();
    auto& k = P();
    k.Version = edition;
    k.StartRan.SetSeed(std::uint64_t(seed));
    k.NumberOfQuestions = kItems;
    k.QuesAry.Redim(kItems, 7);
    for (int row = 1; row <= kItems; ++row) {
        k.QuesAry(row, 1) = code;
        k.QuesAry(row, 5) = QString::number(row);
    }
    auto& services = Services();
    // The draws and rules hand the event loop no turns: the record is the same either way.
    services.yield = [] {};
    VariableRules::SetEventLoopTurn([] {});
    UF::SetEventLoopTurn([] {});
    if (rules) {
        // The pass is written before the rule runs, so refused draws are recorded too, in the
        // state the draw left. The letters c and w tell which of the two checks was asked for.
        services.checkRandomVariables = [&out] {
            AddPass(out, "c");
            CheckRandomVariables();
        };
        services.checkRandomVariablesWithoutRepeats = [&out] {
            AddPass(out, "w");
            CheckRandomVariablesWithoutRepeatTest();
        };
    } else {
        // Clearing Repeat is what accepts the pass and lets the loop move on to the next question.
        const auto accept = [&out] {
            AddPass(out, "a");
            P().Repeat = false;
        };
        services.checkRandomVariables = accept;
        services.checkRandomVariablesWithoutRepeats = accept;
    }
    out += (rules ? "rules " : "draws ") + edition.toUtf8() + " seed " + QByteArray::number(seed) + '\n';
    const bool finished = Algebra();
    AddSetEnd(out, finished);
    // The hooks hold a reference to the caller's buffer, so they must not outlive this call.
    DrawServicesReset();
    VariableRules::SetEventLoopTurn({});
    UF::SetEventLoopTurn({});
}

} // namespace

QByteArray Record(const QString& code) {
    QByteArray out;
    out += "== " + code.toUtf8() + '\n';
    // That makes 2 * 4 * 5 = 40 sets for each code.
    for (bool rules : {false, true})
        for (const QString& edition : Editions())
            for (int seed = 1; seed <= kSeeds; ++seed)
                AddSet(out, code, edition, seed, rules);
    return out;
}

QByteArray Hash(const QString& code) {
    // The first 16 of the 64 hexadecimal digits keep 64 bits of the digest, enough to notice a
    // change while the fixture lines stay short.
    return QCryptographicHash::hash(Record(code), QCryptographicHash::Sha256).toHex().left(16);
}

QString FixturePath(const QString& sourceDir) {
    return sourceDir + QStringLiteral("/tests/variables/draws/data/drawn_sets.txt");
}

QByteArray HashLines(const QStringList& codes) {
    QByteArray lines;
    for (const QString& code : codes)
        lines += code.toUtf8() + ' ' + Hash(code) + '\n';
    return lines;
}

} // namespace DrawDump
