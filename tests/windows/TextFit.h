#pragma once
// Whether a window shows its controls' captions whole: every visible label, push
// button, check box and radio button has its caption drawn again, unclipped, with the
// control's font, flags and text area as the control's style paints it, and the ink is
// held against that area (cut by the parents' edges) and against the later siblings
// that are painted over it.
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace velquin::test::TextFit
