#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <vector>

namespace velquin::test::TextFit {

namespace {

// An antialiased edge lighter than this is not counted as ink.
constexpr int kInkAlpha = 64;

// The buttons' own option builders are protected; a pointer to the member, named through
// a class that makes it public, calls the button's own.
struct PushOpener : QPushButton {
    using QPushButton::initStyleOption;
};
struct CheckOpener : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioOpener : QRadioButton {
    using QRadioButton::initStyleOption;
};

template <typename Opener, typename Button> QStyleOptionButton optionOf(const Button* button) {
    QStyleOptionButton opt;
    void (Button::*init)(QStyleOptionButton*) const = &Opener::initStyleOption;
    (button->*init)(&opt);
    return opt;
}

QString nameOf(const QWidget* w) {
    return ControlName(w);
}

QString sizeOf(const QFont& f) {
    if (f.pointSizeF() > 0) return QString::number(f.pointSizeF()) + QStringLiteral("pt");
    return QString::number(f.pixelSize()) + QStringLiteral("px");
}

// A caption as its control paints it: the text, the rectangle it is laid out in (in the
// control's coordinates) and the drawing flags.
struct Caption {
    QString text;
    QRect area;
    int flags = 0;
    // Drawn as a text document (rich text, or a label whose text can be selected), as
    // HTML when `rich`; otherwise as a styled item text.
    bool document = false;
    bool rich = false;
};

int mnemonicFlags(const QWidget* w, const QStyleOption& opt) {
    int flags = Qt::TextShowMnemonic;
    if (!w->style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, w)) flags |= Qt::TextHideMnemonic;
    return flags;
}

// QLabel's paint: the contents less the margin and the indent (a framed label without
// an indent of its own is indented by half an "x"), the alignment made visual, the
// mnemonic shown only when the label has a buddy. Rich text, and text that can be
// selected, is laid out as a document of the area's width instead.
std::optional<Caption> labelCaption(const QLabel* label, QStringList* unchecked) {
    const QString text = label->text();
    if (text.isEmpty()) return std::nullopt;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const bool document = rich || (label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse);
    if (document && label->buddy() && text.contains(u'&')) {
        if (unchecked) *unchecked << nameOf(label) + QStringLiteral(" (a document with a mnemonic)");
        return std::nullopt;
    }
    const int m = label->margin();
    QRect area = label->contentsRect().adjusted(m, m, -m, -m);
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = int(QStyle::visualAlignment(direction, label->alignment()));
    int indent = label->indent();
    if (indent < 0 && label->frameWidth()) indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (indent > 0) {
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    // The label keeps its wrapping and tab expansion among its alignment flags, which
    // alignment() leaves out.
    int flags = align | Qt::TextExpandTabs |
                (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    if (label->buddy() && text.contains(u'&')) {
        QStyleOption opt;
        opt.initFrom(label);
        flags |= mnemonicFlags(label, opt);
    }
    return Caption{text, area, flags, document, rich};
}

// A style sheet's "text-align" of a push button replaces the centring.
int pushButtonHorizontal(const QPushButton* button) {
    static const QRegularExpression align(QStringLiteral("text-align\\s*:\\s*(left|right|center)"));
    const QRegularExpressionMatch m = align.match(button->styleSheet());
    if (!m.hasMatch() || m.captured(1) == QStringLiteral("center")) return Qt::AlignHCenter;
    return m.captured(1) == QStringLiteral("left") ? Qt::AlignLeft : Qt::AlignRight;
}

std::optional<Caption> buttonCaption(const QAbstractButton* button, QStringList* unchecked) {
    const QString text = button->text();
    if (text.isEmpty()) return std::nullopt;
    auto iconBeside = [&] {
        if (unchecked) *unchecked << nameOf(button) + QStringLiteral(" (icon beside its text)");
        return std::nullopt;
    };
    QStyle* style = button->style();
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        const QStyleOptionButton opt = optionOf<PushOpener>(push);
        if (!opt.icon.isNull()) return iconBeside();
        const QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        return Caption{text, area, Qt::AlignVCenter | pushButtonHorizontal(push) | mnemonicFlags(push, opt)};
    }
    auto boxed = [&](const QStyleOptionButton& opt, QStyle::SubElement contents) -> std::optional<Caption> {
        if (!opt.icon.isNull()) return iconBeside();
        const QRect area = style->subElementRect(contents, &opt, button);
        const int align = int(QStyle::visualAlignment(opt.direction, Qt::AlignLeft | Qt::AlignVCenter));
        return Caption{text, area, align | mnemonicFlags(button, opt)};
    };
    if (auto* check = qobject_cast<const QCheckBox*>(button))
        return boxed(optionOf<CheckOpener>(check), QStyle::SE_CheckBoxContents);
    if (auto* radio = qobject_cast<const QRadioButton*>(button))
        return boxed(optionOf<RadioOpener>(radio), QStyle::SE_RadioButtonContents);
    auto* tool = qobject_cast<const QToolButton*>(button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return std::nullopt;
    if (unchecked) *unchecked << nameOf(button) + QStringLiteral(" (a button of another kind)");
    return std::nullopt;
}

std::optional<Caption> captionOf(const QWidget* w, QStringList* unchecked) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return labelCaption(label, unchecked);
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return buttonCaption(button, unchecked);
    return std::nullopt;
}

// The caption drawn by the control's style with the control's font and flags but without
// the clip that the drawing would otherwise set at the area: each pixel that it covers,
// in the control's coordinates, with its coverage.
std::vector<InkPixel> drawnInk(const QWidget* control, const Caption& c) {
    const QFont font = control->font();
    const QFontMetrics fm(font, control);
    const int pad = fm.height() + 8;
    // QLabel's document: its own alignment and wrapping, no frame margin, the area's
    // width, placed at the top of the area or centred in it or at its bottom.
    QTextDocument doc;
    QPointF docAt;
    QRect needed;
    if (c.document) {
        doc.setDefaultFont(font);
        if (c.rich)
            doc.setHtml(c.text);
        else
            doc.setPlainText(c.text);
        QTextOption option = doc.defaultTextOption();
        option.setAlignment(Qt::Alignment(c.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
        option.setWrapMode((c.flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc.setDefaultTextOption(option);
        QTextFrameFormat frame = doc.rootFrame()->frameFormat();
        frame.setMargin(0);
        doc.rootFrame()->setFrameFormat(frame);
        doc.setTextWidth(c.area.width());
        const qreal height = doc.size().height();
        qreal offset = 0;
        if (c.flags & Qt::AlignVCenter)
            offset = qMax((c.area.height() - height) / 2, qreal(0));
        else if (c.flags & Qt::AlignBottom)
            offset = qMax(c.area.height() - height, qreal(0));
        docAt = QPointF(c.area.x(), c.area.y() + offset);
        // A line longer than the width may stand out on either side, as its alignment puts it.
        const qreal wide = qMax(doc.size().width(), doc.idealWidth());
        needed = QRectF(docAt - QPointF(wide, 0), QSizeF(3 * wide, height)).toAlignedRect();
    } else {
        needed = fm.boundingRect(c.area, c.flags, c.text);
    }
    const QRect canvas = needed.united(c.area).adjusted(-pad, -pad, pad, pad);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-canvas.topLeft());
        p.setFont(font);
        if (c.document) {
            p.translate(docAt);
            doc.drawContents(&p);
        } else {
            QPalette black;
            black.setColor(QPalette::WindowText, Qt::black);
            control->style()->drawItemText(&p, c.area, c.flags | Qt::TextDontClip, black, true, c.text,
                                           QPalette::WindowText);
        }
    }
    std::vector<InkPixel> ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 0)
                ink.push_back({QPoint(x + canvas.left(), y + canvas.top()), qAlpha(row[x])});
    }
    return ink;
}

// The pixels of the caption's ink: an antialiased edge lighter than kInkAlpha does not count.
std::vector<QPoint> inkOf(const QWidget* control, const Caption& c) {
    std::vector<QPoint> ink;
    for (const InkPixel& px : drawnInk(control, c))
        if (px.coverage > kInkAlpha) ink.push_back(px.at);
    return ink;
}

// The part of the area that shows: cut by the control's own rectangle and every parent's;
// `cutBy` names the last parent that cut it.
QRect shownArea(const QWidget* control, const QRect& area, QString& cutBy) {
    QRect shown = area & control->rect();
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QRect parentRect(control->mapFrom(parent, QPoint(0, 0)), parent->size());
        if ((shown & parentRect) != shown) cutBy = nameOf(parent);
        shown &= parentRect;
    }
    return shown;
}

// The visible widgets painted after the control or one of its parents within the window,
// with their rectangles in the control's coordinates.
QList<QPair<const QWidget*, QRect>> paintedAfter(const QWidget* control) {
    QList<QPair<const QWidget*, QRect>> above;
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QObjectList& siblings = parent->children();
        for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(w)) + 1; k < siblings.size(); ++k) {
            auto* s = qobject_cast<const QWidget*>(siblings[k]);
            if (!s || s->isWindow() || !s->isVisibleTo(s->window())) continue;
            above << qMakePair(s, QRect(control->mapFrom(parent, s->pos()), s->size()));
        }
    }
    return above;
}

void checkControl(const QWidget* control, const Caption& c, QList<Finding>& findings) {
    const std::vector<QPoint> ink = inkOf(control, c);
    if (ink.empty()) return;
    Finding base;
    base.control = nameOf(control);
    base.text = c.text;
    base.size = sizeOf(control->font());

    QString cutBy;
    const QRect shown = shownArea(control, c.area, cutBy);
    const QRect allowed = shown.adjusted(-kTolerancePx, -kTolerancePx, kTolerancePx, kTolerancePx);
    QRect inkBox;
    bool beyond = false;
    for (const QPoint& pt : ink) {
        inkBox |= QRect(pt, QSize(1, 1));
        if (!allowed.contains(pt)) beyond = true;
    }
    if (beyond) {
        Finding f = base;
        f.kind = Finding::Kind::Overflow;
        if (shown.isEmpty()) {
            f.left = f.right = inkBox.width();
            f.top = f.bottom = inkBox.height();
        } else {
            f.left = qMax(0, shown.left() - inkBox.left());
            f.top = qMax(0, shown.top() - inkBox.top());
            f.right = qMax(0, inkBox.right() - shown.right());
            f.bottom = qMax(0, inkBox.bottom() - shown.bottom());
        }
        if (shown != (c.area & control->rect())) f.cutBy = cutBy;
        findings << f;
    }

    for (const auto& [sibling, rect] : paintedAfter(control)) {
        int hidden = 0;
        for (const QPoint& pt : ink)
            if (shown.contains(pt) && rect.contains(pt)) ++hidden;
        if (hidden == 0) continue;
        Finding f = base;
        f.kind = Finding::Kind::Covered;
        f.coveredBy = nameOf(sibling);
        f.hiddenPixels = hidden;
        findings << f;
    }
}

} // namespace

QString ControlName(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (const QWidget* p = w->parentWidget()) name += QStringLiteral(" in ") + ControlName(p);
    return name;
}

QString Finding::Describe() const {
    QString out = QStringLiteral("%1 \"%2\" (%3): ").arg(control, text, size);
    if (kind == Kind::Covered)
        return out + QStringLiteral("%1 ink pixels hidden under %2, painted after it")
                         .arg(hiddenPixels)
                         .arg(coveredBy);
    QStringList sides;
    auto side = [&](const char* name, int px) {
        if (px > kTolerancePx) sides << QStringLiteral("%1 %2 px").arg(QString::fromLatin1(name)).arg(px);
    };
    side("left", left);
    side("top", top);
    side("right", right);
    side("bottom", bottom);
    if (sides.isEmpty())
        sides << QStringLiteral("by up to %1 px").arg(qMax(qMax(left, right), qMax(top, bottom)));
    out += QStringLiteral("ink beyond its text area: ") + sides.join(QStringLiteral(", "));
    if (!cutBy.isEmpty()) out += QStringLiteral(" (the area cut by the edge of %1)").arg(cutBy);
    return out;
}

QString Describe(const QList<Finding>& findings) {
    QStringList lines;
    for (const Finding& f : findings)
        lines << f.Describe();
    return lines.join(QLatin1Char('\n'));
}

CaptionDrawing CaptionInk(const QWidget* control) {
    const std::optional<Caption> c = captionOf(control, nullptr);
    if (!c) return {};
    return {c->area, drawnInk(control, *c)};
}

QList<Finding> Check(QWidget* window, QStringList* unchecked, int* checkedCaptions) {
    QList<Finding> findings;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (const QWidget* w : controls) {
        if (!w->isVisibleTo(window) || (w != window && w->window() != window)) continue;
        if (const std::optional<Caption> c = captionOf(w, unchecked)) {
            checkControl(w, *c, findings);
            if (checkedCaptions) ++*checkedCaptions;
        }
    }
    return findings;
}

} // namespace velquin::test::TextFit
