// Vector shapes: geometry and angle directions on a real picture, the flattened
// drawing that any surface gets, and the recorder's copy of each shape.
#include "fw_graphics.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"
#include "fw_shapes.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace fw;

namespace {

constexpr double kPi = 3.14159265358979323846;

class FwShapes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "fw_shapes_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
};

bool isWhite(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::white);
}

// The largest difference of any channel of any pixel between two pictures of one size.
int worstDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

TEST_F(FwShapes, PaintedWhereTheirGeometrySays) {
    Picture pic(200, 200);
    {
        std::unique_ptr<Graphics> g = pic.NewGraphics();
        g->AntiAlias = false;

        RectShape rect; // centred on its position
        rect.X = 50;
        rect.Y = 40;
        rect.Width = 20;
        rect.Height = 10;
        rect.FillColor = Qt::red;
        rect.Border = 0;
        g->DrawObject(rect, 0, 0);

        ArcShape pie; // from straight up, a quarter turn clockwise: the top-right quadrant
        pie.Width = pie.Height = 40;
        pie.StartAngle = -kPi / 2;
        pie.ArcAngle = kPi / 2;
        pie.FillColor = Qt::blue;
        pie.Border = 0;
        g->DrawObject(pie, 150, 50);

        // A group turned a quarter clockwise about its drawing point.
        auto member = std::make_shared<RectShape>();
        member->X = 20;
        member->Width = member->Height = 10;
        member->FillColor = Qt::green;
        member->Border = 0;
        Group2D group;
        group.Append(member);
        group.Rotation = kPi / 2;
        g->DrawObject(group, 50, 120);

        CurveShape line;
        line.X = 100;
        line.Y = 180;
        line.X2 = 190;
        line.Y2 = 180;
        line.BorderWidth = 3;
        g->DrawObject(line, 0, 0);

        OvalShape hollow; // no fill, no outline: nothing
        hollow.X = 150;
        hollow.Y = 130;
        hollow.Width = hollow.Height = 30;
        hollow.Fill = 0;
        hollow.Border = 0;
        g->DrawObject(hollow, 0, 0);
    }
    const QImage& img = pic.image();
    EXPECT_EQ(img.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(41, 36), QColor(Qt::red));
    EXPECT_TRUE(isWhite(img, 62, 40));
    EXPECT_TRUE(isWhite(img, 50, 47));

    EXPECT_EQ(img.pixelColor(158, 42), QColor(Qt::blue)); // up and right of the centre
    EXPECT_TRUE(isWhite(img, 142, 42));                   // up and left
    EXPECT_TRUE(isWhite(img, 158, 58));                   // down and right

    EXPECT_EQ(img.pixelColor(50, 140), QColor(Qt::green)); // (20, 0) turned to (0, 20)
    EXPECT_TRUE(isWhite(img, 70, 120));

    EXPECT_EQ(img.pixelColor(150, 180), QColor(Qt::black));
    EXPECT_TRUE(isWhite(img, 150, 184));
    EXPECT_TRUE(isWhite(img, 150, 130));
}

TEST_F(FwShapes, AnySurfaceGetsThemAsPrimitives) {
    RecordingGraphics g;
    g.ForeColor = Qt::magenta;
    g.PenWidth = 7;

    RectShape rect;
    rect.X = 10;
    rect.Y = 20;
    rect.Width = 4;
    rect.Height = 2;
    rect.Fill = 50;
    rect.FillColor = Qt::red;
    rect.BorderColor = Qt::blue;
    rect.BorderWidth = 2;
    g.Graphics::DrawObject(rect, 100, 0);

    ASSERT_EQ(g.calls().size(), 2);
    const DrawCall& fill = g.calls()[0];
    EXPECT_EQ(fill.op, "fillpolygon");
    EXPECT_TRUE(fill.points.contains(QPointF(108, 19)));
    EXPECT_TRUE(fill.points.contains(QPointF(112, 21)));
    EXPECT_EQ(fill.state.ForeColor.red(), 255);
    EXPECT_NEAR(fill.state.ForeColor.alphaF(), 0.5, 0.01);
    const DrawCall& outline = g.calls()[1];
    EXPECT_EQ(outline.op, "polyline");
    EXPECT_EQ(outline.state.ForeColor, QColor(Qt::blue));
    EXPECT_EQ(outline.state.PenWidth, 2);
    EXPECT_EQ(outline.points.first(), outline.points.last()); // closed
    // The surface's own state is back as it was.
    EXPECT_EQ(g.ForeColor, QColor(Qt::magenta));
    EXPECT_EQ(g.PenWidth, 7);

    g.clear();
    g.TextSize = 10;
    StringShape label; // centred on X, baseline at Y
    label.Text = "abcd";
    label.TextSize = 20;
    label.X = 100;
    label.Y = 50;
    label.FillColor = Qt::blue;
    g.Graphics::DrawObject(label, 0, 0);
    label.Rotation = 3 * kPi / 2; // a three-quarter turn clockwise reads upwards
    g.Graphics::DrawObject(label, 0, 0);
    ASSERT_EQ(g.calls().size(), 2);
    EXPECT_EQ(g.calls()[0].op, "string");
    EXPECT_EQ(g.calls()[0].args, QVector<double>({80, 50})); // 4 chars × 0.5 × 20 = 40 wide
    EXPECT_EQ(g.calls()[0].state.TextSize, 20);
    EXPECT_EQ(g.calls()[0].state.ForeColor, QColor(Qt::blue));
    EXPECT_EQ(g.calls()[1].op, "rotatedstring");
    EXPECT_NEAR(g.calls()[1].args[0], 100, 1e-9);
    EXPECT_NEAR(g.calls()[1].args[1], 70, 1e-9); // starts below the centre
    EXPECT_NEAR(g.calls()[1].args[2], 90, 1e-9);
    EXPECT_EQ(g.TextSize, 10);

    // A group that holds itself draws a bounded number of times.
    g.clear();
    auto loop = std::make_shared<Group2D>();
    auto seg = std::make_shared<CurveShape>();
    seg->X2 = 5;
    loop->Append(seg);
    loop->Append(loop);
    g.Graphics::DrawObject(*loop, 0, 0);
    EXPECT_GT(g.calls().size(), 1);
    EXPECT_LE(g.calls().size(), 40);
    loop->Append(nullptr);
    EXPECT_EQ(loop->Count(), 2);
    EXPECT_EQ(loop->Item(2), nullptr);
}

TEST_F(FwShapes, FiguresJoinSegmentsAndCloseWhenTheyReturn) {
    FigureShape tri;
    tri.AddLine(0, 0, 10, 0);
    tri.AddLine(10, 0, 0, 10);
    tri.AddLine(0, 10, 0, 0);
    const QPainterPath closed = tri.OutlinePath();
    ASSERT_EQ(closed.toSubpathPolygons().size(), 1);
    EXPECT_EQ(closed.toSubpathPolygons().first().first(), closed.toSubpathPolygons().first().last());

    FigureShape apart;
    apart.AddLine(0, 0, 10, 0);
    apart.AddLine(20, 0, 30, 0);
    EXPECT_EQ(apart.OutlinePath().toSubpathPolygons().size(), 2);

    FigureShape curved;
    curved.AddCubic(0, 0, 30, 0, 10, -10, 20, -10);
    curved.AddQuad(30, 0, 0, 0, 15, 10);
    EXPECT_EQ(curved.Count(), 2);
    EXPECT_LT(curved.OutlinePath().boundingRect().top(), -5);
    EXPECT_GT(curved.OutlinePath().boundingRect().bottom(), 2);

    CurveShape quad;
    quad.X2 = 20;
    quad.Order = 1;
    quad.ControlX[0] = 10;
    quad.ControlY[0] = 20;
    EXPECT_GT(quad.OutlinePath().boundingRect().bottom(), 5);
    EXPECT_TRUE(quad.InteriorPath().isEmpty());
}

TEST_F(FwShapes, RecorderKeepsACopyOfEachShape) {
    RecordingGraphics g;
    auto rect = std::make_shared<RectShape>();
    rect->X = 5;
    rect->Y = 6;
    rect->Width = 30;
    rect->FillColor = Qt::yellow;
    g.DrawObject(*rect, 10, 20);
    rect->Width = 99;

    StringShape s;
    s.Text = "label";
    g.DrawObject(s, 0, 0);

    ASSERT_EQ(g.calls().size(), 2);
    const DrawCall& call = g.calls()[0];
    EXPECT_EQ(call.op, "object");
    EXPECT_EQ(call.args, QVector<double>({15, 26}));
    ASSERT_TRUE(call.object);
    EXPECT_EQ(call.object->kind(), Object2D::Kind::Rect);
    EXPECT_EQ(static_cast<const RectShape&>(*call.object).Width, 30);
    EXPECT_EQ(call.object->FillColor, QColor(Qt::yellow));
    EXPECT_EQ(g.calls()[1].text, "label");
}

// A half-transparent interior painted into an image must come out as Qt's own fill of the
// same path would: over other ink and over transparency, turned, with and without
// smoothing, and running off the picture's edge.
TEST_F(FwShapes, HalfTransparentFillsMatchADirectFill) {
    struct Case {
        const char* name;
        double x, y, rotation;
        bool antiAlias;
        QColor background;
    };
    const Case cases[] = {
        {"smooth over ink", 100, 90, 0, true, Qt::white},
        {"turned", 110, 100, 0.4, true, Qt::white},
        {"off the edge", 185, 10, 0.2, true, Qt::white},
        {"over transparency", 100, 90, 0.7, true, Qt::transparent},
        {"unsmoothed", 95, 105, 0.3, false, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureShape figure;
        figure.AddLine(-70.3, -60.7, 80.2, -40.1);
        figure.AddQuad(80.2, -40.1, 30.6, 75.4, 95.5, 40.2);
        figure.AddLine(30.6, 75.4, -70.3, -60.7);
        figure.X = c.x;
        figure.Y = c.y;
        figure.Rotation = c.rotation;
        figure.Fill = 45;
        figure.FillColor = QColor(200, 30, 90);
        figure.Border = 0;
        auto background = [&](QImage& img) {
            img.fill(c.background);
            QPainter p(&img);
            p.setPen(QPen(Qt::blue, 3));
            for (int k = 0; k < 200; k += 9)
                p.drawLine(k, 0, 200 - k, 200);
        };
        QImage viaShape(200, 200, QImage::Format_ARGB32_Premultiplied);
        background(viaShape);
        {
            QPainter p(&viaShape);
            PainterGraphics g(&p, 200, 200);
            g.AntiAlias = c.antiAlias;
            g.DrawObject(figure, 0.5, 0.25);
        }
        QImage direct(200, 200, QImage::Format_ARGB32_Premultiplied);
        background(direct);
        {
            QPainter p(&direct);
            p.setRenderHint(QPainter::Antialiasing, c.antiAlias);
            p.translate(0.5, 0.25);
            QTransform placed;
            placed.translate(c.x, c.y);
            placed.rotateRadians(c.rotation);
            p.setTransform(placed, true);
            QColor colour(200, 30, 90);
            colour.setAlphaF(0.45f);
            p.fillPath(figure.InteriorPath(), colour);
        }
        QImage plain(200, 200, QImage::Format_ARGB32_Premultiplied);
        background(plain);
        ASSERT_NE(direct, plain) << "nothing was drawn";
        EXPECT_LE(worstDifference(viaShape, direct), 1);
    }
}

// The boxes of straight shapes, rectangles and ovals are worked out without their paths;
// they must be the paths' own boxes, down to degenerate and unusable points.
TEST_F(FwShapes, StraightShapesBoundLikeTheirPaths) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double x, y, x2, y2;
    } lines[] = {
        {"sloping", 10, 20, -5, 40.5}, {"level", 3, 7, 30, 7},    {"a point", 4, 4, 4, 4},
        {"at the origin", 0, 0, 0, 0}, {"endless", 0, 0, inf, 3}, {"too far", 1, 1, 1e200, 2},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        CurveShape c;
        c.X = l.x;
        c.Y = l.y;
        c.X2 = l.x2;
        c.Y2 = l.y2;
        EXPECT_EQ(c.PathBounds(), c.OutlinePath().boundingRect().united(c.InteriorPath().boundingRect()));
    }
    const struct {
        const char* name;
        double w, h;
    } boxes[] = {{"ordinary", 12, 7.5},
                 {"flat", 12, 0},
                 {"inside out", -3, 4},
                 {"endless", inf, 2},
                 {"not a number", std::nan(""), 3},
                 {"vast", 1e150, 1e150}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        RectShape r;
        r.Width = b.w;
        r.Height = b.h;
        EXPECT_EQ(r.PathBounds(), r.OutlinePath().boundingRect());
        OvalShape o;
        o.Width = b.w;
        o.Height = b.h;
        EXPECT_EQ(o.PathBounds(), o.OutlinePath().boundingRect());
    }
    FigureShape empty;
    EXPECT_EQ(empty.PathBounds(), QRectF());
    FigureShape dashes; // separate pieces and one closed run
    dashes.AddLine(0, 0, 10, 0);
    dashes.AddLine(20, -3, 30, -3);
    dashes.AddLine(5, 5, 8, 12.5);
    dashes.AddLine(8, 12.5, 5, 5);
    EXPECT_EQ(dashes.PathBounds(), dashes.OutlinePath().boundingRect());
    EXPECT_EQ(dashes.PathBounds(), QRectF(0, -3, 30, 15.5));
    FigureShape curved; // a curve's box is its path's, not its control points'
    curved.AddQuad(0, 0, 10, 0, 5, 40);
    EXPECT_EQ(curved.PathBounds(), curved.OutlinePath().boundingRect());
    FigureShape broken;
    broken.AddLine(0, 0, inf, 1);
    broken.AddLine(2, 2, 6, 9);
    EXPECT_EQ(broken.PathBounds(), broken.OutlinePath().boundingRect());
}

// A shape drawn again and again is laid down from an image of its first rasterizing;
// every copy must be the pixels that rasterizing it on the picture gives, wherever it
// lands.
TEST_F(FwShapes, RepeatedShapesMatchTheirDirectDrawing) {
    auto dot = std::make_shared<OvalShape>();
    dot->Width = 7;
    dot->Height = 5;
    dot->FillColor = QColor(20, 60, 220);
    dot->Fill = 60;
    dot->BorderColor = QColor(200, 0, 0);
    dot->BorderWidth = 1.5;
    auto wedge = std::make_shared<FigureShape>(); // a filled arrowhead
    wedge->AddLine(0, 0, 9, 3.5);
    wedge->AddLine(9, 3.5, 0, 7);
    wedge->AddLine(0, 7, 0, 0);
    wedge->FillColor = QColor(250, 200, 0);
    auto frame = std::make_shared<RectShape>(); // an outlined rectangle: laid down from its second drawing
    frame->Width = 60;
    frame->Height = 45;
    frame->FillColor = Qt::white;
    frame->BorderWidth = 1;
    auto arc = std::make_shared<ArcShape>();
    arc->Width = 20;
    arc->Height = 16;
    arc->StartAngle = -2.0;
    arc->ArcAngle = 1.7;
    arc->Fill = 30;
    arc->FillColor = Qt::darkGreen;
    auto bend = std::make_shared<CurveShape>();
    bend->X2 = 14.5;
    bend->Y2 = 2;
    bend->Order = 1;
    bend->ControlX[0] = 6;
    bend->ControlY[0] = 9;
    bend->BorderWidth = 2;
    auto grid = std::make_shared<FigureShape>(); // many pieces: laid down from its first drawing
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 5; ++k) {
            grid->AddLine(10 + 6 * i, 10 + 8 * k, 10 + 6 * i, 14 + 8 * k);
            grid->AddLine(10 + 8 * k, 11.5 + 6 * i, 14 + 8 * k, 11.5 + 6 * i);
        }
    grid->Fill = 0;
    const struct {
        const char* name;
        std::shared_ptr<Object2D> shape;
        QPointF at; // where the copies start; each next one a few whole pixels on
        bool antiAlias;
        bool alternate = false; // every other copy half a pixel across and a quarter down
    } cases[] = {
        {"half-transparent dot with an outline", dot, {20, 20}, true},
        {"dot between pixels", dot, {20.3, 19.75}, true},
        {"unsmoothed dot", dot, {20.5, 20.5}, false},
        {"filled arrowhead", wedge, {15.5, 12}, true},
        {"pie slice", arc, {30, 30}, true},
        {"framed box", frame, {35.5, 40}, true},
        {"framed boxes at two sub-pixel offsets", frame, {35, 40}, true, true},
        {"bent line", bend, {12.25, 40}, true},
        {"dashed grid", grid, {0, 0.5}, true},
        {"dots at two sub-pixel offsets", dot, {20, 20}, true, true},
        {"grids at two sub-pixel offsets", grid, {0, 0}, true, true},
    };
    constexpr int kSide = 200, kCopies = 5;
    const QPointF step(31, 23);
    auto background = [](QImage& img) {
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(QColor(0, 0, 0, 90), 3));
        for (int k = 0; k < kSide; k += 11)
            p.drawLine(k, 0, kSide - k, kSide);
    };
    // A clip, even one around the whole picture, keeps a painter from using stamps.
    auto draw = [](QImage& img, const Object2D& shape, QPointF at, bool antiAlias, bool direct) {
        QPainter p(&img);
        if (direct) p.setClipRect(0, 0, kSide, kSide);
        PainterGraphics g(&p, kSide, kSide);
        g.AntiAlias = antiAlias;
        g.DrawObject(shape, at.x(), at.y());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto place = [&](int n) {
            return c.at + n * step + (c.alternate && n % 2 ? QPointF(0.5, 0.25) : QPointF());
        };
        // The copies drawn one after another, so that later ones (or all, for the grid)
        // come from the image kept of the shape ...
        PainterGraphics::ClearStamps();
        QImage copies(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        background(copies);
        for (int n = 0; n < kCopies; ++n)
            draw(copies, *c.shape, place(n), c.antiAlias, false);
        // ... and each rasterized on the picture itself.
        QImage direct(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        background(direct);
        for (int n = 0; n < kCopies; ++n)
            draw(direct, *c.shape, place(n), c.antiAlias, true);
        QImage plain(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        background(plain);
        ASSERT_NE(direct, plain) << "nothing was drawn";
        EXPECT_LE(worstDifference(copies, direct), 1);
    }
}

// Straight lines, drawn without moving the painter and with the pen of the line before
// when it can, must stroke as their own outline paths do, one after another in changing
// colours, widths and opacities, on a painter that is already moved.
TEST_F(FwShapes, StraightLinesStrokeLikeTheirOutlines) {
    const struct {
        double x, y, x2, y2, width, opacity;
        QColor colour;
    } lines[] = {
        {10, 10, 150, 40, 1, 100, Qt::red},       {10.5, 20, 150.5, 20, 1, 100, Qt::red},
        {20, 30, 20, 180, 1, 100, Qt::blue},      {30.25, 40, 170, 160.5, 3, 100, Qt::blue},
        {40, 170, 180, 60, 3, 40, Qt::darkGreen}, {60, 100, 60, 100, 2, 100, Qt::black},
    };
    auto background = [](QImage& img) { img.fill(Qt::white); };
    for (const bool antiAlias : {true, false}) {
        SCOPED_TRACE(antiAlias);
        QImage viaShapes(200, 200, QImage::Format_ARGB32_Premultiplied), direct = viaShapes;
        background(viaShapes);
        background(direct);
        {
            QPainter p(&viaShapes);
            p.translate(3.5, -2);
            const QPen own(Qt::magenta, 4);
            p.setPen(own);
            PainterGraphics g(&p, 200, 200);
            g.AntiAlias = antiAlias;
            for (const auto& l : lines) {
                CurveShape c;
                c.X = l.x;
                c.Y = l.y;
                c.X2 = l.x2;
                c.Y2 = l.y2;
                c.BorderWidth = l.width;
                c.Border = l.opacity;
                c.BorderColor = l.colour;
                g.DrawObject(c, 1.5, 4);
            }
            EXPECT_EQ(p.pen(), own); // the painter's own pen is left as it was
        }
        {
            QPainter p(&direct);
            p.setRenderHint(QPainter::Antialiasing, antiAlias);
            p.translate(3.5, -2);
            for (const auto& l : lines) {
                p.save();
                p.translate(1.5, 4);
                p.translate(l.x, l.y);
                QPainterPath path(QPointF(0, 0));
                path.lineTo(l.x2 - l.x, l.y2 - l.y);
                QColor colour = l.colour;
                colour.setAlphaF(float(l.opacity / 100));
                QPen pen(colour);
                pen.setWidthF(l.width);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::MiterJoin);
                p.strokePath(path, pen);
                p.restore();
            }
        }
        QImage plain(200, 200, QImage::Format_ARGB32_Premultiplied);
        background(plain);
        ASSERT_NE(direct, plain);
        EXPECT_LE(worstDifference(viaShapes, direct), 1);
    }
}

// A painter with a window of its own (its origin moved) draws repeated shapes directly,
// and keeps its window: the next drawing lands where the window puts it.
TEST_F(FwShapes, APaintersWindowSurvivesRepeatedShapes) {
    OvalShape dot;
    dot.Width = 6;
    dot.Height = 6;
    dot.FillColor = Qt::blue;
    auto draw = [&](QImage& img, bool direct) {
        img.fill(Qt::white);
        QPainter p(&img);
        if (direct) p.setClipRect(QRect(-100, -100, 400, 400));
        p.setWindow(QRect(-10, -5, 100, 100));
        PainterGraphics g(&p, 100, 100);
        for (int n = 0; n < 6; ++n)
            g.DrawObject(dot, 10 + 12 * n, 20);
        EXPECT_EQ(p.window(), QRect(-10, -5, 100, 100));
        g.DrawObject(dot, 30, 60);
    };
    PainterGraphics::ClearStamps();
    QImage viaGraphics(100, 100, QImage::Format_ARGB32_Premultiplied), direct = viaGraphics;
    draw(viaGraphics, false);
    draw(direct, true);
    EXPECT_NE(direct.pixel(40, 65), qRgb(255, 255, 255)); // the last dot, moved by the window
    EXPECT_LE(worstDifference(viaGraphics, direct), 1);
}
