#pragma once
// Whether a window shows its controls' captions whole: every visible label, push
// button, check box and radio button has its caption drawn again, unclipped, with the
// control's font, flags and text area as the control's style paints it, and the ink is
// held against that area (cut by the parents' edges) and against the later siblings
// that are painted over it.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace velquin::test::TextFit {

struct Finding {
    enum class Kind { Overflow, Covered };
    Kind kind = Kind::Overflow;
    QString control; // object name (class name when it has none)
    QString text;    // the caption as the control holds it
    QString size;    // the font size, "12pt" or "16px"
    // Overflow: how many pixels of ink lie beyond each edge of the text area.
    int left = 0, top = 0, right = 0, bottom = 0;
    // Overflow: the area is cut by a parent's edge (its name), not the control's own.
    QString cutBy;
    // Covered: the sibling painted over the ink, and how many ink pixels it hides.
    QString coveredBy;
    int hiddenPixels = 0;
    QString Describe() const;
};

// Ink more than this many pixels beyond the text area counts as cut.
inline constexpr int kTolerancePx = 1;

// The findings of every visible captioned control of the window. Captions that this
// check cannot lay out as the control does (a document label with a mnemonic, icons
// beside text, tool buttons that show text) are named in `unchecked` instead; the
// number of captions checked is added to `checkedCaptions`.
QList<Finding> Check(QWidget* window, QStringList* unchecked = nullptr, int* checkedCaptions = nullptr);

QString Describe(const QList<Finding>& findings);

// The control's object name; the class name and its parent's name when it has none.
QString ControlName(const QWidget* w);

// A pixel that a caption covers, in its control's coordinates, and how much of it (1-255).
struct InkPixel {
    QPoint at;
    int coverage = 0;
};
// The caption of a label, push button, check box or radio button as its control draws
// it, unclipped, and the text area it is laid out in (the control's coordinates); no ink
// for a control without a caption, or one this check cannot lay out.
struct CaptionDrawing {
    QRect area;
    std::vector<InkPixel> ink;
};
CaptionDrawing CaptionInk(const QWidget* control);

} // namespace velquin::test::TextFit
