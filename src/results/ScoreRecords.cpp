/*
 * Turns decoded score lines into checked fields and merges them into one student's records.
 * ReadScoreLineText rejects bad lines, so Merge can add or replace counts without checking them
 * again.
 */
#include "ScoreRecords.h"

#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

namespace Results {

namespace {

QString folded(const QString& s) {
    return s.toCaseFolded();
}

} // namespace

// ---- Score lines and records ---------------------------------------------------------

std::optional<ScoreLineFields> ReadScoreLineText(const QString& decoded) {
    if (decoded.contains(QStringLiteral("<Password>"), Qt::CaseInsensitive)) return std::nullopt;
    // value() gives an empty string for a field that is not there, so a short line is not read
    // past its end.
    const QStringList f = decoded.split(QLatin1Char(','));
    ScoreLineFields line;
    line.code = f.value(0);
    const double correct = fw::Val(f.value(1));
    const double answered = fw::Val(f.value(2));
    line.seconds = fw::Val(f.value(3));
    line.savedAt = fw::Val(f.value(4));
    line.heading = f.value(5);
    // Tested before the conversion below, as NaN and infinity have no integer value.
    if (!std::isfinite(correct) || !std::isfinite(answered) || !std::isfinite(line.seconds) ||
        !std::isfinite(line.savedAt))
        return std::nullopt;
    line.correct = fw::ToInteger(correct);
    line.answered = fw::ToInteger(answered);
    if (line.correct < 0 || line.answered < 0 || line.correct > line.answered) return std::nullopt;
    // A line stored with a negative time (a set worked across a clock change) is still
    // the student's score: shown, with no time.
    if (line.seconds < 0) line.seconds = 0;
    return line;
}

std::optional<double> ScoreRecord::Fraction() const {
    if (answered <= 0) return std::nullopt;
    return double(correct) / double(answered);
}

QString MergeOutcome::ProgressText() const {
    switch (kind) {
    case Kind::Added:
        return QStringLiteral("Adding to score record ") + QString::number(row);
    case Kind::Latest:
        return QStringLiteral("Latest results for score record ") + QString::number(row);
    case Kind::Stored:
        break;
    }
    return QStringLiteral("Storing score record ") + QString::number(row);
}

std::optional<MergeOutcome> StudentEntry::Merge(const ScoreLineFields& line, bool allAttempts) {
    // The separator keeps code "AB" with heading "C" apart from "A" with "BC".
    const QString key = folded(line.code) + QChar(0x1f) + folded(line.heading);
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        // Only a new key is refused when the entry is full; lines for records it already holds
        // still merge.
        if (m_records.size() >= kMaxScoreRecords) return std::nullopt;
        // The size before the push is the new record's index. Records are never removed or
        // reordered, so stored indexes stay valid.
        m_index.insert(key, int(m_records.size()));
        m_records.push_back({line.code, line.correct, line.answered, line.seconds, line.heading});
        return MergeOutcome{MergeOutcome::Kind::Stored, int(m_records.size())};
    }
    ScoreRecord& r = m_records[*found];
    // For 3 of 5 followed by 4 of 5, all attempts give 7 of 10, and the last attempt gives 4 of 5.
    if (allAttempts) {
        r.correct += line.correct;
        r.answered += line.answered;
        r.seconds += line.seconds;
        return MergeOutcome{MergeOutcome::Kind::Added, *found + 1};
    }
    r.correct = line.correct;
    r.answered = line.answered;
    r.seconds = line.seconds;
    return MergeOutcome{MergeOutcome::Kind::Latest, *found + 1};
}

} // namespace Results
