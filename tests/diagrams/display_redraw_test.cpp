// A question's diagram drawn again from its stored graphics string, after other
// questions have been generated (new choice sets, graph data, codes and rows in the
// session), draws exactly the same picture: the data displays read only their objects.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "MultipleChoiceAnswersState.h"
#include "SetsDriver.h"

#include "ExChos.h"

namespace {

using namespace DiagramTest;

// Everything a recording holds that shows on the page.
QStringList Picture(const fw::RecordingGraphics& g) {
    QStringList out;
    for (const fw::DrawCall& c : g.calls()) {
        QString line = c.op + " " + c.text;
        for (double a : c.args)
            line += " " + QString::number(a);
        for (const QPointF& p : c.points)
            line += QString(" (%1,%2)").arg(p.x()).arg(p.y());
        if (c.object) {
            const QRectF b = c.object->OutlinePath().boundingRect();
            line += QString(" k%1 [%2 %3 %4 %5] %6 %7 %8 %9")
                        .arg(int(c.object->kind()))
                        .arg(b.x())
                        .arg(b.y())
                        .arg(b.width())
                        .arg(b.height())
                        .arg(c.object->BorderColor.name())
                        .arg(c.object->FillColor.name())
                        .arg(c.object->Fill)
                        .arg(c.object->BorderWidth);
            if (c.object->kind() == fw::Object2D::Kind::Group)
                line += " items " + QString::number(static_cast<const fw::Group2D&>(*c.object).Count());
        }
        line += QString(" %1 %2 %3").arg(c.state.ForeColor.name()).arg(c.state.TextSize).arg(c.state.Bold);
        out << line;
    }
    return out;
}

QMap<QString, QStringList> DrawAll() {
    QMap<QString, QStringList> out;
    for (const Fixture& f : Fixtures()) {
        if (!QStringList{"Dilation", "Translation", "FlowerBed", "Table", "PieChart", "NumberLine3"}.contains(
                f.object))
            continue;
        auto g = Recorder();
        DiagramDispatch::Dispatch(g, f.object, 1, f.params, 1, 0, 0);
        out[f.file] = Picture(g);
    }
    return out;
}

class Redraw : public PainterFixture {};

TEST_F(Redraw, StoredDiagramsDrawTheSameAfterOtherQuestions) {
    auto& M = MultipleChoiceAnswers::P();
    M.ArAnsNum.Redim(5);
    for (int k = 1; k <= 5; ++k)
        M.ArAnsNum(k) = k;
    const auto before = DrawAll();
    ASSERT_FALSE(before.isEmpty());
    for (const auto& picture : before)
        ASSERT_FALSE(picture.isEmpty());

    // Other questions run: their generators fill the session's choice sets, graph data,
    // codes and rows.
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (int i = 0; i < std::min<int>(8, int(codes.size())); ++i) {
        QString text, errors;
        QTextStream out(&text), err(&errors);
        RunSets({"--code", codes[i * (int(codes.size()) / 8)], "--count", "3", "--seed", "5"}, out, err);
    }
    M.ArAnsNum.Redim(5);
    for (int k = 1; k <= 5; ++k)
        M.ArAnsNum(k) = 40 + 3.7 * k;
    M.ArAns.Redim(5, 4);
    for (int k = 1; k <= 5; ++k)
        M.ArAns(k, 1) = "101010101";
    auto& K = AlgebraCompKestal::P();
    K.XYDataArray.Redim(3, 2);
    // Shown again on screen: the output flags say what is being drawn, as before.
    K.bQues = true;
    K.bEg = K.bWsh = K.bSol = false;
    K.SetQuestion = "QINT2";
    K.iLoop = 2;

    // The window's renderer and the program's painters, as the question window has them.
    QuestionsRenderer::Install(renderer.get());
    Diagrams::Install();
    const auto after = DrawAll();
    ASSERT_EQ(after.keys(), before.keys());
    for (const QString& name : before.keys()) {
        SCOPED_TRACE(name.toStdString());
        const QStringList &a = before[name], &b = after[name];
        EXPECT_EQ(a.size(), b.size());
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "call " << i << ":\n  " << a[i].toStdString() << "\n  "
                              << b[i].toStdString();
                break;
            }
    }
}

} // namespace
