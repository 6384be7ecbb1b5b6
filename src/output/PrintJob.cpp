#include "PrintJob.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "Preferences.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace ChangePresentation1 {

namespace {

const QString kSetupKey = QStringLiteral("PrinterSetup2");
const QString kSetupFile = QStringLiteral("PrinterSetupPref2");
// Margins beyond this many millimetres are not a page setup this program wrote.
constexpr double kMaxMarginMm = 200.0;

class PainterTarget final : public PrintTarget {
  public:
    PainterTarget(QPrinter& printer, QPainter& painter)
        : m_printer(printer), m_painter(painter), m_graphics(&painter, printer.width(), printer.height()) {}
    fw::Graphics& G() override { return m_graphics; }
    void NextPage() override {
        if (!m_printer.newPage()) throw PrintFailure("the printer refused a new page");
    }
    void SetClip(const QRect& area) override {
        if (area.isNull())
            m_painter.setClipping(false);
        else
            m_painter.setClipRect(area);
    }

  private:
    QPrinter& m_printer;
    QPainter& m_painter;
    fw::PainterGraphics m_graphics;
};

template <typename Draw> PrintReport paint(QPrinter& printer, Draw draw) {
    QPainter painter;
    if (!painter.begin(&printer)) throw PrintFailure("the printer could not be opened");
    PainterTarget target(printer, painter);
    PrintReport report;
    try {
        report = draw(target);
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end()) throw PrintFailure("the print job could not be finished");
    return report;
}

} // namespace

PrinterGeometry GeometryOf(QPrinter& printer) {
    PrinterGeometry g;
    g.horizontalResolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paint = layout.paintRectPixels(printer.resolution());
    const QRect full = layout.fullRectPixels(printer.resolution());
    g.pageLeft = -paint.left();
    g.width = paint.width();
    g.height = paint.height();
    g.pageWidth = full.width();
    return g;
}

QString PageSetupString(const QPageLayout& layout) {
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringLiteral("size=%1;orientation=%2;margins=%3,%4,%5,%6")
        .arg(QPageSize::key(layout.pageSize().id()))
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

std::optional<QPageLayout> ParsePageSetup(const QString& text) {
    if (text.size() > 1000) return std::nullopt;
    QString size, orientation, margins;
    for (const QString& field : text.split(QLatin1Char(';'))) {
        const int eq = field.indexOf(QLatin1Char('='));
        if (eq < 0) return std::nullopt;
        const QString key = field.left(eq), value = field.mid(eq + 1);
        if (key == QLatin1String("size"))
            size = value;
        else if (key == QLatin1String("orientation"))
            orientation = value;
        else if (key == QLatin1String("margins"))
            margins = value;
        else
            return std::nullopt;
    }
    QPageSize::PageSizeId id = QPageSize::Custom;
    bool found = false;
    for (int k = 0; k < int(QPageSize::LastPageSize) + 1; ++k)
        if (QPageSize::key(QPageSize::PageSizeId(k)) == size && k != int(QPageSize::Custom)) {
            id = QPageSize::PageSizeId(k);
            found = true;
            break;
        }
    if (!found) return std::nullopt;
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
        return std::nullopt;
    const QStringList parts = margins.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    double m[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        m[k] = parts[k].toDouble(&ok);
        if (!ok || !(m[k] >= 0.0) || m[k] > kMaxMarginMm) return std::nullopt;
    }
    QPageLayout layout(QPageSize(id),
                       orientation == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Millimeter);
    // Margins that leave no printable area are not a page setup.
    if (!layout.isValid() || layout.paintRect(QPageLayout::Millimeter).width() <= 10 ||
        layout.paintRect(QPageLayout::Millimeter).height() <= 10)
        return std::nullopt;
    return layout;
}

bool ApplyPageSetup(QPrinter& printer, const QString& text) {
    const auto layout = ParsePageSetup(text);
    if (!layout) return false;
    return printer.setPageLayout(*layout);
}

bool StorePageSetup(const QString& setup) {
    auto& K = AlgebraCompKestal::P();
    if (setup == K.sPageSetup) return false;
    K.sPageSetup = setup;
    return SetPreference(kSetupKey, kSetupFile, fw::Variant(UF::EncWrapper(setup)));
}

PrintReport PrintQuestionSet(QPrinter& printer) {
    const PageFrame frame = PageFrame::From(GeometryOf(printer), false);
    return paint(printer, [&](PrintTarget& target) { return DrawQuestionSet(target, frame); });
}

PrintReport PrintAnalysis(QPrinter& printer, const AnalysisTable& table, const QString& stamp) {
    const PageFrame frame = PageFrame::From(GeometryOf(printer), true);
    return paint(printer,
                 [&](PrintTarget& target) { return DrawAnalysisReport(target, frame, table, stamp); });
}

QString PrintStamp() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(now.time(), QLocale::LongFormat);
}

} // namespace ChangePresentation1
