/*
 * Runs one multiple-choice question as a modal form with five answer buttons, five tool buttons
 * and a row of program launchers. Ask creates the form and blocks in it; the first show event runs
 * Open, which lays everything out for the question held in the shared AlgebraCompKestal state. A
 * press on an answer goes through IdAns, which stores the answer both in that state and in the
 * form before closing it, while Exit closes it with nothing stored. The code tables near the top
 * decide, from the question code, what the choices are called, how an answer is stored and what
 * Copy Data puts on the clipboard.
 */
#include "ButtonAnswerForm.h"

#include "HelperPrograms.h"

#include "Questions.h"

#include "AlgebraCompKestal.h"
#include "BevelLaunch.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "HelpPages.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswersState.h"
#include "SpokenText.h"
#include "UF_data.h"
#include "WindowPlacement.h"
#include "fw_strings.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

namespace {

// A QPointer turns null by itself when the form is deleted, so Existing never hands out a dangling
// pointer after Ask has finished.
QPointer<ButtonAnswerForm>& instanceSlot() {
    static QPointer<ButtonAnswerForm> slot;
    return slot;
}

// --- Answer kinds by question code, first matching row wins ---
const QStringList kChartCodes = {QStringLiteral("QSTA17")};
// These are titled and captioned like ordinary pen-and-paper questions, yet the letter is stored
// instead of the choice's text, for example "!iAnswer C!i".
const QStringList kPenAndPaperLetterCodes = {QStringLiteral("QPOL16"), QStringLiteral("QPOL17"),
                                             QStringLiteral("QPOL18"), QStringLiteral("QPOL19")};
const QStringList kNumberLineCodes = {QStringLiteral("QSLG14"), QStringLiteral("QINT1"),
                                      QStringLiteral("QINT2")};
// Graph and chart questions whose choices are texts after all.
const QStringList kChoiceTextCodes = {"QSLG4",  "QSLG20", "QSLG21", "QSLG22", "QSLG25", "QSTA1",  "QSTA9",
                                      "QSTA14", "QSTA10", "QSTA15", "QSTA16", "QSTA18", "QSLG7",  "QSLG12",
                                      "QSLG1",  "QSLG9",  "QSLG10", "QSLG11", "QPAR12", "QPAR13", "QPAR14",
                                      "QPAR15", "QPAR16", "QPAR17", "QSTA6",  "QSTA8",  "QSTA3",  "QSTA4",
                                      "QSTA5",  "QSTA7",  "QSTA11", "QSTA12"};
const QStringList kQuadraticGraphCodes = {"QQFU22", "QQFU23", "QQFU24", "QQFU25",
                                          "QQFU26", "QQFU27", "QQFU28"};

// --- Copy Data: where each code's data lies ---
enum class CopyRule {
    // Stands for a code without a row in kCopyRows; Copy Data then stays disabled.
    None,
    AllColumns,
    FirstTwoColumns,
    CorrectChoiceSeries,
    RuleTable,
    StatsColumn2,
    StatsColumn1,
    DataStringTable
};
struct CopyRow {
    CopyRule rule;
    QStringList codes;
};
// A code listed here gets its Copy Data button enabled and its text format chosen by the same
// lookup, so the two cannot disagree. The first matching row wins, so a code belongs in one row
// only.
const CopyRow kCopyRows[] = {
    {CopyRule::AllColumns, {"QSLG16", "QSLG17", "QSLG19", "QSTA11", "QSLG22"}},
    {CopyRule::FirstTwoColumns, {"QSTA12"}},
    {CopyRule::CorrectChoiceSeries, {"QSTA13", "QSTA19"}},
    {CopyRule::RuleTable, {"QSLG18", "QSLG20"}},
    {CopyRule::StatsColumn2, {"QSTA8"}},
    {CopyRule::StatsColumn1,
     {"QSTA1", "QSTA3", "QSTA4", "QSTA5", "QSTA6", "QSTA9", "QSTA14", "QSTA10", "QSTA15", "QSTA16"}},
    {CopyRule::DataStringTable, {"QSTA17", "QSTA18"}},
};
// The rule table of "QSLG18" and "QSLG20" has four rows of x and y.
constexpr int kRuleTableRows = 4;

bool InList(const QStringList& list, const QString& code) {
    for (const QString& c : list)
        if (fw::TextEquals(c, code)) return true;
    return false;
}

CopyRule CopyRuleOf(const QString& code) {
    for (const CopyRow& row : kCopyRows)
        if (InList(row.codes, code)) return row.rule;
    return CopyRule::None;
}

// Layout: answer buttons on the right, tool buttons on the left, 32 pixels apart.
constexpr int kToolLeft = 20;
constexpr int kAnswerLeft = 154;
constexpr int kButtonWidth = 114;
constexpr int kButtonHeight = 20;
constexpr int kButtonStep = 32;
constexpr int kTopWithPrograms = 36;
constexpr int kTopWithoutPrograms = 14;
constexpr int kScrollWidth = 18;
constexpr int kProgramButtonSize = 22;
// Program buttons start 22 left of centre of the area left of the scroll bar.
constexpr int kProgramStartShift = 22;

// The parent passed in owns the new widget and deletes it with itself, so callers keep plain
// pointers.
template <typename T> T* make(QWidget* parent, const QString& name, const QString& caption = {}) {
    auto* w = new T(parent);
    w->setObjectName(name);
    // The test is made at compile time because a scroll bar has no setText; a run-time test would
    // not compile for it.
    if constexpr (std::is_base_of_v<QAbstractButton, T>)
        if (!caption.isEmpty()) w->setText(caption);
    return w;
}

// The order of the tests matters: the bound is checked before the slot is read, and null before
// Exists is asked. Negative slots are not tested here, so callers must pass 0 or more.
bool SlotHasProgram(int slot) {
    const auto& K = AlgebraCompKestal::P();
    return slot <= K.LaunchFold.Ubound() && !K.LaunchFold(slot).IsNull() && K.LaunchFold(slot).Exists();
}

} // namespace

// The special lists must be tested before the topic rules at the end, which would otherwise claim
// their codes. QSTA17 gives Chart, and QSTA1 gives Answer stored as its text, while QSTA13 is in
// no list and falls through to the QSTA topic as a lettered Graph.
ButtonAnswerForm::AnswerKind ButtonAnswerForm::KindOf(const QString& code, const QString& version) {
    const QString topic = fw::Left(code, 4);
    if (InList(kChartCodes, code)) return {QStringLiteral("Chart"), true};
    if (InList(kPenAndPaperLetterCodes, code)) return {QStringLiteral("Answer"), true};
    if (InList(kNumberLineCodes, code)) return {QStringLiteral("Number Line"), true};
    if (InList(kChoiceTextCodes, code)) return {QStringLiteral("Answer"), false};
    if (InList(kQuadraticGraphCodes, code)) return {QStringLiteral("Graph"), true};
    // A QSLG code that no list has claimed is a graph question except in the "year7" version, and
    // QSLG2 never is. So QSLG18 gives Graph in another version but Answer in "year7".
    const bool otherEditionLineGraph = fw::TextEquals(topic, QStringLiteral("QSLG")) &&
                                       !fw::TextEquals(version, QStringLiteral("year7")) &&
                                       !fw::TextEquals(code, QStringLiteral("QSLG2"));
    if (otherEditionLineGraph || fw::TextEquals(topic, QStringLiteral("QPAR")) ||
        fw::TextEquals(code, QStringLiteral("QIND39")) || fw::TextEquals(topic, QStringLiteral("QSTA")))
        return {QStringLiteral("Graph"), true};
    return {QStringLiteral("Answer"), false};
}

QString ButtonAnswerForm::TitleFor(const QString& word) {
    if (word == QStringLiteral("Answer")) return QStringLiteral("Use pen and paper to find the answer");
    return QStringLiteral("Identify the ") + word;
}

// The answer is copied into a local before the delete, because it lives in the form.
std::optional<fw::Variant> ButtonAnswerForm::Ask() {
    auto* form = new ButtonAnswerForm();
    instanceSlot() = form;
    form->exec();
    std::optional<fw::Variant> answer = form->Chosen();
    delete form;
    return answer;
}

ButtonAnswerForm* ButtonAnswerForm::Existing() {
    return instanceSlot();
}

ButtonAnswerForm::ButtonAnswerForm() : QDialog(nullptr) {
    setObjectName(QStringLiteral("ButtonAnswerForm"));
    setWindowTitle(QStringLiteral("Use pen and paper to find the answer"));
    setModal(true);
    setFixedSize(kWidth, kHeightWithPrograms);
    // The answer keys and Return work at once, the first form of a set too, which comes
    // up right after its question window.
    Placement::TakeKeyboard(this);
    buildControls();
}

ButtonAnswerForm::~ButtonAnswerForm() = default;

// Positions and captions set here are provisional: Open moves the buttons to their final columns
// and SetButText replaces the answer captions once the question's kind is known.
void ButtonAnswerForm::buildControls() {
    static const char* const letters[] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < 5; ++k) {
        PushAnswer[k] = make<CrossPlatPushButtonFont>(this, QStringLiteral("PushAnswer") + letters[k],
                                                      QStringLiteral("Answer &") + letters[k]);
        // Inside a dialog a push button is auto-default unless told otherwise, and would take over
        // the default role from PushReading when focused.
        PushAnswer[k]->setAutoDefault(false);
        PushAnswer[k]->setGeometry(kToolLeft, kTopWithPrograms + kButtonStep * k, kButtonWidth,
                                   kButtonHeight);
        const QString letter = QString::fromLatin1(letters[k]);
        // Letter and index are captured by value since both are gone when the click comes. The
        // index is passed as k + 1 because the rows of ArAns count from 1.
        connect(PushAnswer[k], &QPushButton::clicked, this, [this, letter, k] { IdAns(letter, k + 1); });
    }
    for (int i = 0; i < 5; ++i) {
        BevelOpenProg[i] = make<BevelLaunch>(this, QStringLiteral("BevelOpenProg(%1)").arg(i));
        BevelOpenProg[i]->setGeometry(89 + kProgramButtonSize * i, 0, kProgramButtonSize, kProgramButtonSize);
        connect(BevelOpenProg[i], &QToolButton::clicked, this, [this, i] { BevelOpenProg_Action(i); });
    }
    ScrollAnswer = make<ScrollBarQuesWin>(this, QStringLiteral("ScrollAnswer"));
    ScrollAnswer->setGeometry(kWidth - kScrollWidth, 0, kScrollWidth, kHeightWithPrograms);
    connect(ScrollAnswer, &QScrollBar::valueChanged, this, [this](int v) { ScrollAnswer_ValueChanged(v); });

    PushReading =
        make<CrossPlatPushButtonFont>(this, QStringLiteral("PushReading"), QStringLiteral("&Support"));
    PushCopy = make<CrossPlatPushButtonFont>(this, QStringLiteral("PushCopy"), QStringLiteral("C&opy Data"));
    PushSymbols =
        make<CrossPlatPushButtonFont>(this, QStringLiteral("PushSymbols"), QStringLiteral("S&ymbols"));
    PushIndex = make<CrossPlatPushButtonFont>(this, QStringLiteral("PushIndex"), QStringLiteral("&Index"));
    PushExit = make<CrossPlatPushButtonFont>(this, QStringLiteral("PushExit"), QStringLiteral("E&xit"));
    // The order of this array is the order of the buttons from top to bottom; Open repeats it and
    // must be kept in step.
    CrossPlatPushButtonFont* const tools[] = {PushReading, PushCopy, PushSymbols, PushIndex, PushExit};
    for (int k = 0; k < 5; ++k) {
        tools[k]->setAutoDefault(false);
        tools[k]->setGeometry(kAnswerLeft, kTopWithPrograms + kButtonStep * k, kButtonWidth, kButtonHeight);
    }
    // Return presses Support wherever the focus is on no other button (a focused answer
    // takes Return itself); Escape closes the form as Exit does.
    PushReading->setDefault(true);
    connect(PushReading, &QPushButton::clicked, this, [this] { PushReading_Action(); });
    connect(PushCopy, &QPushButton::clicked, this, [this] { PushCopy_Action(); });
    connect(PushSymbols, &QPushButton::clicked, this, [this] { PushSymbols_Action(); });
    connect(PushIndex, &QPushButton::clicked, this, [this] { PushIndex_Action(); });
    connect(PushExit, &QPushButton::clicked, this, [this] { PushExit_Action(); });
}

// Open must run once per form: it adds to NumVisBevBut without resetting it, so a second run after
// a hide and show would count the programs twice and upset the height and the centring. The flag
// is set before the call so that a show event raised during Open cannot start it again.
void ButtonAnswerForm::showEvent(QShowEvent* e) {
    // The controls have opened (their show events come first); now the form's Open.
    if (!m_opened) {
        m_opened = true;
        Open();
    }
    QDialog::showEvent(e);
}

void ButtonAnswerForm::Open() {
    auto& K = AlgebraCompKestal::P();
    // This loop comes first because it counts the visible program buttons, and both the height of
    // the form and the centring of the row depend on that count.
    for (int i = 0; i < 5; ++i)
        BevelOpenProg_Open(i);

    const int width = kWidth;
    int t0 = kTopWithPrograms;
    if (NumVisBevBut >= 1) {
        setFixedSize(width, kHeightWithPrograms);
    } else {
        setFixedSize(width, kHeightWithoutPrograms);
        // The scroll bar was built for the taller form, so it has to shrink along with it.
        ScrollAnswer->resize(ScrollAnswer->width(), kHeightWithoutPrograms);
        t0 = kTopWithoutPrograms;
    }
    SetButText(KindOf(K.SetQuestion, K.Version).word);
    // The form has its final size by now, so it is placed against the question window with the
    // size it will be shown at.
    if (Questions* q = Questions::Existing()) {
        PositionObjects::PosUserForm(this, q);
        Placement::BelongTo(this, q);
    }

    CrossPlatPushButtonFont* const tools[] = {PushReading, PushCopy, PushSymbols, PushIndex, PushExit};
    for (int k = 0; k < 5; ++k) {
        // The third button (k = 2) lies at 36 + 64 = 100 with program buttons above it and at 14 +
        // 64 = 78 without.
        tools[k]->setGeometry(kToolLeft, t0 + kButtonStep * k, tools[k]->width(), tools[k]->height());
        PushAnswer[k]->setGeometry(kAnswerLeft, t0 + kButtonStep * k, PushAnswer[k]->width(),
                                   PushAnswer[k]->height());
    }
    // EnablePushCopy only ever enables, so the button has to be disabled first.
    PushCopy->setEnabled(false);
    EnablePushCopy();

    // The shown program buttons stand side by side in slot order, centred on the area
    // left of the scroll bar.
    int start = (width - ScrollAnswer->width() - kProgramButtonSize * NumVisBevBut) / 2 - kProgramStartShift;
    for (int i = 0; i < 5; ++i) {
        if (!SlotHasProgram(i)) continue;
        // The step is added before the move, which cancels the kProgramStartShift taken off above:
        // the first shown button lands on the left edge of the centred row. With programs in slots
        // 0 and 3 the row is 44 pixels wide and slot 3 sits directly beside slot 0, as empty slots
        // take no room.
        start += kProgramButtonSize;
        BevelOpenProg[i]->move(start, 0);
    }
    // Until this is set, ScrollAnswer_ValueChanged ignores the scroll bar, so changes made while
    // the form is set up do not move the question window.
    bAllowValueChanged = true;
    // Only IdAns sets this again, so it stays false when the form is left without an answer.
    K.bCallAnswer = false;
}

// Settles one slot's look, spoken name and visibility, and counts it if it holds a program. Hidden
// slots are disabled as well.
void ButtonAnswerForm::BevelOpenProg_Open(int slot) {
    BevelLaunch* button = BevelOpenProg[slot];
    button->BevelDrawOnOpen();
    button->BevelCheckForIcon(slot);
    if (SlotHasProgram(slot)) {
        // An icon only: a screen reader says which program a press starts.
        button->setAccessibleName(
            QStringLiteral("Start ") +
            QFileInfo(AlgebraCompKestal::P().LaunchFold(slot).Name()).completeBaseName());
        button->setEnabled(true);
        button->setVisible(true);
        NumVisBevBut += 1;
    } else {
        button->setEnabled(false);
        button->setVisible(false);
    }
}

namespace {

// One launcher serves every form. It is empty until SetProgramLauncher is called, and setting an
// empty one brings back the HelperPrograms::Launch path.
ButtonAnswerForm::ProgramLauncher& launcherSlot() {
    static ButtonAnswerForm::ProgramLauncher launcher;
    return launcher;
}

} // namespace

void ButtonAnswerForm::SetProgramLauncher(ProgramLauncher launcher) {
    launcherSlot() = std::move(launcher);
}

void ButtonAnswerForm::BevelOpenProg_Action(int slot) {
    const auto& K = AlgebraCompKestal::P();
    // The slot is checked again here because the array is read afresh at the press, not remembered
    // from Open.
    if (slot < 0 || slot > K.LaunchFold.Ubound()) return;
    const fw::FolderItem program = K.LaunchFold(slot);
    // Only an existing program file is started, directly and without a shell; a program
    // that has gone since the form opened, or a file that is no program, is reported.
    if (!launcherSlot()) {
        HelperPrograms::Launch(program);
        return;
    }
    // A launcher that has been set receives only a path, so the check is made here first and a
    // failed one is reported instead of passed on.
    const HelperPrograms::ProgramCheck check = HelperPrograms::CheckProgram(program);
    if (check == HelperPrograms::ProgramCheck::Runnable)
        launcherSlot()(program.Path());
    else
        HelperPrograms::ReportNotRunnable(nullptr, program, check);
}

// For the word Graph the title becomes "Identify the Graph" and the captions "Graph A" to "Graph
// E". The spoken names are built from the same word and must be renewed with it.
void ButtonAnswerForm::SetButText(const QString& word) {
    setWindowTitle(TitleFor(word));
    // Each answer keeps its letter as its Alt key: Alt+A answers A.
    static const char* const letters[] = {" &A", " &B", " &C", " &D", " &E"};
    for (int k = 0; k < 5; ++k)
        PushAnswer[k]->setText(word + QString::fromLatin1(letters[k]));
    NameAnswers(word);
}

// Here k counts from 1, like the rows of ArAns. A choice beyond the table, such as the fifth of
// four, gives an empty string, which NameAnswers takes as nothing to add. Line breaks become
// commas so that the choice reads as one phrase.
QString ButtonAnswerForm::SpokenChoice(int k) {
    const auto& M = MultipleChoiceAnswers::P();
    if (k < 1 || k > M.ArAns.Ubound(1) || M.ArAns.Ubound(2) < 1) return QString();
    QString spoken = SpokenText::Read(M.ArAns(k, 1));
    spoken.replace(QLatin1Char('\n'), QStringLiteral(", "));
    return spoken;
}

void ButtonAnswerForm::NameAnswers(const QString& word) {
    auto& K = AlgebraCompKestal::P();
    // The caption says only the letter; a screen reader says the choice with it, read
    // as the question window shows it ("Answer A: 152"). A choice that is drawn (a graph,
    // a chart) has no text: its name is the caption, and the question's reading says
    // what the drawing shows.
    static const char* const letters[] = {" A", " B", " C", " D", " E"};
    for (int k = 0; k < 5; ++k) {
        const QString choice = SpokenChoice(k + 1);
        QString name = word + QString::fromLatin1(letters[k]);
        // A reading that still contains "<" is markup and not words, so the name stays at the
        // caption alone.
        if (!choice.isEmpty() && !choice.contains(QLatin1Char('<'))) name += QStringLiteral(": ") + choice;
        PushAnswer[k]->setAccessibleName(name);
    }
    // The form is what the student meets when a question comes: it carries the question
    // read aloud, so that the choices are heard after it.
    setAccessibleDescription(Questions::ReadingOfRow(K.iLoop));
}

// Stores the answer in one of two forms, chosen by KindOf. For QSTA17 a press on B stores "!iChart
// B!i"; for QSLG4 it stores the text in row 2 of ArAns. If the table has no such row the text is
// empty, but the form is still accepted with it.
void ButtonAnswerForm::IdAns(const QString& letter, int k) {
    auto& K = AlgebraCompKestal::P();
    const AnswerKind kind = KindOf(K.SetQuestion, K.Version);
    QString text;
    if (kind.storesLetteredName) {
        text = QStringLiteral("!i") + kind.word + QStringLiteral(" ") + letter + QStringLiteral("!i");
    } else {
        const auto& M = MultipleChoiceAnswers::P();
        if (k <= M.ArAns.Ubound(1) && M.ArAns.Ubound(2) >= 1) text = M.ArAns(k, 1);
    }
    K.Answer = fw::Variant(text);
    K.bCallAnswer = true;
    m_chosen = K.Answer;
    accept();
}

void ButtonAnswerForm::PushReading_Action() {
    ChangePresentation1::RelevantLinks();
}

void ButtonAnswerForm::PushSymbols_Action() {
    ChangePresentation1::Glossary();
}

// The page is looked up in the book chapter folder by year: a YrStr of 7 would name
// "year7index.htm". If the folder is missing or is no directory, an empty item is passed on, so
// LaunchHTMLpage is called either way.
void ButtonAnswerForm::PushIndex_Action() {
    fw::FolderItem page = UF::GetBookChapterFolderItem();
    if (!page.IsNull() && page.Exists() && page.Directory())
        page =
            page.Child(QStringLiteral("year") + AlgebraCompKestal::P().YrStr + QStringLiteral("index.htm"));
    else
        page = fw::FolderItem();
    ChangePresentation1::LaunchHTMLpage(page, QStringLiteral("Index"));
}

// Leaves m_chosen and K.Answer untouched. QDialog also calls reject for Escape, so both ways out
// behave alike.
void ButtonAnswerForm::PushExit_Action() {
    reject();
}

// LastValue is shared with the response window, which writes it too. A value equal to it is
// skipped; otherwise the question window shows the rows from that value to the current question, 3
// to 5 when the bar is at 3 and iLoop is 5.
void ButtonAnswerForm::ScrollAnswer_ValueChanged(int value) {
    if (!bAllowValueChanged) return;
    auto& K = AlgebraCompKestal::P();
    if (value == K.LastValue) return;
    K.LastValue = value;
    if (Questions* q = Questions::Existing()) q->ShowRows(value, K.iLoop);
}

bool ButtonAnswerForm::HasDataToCopy(const QString& code) {
    return CopyRuleOf(code) != CopyRule::None;
}

void ButtonAnswerForm::EnablePushCopy() {
    if (HasDataToCopy(AlgebraCompKestal::P().SetQuestion)) PushCopy->setEnabled(true);
}

QString ButtonAnswerForm::CopyDataText() {
    auto& K = AlgebraCompKestal::P();
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    switch (CopyRuleOf(K.SetQuestion)) {
    case CopyRule::AllColumns:
        return UF::XYDataArrayToCopy(x, y, 0);
    case CopyRule::FirstTwoColumns:
        return UF::XYDataArrayToCopy(x, y, 2);
    case CopyRule::CorrectChoiceSeries:
        // The "!i" markers are taken out of AP1 so that they do not reach the copied text.
        return UF::XYDataArrayCChoiceToCopy(fw::ReplaceAll(K.AP1, QStringLiteral("!i"), QString()),
                                            fw::Trim(K.AP2), MultipleChoiceAnswers::P().CChoice);
    case CopyRule::RuleTable: {
        const bool withConstant = fw::TextEquals(K.SetQuestion, QStringLiteral("QSLG20"));
        // The table is worked out at the press and written into the shared XYDataArray, replacing
        // what it held. With y = 3 and z = 2, QSLG18 gives 3, 6, 9, 12 for x from 1 to 4, and
        // QSLG20, which adds z, gives 5, 8, 11, 14.
        K.XYDataArray.Redim(kRuleTableRows, 2);
        for (int i = 1; i <= kRuleTableRows; ++i) {
            K.XYDataArray(i, 1) = i;
            K.XYDataArray(i, 2) = double(i) * K.y + (withConstant ? K.z : 0);
        }
        return UF::XYDataArrayToCopy(x, y, 0);
    }
    case CopyRule::StatsColumn2:
        return UF::StatsArrayToCopy1(K.y, 2);
    case CopyRule::StatsColumn1:
        return UF::StatsArrayToCopy1(K.y, 1);
    case CopyRule::DataStringTable:
        return UF::TblDataTo2Cols(ObjectsModule::MLExtractStr(K.GraphicsStr, QStringLiteral("DataString")));
    // Listed by name in place of a default, so that a compiler can warn when a new rule has no
    // case here.
    case CopyRule::None:
        break;
    }
    return QString();
}

// Whatever the clipboard held is replaced. The button is enabled only for codes with a copy rule,
// so the empty result for None is not reached by a press.
void ButtonAnswerForm::PushCopy_Action() {
    QGuiApplication::clipboard()->setText(CopyDataText());
}
