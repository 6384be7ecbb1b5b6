// The set-level driver: sizing the data arrays, the retry loop of one question with its
// topic dispatch, and drawing every question of a set.
#include "DrawHelpers.h"
#include "UF_numbers.h"
#include "fw_date.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QSet>

#include <unordered_set>

namespace AlgebraCompKestal {

const DrawTable& TableQAOP();
const DrawTable& TableQARI();
const DrawTable& TableQDEC();
const DrawTable& TableQFAC();
const DrawTable& TableQFDE();
const DrawTable& TableQFUR();
const DrawTable& TableQGEO();
const DrawTable& TableQIND();
const DrawTable& TableQINT();
const DrawTable& TableQPAI();
const DrawTable& TableQPERQPTH();
const DrawTable& TableQPOL();
const DrawTable& TableQPRO();
const DrawTable& TableQRAP();
const DrawTable& TableQRAT();
const DrawTable& TableQROO();
const DrawTable& TableQSAR();
const DrawTable& TableQSLG();
const DrawTable& TableQSTA();
const DrawTable& TableQTDL();
const DrawTable& TableQVOL();
const DrawTable& TableQWHO();

std::vector<TopicTableEntry> TopicTables() {
    return {
        {QStringLiteral("VarQAOP"), &TableQAOP()},         {QStringLiteral("VarQARI"), &TableQARI()},
        {QStringLiteral("VarQDEC"), &TableQDEC()},         {QStringLiteral("VarQFAC"), &TableQFAC()},
        {QStringLiteral("VarQFDE"), &TableQFDE()},         {QStringLiteral("VarQFUR"), &TableQFUR()},
        {QStringLiteral("VarQGEO"), &TableQGEO()},         {QStringLiteral("VarQIND"), &TableQIND()},
        {QStringLiteral("VarQINT"), &TableQINT()},         {QStringLiteral("VarQPAI"), &TableQPAI()},
        {QStringLiteral("VarQPERQPTH"), &TableQPERQPTH()}, {QStringLiteral("VarQPOL"), &TableQPOL()},
        {QStringLiteral("VarQPRO"), &TableQPRO()},         {QStringLiteral("VarQRAP"), &TableQRAP()},
        {QStringLiteral("VarQRAT"), &TableQRAT()},         {QStringLiteral("VarQROO"), &TableQROO()},
        {QStringLiteral("VarQSAR"), &TableQSAR()},         {QStringLiteral("VarQSLG"), &TableQSLG()},
        {QStringLiteral("VarQSTA"), &TableQSTA()},         {QStringLiteral("VarQTDL"), &TableQTDL()},
        {QStringLiteral("VarQVOL"), &TableQVOL()},         {QStringLiteral("VarQWHO"), &TableQWHO()},
    };
}

QString DescribeDraw(const QString& code) {
    if (const DrawRow* row = SpecialCodeTable().Find(code))
        return QStringLiteral("special codes: ") + DescribeRow(*row);
    for (const TopicTableEntry& entry : TopicTables())
        if (const DrawRow* row = entry.table->Find(code))
            return entry.name + QStringLiteral(": ") + DescribeRow(*row);
    return QString();
}

namespace {

struct TopicRow {
    const char* topics[2];
    std::vector<void (*)()> procedures;
};

// The topic of a code is its characters 2 to 4; the procedures run in the order given.
const std::vector<TopicRow>& TopicDispatch() {
    static const std::vector<TopicRow> rows = {
        {{"AOP"}, {VarQAOP}},
        {{"ARI"}, {VarQARI}},
        {{"DEC"}, {VarQDEC}},
        {{"FAC"}, {VarQFAC}},
        {{"FDE"}, {VarQFDE, VarQLIE, VarQTOF}},
        {{"GEO"}, {VarQGEO, VarQFUR}},
        {{"IND"}, {VarQROO, VarQIND}},
        {{"INT"}, {VarQINT}},
        {{"PAI"}, {VarQPAI}},
        {{"PER", "PTH"}, {VarQPERQPTH, VarQROO, VarQAOP, VarQSAR, VarQVOL}},
        {{"POL"}, {VarQPOL}},
        {{"PRO"}, {VarQPRO}},
        {{"QFU", "PAR"}, {VarQQFU, VarQPAR}},
        {{"RAP"}, {VarQRAP}},
        {{"RAT"}, {VarQRAT}},
        {{"REX"}, {VarQREX}},
        {{"ROO"}, {VarQROO}},
        {{"SAR"}, {VarQSAR}},
        {{"SIM"}, {VarQSIM}},
        {{"SLG"}, {VarQSLG}},
        {{"SUR"}, {VarQSUR}},
        {{"STA"}, {VarQSTA}},
        {{"TDL"}, {VarQTDL}},
        {{"TRI"}, {VarQTRI}},
        {{"VOL"}, {VarQVOL}},
        {{"WHO"}, {VarQWHO}},
    };
    return rows;
}

DrawFailure& Failure() {
    static DrawFailure failure;
    return failure;
}

// Re-dimensions a three-dimensional array keeping every element inside both bounds.
void GrowStats(int a, int b, int rows) {
    auto& stats = P().StatsArray;
    const int ub1 = std::max(stats.Ubound(1), a);
    const int ub2 = std::max(stats.Ubound(2), b);
    if (ub1 == stats.Ubound(1) && ub2 == stats.Ubound(2) && rows == stats.Ubound(3)) return;
    fw::Array3<int> grown(ub1, ub2, rows);
    for (int x = 0; x <= std::min(ub1, stats.Ubound(1)); ++x)
        for (int y = 0; y <= std::min(ub2, stats.Ubound(2)); ++y)
            for (int z = 0; z <= std::min(rows, stats.Ubound(3)); ++z)
                grown(x, y, z) = stats(x, y, z);
    stats = std::move(grown);
}

void GrowMode(int c, int rows) {
    auto& mode = P().ModeArray;
    const int ub1 = std::max(mode.Ubound(1), c);
    if (ub1 == mode.Ubound(1) && rows == mode.Ubound(2)) return;
    fw::Array2<fw::Variant> grown(ub1, rows);
    for (int x = 0; x <= std::min(ub1, mode.Ubound(1)); ++x)
        for (int y = 0; y <= std::min(rows, mode.Ubound(2)); ++y)
            grown(x, y) = mode(x, y);
    mode = std::move(grown);
}

struct ArraySize {
    QStringList codes;
    int statsPositions; // -1: StatsArray unchanged
    int statsColumns;
    int modePositions; // -1: ModeArray unchanged
};

const std::vector<ArraySize>& ArraySizes() {
    static const std::vector<ArraySize> sizes = {
        {{"QROO21", "QROO22"}, 10, 2, -1},
        {{"QWHO2"}, 7, 1, -1},
        {{"QDEC1"}, 5, 1, -1},
        {{"QSTA1"}, 13, 2, 13},
        {{"QSTA7", "QSTA8", "QSTA13", "QSTA19"}, 10, 2, 10},
        {{"QSTA3", "QSTA4", "QSTA5", "QSTA6", "QSTA9", "QSTA10", "QSTA14", "QSTA15", "QSTA16"}, 25, 2, 25},
        {{"QSTA11", "QSTA12"}, -1, -1, 10},
        {{"QPRO3", "QPRO4"}, 5, 4, -1},
        {{"QINT2"}, 5, 6, -1},
    };
    return sizes;
}

} // namespace

void DrawRules::EnsureStatsArray(int positions, int columns) {
    auto& k = P();
    const int rows = std::max({k.NumberOfQuestions, k.iLoop, k.StatsArray.Ubound(3), 0});
    if (k.StatsArray.Ubound(1) >= positions && k.StatsArray.Ubound(2) >= columns &&
        k.StatsArray.Ubound(3) >= rows)
        return;
    GrowStats(positions, columns, rows);
}

bool DrawByTopic() {
    // The topic is characters 2 to 4 of the code, compared ignoring case.
    const QStringView topic = QStringView(P().SetQuestion).mid(1, 3);
    for (const TopicRow& row : TopicDispatch())
        for (const char* name : row.topics)
            if (name && topic.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                for (auto procedure : row.procedures)
                    procedure();
                return true;
            }
    return false;
}

void DefineStatsorModeArray() {
    auto& k = P();
    const QString code = k.SetQuestion;
    for (const ArraySize& size : ArraySizes()) {
        if (!size.codes.contains(code, Qt::CaseInsensitive)) continue;
        const int rows = std::max(k.NumberOfQuestions, 0);
        if (size.statsPositions >= 0) GrowStats(size.statsPositions, size.statsColumns, rows);
        if (size.modePositions >= 0) GrowMode(size.modePositions, rows);
        return;
    }
}

namespace {

// A fingerprint of a draw: with allFields False, only the values and letters that the
// repeat test compares for the code's variable count (the first n values; the letters
// where at most three values identify a question); with allFields True, every value and
// letter.
std::uint64_t DrawFingerprint(bool allFields) {
    const auto& k = P();
    const bool flags[] = {k.OneVar,  k.TwoVar, k.ThreeVar, k.FourVar,
                          k.FiveVar, k.SixVar, k.SevenVar, k.EightVar};
    int fields = 8;
    if (!allFields)
        for (int n = 0; n < 8; ++n)
            if (flags[n]) {
                fields = n + 1;
                break;
            }
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    const int values[] = {k.y, k.z, k.u, k.v, k.w, k.t, k.r, k.s};
    for (int n = 0; n < fields; ++n)
        mix(std::uint32_t(values[n]));
    if (fields <= 3 || allFields)
        for (const QString* letter : {&k.RL1, &k.RL2, &k.RL3, &k.RL4, &k.RL5})
            mix(qHash(*letter));
    return hash;
}

// Counts the different draws of one question and the passes since the last new one.
struct DrawVariety {
    std::unordered_set<std::uint64_t> seen;
    int lastNewPass = 0;
    void Record(std::uint64_t fingerprint, int pass) {
        if (seen.insert(fingerprint).second) lastNewPass = pass;
    }
    int Stale(int pass) const { return pass - lastNewPass; }
    // How long to wait for a new draw: short when the draw never changes, else four
    // times the number of different draws (a missing one then shows up with a chance of
    // about 98 in 100).
    int Patience() const {
        return seen.size() == 1 ? kStalePasses / 2 : std::max(kStalePasses, 4 * int(seen.size()));
    }
};

// The codes of the set being drawn that have given up the no-repeat rule once: their
// supply of different draws is used up, so their later questions are drawn without it
// from the first pass instead of spending the same hundreds of refused passes again.
QSet<QString>& CodesWithoutRepeats() {
    static QSet<QString> codes;
    return codes;
}

} // namespace

bool UniqueRandomVariables() {
    auto& k = P();
    auto& services = Services();
    if (k.iLoop <= 1) CodesWithoutRepeats().clear();
    const QString code = k.SetQuestion.toUpper();
    // The no-repeat rule is given up after kNoRepeatPasses refused passes, or sooner
    // when the draws bring nothing new in the fields that the repeat test compares (a
    // rule that draws nothing for this item, or a code whose few values are all used by
    // earlier questions). When the whole draw has stopped changing and the code's rule
    // alone still refuses it, no later pass can do better: the question is refused.
    DrawVariety compared, whole;
    int withoutRepeatsFrom = CodesWithoutRepeats().contains(code) ? 1 : 0;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        RandomSign();
        if (!DrawSpecialCode()) DrawByTopic();
        compared.Record(DrawFingerprint(false), pass);
        whole.Record(DrawFingerprint(true), pass);
        if (!withoutRepeatsFrom && (pass > kNoRepeatPasses || compared.Stale(pass) >= compared.Patience())) {
            withoutRepeatsFrom = pass;
            CodesWithoutRepeats().insert(code);
        }
        if (!withoutRepeatsFrom)
            services.checkRandomVariables();
        else
            services.checkRandomVariablesWithoutRepeats();
        YieldTurn();
        if (!k.Repeat) return true;
        if (withoutRepeatsFrom && pass - withoutRepeatsFrom >= whole.Patience() &&
            whole.Stale(pass) >= 2 * whole.Patience())
            return false;
    }
    return false;
}

bool Algebra() {
    auto& k = P();
    auto& services = Services();
    Failure() = DrawFailure{};
    if (services.prepareSet) services.prepareSet();
    UF::SetCurr();

    // Only rows that the question table really holds can be drawn.
    const int n =
        k.QuesAry.Ubound(2) >= 5 ? std::clamp(k.NumberOfQuestions, 0, std::max(k.QuesAry.Ubound(1), 0)) : 0;
    k.QuestionAskedBefore.Redim(n, 8);
    k.ArrayRange.Redim(-1, -1);
    k.ArrayRange.Redim(n, 2);
    k.ArrayRange(0, 1) = 0;
    k.ArrayRange(0, 2) = 0;
    k.RememberRow.Redim(n);
    k.RememberRow(0) = 0;
    k.LetterAskedBefore.Redim(n, 6);
    k.StatsArray.Redim(-1, -1, -1);
    k.ModeArray.Redim(-1, -1);
    k.Count = 0;
    CodesWithoutRepeats().clear();

    for (k.iLoop = 1; k.iLoop <= n; ++k.iLoop) {
        if (k.iLoop == 1) services.progressShow(QStringLiteral("Generating random variables..."));
        services.progressMessage(QStringLiteral("Variable set ") + QString::number(k.iLoop));
        k.Repeat = true;
        k.SetQuestion = k.QuesAry(k.iLoop, 1);
        k.i = fw::ToInteger(fw::Val(k.QuesAry(k.iLoop, 5)));
        DefineStatsorModeArray();
        services.setNoVarAndMultAnsRef();
        if (!UniqueRandomVariables()) {
            services.progressClose();
            Failure() = {true, QStringLiteral("Unable to Generate the Questions."),
                         QStringLiteral("Question Generation"),
                         QStringLiteral("The values of question %1 (%2) could not be drawn within the "
                                        "limits of its rules.  The exercise has been stopped; please "
                                        "choose another exercise or range of questions.")
                             .arg(k.iLoop)
                             .arg(k.SetQuestion)};
            return false;
        }
        const int values[8] = {k.y, k.z, k.u, k.v, k.w, k.t, k.r, k.s};
        for (int column = 1; column <= 8; ++column)
            k.QuestionAskedBefore(k.iLoop, column) = values[column - 1];
        const QString letters[5] = {k.RL1, k.RL2, k.RL3, k.RL4, k.RL5};
        for (int column = 1; column <= 5; ++column)
            k.LetterAskedBefore(k.iLoop, column) = letters[column - 1];
        RandomVariableGenerator(0);
        k.LetterAskedBefore(k.iLoop, 6) = k.RL;
        if (k.iLoop == n) services.progressClose();
        YieldTurn();
    }
    k.TimeTaken = fw::Date();
    k.PeriodClock.start();
    return true;
}

const DrawFailure& LastDrawFailure() {
    return Failure();
}

} // namespace AlgebraCompKestal
