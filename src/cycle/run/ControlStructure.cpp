#include "ControlStructure.h"

#include "CycleError.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "RandomVariables.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QStringList>
#include <cstdint>
#include <exception>

namespace ControlStructure {
namespace {

bool OnSheet() {
    const auto& K = AlgebraCompKestal::P();
    return K.bEg || K.bWsh || K.bSol;
}

[[noreturn]] void Refuse(const QString& explanation) {
    throw CycleError(kRefusedHeadline, kRefusedTitle, explanation);
}

// Everything a row needs before it runs: the set's tables hold every row, and every
// code that will be generated has its question generator, answer generator and choice
// builder. Checked before the first question, so a set never stops half-way for a
// reason that was known at its start.
void CheckSet(int firstGeneratedRow) {
    const auto& K = AlgebraCompKestal::P();
    const int n = K.NumberOfQuestions;
    if (n < 1) Refuse(QStringLiteral("The exercise has no questions."));
    if (K.QuesAry.Ubound(1) < n || K.QuesAry.Ubound(2) < 6)
        Refuse(QStringLiteral("The question set holds fewer rows than its %1 questions.").arg(n));
    if (K.QuestionAskedBefore.Ubound(1) < n || K.QuestionAskedBefore.Ubound(2) < 8 ||
        K.LetterAskedBefore.Ubound(1) < n || K.LetterAskedBefore.Ubound(2) < 6)
        Refuse(
            QStringLiteral("The drawn values of the set are missing for some of its %1 questions.").arg(n));
    for (int row = firstGeneratedRow; row <= n; ++row) {
        const QString reason = ExChos::WhyUnavailable(K.QuesAry(row, 1));
        if (!reason.isEmpty()) Refuse(reason);
    }
}

// A set that stops: the message, then the leaving path. Work already answered is saved
// by the leaving save; otherwise the question window is simply left.
void Stop(const QString& headline, const QString& title, const QString& explanation, bool questionsAnswered) {
    P().LastError = explanation;
    CycleServices::Ui().ShowMessage(headline, title, explanation);
    FormatModule::P().bSetLeft = true;
    if (questionsAnswered)
        CycleServices::Saving().ExitExerciseAndSave();
    else
        CycleServices::Ui().LeaveQuestionsWindow();
}

template <typename Body> void Guarded(Body body, bool (*answered)()) {
    try {
        body();
    } catch (const CycleError& e) {
        Stop(e.headline(), e.title(), e.explanation(), answered());
    } catch (const std::exception& e) {
        Stop(QStringLiteral("The exercise stopped."), QStringLiteral("Exercise Stopped"),
             QStringLiteral("Question %1 could not be made (%2).")
                 .arg(AlgebraCompKestal::P().iLoop)
                 .arg(QString::fromLocal8Bit(e.what())),
             answered());
    }
}

// The seed of a question's own random stream: FNV-1a over the code, the item number and
// the drawn values and letters, all of which are stored with the question. A question
// built again from them (the solutions of a worksheet, a resumed set) gets the same seed.
std::uint64_t QuestionSeed() {
    const auto& K = AlgebraCompKestal::P();
    QStringList parts{K.SetQuestion.toUpper(), fw::CStr(K.i)};
    for (const int value : {K.y, K.z, K.u, K.v, K.w, K.t, K.r, K.s})
        parts << fw::CStr(value);
    for (const QString* letter : {&K.RL1, &K.RL2, &K.RL3, &K.RL4, &K.RL5, &K.RL})
        parts << *letter;
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char byte : parts.join(QLatin1Char('|')).toUtf8()) {
        hash ^= std::uint8_t(byte);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// While a question is built, everything it draws for itself (the heights of plotted
// points, a wrong choice's offset, the choices' slots) comes from its own stream, so it
// shows the same values however often it is built; the set's stream is left as it was.
class QuestionStream {
  public:
    QuestionStream() { AlgebraCompKestal::P().StartRan.OpenQuestionStream(QuestionSeed()); }
    ~QuestionStream() { AlgebraCompKestal::P().StartRan.CloseQuestionStream(); }
    QuestionStream(const QuestionStream&) = delete;
    QuestionStream& operator=(const QuestionStream&) = delete;
};

// One question of an interactive set or of a sheet: generate, lay out (and ask),
// answer (and respond). False when the student left the set.
bool RunRow() {
    auto& K = AlgebraCompKestal::P();
    SetNoVarAndMultAnsRef();
    RetrieveRandomNumbers();
    const QuestionStream stream;
    CallQuestion();
    FormatModule::Format2();
    if (!K.bCallAnswer) return false;
    const int row = K.iLoop;
    CallAnswerMacro();
    if (!K.bNextQuestion) return false;
    // Every answer generator ends in FormPER, which moves the set on by one row; one
    // that does not would make the loop ask the same question for ever.
    if (K.iLoop != row + 1)
        throw CycleError(
            QStringLiteral("The exercise stopped."), QStringLiteral("Exercise Stopped"),
            QStringLiteral("The answer of question %1 did not finish its row.").arg(K.SetQuestion));
    return true;
}

// ChangePresentation1.DrawLastQuestion: the question window draws the last question.
void ShowLastQuestion() {
    const int last = AlgebraCompKestal::P().NumberOfQuestions;
    FormatModule::P().iDrawStart = last;
    FormatModule::P().iDrawEnd = last;
    CycleServices::Ui().SetDrawRange(last, last);
    CycleServices::Ui().DrawLastQuestion();
}

void TakeRow() {
    auto& K = AlgebraCompKestal::P();
    K.SetQuestion = K.QuesAry(K.iLoop, 1);
    K.i = fw::ToInteger(fw::Val(K.QuesAry(K.iLoop, 5)));
}

} // namespace

Properties& P() {
    static Properties properties;
    return properties;
}

void ResetProperties() {
    P() = Properties();
}

void InitVariables() {
    auto& K = AlgebraCompKestal::P();
    K.bGotoTopicsScreen = true;
    if (K.bQues) {
        K.gStudentName = UF::SetStudFileName();
        K.gClassName = K.ClassNameStr;
        K.dPastTime = 0;
        K.iCompleted = 0;
        K.gCount = 0;
        K.gExportFoldItem = fw::FolderItem();
    }
    K.iQNumAdj = 0;
}

void InitDrawArrays() {
    auto& K = AlgebraCompKestal::P();
    const int ub = fw::Max(K.NumberOfQuestions, -1);
    for (fw::Array1<int>* array : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw,
                                   &K.aMinWidthForDraw, &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy}) {
        array->Redim(-1);
        array->Redim(ub);
    }
}

void RetrieveRandomNumbers() {
    auto& K = AlgebraCompKestal::P();
    const int row = K.iLoop;
    K.GraphicsStr.clear();
    int* const values[] = {&K.y, &K.z, &K.u, &K.v, &K.w, &K.t, &K.r, &K.s};
    for (int c = 0; c < 8; ++c)
        *values[c] = K.QuestionAskedBefore(row, c + 1);
    QString* const letters[] = {&K.RL1, &K.RL2, &K.RL3, &K.RL4, &K.RL5, &K.RL};
    for (int c = 0; c < 6; ++c)
        *letters[c] = K.LetterAskedBefore(row, c + 1);
}

void ProvideUserInfo() {
    const auto& K = AlgebraCompKestal::P();
    QString word;
    if (K.bEg)
        word = QStringLiteral("Example ");
    else if (K.bWsh || K.bQues)
        word = QStringLiteral("Question ");
    else if (K.bSol)
        word = QStringLiteral("Solution ");
    CycleServices::Ui().ShowProgress(QStringLiteral("Generating..."), word + fw::CStr(K.iLoop));
}

void CallQuestion() {
    const QString& code = AlgebraCompKestal::P().SetQuestion;
    if (!ExChos::Run(ExChos::Kind::Question, code))
        Refuse(QStringLiteral("Question %1 has no question generator in this edition.").arg(code));
}

void CallAnswerMacro() {
    const QString& code = AlgebraCompKestal::P().SetQuestion;
    if (!ExChos::Run(ExChos::Kind::Answer, code))
        Refuse(QStringLiteral("Question %1 has no answer generator in this edition.").arg(code));
}

void CountQuestions() {
    auto& K = AlgebraCompKestal::P();
    ExChos::Install();
    K.bScrollOnView = true;
    K.bHaveSavedQandA = false;
    K.iLoop = 1;
    P().bSetCompleted = false;
    P().LastError.clear();
    FormatModule::P().bSetLeft = false;
    const bool sheet = OnSheet();

    Guarded(
        [&] {
            CheckSet(1);
            FormatModule::EnsureRowArrays();
            // The test follows the body, as the framework's loop had it, but stops at
            // the end of the set rather than testing for equality only.
            do {
                if (sheet) ProvideUserInfo();
                TakeRow();
                K.bCallAnswer = true;
                K.bNextQuestion = true;
                if (!RunRow()) break;
                UF::EventLoopTurn();
            } while (K.iLoop <= K.NumberOfQuestions);
            P().bSetCompleted = K.iLoop - 1 == K.NumberOfQuestions && !FormatModule::P().bSetLeft;
        },
        [] { return AlgebraCompKestal::P().bQues && AlgebraCompKestal::P().iLoop > 1; });

    if (sheet) {
        CycleServices::Ui().CloseProgress();
        ShowLastQuestion();
    }
}

void CountQuestions2() {
    auto& K = AlgebraCompKestal::P();
    ExChos::Install();
    K.bScrollOnView = true;
    K.bHaveSavedQandA = true;
    K.iLoop = 1;
    K.Count = 0;
    K.QuesStr.clear();
    // The count of answered questions comes from the data file: outside 0 to the set's
    // size it would make the score line cover questions that do not exist.
    K.iCompleted = fw::Max(0, fw::Min(K.iCompleted, fw::Max(K.NumberOfQuestions, 0)));
    P().bSetCompleted = false;
    P().LastError.clear();
    FormatModule::P().bSetLeft = false;
    const bool sheet = OnSheet();

    Guarded(
        [&] {
            // Only the unanswered rows of an interactive set are generated again.
            CheckSet(sheet ? K.NumberOfQuestions + 1 : fw::Max(K.iCompleted + 1, 1));
            FormatModule::EnsureRowArrays();
            while (K.iLoop <= K.NumberOfQuestions) {
                const bool answeredBefore = K.bQues && K.iLoop <= K.iCompleted;
                if (sheet || answeredBefore)
                    ProvideUserInfo();
                else if (K.bQues && !K.bCallAnswer && K.iCompleted < K.iLoop)
                    CycleServices::Ui().CloseProgress();
                TakeRow();
                // While the answered rows are passed over a clear bCallAnswer stays
                // clear; it is set at the first unanswered row.
                if (!(K.bQues && !K.bCallAnswer && K.iLoop <= K.iCompleted)) K.bCallAnswer = true;
                if (K.bQues && K.iLoop > K.iCompleted) {
                    if (K.iLoop == K.iCompleted + 1) {
                        K.TimeTaken = fw::Date();
                        K.PeriodClock.start();
                        K.bHaveSavedQandA = false;
                    }
                    K.bNextQuestion = true;
                    if (!RunRow()) break;
                } else {
                    // The row keeps what the file gave it.
                    K.aYPosForDraw(K.iLoop) = 11;
                    K.iLoop += 1;
                }
                UF::EventLoopTurn();
            }
            P().bSetCompleted = K.iLoop - 1 == K.NumberOfQuestions && !FormatModule::P().bSetLeft;
        },
        [] {
            const auto& S = AlgebraCompKestal::P();
            return S.bQues && S.iLoop > S.iCompleted + 1;
        });

    if (sheet || (K.bQues && K.iCompleted == K.NumberOfQuestions)) {
        CycleServices::Ui().CloseProgress();
        ShowLastQuestion();
    }
}

ScoreCard CurrentScoreCard() {
    const auto& K = AlgebraCompKestal::P();
    ScoreCard card;
    card.correct = K.Count;
    card.questions = K.NumberOfQuestions;
    // A set of no questions scores 0%, not a division by zero.
    card.percentage =
        K.NumberOfQuestions > 0 ? fw::ToInteger(fw::Round(100.0 * K.Count / K.NumberOfQuestions)) : 0;
    card.seconds = (K.bQues && K.TimeTaken) ? K.TimeTaken->TotalSeconds() : 0;
    return card;
}

void ScoresAndResults() {
    auto& K = AlgebraCompKestal::P();
    // Only a set worked to its end through Continue; a set left through the answer
    // form or the response window (also its last one) has been saved by its leaving
    // path. Acting once clears the mark, so a score is never saved twice.
    if (!P().bSetCompleted || K.iLoop - 1 != K.NumberOfQuestions) return;
    P().bSetCompleted = false;
    auto& ui = CycleServices::Ui();

    if (K.bQues) {
        K.Date1 = fw::Date();
        if (K.iCompleted == K.NumberOfQuestions) {
            // A finished set opened again: nothing new to save.
            K.TimeTaken = fw::Date::FromTotalSeconds(K.dPastTime);
            K.Count += K.gCount;
        } else {
            K.TimeTaken = fw::Date::FromTotalSeconds(AlgebraCompKestal::PeriodSeconds());
            CycleServices::Saving().SaveScore();
            if (K.dPastTime > 0) K.TimeTaken->SetTotalSeconds(K.TimeTaken->TotalSeconds() + K.dPastTime);
            CycleServices::Saving().AutoSaveQandA();
        }
        ui.ShowResult(CurrentScoreCard());
    } else if (K.bWsh) {
        ui.ShowResult(CurrentScoreCard());
        if (K.bSol) {
            K.bWsh = false;
            ui.RestartQuestionsWindow();
            K.MarksAry.Redim(-1);
            K.iQNumAdj = K.bMiscQues ? K.iQNumAdjInitial : 0;
            K.iLoop = 1;
            CountQuestions();
            P().bSetCompleted = false;
            ui.ShowResult(CurrentScoreCard());
        }
        ui.LeaveQuestionsWindow();
    } else if (K.bEg || K.bSol) {
        ui.ShowResult(CurrentScoreCard());
        ui.LeaveQuestionsWindow();
    }
}

void PrimaryQuesCycle() {
    auto& K = AlgebraCompKestal::P();
    InitVariables();
    CycleServices::Ui().ShowExerciseChooser();
    if (K.bGotoTopicsScreen) return;
    if (!DrawOrReport()) return;
    if (K.bGotoTopicsScreen) return;
    CountQuestions();
    ScoresAndResults();
}

bool DrawOrReport() {
    if (AlgebraCompKestal::Algebra()) return true;
    const auto& failure = AlgebraCompKestal::LastDrawFailure();
    P().LastError = failure.explanation;
    CycleServices::Ui().ShowMessage(failure.headline, failure.title, failure.explanation);
    CycleServices::Ui().LeaveQuestionsWindow();
    return false;
}

void RunLoadedSet(const std::function<void()>& showWindow) {
    InitDrawArrays();
    if (showWindow) showWindow();
    if (!DrawOrReport()) return;
    CountQuestions();
    ScoresAndResults();
}

} // namespace ControlStructure
