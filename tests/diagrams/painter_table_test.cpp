// The painter table and the list of names not built yet agree with each other and with
// what the generators put into graphics strings.
#include "DiagramTestSupport.h"
#include "SetsDriver.h"

#include "ExChos.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

TEST(PainterTable, EveryNameIsInExactlyOneListOnce) {
    QSet<QString> seen;
    for (const auto& e : Diagrams::PainterTable()) {
        SCOPED_TRACE(e.name.toString().toStdString());
        EXPECT_NE(e.painter, nullptr);
        EXPECT_FALSE(seen.contains(e.name.toString().toLower()));
        seen.insert(e.name.toString().toLower());
    }
    for (const QStringView name : Diagrams::NotYetBuilt()) {
        SCOPED_TRACE(name.toString().toStdString());
        EXPECT_FALSE(seen.contains(name.toString().toLower())); // built names leave this list
        seen.insert(name.toString().toLower());
    }
}

TEST(PainterTable, InstallPutsTheTableIntoTheDispatch) {
    DiagramDispatch::InstallTable({});
    EXPECT_EQ(DiagramDispatch::Find(u"Compass"), nullptr);
    Diagrams::Install();
    EXPECT_NE(DiagramDispatch::Find(u"compass"), nullptr);
    EXPECT_EQ(DiagramDispatch::Find(u"Cube"), nullptr); // not built: draws nothing
    DiagramDispatch::InstallTable({});
}

// Every object name that any runnable generator writes, over a few seeds, has a painter
// or stands in the list of names not built yet.
TEST(PainterTable, EveryDiagramAGeneratorWritesIsCovered) {
    QSet<QString> known;
    for (const auto& e : Diagrams::PainterTable())
        known.insert(e.name.toString().toLower());
    for (const QStringView name : Diagrams::NotYetBuilt())
        known.insert(name.toString().toLower());
    static const QRegularExpression object("<o>(.*?)</o>");
    QSet<QString> emitted;
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes) {
        for (const int seed : {3, 11}) {
            QString text, errors;
            QTextStream out(&text), err(&errors);
            RunSets({"--code", code, "--count", "6", "--seed", QString::number(seed)}, out, err);
            out.flush();
            for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
                const QString graphics = QJsonDocument::fromJson(line.toUtf8()).object().value("graphics").toString();
                for (auto m = object.globalMatch(graphics); m.hasNext();)
                    emitted.insert(m.next().captured(1));
            }
        }
    }
    for (const QString& name : emitted)
        EXPECT_TRUE(known.contains(name.toLower())) << name.toStdString() << " has no painter and is not listed";
}

} // namespace
