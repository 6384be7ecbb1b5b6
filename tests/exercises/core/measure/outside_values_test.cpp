// A saved set may hold values that no draw makes (zeros, negatives, the ends of the
// Integer range, item numbers below 1): every question still asks, offers five different
// choices, marks the correct one correct and finishes its row.
#include "MeasureTestSupport.h"

#include <QSet>
#include <climits>

using namespace Measure;

namespace {

class OutsideValuesTest : public Fixture {};

TEST_F(OutsideValuesTest, EveryCodeStillAsksAndMarks) {
    const char* const codes[] = {"QGEO25", "QPOL12", "QPER1", "QPER2", "QPER3", "QAOP5", "QVOL2"};
    const Values odd[] = {
        {},
        {.y = -5, .z = -7, .u = -3, .v = -2, .w = -1, .t = -4, .r = -6, .s = -8},
        {.y = INT_MAX,
         .z = INT_MAX,
         .u = INT_MAX,
         .v = INT_MAX,
         .w = INT_MAX,
         .t = INT_MAX,
         .r = INT_MAX,
         .s = INT_MAX},
        {.y = INT_MIN,
         .z = INT_MIN,
         .u = INT_MIN,
         .v = INT_MIN,
         .w = INT_MIN,
         .t = INT_MIN,
         .r = INT_MIN,
         .s = INT_MIN},
        {.y = 3, .z = 0, .u = 5, .v = 0, .t = 5, .r = 4, .s = 3},
    };
    for (const char* code : codes)
        for (int item : {-1, 0, 1, 2, 3, 4, 5, 6}) {
            int n = 0;
            for (const Values& values : odd) {
                SCOPED_TRACE(QStringLiteral("%1 item %2 values %3")
                                 .arg(QLatin1String(code))
                                 .arg(item)
                                 .arg(n++)
                                 .toStdString());
                NewSession();
                const Outcome o = Run(QString::fromLatin1(code), item, values, CycleTest::Kind::Interactive);
                EXPECT_EQ(o.count, 1) << o.x.toStdString() << " | " << o.choices.join(" | ").toStdString();
                QSet<QString> distinct;
                for (const QString& text : o.choices) {
                    EXPECT_FALSE(text.trimmed().isEmpty());
                    distinct.insert(text.toLower());
                }
                EXPECT_EQ(distinct.size(), 5) << o.choices.join(" | ").toStdString();
                EXPECT_GT(o.correctDown, 0);
            }
        }
}

} // namespace
