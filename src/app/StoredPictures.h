#pragma once
// The thirteen pictures the program carries: the helper-program icons and the edition's
// picture. Each accessor makes its picture on the first call (they are drawn by the
// program itself) and returns the same picture for the rest of the run.
#include "fw_graphics.h"

#include <QString>

const fw::Picture& Rocket16x16No1();
const fw::Picture& Rocket16x16No2();
const fw::Picture& Rocket16x16No3();
const fw::Picture& Rocket16x16No4();
const fw::Picture& Rocket16x16No5();
const fw::Picture& year7ball2();
const fw::Picture& bargraph();
const fw::Picture& quadgraph();
const fw::Picture& spreadsheet();
const fw::Picture& calcgrey();
const fw::Picture& calcblue();
const fw::Picture& areashapes();
const fw::Picture& volumeshapes();

namespace StoredPictures {
// The picture with that resource number (168 to 183 as stored), or nullptr.
const fw::Picture* ByResourceNumber(int number);
// The resource number of a picture name, or 0.
int ResourceNumber(const QString& name);
// How many times a picture has been made (for the once-only rule).
int LoadCount(const QString& name);
// The helper-program icon of an icon index 0 to 11, or nullptr.
const fw::Picture* IconOfIndex(int iconIndex);
// The default picture of a helper-program slot 0 to 4, or nullptr.
const fw::Picture* SlotDefault(int slot);
// Begins drawing the named picture on a thread of its own, so that the start can go on
// meanwhile (the edition's picture, with its text, is the first to load the fonts); its
// accessor then waits for that drawing instead of drawing it again. Nothing where the
// platform cannot draw text off the window's thread, or the picture is begun or made.
void BeginDrawing(const QString& name);
// Waits for a drawing of the named picture begun and not yet taken (its accessor takes it).
void FinishDrawing(const QString& name);
// The named picture drawn anew on the spot (an empty picture for an unknown name).
fw::Picture Drawn(const QString& name);

// Begins drawing the picture and, when it goes, waits for a drawing nobody took: made
// after the application object and gone before it, as the fonts belong to it.
class DrawingAhead {
  public:
    explicit DrawingAhead(QString name) : m_name(std::move(name)) { BeginDrawing(m_name); }
    ~DrawingAhead() { FinishDrawing(m_name); }
    DrawingAhead(const DrawingAhead&) = delete;
    DrawingAhead& operator=(const DrawingAhead&) = delete;

  private:
    QString m_name;
};
} // namespace StoredPictures
