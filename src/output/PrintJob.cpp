#include "PrintJob.h"
#include "fw_painter_graphics.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "PrintQueue.h"
#include "fw_safewrites.h"
#include "fw_strings.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ChangePresentation1 {

namespace {

const QString kSetupKey = QStringLiteral("PrinterSetup2");
const QString kSetupFile = QStringLiteral("PrinterSetupPref2");
// The margins of a page setup made on no print queue's say: wide enough for any printer.
constexpr double kOrdinaryMarginMm = 10.0;
// The longest PDF file name offered, in characters before ".pdf".
constexpr int kLongestFileName = 120;
// Margins beyond this many millimetres are not a page setup this program wrote.
constexpr double kMaxMarginMm = 200.0;

class PainterTarget final : public PrintTarget {
  public:
    PainterTarget(QPagedPaintDevice& printer, QPainter& painter)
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
    QPagedPaintDevice& m_printer;
    QPainter& m_painter;
    fw::PainterGraphics m_graphics;
};

// Temporary PDFs are named like the whole-file saves' but with a prefix of their own,
// so that a print removes only the leftovers of prints.
const QString kPrintTempPrefix = QStringLiteral(".velquin-print-");

// Up to `count` bytes from `offset` (fewer at the end of the file or on a failure).
QByteArray readAt(int fd, qint64 offset, qint64 count) {
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    qint64 done = 0;
    for (int guard = 0; done < count && guard < 1000; ++guard) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(count - done), off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

// The checks of a PDF written whole: it starts with the header, its last line is the
// end marker, and the cross-reference offset of the trailer lies inside the file at
// the cross-reference table.
bool isWholePdf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const qint64 size = st.st_size;
    if (size < 32 || readAt(fd, 0, 5) != "%PDF-") return false;
    const qint64 tailSize = qMin<qint64>(size, 1024);
    const QByteArray tail = readAt(fd, size - tailSize, tailSize).trimmed();
    if (!tail.endsWith("%%EOF")) return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return false;
    bool ok = false;
    const qint64 xref = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= size) return false;
    return readAt(fd, xref, 4) == "xref";
}

// A print to a PDF file goes first to a hidden file beside it. The PDF engine does not
// report a failed write, so the file is checked for being whole (a PDF header, an end
// marker, and a cross-reference table where the trailer says it is), synced to the disk
// and only then renamed over the target: a print that fails for any reason keeps the old
// PDF and is reported as a failure. The hidden file stays open with a lock on it until
// it is renamed or removed, so that another print in the folder, which removes the
// hidden files that killed prints left behind, never takes one that is being written.
// The PDF's name is looked at from its folder, held open from then on, as a save looks at
// it (fw::OpenSaveTarget): a link there is followed as a save follows it, only in a folder
// nobody else may write (the user made it), and the hidden file then replaces the file the
// link names, so the link stays. In a folder others may write, a link or another
// account's file at the name is refused and told as what it is: it stays, and so does
// what a link names.
class PdfSwap {
  public:
    explicit PdfSwap(QPrinter& printer) : m_printer(printer) {
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
        m_target = printer.outputFileName();
        if (fw::OpenSaveTarget(m_target, fw::AtLink::Follow, &m_at) != 0)
            throw PrintFailure("the PDF file could not be made");
        // Only a regular file is replaced: a named pipe, a socket, a device or a folder
        // where the PDF should go stays where it is.
        if (m_at.At() == fw::AtSaveName::NotAFile) throw PrintFailure("the PDF file is not a regular file");
        if (m_at.Refused())
            throw PrintFailure(
                fw::SaveNameRefusal(m_at.At(), QStringLiteral("\"%1\"").arg(m_at.Name())).toStdString());
        // The new PDF is readable by whoever could read the old one, when it was the user's.
        m_fd = fw::CreateReplacementFileAt(m_at, kPrintTempPrefix, &m_temp);
        if (m_fd < 0) throw PrintFailure("the PDF file could not be made");
        printer.setOutputFileName(m_at.Folder() + QLatin1Char('/') + m_temp);
    }
    ~PdfSwap() {
        if (m_fd < 0) return;
        ::unlinkat(m_at.FolderFd(), QFile::encodeName(m_temp).constData(), 0);
        ::close(m_fd); // lets the lock go
        m_printer.setOutputFileName(m_target);
    }
    PdfSwap(const PdfSwap&) = delete;
    PdfSwap& operator=(const PdfSwap&) = delete;

    // Puts the finished PDF in place; throws PrintFailure (keeping the old file) when it
    // is not whole or cannot be put there.
    void Commit() {
        if (m_fd < 0) return;
        m_printer.setOutputFileName(m_target);
        // Checked through the descriptor held since the file was made: the file the
        // printer wrote, whatever its name now stands for.
        if (!isWholePdf(m_fd)) throw PrintFailure("the PDF file was not written whole");
        if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
            throw PrintFailure("the PDF file could not be written to the disk");
        // Renamed from the folder held open, over what stood at the name when it was looked
        // at; a name that was free in a folder others may write is taken only while free.
        if (fw::PutInPlaceAt(m_at, m_temp) != 0) throw PrintFailure("the PDF file could not be put in place");
        ::close(std::exchange(m_fd, -1));
        m_temp.clear();
    }

  private:
    QPrinter& m_printer;
    QString m_target;    // the name the printer was given
    fw::SaveTarget m_at; // its folder, held open, and what stands at the name
    QString m_temp;      // the hidden file's name in that folder
    int m_fd = -1;
};

// A job that goes to a print queue rather than to a file.
bool toQueue(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// Draws the pages on a device with one painter, which is ended also when the drawing fails.
template <typename Device, typename Draw>
PrintReport drawOn(Device& device, Draw& draw, const char* notOpened, const char* notFinished) {
    QPainter painter;
    if (!painter.begin(&device)) throw PrintFailure(notOpened);
    PainterTarget target(device, painter);
    PrintReport report;
    try {
        report = draw(target);
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end()) throw PrintFailure(notFinished);
    return report;
}

template <typename Draw> PrintReport paint(QPrinter& printer, Draw draw) {
    PdfSwap pdf(printer);
    // The queue is asked before any page is drawn (it may have been removed, or set to
    // refuse jobs, while the print dialog was open), and the print system's answer to the
    // job is read once the painter has handed it over: Qt reports neither.
    const bool queued = toQueue(printer);
    if (queued)
        if (const auto refusal = QueueRefusal(printer.printerName()))
            throw PrintFailure("the print queue cannot take the job: " + refusal->toStdString());
    const PrintReport report =
        drawOn(printer, draw, "the printer could not be opened", "the print job could not be finished");
    if (queued)
        if (const auto refusal = SubmissionRefusal())
            throw PrintFailure("the print queue did not take the job: " + refusal->toStdString());
    pdf.Commit();
    return report;
}

// Draws into a PDF file of the program's own, a job for a print queue.
template <typename Draw> PrintReport paintPdf(QPdfWriter& pdf, Draw draw) {
    return drawOn(pdf, draw, "the print file could not be opened", "the print file could not be finished");
}

} // namespace

bool IsWholePdf(int fd) {
    return isWholePdf(fd);
}

PrinterGeometry GeometryOf(QPrinter& printer) {
    return GeometryOf(printer.pageLayout(), printer.resolution());
}

PrinterGeometry GeometryOf(const QPageLayout& layout, int resolution) {
    PrinterGeometry g;
    g.horizontalResolution = resolution;
    const QRect paint = layout.paintRectPixels(resolution);
    const QRect full = layout.fullRectPixels(resolution);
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

bool ApplyPageLayout(QPrinter& printer, const QPageLayout& layout) {
    if (printer.setPageLayout(layout)) return true;
    // A print queue refuses a whole layout whose margins are narrower than it can print,
    // and would then keep its own default paper: the paper and orientation are put on
    // their own, and the margins widened to what the queue can print.
    if (!printer.setPageSize(layout.pageSize())) return false;
    printer.setPageOrientation(layout.orientation());
    QPageLayout onPrinter = printer.pageLayout();
    onPrinter.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = onPrinter.minimumMargins();
    const QMarginsF wanted = layout.margins(QPageLayout::Millimeter);
    printer.setPageMargins(QMarginsF(qMax(wanted.left(), least.left()), qMax(wanted.top(), least.top()),
                                     qMax(wanted.right(), least.right()),
                                     qMax(wanted.bottom(), least.bottom())),
                           QPageLayout::Millimeter);
    return true;
}

bool ApplyPageSetup(QPrinter& printer, const QString& text) {
    const auto layout = ParsePageSetup(text);
    if (!layout) return false;
    return ApplyPageLayout(printer, *layout);
}

bool StorePageSetup(const QString& setup) {
    auto& K = AlgebraCompKestal::P();
    if (setup == K.sPageSetup) return false;
    K.sPageSetup = setup;
    KeepPreference(kSetupKey, kSetupFile, fw::Variant(UF::EncWrapper(setup)));
    return true;
}

QPageSize::PageSizeId LocalePaper(const QLocale& locale) {
    // The countries whose offices print on Letter.
    static const QLocale::Territory letter[] = {
        QLocale::UnitedStates, QLocale::Canada,           QLocale::Mexico,     QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica,        QLocale::Guatemala,  QLocale::Nicaragua,
        QLocale::Panama,       QLocale::PuertoRico,       QLocale::ElSalvador, QLocale::Venezuela,
        QLocale::Philippines,  QLocale::DominicanRepublic};
    if (locale.measurementSystem() == QLocale::ImperialUSSystem) return QPageSize::Letter;
    for (const QLocale::Territory t : letter)
        if (locale.territory() == t) return QPageSize::Letter;
    return QPageSize::A4;
}

QPageLayout LocalePageLayout(const QLocale& locale) {
    const QMarginsF margins(kOrdinaryMarginMm, kOrdinaryMarginMm, kOrdinaryMarginMm, kOrdinaryMarginMm);
    return QPageLayout(QPageSize(LocalePaper(locale)), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

QString QuestionSetJobName() {
    const auto& K = AlgebraCompKestal::P();
    const QStringList lines = QuestionSetHeaderLines();
    QStringList parts;
    if (!lines.isEmpty()) parts << lines[0];
    // A test's second line is its total of marks, which names nothing.
    const bool test = fw::InStr(K.ChapterHeading, QStringLiteral("Test")) > 0;
    if (!test && lines.size() > 1) parts << lines[1];
    if (!test && K.bQues && !K.gStudentName.trimmed().isEmpty())
        parts << UF::SetStudLastFirstName(K.gStudentName);
    parts.removeAll(QString());
    const QString name = parts.join(QStringLiteral(" - ")).simplified();
    return name.isEmpty() ? QStringLiteral("Velquin") : name;
}

QString AnalysisJobName(const AnalysisTable& table) {
    QStringList parts;
    for (const QString& line : table.titles)
        if (!line.trimmed().isEmpty()) parts << line;
    const QString name = parts.join(QStringLiteral(" - ")).simplified();
    return name.isEmpty() ? QStringLiteral("Analysis") : name;
}

QString PdfFileName(const QString& jobName) {
    // Besides what no file name holds (a slash, a control character), what a memory
    // stick's file system refuses.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(jobName.size());
    for (const QChar c : jobName) {
        const bool unfit = refused.contains(c) || c.category() == QChar::Other_Control ||
                           c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
                           c.category() == QChar::Separator_Paragraph;
        name += unfit ? QLatin1Char(' ') : c;
    }
    name = name.simplified();
    // No hidden file, nothing a command would take for an option, no name that is dots.
    while (!name.isEmpty() &&
           (name.front() == QLatin1Char('.') || name.front() == QLatin1Char('-') || name.front().isSpace()))
        name.remove(0, 1);
    if (name.size() > kLongestFileName) {
        name.truncate(kLongestFileName);
        if (name.back().isHighSurrogate()) name.chop(1);
    }
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
        name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("Velquin");
    return name + QStringLiteral(".pdf");
}

PrintReport PrintQuestionSet(QPrinter& printer) {
    const PageFrame frame = PageFrame::From(GeometryOf(printer), false);
    return paint(printer, [&](PrintTarget& target) { return DrawQuestionSet(target, frame); });
}

PrintReport PrintQuestionSet(QPdfWriter& pdf) {
    const PageFrame frame = PageFrame::From(GeometryOf(pdf.pageLayout(), pdf.resolution()), false);
    return paintPdf(pdf, [&](PrintTarget& target) { return DrawQuestionSet(target, frame); });
}

PrintReport PrintAnalysis(QPdfWriter& pdf, const AnalysisTable& table, const QString& stamp) {
    const PageFrame frame = PageFrame::From(GeometryOf(pdf.pageLayout(), pdf.resolution()), true);
    return paintPdf(pdf,
                    [&](PrintTarget& target) { return DrawAnalysisReport(target, frame, table, stamp); });
}

PrintReport PrintPages(QPrinter& printer, const std::function<PrintReport(PrintTarget&)>& draw) {
    return paint(printer, draw);
}

PrintReport PrintAnalysis(QPrinter& printer, const AnalysisTable& table, const QString& stamp) {
    const PageFrame frame = PageFrame::From(GeometryOf(printer), true);
    return paint(printer,
                 [&](PrintTarget& target) { return DrawAnalysisReport(target, frame, table, stamp); });
}

QString PrintStamp(const QDateTime& when) {
    const QLocale locale;
    return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString PrintStamp() {
    return PrintStamp(QDateTime::currentDateTime());
}

} // namespace ChangePresentation1
