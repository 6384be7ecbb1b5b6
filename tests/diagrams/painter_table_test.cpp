// The painter table names each object once and covers what the generators put into
// graphics strings.
#include "DiagramTestSupport.h"
#include "SetsDriver.h"

#include "ExChos.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

TEST(PainterTable, EveryNameIsInTheTableOnce) {
    QSet<QString> seen;
    for (const auto& e : Diagrams::PainterTable()) {
        SCOPED_TRACE(e.name.toString().toStdString());
        EXPECT_NE(e.painter, nullptr);
        EXPECT_FALSE(seen.contains(e.name.toString().toLower()));
        seen.insert(e.name.toString().toLower());
    }
}

TEST(PainterTable, InstallPutsTheTableIntoTheDispatch) {
    DiagramDispatch::InstallTable({});
    EXPECT_EQ(DiagramDispatch::Find(u"Compass"), nullptr);
    Diagrams::Install();
    EXPECT_NE(DiagramDispatch::Find(u"compass"), nullptr);
    DiagramDispatch::InstallTable({});
}

// Names of a set that have no painter.
QStringList Uncovered(const QSet<QString>& names) {
    QSet<QString> known;
    for (const auto& e : Diagrams::PainterTable())
        known.insert(e.name.toString().toLower());
    QStringList out;
    for (const QString& name : names)
        if (!known.contains(name.toLower())) out << name;
    return out;
}

TEST(PainterTable, CoverageNamesWhatNoListHolds) {
    EXPECT_EQ(Uncovered({"Compass", "cube", "Spiral"}), QStringList{"Spiral"});
}

// Every object name that any runnable generator writes, over a few seeds, has a painter
// (an object that deliberately draws nothing has a painter that draws nothing).
TEST(PainterTable, EveryDiagramAGeneratorWritesIsCovered) {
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
                const QString graphics =
                    QJsonDocument::fromJson(line.toUtf8()).object().value("graphics").toString();
                for (auto m = object.globalMatch(graphics); m.hasNext();)
                    emitted.insert(m.next().captured(1));
            }
        }
    }
    EXPECT_EQ(Uncovered(emitted), QStringList()) << "no painter and not listed";
}

} // namespace

namespace {

// The driver's pictures: one file a question, named by code, item and place in the set,
// showing the question with its five lettered choices.
TEST(SetsDriverPictures, PngFolderGetsAPictureOfEachQuestionAndItsSolution) {
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_FALSE(codes.isEmpty());
    const QString code = codes.first();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("pictures");
    QString text, errors;
    QTextStream out(&text), err(&errors);
    ASSERT_EQ(RunSets({"--code", code, "--count", "3", "--first-item", "4", "--seed", "5", "--png", folder},
                      out, err),
              0)
        << errors.toStdString();
    for (int n = 1; n <= 3; ++n) {
        const QString file = QDir(folder).filePath(QString("%1-%2-%3.png").arg(code).arg(3 + n).arg(n));
        SCOPED_TRACE(file.toStdString());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // Question and five choice rows: well over six rows of 22 pixels.
        EXPECT_GT(picture.height(), 6 * 22);
        EXPECT_GT(picture.width(), 40);
        // Its worked solution: the question again, the heading and the working.
        const QImage solution(
            QDir(folder).filePath(QString("%1-%2-%3-solution.png").arg(code).arg(3 + n).arg(n)));
        ASSERT_FALSE(solution.isNull());
        EXPECT_GT(solution.height(), 3 * 22);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6);
}

TEST(SetsDriverPictures, PngNeedsAFolder) {
    QString text, errors;
    QTextStream out(&text), err(&errors);
    EXPECT_EQ(RunSets({"--code", "QARI1", "--png"}, out, err), 2);
    EXPECT_EQ(RunSets({"--png", "--code", "QARI1"}, out, err), 2);
    err.flush();
    EXPECT_TRUE(errors.contains("--png needs a folder"));
}

} // namespace
