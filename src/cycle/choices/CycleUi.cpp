/*
 * Keeps the installed window and saving implementations as bare pointers and falls back to
 * do-nothing objects while none is set, so callers of Ui() and Saving() need no null check. The
 * pointers are not owned: an installed object must outlive its use here, or be replaced or reset
 * with null first.
 */
#include "CycleUi.h"

namespace {

class NoUi final : public CycleUi {
  public:
    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int, int) override {}
    void RepaintQuestions() override {}
    void DrawLastQuestion() override {}
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    // Format2 takes the empty result as a form closed without a choice and ends the set.
    std::optional<fw::Variant> AskAnswer() override { return std::nullopt; }
    bool ShowResponse(const QString&) override { return false; }
    void ShowResult(const ScoreCard&) override {}
    void ShowMessage(const QString&, const QString&, const QString&) override {}
    void ShowExerciseChooser() override {}
};

class NoSaving final : public CycleSaving {
  public:
    void SaveScore() override {}
    void AutoSaveQandA() override {}
    void ExitExerciseAndSave() override {}
};

NoUi g_noUi;
NoSaving g_noSaving;
CycleUi* g_ui = nullptr;
CycleSaving* g_saving = nullptr;

} // namespace

namespace CycleServices {

void SetUi(CycleUi* ui) {
    g_ui = ui;
}
void SetSaving(CycleSaving* saving) {
    g_saving = saving;
}
CycleUi& Ui() {
    return g_ui ? *g_ui : g_noUi;
}
CycleSaving& Saving() {
    return g_saving ? *g_saving : g_noSaving;
}

} // namespace CycleServices
