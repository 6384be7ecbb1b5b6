#pragma once
// Reading back what the primitives and painters drew on the recording surface.
#include "AlgebraCompKestal.h"
#include "DiagramDispatch.h"
#include "DiagramPainters.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"
#include "fw_recording_graphics.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QVector>
#include <memory>

namespace DiagramTest {

struct Seg {
    QLineF line;
    double width;
    QColor colour;
};

// Straight vector lines drawn as objects, in device units, in drawing order.
inline QVector<Seg> Segments(const fw::RecordingGraphics& g) {
    QVector<Seg> out;
    for (const fw::DrawCall& c : g.calls()) {
        if (c.op != QLatin1String("object") || !c.object || c.object->kind() != fw::Object2D::Kind::Curve)
            continue;
        const auto& curve = static_cast<const fw::CurveShape&>(*c.object);
        const double dx = c.args[0] - curve.X, dy = c.args[1] - curve.Y;
        out.push_back({QLineF(c.args[0], c.args[1], curve.X2 + dx, curve.Y2 + dy), curve.BorderWidth,
                       curve.BorderColor});
    }
    return out;
}

// Shapes of one kind with the position they were drawn at.
struct Placed {
    std::shared_ptr<const fw::Object2D> shape;
    QPointF at;
};
inline QVector<Placed> Shapes(const fw::RecordingGraphics& g, fw::Object2D::Kind kind) {
    QVector<Placed> out;
    for (const fw::DrawCall& c : g.calls())
        if (c.op == QLatin1String("object") && c.object && c.object->kind() == kind)
            out.push_back({c.object, QPointF(c.args[0], c.args[1])});
    return out;
}

// Text calls of the labels, in order.
inline QVector<fw::DrawCall> Strings(const fw::RecordingGraphics& g) {
    return g.strings();
}

// A session and renderer for painters: the program's painter table installed, a
// question set of two rows, screen output.
class PainterFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.NumberOfQuestions = 2;
        K.QuesAry.Redim(2, 7);
        for (auto* a : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw, &K.aMinWidthForDraw,
                        &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy})
            a->Redim(2);
        K.bQues = true;
        renderer = std::make_unique<QuestionsRenderer>();
        QuestionsRenderer::Install(renderer.get());
        Diagrams::Install();
    }
    void TearDown() override {
        QuestionsRenderer::Install(nullptr);
        DiagramDispatch::InstallTable({});
    }
    std::unique_ptr<QuestionsRenderer> renderer;
};

// Labels measured with fixed widths: each character 0.5 × text size.
inline fw::RecordingGraphics Recorder() {
    return fw::RecordingGraphics(2400, 1200, fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
}

} // namespace DiagramTest

namespace DiagramTest {

// Label boxes as the renderer's debug outline draws them (magenta rectangles): left,
// row top, width. Each label line gives one.
inline QVector<QRectF> LabelBoxes(const fw::RecordingGraphics& g) {
    QVector<QRectF> out;
    for (const fw::DrawCall& c : g.calls())
        if (c.op == QLatin1String("rect") && c.state.ForeColor == QColor(255, 0, 255))
            out << QRectF(c.args[0], c.args[1], c.args[2], c.args[3]);
    return out;
}

// Draws one object through the installed table with the debug outline on.
inline void Paint(fw::RecordingGraphics& g, const QString& name, const QString& params, int scale = 1,
                  int yOrigin = 0, int xOrigin = 0) {
    QuestionsRenderer::DebugOutline = true;
    DiagramDispatch::Dispatch(g, name, 1, params, scale, yOrigin, xOrigin);
    QuestionsRenderer::DebugOutline = false;
}

enum class Align { Start, End, Centre };
struct LabelAt {
    Align align;
    double x, top;
    double slope = 0; // a sloped label's top moves by its width times the slope
};
// True when some label box stands at the anchor (within a pixel).
inline bool HasLabel(const QVector<QRectF>& boxes, LabelAt want) {
    for (const QRectF& b : boxes) {
        const double x = want.align == Align::Start ? b.left()
                         : want.align == Align::End ? b.right()
                                                    : b.center().x();
        if (std::abs(x - want.x) <= 1 &&
            std::abs(b.top() - std::trunc(want.top + b.width() * want.slope)) <= 1)
            return true;
    }
    return false;
}

// True when a straight line was drawn between the two points, either way round.
inline bool HasLine(const fw::RecordingGraphics& g, QLineF line) {
    for (const Seg& s : Segments(g))
        if (s.line == line || s.line == QLineF(line.p2(), line.p1())) return true;
    return false;
}

// The texts drawn, in order, joined into one line (the renderer draws a label in pieces).
inline QString Drawn(const fw::RecordingGraphics& g) {
    QString out;
    for (const fw::DrawCall& c : g.strings())
        out += c.text;
    return out;
}

// Every label stands at one of its anchors.
inline void ExpectLabels(const fw::RecordingGraphics& g, const QVector<LabelAt>& labels) {
    const auto boxes = LabelBoxes(g);
    for (const LabelAt& l : labels)
        EXPECT_TRUE(HasLabel(boxes, l)) << "label at " << l.x << "," << l.top;
}

// One worked example of a painter: the object drawn at a scale, the lines it must draw
// and the anchors of its labels.
struct Expect {
    const char* name;
    QString object;
    QString params;
    int scale;
    QVector<QLineF> lines;
    QVector<LabelAt> labels;
};

inline void Check(const Expect& c) {
    SCOPED_TRACE(c.name);
    fw::RecordingGraphics g = Recorder();
    Paint(g, c.object, c.params, c.scale);
    for (const QLineF& l : c.lines)
        EXPECT_TRUE(HasLine(g, l)) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
    ExpectLabels(g, c.labels);
}

} // namespace DiagramTest
