// Every window shows its captions whole and every text readable: each window and window
// state that the window tests can build is opened, at the application's default font and
// at a desktop font of 11 points, on a light desktop and on a dark one.
// - Every visible label, button, check box and radio button has its caption drawn again
//   unclipped where the control draws it. Ink more than a pixel beyond the control's text
//   area, or under a sibling painted after it, is a caption cut short.
// - Every enabled visible text is measured in the drawn window against its own ground,
//   and must reach the contrast of WCAG AA; an unchosen check or radio box must look
//   unchosen.
// - An open drop-down list, a window of its own, is measured too, and its rows stand on
//   the ground of their box, in the colours of the window it belongs to.
// The same windows, once, at the default font with the program's menu bar, are read as a
// screen reader and a keyboard user meet them (WindowNamesAndKeys):
// - every enabled field, list, box and icon button has a name in the accessibility tree,
//   and no two controls of a window have the same one;
// - no two captions of a window share a keyboard letter, none shares one with a menu
//   title of the window's menu bar, every Exit button answers Alt+X, and every button of
//   the program's own boxes that ask a question has its Alt key;
// - Tab leaves every list and table at one press;
// - on every window with a default button, Return and Enter press the button with the
//   focus when one has it, and the default (the only button then drawn as one) when the
//   focus is on a field or on the default itself.
#include "MainRoadFixture.h"
#include "TestFonts.h"
#include "TextContrast.h"
#include "TextFit.h"

#include "AboutWindow.h"
#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "App.h"
#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "EquationEditor.h"
#include "Exercise.h"
#include "FirstPage.h"
#include "GetIconWindow.h"
#include "InformWindow.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "MessageBoxes.h"
#include "MultipleChoiceAnswersState.h"
#include "OutputModes.h"
#include "PWord.h"
#include "PasswordHash.h"
#include "PrefsWindow.h"
#include "QuestionViewer.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "RetrieveWindow.h"
#include "RevisionWindow.h"
#include "SaveOptions.h"
#include "SaveOptionsModel.h"
#include "Scores.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

using namespace velquin::test;
using velquin::test::TextFit::Finding;

namespace {

// ---------------------------------------------------------------------------------------
// The check itself, on controls made to fit, to be cut and to be covered.

struct FitCase {
    const char* name;
    // Places the controls on the window (a 16 px font); the findings expected, each as
    // "<control> beyond <sides>" or "<control> under <sibling>".
    std::function<void(QWidget*)> build;
    QStringList expected;
};

QString summary(const Finding& f) {
    if (f.kind == Finding::Kind::Covered) return f.control + QStringLiteral(" under ") + f.coveredBy;
    QStringList sides;
    if (f.left > TextFit::kTolerancePx) sides << QStringLiteral("left");
    if (f.top > TextFit::kTolerancePx) sides << QStringLiteral("top");
    if (f.right > TextFit::kTolerancePx) sides << QStringLiteral("right");
    if (f.bottom > TextFit::kTolerancePx) sides << QStringLiteral("bottom");
    return f.control + QStringLiteral(" beyond ") + sides.join(QLatin1Char(','));
}

template <typename T> T* put(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* w = new T(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// The width of a text at the window's font, plus `extra`.
int widthOf(QWidget* window, const QString& text, int extra = 2) {
    return QFontMetrics(window->font()).horizontalAdvance(text) + extra;
}

TEST(TextFitCheck, FindsCutAndCoveredCaptionsAndPassesWholeOnes) {
    const QString longText = QStringLiteral("A caption far too long");
    const FitCase cases[] = {
        {"a label, a button, a check box and a radio button with room",
         [&](QWidget* w) {
             put<QLabel>(w, "Label", longText, {10, 10, widthOf(w, longText), 24});
             put<QPushButton>(w, "Push", QStringLiteral("OK"), {10, 40, 100, 28});
             put<QCheckBox>(w, "Check", longText, {10, 80, widthOf(w, longText, 40), 24});
             put<QRadioButton>(w, "Radio", QStringLiteral("Short"), {10, 110, 200, 24});
             put<QLabel>(w, "Rich", QStringLiteral("<b>Bold</b> words"), {10, 140, 200, 24});
         },
         {}},
        {"a rich text label too narrow loses its end",
         [&](QWidget* w) {
             put<QLabel>(w, "Rich", QStringLiteral("<b>Bold</b> and more words"), {10, 10, 60, 24});
         },
         {"Rich beyond right"}},
        {"a selectable wrapped label with too few lines loses its last lines",
         [&](QWidget* w) {
             auto* label =
                 put<QLabel>(w, "Selectable", QStringLiteral("one two three four five six seven eight"),
                             {10, 10, 120, 24});
             label->setWordWrap(true);
             label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             label->setTextInteractionFlags(Qt::TextSelectableByMouse);
         },
         {"Selectable beyond bottom"}},
        {"a left-aligned label too narrow loses its end",
         [&](QWidget* w) {
             put<QLabel>(w, "Narrow", longText, {10, 10, 60, 24});
         },
         {"Narrow beyond right"}},
        {"a right-aligned label too narrow loses its start",
         [&](QWidget* w) {
             put<QLabel>(w, "OfClass", QStringLiteral("of Class:"), {10, 10, 40, 24})
                 ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         },
         {"OfClass beyond left"}},
        {"a wrapped label with too few lines loses its first and last lines",
         [&](QWidget* w) {
             put<QLabel>(w, "Wrapped", QStringLiteral("one two three four five six seven eight nine ten"),
                         {10, 10, 120, 24})
                 ->setWordWrap(true);
         },
         {"Wrapped beyond top,bottom"}},
        {"a push button too narrow loses both ends",
         [&](QWidget* w) {
             put<QPushButton>(w, "Push", QStringLiteral("Generate Solutions"), {10, 10, 60, 28});
         },
         {"Push beyond left,right"}},
        {"a check box too narrow loses its end",
         [&](QWidget* w) {
             put<QCheckBox>(w, "Check", longText, {10, 10, 90, 24});
         },
         {"Check beyond right"}},
        {"a label too low for its font loses its top and bottom",
         [&](QWidget* w) {
             put<QLabel>(w, "Low", QStringLiteral("Height"), {10, 10, 200, 8});
         },
         {"Low beyond top,bottom"}},
        {"a label running past its parent's edge",
         [&](QWidget* w) {
             auto* panel = new QFrame(w);
             panel->setObjectName(QStringLiteral("Panel"));
             panel->setGeometry(0, 0, 100, 60);
             put<QLabel>(panel, "Past", longText, {10, 10, 400, 24});
         },
         {"Past beyond right"}},
        {"a label under a sibling made after it",
         [&](QWidget* w) {
             put<QLabel>(w, "Under", longText, {10, 10, 300, 24});
             auto* cover = new QLineEdit(w);
             cover->setObjectName(QStringLiteral("Cover"));
             cover->setGeometry(40, 10, 60, 24);
         },
         {"Under under Cover"}},
        {"a label over a sibling made before it",
         [&](QWidget* w) {
             auto* behind = new QFrame(w);
             behind->setObjectName(QStringLiteral("Behind"));
             behind->setGeometry(0, 0, 300, 60);
             put<QLabel>(w, "Over", longText, {10, 10, 300, 24});
         },
         {}},
        {"the ampersand of a label with a buddy is not drawn",
         [&](QWidget* w) {
             auto* label = put<QLabel>(w, "Buddy", QStringLiteral("&Surname:"),
                                       {10, 10, widthOf(w, QStringLiteral("Surname:")), 24});
             auto* edit = new QLineEdit(w);
             edit->setGeometry(10, 40, 100, 24);
             label->setBuddy(edit);
         },
         {}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QFont font = window.font();
        font.setPixelSize(16);
        window.setFont(font);
        window.resize(600, 200);
        c.build(&window);
        // Checked as laid out: a shown window would have its captions fitted first.
        window.ensurePolished();
        QStringList got;
        for (const Finding& f : TextFit::Check(&window))
            got << summary(f);
        EXPECT_EQ(got, c.expected) << TextFit::Describe(TextFit::Check(&window)).toStdString();
    }
}

TEST(TextFitCheck, SaysWhatIsCutWhereAndByHowMuch) {
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(16);
    window.setFont(font);
    window.resize(300, 100);
    put<QLabel>(&window, "StaticPassword", QStringLiteral("Password:"), {10, 10, 40, 24})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QList<Finding> findings = TextFit::Check(&window);
    ASSERT_EQ(findings.size(), 1);
    const Finding& f = findings[0];
    const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("Password:"));
    EXPECT_NEAR(f.left, needed - 40, 3);
    EXPECT_EQ(f.right, 0);
    EXPECT_EQ(f.size, QStringLiteral("16px"));
    EXPECT_TRUE(
        f.Describe().startsWith(QStringLiteral("StaticPassword \"Password:\" (16px): ink beyond its text "
                                               "area: left ")))
        << f.Describe().toStdString();
}

// ---------------------------------------------------------------------------------------
// The contrast check itself, on a small dialog of texts that can and cannot be read.

QPalette withColour(QPalette palette, QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(role, colour);
    return palette;
}

struct ContrastCase {
    const char* name;
    std::function<void(QWidget*)> build;
    // The controls whose texts fall short, each as "<control> <kind>".
    QStringList expected;
};

TEST(TextContrastCheck, FindsTextsThatCannotBeReadAndPassesReadableOnes) {
    const QColor darkGrey(53, 53, 53), nearWhite(238, 238, 236), blue(0, 0, 255), cyan(128, 255, 255);
    auto dialog = [](QWidget* w, const QColor& ground) {
        w->setPalette(withColour(w->palette(), QPalette::Window, ground));
        w->setAutoFillBackground(true);
    };
    auto label = [](QWidget* parent, const char* name, const QString& text, int top, const QColor& ink) {
        auto* l = put<QLabel>(parent, name, text, {10, top, 260, 24});
        l->setPalette(withColour(l->palette(), QPalette::WindowText, ink));
        return l;
    };
    auto table = [](QWidget* parent, const QColor& ink, const QColor& ground) {
        auto* t = new QTableWidget(1, 1, parent);
        t->setObjectName(QStringLiteral("Table"));
        t->setGeometry(10, 100, 260, 80);
        auto* item = new QTableWidgetItem(QStringLiteral("Revision required"));
        item->setForeground(ink);
        item->setBackground(ground);
        t->setItem(0, 0, item);
        return t;
    };
    const ContrastCase cases[] = {
        {"black on white, the style's own table and a blue label on white",
         [&](QWidget* w) {
             dialog(w, Qt::white);
             label(w, "Black", QStringLiteral("Select a Class:"), 10, Qt::black);
             label(w, "Blue", QStringLiteral("Question 3"), 40, blue);
             table(w, Qt::black, Qt::white);
         },
         {}},
        {"a light label on a light ground",
         [&](QWidget* w) {
             dialog(w, cyan);
             label(w, "LightOnLight", QStringLiteral("Select a Chapter for Analysis:"), 10, nearWhite);
         },
         {"LightOnLight text"}},
        {"a white row on white",
         [&](QWidget* w) {
             dialog(w, Qt::white);
             table(w, Qt::white, Qt::white);
         },
         {"Table text"}},
        {"a blue label on a dark ground",
         [&](QWidget* w) {
             dialog(w, darkGrey);
             label(w, "BlueOnDark", QStringLiteral("Question 100"), 10, blue);
         },
         {"BlueOnDark text"}},
        {"an unchosen radio button filled dark on a light ground",
         [&](QWidget* w) {
             dialog(w, cyan);
             auto* chosen = put<QRadioButton>(w, "Chosen", QStringLiteral("All Attempts"), {10, 10, 200, 24});
             auto* other = put<QRadioButton>(w, "Other", QStringLiteral("Last Attempt"), {10, 40, 200, 24});
             chosen->setChecked(true);
             for (QRadioButton* r : {chosen, other}) {
                 QPalette p = r->palette();
                 p.setColor(QPalette::WindowText, Qt::black);
                 p.setColor(QPalette::Base, darkGrey);
                 r->setPalette(p);
             }
         },
         {"Other unchosen indicator"}},
        {"a disabled light label does not count",
         [&](QWidget* w) {
             dialog(w, cyan);
             label(w, "Disabled", QStringLiteral("of Class:"), 10, nearWhite)->setEnabled(false);
             label(w, "Enabled", QStringLiteral("Select a Class:"), 40, Qt::black);
         },
         {}},
    };
    for (const ContrastCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QFont font = window.font();
        font.setPixelSize(12);
        window.setFont(font);
        window.resize(300, 200);
        c.build(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QStringList unmeasured;
        const QList<TextContrast::Reading> readings = TextContrast::Read(&window, &unmeasured);
        EXPECT_FALSE(readings.isEmpty());
        EXPECT_TRUE(unmeasured.isEmpty()) << unmeasured.join(QStringLiteral(", ")).toStdString();
        QStringList got;
        for (const TextContrast::Reading& r : TextContrast::Failing(readings))
            got << r.control + (r.kind == TextContrast::Reading::Kind::Text
                                    ? QStringLiteral(" text")
                                    : QStringLiteral(" unchosen indicator"));
        EXPECT_EQ(got, c.expected) << TextContrast::Describe(readings).toStdString();
    }
}

// The windows below are drawn in the desktop font the test program runs under, and in
// no font the machine happens to have besides.
TEST(DesktopFonts, TheFamilyInForceIsTheDesktopsFontAndNoOtherFontIsSeen) {
    const QString family = TestFonts::Family();
    ASSERT_TRUE(TestFonts::DesktopFamilies().contains(family)) << family.toStdString();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), family)
        << "not installed? Debian's fonts-dejavu-core, fonts-noto-core, fonts-liberation2 and "
           "fonts-cantarell "
           "have them";
    EXPECT_EQ(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family(), family);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    const QStringList known = TestFonts::KnownFamilies();
    // Qt's own names for the generic families stand beside the faces.
    const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                 QStringLiteral("Monospace")};
    QStringList foreign;
    for (const QString& f : QFontDatabase::families())
        if (!generic.contains(f) && std::none_of(known.begin(), known.end(), [&](const QString& k) {
                // "DejaVu Sans Condensed" and "Cantarell Light" are faces of the families.
                return f == k || f.startsWith(k + QLatin1Char(' '));
            }))
            foreign << f;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QStringLiteral(", ")).toStdString();
}

TEST(TextContrastCheck, MeasuresTheRatioOfWcag) {
    EXPECT_NEAR(TextContrast::Ratio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(TextContrast::Ratio(Qt::white, Qt::white), 1.0, 0.001);
    // Blue on the light cyan of the analysis window, and on a dark desktop's grey.
    EXPECT_NEAR(TextContrast::Ratio(QColor(0, 0, 255), QColor(128, 255, 255)), 7.22, 0.05);
    EXPECT_NEAR(TextContrast::Ratio(QColor(0, 0, 255), QColor(53, 53, 53)), 1.43, 0.01);
}

// ---------------------------------------------------------------------------------------
// Every window and window state.

class WindowTexts;

struct WindowRow {
    const char* name;
    // Builds the window, drives it to the state and hands it to check() once.
    std::function<void(WindowTexts&)> open;
    // False for a window that draws all its texts on its canvas and has no caption.
    bool captioned = true;
};

struct FontCase {
    const char* name;
    double points; // 0: the application's default font
};

struct DesktopCase {
    const char* name;
    bool dark; // false: the application's own palette, the light one
};

// A dark desktop as Qt takes it from a dark GTK theme (Adwaita-dark) or a dark KDE colour
// scheme: near-white text on dark grey grounds, and a blue selection.
QPalette darkDesktop() {
    const QColor text(238, 238, 236), window(53, 53, 53), base(45, 45, 45), grey(145, 145, 145);
    QPalette p(text, window, QColor(72, 72, 72), QColor(28, 28, 28), QColor(40, 40, 40), text, Qt::white,
               base, window);
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Link, QColor(53, 132, 228));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

using Param = std::tuple<WindowRow, FontCase, DesktopCase>;

void PrintTo(const WindowRow& row, std::ostream* os) {
    *os << row.name;
}
void PrintTo(const FontCase& font, std::ostream* os) {
    *os << font.name;
}
void PrintTo(const DesktopCase& desktop, std::ostream* os) {
    *os << desktop.name;
}

class WindowTexts : public MainRoadFixture, public ::testing::WithParamInterface<Param> {
  public:
    using MainRoadFixture::scoresFolder;
    using MainRoadFixture::writeRevisionTemplate;
    using WindowsFixture::AnswerFormQuestion;
    using WindowsFixture::Child;
    using WindowsFixture::Click;
    using WindowsFixture::QuestionSet;
    using WindowsFixture::script;
    using WindowsFixture::WaitFor;

    void SetUp() override {
        m_appFont = QApplication::font();
        m_appPalette = QApplication::palette();
        if (std::get<2>(GetParam()).dark) QApplication::setPalette(darkDesktop());
        const FontCase& font = std::get<1>(GetParam());
        if (font.points > 0) {
            QFont f = m_appFont;
            f.setPointSizeF(font.points);
            QApplication::setFont(f);
        }
        MainRoadFixture::SetUp();
    }
    void TearDown() override {
        if (RetrieveWindow* r = RetrieveWindow::Current()) delete r;
        if (Scores* s = Scores::Existing()) delete s;
        if (GetIconWindow* g = GetIconWindow::Existing()) g->close();
        if (PrefsWindow* p = PrefsWindow::Existing()) p->close();
        if (PWord* p = PWord::Existing()) p->close();
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true; // closes without asking to save
            m->close();
        }
        for (const QPointer<QWidget>& w : std::as_const(m_owned))
            if (w) w->close();
        Flush();
        for (const QPointer<QWidget>& w : std::as_const(m_owned))
            delete w.data();
        Flush();
        windowsClosed();
        MainRoadFixture::TearDown();
        QApplication::setFont(m_appFont);
        QApplication::setPalette(m_appPalette);
    }

    // Runs once the row's windows are gone, before the session is reset.
    virtual void windowsClosed() {}

    // The window in its state: its findings are kept for the test to report.
    void check(QWidget* window) {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        ++checked;
        if (tabOrderOnly) {
            readTabOrder(window);
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) dialog->reject();
            return;
        }
        if (namesAndKeysOnly) {
            readNamesAndKeys(window);
            tabOutOfViews(window);
            pressButtonKeys(window);
            // The window's buttons no longer act; a dialog waiting modally is closed here.
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) dialog->reject();
            return;
        }
        findings += TextFit::Check(window, &unchecked, &captions);
        // A wrapped text is given the lines it needs, never a smaller size.
        for (const QLabel* l : window->findChildren<QLabel*>())
            if (l->wordWrap() && l->isVisibleTo(window) && Controls::TextMadeSmaller(l))
                smallerWrapped << TextFit::ControlName(l);
        readings += TextContrast::Read(window, &unmeasured);
        // A picture for a look, only when asked for: into the folder VELQUIN_SCREENSHOTS names.
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!shots.isEmpty()) {
            const QString file = shots + QStringLiteral("/texts_%1_%2_%3.png")
                                             .arg(QString::fromLatin1(std::get<0>(GetParam()).name),
                                                  QString::fromLatin1(std::get<1>(GetParam()).name),
                                                  QString::fromLatin1(std::get<2>(GetParam()).name));
            // On a real display the window is taken from the screen with its frame, as the
            // window manager shows it.
            if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
                window->grab().save(file);
            } else {
                QTest::qWait(300);
                const QRect frame = window->frameGeometry();
                window->screen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(file);
            }
        }
    }
    // The window with the list of one of its boxes open. The list is a window of its own:
    // its texts are measured on their own, and each of its rows must stand on the ground
    // of its box, not on another theme's (a dark menu under a light window).
    void checkOpenList(QWidget* window, const char* boxName) {
        auto* box = Child<QComboBox>(window, QString::fromLatin1(boxName));
        ASSERT_NE(box, nullptr);
        if (namesAndKeysOnly) {
            check(window);
            return;
        }
        box->showPopup();
        QWidget* list = box->view()->window();
        ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
        check(window);
        const QList<TextContrast::Reading> rows = TextContrast::Read(list, &unmeasured);
        EXPECT_FALSE(rows.isEmpty()) << "no row of the open list was measured";
        readings += rows;
        const QColor boxGround = box->palette().color(QPalette::Base);
        for (const TextContrast::Reading& r : rows)
            if (!r.selected && TextContrast::Ratio(r.ground, boxGround) > kListGroundMost)
                foreignRows << r.Describe() + QStringLiteral(" (the box's ground is ") + boxGround.name() +
                                   QStringLiteral(")");
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!shots.isEmpty())
            list->grab().save(shots + QStringLiteral("/texts_%1_%2_%3_list.png")
                                          .arg(QString::fromLatin1(std::get<0>(GetParam()).name),
                                               QString::fromLatin1(std::get<1>(GetParam()).name),
                                               QString::fromLatin1(std::get<2>(GetParam()).name)));
        box->hidePopup();
    }
    // A row's ground differs from its box's by at most this: the light greys of one theme.
    static constexpr double kListGroundMost = 1.5;

    // A window of the row's own, deleted at the end.
    template <typename T> T* own(T* window) {
        m_owned << window;
        return window;
    }

    // The results folders of a school with network saving, and the scores of three
    // students on the network.
    void resultsFolders() {
        auto& K = AlgebraCompKestal::P();
        const QString share = home->filePath(QStringLiteral("share"));
        const QString network = share + QStringLiteral("/Year 7 Velquin");
        for (const char* sub :
             {"user/results/scores", "user/results/exercises", "share/Year 7 Velquin/results/scores",
              "share/Year 7 Velquin/results/exercises", "share/Year 7 Velquin/files/revision"})
            QDir().mkpath(home->filePath(QString::fromLatin1(sub)));
        K.sFileExt = QStringLiteral(".vq7");
        K.UserResultsDir = fw::FolderItem(home->filePath(QStringLiteral("user/results")));
        K.UserScoresDir = fw::FolderItem(home->filePath(QStringLiteral("user/results/scores")));
        K.UserExerDir = fw::FolderItem(home->filePath(QStringLiteral("user/results/exercises")));
        K.NetworkRootDir = fw::FolderItem(share);
        K.NetworkResultsDir = fw::FolderItem(network + QStringLiteral("/results"));
        K.NetworkFilesDir = fw::FolderItem(network + QStringLiteral("/files"));
        K.NetworkScoresDir = fw::FolderItem(network + QStringLiteral("/results/scores"));
        K.NetworkExerDir = fw::FolderItem(network + QStringLiteral("/results/exercises"));
        K.NetworkMiscDir = fw::FolderItem(network + QStringLiteral("/files/revision"));
        K.bStandardSave = true;
        K.bSaveToNetwork = true;
        K.bSaveFilesToNetwork = true;
        K.bSaveScores = true;
        K.bShowOnFile = true;
        home->writeFile(QStringLiteral("prog/resources/settings/YR7networksettings.txt"),
                        (Results::NetworkSettingsLine(K.NetworkRootDir) + "\n").toUtf8());
        const double sep = fw::Date::FromParts(2020, 9, 10, 12, 0, 0).TotalSeconds();
        writeScores(QStringLiteral("share/Year 7 Velquin/results/scores"), "Smith_John", "7A",
                    {scoreLine("QWHO1", 9, 10, 100, sep, "1.  Whole Numbers"),
                     scoreLine("QWHO3", 1, 10, 600, sep, "3.  Addition")});
        writeScores(QStringLiteral("share/Year 7 Velquin/results/scores"), "Smith_Jo", "7A",
                    {scoreLine("QWHO2", 6, 10, 50, sep, "2.  Whole Numbers")});
        writeScores(QStringLiteral("share/Year 7 Velquin/results/scores"), "Lee_Kim", "7B",
                    {QStringLiteral("<Password>") + PasswordHash::Hash(QStringLiteral("secret")).value() +
                         QStringLiteral("</Password>"),
                     scoreLine("QWHO1", 10, 10, 10, sep, "1.  Whole Numbers")});
    }
    static QString scoreLine(const char* code, int correct, int answered, int seconds, double savedAt,
                             const char* heading) {
        return QStringLiteral("%1,%2,%3,%4,%5,%6")
            .arg(QString::fromLatin1(code))
            .arg(correct)
            .arg(answered)
            .arg(seconds)
            .arg(fw::CStr(savedAt), QString::fromLatin1(heading));
    }
    void writeScores(const QString& folder, const char* student, const char* cls, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& t : lines)
            bytes += UF::EncWrapper(t).toLatin1() + "\r\n";
        home->writeFile(folder + QStringLiteral("/yr7Class") + QString::fromLatin1(cls) +
                            QStringLiteral("Student") + QString::fromLatin1(student) + QStringLiteral(".txt"),
                        bytes);
    }

    // John Smith of 7A signed in, with the school's results folders.
    void signedInStudent() {
        resultsFolders();
        auto& K = AlgebraCompKestal::P();
        K.gClassName = QStringLiteral("7A");
        K.gStudentName = QStringLiteral("Smith_John");
    }
    // The analysis window, shown, for a teacher or for the signed-in student.
    Scores* analysis(bool teacher) {
        AlgebraCompKestal::P().ShowAll = teacher;
        Scores* w = Scores::Instance();
        w->show();
        EXPECT_TRUE(WaitFor([w] { return w->isVisible(); }));
        return w;
    }
    static void choose(QWidget* window, const char* popup, const QString& text) {
        auto* box = Child<QComboBox>(window, QString::fromLatin1(popup));
        ASSERT_NE(box, nullptr);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << popup << ": " << text.toStdString();
        box->setCurrentIndex(i);
    }
    // The teacher's analysis at level Student with Kim Lee of 7B chosen.
    Scores* analysisOfAStudent() {
        AlgebraCompKestal::P().bStandardSave = false;
        Scores* w = analysis(true);
        choose(w, "ScoreLevel", QStringLiteral("Student"));
        choose(w, "PopClass", QStringLiteral("7B"));
        choose(w, "PopClassStud", QStringLiteral("Lee, Kim"));
        Child<QComboBox>(w, QStringLiteral("PopChapters"))->setCurrentIndex(0);
        return w;
    }

    // The answer form of a question code, with programs in the given slots.
    void answerForm(const char* code, std::initializer_list<int> programSlots) {
        AnswerFormQuestion(QString::fromLatin1(code));
        auto& K = AlgebraCompKestal::P();
        for (int slot : programSlots)
            K.LaunchFold(slot) = program(QStringLiteral("prog%1").arg(slot));
        script->Then(QStringLiteral("ButtonAnswerForm"), [this](QWidget* w) {
            check(w);
            Click(w, QStringLiteral("PushExit"));
        });
        ButtonAnswerForm::Ask();
    }
    fw::FolderItem program(const QString& name) {
        const QString path = home->writeFile(QStringLiteral("programs/") + name, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return fw::FolderItem(path);
    }
    void scorecard(CycleTest::Kind kind) {
        QuestionSet(kind);
        Questions::Instance()->show();
        script->Then(QStringLiteral("ResultsWindow"), [this](QWidget* w) {
            check(w);
            Click(w, QStringLiteral("PushExit"));
        });
        ResultsWindow::ShowResult();
    }
    void viewer(CycleTest::Kind kind) {
        QuestionSet(kind, 3);
        Questions::Instance();
        script->Then(QStringLiteral("ViewQuestions"), [this](QWidget* w) {
            check(w);
            Click(w, QStringLiteral("PushClose"));
        });
        ViewQuestions::ShowModal();
    }
    void response(const QString& text) {
        auto& K = AlgebraCompKestal::P();
        QuestionSet(CycleTest::Kind::Interactive, 3);
        K.iLoop = 2;
        K.bCallAnswer = true;
        K.bNextQuestion = true;
        Questions::Instance()->show();
        script->Then(QStringLiteral("AnsResponse2"), [this](QWidget* w) {
            check(w);
            Click(w, QStringLiteral("PushContinue"));
        });
        AnsResponse2::ShowResponse(text);
    }
    // The exercise chooser of chapter 3, with a revision exercise of the chapter.
    Exercise* chooser() {
        AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter 3.  Multiples and Factors");
        writeRevisionTemplate(QStringLiteral("c.txt"), QStringLiteral("Factors and Multiples Revision"), 1,
                              QStringLiteral("QFAC"), QStringLiteral("3.  M~5.  Factors~1~6~QFAC40~1"));
        auto* e = own(new Exercise());
        e->show();
        return e;
    }
    MiscQuestions* revisionWindow() {
        AlgebraCompKestal::P().UserMiscDir = fw::FolderItem(home->filePath(QStringLiteral("misc")));
        QDir().mkpath(home->filePath(QStringLiteral("misc")));
        MiscQuestions* w = MiscQuestions::Instance();
        w->show();
        return w;
    }
    PrefsWindow* preferences() {
        auto& K = AlgebraCompKestal::P();
        K.LaunchFold(0) = program(QStringLiteral("calculator"));
        PrefsWindow* w = PrefsWindow::Instance();
        w->show();
        return w;
    }

    // The controls a screen reader meets that it cannot name, names two controls share,
    // and keyboard letters that clash or an Exit without Alt+X.
    void readNamesAndKeys(QWidget* window);
    // Return and Enter on a window with a default button, pressed through the window
    // system: with the focus on another button, on a field, and on the default.
    void pressButtonKeys(QWidget* window);
    // Tab on each list and table of the window moves the focus on.
    void tabOutOfViews(QWidget* window);
    // The controls Tab visits from the window's first, once round, by name.
    void readTabOrder(QWidget* window);
    bool tabOrderOnly = false;
    QStringList tabOrder;
    bool namesAndKeysOnly = false;
    bool hadDefault = false;
    QStringList keyFailures;
    int named = 0;
    QStringList unnamed;
    QStringList sameNames;
    QStringList keyClashes;
    int boxes = 0;
    int menuItems = 0;
    QStringList unspokenValues;

    int checked = 0;
    int captions = 0;
    QList<Finding> findings;
    QStringList smallerWrapped;
    QStringList unchecked;
    QList<TextContrast::Reading> readings;
    QStringList unmeasured;
    QStringList foreignRows;

  private:
    QFont m_appFont;
    QPalette m_appPalette;
    QList<QPointer<QWidget>> m_owned;
};

// A part of a compound control (a box's field, a table's headings and scroll bars, the menu
// bar's buttons) is named with the control it belongs to.
bool partOfControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QMenuBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// What a screen reader says a control is called, or nothing for a control that is not a
// field, list, box or icon button.
std::optional<QString> spokenName(QWidget* w) {
    const bool iconButton =
        qobject_cast<QAbstractButton*>(w) && static_cast<QAbstractButton*>(w)->text().isEmpty();
    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                       qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
    if (!iconButton && !field) return std::nullopt;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return QString();
    QString name;
    if (qobject_cast<QComboBox*>(w)) {
        // On this desktop a box's name in the tree is its value, whatever its accessible
        // name; readers say the label the box is labelled by, and nothing else.
        const auto labels = a->relations(QAccessible::Label);
        name = labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    } else {
        name = a->text(QAccessible::Name);
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

// Labels of fields that have no Alt key, each with why.
struct LabelWithoutKey {
    const char* window;
    const char* label;
    const char* why;
};
const LabelWithoutKey kLabelsWithoutKeys[] = {
    {"MiscQuestions", "StaticNumber",
     "the revision window's captions, its menus and its buttons need one letter more than their words "
     "hold; the number box comes next at Tab from the chapter box it belongs to"},
};

void WindowTexts::readNamesAndKeys(QWidget* window) {
    QMap<QString, QString> byName;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || partOfControl(w, window)) continue;
        const std::optional<QString> name = spokenName(w);
        if (!name) continue;
        ++named;
        if (name->isEmpty()) {
            unnamed << w->objectName() + QStringLiteral(" (") +
                           QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(")");
            continue;
        }
        const QString key = name->toLower();
        if (byName.contains(key))
            sameNames << QStringLiteral("%1 and %2: \"%3\"").arg(byName.value(key), w->objectName(), *name);
        else
            byName.insert(key, w->objectName());
        // A box says its value as well as its label: readers here speak its description.
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            ++boxes;
            const QString told = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
            if (told != box->currentText())
                unspokenValues << QStringLiteral("%1 shows \"%2\", tells \"%3\"")
                                      .arg(w->objectName(), box->currentText(), told);
        }
    }
    // Keyboard letters: the menu titles' first, then every caption of the window. Each
    // item of a menu has a letter of its own in that menu.
    QMap<QChar, QString> letters;
    if (auto* bar = window->findChild<QMenuBar*>())
        for (QAction* menu : bar->actions()) {
            if (const QChar k = Controls::KeyLetter(menu->text()); !k.isNull())
                letters.insert(k, QStringLiteral("the menu ") + menu->text());
            if (!menu->menu()) continue;
            QMap<QChar, QString> items;
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator() || !item->isVisible()) continue;
                ++menuItems;
                const QChar k = Controls::KeyLetter(item->text());
                if (k.isNull())
                    keyClashes
                        << QStringLiteral("%1 > \"%2\" has no Alt key").arg(menu->text(), item->text());
                else if (items.contains(k))
                    keyClashes << QStringLiteral("%1 > Alt+%2: \"%3\" and \"%4\"")
                                      .arg(menu->text(), k.toUpper(), items.value(k), item->text());
                else
                    items.insert(k, item->text());
            }
        }
    // The label of a field moves the focus to it by its Alt key.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->window() != window || !l->isVisible() || !l->buddy() || !l->buddy()->isVisible() ||
            partOfControl(l, window))
            continue;
        const QChar k = Controls::KeyLetter(l->text());
        const bool kept = std::any_of(std::begin(kLabelsWithoutKeys), std::end(kLabelsWithoutKeys),
                                      [&](const LabelWithoutKey& w) {
                                          return window->objectName() == QLatin1String(w.window) &&
                                                 l->objectName() == QLatin1String(w.label);
                                      });
        if (k.isNull() && kept) continue;
        if (k.isNull()) {
            keyClashes << QStringLiteral("%1 \"%2\" of %3 has no Alt key")
                              .arg(l->objectName(), l->text(), l->buddy()->objectName());
            continue;
        }
        if (letters.contains(k))
            keyClashes << QStringLiteral("Alt+%1: %2 and %3 \"%4\"")
                              .arg(k.toUpper(), letters.value(k), l->objectName(), l->text());
        else
            letters.insert(k, l->objectName() + QStringLiteral(" \"") + l->text() + QStringLiteral("\""));
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !b->isVisible() || partOfControl(b, window)) continue;
        const QChar k = Controls::KeyLetter(b->text());
        QString shown = b->text();
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (shown == QLatin1String("Exit") && k != QLatin1Char('x'))
            keyClashes << b->objectName() + QStringLiteral(" \"") + b->text() +
                              QStringLiteral("\" is not Alt+X");
        // A check box is told by its Alt key, as the desktop guides ask.
        if (k.isNull() && qobject_cast<QCheckBox*>(b))
            keyClashes << b->objectName() + QStringLiteral(" \"") + b->text() +
                              QStringLiteral("\" has no Alt key");
        // The program's own boxes give each button its Alt key, as the desktop's boxes do.
        if (k.isNull() && qobject_cast<QMessageBox*>(window) && qobject_cast<QPushButton*>(b) &&
            static_cast<QMessageBox*>(window)->buttons().size() > 1)
            keyClashes << b->objectName() + QStringLiteral(" \"") + b->text() +
                              QStringLiteral("\" has no Alt key");
        if (k.isNull()) continue;
        if (letters.contains(k))
            keyClashes << QStringLiteral("Alt+%1: %2 and %3 \"%4\"")
                              .arg(k.toUpper(), letters.value(k), b->objectName(), b->text());
        else
            letters.insert(k, b->objectName() + QStringLiteral(" \"") + b->text() + QStringLiteral("\""));
    }
}

namespace {
QString nameOf(const QWidget* w) {
    return w ? w->objectName() : QStringLiteral("nothing");
}
} // namespace

void WindowTexts::readTabOrder(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        tabOrder << QStringLiteral("the window never became active");
        return;
    }
    // The control a focused part belongs to (a box's field, a tab widget's bar).
    auto control = [window](QWidget* w) -> QWidget* {
        while (w && w != window && partOfControl(w, window))
            w = w->parentWidget();
        return w;
    };
    QStringList seen;
    for (int k = 0; k < 80; ++k) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget* w = control(QApplication::focusWidget());
        QString name = w ? w->objectName() : QStringLiteral("nothing");
        if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
        if (!seen.isEmpty() && name == seen.first()) break;
        seen << name;
    }
    tabOrder = seen;
}

void WindowTexts::tabOutOfViews(QWidget* window) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (view->window() != window || !view->isVisible() || !view->isEnabled() ||
            partOfControl(view, window) || (view->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            keyFailures << QStringLiteral("the window never became active");
            return;
        }
        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        if (view->hasFocus()) keyFailures << view->objectName() + QStringLiteral(" keeps the focus at Tab");
    }
}

void WindowTexts::pressButtonKeys(QWidget* window) {
    std::vector<QPushButton*> buttons;
    QPushButton* def = nullptr;
    for (QPushButton* p : window->findChildren<QPushButton*>()) {
        if (p->window() != window || !p->isVisible() || !p->isEnabled()) continue;
        buttons.push_back(p);
        if (p->isDefault()) def = p;
    }
    if (!def) return;
    hadDefault = true;
    // The buttons are counted instead of acting.
    auto presses = std::make_shared<QMap<const QAbstractButton*, int>>();
    for (QPushButton* p : buttons) {
        QObject::disconnect(p, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(p, &QAbstractButton::clicked, p, [presses, p] { ++(*presses)[p]; });
    }
    auto counts = [&] {
        QStringList c;
        for (QPushButton* p : buttons)
            if (presses->value(p)) c << QStringLiteral("%1 %2").arg(p->objectName()).arg(presses->value(p));
        return c.isEmpty() ? QStringLiteral("nothing pressed") : c.join(QStringLiteral(", "));
    };
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        keyFailures << QStringLiteral("the window never became active");
        return;
    }
    QWindow* handle = window->windowHandle();
    auto focusIsOn = [](const QWidget* target) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == target || target->isAncestorOf(f));
    };
    auto tabTo = [&](QWidget* target) {
        for (int k = 0; k < 60 && !focusIsOn(target); ++k)
            QTest::keyClick(handle, Qt::Key_Tab);
        if (!focusIsOn(target))
            keyFailures << QStringLiteral("Tab never reached %1 (the focus stays on %2)")
                               .arg(nameOf(target), nameOf(QApplication::focusWidget()));
        return focusIsOn(target);
    };
    auto tabbable = [window](QWidget* w) {
        return w->window() == window && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !partOfControl(w, window);
    };
    QPushButton* other = nullptr;
    QWidget* field = nullptr;
    for (QWidget* w = def->nextInFocusChain(); w && w != def; w = w->nextInFocusChain()) {
        if (!tabbable(w)) continue;
        if (!other && qobject_cast<QPushButton*>(w)) other = static_cast<QPushButton*>(w);
        if (!field && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) field = w;
    }
    const int press[] = {Qt::Key_Return, Qt::Key_Enter};
    auto pressBoth = [&](const QAbstractButton* expected, const QString& where) {
        for (int key : press) {
            const int before = presses->value(expected);
            const int total = std::accumulate(presses->cbegin(), presses->cend(), 0);
            QTest::keyClick(handle, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            const int after = std::accumulate(presses->cbegin(), presses->cend(), 0);
            if (presses->value(expected) != before + 1 || after != total + 1)
                keyFailures << QStringLiteral("%1 with the focus on %2: %3 expected, %4")
                                   .arg(key == Qt::Key_Return ? QStringLiteral("Return")
                                                              : QStringLiteral("Enter"),
                                        where, expected->objectName(), counts());
        }
    };
    if (other && tabTo(other)) {
        for (QPushButton* p : buttons)
            if (p != other && p->isDefault())
                keyFailures << QStringLiteral("%1 drawn as the default while %2 has the focus")
                                   .arg(p->objectName(), other->objectName());
        pressBoth(other, other->objectName());
    }
    if (field && tabTo(field)) {
        if (!def->isDefault())
            keyFailures << QStringLiteral("%1 not drawn as the default with the focus on %2")
                               .arg(def->objectName(), field->objectName());
        pressBoth(def, field->objectName());
    }
    if (tabTo(def)) pressBoth(def, def->objectName());
    for (QPushButton* p : buttons)
        QObject::disconnect(p, &QAbstractButton::clicked, nullptr, nullptr);
}

const WindowRow kRows[] = {
    {"SignIn",
     [](WindowTexts& t) {
         auto* w = t.own(new FirstPage());
         w->show();
         t.check(w);
     }},
    {"SignInRefusedCharacter",
     [](WindowTexts& t) {
         auto* w = t.own(new FirstPage());
         w->show();
         QTest::keyClicks(w->EditFirstName, QStringLiteral("A/"));
         ASSERT_FALSE(w->StaticNameNote->text().isEmpty());
         t.check(w);
     }},
    {"SignInNewPassword",
     [](WindowTexts& t) {
         auto* w = t.own(new VerifyPassword(t.scoresFolder() + QStringLiteral("/x.txt"), QString()));
         w->show();
         t.check(w);
     }},
    {"SignInPassword",
     [](WindowTexts& t) {
         auto* w = t.own(new VerifyPassword(t.scoresFolder() + QStringLiteral("/x.txt"),
                                            PasswordHash::Hash(QStringLiteral("pw")).value()));
         w->show();
         t.check(w);
     }},
    {"Contents",
     [](WindowTexts& t) {
         TopicsScreen* w = TopicsScreen::Instance();
         w->show();
         t.check(w);
     }},
    {"ExerciseChooser", [](WindowTexts& t) { t.check(t.chooser()); }},
    {"ExerciseChooserExerciseChosen",
     [](WindowTexts& t) {
         Exercise* e = t.chooser();
         e->ListExercises->setCurrentRow(0);
         t.check(e);
     }},
    {"ExerciseChooserRevisionExerciseChosen",
     [](WindowTexts& t) {
         Exercise* e = t.chooser();
         e->ListExercises->setCurrentRow(e->ListExercises->count() - 1);
         t.check(e);
     }},
    {"QuestionWindow",
     [](WindowTexts& t) {
         WindowTexts::QuestionSet(CycleTest::Kind::Interactive, 3);
         Questions* q = Questions::Instance();
         q->show();
         q->ShowRows(1, 3);
         t.check(q);
     },
     false},
    {"AnswerForm", [](WindowTexts& t) { t.answerForm("QWHO3", {}); }},
    {"AnswerFormNumberLineWithPrograms",
     [](WindowTexts& t) {
         t.answerForm("QINT1", {0, 1, 2, 3, 4});
     }},
    {"ResponseCorrect",
     [](WindowTexts& t) { t.response(QStringLiteral("\nWell done!\nYour answer is correct.")); }},
    {"ResponseIncorrect",
     [](WindowTexts& t) {
         t.response(QStringLiteral("Your answer is incorrect.\nPlease compare your working with the solution "
                                   "provided."));
     }},
    {"ScorecardInteractive", [](WindowTexts& t) { t.scorecard(CycleTest::Kind::Interactive); }},
    {"ScorecardExampleSheet", [](WindowTexts& t) { t.scorecard(CycleTest::Kind::Example); }},
    {"ScorecardWorksheetWithSolutions",
     [](WindowTexts& t) { t.scorecard(CycleTest::Kind::WorksheetWithSolutions); }},
    {"QuestionViewer", [](WindowTexts& t) { t.viewer(CycleTest::Kind::Interactive); }},
    {"QuestionViewerWorksheet", [](WindowTexts& t) { t.viewer(CycleTest::Kind::Worksheet); }},
    {"EquationEditor", [](WindowTexts& t) { t.check(EquationEditor::Instance()); }},
    {"ProgressWindow",
     [](WindowTexts& t) {
         InformWindow* w = InformWindow::Instance();
         w->SetMessage(QStringLiteral("Variable set 12"));
         t.check(w);
     },
     false},
    {"PreferencesLaunchPrograms", [](WindowTexts& t) { t.check(t.preferences()); }},
    {"PreferencesResultsNumberAndText",
     [](WindowTexts& t) {
         PrefsWindow* w = t.preferences();
         w->TabPanel1->setCurrentIndex(1);
         t.check(w);
     }},
    {"SelectIcon",
     [](WindowTexts& t) {
         PrefsWindow* prefs = t.preferences();
         AlgebraCompKestal::P().iBevel = 0;
         GetIconWindow* w = GetIconWindow::Instance(prefs);
         w->show();
         t.check(w);
     }},
    {"SaveOptions",
     [](WindowTexts& t) {
         t.resultsFolders();
         SaveOptions* w = t.own(SaveOptions::Instance());
         w->show();
         t.check(w);
     }},
    {"TeacherPassword",
     [](WindowTexts& t) {
         PWord* w = PWord::Instance();
         w->show();
         t.check(w);
     }},
    {"RevisionMaterialInteractive", [](WindowTexts& t) { t.check(t.revisionWindow()); }},
    {"RevisionMaterialExampleSheet",
     [](WindowTexts& t) {
         MiscQuestions* w = t.revisionWindow();
         w->RadioExample->click();
         t.check(w);
     }},
    {"RevisionMaterialWorksheet",
     [](WindowTexts& t) {
         MiscQuestions* w = t.revisionWindow();
         w->RadioWorkAndSol->click();
         t.check(w);
     }},
    {"RevisionMaterialTest",
     [](WindowTexts& t) {
         MiscQuestions* w = t.revisionWindow();
         w->RadioTest->click();
         t.check(w);
     }},
    {"AnalysisOfAStudentsOwnResults",
     [](WindowTexts& t) {
         t.signedInStudent();
         t.writeScores(QStringLiteral("user/results/scores"), "Smith_John", "7A",
                       {WindowTexts::scoreLine("QWHO3", 1, 10, 100, 3.8e9, "3.  Addition")});
         Scores* w = t.analysis(false);
         WindowTexts::Child<QComboBox>(w, QStringLiteral("PopChapters"))->setCurrentIndex(0);
         t.check(w);
     }},
    {"AnalysisTeacherAtOpen",
     [](WindowTexts& t) {
         t.resultsFolders();
         t.check(t.analysis(true));
     }},
    {"AnalysisYearAggregate",
     [](WindowTexts& t) {
         t.resultsFolders();
         Scores* w = t.analysis(true);
         WindowTexts::choose(w, "ScoreLevel", QStringLiteral("Year 7 Aggregate Performance"));
         WindowTexts::Child<QComboBox>(w, QStringLiteral("PopChapters"))->setCurrentIndex(0);
         t.check(w);
     }},
    {"AnalysisClassAggregate",
     [](WindowTexts& t) {
         t.resultsFolders();
         Scores* w = t.analysis(true);
         WindowTexts::choose(w, "ScoreLevel", QStringLiteral("Class Aggregate Performance"));
         WindowTexts::choose(w, "PopClassStud", QStringLiteral("7A"));
         WindowTexts::Child<QComboBox>(w, QStringLiteral("PopChapters"))->setCurrentIndex(0);
         t.check(w);
     }},
    {"AnalysisClassIndividual",
     [](WindowTexts& t) {
         t.resultsFolders();
         Scores* w = t.analysis(true);
         WindowTexts::choose(w, "ScoreLevel", QStringLiteral("Class Individual Performance"));
         WindowTexts::choose(w, "PopClassStud", QStringLiteral("7A"));
         WindowTexts::Child<QComboBox>(w, QStringLiteral("PopChapters"))->setCurrentIndex(0);
         t.check(w);
     }},
    {"AnalysisStudent",
     [](WindowTexts& t) {
         t.resultsFolders();
         t.check(t.analysisOfAStudent());
     }},
    {"AnalysisChapterListOpen",
     [](WindowTexts& t) {
         t.resultsFolders();
         t.checkOpenList(t.analysisOfAStudent(), "PopChapters");
     }},
    {"ViewScoresChapterListOpen",
     [](WindowTexts& t) {
         t.signedInStudent();
         t.checkOpenList(t.analysis(false), "PopChapters");
     }},
    {"RevisionMaterialChapterListOpen",
     [](WindowTexts& t) { t.checkOpenList(t.revisionWindow(), "PopupChapter"); }},
    {"StudentDetails",
     [](WindowTexts& t) {
         t.resultsFolders();
         Scores* w = t.analysisOfAStudent();
         WindowTexts::Click(w, QStringLiteral("pushRetrieve"));
         RetrieveWindow* details = RetrieveWindow::Current();
         ASSERT_NE(details, nullptr);
         ASSERT_TRUE(WindowTexts::WaitFor([details] { return details->isVisible(); }));
         t.check(details);
     }},
    {"About",
     [](WindowTexts& t) {
         AlgebraCompKestal::P().sCopyright = Edition::CopyrightLine(QStringLiteral("year7"));
         AboutWindow* w = AboutWindow::Instance();
         t.own(static_cast<QWidget*>(w));
         w->show();
         t.check(w);
     }},
    {"MessageBox",
     [](WindowTexts& t) {
         QMessageBox* box = t.own(WidgetMessagePresenter::MakeBox(
             nullptr, {QStringLiteral("No Exercise Chosen."), QStringLiteral("Please Note..."),
                       QStringLiteral("Please choose an exercise from the list before clicking OK.")}));
         box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
         box->show();
         t.check(box);
     }},
    {"OpenElsewhereBox",
     [](WindowTexts& t) {
         // The longest of the messages about the record of an open set.
         QMessageBox* box = t.own(WidgetMessagePresenter::MakeBox(
             nullptr,
             {QStringLiteral("Your Exercise Is Open on Another Computer."),
              QStringLiteral("Exercise Open Elsewhere"),
              QStringLiteral(
                  "You are signed in on another computer, or in another window of this program, with the "
                  "exercise 3.  Addition and Subtraction of Whole Numbers open.  Its answers are kept there "
                  "and are not saved or counted here.  Leave the exercise on that computer, or sign in "
                  "again once that program has ended, and every answer you gave there will be kept.")}));
         box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
         box->show();
         t.check(box);
     }},
    {"YesNoBox",
     [](WindowTexts& t) {
         t.script->Then(QStringLiteral("MessageDialog"), [&t](QWidget* w) {
             t.check(w);
             WindowTexts::Click(w, QStringLiteral("CancelButton"));
         });
         WidgetMessagePresenter().AskYesNo(nullptr,
                                           {QStringLiteral("Save the changes?"),
                                            QStringLiteral("Please Note..."),
                                            QStringLiteral("The template has changed.")},
                                           QStringLiteral("Save"), QStringLiteral("Don't Save"), true);
     }},
    {"ThreeWayBox",
     [](WindowTexts& t) {
         t.script->Then(QStringLiteral("MessageDialog"), [&t](QWidget* w) {
             t.check(w);
             WindowTexts::Click(w, QStringLiteral("CancelButton"));
         });
         WidgetMessagePresenter().AskThree(
             nullptr,
             {QStringLiteral("Save the exercise?"), QStringLiteral("Please Note..."),
              QStringLiteral("The exercise is not finished.")},
             QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel"));
     }},
};

const FontCase kFonts[] = {{"DefaultFont", 0}, {"Desktop11pt", 11}};

// Readings that fall short on the light desktop and are kept, each named with why. They
// must still be told apart from their ground.
struct KeptShortfall {
    const char* what;
    std::function<bool(const TextContrast::Reading&)> matches;
};
constexpr double kKeptLeast = 3.0;
const KeptShortfall kKeptOnTheLightDesktop[] = {
    {"a chosen row of a list in the light desktop's own selection colours (Qt's standard palette: white "
     "on blue #308cc6, 3.7 : 1), which the program leaves to the desktop",
     [](const TextContrast::Reading& r) { return r.selected; }},
};

const DesktopCase kDesktops[] = {{"LightDesktop", false}, {"DarkDesktop", true}};

TEST_P(WindowTexts, ShowEveryTextWholeAndReadable) {
    const WindowRow& row = std::get<0>(GetParam());
    const FontCase& font = std::get<1>(GetParam());
    const DesktopCase& desktop = std::get<2>(GetParam());
    row.open(*this);
    ASSERT_EQ(checked, 1) << "the row did not reach its window";
    EXPECT_EQ(captions > 0, row.captioned) << captions << " captions of the window were checked";
    EXPECT_TRUE(unchecked.isEmpty()) << "captions this check cannot lay out: "
                                     << unchecked.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(findings.isEmpty()) << row.name << " at " << font.name << ", " << findings.size()
                                    << " captions cut:\n"
                                    << TextFit::Describe(findings).toStdString();
    EXPECT_TRUE(smallerWrapped.isEmpty())
        << row.name << " at " << font.name
        << ", wrapped texts made smaller: " << smallerWrapped.join(QStringLiteral(", ")).toStdString();
    // A window that draws all its texts on its canvas draws them in its own colours on its
    // own ground, whatever the desktop.
    EXPECT_EQ(!readings.isEmpty(), row.captioned) << readings.size() << " texts of the window were measured";
    EXPECT_TRUE(unmeasured.isEmpty())
        << "texts this check cannot measure: " << unmeasured.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(foreignRows.isEmpty())
        << row.name << " on a " << desktop.name << ", rows of an open list not on its box's ground:\n"
        << foreignRows.join(QStringLiteral("\n")).toStdString();
    QList<TextContrast::Reading> failing;
    for (const TextContrast::Reading& r : TextContrast::Failing(readings)) {
        const bool kept = !desktop.dark && r.ratio >= kKeptLeast &&
                          std::any_of(std::begin(kKeptOnTheLightDesktop), std::end(kKeptOnTheLightDesktop),
                                      [&](const KeptShortfall& k) { return k.matches(r); });
        if (!kept) failing << r;
    }
    EXPECT_TRUE(failing.isEmpty()) << row.name << " on a " << desktop.name << ", " << failing.size()
                                   << " texts that cannot be read:\n"
                                   << TextContrast::Describe(failing).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTexts,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kFonts),
                                            ::testing::ValuesIn(kDesktops)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name + "_" + std::get<2>(info.param).name;
                         });

// The windows once more, as a screen reader and a keyboard user meet them: with the
// program's menu bar on the windows that have it.
class WindowNamesAndKeys : public WindowTexts {
  public:
    void SetUp() override {
        WindowTexts::SetUp();
        App::_NewAppInstance();
        namesAndKeysOnly = true;
    }
    void windowsClosed() override { App::Destroy(); }
};

TEST_P(WindowNamesAndKeys, NameEveryControlAndKeepEachKeyLetterToOne) {
    const WindowRow& row = std::get<0>(GetParam());
    row.open(*this);
    ASSERT_EQ(checked, 1) << "the row did not reach its window";
    EXPECT_TRUE(unnamed.isEmpty()) << row.name << ", " << unnamed.size() << " of " << named
                                   << " controls without a name: "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(sameNames.isEmpty()) << row.name << ", controls of one name: "
                                     << sameNames.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(keyClashes.isEmpty())
        << row.name << ", keyboard letters: " << keyClashes.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(keyFailures.isEmpty())
        << row.name << ", Return and Enter: " << keyFailures.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(unspokenValues.isEmpty())
        << row.name
        << ", boxes that do not say their value: " << unspokenValues.join(QStringLiteral("; ")).toStdString();
    // The rows that show boxes and menus have them read.
    const QString name = QString::fromLatin1(row.name);
    if (name.startsWith(QLatin1String("Analysis")) || name.startsWith(QLatin1String("RevisionMaterial")) ||
        name == QLatin1String("ExerciseChooserExerciseChosen")) {
        EXPECT_GT(boxes, 0) << "no box of the window was read";
    }
    if (name == QLatin1String("Contents")) {
        EXPECT_GT(menuItems, 0) << "no menu item of the window was read";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowNamesAndKeys,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(kFonts[0]),
                                            ::testing::Values(kDesktops[0])),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name);
                         });

// Tab follows the layout: top to bottom, and left to right along a row. Each window's
// controls in the order Tab visits them, once round, starting anywhere (Print Scores is
// not offered without a printer).
struct TabOrderRow {
    const char* window; // a row of the window table
    std::vector<const char*> order;
};

const TabOrderRow kTabOrders[] = {
    {"AnalysisTeacherAtOpen",
     {"ScoreLevel", "PopClassStud", "PopChapters", "RadioAll", "PopFromMM", "PopFromYYYY", "PopToMM",
      "PopToYYYY", "History", "pushExit", "pushOptionsOrExport", "pushExportAsCSV"}},
    {"AnalysisOfAStudentsOwnResults",
     {"PopChapters", "RadioAll", "PopFromMM", "PopFromYYYY", "PopToMM", "PopToYYYY", "History", "pushExit"}},
    {"PreferencesLaunchPrograms",
     {"qt_tabwidget_tabbar", "PushAssign(0)", "EditProg1(0)", "BevelAssign(0)", "PushClear(0)",
      "PushAssign(1)", "EditProg1(1)", "PushAssign(2)", "EditProg1(2)", "PushAssign(3)", "EditProg1(3)",
      "PushAssign(4)", "EditProg1(4)", "PushCancel", "PushOK"}},
    {"PreferencesResultsNumberAndText",
     {"qt_tabwidget_tabbar", "CheckSaveScores", "CheckSaveQandA", "CheckShowOnFile", "CheckComma",
      "CheckSmooth", "PushCancel", "PushOK"}},
};

class WindowTabOrder : public WindowTexts {
  public:
    void SetUp() override {
        WindowTexts::SetUp();
        tabOrderOnly = true;
    }
};

TEST_P(WindowTabOrder, TabFollowsTheLayout) {
    const WindowRow& row = std::get<0>(GetParam());
    const TabOrderRow* expected = nullptr;
    for (const TabOrderRow& t : kTabOrders)
        if (QLatin1String(t.window) == QLatin1String(row.name)) expected = &t;
    ASSERT_NE(expected, nullptr);
    row.open(*this);
    ASSERT_EQ(checked, 1) << "the row did not reach its window";
    QStringList want;
    for (const char* name : expected->order)
        want << QString::fromLatin1(name);
    // The round as Tab went, turned to start where the table starts.
    QStringList got = tabOrder;
    const qsizetype first = got.indexOf(want.first());
    if (first > 0) got = got.mid(first) + got.mid(0, first);
    EXPECT_EQ(got, want) << row.name << ": " << tabOrder.join(QStringLiteral(" > ")).toStdString();
}

std::vector<WindowRow> tabOrderRows() {
    std::vector<WindowRow> rows;
    for (const TabOrderRow& t : kTabOrders)
        for (const WindowRow& r : kRows)
            if (QLatin1String(t.window) == QLatin1String(r.name)) rows.push_back(r);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTabOrder,
                         ::testing::Combine(::testing::ValuesIn(tabOrderRows()), ::testing::Values(kFonts[0]),
                                            ::testing::Values(kDesktops[0])),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name);
                         });

} // namespace
