#pragma once
// What a diagram painter is handed: one call record holding the question row, the
// scale, the two origins, the line width and a typed reader over the object's markup.
// Graphics strings come from saved files, so the reader treats the markup as outside
// input: its scan always ends, its text is capped, and numbers come back bounded.
#include "fw_graphics.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <span>

namespace DiagramDispatch {

// Reads the tags of one object's markup. Only a tag whose closing "</name>" the scan
// meets is read; any other tag keeps the default the painter gives. A tag given twice
// yields its first pair; names compare ignoring case.
class TagReader {
  public:
    // Longest markup read; anything longer (only ever damaged data) is cut.
    static constexpr int kMaxText = 20000;
    // Numbers are clamped to ±kMaxNumber, far beyond any diagram's design units and
    // degrees, so that products of a scale and a value stay finite and in range.
    static constexpr double kMaxNumber = 1.0e6;

    TagReader() = default;
    explicit TagReader(const QString& markup);

    const QString& Text() const { return m_text; }
    // True when the scan met the closing tag of `name`.
    bool Has(QStringView name) const;
    int Int(QStringView name, int absent) const;
    double Dbl(QStringView name, double absent) const;
    // True only for the value "True" (any case).
    bool Bool(QStringView name, bool absent) const;
    QString Str(QStringView name, const QString& absent = {}) const;

  private:
    // The value between the first "<name>" and the first "</name>" (ignoring case), as
    // the markup reader finds it.
    QString value(QStringView name) const;

    QString m_text;
    QSet<QString> m_names; // closing-tag names met by the scan, lower case
    // Where each tag first opens and first closes ("<" of "<name>" and of "</name>"),
    // by ASCII name in lower case: one pass instead of two searches of the whole text
    // per value read.
    QHash<QString, int> m_firstOpen, m_firstClose;
};

struct Call {
    int row = 0;       // the question row, handed on to every label
    int scale = 1;     // 1 on screen, the print scale (at least 1) in print
    int yOrigin = 0;   // device units
    int xOrigin = 0;   // device units
    int lineWidth = 1; // device units; only the three-sides triangle reads it
    TagReader tags;
};

// A painter draws the object of the call record into g, at once; it keeps nothing.
using Painter = void (*)(fw::Graphics& g, const Call& call);

struct Entry {
    QStringView name; // the object name of a graphics string
    Painter painter;  // nullptr: the name is known but its painter is not built yet
};

} // namespace DiagramDispatch
