// The standard-look controls and the control procedures windows share.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "ShellFixture.h"
#include "StoredPictures.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>
#include <functional>

using velquin::test::ShellFixture;

namespace {

class StandardControls : public ShellFixture {
  protected:
    QWidget window;
};

TEST_F(StandardControls, ButtonsTakeTheStandardSizeWhenTheWindowOpens) {
    auto* standard = new CrossPlatformPushButton(QStringLiteral("OK"), &window);
    standard->setGeometry(10, 10, 100, 30);
    auto* fontOnly = new CrossPlatPushButtonFont(QStringLiteral("Assign"), &window);
    fontOnly->setGeometry(10, 50, 120, 30);
    int opened = 0;
    QObject::connect(standard, &CrossPlatformPushButton::Open, [&] {
        ++opened;
        EXPECT_EQ(standard->size(), QSize(68, 20)) << "the look is applied before the window's own handler";
    });
    window.show();
    EXPECT_EQ(standard->size(), QSize(68, 20));
    EXPECT_EQ(fontOnly->size(), QSize(120, 20));
    EXPECT_EQ(opened, 1);
    window.hide();
    window.show();
    EXPECT_EQ(opened, 1) << "Open is raised once";
}

TEST_F(StandardControls, TextSizesAndTheComboFont) {
    auto* label = new CrossPlatformStatic(QStringLiteral("Name:"), &window);
    auto* combo = new CrossPlatformCombo(&window);
    auto* popup = new CrossPlatPopupMenu(&window);
    auto* later = new CrossRadioButton(QStringLiteral("Last Attempt"), &window);
    later->hide();
    window.show();
    // Sizes are in the layouts' unit: text 12 pixels high, whatever the screen's dpi.
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_EQ(combo->font().pixelSize(), 12);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_FALSE(popup->isEditable());
    EXPECT_EQ(popup->font().pixelSize(), 12);
    // A control first shown after its window opened takes the same size.
    later->show();
    EXPECT_EQ(later->font().pixelSize(), 12);
}

// Captions that do not fit their control as laid out are fitted as the window opens:
// into free room on the side away from their alignment, short of the next control and
// of the window's edge, else smaller. Widths are made from the font's own measures, so
// the cases hold for any installed font.
class FittedCaptions : public StandardControls {
  protected:
    QFont font12() const {
        QFont f = QApplication::font();
        f.setPixelSize(12);
        return f;
    }
    int textWidth(const QString& text) const { return QFontMetrics(font12()).horizontalAdvance(text); }
    QLabel* label(const QString& text, const QRect& at, Qt::Alignment align) {
        auto* l = new QLabel(text, &window);
        l->setFont(font12());
        l->setAlignment(align | Qt::AlignVCenter);
        l->setGeometry(at);
        return l;
    }
    QWidget* block(const QRect& at) {
        auto* w = new QWidget(&window);
        w->setGeometry(at);
        return w;
    }
};

TEST_F(FittedCaptions, ATextTakesTheRoomBesideItOrGetsSmaller) {
    const QString text = QStringLiteral("Icon Image Offset:");
    const int need = textWidth(text);
    struct Case {
        const char* row;
        Qt::Alignment align;
        int width;       // of the label as laid out
        int neighbour;   // the gap to the control beside it on its growing side; -1 for none
        bool widened;    // else made smaller
    };
    const Case cases[] = {
        {"fits: kept as laid out", Qt::AlignLeft, need + 6, -1, false},
        {"left-aligned, room on the right", Qt::AlignLeft, need - 10, 40, true},
        {"right-aligned, room on the left", Qt::AlignRight, need - 10, 40, true},
        {"centred, room on both sides", Qt::AlignHCenter, need - 10, 40, true},
        {"left-aligned, the next control too close", Qt::AlignLeft, need - 10, 6, false},
        {"right-aligned, the next control too close", Qt::AlignRight, need - 10, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QWidget* old = window.findChild<QWidget*>(QStringLiteral("content"));
        delete old;
        window.hide();
        window.resize(need * 3 + 200, 120);
        const int left = need + 100;
        const QRect laidOut(left, 40, c.width, 20);
        QLabel* l = label(text, laidOut, c.align);
        l->setObjectName(QStringLiteral("content"));
        QWidget* next = nullptr;
        if (c.neighbour >= 0) {
            const bool onRight = !(c.align & Qt::AlignRight);
            next = onRight ? block(QRect(laidOut.right() + 1 + c.neighbour, 38, 80, 24))
                           : block(QRect(left - c.neighbour - 80, 38, 80, 24));
            next->show();
        }
        window.show();
        const QRect now = l->geometry();
        EXPECT_GE(now.width(), l->sizeHint().width()) << "the text fits its control";
        if (c.width >= need + 6) {
            EXPECT_EQ(now, laidOut);
            EXPECT_EQ(l->font(), font12());
        } else if (c.widened) {
            EXPECT_EQ(l->font(), font12()) << "kept its size";
            EXPECT_GT(now.width(), laidOut.width());
            if (c.align & Qt::AlignLeft) {
                EXPECT_EQ(now.left(), laidOut.left());
            }
            if (c.align & Qt::AlignRight) {
                EXPECT_EQ(now.right(), laidOut.right());
            }
            if (c.align & Qt::AlignHCenter) {
                EXPECT_LE(std::abs(now.center().x() - laidOut.center().x()), 1);
            }
            ASSERT_NE(next, nullptr);
            EXPECT_FALSE(now.adjusted(-3, 0, 3, 0).intersects(next->geometry()));
        } else {
            EXPECT_LT(l->font().pixelSize(), 12) << "made smaller";
            EXPECT_GE(l->font().pixelSize(), 9) << "never unreadable";
            EXPECT_FALSE(now.intersects(next->geometry()));
        }
        delete next;
    }
}

TEST_F(FittedCaptions, TheWindowsEdgeBoundsTheRoomAndAColumnKeepsOneSize) {
    window.resize(300, 200);
    // Right-aligned captions in one column, the first too long for its room at the
    // window's left edge.
    const QString longCaption = QStringLiteral("Icon Image Offset Horizontal:");
    const int right = 10 + textWidth(longCaption) - 20;
    QLabel* first = label(longCaption, QRect(10, 20, right - 10, 20), Qt::AlignRight);
    QLabel* second = label(QStringLiteral("Vertical:"), QRect(10, 50, right - 10, 20), Qt::AlignRight);
    QLabel* elsewhere = label(QStringLiteral("Size:"), QRect(right + 60, 50, 60, 20), Qt::AlignLeft);
    window.show();
    EXPECT_GE(first->x(), 4) << "not past the window's edge";
    EXPECT_GE(first->width(), first->sizeHint().width());
    EXPECT_LT(first->font().pixelSize(), 12);
    EXPECT_EQ(second->font(), first->font()) << "one size in the column";
    EXPECT_EQ(second->geometry(), QRect(10, 50, right - 10, 20));
    EXPECT_EQ(elsewhere->font(), font12()) << "another column keeps its size";
}

TEST_F(FittedCaptions, ButtonsAndCheckBoxesUnderALargerDesktopFont) {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(16);
    QApplication::setFont(large);
    auto* button = new CrossPlatformPushButton(QStringLiteral("Generate Solutions"), &window);
    button->move(100, 100);
    auto* box = new QCheckBox(QStringLiteral("Use Comma as Thousands Digit Separator"), &window);
    box->setGeometry(20, 20, 200, 20);
    window.resize(500, 160);
    window.show();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(button), static_cast<QAbstractButton*>(box)}) {
        SCOPED_TRACE(b->text().toStdString());
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect area = b->style()->subElementRect(qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                                  : QStyle::SE_PushButtonContents,
                                                      &opt, b);
        EXPECT_LE(b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width(), area.width());
        EXPECT_LE(b->geometry().right(), window.width() - 4);
    }
    EXPECT_GE(box->width(), 200);
    EXPECT_EQ(box->x(), 20) << "a check box grows to the right of its box";
    QApplication::setFont(desktop);
}

TEST_F(FittedCaptions, ACaptionShownAfterItsWindowOpenedIsFittedToo) {
    window.resize(400, 100);
    const QString text = QStringLiteral("of Class:");
    QLabel* later = label(QStringLiteral("of:"), QRect(200, 10, textWidth(text) - 12, 20), Qt::AlignRight);
    later->hide();
    window.show();
    // Hidden and shown again, as a window that is closed and opened once more.
    window.hide();
    window.show();
    // The window gives the hidden caption its text, then shows it.
    later->setText(text);
    later->show();
    EXPECT_GE(later->width(), later->sizeHint().width());
    EXPECT_EQ(later->geometry().right(), 200 + textWidth(text) - 12 - 1) << "grown to the left";
    EXPECT_EQ(later->font(), font12());
}

TEST_F(FittedCaptions, ACaptionMadeSmallerComesBackWhenItsTextIsShortAgain) {
    window.resize(200, 100);
    QLabel* l = label(QStringLiteral("Total:"), QRect(4, 10, 80, 20), Qt::AlignLeft);
    auto* next = block(QRect(90, 10, 100, 20));
    Q_UNUSED(next);
    window.show();
    EXPECT_EQ(l->font(), font12());
    l->setText(QStringLiteral("Total Questions in the Test:"));
    Controls::FitTexts(&window);
    EXPECT_LT(l->font().pixelSize(), 12);
    l->setText(QStringLiteral("Total:"));
    Controls::FitTexts(&window);
    EXPECT_EQ(l->font(), font12());
}

// A wrapped text takes the lines it needs at its size: the free room under it, then room
// made under it, the controls below moving down and the window growing by as much.
TEST_F(FittedCaptions, AWrappedTextTakesTheLinesItNeedsAndWhatIsBelowMovesDown) {
    const QString text =
        QStringLiteral("Use the horizontal and vertical icon image offsets so at least one of the "
                       "icons below appears to be visually centred in a button.\n");
    const int lineHeight = QFontMetrics(font12()).lineSpacing();
    // The height the text needs at the label's width; its closing line break draws nothing.
    const int need =
        QFontMetrics(font12())
            .boundingRect(QRect(0, 0, 200, 10000), Qt::AlignLeft | Qt::TextWordWrap, text.trimmed())
            .height();
    ASSERT_GE(need, 3 * lineHeight) << "a text of several lines at the label's width";
    enum class Holder { Window, FixedWindow, Panel, TabPage, ScreenTallWindow };
    struct Case {
        const char* row;
        Holder holder;
        int laidOutHeight; // of the label
        int gapBelow;      // to the control under it
        bool smaller;      // its text made smaller: no room could be made
    };
    const Case cases[] = {
        {"fits: kept as laid out", Holder::Window, need + 2, 12, false},
        {"the free room under it is enough", Holder::Window, need - 6, 20, false},
        {"controls below move down and the window grows", Holder::Window, need - 3 * lineHeight / 2, 12,
         false},
        {"a window of a fixed size is fixed at its new height", Holder::FixedWindow, lineHeight, 12, false},
        {"a panel grows and what is under the panel moves down", Holder::Panel, lineHeight, 12, false},
        {"a tab panel grows for its page", Holder::TabPage, lineHeight, 12, false},
        {"a window as tall as the screen makes its text smaller", Holder::ScreenTallWindow, lineHeight, 12,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QWidget top;
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        const int windowHeight = c.holder == Holder::ScreenTallWindow ? screenHeight : 300;
        top.resize(400, windowHeight);
        if (c.holder == Holder::FixedWindow) top.setFixedSize(400, windowHeight);
        // The label's container: the window, a panel on it, or the first page of a tab panel.
        QWidget* holder = &top;
        QWidget* outer = nullptr; // the control placed on the window that holds the label
        if (c.holder == Holder::Panel) {
            outer = holder = new QWidget(&top);
            holder->setGeometry(10, 10, 380, 200);
        } else if (c.holder == Holder::TabPage) {
            auto* tabs = new QTabWidget(&top);
            tabs->setGeometry(10, 10, 380, 200);
            holder = new QWidget;
            tabs->addTab(holder, QStringLiteral("One"));
            tabs->addTab(new QWidget, QStringLiteral("Two"));
            outer = tabs;
        }
        auto* l = new QLabel(text, holder);
        l->setFont(font12());
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(10, 10, 200, c.laidOutHeight);
        const QRect under(10, 10 + c.laidOutHeight + c.gapBelow, 100, 20);
        auto* below = new QWidget(holder);
        below->setGeometry(under);
        QWidget* beside = new QWidget(holder);
        beside->setGeometry(260, 10, 60, 20);
        QWidget* windowBelow = outer ? new QWidget(&top) : nullptr;
        if (windowBelow) windowBelow->setGeometry(10, 230, 100, 20);
        top.show();

        EXPECT_EQ(l->geometry().topLeft(), QPoint(10, 10));
        EXPECT_EQ(l->width(), 200);
        EXPECT_EQ(beside->geometry(), QRect(260, 10, 60, 20)) << "a control beside it stays";
        EXPECT_EQ(Controls::TextMadeSmaller(l), c.smaller);
        if (c.smaller) {
            EXPECT_LT(l->font().pixelSize(), 12);
            EXPECT_EQ(top.height(), windowHeight) << "no taller than the screen";
            continue;
        }
        EXPECT_EQ(l->font(), font12()) << "kept its size";
        EXPECT_GE(l->height(), need) << "every line shows";
        EXPECT_LE(l->height(), std::max(c.laidOutHeight, need + c.gapBelow)) << "no more than it needs";
        // What the label took beyond the room it had, everything under it moved down by.
        const int moved = below->y() - under.y();
        // The label may reach down to 4 pixels above the next control: of a gap of g rows
        // it takes g - 3.
        EXPECT_EQ(moved, std::max(0, need - c.laidOutHeight - (c.gapBelow - 3)));
        EXPECT_GE(below->y(), l->geometry().bottom() + 4) << "clear of the text";
        EXPECT_EQ(top.height(), windowHeight + moved);
        if (c.holder == Holder::FixedWindow) {
            EXPECT_EQ(top.minimumHeight(), top.height());
            EXPECT_EQ(top.maximumHeight(), top.height());
        }
        if (outer) {
            EXPECT_EQ(outer->height(), 200 + moved);
            EXPECT_EQ(windowBelow->y(), 230 + moved) << "under the panel moves down too";
            EXPECT_GE(holder->height(), below->geometry().bottom() + 1) << "the page holds what moved";
        }
        // Shown again, the window stays as it was fitted.
        const QSize fitted = top.size();
        top.hide();
        top.show();
        EXPECT_EQ(top.size(), fitted);
    }
}

// A control with a ground of its own takes the light palette that ground belongs to: on a
// light desktop the desktop's own, so that nothing changes there; on a dark desktop the
// style's light one, keeping only the desktop's selection colours.
TEST_F(StandardControls, AnOwnGroundBringsTheLightPaletteItBelongsTo) {
    const QPalette desktop = QApplication::palette();
    ASSERT_TRUE(Controls::IsLightPalette(desktop));
    const QColor cyan(128, 255, 255);
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(72, 72, 72), QColor(28, 28, 28),
                  QColor(40, 40, 40), QColor(238, 238, 236), Qt::white, QColor(45, 45, 45), QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    ASSERT_FALSE(Controls::IsLightPalette(dark));
    struct Row {
        const char* desktop;
        QPalette palette;
        QColor noteGround; // what a control given no ground colour stands on
    };
    const QColor styleLight = QApplication::style()->standardPalette().color(QPalette::Window);
    for (const Row& row : {Row{"light", desktop, desktop.color(QPalette::Window)}, Row{"dark", dark, styleLight}}) {
        SCOPED_TRACE(row.desktop);
        QApplication::setPalette(row.palette);
        QWidget window;
        auto* ground = new QWidget(&window);
        Controls::SetOwnGround(ground, cyan);
        auto* note = new QLabel(QStringLiteral("Note"), &window);
        Controls::SetOwnGround(note);
        auto* box = new QCheckBox(QStringLiteral("All Attempts"), ground);
        const QPalette p = box->palette();
        EXPECT_TRUE(ground->autoFillBackground());
        EXPECT_EQ(ground->palette().color(QPalette::Window), cyan);
        // Everything on the ground is drawn dark on light, the inside of a box too.
        EXPECT_TRUE(Controls::IsLightPalette(p));
        EXPECT_GT(p.color(QPalette::Base).lightness(), p.color(QPalette::Text).lightness());
        EXPECT_GT(p.color(QPalette::Button).lightness(), p.color(QPalette::ButtonText).lightness());
        EXPECT_EQ(p.color(QPalette::Highlight), row.palette.color(QPalette::Highlight));
        EXPECT_EQ(note->palette().color(QPalette::Window), row.noteGround);
        if (row.palette == desktop) {
            // On a light desktop only the ground's colour differs from the desktop's.
            QPalette expected = desktop;
            expected.setColor(QPalette::Window, cyan);
            for (int role = 0; role < int(QPalette::NColorRoles); ++role)
                EXPECT_EQ(p.color(QPalette::ColorRole(role)), expected.color(QPalette::ColorRole(role))) << role;
        }
    }
    QApplication::setPalette(desktop);
}

TEST_F(StandardControls, QuestionScrollBarOpensAtTheCurrentQuestion) {
    for (int question : {1, 7}) {
        SCOPED_TRACE(question);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = question;
        K.LastValue = 0;
        QWidget holder;
        auto* bar = new ScrollBarQuesWin(&holder);
        holder.show();
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), question);
        EXPECT_EQ(bar->value(), question);
        EXPECT_EQ(bar->pageStep(), 1);
        EXPECT_EQ(K.LastValue, question);
    }
}

// Every caption of a question box gets an Alt key of its own: the first letter that no
// earlier caption, no caption's own letter and no given letter (a menu title's) has.
TEST(KeyLetters, EachCaptionGetsAFreeLetterOfItsOwn) {
    struct Case {
        const char* name;
        QStringList captions;
        QString taken;
        QStringList expected;
    };
    const Case cases[] = {
        {"first letters", {"Save", "Don't Save"}, "", {"&Save", "&Don't Save"}},
        {"a first letter taken moves on",
         {"Save", "Save As...", "Cancel"},
         "",
         {"&Save", "S&ave As...", "&Cancel"}},
        {"a caption's own letter is kept and counted",
         {"Yes", "E&xit", "Exit Now"},
         "",
         {"&Yes", "E&xit", "&Exit Now"}},
        {"letters taken elsewhere", {"Edit", "Find"}, "ef", {"E&dit", "F&ind"}},
        {"an ampersand shown as one stays", {"Q && A", "Quit"}, "", {"&Q && A", "Q&uit"}},
        {"no free letter leaves the caption", {"Ab", "Ba", "AB"}, "", {"&Ab", "&Ba", "AB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Controls::WithKeyLetters(c.captions, c.taken), c.expected);
    }
    EXPECT_EQ(Controls::KeyLetter(QStringLiteral("E&xit")), QLatin1Char('x'));
    EXPECT_EQ(Controls::KeyLetter(QStringLiteral("Q && A")), QChar());
}

// Outside a dialog, with a shortcut of its own for Return (as the analysis window has):
// a focused icon button takes Return and the default is not drawn as one meanwhile; with
// the focus on a field the window's Return presses the default, drawn so again.
TEST_F(StandardControls, AFocusedButtonTakesReturnBeforeTheWindowsShortcut) {
    Controls::InstallButtonKeys();
    auto* field = new QLineEdit(&window);
    auto* icon = new QToolButton(&window);
    icon->setFocusPolicy(Qt::StrongFocus);
    auto* exit = new CrossPlatformPushButton(QStringLiteral("E&xit"), &window);
    exit->setDefault(true);
    field->setGeometry(10, 10, 100, 22);
    icon->setGeometry(10, 40, 22, 22);
    exit->setGeometry(10, 70, 68, 20);
    int icons = 0, exits = 0;
    QObject::connect(icon, &QToolButton::clicked, [&] { ++icons; });
    QObject::connect(exit, &QPushButton::clicked, [&] { ++exits; });
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), &window);
    QObject::connect(shortcut, &QShortcut::activated, exit, &QPushButton::click);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    icon->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(exit->isDefault()) << "the default is drawn as one while the icon has the focus";
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(exits, 0);
    field->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(exit->isDefault());
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(StandardControls, ListRemoveMovesTheSelection) {
    struct Case {
        const char* row;
        int rows;
        int selected;
        int countAfter;
        int selectedAfter;
    };
    const Case cases[] = {
        {"middle of three", 3, 1, 2, 1},
        {"last of three", 3, 2, 2, 1},
        {"only row", 1, 0, 0, -1},
        {"nothing selected", 3, -1, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QListWidget list;
        for (int k = 0; k < c.rows; ++k)
            list.addItem(QStringLiteral("row %1").arg(k));
        list.setCurrentRow(c.selected);
        const QString third = c.rows == 3 ? list.item(2)->text() : QString();
        ChangePresentation1::ListRemove(&list);
        EXPECT_EQ(list.count(), c.countAfter);
        const int now = list.currentItem() && list.currentItem()->isSelected() ? list.currentRow() : -1;
        EXPECT_EQ(now, c.selectedAfter);
        if (QString(c.row) == QStringLiteral("middle of three")) {
            EXPECT_EQ(list.item(1)->text(), third);
        }
    }
}

TEST_F(StandardControls, ListButtonsFollowTheSelection) {
    QListWidget list;
    QPushButton remove, up, down;
    struct Case {
        const char* row;
        int rows;
        int selected;
        bool removeOn, upOn, downOn;
    };
    const Case cases[] = {
        {"nothing selected", 3, -1, false, false, false}, {"one row selected", 1, 0, true, false, false},
        {"first of three", 3, 0, true, false, true},      {"middle of three", 3, 1, true, true, true},
        {"last of three", 3, 2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        list.clear();
        for (int k = 0; k < c.rows; ++k)
            list.addItem(QString::number(k));
        list.setCurrentRow(c.selected);
        ChangePresentation1::CheckEnablePushForListBox(&list, &remove, &up, &down);
        EXPECT_EQ(remove.isEnabled(), c.removeOn);
        EXPECT_EQ(up.isEnabled(), c.upOn);
        EXPECT_EQ(down.isEnabled(), c.downOn);
    }
}

TEST_F(StandardControls, FillersAndFindMatch) {
    QComboBox classes;
    ChangePresentation1::FillComboClass(&classes);
    ChangePresentation1::FillComboClass(&classes);
    ASSERT_EQ(classes.count(), 12) << "filled once";
    EXPECT_EQ(classes.itemText(0), QStringLiteral("7A"));
    EXPECT_EQ(classes.itemText(11), QStringLiteral("7L"));

    QComboBox years;
    ChangePresentation1::FillPopYears(&years, 2005);
    EXPECT_EQ(years.count(), 1);
    years.clear();
    ChangePresentation1::FillPopYears(&years, 2008);
    QStringList texts;
    for (int k = 0; k < years.count(); ++k)
        texts << years.itemText(k);
    EXPECT_EQ(texts, QStringList({"2005", "2006", "2007", "2008"}));

    QComboBox months;
    ChangePresentation1::FillPopMonths(&months);
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(months.itemText(8), QStringLiteral("September"));

    QComboBox popup;
    popup.addItems({"Alpha", "Beta", "beta", "Gamma"});
    popup.setCurrentIndex(3);
    ChangePresentation1::PopUpFindMatch(QStringLiteral("Delta"), &popup);
    EXPECT_EQ(popup.currentIndex(), 3) << "no match keeps the selection";
    ChangePresentation1::PopUpFindMatch(QStringLiteral("BETA"), &popup);
    EXPECT_EQ(popup.currentIndex(), 1) << "the first equal row, ignoring case";
}

TEST_F(StandardControls, ShowAndEnableTogether) {
    window.show();
    QPushButton button(&window);
    QLabel label(&window);
    QComboBox popup(&window);
    ChangePresentation1::ShowPushBut(false, &button);
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(button.isEnabled());
    ChangePresentation1::ShowPushBut(true, &button);
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(button.isEnabled());
    ChangePresentation1::EnabStatPop(false, &label, &popup);
    EXPECT_FALSE(label.isEnabled());
    EXPECT_FALSE(popup.isEnabled());
}

TEST_F(StandardControls, DialogButtonsAndTheEditionPicture) {
    window.resize(400, 200);
    QPushButton ok(&window), cancel(&window);
    ok.setGeometry(0, 160, 68, 20);
    cancel.setGeometry(0, 160, 68, 20);
    ChangePresentation1::PushButOKPos(&ok, &window);
    ChangePresentation1::PushButCancelPos(&cancel, &window);
    EXPECT_EQ(ok.x(), 312);
    EXPECT_EQ(cancel.x(), 232);
    EXPECT_EQ(ok.y(), 160);

    BackdropCanvas canvas(&window);
    canvas.resize(10, 10);
    ChangePresentation1::CanvPic(&canvas);
    EXPECT_EQ(canvas.size(), QSize(year7ball2().Width(), year7ball2().Height()));
    EXPECT_EQ(canvas.Backdrop().image(), year7ball2().image());
}

// ---- Drop-down boxes that say their value ------------------------------------------

// What a screen reader is given for a box: the label it is labelled by and the value it
// is told, read through the box's accessible object.
struct Spoken {
    QString label;
    QString value;
};
Spoken spokenBox(QComboBox* box) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    if (!a) return {};
    const auto labels = a->relations(QAccessible::Label);
    return {labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name),
            a->text(QAccessible::Description)};
}

// Each way a box's value changes, with the value a reader is then given. The program's
// own fillers change rows with the box's signals blocked.
TEST_F(StandardControls, ABoxSaysItsValueWithItsLabelOnFocusAndAfterEveryChange) {
    struct Case {
        const char* name;
        std::function<void(QComboBox*)> change;
        const char* value;
    };
    auto blocked = [](QComboBox* b, std::function<void(QComboBox*)> f) {
        const QSignalBlocker block(b);
        f(b);
    };
    const Case cases[] = {
        {"Down key", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Down); }, "6"},
        {"End key", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_End); }, "8"},
        {"chosen by the program", [](QComboBox* b) { b->setCurrentIndex(2); }, "7"},
        {"chosen with signals blocked",
         [&](QComboBox* b) { blocked(b, [](QComboBox* c) { c->setCurrentIndex(3); }); }, "8"},
        {"rows replaced with signals blocked",
         [&](QComboBox* b) {
             blocked(b, [](QComboBox* c) {
                 c->clear();
                 c->addItems({QStringLiteral("12"), QStringLiteral("13")});
             });
         },
         "12"},
        {"rows cleared with signals blocked",
         [&](QComboBox* b) { blocked(b, [](QComboBox* c) { c->clear(); }); }, ""},
        {"current row's text changed", [](QComboBox* b) { b->setItemText(0, QStringLiteral("five")); },
         "five"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget w;
        auto* label = new QLabel(QStringLiteral("From &question:"), &w);
        auto* box = new CrossPlatPopupMenu(&w);
        auto* other = new QLineEdit(&w);
        label->setGeometry(10, 10, 100, 22);
        box->setGeometry(120, 10, 70, 22);
        other->setGeometry(10, 40, 100, 22);
        Controls::NameByLabel(label, box);
        box->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(spokenBox(box).label, QStringLiteral("From question:"));
        EXPECT_EQ(spokenBox(box).value, QStringLiteral("5")) << "on focus";
        c.change(box);
        QApplication::processEvents(); // the box is drawn with its new row
        EXPECT_EQ(spokenBox(box).value, QString::fromLatin1(c.value)) << "after the change, with the focus";
        other->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(spokenBox(box).value, QString::fromLatin1(c.value)) << "when the focus comes back";
    }
}

// A value changed while the box has no focus is read again as the focus comes to it,
// and the typed text of a box that takes typing is its value.
TEST_F(StandardControls, ABoxChangedOutOfSightSaysItsNewValueAsTheFocusComes) {
    auto* popup = new CrossPlatPopupMenu(&window);
    auto* combo = new CrossPlatformCombo(&window);
    popup->setGeometry(10, 10, 100, 22);
    combo->setGeometry(10, 40, 100, 22);
    popup->addItems({QStringLiteral("2005"), QStringLiteral("2006")});
    combo->addItems({QStringLiteral("7A"), QStringLiteral("7B")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    popup->hide();
    {
        const QSignalBlocker block(popup);
        popup->setCurrentIndex(1);
    }
    QApplication::processEvents();
    popup->show();
    popup->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spokenBox(popup).value, QStringLiteral("2006"));
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo, QStringLiteral("x"));
    EXPECT_EQ(spokenBox(combo).value, combo->currentText());
    EXPECT_TRUE(spokenBox(combo).value.endsWith(QLatin1Char('x'))) << spokenBox(combo).value.toStdString();
}

TEST(SystemValues, DoubleClickTimeInTicks) {
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    EXPECT_EQ(UF::RetrieveDbleClickTime(), ms * 60 / 1000);
}

// A window placed before it is framed must still leave room for its title bar.
TEST(SystemValues, TitleHeightBeforeTheWindowIsFramed) {
    QWidget hidden;
    const int styleBar = hidden.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &hidden);
    EXPECT_GT(styleBar, 0);
    EXPECT_EQ(UF::GetTitleHeight(&hidden), styleBar);
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    EXPECT_EQ(UF::GetTitleHeight(&frameless), 0);
    QWidget child(&hidden);
    EXPECT_EQ(UF::GetTitleHeight(&child), 0);
    hidden.show();
    EXPECT_GT(UF::GetTitleHeight(&hidden), 0);
    // Placed by the rules, the content starts below the available top by the bar.
    ChangePresentation1::SetWinFitEntire(&hidden);
    EXPECT_EQ(hidden.geometry().top(), Placement::MainScreen().AvailableTop + UF::GetTitleHeight(&hidden));
}

TEST(StoredPictureSet, EachPictureIsMadeOnceWithItsSize) {
    const fw::Picture& first = calcgrey();
    const fw::Picture& second = calcgrey();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(StoredPictures::LoadCount(QStringLiteral("calcgrey")), 1);
    for (int number : {168, 169, 170, 171, 172, 177, 178, 179, 180, 181, 182, 183}) {
        const fw::Picture* p = StoredPictures::ByResourceNumber(number);
        ASSERT_NE(p, nullptr) << number;
        EXPECT_EQ(p->Width(), 16) << number;
        EXPECT_EQ(p->Height(), 16) << number;
    }
    EXPECT_EQ(StoredPictures::ByResourceNumber(173), &year7ball2());
    EXPECT_EQ(StoredPictures::ResourceNumber(QStringLiteral("year7ball2")), 173);
    EXPECT_EQ(StoredPictures::ByResourceNumber(174), nullptr);
    EXPECT_EQ(StoredPictures::IconOfIndex(0), &calcgrey());
    EXPECT_EQ(StoredPictures::IconOfIndex(11), &Rocket16x16No5());
    EXPECT_EQ(StoredPictures::IconOfIndex(12), nullptr);
    EXPECT_EQ(StoredPictures::SlotDefault(3), &quadgraph());
    EXPECT_NE(calcgrey().image(), calcblue().image());
}

} // namespace
