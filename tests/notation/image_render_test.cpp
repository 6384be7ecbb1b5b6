// A sample set of questions drawn through QPainter into an image: every character and
// every rule that the layout places must leave ink where it was placed. The image is
// also written as notation_samples.png beside the test, to be looked at.
#include "EquationObjects.h"
#include "NotationTestSupport.h"
#include "fw_painter_graphics.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace notation_test;

namespace {

// Forwards to a painter surface and remembers where text and lines were drawn, with
// the real font's extent of each text.
class SpySurface : public fw::Graphics {
  public:
    // Copies the target's state into the spy, because sync() writes the spy's state back over the
    // target before each drawing or measuring call. Without this the first such call would replace
    // the target's settings with the defaults of a new fw::Graphics. AntiAlias is carried over
    // beside the saved state here and in sync(). The spy keeps a reference to the target, which
    // must outlive it.
    explicit SpySurface(fw::PainterGraphics& target) : m_t(target) {
        RestoreState(target.SaveState());
        AntiAlias = target.AntiAlias;
    }
    struct Text {
        QString text;
        QRectF box;
        QColor colour;
    };
    struct Line {
        QPointF a, b;
    };
    QVector<Text> texts;
    QVector<Line> lines;

    double Width() const override { return m_t.Width(); }
    double Height() const override { return m_t.Height(); }
    double StringWidth(const QString& s) override { return sync().StringWidth(s); }
    double TextHeight() override { return sync().TextHeight(); }
    double TextAscent() override { return sync().TextAscent(); }
    // Records the text before it is drawn. y is the baseline, so the top of the box is y minus the
    // ascent: baseline 120 with ascent 12 gives a top of 108. The metrics are read after sync(),
    // so they belong to the font the text is drawn with.
    void DrawString(const QString& s, double x, double y) override {
        auto& t = sync();
        const double ascent = t.TextAscent();
        texts.push_back({s, QRectF(x, y - ascent, t.StringWidth(s), t.TextHeight()), ForeColor});
        t.DrawString(s, x, y);
    }
    // Forwarded without a record, since an upright box would not fit turned text.
    void DrawRotatedString(const QString& s, double x, double y, double d) override {
        sync().DrawRotatedString(s, x, y, d);
    }
    // Both end points are kept, so that the test can look for ink at the middle of the line.
    void DrawLine(double x1, double y1, double x2, double y2) override {
        lines.push_back({QPointF(x1, y1), QPointF(x2, y2)});
        sync().DrawLine(x1, y1, x2, y2);
    }
    void DrawRect(double x, double y, double w, double h) override { sync().DrawRect(x, y, w, h); }
    void FillRect(double x, double y, double w, double h) override { sync().FillRect(x, y, w, h); }
    void ClearRect(double x, double y, double w, double h) override { sync().ClearRect(x, y, w, h); }
    void DrawOval(double x, double y, double w, double h) override { sync().DrawOval(x, y, w, h); }
    void FillOval(double x, double y, double w, double h) override { sync().FillOval(x, y, w, h); }
    void DrawPolygon(const QVector<QPointF>& p) override { sync().DrawPolygon(p); }
    void FillPolygon(const QVector<QPointF>& p) override { sync().FillPolygon(p); }
    void DrawPolyline(const QVector<QPointF>& p) override { sync().DrawPolyline(p); }
    void DrawArc(double x, double y, double w, double h, double a, double b) override {
        sync().DrawArc(x, y, w, h, a, b);
    }
    void FillPie(double x, double y, double w, double h, double a, double b) override {
        sync().FillPie(x, y, w, h, a, b);
    }
    void DrawCurve(QPointF a, QPointF b, QPointF c, QPointF d) override { sync().DrawCurve(a, b, c, d); }
    void DrawPicture(const fw::Picture& p, double x, double y) override { sync().DrawPicture(p, x, y); }
    void DrawPictureScaled(const fw::Picture& p, double x, double y, double w, double h) override {
        sync().DrawPictureScaled(p, x, y, w, h);
    }

  private:
    // Callers set colour, font and pen as fields of the spy, so the target knows nothing of them
    // until they are pushed across here. The state goes one way only: what the target changes in
    // itself is not copied back.
    fw::PainterGraphics& sync() {
        m_t.RestoreState(SaveState());
        m_t.AntiAlias = AntiAlias;
        return m_t;
    }
    fw::PainterGraphics& m_t;
};

// The image is filled with this colour and inkIn() compares with it, so a sample must not draw in
// it.
const QColor kBackground(128, 255, 255);

// Counts the pixels that differ from the background, pale edge pixels included. The box is widened
// to whole pixels, so 10.2 to 14.6 covers columns 10 to 14. Clipping to the image keeps
// pixelColor() in range, and a box wholly outside counts 0, which fails the check for ink.
int inkIn(const QImage& image, QRectF box) {
    const QRect r = box.toAlignedRect().intersected(image.rect());
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += image.pixelColor(x, y) != kBackground;
    return ink;
}

class ImageRenderTest : public NotationFixture {};

TEST_F(ImageRenderTest, SampleQuestionsLeaveInkWhereTheLayoutPlacedThem) {
    struct Sample {
        const char* name;
        QString text;
        // The samples share one image, so each needs enough room before the next y for all its
        // rows.
        int y;
    };
    const Sample samples[] = {
        {"question frame", "#g000000255#b!iQuestion 1!i#b@#g000000000&Simplify !f[3]/[4] + !f[1]/[6]", 10},
        {"fractions", "#g000000000= !f[9]/[12] + !f[2]/[12]&= !f[11]/[12]", 90},
        {"powers and roots", "#g000000000x^2^^ + y^3^^ = !r49!r + 2^5^^ - 1&!r!f[4]/[9] = !f[2]/[3]", 170},
        {"cube root", "#g000000000#w3!r27!r = 3", 250},
        {"symbols",
         "#g000000000!iTherefore !i!t a !l b, c !z d, !a!iABC!i = 45!d, 3#m4#d2 !p 1, !3ABC !c !3DEF, A !u B "
         "!n C, "
         "2#pr",
         285},
        {"colours", "#g255000000red #g000128000green #g000000255blue #g000000000black, a !v b, !x #a 3.5",
         310},
        {"notes",
         "#g0000000002x + 3 = 7#{1!iSubtract 3 from both sides!i#}1&2x = 4#{1!iDivide both sides by "
         "2!i#}1&x = 2",
         330},
        {"column grid", "#g000000000#e  345&#L04+ 278& 623#e#{1!iEquals addition method!i#}1", 420},
        {"long division", "#g000000000#e#y04 123&3)369#e", 520},
    };

    QImage image(760, 620, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    fw::PainterGraphics surface(&painter, image.width(), image.height());
    SpySurface spy(surface);
    K().bQues = true;
    for (const Sample& s : samples)
        renderer->DrawEq1(spy, 1, s.text, 10, -1, 0, s.y, false, 0.0, 1, 0, 50, QString());
    // Painting ends before the image is saved and its pixels are read. From here on only the spy's
    // records are used.
    painter.end();

    const QString out = QDir(NOTATION_TEST_OUTPUT_DIR).filePath("notation_samples.png");
    EXPECT_TRUE(image.save(out));

    // The loops below would pass on empty lists, so a minimum number of records is required first.
    ASSERT_GT(spy.texts.size(), 150);
    int blank = 0;
    for (const auto& t : spy.texts) {
        // Spaces are recorded like other text but leave no ink.
        if (t.text.trimmed().isEmpty()) continue;
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GT(inkIn(image, t.box), 0);
        blank += inkIn(image, t.box) == 0;
    }
    EXPECT_EQ(blank, 0);
    ASSERT_GT(spy.lines.size(), 20);
    for (const auto& l : spy.lines) {
        // The middle is tested in a box of 3 by 3, which leaves room for rounding. A line from
        // (10, 20) to (50, 20) is looked for around (30, 20).
        const QPointF mid = (l.a + l.b) / 2;
        EXPECT_GT(inkIn(image, QRectF(mid.x() - 1.5, mid.y() - 1.5, 3, 3)), 0);
    }
    // Nothing is drawn outside the rows of the samples: the image's right margin is clean.
    EXPECT_EQ(inkIn(image, QRectF(745, 0, 15, 620)), 0);
}

TEST_F(ImageRenderTest, PrintScaleDrawsTheSameLayoutLarger) {
    // Returns the rightmost column that is not white, or 0 for a blank image. The text starts at x
    // 0, so this column stands for the drawn width. Each call has its own image, so the ink of one
    // scale cannot be counted for the other.
    auto inkedWidth = [&](int scale) {
        // Ink beyond column 899 would be cut off and make the ratio too small, so the width at
        // scale 1 has to stay below about 300.
        QImage image(900, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::PainterGraphics surface(&painter, image.width(), image.height());
        renderer->bPrinting = scale > 1;
        renderer->DrawEq1(surface, 1, "x^2^^ + !f[1]/[2] = !r9!r", 0, -1, -1, 0, false, 0.0, scale, 0, 50,
                          QString());
        painter.end();
        int right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) right = std::max(right, x);
        return right;
    };
    const int one = inkedWidth(1), three = inkedWidth(3);
    // Rules out a blank or nearly blank drawing, for which the ratio below would mean nothing.
    EXPECT_GT(one, 40);
    // The tolerance allows for rounding and for glyphs that do not grow exactly with the scale: a
    // width of 100 accepts 260 to 340.
    EXPECT_NEAR(double(three) / one, 3.0, 0.4);
}

} // namespace
