#pragma once
// The answer form: the modal dialog over the question window's bottom-right corner with
// which the student answers the current question by one of five lettered buttons. It
// also pages the question window back through the set, opens the reading, symbols and
// index pages, copies the data of statistics and graph questions, and starts the
// helper programs of the five program slots. Closed without a choice (Exit, Escape, the
// close box) it reports no answer; the question cycle then leaves the set and runs the
// leaving save itself, so that it runs exactly once.
#include "fw_variant.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class BevelLaunch;
class CrossPlatPushButtonFont;
class ScrollBarQuesWin;

class ButtonAnswerForm : public QDialog {
    Q_OBJECT
  public:
    // Shows a fresh form modally and returns the stored answer, or nothing when the form
    // was closed without a choice.
    static std::optional<fw::Variant> Ask();
    // The form being shown, or nullptr.
    static ButtonAnswerForm* Existing();

    ButtonAnswerForm();
    ~ButtonAnswerForm() override;

    bool bAllowValueChanged = false;
    int NumVisBevBut = 0;

    std::array<CrossPlatPushButtonFont*, 5> PushAnswer{};
    std::array<BevelLaunch*, 5> BevelOpenProg{};
    ScrollBarQuesWin* ScrollAnswer = nullptr;
    CrossPlatPushButtonFont* PushReading = nullptr;
    CrossPlatPushButtonFont* PushCopy = nullptr;
    CrossPlatPushButtonFont* PushSymbols = nullptr;
    CrossPlatPushButtonFont* PushIndex = nullptr;
    CrossPlatPushButtonFont* PushExit = nullptr;

    // The answer kind of a question code: the word of the lettered buttons, and whether
    // a press stores the lettered name (word + letter, in italics) rather than the
    // choice's text.
    struct AnswerKind {
        QString word;
        bool storesLetteredName = false;
    };
    static AnswerKind KindOf(const QString& code, const QString& version);
    // The form's title for a word.
    static QString TitleFor(const QString& word);

    // The captions of the answer buttons ("Answer A"), and their accessible names with
    // their choices read aloud.
    void SetButText(const QString& word);
    // Choice k (1 to 5) of the current question read aloud; empty when there is none.
    static QString SpokenChoice(int k);
    void IdAns(const QString& letter, int k);
    // The answer stored by the last choice, or nothing.
    const std::optional<fw::Variant>& Chosen() const { return m_chosen; }

    void PushReading_Action();
    void PushSymbols_Action();
    void PushIndex_Action();
    void PushExit_Action();
    void ScrollAnswer_ValueChanged(int value);
    void BevelOpenProg_Open(int slot);
    void BevelOpenProg_Action(int slot);
    // Starts a helper program (or opens a document) with the system; replaceable so that
    // tests start nothing. nullptr restores the system's.
    using ProgramLauncher = std::function<void(const QString& path)>;
    static void SetProgramLauncher(ProgramLauncher launcher);

    // Copy Data: enabled for the codes that have data to copy; the text that a press
    // puts on the clipboard (tab-separated columns, one row a line).
    virtual void EnablePushCopy();
    void PushCopy_Action();
    static bool HasDataToCopy(const QString& code);
    static QString CopyDataText();

    static constexpr int kWidth = 306;
    static constexpr int kHeightWithPrograms = 204;
    static constexpr int kHeightWithoutPrograms = 182;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void buildControls();
    void NameAnswers(const QString& word);
    void Open();
    bool m_opened = false;
    std::optional<fw::Variant> m_chosen;
};
