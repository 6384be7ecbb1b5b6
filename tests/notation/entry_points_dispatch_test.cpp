// Question framing, row storing, label entry points and the diagram dispatch.
#include "DiagramDispatch.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "NotationTestSupport.h"

#include <stdexcept>

using namespace notation_test;

namespace {

class FramingTest : public NotationFixture {
  protected:
    void SetUp() override {
        NotationFixture::SetUp();
        K().NumberOfQuestions = 5;
        K().QuesAry.Redim(5, 7);
        K().aYPosForDraw.Redim(5);
        K().iLoop = 1;
    }
};

TEST_F(FramingTest, LabelsOfEachOutputKind) {
    struct Row {
        const char* name;
        bool ques, eg, wsh, sol, misc;
        int loop, adj;
        QString item, label;
        QString number, framed;
    } rows[] = {
        {"interactive", true, false, false, false, false, 1, -6, "7", "", "1",
         "#g000000255#b!iQuestion 1!i#b@#g000000000&T"},
        {"example sheet", false, true, false, false, false, 1, 0, "4", "", "4",
         "#g000000255#b!iExample 4!i#b@#g000000000&T"},
        {"worksheet", false, false, true, false, false, 1, 0, "3", "", "3",
         "#g000000255#b3.  #b#g000000000T"},
        {"solutions", false, false, false, true, false, 1, 0, "3", "", "3",
         "#g000000255#b3.  #b#g000000000T"},
        {"revision set", true, false, false, false, true, 4, 10, "99", "", "14",
         "#g000000255#b!iQuestion 14!i#b@#g000000000&T"},
        {"given label", true, false, false, false, false, 1, 0, "2", "Puzzle", "2",
         "#g000000255#b!iPuzzle!i#b@#g000000000&T"},
        {"blank", true, false, false, false, false, 1, 0, "2", "blank", "2", "#g000000000T"},
        {"blank on a worksheet", false, false, true, false, false, 1, 0, "2", "blank", "2",
         "#g000000255#b2.  #b#g000000000T"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        K().bQues = r.ques;
        K().bEg = r.eg;
        K().bWsh = r.wsh;
        K().bSol = r.sol;
        K().bMiscQues = r.misc;
        K().iLoop = r.loop;
        K().iQNumAdj = r.adj;
        K().QuesAry(r.loop, 5) = r.item;
        EquationObjects::QuesF("T", r.label, true);
        EXPECT_EQ(K().QuesAry(r.loop, 6), r.number);
        EXPECT_EQ(K().QuesStr, r.framed);
    }
}

TEST_F(FramingTest, WithoutComposeOnlyTheNumberIsStored) {
    K().bQues = true;
    K().QuesAry(1, 5) = "8";
    K().QuesStr = "earlier";
    EquationObjects::QuesF("T", "", false);
    EXPECT_EQ(K().QuesAry(1, 6), "8");
    EXPECT_EQ(K().QuesStr, "earlier");
}

TEST_F(FramingTest, NewEqStoresTheRow) {
    K().QuesAry(1, 3) = "old answer part";
    EquationObjects::NewEq("text", 0, 40, 0, "<o>Square</o>");
    EXPECT_EQ(K().QuesAry(1, 2), "text");
    EXPECT_EQ(K().QuesAry(1, 3), "");
    EXPECT_EQ(K().QuesAry(1, 4), "<o>Square</o>");
    EXPECT_EQ(K().aYPosForDraw(1), 11);
    EquationObjects::NewEq("text", 2, 40, 0, "");
    EXPECT_EQ(K().aYPosForDraw(1), 55);
}

TEST_F(FramingTest, LabelsAtTheirPointAndSize) {
    {
        Surface g;
        EquationObjects::Txt(g, 1, "AB#v", 30, 40, 1);
        EXPECT_EQ(g.first("A").state.TextSize, 13);
        EXPECT_EQ(g.first("A").args[0], 30);
        EXPECT_EQ(g.first("A").args[1], 40 + 5 + 13);
        EXPECT_TRUE(g.drawnStrings("v").isEmpty());
    }
    {
        Surface g;
        EquationObjects::Txt(g, 1, "AB", 30, 40, 2);
        EXPECT_EQ(g.first("A").state.TextSize, 30);
    }
    {
        Surface g;
        EquationObjects::Txt(g, 1, "A#vB#v", 30, 40, 1);
        EXPECT_EQ(g.drawnStrings("v").size(), 1); // only the first is removed
    }
    {
        Surface g;
        EquationObjects::Txt2(g, 1, "A#v", 30, 40, 1, "QPAR3");
        EXPECT_EQ(g.first("A").state.TextSize, 10);
        EXPECT_EQ(g.drawnStrings("v").size(), 1);
    }
}

TEST_F(FramingTest, LabelEntryPointsUseTheInstalledRenderer) {
    Surface g;
    EquationObjects::Txt(g, 1, "#cAB#c", 100, 40, 1);
    EXPECT_EQ(renderer->HorStart, 100 - 9 + 18);
    EXPECT_EQ(g.first("A").args[0], 91);
}

// --- Diagram dispatch ---

struct PainterCall {
    QString painter;
    int row, scale, yOrigin, lineWidth, xOrigin;
    QString parameters;
    bool antiAlias;
};

class DispatchTest : public NotationFixture {
  protected:
    void SetUp() override {
        NotationFixture::SetUp();
        calls.clear();
        for (const auto& object : DiagramDispatch::kObjectNames) {
            const QString name = object.name.toString();
            if (object.lineWidth) {
                ASSERT_TRUE(DiagramDispatch::RegisterPainter(
                    name,
                    DiagramDispatch::PainterWithLineWidth(
                        [this, name](fw::Graphics& g, int row, const QString& p, int s, int y, int w, int x) {
                            calls.push_back({name, row, s, y, w, x, p, g.AntiAlias});
                        })));
            } else {
                ASSERT_TRUE(DiagramDispatch::RegisterPainter(
                    name, DiagramDispatch::Painter(
                              [this, name](fw::Graphics& g, int row, const QString& p, int s, int y, int x) {
                                  if (name == "Circle") throw std::runtime_error("damaged parameters");
                                  calls.push_back({name, row, s, y, 0, x, p, g.AntiAlias});
                              })));
            }
        }
    }
    std::vector<PainterCall> calls;
};

TEST_F(DispatchTest, EveryObjectGoesToThePainterOfItsName) {
    Surface g;
    renderer->DrawGraphObj1(g, "<o>Square</o><XPos>10</XPos><YPos>20</YPos>", 1, 2, 300, 40);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].painter, "Square");
    EXPECT_EQ(calls[0].parameters, "<XPos>10</XPos><YPos>20</YPos>");
    EXPECT_EQ(ObjectsModule::MLExtractInt(calls[0].parameters, "YPos"), 20);
    EXPECT_EQ(calls[0].row, 1);
    EXPECT_EQ(calls[0].scale, 2);
    EXPECT_EQ(calls[0].yOrigin, 300);
    EXPECT_EQ(calls[0].xOrigin, 40);
}

TEST_F(DispatchTest, ObjectsAreDrawnInOrderAndUnknownOnesAreSkipped) {
    Surface g;
    renderer->DrawGraphObj1(
        g, "<o>Kite</o><A>1</A>@<o>Kyte</o><A>2</A>@@no tag@<o>DrawTriangle</o><A>3</A>@<o>halfplane</o>", 1,
        1, 0, 0);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].painter, "Kite");
    EXPECT_EQ(calls[1].painter, "DrawTriangle");
    EXPECT_EQ(calls[1].lineWidth, 1);
    EXPECT_EQ(calls[1].parameters, "<A>3</A>");
    EXPECT_EQ(calls[2].painter, "HalfPlane"); // names match ignoring case
}

TEST_F(DispatchTest, APainterThatFailsLeavesTheRestDrawn) {
    Surface g;
    g.ForeColor = QColor(0, 0, 255);
    renderer->DrawGraphObj1(g, "<o>Circle</o><R>x</R>@<o>Cube</o>", 1, 1, 0, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].painter, "Cube");
    EXPECT_EQ(g.ForeColor, QColor(0, 0, 255));
}

TEST_F(DispatchTest, SmoothTextSettingReachesThePainters) {
    Surface g;
    g.AntiAlias = true;
    renderer->DrawGraphObj1(g, "", 1, 1, 0, 0);
    EXPECT_TRUE(g.AntiAlias); // an empty string touches nothing
    EXPECT_TRUE(calls.empty());
    K().bSmoothText = false;
    renderer->DrawGraphObj1(g, "<o>Cube</o>", 1, 1, 0, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].antiAlias);
}

TEST_F(DispatchTest, PaintersDrawTheirLabelsWithTheRendererThatDispatched) {
    DiagramDispatch::ClearPainters();
    ASSERT_TRUE(DiagramDispatch::RegisterPainter(
        "Table",
        DiagramDispatch::Painter([](fw::Graphics& g, int row, const QString& p, int s, int y, int x) {
            EquationObjects::Txt(g, row, ObjectsModule::MLExtractStr(p, "Label"), x + 10, y + 20, s);
        })));
    QuestionsRenderer printingRenderer;
    printingRenderer.bPrinting = true;
    Surface g;
    printingRenderer.DrawGraphObj1(g, "<o>Table</o><Label>AB</Label>", 1, 2, 100, 50);
    EXPECT_EQ(printingRenderer.HorStart, 60 + 2 * 18);
    EXPECT_EQ(renderer->HorStart, 0);
    EXPECT_EQ(g.first("A").args[0], 60);
    EXPECT_EQ(g.first("A").args[1], 120 + 10 + 30);
    EXPECT_EQ(g.first("A").state.ForeColor, QColor(0, 0, 0)); // printed labels are black
}

TEST(DispatchTable, RegistrationChecksNamesAndForms) {
    DiagramDispatch::ClearPainters();
    EXPECT_EQ(DiagramDispatch::UnregisteredNames().size(), 69);
    EXPECT_FALSE(DiagramDispatch::RegisterPainter(
        "NoSuchObject", DiagramDispatch::Painter([](fw::Graphics&, int, const QString&, int, int, int) {})));
    EXPECT_FALSE(DiagramDispatch::RegisterPainter(
        "DrawTriangle", DiagramDispatch::Painter([](fw::Graphics&, int, const QString&, int, int, int) {})));
    EXPECT_FALSE(DiagramDispatch::RegisterPainter(
        "Square", DiagramDispatch::PainterWithLineWidth(
                      [](fw::Graphics&, int, const QString&, int, int, int, int) {})));
    EXPECT_TRUE(DiagramDispatch::RegisterPainter(
        "Square", DiagramDispatch::Painter([](fw::Graphics&, int, const QString&, int, int, int) {})));
    EXPECT_EQ(DiagramDispatch::UnregisteredNames().size(), 68);
    EXPECT_FALSE(DiagramDispatch::UnregisteredNames().contains("Square"));
    fw::RecordingGraphics g;
    EXPECT_FALSE(DiagramDispatch::Dispatch(g, "Cube", 0, "", 1, 0, 0)); // no painter yet
    DiagramDispatch::ClearPainters();
}

TEST(DispatchTable, NamesAreUniqueAndEachHasAPainterName) {
    QStringList names;
    for (const auto& o : DiagramDispatch::kObjectNames) {
        SCOPED_TRACE(o.name.toString().toStdString());
        EXPECT_FALSE(names.contains(o.name.toString(), Qt::CaseInsensitive));
        names << o.name.toString();
        EXPECT_TRUE(o.painter.endsWith(QString("Draw") + o.name.toString()) ||
                    o.painter == u"ObjectsModule.DrawTriangle");
    }
}

} // namespace
