/*
 * Turns a question set into the text of its data file and back, and supplies the names and dialog
 * texts for saving it. For saving, CaptureExerciseData takes the set out of the session,
 * ExerciseRecordTexts lays it out as tagged records and ExerciseFileText encodes them. For
 * opening, ParseExerciseFile decodes the lines, readPositional takes the leading ones by line
 * number and readTagged the rest by tag; ApplyExerciseData then puts the result into the session.
 * Writer and reader share an unwritten layout, so a change to the order, list width or loop
 * nesting of one must be made in the other.
 */
#include "ExerciseDataFile.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "UF_numbers.h"
#include "fw_base64.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

namespace Results {

namespace {

using ObjectsModule::MLInp;

const QString kTilde = QStringLiteral("~");

// Elements outside an array read as their empty value, so a session array that is
// smaller than N still gives a complete list.
template <typename T> T at2(const fw::Array2<T>& a, int r, int c) {
    // Upper bounds are inclusive, so an index equal to Ubound is still a real element. An array
    // without elements, with Ubound -1, fails this test for every index.
    if (r < 0 || c < 0 || r > a.Ubound(1) || c > a.Ubound(2)) return T{};
    return a(r, c);
}
int at1(const fw::Array1<int>& a, int i) {
    if (i < 0 || i > a.Ubound()) return 0;
    return a(i);
}
int at3(const fw::Array3<int>& a, int i, int j, int k) {
    if (i < 0 || j < 0 || k < 0 || i > a.Ubound(1) || j > a.Ubound(2) || k > a.Ubound(3)) return 0;
    return a(i, j, k);
}

QString joinList(const QStringList& items) {
    return items.join(kTilde);
}

// InStr counts from 1 and gives 0 when nothing is found. The closing tag is looked for from the
// opening one onwards, so a pair around an empty value counts as present while a lone or reversed
// tag does not.
bool hasTag(const QString& record, const QString& tag) {
    const int open = fw::InStr(record, QStringLiteral("<") + tag + QStringLiteral(">"));
    return open > 0 && fw::InStr(open, record, QStringLiteral("</") + tag + QStringLiteral(">")) > 0;
}

int intField(const QString& field) {
    return fw::ToInteger(fw::Val(field));
}

// Thrown by the reading helpers and caught in ParseExerciseFile. It does not derive from
// std::exception, so it needs the catch clause of its own there.
struct ParseError {
    QString problem;
    bool badName = false;
};

// The tags a later line is recognised by, in the order they are tried.
const QStringList& listTags() {
    // UpBnd1 is left out on purpose of recognition: it stands on both the StatsArray and the
    // ModeArray line and could not tell them apart.
    static const QStringList tags = {QStringLiteral("ArrayRange"), QStringLiteral("RememberRow"),
                                     QStringLiteral("QuesAry"),    QStringLiteral("StatsArray"),
                                     QStringLiteral("ModeArray"),  QStringLiteral("bMiscQues"),
                                     QStringLiteral("iQNumAdj")};
    return tags;
}

QStringList fieldsOf(const QString& record, const QString& tag) {
    return fw::Split(ObjectsModule::MLExtractStr(record, tag), kTilde);
}

// Groups of `width` fields into rows first, first + 1, ... up to `lastRow`, columns 1 to
// width; a short last group leaves its columns empty. More groups than rows refuses.
template <typename T, typename Conv>
void fillRows(fw::Array2<T>& a, const QStringList& f, int width, int first, int lastRow, Conv conv,
              const QString& what) {
    // Rounds up, so a short last group still counts as a row: 17 fields of width 8 give (17 + 7) /
    // 8 = 3 groups, the third with one field.
    const qsizetype groups = (f.size() + width - 1) / width;
    // Checked before the first element is written, so no row past the end is ever touched. With
    // first = 8 and lastRow = 10, three groups fill rows 8 to 10 and a fourth refuses the file.
    if (groups > 0 && first + groups - 1 > lastRow)
        throw ParseError{QStringLiteral("the %1 list has more rows than the set").arg(what)};
    for (qsizetype g = 0; g < groups; ++g) {
        for (int c = 1; c <= width; ++c) {
            // Fields count from 0 and columns from 1: with width 8, group 1 and column 3 take
            // field 1 * 8 + 2 = 10, which goes to row first + 1.
            const qsizetype idx = g * width + (c - 1);
            if (idx < f.size()) a(first + int(g), c) = conv(f[idx]);
        }
        // True for g = 63, 127 and so on, which gives the event loop a turn after every 64 rows.
        if ((g & 63) == 63) UF::EventLoopTurn();
    }
}

void readPositional(const QStringList& rec, ExerciseData& d) {
    const auto need = [&](int line, const QString& tag) -> const QString& {
        // Line numbers count from 1. The size test comes first, so a file that ends early is
        // refused instead of being indexed past its end.
        if (line > rec.size() || !hasTag(rec[line - 1], tag))
            throw ParseError{QStringLiteral("line %1 does not hold %2").arg(line).arg(tag)};
        return rec[line - 1];
    };
    const QString& flags = need(1, QStringLiteral("bQues"));
    for (const char* tag : {"bEg", "bWsh", "bSol"})
        if (!hasTag(flags, QString::fromLatin1(tag))) throw ParseError{QStringLiteral("line 1 lacks a flag")};
    d.bQues = ObjectsModule::MLExtractBool(flags, QStringLiteral("bQues"));
    d.bEg = ObjectsModule::MLExtractBool(flags, QStringLiteral("bEg"));
    d.bWsh = ObjectsModule::MLExtractBool(flags, QStringLiteral("bWsh"));
    d.bSol = ObjectsModule::MLExtractBool(flags, QStringLiteral("bSol"));
    d.ChapterHeading = ObjectsModule::MLExtractStr(need(2, QStringLiteral("ChapterHeading")),
                                                   QStringLiteral("ChapterHeading"));
    d.SubTopicHeading = ObjectsModule::MLExtractStr(need(3, QStringLiteral("SubTopicHeading")),
                                                    QStringLiteral("SubTopicHeading"));
    // N is checked before any array is made.
    const QString nText = ObjectsModule::MLExtractStr(need(4, QStringLiteral("NumberOfQuestions")),
                                                      QStringLiteral("NumberOfQuestions"));
    const double n = fw::Val(nText);
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    // The test is on the double, so a huge value never reaches the conversion to int.
    if (!(n >= 0 && n <= kMaxQuestionsInFile))
        throw ParseError{QStringLiteral("the number of questions is out of range")};
    const int N = fw::ToInteger(n);
    d.NumberOfQuestions = N;
    // The bounds are inclusive: N = 20 gives rows 0 to 20. Sizing the arrays here means that a set
    // whose file lacks one of the lists still has an array that fits its N.
    d.QuestionAskedBefore.Redim(N, 8);
    d.ArrayRange.Redim(N, 2);
    d.QuesAry.Redim(N, 7);
    d.RememberRow.Redim(N);
    d.LetterAskedBefore.Redim(N, 6);

    if (!d.bQues) return;
    d.StudentName =
        ObjectsModule::MLExtractStr(need(5, QStringLiteral("StudNameStr")), QStringLiteral("StudNameStr"));
    d.ClassName =
        ObjectsModule::MLExtractStr(need(6, QStringLiteral("ClassNameStr")), QStringLiteral("ClassNameStr"));
    // Setting badName lets the caller tell the user about the name instead of showing its general
    // open error.
    if (!IsCheckedStudentFileName(d.StudentName) || !IsCheckedClassName(d.ClassName))
        throw ParseError{QStringLiteral("the student or class name is not a valid name"), true};
    d.bCallAnswer =
        ObjectsModule::MLExtractBool(need(7, QStringLiteral("bCallAnswer")), QStringLiteral("bCallAnswer"));
    const double count =
        fw::Val(ObjectsModule::MLExtractStr(need(8, QStringLiteral("Count")), QStringLiteral("Count")));
    const double completed = fw::Val(
        ObjectsModule::MLExtractStr(need(9, QStringLiteral("completed")), QStringLiteral("completed")));
    // N itself is allowed and means that no question is left. The drawn rows would then start at N
    // + 1, so any drawn field at all refuses the file.
    if (!(completed >= 0 && completed <= N)) throw ParseError{QStringLiteral("completed is out of range")};
    d.Completed = fw::ToInteger(completed);
    if (!(count >= 0 && count <= N)) throw ParseError{QStringLiteral("Count is out of range")};
    d.Count = fw::ToInteger(count);
    d.TimePassed =
        ObjectsModule::MLExtractDbl(need(10, QStringLiteral("TimePassed")), QStringLiteral("TimePassed"));
    // An unusable time is replaced by 0 and does not refuse the file, unlike a bad Count or
    // completed, which govern where the set continues.
    if (!std::isfinite(d.TimePassed) || d.TimePassed < 0) d.TimePassed = 0;
    if (d.bCallAnswer) return;
    // Only the rows still to come are stored. With N = 10 and completed = 7 the line holds 3 * 8 =
    // 24 fields, which go to rows 8 to 10; rows 0 to 7 are not filled from the file.
    fillRows(d.QuestionAskedBefore,
             fieldsOf(need(11, QStringLiteral("QuestionAskedBefore")), QStringLiteral("QuestionAskedBefore")),
             8, d.Completed + 1, N, intField, QStringLiteral("QuestionAskedBefore"));
    fillRows(
        d.LetterAskedBefore,
        fieldsOf(need(12, QStringLiteral("LetterAskedBefore")), QStringLiteral("LetterAskedBefore")), 6,
        d.Completed + 1, N, [](const QString& s) { return s; }, QStringLiteral("LetterAskedBefore"));
}

// Gets every record of the file, the positional ones included; a record with none of the listed
// tags is passed over. Being found by tag, these lines may be absent or come in another order.
void readTagged(const QString& record, ExerciseData& d) {
    const int N = d.NumberOfQuestions;
    QString tag;
    for (const QString& t : listTags())
        if (hasTag(record, t)) {
            tag = t;
            break;
        }
    if (tag.isEmpty()) return;
    if (tag == QLatin1String("ArrayRange")) {
        d.ArrayRange.Redim(N, 2);
        // Starts at row 0, unlike the drawn values: for N = 10 the writer gives 11 rows of 2, so
        // 22 fields.
        fillRows(d.ArrayRange, fieldsOf(record, tag), 2, 0, N, intField, tag);
    } else if (tag == QLatin1String("RememberRow")) {
        const QStringList f = fieldsOf(record, tag);
        // One element for each row from 0 to N, hence N + 1.
        if (f.size() > N + 1) throw ParseError{QStringLiteral("the RememberRow list is longer than the set")};
        d.RememberRow.Redim(N);
        for (qsizetype j = 0; j < f.size(); ++j)
            d.RememberRow(int(j)) = intField(f[j]);
    } else if (tag == QLatin1String("QuesAry")) {
        d.QuesAry.Redim(N, 7);
        fillRows(
            d.QuesAry, fieldsOf(record, tag), 7, 0, N, [](const QString& s) { return s; }, tag);
    } else if (tag == QLatin1String("StatsArray")) {
        // The bounds travel in the same record because the flat list does not show its own shape.
        // They stay doubles until the first half of the test below has passed; a negative or NaN
        // bound ends the test before any conversion to int.
        const double u1 = fw::Val(ObjectsModule::MLExtractStr(record, QStringLiteral("UpBnd1")));
        const double u2 = fw::Val(ObjectsModule::MLExtractStr(record, QStringLiteral("UpBnd2")));
        // Bounds are capped before the array is made: each below the element limit,
        // then the product through elementCount.
        if (!(u1 >= 0 && u2 >= 0 && u1 < fw::kMaxArrayElements && u2 < fw::kMaxArrayElements) ||
            fw::elementCount({fw::ToInteger(u1), fw::ToInteger(u2), N}) < 0)
            throw ParseError{QStringLiteral("the StatsArray bounds are out of range")};
        const int U1 = fw::ToInteger(u1), U2 = fw::ToInteger(u2);
        d.StatsArray.Redim(U1, U2, N);
        const QStringList f = fieldsOf(record, tag);
        // Runs through the list in the writer's order, k fastest. With U1 = 1, U2 = 2 and N = 10,
        // element (1, 0, 3) is field 1 * 3 * 11 + 0 * 11 + 3 = 36. A short list leaves zeros at
        // the end, and surplus fields are ignored here, where fillRows would refuse them.
        qsizetype idx = 0;
        for (int i = 0; i <= U1; ++i) {
            for (int j = 0; j <= U2; ++j)
                for (int k = 0; k <= N; ++k, ++idx)
                    d.StatsArray(i, j, k) = idx < f.size() ? intField(f[idx]) : 0;
            UF::EventLoopTurn();
        }
    } else if (tag == QLatin1String("ModeArray")) {
        const double u1 = fw::Val(ObjectsModule::MLExtractStr(record, QStringLiteral("UpBnd1")));
        if (!(u1 >= 0 && u1 < fw::kMaxArrayElements) || fw::elementCount({fw::ToInteger(u1), N}) < 0)
            throw ParseError{QStringLiteral("the ModeArray bounds are out of range")};
        const int U1 = fw::ToInteger(u1);
        d.ModeArray.Redim(U1, N);
        const QStringList f = fieldsOf(record, tag);
        // The same walk in two dimensions, j fastest. The elements come back as doubles, whatever
        // kind of Variant the writer took the text from.
        qsizetype idx = 0;
        for (int i = 0; i <= U1; ++i) {
            for (int j = 0; j <= N; ++j, ++idx)
                d.ModeArray(i, j) = fw::Variant(idx < f.size() ? fw::Val(f[idx]) : 0.0);
            UF::EventLoopTurn();
        }
    } else if (tag == QLatin1String("bMiscQues")) {
        d.bMiscQues = ObjectsModule::MLExtractBool(record, tag);
    } else {
        // Reached for iQNumAdj because each other tag in listTags has its branch above. A tag
        // added to the list without a branch would be read as this number.
        d.iQNumAdj = ObjectsModule::MLExtractInt(record, tag);
    }
}

} // namespace

ExerciseData CaptureExerciseData() {
    const auto& K = AlgebraCompKestal::P();
    ExerciseData d;
    d.bQues = K.bQues;
    d.bEg = K.bEg;
    d.bWsh = K.bWsh;
    d.bSol = K.bSol;
    d.ChapterHeading = K.ChapterHeading;
    d.SubTopicHeading = K.SubTopicHeading;
    d.NumberOfQuestions = K.NumberOfQuestions;
    d.StudentName = K.gStudentName;
    d.ClassName = K.gClassName;
    d.bCallAnswer = K.bCallAnswer;
    d.Count = K.Count;
    // iLoop stands one past the last completed question, so iLoop = 8 means 7 completed.
    // ApplyExerciseData sets it the other way round.
    d.Completed = K.iLoop - 1;
    // TimeTaken may be null; an unfinished set is then stored with the time of its earlier periods
    // alone.
    const double taken = K.TimeTaken ? K.TimeTaken->TotalSeconds() : 0.0;
    // A finished set's TimeTaken already holds the whole time; an unfinished one holds
    // this working period only, so the earlier periods are added.
    d.TimePassed = d.Completed == d.NumberOfQuestions ? taken : taken + K.dPastTime;
    d.QuestionAskedBefore = K.QuestionAskedBefore;
    d.LetterAskedBefore = K.LetterAskedBefore;
    d.ArrayRange = K.ArrayRange;
    d.RememberRow = K.RememberRow;
    d.QuesAry = K.QuesAry;
    d.StatsArray = K.StatsArray;
    d.ModeArray = K.ModeArray;
    d.bMiscQues = K.bMiscQues;
    d.iQNumAdj = K.iQNumAdj;
    return d;
}

// The order of the leading records is fixed by the line numbers in readPositional. From ArrayRange
// on, the reader goes by tag. Missing array elements are written as empty values, so the lists
// have their full length even when a session array is smaller.
QStringList ExerciseRecordTexts(const ExerciseData& d, LoopTurns turns) {
    const int N = d.NumberOfQuestions;
    const auto turn = [turns] {
        if (turns == LoopTurns::Offered) UF::EventLoopTurn();
    };
    QStringList rec;
    // A worksheet whose solutions pass is still to come is stored as a worksheet.
    rec << MLInp(QStringLiteral("bQues"), d.bQues) + MLInp(QStringLiteral("bEg"), d.bEg) +
               MLInp(QStringLiteral("bWsh"), d.bWsh) + MLInp(QStringLiteral("bSol"), d.bWsh ? false : d.bSol);
    rec << MLInp(QStringLiteral("ChapterHeading"), d.ChapterHeading);
    rec << MLInp(QStringLiteral("SubTopicHeading"), d.SubTopicHeading);
    rec << MLInp(QStringLiteral("NumberOfQuestions"), N);
    if (d.bQues) {
        rec << MLInp(QStringLiteral("StudNameStr"), d.StudentName);
        rec << MLInp(QStringLiteral("ClassNameStr"), d.ClassName);
        rec << MLInp(QStringLiteral("bCallAnswer"), d.bCallAnswer);
        rec << MLInp(QStringLiteral("Count"), d.Count);
        rec << MLInp(QStringLiteral("completed"), d.Completed);
        rec << MLInp(QStringLiteral("TimePassed"), d.TimePassed);
        if (!d.bCallAnswer) {
            QStringList drawn, letters;
            for (int r = d.Completed + 1; r <= N; ++r) {
                for (int c = 1; c <= 8; ++c)
                    drawn << fw::CStr(at2(d.QuestionAskedBefore, r, c));
                for (int c = 1; c <= 6; ++c)
                    letters << at2(d.LetterAskedBefore, r, c);
            }
            rec << MLInp(QStringLiteral("QuestionAskedBefore"), joinList(drawn));
            rec << MLInp(QStringLiteral("LetterAskedBefore"), joinList(letters));
        }
    }
    QStringList ranges, rows, ques;
    // Row 0 is written as well, so N = 10 gives 22 ranges, 11 row numbers and 77 QuesAry fields.
    for (int r = 0; r <= N; ++r) {
        ranges << fw::CStr(at2(d.ArrayRange, r, 1)) << fw::CStr(at2(d.ArrayRange, r, 2));
        rows << fw::CStr(at1(d.RememberRow, r));
        for (int c = 1; c <= 7; ++c)
            ques << at2(d.QuesAry, r, c);
        turn();
    }
    rec << MLInp(QStringLiteral("ArrayRange"), joinList(ranges));
    rec << MLInp(QStringLiteral("RememberRow"), joinList(rows));
    rec << MLInp(QStringLiteral("QuesAry"), joinList(ques));
    // A first bound of -1 marks an array that was not dimensioned, and its line is left out. The
    // last index runs to N and not to the array's own bound, because the reader rebuilds the array
    // with N and would otherwise assign fields to the wrong elements.
    if (d.StatsArray.Ubound(1) != -1) {
        const int U1 = d.StatsArray.Ubound(1), U2 = d.StatsArray.Ubound(2);
        QStringList f;
        for (int i = 0; i <= U1; ++i) {
            for (int j = 0; j <= U2; ++j)
                for (int k = 0; k <= N; ++k)
                    f << fw::CStr(at3(d.StatsArray, i, j, k));
            turn();
        }
        rec << MLInp(QStringLiteral("UpBnd1"), U1) + MLInp(QStringLiteral("UpBnd2"), U2) +
                   MLInp(QStringLiteral("StatsArray"), joinList(f));
    }
    // Only the first bound needs storing: the second is N, which the reader already has.
    if (d.ModeArray.Ubound(1) != -1) {
        const int U1 = d.ModeArray.Ubound(1);
        QStringList f;
        for (int i = 0; i <= U1; ++i) {
            for (int j = 0; j <= N; ++j)
                f << at2(d.ModeArray, i, j).StringValue();
            turn();
        }
        rec << MLInp(QStringLiteral("UpBnd1"), U1) + MLInp(QStringLiteral("ModeArray"), joinList(f));
    }
    rec << MLInp(QStringLiteral("bMiscQues"), d.bMiscQues);
    rec << MLInp(QStringLiteral("iQNumAdj"), d.iQNumAdj);
    return rec;
}

// Encodes each record by itself rather than the text as a whole, because ParseExerciseFile splits
// into lines first and decodes them one at a time.
QString ExerciseFileText(const ExerciseData& data, LoopTurns turns) {
    QString text;
    for (const QString& r : ExerciseRecordTexts(data, turns))
        text += UF::EncWrapper(r) + fw::kCRLF;
    return text;
}

// Builds the set in a local value and moves it into the result as the last step. Any refusal
// therefore leaves data empty and problem filled, and the caller need only test data.
ExerciseParse ParseExerciseFile(const QString& text) {
    ExerciseParse out;
    try {
        QStringList rec;
        for (const QString& line : fw::SplitLines(text)) {
            bool ok = false;
            const QString decoded = fw::DecodeBase64(line, &ok);
            // rec holds the lines decoded so far, so its size plus one is the number of the
            // failing line, counted from 1.
            if (!ok) throw ParseError{QStringLiteral("line %1 is not Base64 text").arg(rec.size() + 1)};
            rec << decoded;
        }
        ExerciseData d;
        readPositional(rec, d);
        for (const QString& r : rec) {
            readTagged(r, d);
            UF::EventLoopTurn();
        }
        out.data = std::move(d);
    } catch (const ParseError& e) {
        out.problem = e.problem;
        out.badName = e.badName;
    } catch (const std::exception& e) {
        // Other failures while reading, such as std::bad_alloc, also end as a refusal and do not
        // reach the caller as exceptions.
        out.problem = QString::fromUtf8(e.what());
    }
    return out;
}

// Does no checking of its own: the ranges and names must already have passed ParseExerciseFile. It
// offers the event loop no turn, so no input is handled between the first field and the last.
void ApplyExerciseData(const ExerciseData& d) {
    auto& K = AlgebraCompKestal::P();
    K.bQues = d.bQues;
    K.bEg = d.bEg;
    K.bWsh = d.bWsh;
    K.bSol = d.bSol;
    K.ChapterHeading = d.ChapterHeading;
    K.SubTopicHeading = d.SubTopicHeading;
    K.NumberOfQuestions = d.NumberOfQuestions;
    K.QuestionAskedBefore = d.QuestionAskedBefore;
    K.ArrayRange = d.ArrayRange;
    K.QuesAry = d.QuesAry;
    K.RememberRow = d.RememberRow;
    K.LetterAskedBefore = d.LetterAskedBefore;
    // A file without statistics lines leaves them empty rather than keeping another
    // set's, which would otherwise be saved back into this set's file.
    K.StatsArray = d.StatsArray;
    K.ModeArray = d.ModeArray;
    K.bMiscQues = d.bMiscQues;
    K.iQNumAdj = d.iQNumAdj;
    // A sheet has no student or progress of its own, so those of the session stay as they are.
    if (!d.bQues) return;
    K.gStudentName = d.StudentName;
    K.gClassName = d.ClassName;
    K.bCallAnswer = d.bCallAnswer;
    K.gCount = d.Count;
    K.iCompleted = d.Completed;
    K.iLoop = d.Completed + 1;
    // The stored time becomes the earlier periods' time, to which CaptureExerciseData adds the
    // current period while the set is unfinished.
    K.dPastTime = d.TimePassed;
}

QString DataFileTypeName() {
    return QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin data file");
}

namespace {
// Goes by the heading's text alone: the word may stand anywhere in it.
bool isTest() {
    return fw::InStr(AlgebraCompKestal::P().ChapterHeading, QStringLiteral("Test")) > 0;
}
} // namespace

QString SuggestedFileName() {
    const auto& K = AlgebraCompKestal::P();
    const QString prefix = QStringLiteral("yr") + K.YrStr;
    // Takes what stands before the first full stop: "3. Fractions" gives "3".
    const QString chapter = fw::NthField(K.ChapterHeading, QStringLiteral("."), 1);
    const QString exercise = fw::NthField(K.SubTopicHeading, QStringLiteral("."), 1);
    // For tests the whole heading goes into the name: "Test 1:  Algebra" becomes "Test 1_Algebra"
    // here and "Test_1_Algebra" after the last replacement below.
    const QString testName = fw::Replace(K.ChapterHeading, QStringLiteral(":  "), QStringLiteral("_"));
    QString name;
    if (K.bQues) {
        // Her own set's name: tagged where her account's names in the class folder are.
        return SessionOwnStem() + fw::Replace(chapter, QStringLiteral(" "), QStringLiteral("_")) +
               QStringLiteral("_Exercise_") + exercise + K.sFileExt;
    } else if (K.bEg) {
        name = prefix + chapter + QStringLiteral("_Example_Set_") + exercise;
    } else if (K.bWsh) {
        // Tested before bSol, so a set with both flags is named as a worksheet, in line with
        // ExerciseRecordTexts, which stores it as one.
        name = isTest() ? prefix + testName : prefix + chapter + QStringLiteral("_Worksheet_") + exercise;
    } else if (K.bSol) {
        // For year 9, chapter 3 and exercise 2 this gives "yr93_Worksheet_2_Solutions", to which
        // the extension is added below.
        name = (isTest() ? prefix + testName : prefix + chapter + QStringLiteral("_Worksheet_") + exercise) +
               QStringLiteral("_Solutions");
    } else {
        name = prefix;
    }
    return fw::ReplaceAll(name + K.sFileExt, QStringLiteral(" "), QStringLiteral("_"));
}

// Tests the flags in the same order as SuggestedFileName, so the title and the suggested name
// speak of the same kind of output. Tests come with an empty prompt.
SaveDialogTexts SaveDialogTextsForOutput() {
    const auto& K = AlgebraCompKestal::P();
    if (K.bQues)
        return {QStringLiteral("Save Questions and Answers As..."),
                QStringLiteral(
                    "Saving all questions and answers in a folder called \"exercises\" is recommended.")};
    if (K.bEg)
        return {QStringLiteral("Save Example Sheet As..."),
                QStringLiteral(
                    "Saving all your example sheets in a folder called \"example sheets\" is recommended.")};
    if (K.bWsh) {
        if (isTest()) return {QStringLiteral("Save Test As..."), QString()};
        return {
            QStringLiteral("Save Worksheet As..."),
            QStringLiteral("Saving all your worksheets in a folder called \"worksheets\" is recommended.")};
    }
    if (K.bSol) {
        if (isTest()) return {QStringLiteral("Save Test Solutions As..."), QString()};
        return {
            QStringLiteral("Save Worksheet Solutions As..."),
            QStringLiteral("Saving all your solution sheets in a folder called \"solution sheets\" which is "
                           "within a folder called \"worksheets\" is recommended.")};
    }
    // With no output flag set, both texts are empty.
    return {};
}

} // namespace Results
