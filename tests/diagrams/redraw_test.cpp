// A question's transformation diagram, redrawn from its stored graphics string after
// other questions have run (as a printed sheet, a reopened file or the question viewer
// draws it), draws the same picture: the painters read nothing of the choice set or the
// question left in memory.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "MultipleChoiceAnswersState.h"
#include "SetsDriver.h"

#include "ExChos.h"

namespace {

using namespace DiagramTest;

// One line per recorded call: what it draws, where, in which colours.
QStringList Recording(const fw::RecordingGraphics& g) {
    QStringList out;
    auto num = [](double v) { return QString::number(v, 'f', 2); };
    std::function<QString(const fw::Object2D&)> shape = [&](const fw::Object2D& o) {
        QString s = QString("kind %1 border %2 fill %3/%4 width %5 at %6,%7 box ")
                        .arg(int(o.kind()))
                        .arg(o.BorderColor.name())
                        .arg(o.FillColor.name())
                        .arg(o.Fill)
                        .arg(num(o.BorderWidth))
                        .arg(num(o.X))
                        .arg(num(o.Y));
        const QRectF r = o.OutlinePath().boundingRect();
        s += num(r.x()) + "," + num(r.y()) + " " + num(r.width()) + "x" + num(r.height());
        if (o.kind() == fw::Object2D::Kind::Group)
            for (const auto& item : static_cast<const fw::Group2D&>(o).Items())
                if (item) s += " [" + shape(*item) + "]";
        return s;
    };
    for (const fw::DrawCall& c : g.calls()) {
        QString line = c.op + " '" + c.text + "' " + c.state.ForeColor.name();
        for (double a : c.args)
            line += " " + num(a);
        for (const QPointF& p : c.points)
            line += " " + num(p.x()) + "," + num(p.y());
        if (c.object) line += " " + shape(*c.object);
        out << line;
    }
    return out;
}

class TransformationRedraw : public PainterFixture {};

TEST_F(TransformationRedraw, TransformationDiagramsDrawTheSameAfterOtherQuestionsRan) {
    const QStringList files = {"Reflection-choices", "Reflection-question", "Rotation-choices",
                               "Rotation-question"};
    auto drawAll = [&] {
        QVector<QStringList> recordings;
        for (const Fixture& f : Fixtures())
            if (files.contains(f.file)) {
                fw::RecordingGraphics g = Recorder();
                DiagramDispatch::Dispatch(g, f.object, 1, f.params, 1, 0, 0);
                recordings << (QStringList{f.file} + Recording(g));
            }
        return recordings;
    };
    const QVector<QStringList> before = drawAll();
    ASSERT_EQ(before.size(), files.size());
    for (const QStringList& r : before)
        EXPECT_GE(r.size(), 1 + 4); // its name, then frames or grids, figures and mirror lines

    // Other questions run: their choice sets, codes, rows and drawn values replace the
    // session's. A choice set of other patterns is left in memory on purpose.
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_GE(codes.size(), 3);
    for (int k = 0; k < 3; ++k) {
        QString text, errors;
        QTextStream out(&text), err(&errors);
        RunSets({"--code", codes[k * codes.size() / 3], "--count", "4", "--seed", "9"}, out, err);
    }
    auto& M = MultipleChoiceAnswers::P();
    M.ArAns.Redim(5, 2);
    for (int slot = 1; slot <= 5; ++slot)
        M.ArAns(slot, 1) = "111111111";

    // The same screen as before: the question window's output mode and painters.
    auto& K = AlgebraCompKestal::P();
    K.bQues = true;
    K.bEg = K.bWsh = K.bSol = K.bMiscQues = false;
    QuestionsRenderer::Install(renderer.get());
    Diagrams::Install();

    const QVector<QStringList> after = drawAll();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << before[i].first().toStdString();
}

} // namespace
