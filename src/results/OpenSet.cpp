#include "OpenSet.h"

#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "Messages.h"
#include "ResultsFiles.h"
#include "fw_base64.h"
#include "fw_strings.h"

#include <QFileInfo>
#include <QStringList>
#include <iterator>
#include <exception>
#include <stdexcept>

namespace Results {

namespace {

constexpr char kFirstLine[] = "Velquin open set 1";

// Each field on a line of its own: its name, a space, the Base64 of its text. Plain
// constants, never statics made on first use: the record is also written from the
// program's exit handlers (a lost display), after such statics are gone.
constexpr const char* kFieldNames[] = {"set",      "keep",     "text", "scores", "line",
                                       "chapter", "exercise", "finished", "from", "follow"};
constexpr int kFieldCount = int(std::size(kFieldNames));

QString fieldName(int k) {
    return QString::fromLatin1(kFieldNames[k]);
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString OpenSetRecordText(const OpenSetRecord& r) {
    const QString values[] = {r.setPath,    flag(r.keepSet), r.setText, r.scoresPath,
                              r.scoreLine,  r.chapter,       r.exercise, flag(r.finished),
                              QString::number(r.scoresFrom), flag(r.followLink)};
    QString text = QLatin1String(kFirstLine) + QLatin1Char('\n');
    for (int k = 0; k < kFieldCount; ++k)
        text += fieldName(k) + QLatin1Char(' ') + fw::EncodeBase64(values[k]) + QLatin1Char('\n');
    // The last line tells a whole record from one cut short.
    return text + QStringLiteral("end\n");
}

std::optional<OpenSetRecord> ParseOpenSetRecord(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() != kFieldCount + 2 || lines.first() != QLatin1String(kFirstLine) ||
        lines.last() != QStringLiteral("end"))
        return std::nullopt;
    QStringList values;
    for (int k = 0; k < kFieldCount; ++k) {
        const QString& line = lines[k + 1];
        const QString head = fieldName(k) + QLatin1Char(' ');
        if (!line.startsWith(head)) return std::nullopt;
        bool ok = false;
        values << fw::DecodeBase64(line.mid(head.size()), &ok);
        if (!ok) return std::nullopt;
    }
    OpenSetRecord r;
    r.setPath = values[0];
    r.keepSet = values[1] == QStringLiteral("1");
    r.setText = values[2];
    r.scoresPath = values[3];
    r.scoreLine = values[4];
    r.chapter = values[5];
    r.exercise = values[6];
    r.finished = values[7] == QStringLiteral("1");
    bool number = false;
    r.scoresFrom = values[8].toLongLong(&number);
    if (!number) return std::nullopt;
    r.followLink = values[9] == QStringLiteral("1");
    return r;
}

fw::FolderItem OpenSetRecordFile() {
    const auto& K = AlgebraCompKestal::P();
    if (!IsUsableFolder(K.UserResultsDir)) return {};
    if (!IsCheckedClassName(K.gClassName) || !IsCheckedStudentFileName(K.gStudentName)) return {};
    QString stem = ScoresFileName(K.gClassName, K.gStudentName);
    if (stem.endsWith(QStringLiteral(".txt"))) stem.chop(4);
    // Hidden, and without ".txt" or the data files' extension: no list of scores or sets
    // takes it for one of theirs.
    return K.UserResultsDir.Child(QStringLiteral(".") + stem + QStringLiteral(".open-set"));
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

using Results::OpenSetRecord;

// Where the set is saved: its own file, or the student's exercises folder.
QString setPlace() {
    const auto& K = AlgebraCompKestal::P();
    if (K.bQues && !K.gExportFoldItem.IsNull()) return K.gExportFoldItem.Path();
    if (Results::IsUsableFolder(K.UserExerDir)) return K.UserExerDir.Child(Results::SuggestedFileName()).Path();
    return {};
}

QString scoresPlace() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bSaveScores || !Results::IsUsableFolder(K.UserScoresDir)) return {};
    if (!Results::IsCheckedClassName(K.gClassName) || !Results::IsCheckedStudentFileName(K.gStudentName))
        return {};
    return K.UserScoresDir.Child(Results::ScoresFileName(K.gClassName, K.gStudentName)).Path();
}

bool writeRecord(const OpenSetRecord& record) {
    const fw::FolderItem file = Results::OpenSetRecordFile();
    if (file.IsNull()) return false;
    fw::TextOutputStream out = fw::TextOutputStream::Create(file, fw::AtLink::Refuse);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) return false;
    out.Write(Results::OpenSetRecordText(record));
    return out.Close();
}

// Whether the set's own file lies outside the exercises folders (a file the student
// chose), where its save follows a link at its name.
bool followsLink() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bQues || K.gExportFoldItem.IsNull()) return false;
    const fw::FolderItem parent = K.gExportFoldItem.Parent();
    if (parent.IsNull()) return false;
    for (const fw::FolderItem& exercises : {K.UserExerDir, K.NetworkExerDir}) {
        if (exercises.IsNull()) continue;
        if (parent == exercises || fw::SameFolder(parent, exercises)) return false;
    }
    return true;
}

OpenSetRecord recordOf(const Results::ExerciseData& data, bool keepSet,
                       const std::optional<Results::ScoreLine>& line, bool periodEnd) {
    const auto& K = AlgebraCompKestal::P();
    OpenSetRecord r;
    r.setPath = setPlace();
    r.keepSet = keepSet && !r.setPath.isEmpty();
    r.followLink = followsLink();
    r.setText = Results::ExerciseFileText(data);
    if (line) {
        r.scoresPath = scoresPlace();
        if (!r.scoresPath.isEmpty()) r.scoreLine = Results::ScoreLineText(*line);
        // At the end of the period the line is appended next: where it would go is kept.
        if (periodEnd && !r.scoreLine.isEmpty()) {
            const QFileInfo scores(r.scoresPath);
            r.scoresFrom = scores.exists() ? scores.size() : 0;
        }
    }
    r.chapter = K.ChapterHeading;
    r.exercise = K.SubTopicHeading;
    r.finished = data.Completed == data.NumberOfQuestions;
    return r;
}

// Whether the scores file holds the line already, in what was appended to it after
// `from` bytes (lines are only ever appended).
bool scoresFileHolds(const QString& path, qint64 from, const QString& lineText) {
    if (from < 0) return false;
    QByteArray bytes;
    const int code = fw::ReadWholeFile(fw::FolderItem(path), Results::kMaxResultsFileBytes, &bytes);
    if (code == fw::kNotFound) return false;
    if (code != fw::kNoError) throw std::runtime_error("scores file unreadable");
    // The line starts at `from` when it was appended; a file cut shorter holds nothing new.
    if (from > bytes.size()) return false;
    for (const QString& raw : fw::SplitLines(fw::TextOfFileBytes(bytes.mid(from)))) {
        bool ok = false;
        if (fw::DecodeBase64(raw, &ok) == lineText && ok) return true;
    }
    return false;
}

// Whether the set's file holds exactly this text.
bool setFileHolds(const QString& path, const QString& text) {
    QByteArray bytes;
    if (fw::ReadWholeFile(fw::FolderItem(path), Results::kMaxResultsFileBytes, &bytes) != fw::kNoError)
        return false;
    return fw::TextOfFileBytes(bytes) == text;
}

// A visible file of the edition's exercise data files.
bool isExerciseFilePath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString ext = AlgebraCompKestal::P().sFileExt;
    return !ext.isEmpty() && !name.startsWith(QLatin1Char('.')) && name.size() > ext.size() &&
           fw::TextEquals(name.right(ext.size()), ext);
}

bool writeSetText(const QString& path, const QString& text, bool followLink) {
    const fw::FolderItem file(path);
    const fw::AtLink link = followLink ? fw::AtLink::Follow : fw::AtLink::Refuse;
    if (!Results::CanWriteFile(file, link)) return false;
    fw::TextOutputStream out = fw::TextOutputStream::Create(file, link);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) return false;
    out.Write(text);
    return out.Close();
}

void removeRecordFile(const fw::FolderItem& file) {
    if (file.IsNull() || !file.Exists()) return;
    fw::FolderItem(file).Delete();
    fw::SyncFolder(file.Parent().Path());
}

} // namespace

void KeepMarkedAnswer() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bQues) return;
    try {
        const int row = K.iLoop;
        const int N = K.NumberOfQuestions;
        const double seconds = AlgebraCompKestal::PeriodSeconds();
        Results::ExerciseData data = Results::CaptureExerciseData();
        // The set as leaving it now would save it: this row done.
        data.Completed = row;
        data.Count = K.Count + K.gCount;
        data.TimePassed = seconds + K.dPastTime;
        data.bCallAnswer = row >= N;
        if (row < N && row + 1 <= data.ArrayRange.Ubound(1) && row + 1 <= data.RememberRow.Ubound())
            data.RememberRow(row + 1) = data.ArrayRange(row + 1, 1);
        std::optional<Results::ScoreLine> line;
        if (row > K.iCompleted) {
            Results::ScoreLine s;
            s.code = K.QuesAry(0, 1);
            s.correct = K.Count;
            s.answered = row - K.iCompleted;
            s.seconds = seconds;
            s.savedAt = fw::Date().TotalSeconds();
            s.name = K.SubTopicHeading;
            line = s;
        }
        writeRecord(recordOf(data, SetKeptWhenLeft(row < N), line, false));
    } catch (const std::exception&) {
        // The record is only a safeguard; the set goes on.
    }
}

bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line) {
    try {
        return writeRecord(recordOf(data, keepSet, line, true));
    } catch (const std::exception&) {
        return false;
    }
}

bool OwnSetFileExists() {
    const auto& K = AlgebraCompKestal::P();
    return !K.gExportFoldItem.IsNull() && K.gExportFoldItem.Exists() && !K.gExportFoldItem.Directory();
}

bool SetKeptWhenLeft(bool unfinished) {
    return unfinished || AlgebraCompKestal::P().bSaveQandA || OwnSetFileExists();
}

bool HasOpenSetRecord() {
    const fw::FolderItem file = Results::OpenSetRecordFile();
    return !file.IsNull() && file.Exists();
}

void DropOpenSetRecord() {
    removeRecordFile(Results::OpenSetRecordFile());
}

void RecoverOpenSet() {
    const fw::FolderItem file = Results::OpenSetRecordFile();
    if (file.IsNull() || !file.Exists()) return;
    // The record says where a set is written. A class's shared results folder may be
    // written by every student: only a record this user wrote is taken, and it writes
    // nothing but an exercise data file.
    if (!file.IsOwnRegularFile()) return;
    QByteArray bytes;
    if (fw::ReadWholeFile(file, Results::kMaxResultsFileBytes, &bytes) != fw::kNoError) return;
    const std::optional<OpenSetRecord> record = Results::ParseOpenSetRecord(fw::TextOfFileBytes(bytes));
    // A record cut short was never put in place: only a whole one is ever renamed there.
    if (!record) {
        removeRecordFile(file);
        return;
    }
    if (record->keepSet && !isExerciseFilePath(record->setPath)) {
        removeRecordFile(file);
        return;
    }
    try {
        const OpenSetRecord& r = *record;
        bool kept = false;
        if (r.keepSet) {
            if (!setFileHolds(r.setPath, r.setText)) {
                // Until the set holds these answers, their score waits: the older set would
                // ask them again and count them a second time.
                if (!writeSetText(r.setPath, r.setText, r.followLink)) {
                    ResComment(
                        QStringLiteral("The Unfinished Exercise Could Not Be Saved Yet."),
                        QStringLiteral("Save Unfinished Exercise"),
                        QStringLiteral("When the program last ended, the exercise ") + r.exercise +
                            QStringLiteral(" was open.  Its answers are kept, but they cannot be saved to ") +
                            r.setPath +
                            QStringLiteral(" at the moment.  The program will try again the next time you "
                                           "sign in.  Please notify your teacher if this message appears "
                                           "again."));
                    return;
                }
            }
            kept = true;
        }
        if (!r.scoreLine.isEmpty() && !scoresFileHolds(r.scoresPath, r.scoresFrom, r.scoreLine)) {
            if (!AppendScoreLineText(r.scoreLine)) return;
        }
        removeRecordFile(file);
        if (kept && !r.finished)
            ResComment(
                QStringLiteral("Your Unfinished Exercise Was Kept."),
                QStringLiteral("Information for Resuming Exercise"),
                QStringLiteral("The program ended while you were working on the exercise ") + r.exercise +
                    QStringLiteral(".  Every answer you had given was kept, and you may complete the "
                                   "exercise now or later by accessing the Results Menu and clicking the "
                                   "View Scores menu item.  Then to resume the exercise, simply select ") +
                    r.chapter + QStringLiteral(" and double click this exercise's name (") + r.exercise +
                    QStringLiteral(").  You will then be asked if you wish to complete the exercise."));
    } catch (const std::exception&) {
        // Left to settle the next time.
    }
}

} // namespace ChangePresentation1
