// Damaged objects: thousands of truncated, cut, padded and re-valued copies of the
// fixture objects, and random texts, through the painter table. Nothing may throw, hang
// or land outside the surface, and every coordinate drawn is finite.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"

#include <QRegularExpression>
#include <QTransform>
#include <cmath>
#include <random>

namespace {

using namespace DiagramTest;

const QStringList kNasty = {"",    "0",          "-0",   "1",    "-1",   "90",    "-90",    "180",
                            "270", "360",        "89.9", "1e6",  "-1e6", "1e308", "-1e308", "nan",
                            "inf", "-inf",       "abc",  "True", "yes",  "0.5",   "99999",  "-99999",
                            "45",  "2147483647", "</",   "<o>",  "#f",   "#v!d"};

QString Mutate(QString s, std::mt19937& rng) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, std::max(0, n - 1))(rng)); };
    switch (pick(6)) {
    case 0: // cut short
        return s.left(pick(int(s.size()) + 1));
    case 1: { // a piece taken out
        const int at = pick(int(s.size()) + 1);
        return s.remove(at, pick(40));
    }
    case 2: { // markup characters thrown in
        const QString junk = "<>/</>#&@!0123456789-.e";
        for (int k = pick(8) + 1; k > 0; --k)
            s.insert(pick(int(s.size()) + 1), junk[pick(int(junk.size()))]);
        return s;
    }
    case 3: { // every value, or one, replaced by a nasty one
        static const QRegularExpression pair("<([A-Za-z0-9]+)>([^<]*)</\\1>");
        QString out;
        int last = 0;
        const bool all = pick(3) == 0;
        for (auto m = pair.globalMatch(s); m.hasNext();) {
            const auto hit = m.next();
            out += s.mid(last, hit.capturedStart() - last);
            const bool change = all || pick(3) == 0;
            out += "<" + hit.captured(1) + ">" +
                   (change ? kNasty[pick(int(kNasty.size()))] : hit.captured(2)) + "</" + hit.captured(1) +
                   ">";
            last = hit.capturedEnd();
        }
        return out + s.mid(last);
    }
    case 4: // repeated
        return s.repeated(pick(50) + 1);
    default: { // printable noise
        QString noise;
        for (int k = pick(300); k > 0; --k)
            noise += QChar(char16_t(32 + pick(95)));
        return noise;
    }
    }
}

bool Finite(const fw::DrawCall& c) {
    for (double a : c.args)
        if (!std::isfinite(a)) return false;
    for (const QPointF& p : c.points)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    return true;
}

// The area a shape covers about its own origin (its pen included); a group's is that of
// its members, turned with the group.
QRectF ShapeExtent(const fw::Object2D& o) {
    QRectF r;
    if (o.kind() == fw::Object2D::Kind::Group) {
        for (const auto& item : static_cast<const fw::Group2D&>(o).Items())
            if (item) r = r.united(ShapeExtent(*item).translated(item->X, item->Y));
    } else {
        r = o.OutlinePath().boundingRect().united(o.InteriorPath().boundingRect());
        if (o.kind() == fw::Object2D::Kind::String) r = QRectF(-200, -200, 400, 400);
        const double pen = std::max(0.0, o.BorderWidth);
        r = r.adjusted(-pen, -pen, pen, pen);
    }
    return o.Rotation != 0 ? QTransform().rotateRadians(o.Rotation).mapRect(r) : r;
}

// The area a recorded call covers (its pen included), in device units.
QRectF Extent(const fw::DrawCall& c, fw::RecordingGraphics& g) {
    if (c.op == "object" && c.object) return ShapeExtent(*c.object).translated(c.args[0], c.args[1]);
    if (c.op == "string")
        return QRectF(c.args[0] - 2, c.args[1] - 2 * c.state.TextSize,
                      0.5 * c.state.TextSize * c.text.size() + 4, 3 * c.state.TextSize);
    if (c.op == "line")
        return QRectF(QPointF(c.args[0], c.args[1]), QPointF(c.args[2], c.args[3]))
            .normalized()
            .adjusted(-1, -1, 1, 1);
    if (c.args.size() >= 4)
        return QRectF(c.args[0], c.args[1], c.args[2], c.args[3]).normalized().adjusted(-1, -1, 1, 1);
    return QRectF(c.args.value(0), c.args.value(1), 1, 1);
}

class Fuzz : public PainterFixture {};

TEST_F(Fuzz, DamagedObjectsDrawInsideTheSurfaceOrNotAtAll) {
    std::mt19937 rng(20261217);
    const QRectF surface(0, 0, 640, 400);
    int drawnSomething = 0, runs = 0;
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.file.toStdString());
        for (int i = 0; i < 300; ++i) {
            const QString params = Mutate(f.params, rng);
            const int scale = std::array{1, 1, 2, 3, 8}[i % 5];
            const int yOrigin = std::array{0, -40, 25}[i % 3], xOrigin = std::array{0, 30, -60}[i % 3];
            fw::RecordingGraphics g(surface.width(), surface.height(), fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
            ASSERT_NO_THROW(DiagramDispatch::Dispatch(g, f.object, 1, params, scale, yOrigin, xOrigin))
                << params.toStdString();
            ++runs;
            drawnSomething += g.calls().isEmpty() ? 0 : 1;
            for (const fw::DrawCall& c : g.calls()) {
                ASSERT_TRUE(Finite(c)) << c.op.toStdString() << " from " << params.left(300).toStdString();
                const QRectF e = Extent(c, g);
                ASSERT_TRUE(e.adjusted(-1, -1, 1, 1).intersects(surface))
                    << c.op.toStdString() << " kind " << (c.object ? int(c.object->kind()) : -1) << " at "
                    << e.x() << "," << e.y() << " " << e.width() << "x" << e.height() << " scale " << scale
                    << ", from " << params.left(300).toStdString();
            }
        }
    }
    // The mutations leave many objects drawable: the checks above saw real drawing.
    EXPECT_GT(drawnSomething, runs / 4);
}

} // namespace
