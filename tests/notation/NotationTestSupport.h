#pragma once
// Fixtures of the notation tests: a recording surface whose glyph widths can be set per
// character, a session with one question row, and finders over the recorded calls.
#include "AlgebraCompKestal.h"
#include "DiagramDispatch.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"
#include "fw_recording_graphics.h"

#include <QHash>
#include <gtest/gtest.h>

namespace notation_test {

// Every character is 9 pixels wide at text size 15 (0.6 x size), text height = size,
// ascent 0.8 x size; chosen characters can be given fixed widths at every size.
class Surface : public fw::RecordingGraphics {
  public:
    explicit Surface(double width = 1200, double height = 900)
        : fw::RecordingGraphics(width, height, fw::FixedMetrics{0.6, 0.0, 0.8, 1.0}) {}
    QHash<QChar, double> widths;
    double StringWidth(const QString& text) override {
        double sum = 0;
        for (QChar c : text)
            sum += widths.contains(c) ? widths.value(c) : RecordingGraphics::StringWidth(QString(c));
        return sum;
    }
    // The recorded text calls of one text.
    QVector<fw::DrawCall> drawnStrings(const QString& text) const {
        QVector<fw::DrawCall> out;
        for (const fw::DrawCall& c : calls())
            if (c.op == QLatin1String("string") && c.text == text) out << c;
        return out;
    }
    QVector<fw::DrawCall> ops(const QString& op) const {
        QVector<fw::DrawCall> out;
        for (const fw::DrawCall& c : calls())
            if (c.op == op) out << c;
        return out;
    }
    // The first recorded text call of `text` (fails the test when there is none).
    fw::DrawCall first(const QString& text) const {
        const auto found = drawnStrings(text);
        EXPECT_FALSE(found.isEmpty()) << "no text call for " << text.toStdString();
        return found.isEmpty() ? fw::DrawCall{} : found.first();
    }
    bool hasLine(double x1, double y1, double x2, double y2) const {
        for (const fw::DrawCall& c : calls())
            if (c.op == QLatin1String("line") && c.args.size() == 4 && c.args[0] == x1 && c.args[1] == y1 &&
                c.args[2] == x2 && c.args[3] == y2)
                return true;
        return false;
    }
};

// A session with question rows 0 to `rows` and a renderer installed as the question
// window's.
class NotationFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.NumberOfQuestions = 2;
        K.QuesAry.Redim(2, 7);
        for (auto* a : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw, &K.aMinWidthForDraw,
                        &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy})
            a->Redim(2);
        K.bSmoothText = true;
        renderer = std::make_unique<QuestionsRenderer>();
        QuestionsRenderer::Install(renderer.get());
    }
    void TearDown() override {
        QuestionsRenderer::Install(nullptr);
        DiagramDispatch::InstallTable({});
    }
    // The question window's canvas call for the text of row 1 at y `rowY`.
    void draw(fw::Graphics& g, const QString& text, int rowY = 100, int startX = -1, int scale = 1) {
        renderer->DrawEq1(g, 1, text, startX, -1, 0, rowY, false, 0.0, scale, 0, 50, QString());
    }
    AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
    std::unique_ptr<QuestionsRenderer> renderer;
};

} // namespace notation_test
