#pragma once
// Whether a window's texts can be read: the window is drawn as it shows, and each enabled
// visible text (captions, buttons, check and radio boxes, fields, pop-ups, table headings,
// tabs, menu titles, the rows of lists and tables) has its ink measured against its own
// ground in that picture, by the contrast ratio of WCAG 2 (relative luminance). A check or
// radio box that is not chosen must also look unchosen: the inside of its indicator stands
// close to the ground around it instead of standing out like a chosen mark.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace velquin::test::TextContrast {

// WCAG 2, level AA, for text of normal size.
inline constexpr double kMinimumRatio = 4.5;
// An indicator whose inside stands out from its ground by this much or more looks filled.
inline constexpr double kFilledIndicatorRatio = 3.0;

// The contrast ratio of two colours, 1 to 21.
double Ratio(const QColor& a, const QColor& b);

struct Reading {
    enum class Kind { Text, UnchosenIndicator };
    Kind kind = Kind::Text;
    QString control; // object name (class name and parent when it has none)
    QString text;    // what the text says, or the box's caption for an indicator
    QColor ink;      // the text's colour, or the inside of the indicator
    QColor ground;   // what it is drawn on
    double ratio = 1;
    // A chosen row of a list or table: drawn in the desktop's selection colours.
    bool selected = false;
    // Whether the reading falls short: a text under kMinimumRatio, an unchosen
    // indicator at kFilledIndicatorRatio or more.
    bool Fails() const;
    QString Describe() const;
};

// Every reading of the window as it is drawn now. Visible enabled controls that show
// text this check cannot measure are named in `unmeasured`.
QList<Reading> Read(QWidget* window, QStringList* unmeasured = nullptr);

// The readings that fall short.
QList<Reading> Failing(const QList<Reading>& readings);

QString Describe(const QList<Reading>& readings);

} // namespace velquin::test::TextContrast
