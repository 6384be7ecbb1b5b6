/*
 * Builds the two windows in which a print is set up: one for printer, file, copies and pages, and
 * a smaller one for paper, orientation and sides, opened from the first. Both start from values
 * read out of a printer object and keep the user's choices in their own fields and widgets.
 * Confirming the smaller window hands its layout and duplex back to the larger one. The printer
 * object is changed in Settle and nowhere else here, so a cancelled window leaves it as it was.
 * Whether the output goes to a queue or to a file follows from the position chosen in the printer
 * list.
 */
#include "PrintDialogsWindow.h"

#include "SaveOptions.h"
#include "SignInSettle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace PrintDialogs {

namespace {

// The entry of the list of printers that prints to a file.
QString pdfEntry() {
    return QStringLiteral("Print to File (PDF)");
}

// The papers a school prints on, offered beside a queue's own.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4,        QPageSize::A3,     QPageSize::A5,
                                             QPageSize::B5,        QPageSize::Letter, QPageSize::Legal,
                                             QPageSize::Executive, QPageSize::Tabloid};

// The fuzzy match turns a size within a small tolerance of a standard one into that standard size.
// A queue reporting 210 x 297 mm gives A4, and the A4 of kPapers is then recognised as the same
// paper and not listed twice.
QPageSize paperOf(const ChangePresentation1::QueueOffer& queue) {
    return QPageSize(queue.paperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

} // namespace

// Fills the widgets from the given layout and duplex; Layout and Duplex read them back after the
// window is accepted. A null queue means there is no queue paper to offer, as when printing to a
// file.
PrintProperties::PrintProperties(const QPageLayout& layout, QPrinter::DuplexMode duplex,
                                 const ChangePresentation1::QueueOffer* queue, QWidget* parent)
    : QDialog(parent), m_start(layout) {
    setObjectName(QStringLiteral("PrintProperties"));
    setWindowTitle(QStringLiteral("Properties"));
    auto* form = new QFormLayout;
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("pageSizeCombo"));
    // Adds a paper unless an equivalent one is already listed, so the first to be offered keeps
    // its place. The size travels as the item's data, which is what Layout reads; the name is for
    // display.
    const auto offer = [&](const QPageSize& size) {
        for (int i = 0; i < m_paper->count(); ++i)
            if (qvariant_cast<QPageSize>(m_paper->itemData(i)).isEquivalentTo(size)) return;
        m_paper->addItem(size.name(), QVariant::fromValue(size));
    };
    // The queue's own paper comes first in the list. A queue that reports no usable size, with a
    // width or height of zero or less, adds nothing.
    if (queue && queue->paperMm.isValid() && !queue->paperMm.isEmpty()) offer(paperOf(*queue));
    for (QPageSize::PageSizeId id : kPapers)
        offer(QPageSize(id));
    // The current paper may be neither the queue's nor one of kPapers. Offering it here gives the
    // loop below an entry to select; without it the list would stay on its first paper and OK
    // would change the paper unasked.
    offer(layout.pageSize());
    for (int i = 0; i < m_paper->count(); ++i)
        if (qvariant_cast<QPageSize>(m_paper->itemData(i)).isEquivalentTo(layout.pageSize()))
            m_paper->setCurrentIndex(i);
    auto* paperLabel = new QLabel(QStringLiteral("Paper:"), this);
    paperLabel->setObjectName(QStringLiteral("PaperLabel"));
    form->addRow(paperLabel, m_paper);

    // The two buttons share one parent, so Qt keeps them exclusive and checking one is enough.
    m_portrait = new QRadioButton(QStringLiteral("Portrait"), this);
    m_portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(QStringLiteral("Landscape"), this);
    m_landscape->setObjectName(QStringLiteral("landscape"));
    (layout.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    auto* turns = new QHBoxLayout;
    turns->addWidget(m_portrait);
    turns->addWidget(m_landscape);
    turns->addStretch();
    auto* orientationLabel = new QLabel(QStringLiteral("Orientation:"), this);
    orientationLabel->setObjectName(QStringLiteral("OrientationLabel"));
    form->addRow(orientationLabel, turns);

    m_sides = new QComboBox(this);
    m_sides->setObjectName(QStringLiteral("duplex"));
    m_sides->addItem(QStringLiteral("One side"), int(QPrinter::DuplexNone));
    m_sides->addItem(QStringLiteral("Both sides, long edge"), int(QPrinter::DuplexLongSide));
    m_sides->addItem(QStringLiteral("Both sides, short edge"), int(QPrinter::DuplexShortSide));
    // findData gives -1 for a mode that is not listed, such as DuplexAuto; qMax makes that 0, "One
    // side".
    m_sides->setCurrentIndex(qMax(0, m_sides->findData(int(duplex))));
    auto* sidesLabel = new QLabel(QStringLiteral("Two-sided:"), this);
    sidesLabel->setObjectName(QStringLiteral("TwoSidedLabel"));
    form->addRow(sidesLabel, m_sides);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("PropertiesButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("PropertiesOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("PropertiesCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

// Paper and orientation come from the widgets, the margins from the layout the window was opened
// with. The margins are carried over in millimetres and not turned with the page: a left margin of
// 20 mm is still the left margin after a change to landscape.
QPageLayout PrintProperties::Layout() const {
    QPageSize size = qvariant_cast<QPageSize>(m_paper->currentData());
    // An entry without a usable size falls back to the paper the window started with.
    if (!size.isValid()) size = m_start.pageSize();
    return QPageLayout(size, m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       m_start.margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
}

QPrinter::DuplexMode PrintProperties::Duplex() const {
    return QPrinter::DuplexMode(m_sides->currentData().toInt());
}

// Reads the printer's present settings into the widgets and fields; the printer itself is not
// touched. It must outlive the window, because Settle writes to it.
PrintWindow::PrintWindow(QPrinter& printer, const std::vector<ChangePresentation1::QueueOffer>& queues,
                         const QString& pdfFile, QWidget* parent)
    : QDialog(parent), m_printer(printer), m_queues(queues), m_layout(printer.pageLayout()),
      m_duplex(printer.duplex()) {
    setObjectName(QStringLiteral("PrintWindow"));
    setWindowTitle(QStringLiteral("Print"));
    auto* column = new QVBoxLayout(this);
    if (queues.empty()) {
        auto* note = new QLabel(
            QStringLiteral(
                "No printer can be reached: the computer that looks after the printers is not "
                "answering, or none is set up.  You can print to a PDF file and print that later."),
            this);
        note->setObjectName(QStringLiteral("NoPrinterNote"));
        note->setWordWrap(true);
        column->addWidget(note);
    }
    auto* form = new QFormLayout;
    m_printers = new QComboBox(this);
    m_printers->setObjectName(QStringLiteral("printers"));
    int chosen = -1;
    for (const ChangePresentation1::QueueOffer& queue : queues) {
        // The count before the item is added is the index the item will get. If several queues are
        // marked as default, the last one wins.
        if (queue.isDefault) chosen = m_printers->count();
        m_printers->addItem(queue.name);
    }
    // This entry has to stay behind the queues: toFile and Queue go by position, so list index and
    // index in m_queues must agree. With three queues they take 0 to 2 and the file entry is 3.
    m_printers->addItem(pdfEntry());
    // Without a default the first entry is chosen, which is the first queue, or the file entry
    // when there are no queues.
    m_printers->setCurrentIndex(chosen >= 0 ? chosen : 0);
    m_properties = new QPushButton(QStringLiteral("Properties..."), this);
    m_properties->setObjectName(QStringLiteral("properties"));
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(m_printers, 1);
    printerRow->addWidget(m_properties);
    auto* printerLabel = new QLabel(QStringLiteral("Printer:"), this);
    printerLabel->setObjectName(QStringLiteral("PrinterLabel"));
    form->addRow(printerLabel, printerRow);

    m_file = new QLineEdit(pdfFile, this);
    m_file->setObjectName(QStringLiteral("filename"));
    // Room for a whole file name as the program offers it.
    m_file->setMinimumWidth(m_file->fontMetrics().averageCharWidth() * 40);
    m_browse = new QPushButton(QStringLiteral("Browse..."), this);
    m_browse->setObjectName(QStringLiteral("BrowseButton"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* fileLabel = new QLabel(QStringLiteral("File:"), this);
    fileLabel->setObjectName(QStringLiteral("FileLabel"));
    form->addRow(fileLabel, fileRow);

    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copies"));
    m_copies->setRange(1, 999);
    m_copies->setValue(qMax(1, printer.copyCount()));
    m_collate = new QCheckBox(QStringLiteral("Collate"), this);
    m_collate->setObjectName(QStringLiteral("collate"));
    m_collate->setChecked(printer.collateCopies());
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(m_copies);
    copiesRow->addWidget(m_collate);
    copiesRow->addStretch();
    auto* copiesLabel = new QLabel(QStringLiteral("Copies:"), this);
    copiesLabel->setObjectName(QStringLiteral("CopiesLabel"));
    form->addRow(copiesLabel, copiesRow);

    m_all = new QRadioButton(QStringLiteral("All"), this);
    m_all->setObjectName(QStringLiteral("printAll"));
    m_range = new QRadioButton(QStringLiteral("Pages:"), this);
    m_range->setObjectName(QStringLiteral("printRange"));
    m_pages = new QLineEdit(this);
    m_pages->setObjectName(QStringLiteral("pageRanges"));
    m_pages->setPlaceholderText(QStringLiteral("e.g. 1-3, 5"));
    // An empty set of ranges is how QPrinter says that all pages are printed.
    if (printer.pageRanges().isEmpty()) {
        m_all->setChecked(true);
    } else {
        m_range->setChecked(true);
        m_pages->setText(printer.pageRanges().toString());
    }
    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(m_all);
    pagesRow->addWidget(m_range);
    pagesRow->addWidget(m_pages, 1);
    auto* pagesLabel = new QLabel(QStringLiteral("Pages:"), this);
    pagesLabel->setObjectName(QStringLiteral("PagesLabel"));
    form->addRow(pagesLabel, pagesRow);
    column->addLayout(form);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("PrintButtons"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Print"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("PrintOK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("PrintCancel"));
    column->addWidget(m_buttons);

    // Both checks come before accept because Settle applies the fields without testing them again.
    // Text that cannot be read gives empty ranges, which the printer would take as all pages, so
    // the window stays open with the text selected for retyping.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        // A range that does not read as pages is not printed as all of them.
        if (m_range->isChecked() && QPageRanges::fromString(m_pages->text()).isEmpty()) {
            m_pages->setFocus();
            m_pages->selectAll();
            return;
        }
        // The file name counts only when printing to a file; for a queue it may be blank. A name
        // of spaces alone is treated as blank.
        if (toFile() && m_file->text().trimmed().isEmpty()) {
            m_file->setFocus();
            return;
        }
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] { showChoice(); });
    connect(m_properties, &QPushButton::clicked, this, [this] { openProperties(); });
    connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
    // Typing a range chooses "Pages:" by itself. textEdited is sent for the user's typing and not
    // for setText.
    connect(m_pages, &QLineEdit::textEdited, this, [this] { m_range->setChecked(true); });
    // The list's index was set before its signal was connected, so the file fields are brought
    // into line here once.
    showChoice();
}

// True for the entry behind the last queue. That entry is always in the list, so with no queues
// index 0 already means the file.
bool PrintWindow::toFile() const {
    return m_printers->currentIndex() >= int(m_queues.size());
}

void PrintWindow::showChoice() {
    m_file->setEnabled(toFile());
    m_browse->setEnabled(toFile());
}

// Opens with the layout and duplex last confirmed, so a second visit shows the first one's
// choices. Cancel leaves both fields alone.
void PrintWindow::openProperties() {
    const int at = m_printers->currentIndex();
    const ChangePresentation1::QueueOffer* queue =
        at < int(m_queues.size()) ? &m_queues[size_t(at)] : nullptr;
    PrintProperties properties(m_layout, m_duplex, queue, this);
    if (properties.exec() != QDialog::Accepted) return;
    m_layout = properties.Layout();
    m_duplex = properties.Duplex();
    // Tells Settle that the layout was confirmed here and is to replace the printer's own.
    m_propertiesConfirmed = true;
}

void PrintWindow::browse() {
    // Opened as the program's other file windows open: in the file's folder, or the nearest
    // folder above it that exists, looked at within the window's bound (it may lie on a
    // share that has stopped answering), else in the home folder (told where the home does
    // not answer, and opened in a folder that does).
    const fw::FolderItem chosen = ResultsFileDialogs::ChoosePdfFile(m_file->text().trimmed(), this);
    // A null result leaves the typed name as it stands.
    if (!chosen.IsNull()) m_file->setText(chosen.Path());
}

// The index is a valid one into m_queues whenever toFile is false; for the file entry the name is
// empty.
QString PrintWindow::Queue() const {
    return toFile() ? QString() : m_queues[size_t(m_printers->currentIndex())].name;
}

// Carries the choices over to the printer. It reads the widgets, so the window must still exist,
// and it relies on the checks made when Print was pressed.
void PrintWindow::Settle() {
    m_printer.setCopyCount(m_copies->value());
    m_printer.setCollateCopies(m_collate->isChecked());
    // With "All" chosen, the empty ranges also clear a range the printer held before, even if text
    // is left in the field.
    m_printer.setPageRanges(m_range->isChecked() ? QPageRanges::fromString(m_pages->text()) : QPageRanges());
    // Needs no condition: until Properties is confirmed, m_duplex is still the printer's own mode,
    // so DuplexAuto survives an untouched window.
    m_printer.setDuplex(m_duplex);
    if (m_propertiesConfirmed) m_printer.setPageLayout(m_layout);
    // Only a file is named: an empty name would have the printer look for a queue.
    if (toFile()) m_printer.setOutputFileName(m_file->text().trimmed());
}

} // namespace PrintDialogs
