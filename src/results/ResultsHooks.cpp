/*
 * Keeps one set of dialogs and one set of hooks for the whole program and forwards each call to
 * whatever is installed at that moment. Calls made before installation get the defaults, so the
 * wiring must run first for them to have an effect.
 */
#include "ResultsHooks.h"

namespace Results {

namespace {

class CancellingDialogs final : public FileDialogs {
  public:
    fw::FolderItem ChooseSaveFile(const SaveFileRequest&) override { return {}; }
    fw::FolderItem ChooseOpenFile(const OpenFileRequest&) override { return {}; }
    fw::FolderItem SelectFolder(const SelectFolderRequest&) override { return {}; }
};

CancellingDialogs g_cancelling;
FileDialogs* g_dialogs = nullptr;
Hooks g_hooks;

// Calling an empty std::function throws, hence the test; what the hook itself throws passes on to
// the caller.
template <typename F> void callIf(const F& f) {
    if (f) f();
}

} // namespace

// Handing the returned pointer back later restores the earlier state, the default included, since
// that is nullptr.
FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
    FileDialogs* old = g_dialogs;
    g_dialogs = dialogs;
    return old;
}

FileDialogs& Dialogs() {
    return g_dialogs ? *g_dialogs : g_cancelling;
}

// Replaces the whole set: a member left empty in the new one removes the hook installed before.
void SetHooks(const Hooks& hooks) {
    g_hooks = hooks;
}
const Hooks& CurrentHooks() {
    return g_hooks;
}

void CallDefineRowsColumns() {
    callIf(g_hooks.defineRowsColumns);
}
void CallInitDrawArrays() {
    callIf(g_hooks.initDrawArrays);
}
void CallShowQuestionsWindow() {
    callIf(g_hooks.showQuestionsWindow);
}
void CallRunSavedSet() {
    callIf(g_hooks.runSavedSet);
}
void CallLeaveQuestionsWindow() {
    callIf(g_hooks.leaveQuestionsWindow);
}
QObject* ScoresWindow() {
    return g_hooks.scoresWindow ? g_hooks.scoresWindow() : nullptr;
}
bool ScoresWindowVisible() {
    return g_hooks.scoresWindowVisible ? g_hooks.scoresWindowVisible() : false;
}
void HideScoresWindow() {
    callIf(g_hooks.hideScoresWindow);
}
QObject* TopicsWindow() {
    return g_hooks.topicsWindow ? g_hooks.topicsWindow() : nullptr;
}
void CallResetAnalysisChoices() {
    callIf(g_hooks.resetAnalysisChoices);
}
void CallCloseProgressWindow() {
    callIf(g_hooks.closeProgressWindow);
}

} // namespace Results
