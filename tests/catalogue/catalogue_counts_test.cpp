// The number of questions the catalogue offers for a code never exceeds the number of
// different questions its draws can make, so that a set never has to repeat one. The
// different questions are counted by drawing with the code's real rules (over every
// item of the set) until no new one appears for a long while.
#include "Catalogue.h"
#include "CatalogueTables.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "ExChos.h"
#include "RandomVariables.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace AlgebraCompKestal;

namespace {

// What the repeat test compares: the first n drawn values, and the letters where at
// most three values identify a question.
QString ComparedKey() {
    const auto& k = P();
    const bool flags[] = {k.OneVar,  k.TwoVar, k.ThreeVar, k.FourVar,
                          k.FiveVar, k.SixVar, k.SevenVar, k.EightVar};
    int fields = 8;
    for (int n = 0; n < 8; ++n)
        if (flags[n]) {
            fields = n + 1;
            break;
        }
    const int values[] = {k.y, k.z, k.u, k.v, k.w, k.t, k.r, k.s};
    QStringList parts;
    for (int n = 0; n < fields; ++n)
        parts << QString::number(values[n]);
    if (fields <= 3) parts << k.RL1 << k.RL2 << k.RL3 << k.RL4 << k.RL5;
    return parts.join(QLatin1Char('|'));
}

// The different accepted draws of `code` over items 1 to `items`, counted until `enough`
// are found or no new one has come for a long run of draws.
int DistinctDraws(const QString& code, int items, int enough, std::uint64_t seed) {
    ResetProperties();
    DrawServicesReset();
    auto& k = P();
    k.Version = QStringLiteral("year7");
    k.StartRan.SetSeed(seed);
    k.NumberOfQuestions = items;
    k.QuesAry.Redim(items, 7);
    for (int row = 1; row <= items; ++row) {
        k.QuesAry(row, 1) = code;
        k.QuesAry(row, 5) = QString::number(row);
    }
    k.iLoop = 1;
    k.SetQuestion = code;
    k.i = 1;
    DefineStatsorModeArray();
    Services().setNoVarAndMultAnsRef();
    QSet<QString> seen;
    int sinceNew = 0;
    for (int draw = 0; draw < 200000 && int(seen.size()) < enough; ++draw) {
        if (sinceNew > 3000 && sinceNew > 40 * int(seen.size())) break;
        k.i = 1 + draw % items;
        k.QuesAry(1, 5) = QString::number(k.i);
        RandomSign();
        if (!DrawSpecialCode()) DrawByTopic();
        Services().checkRandomVariablesWithoutRepeats();
        ++sinceNew;
        if (k.Repeat) continue;
        if (!seen.contains(ComparedKey())) {
            seen.insert(ComparedKey());
            sinceNew = 0;
        }
    }
    return int(seen.size());
}

// The number of questions a set of the code can have.
int CatalogueCount(const QString& code) {
    ResetProperties();
    P().Version = QStringLiteral("year7");
    P().SetQuestion = code;
    return ChangePresentation1::MaxNumQues();
}

// Codes whose draws allow fewer questions than the usual list: the catalogue offers
// exactly as many as there are different draws.
TEST(CatalogueCounts, CodesWithFewDrawsOfferExactlyThatMany) {
    struct Row {
        const char* code;
        int draws;
    } rows[] = {{"QWHO11", 16}, {"QARI14", 11}, {"QGEO42", 10}, {"QPOL5", 10}, {"QROO12", 11},
                {"QROO13", 11}, {"QROO14", 19}, {"QROO15", 19}, {"QROO1", 20}, {"QROO19", 30},
                {"QFAC43", 27}, {"QGEO27", 23}, {"QGEO28", 15}, {"QSLG18", 8}, {"QVOL16", 19}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const QString code = QString::fromLatin1(r.code);
        const int count = CatalogueCount(code);
        EXPECT_EQ(count, r.draws);
        if (!ExChos::WhyUnavailable(code).isEmpty()) continue;
        EXPECT_EQ(DistinctDraws(code, Catalogue::kUsualItemCount, 1000, 17), r.draws);
    }
}

// Every code that can be run, in the contents or with a count of its own: a full set
// of it never needs more questions than its draws can make.
TEST(CatalogueCounts, NoCodeOffersMoreQuestionsThanItsDraws) {
    ResetProperties();
    P().Version = QStringLiteral("year7");
    QStringList codes = Catalogue::AllCodes();
    for (const auto& row : Catalogue::ItemCounts())
        if (!codes.contains(QString::fromLatin1(row.code))) codes << QString::fromLatin1(row.code);
    QSet<QString> severalItemsPerQuestion;
    for (const auto& row : Catalogue::ItemsPerQuestion())
        severalItemsPerQuestion << QString::fromLatin1(row.code);
    int checked = 0;
    QStringList tooMany;
    for (const QString& code : codes) {
        if (severalItemsPerQuestion.contains(code)) continue;
        ResetProperties();
        P().Version = QStringLiteral("year7");
        if (!ExChos::WhyUnavailable(code).isEmpty()) continue;
        const int count = CatalogueCount(code);
        const int draws = DistinctDraws(code, count, count, 29);
        ++checked;
        if (draws < count)
            tooMany << QStringLiteral("%1 offers %2 but draws %3").arg(code).arg(count).arg(draws);
    }
    EXPECT_GE(checked, 10);
    EXPECT_TRUE(tooMany.isEmpty()) << tooMany.join(QStringLiteral("; ")).toStdString();
}

} // namespace
