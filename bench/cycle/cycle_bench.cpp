// Generating, laying out and marking a 20-question interactive set with a stand-in
// generator: the answer form and the response window answer at once, so the figure is
// the cycle's own work (dispatch, slots, choices, layout, marking, rows). Aim: < 5 ms.
#include "ControlStructure.h"
#include "CycleUi.h"
#include "DefineRowsColumns.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <benchmark/benchmark.h>

namespace {

class InstantUi final : public CycleUi {
  public:
    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int, int) override {}
    void RepaintQuestions() override {}
    void DrawLastQuestion() override {}
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    std::optional<fw::Variant> AskAnswer() override {
        const auto& M = MultipleChoiceAnswers::P();
        return fw::Variant(M.ArAns(M.CChoice, 1));
    }
    bool ShowResponse(const QString&) override { return true; }
    void ShowResult(const ScoreCard&) override {}
    void ShowMessage(const QString&, const QString&, const QString&) override {}
    void ShowExerciseChooser() override {}
};

void AdditionQuestion() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y + K.z;
    K.QuesStr = QStringLiteral("#g000000255#b%1.#b#g000000000@!iFind %2 + %3.!i").arg(K.i).arg(K.y).arg(K.z);
}

void AdditionAnswer() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::UAFR();
    K.AnsStr = K.QuesStr + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&%1 + %2 = %3")
                               .arg(K.y)
                               .arg(K.z)
                               .arg(K.x.StringValue());
    FormatModule::FormPER(K.L4, 0);
}

void PrepareSet(int n) {
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.QuestionAskedBefore.Redim(n, 8);
    K.LetterAskedBefore.Redim(n, 6);
    K.ArrayRange.Redim(n, 2);
    K.RememberRow.Redim(n);
    for (int row = 1; row <= n; ++row) {
        K.QuesAry(row, 1) = QStringLiteral("QWHO3");
        K.QuesAry(row, 5) = fw::CStr(row);
        K.QuestionAskedBefore(row, 1) = 100 + row;
        K.QuestionAskedBefore(row, 2) = 3 * row;
    }
    ControlStructure::InitDrawArrays();
    K.bQues = true;
    K.Count = 0;
}

void BM_InteractiveSetOf20(benchmark::State& state) {
    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    AlgebraCompKestal::DefineRowsColumns();
    AlgebraCompKestal::P().StartRan.SetSeed(7);
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QWHO3"), &AdditionQuestion);
    ExChos::SetStandIn(ExChos::Kind::Answer, QStringLiteral("QWHO3"), &AdditionAnswer);
    InstantUi ui;
    CycleServices::SetUi(&ui);
    for (auto _ : state) {
        PrepareSet(20);
        ControlStructure::CountQuestions();
        benchmark::DoNotOptimize(AlgebraCompKestal::P().Count);
    }
    if (AlgebraCompKestal::P().Count != 20) state.SkipWithError("the set did not run to its end");
    CycleServices::SetUi(nullptr);
    ExChos::ClearStandIns();
}
BENCHMARK(BM_InteractiveSetOf20)->Unit(benchmark::kMicrosecond);

} // namespace
