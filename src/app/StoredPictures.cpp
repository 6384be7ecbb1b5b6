/*
 * Paints small icons and one larger picture with QPainter from the rows of a table, and keeps each
 * finished picture for later calls. A request by accessor, resource number, icon index or slot
 * ends in picture(), which calls make() the first time an index is asked for. make() takes over a
 * drawing that BeginDrawing started on another thread, or draws on the spot if there is none. A
 * row's position in kPictures is its index in the cache and in the drawings ahead, so these stay
 * in step.
 */
#include "StoredPictures.h"

#include "FontsAhead.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <future>
#include <mutex>

namespace {

using Painter = void (*)(QPainter&, int w, int h, int variant);

struct PictureRow {
    const char* name;
    int resourceNumber;
    int width;
    int height;
    Painter paint;
    int variant;
};

// A rocket pointing up and to the right; the variant picks its colour.
void paintRocket(QPainter& p, int, int, int variant) {
    // The rows use variants 0 to 4, one for each colour; the modulus keeps a larger variant inside
    // the array.
    static const QColor kBodies[] = {QColor(200, 30, 30), QColor(30, 110, 210), QColor(30, 150, 60),
                                     QColor(230, 140, 0), QColor(130, 50, 170)};
    const QColor body = kBodies[variant % 5];
    // The origin moves to the middle of the 16 by 16 image, so the hull is laid out upright around
    // (0, 0). The clockwise turn of 45 degrees then carries the nose from (0, -7) to about (13, 3)
    // in the image.
    p.translate(8, 8);
    p.rotate(45);
    QPainterPath hull;
    hull.moveTo(0, -7);
    hull.cubicTo(3, -4, 3, 2, 2, 4);
    hull.lineTo(-2, 4);
    hull.cubicTo(-3, 2, -3, -4, 0, -7);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(body);
    p.drawPath(hull);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, -2), 1.2, 1.2);
    p.setBrush(QColor(255, 200, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(-1.5, 4.5), QPointF(1.5, 4.5), QPointF(0, 7.5)}));
}

// The edition's picture: a blue ball carrying the year, with the program's name.
void paintYearBall(QPainter& p, int w, int h, int) {
    p.fillRect(0, 0, w, h, Qt::white);
    // At 297 by 285 the centre is (148.5, 130.5) and the radius 142.5 - 26 = 116.5. The ball ends
    // at y = 247, just above the name's box, which starts at 285 - 34 = 251.
    const QPointF centre(w / 2.0, h / 2.0 - 12);
    const double radius = qMin(w, h) / 2.0 - 26;
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, QColor(120, 180, 255));
    shade.setColorAt(1, QColor(0, 40, 160));
    p.setPen(QPen(QColor(0, 30, 120), 2));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    // A white seam across the lower half of the ball.
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 200 to 340 degrees, through the bottom of its ellipse.
    p.drawArc(QRectF(centre.x() - radius, centre.y() + radius * 0.25, radius * 2, radius * 0.6), 200 * 16,
              140 * 16);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(int(radius * 1.0));
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::white);
    // The box is as large as the ball but starts 1.15 radii above its centre, which lifts the
    // digit by 0.15 of the radius, away from the seam.
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius * 1.15, radius * 2, radius * 2),
               Qt::AlignCenter, QStringLiteral("7"));
    QFont name(QStringLiteral("Arial"));
    name.setPixelSize(22);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0, 40, 160));
    p.drawText(QRectF(0, h - 34, w, 30), Qt::AlignCenter, QStringLiteral("Velquin"));
}

void paintBarGraph(QPainter& p, int, int, int) {
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(1, 1, 1, 14);
    p.drawLine(1, 14, 15, 14);
    // Top and height of each bar add up to 14, the line of the horizontal axis: 8 + 6, 3 + 11 and
    // 6 + 8.
    p.fillRect(3, 8, 3, 6, QColor(220, 40, 40));
    p.fillRect(7, 3, 3, 11, QColor(40, 110, 220));
    p.fillRect(11, 6, 3, 8, QColor(40, 170, 70));
}

void paintQuadGraph(QPainter& p, int, int, int) {
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(8, 0, 8, 15);
    p.drawLine(0, 12, 15, 12);
    QPainterPath curve;
    curve.moveTo(2, 1);
    // The control point lies far below the image, but the curve goes only halfway to it: its
    // lowest point is (1 + 22) / 2 = 11.5, just above the axis at 12.
    curve.quadTo(8, 22, 14, 1);
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawPath(curve);
}

void paintSpreadsheet(QPainter& p, int, int, int) {
    p.fillRect(1, 1, 14, 14, Qt::white);
    p.fillRect(1, 1, 14, 3, QColor(40, 140, 60));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(1, 1, 13, 13);
    for (int x = 5; x < 15; x += 4)
        p.drawLine(x, 4, x, 14);
    for (int y = 7; y < 15; y += 3)
        p.drawLine(1, y, 14, y);
}

void paintCalculator(QPainter& p, int, int, int variant) {
    const QColor body = variant == 0 ? QColor(140, 140, 140) : QColor(40, 90, 200);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body);
    // The half-pixel offsets make the one-pixel outline cover whole pixels, so antialiasing does
    // not blur its straight sides.
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
    p.fillRect(4, 2, 8, 3, QColor(210, 235, 200));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(4 + col * 3, 7 + row * 3, 2, 2, Qt::white);
}

void paintAreaShapes(QPainter& p, int, int, int) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(1, 7, 7, 7);
    p.setBrush(QColor(60, 170, 230));
    p.drawPolygon(QPolygon({QPoint(9, 14), QPoint(15, 14), QPoint(12, 3)}));
}

void paintVolumeShapes(QPainter& p, int, int, int) {
    p.setPen(QPen(QColor(20, 60, 160), 1));
    p.setBrush(QColor(150, 190, 240));
    p.drawRect(1, 5, 9, 9);
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(5, 1), QPoint(14, 1), QPoint(10, 5)}));
    p.drawPolygon(QPolygon({QPoint(10, 5), QPoint(14, 1), QPoint(14, 10), QPoint(10, 14)}));
}

// Names must be unique and spelt as in the accessors, which find their row by name. Rows may be
// reordered, since no index is written out elsewhere.
const PictureRow kPictures[] = {
    {"Rocket16x16No1", 168, 16, 16, paintRocket, 0},     {"Rocket16x16No2", 169, 16, 16, paintRocket, 1},
    {"Rocket16x16No3", 170, 16, 16, paintRocket, 2},     {"Rocket16x16No4", 171, 16, 16, paintRocket, 3},
    {"Rocket16x16No5", 172, 16, 16, paintRocket, 4},     {"year7ball2", 173, 297, 285, paintYearBall, 0},
    {"bargraph", 177, 16, 16, paintBarGraph, 0},         {"quadgraph", 178, 16, 16, paintQuadGraph, 0},
    {"spreadsheet", 179, 16, 16, paintSpreadsheet, 0},   {"calcgrey", 180, 16, 16, paintCalculator, 0},
    {"calcblue", 181, 16, 16, paintCalculator, 1},       {"areashapes", 182, 16, 16, paintAreaShapes, 0},
    {"volumeshapes", 183, 16, 16, paintVolumeShapes, 0},
};

// Raised only in make(), so neither Drawn nor a drawing ahead that is thrown away counts.
QHash<QString, int>& loadCounts() {
    static QHash<QString, int> counts;
    return counts;
}

// The drawing of a picture, on any thread (an image and its painter only).
QImage draw(const PictureRow& row) {
    QImage image(row.width, row.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and most painters leave part of the background untouched.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    row.paint(p, row.width, row.height, row.variant);
    p.end();
    return image;
}

// The pictures being drawn ahead on a thread of their own, by index; each is taken once.
struct Ahead {
    // Guards the slots below, not the drawing itself.
    std::mutex lock;
    std::future<QImage> drawing[std::size(kPictures)];
};
Ahead& ahead() {
    static Ahead a;
    return a;
}

// The picture's drawing begun ahead, waited for; an empty image where none was begun.
QImage takeAhead(int k) {
    std::future<QImage> drawing;
    {
        // The lock covers only the move. Waiting in get() happens after it is released, so a slow
        // drawing does not hold up calls for other pictures. The move leaves the slot empty, and a
        // second taker gets a null image.
        const std::lock_guard<std::mutex> held(ahead().lock);
        drawing = std::move(ahead().drawing[k]);
    }
    return drawing.valid() ? drawing.get() : QImage();
}

fw::Picture make(int k) {
    QImage image = takeAhead(k);
    if (image.isNull()) image = draw(kPictures[k]);
    ++loadCounts()[QString::fromLatin1(kPictures[k].name)];
    return fw::Picture(image);
}

// The reference points into a static array and stays good for the rest of the run. The arrays have
// no lock, so the accessors belong on one thread.
const fw::Picture& picture(int k) {
    static fw::Picture cache[std::size(kPictures)];
    static bool made[std::size(kPictures)] = {};
    if (!made[k]) {
        cache[k] = make(k);
        made[k] = true;
    }
    return cache[k];
}

int indexOfName(const char* name) {
    for (std::size_t k = 0; k < std::size(kPictures); ++k)
        if (qstrcmp(kPictures[k].name, name) == 0) return int(k);
    return -1;
}

// Expects a name that is in kPictures, as the -1 for an unknown name is not handled here.
const fw::Picture& named(const char* name) {
    return picture(indexOfName(name));
}

} // namespace

const fw::Picture& Rocket16x16No1() {
    return named("Rocket16x16No1");
}
const fw::Picture& Rocket16x16No2() {
    return named("Rocket16x16No2");
}
const fw::Picture& Rocket16x16No3() {
    return named("Rocket16x16No3");
}
const fw::Picture& Rocket16x16No4() {
    return named("Rocket16x16No4");
}
const fw::Picture& Rocket16x16No5() {
    return named("Rocket16x16No5");
}
const fw::Picture& year7ball2() {
    return named("year7ball2");
}
const fw::Picture& bargraph() {
    return named("bargraph");
}
const fw::Picture& quadgraph() {
    return named("quadgraph");
}
const fw::Picture& spreadsheet() {
    return named("spreadsheet");
}
const fw::Picture& calcgrey() {
    return named("calcgrey");
}
const fw::Picture& calcblue() {
    return named("calcblue");
}
const fw::Picture& areashapes() {
    return named("areashapes");
}
const fw::Picture& volumeshapes() {
    return named("volumeshapes");
}

namespace StoredPictures {

void BeginDrawing(const QString& name) {
    const int k = indexOfName(name.toLatin1().constData());
    // Only while the application object lives: the fonts belong to it (Qt draws text into
    // an image on any thread).
    if (k < 0 || LoadCount(name) > 0 || !QCoreApplication::instance()) return;
    const std::lock_guard<std::mutex> held(ahead().lock);
    // A valid future is a drawing begun and not yet taken. Checking and filling the slot under one
    // lock keeps two calls from both starting it.
    if (ahead().drawing[k].valid()) return;
    const PictureRow row = kPictures[k];
    // The async policy starts the thread now; the default policy could put the work off until
    // get(). The lambda holds its own copy of the row.
    ahead().drawing[k] = std::async(std::launch::async, [row] {
        // The fonts begun at the start are loaded first, once.
        FontsAhead::Wait();
        return draw(row);
    });
}

void FinishDrawing(const QString& name) {
    const int k = indexOfName(name.toLatin1().constData());
    // Taking the drawing waits for its thread, and the image is dropped. If the accessor took it
    // earlier, this returns at once.
    if (k >= 0) takeAhead(k);
}

fw::Picture Drawn(const QString& name) {
    for (const auto& row : kPictures)
        if (name == QLatin1String(row.name)) return fw::Picture(draw(row));
    return fw::Picture();
}

// Numbers need not be consecutive: the table goes from 173 to 177, so 174 gives nullptr. Only the
// matching picture is made.
const fw::Picture* ByResourceNumber(int number) {
    for (std::size_t k = 0; k < std::size(kPictures); ++k)
        if (kPictures[k].resourceNumber == number) return &picture(int(k));
    return nullptr;
}

int ResourceNumber(const QString& name) {
    for (const auto& row : kPictures)
        if (name == QLatin1String(row.name)) return row.resourceNumber;
    return 0;
}

int LoadCount(const QString& name) {
    // value() gives 0 for a picture not made yet and adds no entry. As picture() makes each one
    // once, the result is 0 or 1.
    return loadCounts().value(name);
}

const fw::Picture* IconOfIndex(int iconIndex) {
    using Accessor = const fw::Picture& (*)();
    // The table holds functions, not pictures, so only the chosen icon gets drawn. The order is
    // the meaning of the index: 0 is calcgrey, 7 the first rocket, 11 the last.
    static const Accessor kIcons[] = {calcgrey,       spreadsheet,    bargraph,       quadgraph,
                                      volumeshapes,   areashapes,     calcblue,       Rocket16x16No1,
                                      Rocket16x16No2, Rocket16x16No3, Rocket16x16No4, Rocket16x16No5};
    if (iconIndex < 0 || iconIndex >= int(std::size(kIcons))) return nullptr;
    return &kIcons[iconIndex]();
}

const fw::Picture* SlotDefault(int slot) {
    using Accessor = const fw::Picture& (*)();
    // The same pictures in the same order as icon indexes 0 to 4.
    static const Accessor kDefaults[] = {calcgrey, spreadsheet, bargraph, quadgraph, volumeshapes};
    if (slot < 0 || slot >= int(std::size(kDefaults))) return nullptr;
    return &kDefaults[slot]();
}

} // namespace StoredPictures
