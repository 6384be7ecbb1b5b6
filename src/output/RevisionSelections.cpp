/*
 * Works out and checks the rows of a revision set, each a range of questions from one exercise,
 * and turns them into the shared question set. The checks compare texts and ranges without
 * changing anything: an opened template passes through CheckOpened, which uses the same overlap
 * and assignment rules as the other functions here. FillRevisionSet expands the rows into single
 * items and writes them, with the flags and headings, to the shared state. Throughout, the last of
 * the chapter entries is the Revision chapter, which stands for a mixed set.
 */
#include "RevisionSelections.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "CatalogueTables.h"
#include "Folders.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace RevisionSelections {

namespace {

RevisionTemplate::Problem refused(const QString& why) {
    const QString year = AlgebraCompKestal::P().YrStr;
    return {QStringLiteral("Not A Year ") + year + QStringLiteral(" Template File."),
            QStringLiteral("Invalid File"),
            QStringLiteral("The file you attempted to open is not a valid Template File.  ") + why};
}

// The chapter (1-based) whose entry equals the text among the first `count` entries, or 0.
int chapterOf(const QString& text, const QStringList& entries, int count) {
    // The result is one more than the index, which leaves 0 free for no match. A `count` below the
    // list's size keeps the later entries from matching.
    for (int k = 0; k < count && k < entries.size(); ++k)
        if (fw::TextEquals(entries[k], text)) return k + 1;
    return 0;
}

} // namespace

Totals Count(const QVector<Row>& rows) {
    Totals t;
    for (const Row& r : rows) {
        // Both ends belong to the range: questions 3 to 7 are 5, and at 2 marks each they add 10
        // marks.
        const int n = r.end - r.start + 1;
        t.questions += n;
        t.marks += n * r.marks;
    }
    return t;
}

bool Overlaps(const Row& a, const Row& b) {
    if (!fw::TextEquals(a.code, b.code)) return false;
    if (a.end < a.start || b.end < b.start) return false;
    // A shared end counts: 1 to 5 and 5 to 8 overlap (5 <= 5), while 1 to 4 and 5 to 8 do not (5 >
    // 4).
    return fw::Max(a.start, b.start) <= fw::Min(a.end, b.end);
}

// Gives the lowest conflicting index, or -1. A row being changed is passed as `skipRow`, or it
// would conflict with its own old range.
int FirstConflict(const QVector<Row>& rows, const Row& candidate, int skipRow) {
    for (int r = 0; r < rows.size(); ++r)
        if (r != skipRow && Overlaps(rows[r], candidate)) return r;
    return -1;
}

// The assignment follows the rows: none, or rows of different chapters, give the Revision chapter
// for both fields. With rows of one chapter at index 4 of 12 entries, `chap` becomes 4 and `curr`
// moves from 2 to 4, but stays at 11, the Revision chapter. If no entry matches that one chapter,
// `now` comes back unchanged.
Assignment CheckAssignChapter(const QVector<Row>& rows, const QStringList& entries, Assignment now) {
    const int last = int(entries.size()) - 1;
    if (rows.isEmpty()) return {last, last};
    const QString first = rows.first().chapter;
    for (int k = 0; k <= last; ++k) {
        if (!fw::TextEquals(entries[k], first)) continue;
        now.chap = k;
        if (now.curr != last && now.curr != k) now.curr = k;
        break;
    }
    for (int r = 1; r < rows.size(); ++r)
        if (!fw::TextEquals(rows[r].chapter, first)) return {last, last};
    return now;
}

bool AssignAllowed(bool hasRows, int index, int chapIndex, int lastIndex) {
    return !hasRows || index == chapIndex || index == lastIndex;
}

QString ChapterCode(int assignIndex, const QStringList& entries) {
    if (assignIndex < 0 || assignIndex >= entries.size()) return {};
    // The Revision chapter is answered before the table lookup, since its code is fixed.
    if (assignIndex == entries.size() - 1) return QStringLiteral("QMIS");
    const int column =
        ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter ") + entries[assignIndex])
            .IntegerValue();
    return fw::Left(ChangePresentation1::ExerChos(1, column + 1), 4);
}

int ItemsPerQuestion(const QString& code) {
    for (const auto& row : Catalogue::ItemsPerQuestion())
        if (fw::TextEquals(code, QString::fromLatin1(row.code))) return row.items;
    // A code absent from the table has one item to a question, so its question and item numbers
    // are the same.
    return 1;
}

int ItemCount(const QString& code) {
    for (const auto& row : Catalogue::ItemCounts())
        if (fw::TextEquals(code, QString::fromLatin1(row.code))) return row.items;
    return Catalogue::kUsualItemCount;
}

std::optional<RevisionTemplate::Problem> CheckOpened(const RevisionTemplate::Template& t,
                                                     const QStringList& entries) {
    const int last = int(entries.size()) - 1;
    if (t.assignIndex < 0 || t.assignIndex > last)
        return refused(QStringLiteral("Its chapter assignment is not a chapter of this edition."));
    for (int r = 0; r < t.rows.size(); ++r) {
        const Row& row = t.rows[r];
        // Rows come from the chapters the window offers, the Revision chapter excluded.
        const int chapter = chapterOf(row.chapter, entries, last);
        const QStringList codes = chapter > 0 ? Catalogue::ExerciseCodes(chapter) : QStringList();
        const QStringList titles = chapter > 0 ? Catalogue::ExerciseTitles(chapter) : QStringList();
        int place = -1;
        for (int k = 0; k < codes.size(); ++k)
            if (fw::TextEquals(codes[k], row.code)) place = k;
        // `place` is tested first, because -1 must not index `titles`. The title has to sit at the
        // same place as the code, so a known code under another exercise's title is refused.
        if (place < 0 || !fw::TextEquals(titles[place], row.exercise))
            return refused(
                QStringLiteral("A row names a chapter or exercise that this edition does not have."));
        if (row.start < 1 || row.end < row.start || row.end > ItemCount(row.code))
            return refused(QStringLiteral("A row asks for questions that its exercise does not have."));
        // Only earlier rows are compared, so each pair is checked once and a row never meets
        // itself.
        if (FirstConflict(t.rows.mid(0, r), row) >= 0)
            return refused(QStringLiteral("Two rows of the same exercise share questions."));
    }
    // Rows of mixed chapters leave `chap` at `last`, so such a template may be assigned to the
    // Revision chapter only.
    const Assignment computed = CheckAssignChapter(t.rows, entries, {last, last});
    if (!AssignAllowed(!t.rows.isEmpty(), t.assignIndex, computed.chap, last))
        return refused(QStringLiteral("It is assigned to a chapter that its questions do not come from."));
    return std::nullopt;
}

QVector<ItemRow> ItemRows(const QVector<Row>& rows) {
    QVector<ItemRow> items;
    for (const Row& r : rows) {
        const int per = ItemsPerQuestion(r.code);
        // Question k takes the items per*(k-1)+1 to per*k.
        for (int item = per * (r.start - 1) + 1; item <= per * r.end; ++item)
            items.append({r.code, item, r.marks});
    }
    return items;
}

void FillRevisionSet(const SetRequest& request) {
    auto& K = AlgebraCompKestal::P();
    const QVector<ItemRow> items = ItemRows(request.rows);
    const int n = int(items.size());
    const bool test = request.kind == Kind::Test;
    K.bQues = request.kind == Kind::Interactive;
    K.bEg = request.kind == Kind::Example;
    K.bWsh = request.kind == Kind::Worksheet || test;
    K.bSol = K.bWsh;
    K.NumberOfQuestions = n;
    // Items fill rows 1 to n; row 0 is kept for the code that names the set.
    K.QuesAry.Redim(n, 7);
    K.MarksAry.Redim(test ? n : -1);
    for (int r = 1; r <= n; ++r) {
        K.QuesAry(r, 1) = items[r - 1].code;
        K.QuesAry(r, 5) = fw::CStr(items[r - 1].item);
        if (test) K.MarksAry(r) = items[r - 1].marks;
    }
    if (test) K.MarksAry(0) = 0;
    K.QuesAry(0, 1) = ChapterCode(request.assignIndex, request.entries);
    K.bMiscQues = true;
    const QString entry = request.assignIndex >= 0 && request.assignIndex < request.entries.size()
                              ? request.entries[request.assignIndex]
                              : QString();
    if (test) {
        K.ChapterHeading = QStringLiteral("Test:  ") + request.title;
        K.SubTopicHeading = request.totalMarksLabel;
    } else {
        K.ChapterHeading = QStringLiteral("Chapter ") + entry;
        K.SubTopicHeading = request.number + QStringLiteral(".  ") + request.title;
    }
    if (K.bQues) {
        K.gStudentName = UF::SetStudFileName();
        K.gClassName = K.ClassNameStr;
        K.dPastTime = 0;
        K.iCompleted = 0;
        K.gCount = 0;
        K.gExportFoldItem = fw::FolderItem();
    }
    K.iQNumAdj = 0;
    K.iQNumAdjInitial = 0;
}

} // namespace RevisionSelections
