// The fitting of captions that do not fit their controls as laid out.
#include "Controls.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

using velquin::test::ShellFixture;

namespace {

// Captions that do not fit their control as laid out are fitted as the window opens:
// into free room on the side away from their alignment, short of the next control and
// of the window's edge, else smaller. Widths are made from the font's own measures, so
// the cases hold for any installed font.
class FittedCaptions : public ShellFixture {
  protected:
    QWidget window;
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
        int width;     // of the label as laid out
        int neighbour; // the gap to the control beside it on its growing side; -1 for none
        bool widened;  // else made smaller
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
        const QRect area = b->style()->subElementRect(
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt,
            b);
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

} // namespace
