/*
 * Measures how well the texts of a window stand out by reading colours from a grabbed picture of
 * it. Read takes one Picture, walks the window and its descendants, and hands each control to the
 * reader for its type. Captions of labels and buttons are measured under their own glyph pixels,
 * which TextFit::CaptionInk draws again; other texts are laid out in their area and the colour
 * farthest from the ground is taken as ink. Each result is built by reading(), which works out the
 * ratio that Fails later judges. The picture is not refreshed during the walk.
 */
#include "TextContrast.h"

#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <functional>

namespace velquin::test::TextContrast {

namespace {

// A glyph pixel covered this much or more shows the text's own colour.
constexpr int kCoreCoverage = 200;
// The ground of a caption is read this far around its ink.
constexpr int kGroundMargin = 3;

// Turns an 8-bit sRGB channel into linear light from 0 to 1, the only form in which channels may
// be added up. The value 10 gives 0.0392, still on the straight part, so the result is 0.0392 /
// 12.92 = 0.0030; from 11 (0.0431) on, the power curve applies.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QString withoutMnemonic(QString text) {
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
    // mnemonic marks are removed: "&Save && Quit" becomes "Save & Quit". Removing the marks first
    // would lose the literal one too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The window as drawn, and where each control shows in it.
class Picture {
  public:
    // RGB32 makes every pixel opaque, so equal colours are equal QRgb keys when Ground counts
    // them. Widget coordinates index this image directly, which holds when the device pixel ratio
    // is 1.
    explicit Picture(QWidget* window)
        : m_window(window), m_image(window->grab().toImage().convertToFormat(QImage::Format_RGB32)) {}

    // The part of the rectangle (in the control's coordinates) that shows in the window,
    // in the window's coordinates: cut by the control and by each of its parents.
    QRect Shown(const QWidget* control, const QRect& local) const {
        QRect shown = local & control->rect();
        shown.translate(control->mapTo(m_window, QPoint(0, 0)));
        // The window's own rectangle is the last to cut, since the loop ends when w reaches the
        // window. A label 40 px wide at x = 90 in a parent 100 px wide keeps only x = 90 to 99.
        for (const QWidget* w = control; w && w != m_window; w = w->parentWidget()) {
            const QWidget* parent = w->parentWidget();
            if (!parent) break;
            shown &= QRect(parent->mapTo(m_window, QPoint(0, 0)), parent->size());
        }
        // The last cut keeps the pixel reads that use this rectangle inside the image.
        return shown & m_image.rect();
    }
    QColor At(const QPoint& p) const { return QColor(m_image.pixel(p)); }

    // The colour that covers most of the area, leaving out the pixels `skip` names.
    QColor Ground(const QRect& area, const std::function<bool(const QPoint&)>& skip = {}) const {
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (!skip || !skip(QPoint(x, y))) ++counts[m_image.pixel(x, y)];
        // Starting `most` at -1 lets the first counted colour win. A tie goes to the colour the
        // hash yields first, and its order is not fixed. With no pixel counted the result is
        // black.
        QRgb best = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                best = it.key();
            }
        return QColor(best);
    }
    // The colour of the area that stands out most from the ground: the text's ink.
    QColor FarthestFrom(const QColor& ground, const QRect& area) const {
        QColor ink = ground;
        // A colour has the ratio 1 with itself, so a text that does not differ from its ground
        // comes back as the ground colour and reads 1 : 1.
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(m_image.pixel(x, y));
                const double r = Ratio(c, ground);
                if (r > best) {
                    best = r;
                    ink = c;
                }
            }
        return ink;
    }

  private:
    QWidget* m_window;
    QImage m_image;
};

Reading reading(Reading::Kind kind, const QWidget* control, const QString& text, const QColor& ink,
                const QColor& ground) {
    // `selected` stays false here; readItemView sets it afterwards for a chosen cell.
    Reading r;
    r.kind = kind;
    r.control = TextFit::ControlName(control);
    r.text = text;
    r.ink = ink;
    r.ground = ground;
    r.ratio = Ratio(ink, ground);
    return r;
}

// A text laid out in `area` (the control's coordinates) with the alignment: the ground is
// what covers most of the area, the ink what stands out most from it where the text lies.
// `named` is the control the reading names: a list rather than its viewport.
void readLaidOut(const Picture& picture, const QWidget* control, const QString& text, const QRect& area,
                 int alignment, const QFont& font, QList<Reading>& out, const QWidget* named = nullptr) {
    if (text.trimmed().isEmpty()) return;
    const QRect shownArea = picture.Shown(control, area);
    if (shownArea.isEmpty()) return;
    const QFontMetrics fm(font, control);
    // One pixel more on each side takes in antialiased edges. The cut with the area on the next
    // line matters for a text too long for its place, whose rectangle would reach over its
    // neighbours.
    const QRect textRect = fm.boundingRect(area, alignment, text).adjusted(-1, -1, 1, 1);
    const QRect shownText = picture.Shown(control, textRect & area);
    if (shownText.isEmpty()) return;
    // The ground comes from the whole visible area but the ink only from the text's rectangle, so
    // a mark elsewhere in the area is not taken for ink.
    const QColor ground = picture.Ground(shownArea);
    out << reading(Reading::Kind::Text, named ? named : control, text,
                   picture.FarthestFrom(ground, shownText), ground);
}

// A caption, measured where its glyphs are: the ink is the colour under the glyphs'
// solid pixels, the ground the colour that covers most of the rest around them.
bool readCaption(const Picture& picture, const QWidget* control, const QString& text, QList<Reading>& out) {
    const TextFit::CaptionDrawing drawing = TextFit::CaptionInk(control);
    const std::vector<TextFit::InkPixel>& ink = drawing.ink;
    // False means there was no ink to measure, and Read then lists the control as unmeasured. A
    // caption that has ink but shows nowhere returns true further down, without a reading.
    if (ink.empty()) return false;
    const QRect shown = picture.Shown(control, control->rect());
    // The ground is read inside the text area: a button's frame around it is not its ground.
    const QRect shownArea = picture.Shown(control, drawing.area);
    const QPoint offset = control->mapTo(control->window(), QPoint(0, 0));
    QSet<quint64> covered;
    // Packs a point into one number, x in the high half and y in the low half. Going through
    // quint32 keeps the sign bits of a negative y from spreading over x.
    auto key = [](const QPoint& p) { return (quint64(quint32(p.x())) << 32) | quint32(p.y()); };
    QRect box;
    int strongest = 0;
    for (const TextFit::InkPixel& px : ink) {
        const QPoint at = px.at + offset;
        if (!shown.contains(at)) continue;
        covered.insert(key(at));
        box |= QRect(at, QSize(1, 1));
        strongest = qMax(strongest, px.coverage);
    }
    if (covered.isEmpty()) return true; // nothing of it shows: the fitting check reports that
    const QRect near = box.adjusted(-kGroundMargin, -kGroundMargin, kGroundMargin, kGroundMargin);
    // When the caption lies wholly outside the visible text area, the ground is read from the
    // visible control instead, so there are still pixels to count.
    const QRect around = (near & shownArea).isEmpty() ? near & shown : near & shownArea;
    // All visible glyph pixels are left out, faint edges too; in a small box around heavy strokes
    // the ink could otherwise outnumber the ground.
    const QColor ground = picture.Ground(around, [&](const QPoint& p) { return covered.contains(key(p)); });
    // The solid middle of the strokes; a font too small to have any counts its darkest.
    const int core = qMin(kCoreCoverage, strongest);
    QColor best = ground;
    double bestRatio = 1;
    for (const TextFit::InkPixel& px : ink) {
        if (px.coverage < core) continue;
        const QPoint at = px.at + offset;
        if (!shown.contains(at)) continue;
        const QColor c = picture.At(at);
        const double r = Ratio(c, ground);
        // The colour with the most contrast among the core pixels wins, because partly covered
        // ones are blended towards the ground. If none differs from it, the reading stays at 1 : 1
        // and fails.
        if (r > bestRatio) {
            bestRatio = r;
            best = c;
        }
    }
    out << reading(Reading::Kind::Text, control, text, best, ground);
    return true;
}

// An unchosen check or radio box: the inside of its indicator against the ground beside it.
void readIndicator(const Picture& picture, const QAbstractButton* box, QList<Reading>& out) {
    // A chosen box is meant to look filled, so the limit for indicators does not apply to it.
    if (box->isChecked()) return;
    QStyleOptionButton opt;
    opt.initFrom(box);
    const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
    const QRect indicator = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, box);
    const QRect shownIndicator = picture.Shown(box, indicator);
    if (shownIndicator.isEmpty()) return;
    const QRect shownBox = picture.Shown(box, box->rect());
    // The indicator's pixels are left out, so its own fill cannot be counted as the ground it is
    // compared with.
    const QColor ground =
        picture.Ground(shownBox, [&](const QPoint& p) { return shownIndicator.contains(p); });
    // One pixel in the middle stands for the inside, well away from the indicator's border.
    const QColor inside = picture.At(shownIndicator.center());
    out << reading(Reading::Kind::UnchosenIndicator, box, withoutMnemonic(box->text()), inside, ground);
}

void readItemView(const Picture& picture, const QAbstractItemView* view, QList<Reading>& out) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const QWidget* port = view->viewport();
    const auto* table = qobject_cast<const QTableView*>(view);
    // Walks the rows directly under the view's root index; rows nested below them are not visited.
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
        if (table && table->isRowHidden(r)) continue;
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            if (table && table->isColumnHidden(c)) continue;
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QRect cell = view->visualRect(index) & port->rect();
            // A cell scrolled out of view is cut to nothing and dropped here. Slivers go too: 3 px
            // would shrink to 1 px after the inset below.
            if (cell.width() < 4 || cell.height() < 4) continue;
            const QVariant align = index.data(Qt::TextAlignmentRole);
            const int alignment = align.isValid() ? align.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
            const QVariant font = index.data(Qt::FontRole);
            // Inside the cell's edges: the grid and the focus frame lie on them.
            const qsizetype before = out.size();
            readLaidOut(picture, port, index.data(Qt::DisplayRole).toString(), cell.adjusted(1, 1, -1, -1),
                        alignment, font.isValid() ? font.value<QFont>() : view->font(), out, view);
            // readLaidOut adds nothing for a blank or hidden text; without the size test the flag
            // would land on the reading of an earlier cell.
            if (out.size() > before && view->selectionModel())
                out.last().selected = view->selectionModel()->isSelected(index);
        }
    }
}

void readHeader(const Picture& picture, const QHeaderView* header, QList<Reading>& out) {
    const QAbstractItemModel* model = header->model();
    if (!model) return;
    const QWidget* port = header->viewport();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical)) continue;
        // This position already allows for scrolling, so a section scrolled away lies outside the
        // viewport and readLaidOut drops it.
        const int at = header->sectionViewportPosition(logical);
        const int size = header->sectionSize(logical);
        const QRect section = header->orientation() == Qt::Horizontal ? QRect(at, 0, size, port->height())
                                                                      : QRect(0, at, port->width(), size);
        const QVariant align = model->headerData(logical, header->orientation(), Qt::TextAlignmentRole);
        // Inside the section's separators.
        readLaidOut(picture, port, model->headerData(logical, header->orientation()).toString(),
                    section.adjusted(3, 2, -3, -2),
                    align.isValid() ? align.toInt() : int(header->defaultAlignment()), header->font(), out,
                    header);
    }
}

} // namespace

// The 0.05 added on both sides keeps the division finite for black: black and white give 1.05 /
// 0.05 = 21, equal colours give 1. The order of the arguments does not matter.
double Ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The two kinds fail in opposite directions: a text at exactly the minimum passes, while an
// indicator at exactly its limit fails.
bool Reading::Fails() const {
    return kind == Kind::Text ? ratio < kMinimumRatio : ratio >= kFilledIndicatorRatio;
}

QString Reading::Describe() const {
    const QString what = kind == Kind::Text ? QStringLiteral("text") : QStringLiteral("unchosen indicator");
    // The first arg call fills markers 1 to 6 and leaves 7 for the ratio. The ratio is rounded
    // only for display: a text at 4.497 prints as 4.50 and still fails.
    return QStringLiteral("%1 \"%2\": %3%4 %5 on %6, %7 : 1")
        .arg(control, text, what, selected ? QStringLiteral(" (chosen row)") : QString(), ink.name(),
             ground.name())
        .arg(ratio, 0, 'f', 2);
}

QList<Reading> Read(QWidget* window, QStringList* unmeasured) {
    const Picture picture(window);
    QList<Reading> out;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, which may be a control with a text of its own.
    controls.prepend(window);
    for (QWidget* w : controls) {
        // isVisibleTo does not need the window to be on the screen. Child dialogs and other
        // widgets that are windows themselves are passed over, because the grabbed picture does
        // not contain them.
        if (!w->isVisibleTo(window) || !w->isEnabled() || (w != window && w->window() != window)) continue;
        // The first cast that matches decides how a control is read. One that matches none but has
        // a non-blank "text" property is named in `unmeasured`, if given, so that it does not go
        // unnoticed.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty()) continue;
            // readCaption must stay the left operand: it adds the reading, which is wanted even
            // when the caller passes no list.
            if (!readCaption(picture, label, label->text(), out) && unmeasured)
                *unmeasured << TextFit::ControlName(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Comes before the test for a blank text, so a box without a caption still has its
            // indicator measured.
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                readIndicator(picture, button, out);
            // An icon-only tool button can carry a text that it does not draw, so there is nothing
            // to measure in the picture.
            auto* tool = qobject_cast<QToolButton*>(button);
            if (button->text().trimmed().isEmpty() ||
                (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            if (!readCaption(picture, button, withoutMnemonic(button->text()), out) && unmeasured)
                *unmeasured << TextFit::ControlName(button);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const QRect area = edit->contentsRect().adjusted(2, 1, -2, -1);
            // displayText is what the field draws, such as the mask characters of a password. It
            // is empty while a placeholder shows, so placeholders give no reading.
            readLaidOut(picture, edit, edit->displayText(), area, int(edit->alignment()), edit->font(), out);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            if (box->isEditable()) continue; // its field is a line edit of its own
            // The style places the text field from these settings, so they have to match the box
            // as it is drawn.
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = false;
            opt.frame = box->hasFrame();
            opt.currentText = box->currentText();
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            readLaidOut(picture, box, box->currentText(), field, int(Qt::AlignLeft | Qt::AlignVCenter),
                        box->font(), out);
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // Headers are tested before item views because QHeaderView is itself a
            // QAbstractItemView and would otherwise be read as a list of cells.
            readHeader(picture, header, out);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            readItemView(picture, view, out);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                    readLaidOut(picture, tabs, withoutMnemonic(tabs->tabText(i)),
                                tabs->tabRect(i).adjusted(2, 2, -2, -2), int(Qt::AlignCenter), tabs->font(),
                                out);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Menu titles are actions drawn by the bar, not child widgets, so the walk over the
            // controls does not reach them.
            for (QAction* action : bar->actions())
                if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                    readLaidOut(picture, bar, withoutMnemonic(action->text()), bar->actionGeometry(action),
                                int(Qt::AlignCenter), bar->font(), out);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            const QWidget* port = plain->viewport();
            const QString text = plain->toPlainText();
            if (text.trimmed().isEmpty()) continue;
            const QRect area = port->rect().adjusted(2, 2, -2, -2);
            const QRect shown = picture.Shown(port, area);
            if (shown.isEmpty()) continue;
            const QColor ground = picture.Ground(shown);
            // The whole visible viewport gives a single reading, whose ink is the colour farthest
            // from the ground anywhere in it. Only the first 40 characters are kept, to name the
            // text in a report.
            out << reading(Reading::Kind::Text, plain, text.left(40), picture.FarthestFrom(ground, shown),
                           ground);
        } else if (unmeasured && w != window && w->metaObject()->indexOfProperty("text") >= 0 &&
                   !w->property("text").toString().trimmed().isEmpty()) {
            *unmeasured << TextFit::ControlName(w) + QStringLiteral(" (") +
                               QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
        }
    }
    return out;
}

// Keeps the order of the readings. An empty result says only that no measured text fell short; the
// controls that could not be measured are in the list that Read fills.
QList<Reading> Failing(const QList<Reading>& readings) {
    QList<Reading> failing;
    for (const Reading& r : readings)
        if (r.Fails()) failing << r;
    return failing;
}

// Joins one line per reading without a newline at the end; no readings give an empty string.
QString Describe(const QList<Reading>& readings) {
    QStringList lines;
    for (const Reading& r : readings)
        lines << r.Describe();
    return lines.join(QLatin1Char('\n'));
}

} // namespace velquin::test::TextContrast
