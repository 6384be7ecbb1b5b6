#include "PrintJob.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "Preferences.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A print to a PDF file goes first to a hidden file beside it. The PDF engine does not
// report a failed write, so the file is checked for being whole (a PDF header, an end
// marker, and a cross-reference table where the trailer says it is), synced to the disk
// and only then renamed over the target: a print that fails for any reason keeps the old
// PDF and is reported as a failure.
class PdfSwap {
  public:
    explicit PdfSwap(QPrinter& printer) : m_printer(printer) {
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
        m_target = printer.outputFileName();
        const QFileInfo target(m_target);
        const QString folder = target.absolutePath();
        struct stat old {};
        const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
        if (replacing && S_ISDIR(old.st_mode)) throw PrintFailure("the PDF file is a folder");
        int fd = -1;
        for (int tries = 0; tries < 20 && fd < 0; ++tries) {
            m_temp = folder + QStringLiteral("/.velquin-print-") +
                     QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".tmp");
            fd = ::open(QFile::encodeName(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        replacing ? 0600 : 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) {
            m_temp.clear();
            throw PrintFailure("the PDF file could not be made");
        }
        // The new PDF is readable by whoever could read the old one.
        if (replacing) ::fchmod(fd, old.st_mode & 07777);
        ::close(fd);
        printer.setOutputFileName(m_temp);
    }
    ~PdfSwap() {
        if (m_temp.isEmpty()) return;
        QFile::remove(m_temp);
        m_printer.setOutputFileName(m_target);
    }
    PdfSwap(const PdfSwap&) = delete;
    PdfSwap& operator=(const PdfSwap&) = delete;

    // Puts the finished PDF in place; throws PrintFailure (keeping the old file) when it
    // is not whole or cannot be put there.
    void Commit() {
        if (m_temp.isEmpty()) return;
        m_printer.setOutputFileName(m_target);
        if (!isWholePdf(m_temp)) throw PrintFailure("the PDF file was not written whole");
        const QByteArray temp = QFile::encodeName(m_temp);
        const int fd = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS);
        if (fd >= 0) ::close(fd);
        if (!synced) throw PrintFailure("the PDF file could not be written to the disk");
        if (::rename(temp.constData(), QFile::encodeName(m_target).constData()) != 0)
            throw PrintFailure("the PDF file could not be put in place");
        m_temp.clear();
    }

  private:
    // The checks of a PDF written whole: it starts with the header, its last line is the
    // end marker, and the cross-reference offset of the trailer lies inside the file at
    // the cross-reference table.
    static bool isWholePdf(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const qint64 size = f.size();
        if (size < 32 || f.read(5) != "%PDF-") return false;
        const qint64 tailSize = qMin<qint64>(size, 1024);
        if (!f.seek(size - tailSize)) return false;
        const QByteArray tail = f.read(tailSize).trimmed();
        if (!tail.endsWith("%%EOF")) return false;
        const qsizetype at = tail.lastIndexOf("startxref");
        if (at < 0) return false;
        bool ok = false;
        const qint64 xref = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed().toLongLong(&ok);
        if (!ok || xref <= 0 || xref >= size || !f.seek(xref)) return false;
        return f.read(4) == "xref";
    }

    QPrinter& m_printer;
    QString m_target;
    QString m_temp;
};

template <typename Draw> PrintReport paint(QPrinter& printer, Draw draw) {
    PdfSwap pdf(printer);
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
    pdf.Commit();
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

PrintReport PrintPages(QPrinter& printer, const std::function<PrintReport(PrintTarget&)>& draw) {
    return paint(printer, draw);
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
