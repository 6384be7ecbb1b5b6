// Values that no draw makes but a damaged exercise data file could hold: every question
// code still makes its question, five different non-empty choices and a worked
// solution, marks its correct choice correct, and neither crashes nor hangs.
#include "CoreBFamilies.h"
#include "CoreBTestSupport.h"

#include <QSet>
#include <climits>

using namespace CoreBTest;

namespace {

class CoreBOutsideValuesTest : public GeneratorTest {};

TEST_F(CoreBOutsideValuesTest, EveryCodeSurvivesValuesNoDrawMakes) {
    struct Values {
        const char* name;
        int y, z, u, v;
    } rows[] = {
        {"all zero", 0, 0, 0, 0},
        {"negative", -7, -3, -2, -1},
        {"all one", 1, 1, 1, 1},
        {"large", 1000000, 1000, 99, 7},
        {"square beyond the Integer range", 46341, 46341, 46341, 46341},
        {"largest Integer", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"smallest Integer", INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Family& family : kFamilies) {
        for (const QString& code : Codes(family)) {
            for (const Values& row : rows) {
                SCOPED_TRACE(QStringLiteral("%1, %2").arg(code, QLatin1String(row.name)).toStdString());
                SetUp();
                Draw(code.toLatin1().constData(), row.y, row.z, row.u, row.v);
                K().RL = QStringLiteral("x");
                K().RL1 = QStringLiteral("a");
                Run({family.question, family.choices, family.answer});
                const QStringList texts = Choices();
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty());
                    distinct.insert(text.toLower());
                }
                EXPECT_EQ(distinct.size(), 5) << texts.join(" | ").toStdString();
                EXPECT_EQ(K().Count, 1) << "x " << K().x.StringValue().toStdString();
                EXPECT_TRUE(K().AnsStr.contains(QStringLiteral("Solution:")));
            }
        }
    }
}

} // namespace
