#include "StudyGuide.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "EquationObjects.h"
#include "OutputModes.h"
#include "PrintJob.h"
#include "PrintQueue.h"
#include "QuestionsRenderer.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

namespace StudyGuide {

using ChangePresentation1::PageFrame;

namespace {

// The same on every side; a desk printer cannot print the outer few millimetres.
constexpr double kMarginMm = 20.0;

// Design units (1/96 inch), multiplied by the print scale.
constexpr int kStepIndent = 25;     // the text of a numbered step, right of its number
constexpr int kExerciseIndent = 15; // an exercise under its chapter title
constexpr int kExerciseNumber = 25; // an exercise's title, right of its number
// The renderer draws body text at 15 points times the scale; wrapping measures words
// at that size and leaves this much of the width spare for its spacing between words.
constexpr int kTextPoints = 15;
constexpr double kWrapShare = 0.92;
// A part drawn with no row of the question set: it records no extents.
constexpr int kNoRow = -1;

bool boldKind(Kind kind) {
    return kind == Kind::Title || kind == Kind::Heading || kind == Kind::Chapter;
}

// The notation markup of a part: black upright text ("!i" turns the renderer's italic
// letters upright, as in question texts), bold for titles and headings.
QString markup(Kind kind, const QString& text) {
    const QString bold = boldKind(kind) ? QStringLiteral("#b") : QString();
    return QStringLiteral("#g000000000") + bold + QStringLiteral("!i") + text + QStringLiteral("!i") + bold;
}

// The words of the text in lines no wider than `width`, as the surface measures them
// in the part's style; a word wider than the line has a line of its own.
QStringList wrap(fw::Graphics& g, const PageFrame& f, Kind kind, const QString& text, int width) {
    g.TextFont = QStringLiteral("Times New Roman");
    g.TextSize = kTextPoints * f.s;
    g.Bold = boldKind(kind);
    g.Italic = false;
    const double limit = std::max(1.0, width * kWrapShare);
    QStringList lines;
    if (g.StringWidth(text) <= limit) {
        lines << text;
    } else {
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && g.StringWidth(longer) > limit) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
    }
    g.Bold = false;
    return lines;
}

// A group of rows kept on one page when it fits on one: one row is one text row of the
// frame, and may hold two lines (the two columns of a chapter's exercises).
struct Row {
    QVector<PlacedLine> lines; // x and text set; page and y come from the placing
};
struct Group {
    int gapAbove = 0; // empty space above it, left out at the top of a page
    QVector<Row> rows;
    bool keepWithNext = false; // a heading: on the page of the group after it
};

Row oneLine(Kind kind, int x, const QString& text) {
    return Row{{PlacedLine{0, x, 0, kind, text}}};
}

Group wrappedGroup(fw::Graphics& g, const PageFrame& f, Kind kind, const QString& text, int gapAbove, int x,
                   int width, const QString& lead = {}) {
    Group group{gapAbove, {}};
    for (const QString& line : wrap(g, f, kind, text, width))
        group.rows.append(oneLine(kind, x, line));
    if (!lead.isEmpty() && !group.rows.isEmpty())
        group.rows.first().lines.prepend(PlacedLine{0, f.L, 0, kind, lead});
    return group;
}

// An exercise title "12.  Expressing a Quantity ..." in a column at x: the number, then
// the title wrapped beside it, each line under the first.
QVector<QVector<PlacedLine>> exerciseRows(fw::Graphics& g, const PageFrame& f, const QString& exercise, int x,
                                          int width) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+\\.)\\s+(.+)$"));
    const QRegularExpressionMatch m = numbered.match(exercise);
    const QString number = m.hasMatch() ? m.captured(1) : QString();
    const int textX = m.hasMatch() ? x + kExerciseNumber * f.s : x;
    QVector<QVector<PlacedLine>> rows;
    for (const QString& line :
         wrap(g, f, Kind::Exercise, m.hasMatch() ? m.captured(2) : exercise, width - (textX - x)))
        rows.append({PlacedLine{0, textX, 0, Kind::Exercise, line}});
    if (!number.isEmpty() && !rows.isEmpty())
        rows.first().prepend(PlacedLine{0, x, 0, Kind::Exercise, number});
    return rows;
}

// A chapter: its title, then its exercises down the left column and on down the right.
Group chapterGroup(fw::Graphics& g, const PageFrame& f, const QString& title, const QStringList& exercises,
                   const QString& note) {
    Group group{f.rh, {oneLine(Kind::Chapter, f.L, title)}};
    const int indent = kExerciseIndent * f.s;
    if (exercises.isEmpty()) {
        if (!note.isEmpty())
            group.rows += wrappedGroup(g, f, Kind::Text, note, 0, f.L + indent, f.U - indent).rows;
        return group;
    }
    const int half = int(exercises.size() + 1) / 2;
    const int xs[2] = {f.L + indent, f.R + indent};
    QVector<QVector<PlacedLine>> columns[2];
    for (int k = 0; k < exercises.size(); ++k) {
        const int c = k < half ? 0 : 1;
        columns[c] += exerciseRows(g, f, exercises[k], xs[c], f.C - indent);
    }
    const int rows = int(std::max(columns[0].size(), columns[1].size()));
    for (int r = 0; r < rows; ++r) {
        Row row;
        for (const auto& column : columns)
            if (r < column.size()) row.lines += column[r];
        group.rows.append(row);
    }
    return group;
}

// The renderer draws for paper (black text, white erasing) while one of these lives.
class PrintingRenderer {
  public:
    PrintingRenderer() : m_saved(QuestionsRenderer::The().bPrinting) {
        QuestionsRenderer::The().bPrinting = true;
    }
    ~PrintingRenderer() { QuestionsRenderer::The().bPrinting = m_saved; }
    PrintingRenderer(const PrintingRenderer&) = delete;
    PrintingRenderer& operator=(const PrintingRenderer&) = delete;

  private:
    bool m_saved;
};

} // namespace

QMarginsF PageMargins() {
    return QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm);
}

PageFrame Frame(const ChangePresentation1::PrinterGeometry& geometry) {
    return PageFrame::From(geometry, false).WithLeft(0);
}

QVector<Block> Contents() {
    QVector<Block> blocks;
    blocks.append({Kind::Title, Edition::FullTitle() + QStringLiteral(" Study Guide")});
    for (const Passage& passage : WorkingPassages())
        blocks.append({passage.kind, QString::fromUtf8(passage.text)});
    QStringList chapters;
    ChangePresentation1::AddChapterNames(chapters);
    for (int k = 1; k <= chapters.size(); ++k) {
        const QString title = ChangePresentation1::ChapterNumber(2 * k - 1, QString()).StringValue();
        blocks.append({Kind::Chapter, title});
        const QStringList exercises = Catalogue::ExerciseTitles(k);
        for (const QString& exercise : exercises)
            blocks.append({Kind::Exercise, exercise});
        if (exercises.isEmpty() &&
            fw::TextEquals(ChangePresentation1::ChapCodeSetQues(title, 2 * k - 1), QStringLiteral("QMIS")))
            blocks.append({Kind::Text, RevisionChapterNote()});
    }
    return blocks;
}

Layout LayOut(fw::Graphics& g, const PageFrame& f, const QVector<Block>& blocks) {
    // The blocks become groups: a chapter takes its exercises (or its note) with it.
    QVector<Group> groups;
    int step = 0;
    const int stepIndent = kStepIndent * f.s;
    for (int b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        switch (block.kind) {
        case Kind::Title:
            // The rule under the title takes the row below it.
            groups.append(Group{0, {oneLine(Kind::Title, f.L, block.text), Row{}}});
            break;
        case Kind::Heading:
            groups.append(wrappedGroup(g, f, Kind::Heading, block.text, f.rh, f.L, f.U));
            groups.last().keepWithNext = true;
            step = 0;
            break;
        case Kind::Text:
            groups.append(wrappedGroup(g, f, Kind::Text, block.text, f.rh / 2, f.L, f.U));
            break;
        case Kind::Step:
            ++step;
            groups.append(wrappedGroup(g, f, Kind::Step, block.text, f.rh / 2, f.L + stepIndent,
                                       f.U - stepIndent, fw::CStr(step) + QStringLiteral(".")));
            break;
        case Kind::Chapter: {
            QStringList exercises;
            QString note;
            while (b + 1 < blocks.size() && blocks[b + 1].kind != Kind::Chapter &&
                   blocks[b + 1].kind != Kind::Heading) {
                ++b;
                if (blocks[b].kind == Kind::Exercise)
                    exercises << blocks[b].text;
                else
                    note = blocks[b].text;
            }
            groups.append(chapterGroup(g, f, block.text, exercises, note));
            break;
        }
        case Kind::Exercise: // an exercise outside a chapter is listed as it comes
            groups.append(wrappedGroup(g, f, Kind::Exercise, block.text, 0, f.L, f.U));
            break;
        }
    }

    // Placing: a group that does not fit below what is on the page starts the next one;
    // a group taller than a page runs on over page breaks, row by row. A heading needs
    // room for the group after it as well, so it is never left alone at a page's foot.
    Layout layout;
    int page = 1;
    int y = 0;
    const int rowsPerPage = std::max(1, f.B / std::max(1, f.rh));
    const int pageHeight = rowsPerPage * f.rh;
    for (int k = 0; k < groups.size(); ++k) {
        const Group& group = groups[k];
        int needed = int(group.rows.size()) * f.rh;
        if (group.keepWithNext && k + 1 < groups.size()) {
            const Group& next = groups[k + 1];
            const int both = needed + next.gapAbove + int(next.rows.size()) * f.rh;
            if (both <= pageHeight) needed = both;
        }
        int top = y == 0 ? 0 : y + group.gapAbove;
        if (top + needed > f.B && y > 0 && needed <= pageHeight) {
            ++page;
            top = 0;
        }
        y = top;
        for (const Row& row : group.rows) {
            if (y + f.rh > f.B && y > 0) {
                ++page;
                y = 0;
            }
            for (PlacedLine line : row.lines) {
                line.page = page;
                line.y = y;
                layout.lines.append(line);
            }
            y += f.rh;
        }
    }
    layout.pages = page;
    return layout;
}

ChangePresentation1::PrintReport Draw(ChangePresentation1::PrintTarget& target, const PageFrame& f) {
    PrintingRenderer printing;
    fw::Graphics& g = target.G();
    const Layout layout = LayOut(g, f, Contents());
    ChangePresentation1::PrintReport report;
    int page = 1;
    auto footer = [&] { ChangePresentation1::DrawNonScoresFooter(g, page, f.P, f.B, f.rh, f.s); };
    for (const PlacedLine& line : layout.lines) {
        while (line.page > page) {
            footer();
            target.NextPage();
            ++page;
        }
        EquationObjects::Txt(g, kNoRow, markup(line.kind, line.text), line.x, line.y, f.s);
        if (line.kind == Kind::Title) {
            // A blue rule under the title, as under the header of a printed set, across the
            // text width: the pen hangs right of the points of a line, so the line ends a
            // pen's width before the right edge of the text.
            const int ruleY = line.y + f.rh + f.rh / 2;
            g.ForeColor = QColor(0, 0, 255);
            g.PenWidth = f.s;
            g.PenHeight = f.s;
            g.DrawLine(f.L, ruleY, f.L + f.U - f.s, ruleY);
        }
    }
    footer();
    report.pages = page;
    return report;
}

QString WritePdf(const QString& path) {
    // A PDF file needs no print server; asking one that does not answer, as every new
    // printer object does, would hold the build for minutes.
    const ChangePresentation1::PrintServerSetAside noPrintServer;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(PageMargins(), QPageLayout::Millimeter);
    printer.setDocName(Edition::FullTitle() + QStringLiteral(" Study Guide"));
    printer.setCreator(Edition::FullTitle());
    // Printed as every PDF is: the old guide is replaced only by a whole new one.
    try {
        const PageFrame frame = Frame(ChangePresentation1::GeometryOf(printer));
        ChangePresentation1::PrintPages(
            printer, [&](ChangePresentation1::PrintTarget& target) { return Draw(target, frame); });
    } catch (const ChangePresentation1::PrintFailure& failure) {
        return QStringLiteral("cannot write ") + path + QStringLiteral(": ") +
               QString::fromUtf8(failure.what());
    }
    return {};
}

} // namespace StudyGuide
