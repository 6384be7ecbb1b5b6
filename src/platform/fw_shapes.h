#pragma once
// The framework's vector shapes: an Object2D is made, given its geometry, outline and
// fill, and drawn at once (or later, as part of a Group2D) with Graphics::DrawObject at
// an offset. Every shape has a position (X, Y) that is its origin: the start of a
// curve, the centre of a rectangle, oval or arc, the origin of a figure's segments, the
// middle of a string's baseline. Rotation turns the shape about that origin.
#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QVector>
#include <memory>

namespace fw {

class Object2D {
  public:
    enum class Kind { Curve, Rect, Oval, Arc, Figure, String, Group };
    virtual ~Object2D() = default;
    virtual Kind kind() const = 0;
    // A copy with the same properties (a group's members are shared, not copied).
    virtual std::shared_ptr<Object2D> Clone() const = 0;

    double X = 0;
    double Y = 0;
    double Border = 100; // opacity of the outline in percent; 0 draws no outline
    QColor BorderColor = Qt::black;
    double BorderWidth = 1; // 0 or less draws no outline
    double Fill = 100;      // opacity of the interior (of a string: its text) in percent
    QColor FillColor = Qt::black;
    double Rotation = 0; // radians, turning clockwise on the screen, about (X, Y)

    // The outline to stroke and the interior to fill, relative to (X, Y) and before
    // rotation. A curve has no interior; a string has neither (it is drawn as text).
    virtual QPainterPath OutlinePath() const { return {}; }
    virtual QPainterPath InteriorPath() const { return {}; }
    // The bounding box of the outline and the interior together, in the same coordinates.
    // Shapes of straight segments work it out without making their paths.
    virtual QRectF PathBounds() const;
};

// A straight segment (Order 0), a quadratic (Order 1, control point 0) or a cubic
// (Order 2, control points 0 and 1) from (X, Y) to (X2, Y2). All points are in the
// same coordinates as X and Y.
class CurveShape : public Object2D {
  public:
    Kind kind() const override { return Kind::Curve; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<CurveShape>(*this); }
    double X2 = 0;
    double Y2 = 0;
    int Order = 0;
    double ControlX[2] = {0, 0};
    double ControlY[2] = {0, 0};
    QPainterPath OutlinePath() const override;
    QRectF PathBounds() const override;
};

// Width × Height centred on (X, Y).
class RectShape : public Object2D {
  public:
    Kind kind() const override { return Kind::Rect; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<RectShape>(*this); }
    double Width = 0;
    double Height = 0;
    QPainterPath OutlinePath() const override;
    QPainterPath InteriorPath() const override { return OutlinePath(); }
    QRectF PathBounds() const override;
};

// The oval in the Width × Height box centred on (X, Y).
class OvalShape : public Object2D {
  public:
    Kind kind() const override { return Kind::Oval; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<OvalShape>(*this); }
    double Width = 0;
    double Height = 0;
    QPainterPath OutlinePath() const override;
    QPainterPath InteriorPath() const override { return OutlinePath(); }
    QRectF PathBounds() const override;
};

// Part of the oval in the Width × Height box centred on (X, Y), from StartAngle turning
// ArcAngle further (radians; 0 points right of the centre and positive angles turn
// clockwise on the screen, so -π/2 points straight up). The outline is the arc alone;
// the interior is the pie slice between the arc and the centre.
class ArcShape : public Object2D {
  public:
    Kind kind() const override { return Kind::Arc; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<ArcShape>(*this); }
    double Width = 0;
    double Height = 0;
    double StartAngle = 0;
    double ArcAngle = 0;
    QPainterPath OutlinePath() const override;
    QPainterPath InteriorPath() const override;
};

// A path of segments relative to (X, Y). A segment that starts where the previous one
// ended continues the path; the interior is the area the path encloses (closed
// implicitly), and a path that returns to its start is stroked as a closed outline.
class FigureShape : public Object2D {
  public:
    Kind kind() const override { return Kind::Figure; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<FigureShape>(*this); }
    void AddLine(double x1, double y1, double x2, double y2);
    void AddQuad(double x1, double y1, double x2, double y2, double cx, double cy);
    void AddCubic(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2, double cy2);
    int Count() const { return int(m_segments.size()); }
    QPainterPath OutlinePath() const override;
    QPainterPath InteriorPath() const override;
    QRectF PathBounds() const override;

    struct Segment {
        int order; // 0 line, 1 quadratic, 2 cubic
        QPointF from, to, c1, c2;
    };
    const QVector<Segment>& Segments() const { return m_segments; }

  private:
    QPainterPath path(bool forFill) const;
    QVector<Segment> m_segments;
};

// Text centred on X with its baseline at Y, in FillColor at the Fill opacity.
class StringShape : public Object2D {
  public:
    Kind kind() const override { return Kind::String; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<StringShape>(*this); }
    QString Text;
    QString TextFont = QStringLiteral("Times New Roman");
    double TextSize = 12; // 0 means 12
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// Shapes drawn together. Members keep their own positions, relative to the group's
// (X, Y); the group's Rotation turns them all about that point. Appended shapes are
// shared: a change to one after Append shows when the group is drawn. The group's own
// outline and fill properties are not used.
class Group2D : public Object2D {
  public:
    Kind kind() const override { return Kind::Group; }
    std::shared_ptr<Object2D> Clone() const override { return std::make_shared<Group2D>(*this); }
    void Append(std::shared_ptr<Object2D> shape) {
        if (shape) m_items.append(std::move(shape));
    }
    int Count() const { return int(m_items.size()); }
    // 0-based; nullptr outside 0 .. Count() - 1.
    std::shared_ptr<Object2D> Item(int index) const {
        return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
    }
    const QVector<std::shared_ptr<Object2D>>& Items() const { return m_items; }

  private:
    QVector<std::shared_ptr<Object2D>> m_items;
};

} // namespace fw
