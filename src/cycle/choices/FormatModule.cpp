/*
 * Carries each question of a set from its start row to the step to the next one. In an interactive
 * set Format2 stores the question and waits for the answer, then FormPER adds the marked response
 * and Format7 waits on it; on sheets nothing is asked and FormPER stores the row. The steps share
 * AlgebraCompKestal's state, with iLoop as the current row. Each start row is derived from the
 * question before, so questions must run in order. bSetLeft tells the code after a wait that the
 * leaving save has already run.
 */
#include "FormatModule.h"

#include "CycleUi.h"
#include "FormatModuleCodeLists.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <utility>

namespace FormatModule {

namespace {

// Runs the wait on a window of the set, marked as the window the set waits on.
template <typename Wait> auto waitFor(Properties::Waiting window, Wait wait) {
    // The destructor puts the earlier value back however the wait ends, by return or by exception,
    // so LeaveWhileWaiting cannot take a closed window for an open one.
    struct Mark {
        Properties::Waiting before;
        ~Mark() { P().waiting = before; }
    } mark{std::exchange(P().waiting, window)};
    return wait();
}

// Leaving from the response: the question answered is done, and the set is left.
void leaveAtResponse() {
    auto& K = AlgebraCompKestal::P();
    K.iLoop += 1;
    // Format7 has written the next row's start before it waits, so it can be remembered here. The
    // bounds test covers tables that do not reach the advanced row.
    if (K.iLoop <= K.ArrayRange.Ubound(1) && K.iLoop <= K.RememberRow.Ubound())
        K.RememberRow(K.iLoop) = K.ArrayRange(K.iLoop, 1);
    K.bCallAnswer = false;
    P().bSetLeft = true;
}

} // namespace

void LeaveWhileWaiting() {
    auto& F = P();
    // Runs from inside the modal wait of Format2 or Format7. Setting bSetLeft before the save
    // makes a second call return here, and makes the waiting step skip its own save once its
    // window closes. A set left at the answer form keeps iLoop, since that question is unanswered;
    // one left at the response moves past it.
    if (F.bSetLeft || F.waiting == Properties::Waiting::None || !AlgebraCompKestal::P().bQues) return;
    if (F.waiting == Properties::Waiting::Response) {
        leaveAtResponse();
    } else {
        AlgebraCompKestal::P().bCallAnswer = false;
        F.bSetLeft = true;
    }
    CycleServices::Saving().KeepLeftSet();
}

namespace {

using FormatModuleCodes::InList;

bool Is(const QString& code, const char* other) {
    const QLatin1StringView o(other);
    return o.size() == code.size() && code.compare(o, Qt::CaseInsensitive) == 0;
}

bool IsAny(const QString& code, std::initializer_list<const char*> others) {
    for (const char* other : others)
        if (Is(code, other)) return true;
    return false;
}

bool OnSheet() {
    return !AlgebraCompKestal::P().bQues;
}

void Repaint() {
    CycleServices::Ui().SetDrawRange(P().iDrawStart, P().iDrawEnd);
    CycleServices::Ui().RepaintQuestions();
}

// Two items of "QSTA1" in three continue the question before them.
bool ContinuesPreviousItem() {
    const auto& K = AlgebraCompKestal::P();
    // With K.i = 4 the remainder is 1 and a new group starts; 5 and 6 give 2 and 0 and continue
    // it.
    const int m = fw::Mod(K.i, 3);
    return Is(K.SetQuestion, "QSTA1") && (m == 2 || m == 0);
}

QString Repeat(const QString& s, int times) {
    QString out;
    for (int k = 0; k < times; ++k)
        out += s;
    return out;
}

template <typename T> void GrowPreserving(fw::Array1<T>& array, int ub) {
    if (array.Ubound() < ub) array.RedimPreserve(ub);
}

} // namespace

Properties& P() {
    static Properties properties;
    return properties;
}

void ResetProperties() {
    // Assigns into the same object, so references already taken from P() stay valid.
    P() = Properties();
}

void EnsureRowArrays() {
    auto& K = AlgebraCompKestal::P();
    // A negative count is treated as an empty set. For 10 questions ArrayRange and RememberRow
    // reach row 11 and aYPosForDraw row 10; tables that already have more rows keep them.
    const int n = fw::Max(K.NumberOfQuestions, 0);
    // One row past the set, for the leaving path of the last response window.
    if (K.ArrayRange.Ubound(1) < n + 1 || K.ArrayRange.Ubound(2) < 2)
        K.ArrayRange.RedimPreserve(fw::Max(n + 1, K.ArrayRange.Ubound(1)), 2);
    GrowPreserving(K.RememberRow, n + 1);
    GrowPreserving(K.aYPosForDraw, n);
}

void Format1() {
    auto& K = AlgebraCompKestal::P();
    EnsureRowArrays();
    // No earlier question supplies the first start row. Later rows get theirs from Format7 of the
    // question before, which must therefore have run.
    if (K.iLoop == 1) K.ArrayRange(1, 1) = 0;
    K.RememberRow(K.iLoop) = K.ArrayRange(K.iLoop, 1);
}

// Callers here pass L1, which DefineRowsColumns sets to 0, with y = 40, so the row starts at 40 +
// 11 = 51; a call with rows = 3 would give 3 x 22 + 11 = 77. Column 3 is emptied, so anything
// meant for it must be written after this call.
void NewEq(const QString& text, int rows, int /*spare*/, int y, const QString& graphics) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(K.iLoop, 2) = text;
    K.QuesAry(K.iLoop, 4) = graphics;
    K.QuesAry(K.iLoop, 3) = QString();
    GrowPreserving(K.aYPosForDraw, K.iLoop);
    // Rows are 22 pixels; a row's text baseline sits 11 below its start.
    K.aYPosForDraw(K.iLoop) = rows >= 1 ? rows * 22 + 11 : y + 11;
}

void SetDrawStartQuesNumber() {
    const int row = AlgebraCompKestal::P().iLoop;
    P().iDrawStart = ContinuesPreviousItem() ? row - 1 : row;
}

void ChangeDrawStartQuesNumberForAnswer() {
    if (ContinuesPreviousItem()) P().iDrawStart = AlgebraCompKestal::P().iLoop;
}

QString ChoicesSeparator() {
    using namespace FormatModuleCodes;
    const auto& K = AlgebraCompKestal::P();
    const QString code = K.SetQuestion;
    // A fraction's taller line already parts the question from its choices, so a line
    // break is enough; the listed codes always get an empty line.
    const bool emptyLine =
        InList(EmptyLineBeforeChoices(), code) || (Is(code, "QRAT9") && fw::Mod(K.i, 9) == 2);
    return (fw::InStr(1, K.QuesStr, QStringLiteral("!f")) > 0 && !emptyLine) ? QStringLiteral("&")
                                                                             : QStringLiteral("&&");
}

QString LayOutWithChoices(bool plainChoices, const QString& separator) {
    using namespace FormatModuleCodes;
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    const QString code = K.SetQuestion;
    QString laid = K.QuesStr + QStringLiteral("@") + separator;
    for (int k = 0; k < 5; ++k) {
        if (plainChoices)
            laid += M.ArAns(k + 1, 1);
        else
            laid += QStringLiteral("!i#b") + fw::Chr(65 + k) + QStringLiteral("#b#i!i") + M.ArAns(k + 1, 1);
        if (k < 4) laid += QStringLiteral("@&");
        UF::EventLoopTurn();
    }

    // The first list that holds the code wins. The two drawn-choice cases start again from the
    // question and drop the choices and separator laid out above. Every branch ends in at least
    // two "&", which Format2 relies on when it cuts two characters.
    if (InList(ThreeBlankRows(), code))
        laid += Repeat(QStringLiteral("&"), 3);
    else if (InList(FiveBlankRows(), code))
        laid += Repeat(QStringLiteral("&"), 5);
    else if (InList(SevenBlankRows(), code))
        laid += Repeat(QStringLiteral("&"), 7);
    else if (InList(DrawnChoices18Rows(), code))
        laid = K.QuesStr + QStringLiteral("@") + Repeat(QStringLiteral("&"), 18);
    else if (InList(DrawnChoices19Rows(), code))
        laid = K.QuesStr + QStringLiteral("@") + Repeat(QStringLiteral("&"), 19);
    else
        laid += QStringLiteral("&&");

    return laid;
}

void Format2() {
    using namespace FormatModuleCodes;
    auto& K = AlgebraCompKestal::P();
    const QString code = K.SetQuestion;

    // The separator is chosen from the question as the generator left it.
    const QString separator = ChoicesSeparator();
    if (!InList(OwnChoices(), code)) MultipleChoiceAnswers::SetupMultipleChoiceAnswers();

    const bool keep = InList(ChoicesKeptOnSheets(), code);
    // On sheets the choices have been prepared by now but the question text stays as it was;
    // FormPER stores the row later.
    if (!K.bQues && !keep) return;

    QString laid = LayOutWithChoices(keep && !K.bQues, separator);

    if (keep) {
        // Drops the last two "&": the default ending disappears, while three blank rows leave one.
        // The interactive row below still stores the full text.
        K.QuesStr = laid.left(laid.size() - 2);
        if (!K.bQues) return;
    }

    SetDrawStartQuesNumber();
    P().iDrawEnd = K.iLoop;
    NewEq(laid, K.L1, 40, 0, K.GraphicsStr);
    Repaint();

    // The answer form: opening it clears bCallAnswer; a choice sets it again. Closed
    // without a choice, the leaving save runs here, once.
    K.bCallAnswer = false;
    const std::optional<fw::Variant> answer =
        waitFor(Properties::Waiting::Answer, [] { return CycleServices::Ui().AskAnswer(); });
    // Tested before the answer, so a choice returned after the session's end has saved the set is
    // ignored rather than marked.
    if (P().bSetLeft) {
        // Saved while the form was open: only the question window is left now.
        CycleServices::Ui().LeaveQuestionsWindow();
    } else if (answer) {
        K.Answer = *answer;
        K.bCallAnswer = true;
    } else {
        P().bSetLeft = true;
        CycleServices::Saving().ExitExerciseAndSave();
    }
}

void UAFR() {
    auto& K = AlgebraCompKestal::P();
    // Must run before FormPER in an interactive set, because FormPER appends AnsResString to the
    // solution and would otherwise add the text of an earlier question.
    if (K.Answer.Equals(K.x)) {
        K.RespondToUser = fw::kLineEnd + QStringLiteral("Well done!") + fw::kLineEnd +
                          QStringLiteral("Your answer is correct.");
        K.AnsResString = QStringLiteral("!iWell done.  Your answer is correct.!i");
        K.Count += 1;
    } else {
        K.RespondToUser = QStringLiteral("Your answer is incorrect.") + fw::kLineEnd +
                          (Is(K.SetQuestion, "QSLG6")
                               ? QStringLiteral("Please compare your answer with the solution provided.")
                               : QStringLiteral("Please compare your working with the solution provided."));
        K.AnsResString = QStringLiteral("!iYour answer, ") +
                         (Is(K.SetQuestion, "QDEC4") ? QStringLiteral("&") : QString()) +
                         QStringLiteral("!i") + K.Answer.StringValue() +
                         QStringLiteral("!i, is incorrect.!i");
    }
}

// Works out how many rows the question takes, stores its text and hands over to Format7. The
// adjustments add up from top to bottom, so a code named in several blocks gets all of them.
void FormPER(int rows, int extraRows) {
    using namespace FormatModuleCodes;
    auto& K = AlgebraCompKestal::P();
    const QString code = K.SetQuestion;
    const bool hasFraction = fw::InStr(1, K.AnsResString, QStringLiteral("!f")) > 0;
    EnsureRowArrays();

    int n = rows;
    if (K.bWsh) n -= 2;
    if (K.bSol) n -= 1;

    if (K.bQues) {
        if (InList(ResponseOnNewLine(), code)) {
            if (!hasFraction) K.AnsStr += QStringLiteral("&");
        } else if (IsAny(code, {"QSUR20", "QSUR21"})) {
            if (!hasFraction) n -= 1;
        } else if (Is(code, "QTDL48")) {
            const int m = fw::Mod(K.i, 20);
            if (m != 19 && m != 0 && !hasFraction) K.AnsStr += QStringLiteral("&");
        } else if (IsAny(code, {"QARI8", "QARI9", "QDEC4"})) {
            // A wrong answer takes one more row; for QDEC4, UAFR puts an extra "&" into that text.
            if (!K.Answer.Equals(K.x)) n += 1;
        }
        K.AnsStr += K.AnsResString;
    }

    // These breaks come after the response was appended, so they follow it. On worksheets only the
    // row counts matter, since the stored text there is QuesStr and not AnsStr.
    if (Is(code, "QAOP15")) {
        K.AnsStr += QStringLiteral("&&");
        n += K.bWsh ? 6 : (K.bEg || K.bSol) ? 4 : 2;
    } else if (IsAny(code, {"QGEO31", "QGEO25", "QPOL12", "QGEO45", "QFUR7", "QGEO52"})) {
        K.AnsStr += QStringLiteral("&&");
    } else if (IsAny(code, {"QGEO33", "QGEO34", "QGEO35"})) {
        K.AnsStr += QStringLiteral("&&&&");
    } else if (Is(code, "QGEO36")) {
        if (K.z == 1 || K.bWsh) {
            n += 6;
            K.AnsStr += QStringLiteral("&&&&&&&");
        } else {
            n += 1;
            K.AnsStr += QStringLiteral("&&");
        }
    } else if (Is(code, "QGEO38")) {
        if (K.z == 1 || K.bWsh) {
            n += 4;
            K.AnsStr += QStringLiteral("&&&&&");
        }
    }

    if (extraRows != 0 && K.bWsh) n += extraRows;

    // Worksheets are excluded because they had extraRows added just above. For QSLG13 the value 13
    // replaces everything counted so far, including the deduction for solutions.
    if (!K.bQues && !K.bWsh) {
        if (IsAny(code, {"QGEO22", "QGEO11", "QGEO29", "QGEO30", "QGEO25", "QPOL12", "QGEO45"}))
            n += extraRows;
        else if (Is(code, "QSLG13"))
            n = 13;
    }

    // An interactive row was stored by Format2, so only its text is replaced; its graphics and y
    // position stay. Sheets store the whole row here for the first time.
    if (K.bQues)
        K.QuesAry(K.iLoop, 2) = K.AnsStr;
    else if (K.bWsh)
        NewEq(K.QuesStr, K.L1, 40, 0, K.GraphicsStr);
    else
        NewEq(K.AnsStr, K.L1, 40, 0, K.GraphicsStr);

    // Has to follow NewEq, which empties column 3.
    if ((InList(AlignedAnswerPart(), code) || (Is(code, "QTDL23") && fw::Mod(K.i, 2) != 0)) &&
        (K.bQues || K.bEg || K.bSol))
        K.QuesAry(K.iLoop, 3) = QStringLiteral("#g000000000") + K.AP7;

    // A correction that moves the last row and the next start alike.
    int e = 0;
    if (fw::TextEquals(fw::Left(code, 4), QStringLiteral("QSTA"))) {
        if (IsAny(code, {"QSTA13", "QSTA19"}))
            e = 3;
        else if (Is(code, "QSTA1"))
            e = -1;
    } else if (fw::TextEquals(fw::Left(code, 4), QStringLiteral("QSLG"))) {
        if (Is(code, "QSLG24")) e = 1;
    }

    if (OnSheet()) {
        n -= 2;
        if (IsAny(code, {"QSLG17", "QSLG18", "QSLG19"}))
            n += 1;
        else if (Is(code, "QGEO27"))
            n += K.bEg ? 2 : (K.bWsh || K.bSol) ? 4 : 0;
        else if (Is(code, "QGEO28"))
            n += K.bEg ? 1 : (K.bWsh || K.bSol) ? 3 : 0;
        else if (Is(code, "QSLG24"))
            n += 2;
        else if (Is(code, "QIND40"))
            n += K.bEg ? 1 : 4;
        else if (IsAny(code, {"QGEO33", "QGEO34", "QGEO35", "QSLG25"}))
            n += 1;
        else if (Is(code, "QPAR12"))
            n += fw::Mod(K.i, 6) == 0 ? 2 : 0;
    }

    // Example: QGEO33 on a worksheet with rows = 6, extraRows = 0 and bSol off goes 6 - 2 - 2 + 1
    // + 3 + 2 = 8, so it ends at start + 9 and the next question starts at start + 10.
    if (IsAny(code, {"QFUR6", "QGEO51"})) {
        if (K.bWsh && K.Adjdown == 0) n += 2;
    } else if (IsAny(code, {"QGEO33", "QGEO34"})) {
        if (K.y == 1 || K.bWsh) n += 3;
        if (K.bWsh) n += 2;
    } else if (Is(code, "QGEO35")) {
        if (K.y == 1) n += 1;
        if (K.bWsh) n += K.y >= 2 ? 4 : 2;
        if (K.y >= 2 && (K.bEg || K.bSol)) n -= 1;
    } else if (Is(code, "QGEO31")) {
        n += K.bEg ? 2 : K.bQues ? 1 : 3;
    } else if (IsAny(code, {"QSLG8", "QSLG26", "QSTA18"})) {
        if (OnSheet()) n -= 2;
    } else if (Is(code, "QSTA1")) {
        if (OnSheet()) {
            // Cancels the -1 held in e, so on sheets the first item of a group keeps its plain
            // spacing.
            n += 1;
            if (K.bSol && fw::Mod(K.i, 3) != 1) n += 1;
        }
    }

    // The last row is inclusive and CorrectDown is one more, so questions neither overlap nor
    // leave a gap. An interactive question with n = 5 and e = 0 that starts at row 10 ends at 16,
    // and the next starts at 17.
    K.ArrayRange(K.iLoop, 2) = K.ArrayRange(K.iLoop, 1) + n + 1 + e;
    K.CorrectDown = n + 2 + e;
    Format7();
}

void FormPer3(int rows) {
    // Gives back one of the two rows that FormPER takes off for a worksheet: 4 rows go in as 5 and
    // become 3, not 2.
    FormPER(AlgebraCompKestal::P().bWsh ? rows + 1 : rows, 0);
}

void Format7() {
    auto& K = AlgebraCompKestal::P();
    EnsureRowArrays();
    // Needs CorrectDown from FormPER. The last question has no successor to place.
    if (K.iLoop < K.NumberOfQuestions)
        K.ArrayRange(K.iLoop + 1, 1) = K.ArrayRange(K.iLoop, 1) + K.CorrectDown;

    if (K.bQues) {
        // The response window draws only the current question while it is open.
        SetDrawStartQuesNumber();
        ChangeDrawStartQuesNumberForAnswer();
        P().iDrawEnd = K.iLoop;
        Repaint();
        // Cleared before the wait so that only Continue sets it again. The leaving paths advance
        // iLoop themselves, and a flag left true would make the step at the end skip a row.
        K.bNextQuestion = false;
        CycleServices::Saving().KeepMarkedAnswer();
        const bool continued = waitFor(Properties::Waiting::Response,
                                       [&K] { return CycleServices::Ui().ShowResponse(K.RespondToUser); });
        if (P().bSetLeft) {
            // Saved while the response was open: only the question window is left now.
            CycleServices::Ui().LeaveQuestionsWindow();
        } else if (continued) {
            K.bNextQuestion = true;
        } else {
            // Closed instead of continued: this question is done, the set is left, and
            // the leaving save runs here, once.
            leaveAtResponse();
            CycleServices::Saving().ExitExerciseAndSave();
        }
    } else {
        Repaint();
    }

    if (K.bNextQuestion) K.iLoop += 1;
}

} // namespace FormatModule
