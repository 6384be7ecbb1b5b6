// A sample of every column layout drawn through the notation renderer with QPainter
// into a picture (column_working.png beside the test, to be looked at): every digit of
// every grid row is drawn at the left edge of its own cell, the cells of all rows share
// one column width and one left edge, and the rows stand one text row apart.
#include "ColumnTestSupport.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

using namespace column_test;
using namespace UserFunc7and8;

namespace {

// Forwards to a painter surface and remembers every text drawn, with its position.
class SpySurface : public fw::Graphics {
  public:
    // The spy starts with a copy of the target's drawing state, so a renderer that draws before
    // setting anything gets the same result as on the target itself. The target is held by
    // reference and must outlive the spy.
    explicit SpySurface(fw::PainterGraphics& target) : m_t(target) {
        RestoreState(target.SaveState());
        AntiAlias = target.AntiAlias;
    }
    struct Text {
        QString text;
        double x, y;
    };
    // Filled by DrawString alone, in call order and with the coordinates as received. Rotated
    // strings are passed on without being recorded.
    QVector<Text> texts;

    double Width() const override { return m_t.Width(); }
    double Height() const override { return m_t.Height(); }
    // Measuring goes through sync() too, because the answer depends on the font the renderer has
    // just set on the spy.
    double StringWidth(const QString& s) override { return sync().StringWidth(s); }
    double TextHeight() override { return sync().TextHeight(); }
    double TextAscent() override { return sync().TextAscent(); }
    void DrawString(const QString& s, double x, double y) override {
        texts.push_back({s, x, y});
        sync().DrawString(s, x, y);
    }
    void DrawRotatedString(const QString& s, double x, double y, double d) override {
        sync().DrawRotatedString(s, x, y, d);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override { sync().DrawLine(x1, y1, x2, y2); }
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
    // The renderer changes state on the spy, not on the target, so the spy's state is copied
    // across before each forwarded call. A forward that bypassed this would draw or measure with
    // whatever the previous call left on the target. AntiAlias is copied on its own, as it is in
    // the constructor.
    fw::PainterGraphics& sync() {
        m_t.RestoreState(SaveState());
        m_t.AntiAlias = AntiAlias;
        return m_t;
    }
    fw::PainterGraphics& m_t;
};

class ColumnRenderTest : public ColumnTest {
  protected:
    // Runs once from the test framework and again for each sample, so it must be repeatable. The
    // arrays are sized here because the test draws question 1 directly, without the steps that
    // would otherwise prepare them.
    void SetUp() override {
        ColumnTest::SetUp();
        auto& k = K();
        k.NumberOfQuestions = 2;
        k.QuesAry.Redim(2, 7);
        for (auto* a : {&k.aYPosForDraw, &k.aEqualsPosForDraw, &k.aXHintsForDraw, &k.aMinWidthForDraw,
                        &k.aFinalCanvasWidthForDraw, &k.aHeightForCopy})
            a->Redim(2);
        k.bSmoothText = true;
        renderer = std::make_unique<QuestionsRenderer>();
        // Install gets a raw pointer while the fixture keeps ownership. On a repeated SetUp the
        // assignment above has just destroyed the previous renderer, so the new one is installed
        // straight away.
        QuestionsRenderer::Install(renderer.get());
    }
    void TearDown() override {
        // Uninstalled while the renderer still exists, so that no pointer to it remains once the
        // fixture is destroyed.
        QuestionsRenderer::Install(nullptr);
        ColumnTest::TearDown();
    }
    std::unique_ptr<QuestionsRenderer> renderer;
};

// The function sets the inputs its layout reads and then calls the layout. It has to run after
// SetUp, which would otherwise discard those inputs.
struct Sample {
    const char* name;
    std::function<void()> write;
};

// The digits the grid rows hold, row by row.
struct ExpectedDigit {
    int row;
    int cell;
    QString digit;
    bool plain;
};

// Flattens the grid row by row and from left to right, the order in which the drawn digits are
// expected. Cells are numbered from 1. A cell can also hold a point or a separator, and those
// characters are skipped; carries and raised digits are kept, but with plain set to false.
QVector<ExpectedDigit> ExpectedDigits(const QVector<Row>& rows) {
    QVector<ExpectedDigit> out;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 1; c <= rows[r].width(); ++c) {
            const Cell& cell = rows[r].at(c);
            if (cell.kind == Cell::Empty || cell.kind == Cell::Times) continue;
            for (QChar ch : cell.text)
                if (ch.isDigit()) out.push_back({r, c, QString(ch), cell.kind == Cell::Plain});
        }
    }
    return out;
}

TEST_F(ColumnRenderTest, EveryLayoutDrawsEachDigitInItsColumn) {
    const Sample samples[] = {
        {"addition",
         [] {
             K().x = 11096;
             AddLarge({8999, 999, 999, 99});
         }},
        {"subtraction",
         [] {
             K().x = 325;
             SubLarge({503, 178});
         }},
        {"short multiplication",
         [] {
             K().x = 2082;
             MultLarge({347, 6});
         }},
        {"long multiplication",
         [] {
             MultLarge2({347, 205});
         }},
        {"long division",
         [] {
             K().x = 117;
             K().y = 6;
             K().z = 117;
             LongDiv(702, 6, 4);
         }},
        {"decimal addition",
         [] {
             AddLargeDec({4.75, 3.8, 12.125});
         }},
        {"decimal subtraction",
         [] {
             SubLargeDec({5.3, 2.75});
         }},
        {"decimal short multiplication",
         [] {
             MultDecLarge({2.7, 4});
         }},
        {"decimal long multiplication",
         [] {
             MultDecLarge2({3.47, 23});
         }},
        {"decimals multiplied",
         [] {
             MultDecLarge3({75.3, 30.5});
         }},
        {"short division",
         [] {
             K().x = QStringLiteral("1.25");
             DecDiv(5, 4, 4);
         }},
    };
    const int columns = 2, boxWidth = 520, boxHeight = 300;
    const int count = int(std::size(samples));
    // Adding one before dividing rounds up for two columns: 11 samples give 12 / 2 = 6 rows, an
    // image of 1040 by 1800 pixels.
    QImage image(columns * boxWidth, ((count + 1) / columns) * boxHeight, QImage::Format_ARGB32);
    // A new QImage has undefined content, so the background must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    fw::PainterGraphics surface(&painter, image.width(), image.height());

    for (int k = 0; k < count; ++k) {
        const Sample& s = samples[k];
        SCOPED_TRACE(s.name);
        // Each sample starts from fresh state, since a layout leaves its text and scratch values
        // behind.
        SetUp();
        K().QuesStr =
            QStringLiteral("#g000000255#b!i") + QString::fromLatin1(s.name) + QStringLiteral("!i#b");
        s.write();
        const QVector<Row> rows = ReadGrid(Working());
        const QVector<ExpectedDigit> expected = ExpectedDigits(rows);
        // Keeps an empty or unreadable grid from passing without any digit being compared.
        ASSERT_GT(expected.size(), 4);

        // A new spy per sample starts with an empty text list, while the shared surface collects
        // all samples in one picture.
        SpySurface spy(surface);
        // Sample 3, for example, goes to the second column of the second row: left = 10 + 520 =
        // 530 and top = 10 + 300 = 310.
        const int left = 10 + (k % columns) * boxWidth;
        const int top = 10 + (k / columns) * boxHeight;
        renderer->DrawEq1(spy, 1, K().AnsStr, left, -1, 0, top, false, 0.0, 1, 0, 50, QString());

        // The digits drawn left of the notes' brackets, in drawing order, are the grid's
        // digits in the same order (the title has none; closing sentences come after).
        double notesLeft = image.width();
        // Without a bracket the limit stays at the image width and filters nothing out. With one,
        // digits inside a note, such as the 2 of "2 decimal places", are kept out of the
        // comparison.
        for (const auto& t : spy.texts)
            if (t.text == QLatin1String("{")) notesLeft = std::min(notesLeft, t.x);
        QVector<SpySurface::Text> drawn;
        for (const auto& t : spy.texts)
            if (t.text.size() == 1 && t.text[0].isDigit() && t.x < notesLeft) drawn << t;
        // Digits of a closing sentence may follow those of the grid, so a longer list is accepted.
        // A shorter one would let the index run past the end below.
        ASSERT_GE(drawn.size(), expected.size());
        // One column width and one left edge for all cells, from the two plain digits
        // furthest apart.
        int a = -1, b = -1;
        // Finds the leftmost and the rightmost plain digit; on a tie the first one found is kept.
        // Carries and raised digits are passed over as measuring points.
        for (int i = 0; i < expected.size(); ++i) {
            if (!expected[i].plain) continue;
            if (a < 0 || expected[i].cell < expected[a].cell) a = i;
            if (b < 0 || expected[i].cell > expected[b].cell) b = i;
        }
        // Two different cells are needed, or the division below would be by zero.
        ASSERT_GT(expected[b].cell, expected[a].cell);
        // If cell 2 were drawn at x = 25 and cell 8 at x = 85, the width would be 60 / 6 = 10 and
        // the edge 25 - 10 = 15.
        const double cell = (drawn[b].x - drawn[a].x) / (expected[b].cell - expected[a].cell);
        const double edge = drawn[a].x - (expected[a].cell - 1) * cell;
        // The width and edge come from the drawing itself, so they are checked against fixed
        // bounds first; a grid collapsed onto one spot or shifted by more than a cell would
        // otherwise agree with itself.
        EXPECT_GT(cell, 5.0);
        EXPECT_NEAR(edge, left, cell);
        QHash<int, double> rowBaseline;
        for (int i = 0; i < expected.size(); ++i) {
            const ExpectedDigit& e = expected[i];
            EXPECT_EQ(drawn[i].text, e.digit) << "digit " << i;
            // The tolerance is just over half a pixel, which leaves room for positions rounded to
            // whole pixels.
            EXPECT_NEAR(drawn[i].x, edge + (e.cell - 1) * cell, 0.51)
                << "row " << e.row + 1 << " cell " << e.cell;
            // Horizontal position is checked for every expected digit, the baseline for plain ones
            // alone, as carries and raised digits may stand at another height.
            if (e.plain) {
                if (!rowBaseline.contains(e.row)) rowBaseline[e.row] = drawn[i].y;
                EXPECT_EQ(drawn[i].y, rowBaseline[e.row]) << "row " << e.row + 1;
            }
        }
        // Notes stand right of the grid.
        EXPECT_GT(notesLeft, edge + (rows[0].width() - 0.5) * cell);
        // Rows stand one text row (22 pixels) apart.
        const QList<int> withDigits = rowBaseline.keys();
        // Rows without a plain digit have no baseline and are skipped. The hash returns its keys
        // in no fixed order, which does not matter because each row looks up its own successor.
        for (int r : withDigits) {
            if (rowBaseline.contains(r + 1)) {
                EXPECT_EQ(rowBaseline[r + 1] - rowBaseline[r], 22.0) << r;
            }
        }
    }
    // Painting is finished before the image is written. A failed ASSERT leaves the test earlier,
    // in which case no picture is saved.
    painter.end();
    const QString out = QDir(COLUMN_TEST_OUTPUT_DIR).filePath(QStringLiteral("column_working.png"));
    EXPECT_TRUE(image.save(out));
}

} // namespace
