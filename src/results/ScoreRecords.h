#pragma once
// The score lines of a scores file read into score records, and the records of one
// student entry merged by exercise over all attempts or the last one.
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace Results {

// ---- Score lines and records ---------------------------------------------------------

struct ScoreLineFields {
    QString code;
    int correct = 0;
    int answered = 0;
    double seconds = 0;
    double savedAt = 0;
    QString heading; // up to its first comma
};
// The fields of a decoded score line; nothing for the password line and for a line
// whose counts are negative, whose correct count exceeds the answered count or whose
// numbers are not finite (such a line would give a score outside 0 to 100 %).
std::optional<ScoreLineFields> ReadScoreLineText(const QString& decoded);

struct ScoreRecord {
    QString code;
    qint64 correct = 0;
    qint64 answered = 0;
    double seconds = 0;
    QString heading;
    // No fraction when no question was answered.
    std::optional<double> Fraction() const;
};

// What merging a line did: stored a new record, added the line to a record (all
// attempts) or made it that record's result (last attempt). `row` is the record's place
// in its entry, from 1.
struct MergeOutcome {
    enum class Kind { Stored, Added, Latest };
    Kind kind = Kind::Stored;
    int row = 0;
    // The progress text of the merge: "Storing score record 2", "Adding to score record 1".
    QString ProgressText() const;
};

// The records one student entry holds (its rows 1 to 50).
constexpr int kMaxScoreRecords = 50;

// One student entry: records in the order first stored, merged by code and heading.
class StudentEntry {
  public:
    QString displayName;
    QString account;  // the owner of the files, in the teacher's view of a class
    QString listName; // the student as the student list names her (an account's tag and all)
    const QVector<ScoreRecord>& Records() const { return m_records; }
    // All attempts add up; otherwise the record takes the line read last. Scores files
    // are appended in the order of saving, so that is the latest attempt and the saving
    // times are not compared. A line that would need a record beyond the 50 the entry
    // holds is left out (nothing): the entry never grows past its rows.
    std::optional<MergeOutcome> Merge(const ScoreLineFields& line, bool allAttempts);

  private:
    QVector<ScoreRecord> m_records;
    QHash<QString, int> m_index;
};

} // namespace Results
