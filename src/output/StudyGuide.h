#pragma once
// The Study Guide that comes with the program ("Year 7 Study Guide.pdf", opened by
// Help > Study Guide): how a set of questions is worked, then every chapter of the
// course with its exercises, printed by the program's own page drawing. It is made
// when the program is built (velquin-study-guide) into the resources folder beside the
// program, so it always lists the contents that the program carries.
#include "PrintLayout.h"

#include <QMarginsF>
#include <QString>
#include <QVector>
#include <span>

namespace StudyGuide {

// The parts of the guide, each with its own look and place on the page.
enum class Kind {
    Title,    // the guide's title, bold, with a rule under it
    Heading,  // a section heading, bold, one empty row above
    Text,     // a paragraph, wrapped to the usable width
    Step,     // a numbered step of working a set, wrapped with a hanging indent
    Chapter,  // a chapter title ("Chapter 1.  Whole Numbers"), one empty row above
    Exercise, // an exercise of the chapter above ("1.  Whole Numbers"), two columns
};

struct Block {
    Kind kind;
    QString text; // plain text: no notation markup
};

// The guide in reading order, for the edition in Version: the title and the steps of
// working a set (study_guide_table.cpp), then every chapter of the catalogue with its
// exercises; a chapter without catalogue exercises says where its exercises come from.
QVector<Block> Contents();

// The written parts of the guide, as data.
struct Passage {
    Kind kind;
    const char* text;
};
std::span<const Passage> WorkingPassages();
// Said of a chapter whose exercises are the revision sets a teacher makes.
QString RevisionChapterNote();

// Where a part went: page from 1, the row's top and left in device pixels.
struct PlacedLine {
    int page = 0;
    int x = 0;
    int y = 0;
    Kind kind = Kind::Text;
    QString text;
};
struct Layout {
    QVector<PlacedLine> lines;
    int pages = 0;
};

// The guide's own page margins in millimetres. It is a document of its own, not a sheet:
// its text and drawing keep these margins, which any desk printer can print, on every
// side of every page, the footer included.
QMarginsF PageMargins();
// The guide's page frame on a printer whose printable area is the page less those
// margins: the sheets' rows, columns and footer, with the text starting at the left of
// the printable area rather than a fixed distance from the paper's edge.
ChangePresentation1::PageFrame Frame(const ChangePresentation1::PrinterGeometry& geometry);

// Lays the guide out on the frame's pages: wraps the paragraphs at the widths that the
// surface measures, puts the exercises of a chapter in the two columns (down the left,
// then down the right) and keeps a chapter, and a step, on one page. Nothing reaches
// below the frame's bottom limit, which the footer takes.
Layout LayOut(fw::Graphics& g, const ChangePresentation1::PageFrame& frame, const QVector<Block>& blocks);

// Lays out and draws the guide, the footer (notice and page number) on every page; the
// rule under the title spans the text width.
ChangePresentation1::PrintReport Draw(ChangePresentation1::PrintTarget& target,
                                      const ChangePresentation1::PageFrame& frame);

// Writes the guide as an A4 PDF file with the guide's margins, printed as every PDF is:
// through a temporary file beside the file `path` names (following a link there), renamed
// over it when whole. Returns what went wrong, empty on success.
QString WritePdf(const QString& path);

} // namespace StudyGuide
