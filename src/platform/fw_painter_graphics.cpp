// The surface that draws with a QPainter, and the fonts it makes once per text state.
#include "fw_painter_graphics.h"

#include "fw_textfonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fw {

namespace {

// Qt measures arcs in sixteenths of a degree.
int sixteenths(double degrees) {
    return qRound(degrees * 16.0);
}

} // namespace

// ---------------------------------------------------------------------------------
// Fonts made once
//
// Making a QFont and its QFontMetricsF costs far more than drawing a glyph, and the
// notation renderer measures every character on its own. Each thread keeps the fonts
// of the text states it has drawn in, per device resolution, with their metrics and the
// widths of the short texts measured in them. The cache is bounded: past its size it
// starts again (surfaces keep the entry they use alive).

struct PainterGraphics::FontEntry {
    // A run of a shaped text, with what drawing it held needs taken out once: its font,
    // flags, glyphs and their places from the text's start.
    struct ShapedRun {
        QGlyphRun run;
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        qsizetype count = 0;
    };
    using ShapedText = std::vector<ShapedRun>;

    QString family;
    double size = 0;
    bool bold = false, italic = false, underline = false, antiAlias = true;
    int dpi = 0; // 0: no device
    QFont font;
    QFontMetricsF metrics{QFont()};
    double height = 0;
    double ascent = 0;
    QHash<QString, double> widths;
    QHash<char32_t, bool> drawable; // per character: some installed font has a glyph for it

    bool Matches(const Graphics& g, int deviceDpi) const {
        return size == g.TextSize && bold == g.Bold && italic == g.Italic && underline == g.Underline &&
               antiAlias == g.AntiAlias && dpi == deviceDpi &&
               // The same text, as it nearly always is, needs no comparing.
               ((family.constData() == g.TextFont.constData() && family.size() == g.TextFont.size()) ||
                family == g.TextFont);
    }
    // The text as this font draws it, each character no installed font has marked
    // (WithMissingLettersMarked); the notice is given the first time one is drawn.
    QString Shown(const QString& text, bool drawn) {
        bool any = false;
        QString shown = MarkedWith(
            text,
            [this](char32_t c) {
                const auto found = drawable.constFind(c);
                if (found != drawable.constEnd()) return *found;
                const bool can = metrics.inFontUcs4(c);
                drawable.insert(c, can);
                return can;
            },
            &any);
        if (any && drawn) NoteMissingLetters();
        return shown;
    }
    double Width(const QString& text) {
        // The renderer measures one character at a time, nearly always an ASCII one: those
        // are kept in a table, without hashing the text.
        const bool oneAscii = text.size() == 1 && text.at(0).unicode() < 0x80;
        if (oneAscii) {
            double& w = asciiWidths[text.at(0).unicode()];
            if (std::isnan(w)) w = metrics.horizontalAdvance(text);
            return w;
        }
        // Short texts (characters, numbers, labels) come back again and again.
        constexpr int kLongestKept = 16;
        constexpr int kMostKept = 4096;
        if (text.size() > kLongestKept) return metrics.horizontalAdvance(text);
        const auto found = widths.constFind(text);
        if (found != widths.constEnd()) return *found;
        if (widths.size() >= kMostKept) widths.clear();
        const double w = metrics.horizontalAdvance(text);
        widths.insert(text, w);
        return w;
    }

    // The glyphs of a short text as QPainter::drawText shapes them, each placed from
    // the text's start on its baseline; empty when the text is not kept (long, or with
    // a control character, which drawText lays out apart). Shaping costs far more than
    // drawing the glyphs, and the renderer draws the same characters again and again.
    const ShapedText* Shaped(const QString& text, QPaintDevice* device) {
        constexpr int kLongestKept = 16;
        constexpr int kMostKept = 4096;
        if (text.isEmpty() || text.size() > kLongestKept) return nullptr;
        // One ASCII character, as the renderer draws nearly all its text, from a table.
        if (text.size() == 1 && text.at(0).unicode() < 0x80) {
            AsciiRuns& kept = asciiShaped[text.at(0).unicode()];
            if (!kept.made) {
                kept.runs = shape(text, device);
                kept.made = true;
            }
            return kept.runs.empty() ? nullptr : &kept.runs;
        }
        const auto found = shaped.constFind(text);
        if (found != shaped.constEnd()) return found->empty() ? nullptr : &*found;
        if (shaped.size() >= kMostKept) shaped.clear();
        const auto kept = shaped.insert(text, shape(text, device));
        return kept->empty() ? nullptr : &*kept;
    }
    ShapedText shape(const QString& text, QPaintDevice* device) const {
        ShapedText runs;
        bool plain = true;
        for (QChar ch : text)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || ch.direction() == QChar::DirR ||
                ch.direction() == QChar::DirAL)
                plain = false;
        if (plain) {
            QTextLayout layout(text, font, device);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            if (line.isValid() && layout.lineCount() == 1) {
                const QPointF origin(line.x(), line.y() + line.ascent());
                for (QGlyphRun& run : line.glyphRuns()) {
                    QList<QPointF> at = run.positions();
                    for (QPointF& p : at)
                        p -= origin;
                    run.setPositions(at);
                    ShapedRun kept;
                    kept.font = run.rawFont();
                    kept.flags = run.flags();
                    kept.glyphs = run.glyphIndexes();
                    kept.positions = at;
                    kept.count = std::min(kept.glyphs.size(), kept.positions.size());
                    kept.run = std::move(run);
                    runs.push_back(std::move(kept));
                }
            }
        }
        return runs;
    }
    QHash<QString, ShapedText> shaped;
    struct AsciiRuns {
        bool made = false;
        ShapedText runs;
    };
    AsciiRuns asciiShaped[0x80];
    double asciiWidths[0x80];
    FontEntry() { std::fill(std::begin(asciiWidths), std::end(asciiWidths), std::nan("")); }
};

namespace {
std::vector<std::shared_ptr<PainterGraphics::FontEntry>>& fontCache() {
    thread_local std::vector<std::shared_ptr<PainterGraphics::FontEntry>> entries;
    return entries;
}
constexpr size_t kMostFonts = 64;
} // namespace

PainterGraphics::FontEntry& PainterGraphics::fontEntry() {
    if (m_dpi < 0) {
        const QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
        m_dpi = device ? (device->logicalDpiY() > 0 ? device->logicalDpiY() : 72) : 0;
    }
    if (m_font && m_font->Matches(*this, m_dpi)) return *m_font;
    auto& entries = fontCache();
    for (const auto& entry : entries)
        if (entry->Matches(*this, m_dpi)) {
            m_font = entry;
            return *m_font;
        }
    if (entries.size() >= kMostFonts) entries.clear();
    auto entry = std::make_shared<FontEntry>();
    entry->family = TextFont;
    entry->size = TextSize;
    entry->bold = Bold;
    entry->italic = Italic;
    entry->underline = Underline;
    entry->antiAlias = AntiAlias;
    entry->dpi = m_dpi;
    entry->font = currentFont();
    const QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
    entry->metrics = device ? QFontMetricsF(entry->font, device) : QFontMetricsF(entry->font);
    entry->height = entry->metrics.height();
    entry->ascent = entry->metrics.ascent();
    entries.push_back(entry);
    m_font = std::move(entry);
    return *m_font;
}

// ---------------------------------------------------------------------------------
// PainterGraphics

// The framework's pen hangs below and to the right of the path it follows, so a line
// of width 1 at y = 40 covers exactly the pixel row 40: the centre line is moved by
// half the pen. Without smoothing Qt already puts a width-1 pen on the pixel right of
// and below the point, and centres wider pens on whole pixels, so the move is the
// whole part of half the pen.
QPointF PainterGraphics::penShift() const {
    const double pw = PenWidth > 0 ? PenWidth : 1;
    const double ph = PenHeight > 0 ? PenHeight : 1;
    return AntiAlias ? QPointF(pw / 2, ph / 2) : QPointF(std::floor(pw / 2), std::floor(ph / 2));
}

// Outlines lie inside the box, as the framework draws them: w × h pixels in all.
QRectF PainterGraphics::insetBox(double x, double y, double w, double h) const {
    const double pw = PenWidth > 0 ? PenWidth : 1;
    const double ph = PenHeight > 0 ? PenHeight : 1;
    const QPointF shift = penShift();
    return QRectF(x + shift.x(), y + shift.y(), qMax(0.0, w - pw), qMax(0.0, h - ph));
}

PainterGraphics::PainterGraphics(QPainter* painter, double width, double height)
    : m_painter(painter), m_width(width), m_height(height) {}

PainterGraphics::~PainterGraphics() {
    flushText();
}

bool PainterGraphics::ready() const {
    if (!m_painter || !m_painter->isActive()) return false;
    flushText();
    return true;
}

void PainterGraphics::HoldText() {
    ++m_holding;
}

void PainterGraphics::ReleaseText() {
    if (m_holding > 0 && --m_holding == 0) flushText();
}

// One call draws every glyph held: at the positions each of its own calls would have
// given it (its text's start plus the glyph's place from there), with the painter's
// state those calls would have drawn in, which no held call has changed.
void PainterGraphics::flushText() const {
    if (m_heldGlyphs.isEmpty()) return;
    if (m_painter && m_painter->isActive()) {
        m_heldRun.setRawFont(m_heldFont);
        m_heldRun.setFlags(m_heldFlags);
        m_heldRun.setGlyphIndexes(m_heldGlyphs);
        m_heldRun.setPositions(m_heldPositions);
        m_painter->drawGlyphRun(QPointF(0, 0), m_heldRun);
        // The run lets its copies go, so that the lists are emptied in place and keep
        // their room for the next text held.
        m_heldRun.setGlyphIndexes({});
        m_heldRun.setPositions({});
    }
    m_heldGlyphs.clear();
    m_heldPositions.clear();
}

QFont PainterGraphics::currentFont() const {
    QFont font = TextFontOf(TextFont);
    // The framework's text size is in its points, one pixel each on the screen it was
    // made for; the size is converted so that a size-12 text is 12 device pixels high
    // whatever the device's resolution.
    const QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    font.setPointSizeF(DrawnTextSize() * 72.0 / dpi);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    // The render hint alone does not stop glyph smoothing; the font must ask for it.
    if (!AntiAlias) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PainterGraphics::applyFont() {
    fontEntry();
    // Held text is drawn in the state it was asked for in: any change draws it first.
    if (m_appliedFont != m_font) {
        flushText();
        m_painter->setFont(m_font->font);
        m_appliedFont = m_font;
    }
    // The pen is made again only when the colour changes; the painter skips a pen equal
    // to the one it holds.
    if (m_textPen.color() != ForeColor || m_textPen.style() != Qt::SolidLine) {
        flushText();
        m_textPen = QPen(ForeColor);
    }
    if (m_painter->pen() != m_textPen) flushText();
    m_painter->setPen(m_textPen);
    if (m_painter->testRenderHint(QPainter::TextAntialiasing) != AntiAlias) {
        flushText();
        m_painter->setRenderHint(QPainter::TextAntialiasing, AntiAlias);
    }
}

void PainterGraphics::applyPen() {
    QPen pen(ForeColor);
    pen.setWidthF(PenWidth > 0 ? PenWidth : 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setRenderHint(QPainter::Antialiasing, AntiAlias);
}

void PainterGraphics::applyFill() {
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(ForeColor);
    m_painter->setRenderHint(QPainter::Antialiasing, AntiAlias);
}

double PainterGraphics::StringWidth(const QString& text) {
    FontEntry& entry = fontEntry();
    return entry.Width(entry.Shown(text, false));
}

double PainterGraphics::TextHeight() {
    return fontEntry().height;
}

double PainterGraphics::TextAscent() {
    return fontEntry().ascent;
}

namespace {
// True when v is a whole number of 64ths of a pixel, Qt's unit for glyph positions: a
// glyph placed there lands where drawText puts it.
bool onGlyphGrid(double v) {
    const double f = v * 64.0;
    return std::isfinite(f) && std::abs(f) < 1e9 && f == std::floor(f);
}
} // namespace

void PainterGraphics::DrawString(const QString& drawnText, double x, double y) {
    if (!m_painter || !m_painter->isActive()) return;
    applyFont();
    const QString text = m_font->Shown(drawnText, true);
    // Text already shaped in this font is drawn from its glyphs, where that gives the
    // very pixels drawText gives: an image or window (a printer or PDF keeps its text as
    // text), no underline, a plain move of the painter, and a start on Qt's position grid.
    if (!Underline && m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster) {
        const QTransform& m = m_painter->deviceTransform();
        if (m.type() <= QTransform::TxTranslate && onGlyphGrid(x + m.dx()) && onGlyphGrid(y + m.dy()) &&
            onGlyphGrid(x) && onGlyphGrid(y)) {
            if (const FontEntry::ShapedText* runs = m_font->Shaped(text, m_painter->device())) {
                if (m_holding == 0) {
                    for (const FontEntry::ShapedRun& run : *runs)
                        m_painter->drawGlyphRun(QPointF(x, y), run.run);
                    return;
                }
                const QPointF at(x, y);
                for (const FontEntry::ShapedRun& run : *runs) {
                    if (!m_heldGlyphs.isEmpty() && (run.font != m_heldFont || run.flags != m_heldFlags))
                        flushText();
                    if (m_heldGlyphs.isEmpty()) {
                        m_heldFont = run.font;
                        m_heldFlags = run.flags;
                    }
                    const quint32* glyphs = run.glyphs.constData();
                    const QPointF* positions = run.positions.constData();
                    for (qsizetype i = 0; i < run.count; ++i) {
                        m_heldGlyphs.append(glyphs[i]);
                        m_heldPositions.append(at + positions[i]);
                    }
                }
                return;
            }
        }
    }
    flushText();
    drawNatural(QPointF(x, y), text);
}

// Text is shaped and ordered as Qt lays it out anywhere, in the direction its own first
// letter gives (a text in Arabic or Hebrew right to left, anything else left to right),
// whatever direction the painter was begun with; the text starts at the point.
void PainterGraphics::drawNatural(const QPointF& at, const QString& text) {
    const Qt::LayoutDirection kept = m_painter->layoutDirection();
    if (kept != Qt::LayoutDirectionAuto) m_painter->setLayoutDirection(Qt::LayoutDirectionAuto);
    m_painter->drawText(at, text);
    if (kept != Qt::LayoutDirectionAuto) m_painter->setLayoutDirection(kept);
}

void PainterGraphics::DrawRotatedString(const QString& text, double x, double y, double degrees) {
    if (!ready()) return;
    applyFont();
    m_painter->save();
    m_painter->translate(x, y);
    // y grows downwards, so a counter-clockwise turn is a negative Qt rotation.
    m_painter->rotate(-degrees);
    drawNatural(QPointF(0, 0), m_font->Shown(text, true));
    m_painter->restore();
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!ready()) return;
    applyPen();
    const QPointF shift = penShift();
    m_painter->drawLine(QPointF(x1, y1) + shift, QPointF(x2, y2) + shift);
}

void PainterGraphics::DrawRect(double x, double y, double w, double h) {
    if (!ready() || w <= 0 || h <= 0) return;
    applyPen();
    m_painter->drawRect(insetBox(x, y, w, h));
}

void PainterGraphics::FillRect(double x, double y, double w, double h) {
    if (!ready() || w <= 0 || h <= 0) return;
    m_painter->fillRect(QRectF(x, y, w, h), ForeColor);
}

void PainterGraphics::ClearRect(double x, double y, double w, double h) {
    if (!ready() || w <= 0 || h <= 0) return;
    m_painter->fillRect(QRectF(x, y, w, h), Qt::white);
}

void PainterGraphics::DrawOval(double x, double y, double w, double h) {
    if (!ready() || w <= 0 || h <= 0) return;
    applyPen();
    m_painter->drawEllipse(insetBox(x, y, w, h));
}

void PainterGraphics::FillOval(double x, double y, double w, double h) {
    if (!ready() || w <= 0 || h <= 0) return;
    applyFill();
    m_painter->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::DrawPolygon(const QVector<QPointF>& points) {
    if (!ready() || points.size() < 2) return;
    applyPen();
    m_painter->drawPolygon(QPolygonF(points).translated(penShift()));
}

void PainterGraphics::FillPolygon(const QVector<QPointF>& points) {
    if (!ready() || points.size() < 3) return;
    applyFill();
    m_painter->drawPolygon(QPolygonF(points));
}

void PainterGraphics::DrawPolyline(const QVector<QPointF>& points) {
    if (!ready() || points.size() < 2) return;
    applyPen();
    m_painter->drawPolyline(QPolygonF(points).translated(penShift()));
}

void PainterGraphics::DrawArc(double x, double y, double w, double h, double startDegrees,
                              double spanDegrees) {
    if (!ready() || w <= 0 || h <= 0) return;
    applyPen();
    m_painter->drawArc(insetBox(x, y, w, h), sixteenths(startDegrees), sixteenths(spanDegrees));
}

void PainterGraphics::FillPie(double x, double y, double w, double h, double startDegrees,
                              double spanDegrees) {
    if (!ready() || w <= 0 || h <= 0) return;
    applyFill();
    m_painter->drawPie(QRectF(x, y, w, h), sixteenths(startDegrees), sixteenths(spanDegrees));
}

void PainterGraphics::DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    if (!ready()) return;
    applyPen();
    const QPointF shift = penShift();
    QPainterPath path(p0 + shift);
    path.cubicTo(p1 + shift, p2 + shift, p3 + shift);
    m_painter->drawPath(path);
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y) {
    if (!ready() || picture.IsNull()) return;
    m_painter->drawImage(QPointF(x, y), picture.image());
}

void PainterGraphics::DrawPictureScaled(const Picture& picture, double x, double y, double w, double h) {
    if (!ready() || picture.IsNull() || w <= 0 || h <= 0) return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, AntiAlias);
    m_painter->drawImage(QRectF(x, y, w, h), picture.image());
}

// ---------------------------------------------------------------------------------
// A picture's own surface

namespace {

// Owns the painter that a picture's surface draws with; a base class so the painter
// exists before the PainterGraphics part is made.
struct PainterOwner {
    explicit PainterOwner(QImage* image) : painter(std::make_unique<QPainter>()) {
        if (image && !image->isNull()) painter->begin(image);
    }
    std::unique_ptr<QPainter> painter;
};

class PictureGraphics : private PainterOwner, public PainterGraphics {
  public:
    explicit PictureGraphics(QImage* image)
        : PainterOwner(image), PainterGraphics(PainterOwner::painter.get(), image ? image->width() : 0,
                                               image ? image->height() : 0) {}
    ~PictureGraphics() override {
        if (PainterOwner::painter->isActive()) PainterOwner::painter->end();
    }
};

} // namespace

std::unique_ptr<Graphics> Picture::NewGraphics() {
    return std::make_unique<PictureGraphics>(&m_image);
}

} // namespace fw
