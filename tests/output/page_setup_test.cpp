// The stored page setup: its text round trip, hostile texts refused, and the
// preference written only when the setup changed.
#include "AlgebraCompKestal.h"
#include "PreferenceWriter.h"
#include "PrintJob.h"
#include "TempDir.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace ChangePresentation1;

namespace {

TEST(PageSetupText, RoundTripsThroughTheStoredText) {
    // The second layout has zero margins, the smallest that must be accepted; a margin of -1 is
    // refused in the next test.
    const QPageLayout layouts[] = {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                               QMarginsF(12, 10, 8, 15), QPageLayout::Millimeter),
                                   QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                               QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)};
    for (const QPageLayout& layout : layouts) {
        const QString text = PageSetupString(layout);
        const auto back = ParsePageSetup(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // Writing the parsed layout again must give the same text, so a setup does not drift when
        // it is read and stored repeatedly. The margins are compared only through this text, while
        // orientation and paper are also checked against the original layout.
        EXPECT_EQ(PageSetupString(*back), text);
        EXPECT_EQ(back->orientation(), layout.orientation());
        EXPECT_EQ(back->pageSize().id(), layout.pageSize().id());
    }
}

TEST(PageSetupText, HostileTextsAreRefused) {
    // From the fourth entry on, each text spoils one part of a well-formed setup. A nan needs its
    // own refusal, since it compares false with every bound, and 1e300 is a valid number far
    // beyond any paper. In "150,1,150,1" each margin alone would fit, but the two of 150 make 300
    // mm, more than either side of A4 (210 by 297). The last text is a complete setup with one key
    // too many.
    const char* texts[] = {"",
                           "garbage",
                           "size=A4;orientation=portrait",
                           "size=Nowhere;orientation=portrait;margins=1,1,1,1",
                           "size=A4;orientation=sideways;margins=1,1,1,1",
                           "size=A4;orientation=portrait;margins=1,1,1",
                           "size=A4;orientation=portrait;margins=-1,1,1,1",
                           "size=A4;orientation=portrait;margins=nan,1,1,1",
                           "size=A4;orientation=portrait;margins=1e300,1,1,1",
                           "size=A4;orientation=portrait;margins=150,1,150,1",
                           "size=A4;orientation=portrait;margins=1,1,1,1;path=/etc/passwd"};
    for (const char* text : texts)
        EXPECT_FALSE(ParsePageSetup(QString::fromLatin1(text)).has_value()) << text;
    QPrinter printer;
    // The layout is taken first to show that a refused text leaves the printer as it was, with no
    // part of it applied.
    const QPageLayout before = printer.pageLayout();
    EXPECT_FALSE(ApplyPageSetup(printer, QStringLiteral("garbage")));
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
}

TEST(PageSetupStore, WritesThePreferenceOnlyWhenTheSetupChanged) {
    velquin::test::TempHome home;
    AlgebraCompKestal::ResetProperties();
    // The year becomes part of the preference's folder, "Year 7 Velquin", in the path opened
    // below.
    AlgebraCompKestal::P().YrStr = QStringLiteral("7");
    const QString setup = PageSetupString(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    EXPECT_TRUE(StorePageSetup(setup));
    EXPECT_EQ(AlgebraCompKestal::P().sPageSetup, setup);
    EXPECT_FALSE(StorePageSetup(setup)) << "an unchanged setup writes nothing";
    // StorePageSetup sets the property at once, but the file is written later. Without this wait
    // the open below could come before the file exists; the ten seconds bound the wait.
    ASSERT_TRUE(AwaitPreferenceWrites(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    QFile stored(home.filePath(QStringLiteral(".config/org.velquin/Year 7 Velquin/PrinterSetupPref2")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("PrinterSetup2")) << "written behind the window";
}

} // namespace

namespace {

// Where no print queue says which paper, the locale's country does: Letter in the
// Americas' Letter countries, A4 elsewhere.
TEST(LocalePaper, IsLetterWhereTheCountryPrintsOnLetterAndA4Elsewhere) {
    // The pairs en_US and es_US, en_CA and fr_CA show that the country decides, not the language.
    // en_PH expects Letter outside the Americas, and "C", which names no country, falls to A4.
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } rows[] = {{"en_US", QPageSize::Letter}, {"es_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter},
                {"fr_CA", QPageSize::Letter}, {"es_MX", QPageSize::Letter}, {"en_PH", QPageSize::Letter},
                {"en_GB", QPageSize::A4},     {"en_AU", QPageSize::A4},     {"de_DE", QPageSize::A4},
                {"ar_EG", QPageSize::A4},     {"hi_IN", QPageSize::A4},     {"C", QPageSize::A4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(LocalePaper(QLocale(QString::fromLatin1(row.locale))), row.paper);
    }
    const QPageLayout layout = LocalePageLayout(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    // The margins are asked for in millimetres whatever unit the layout keeps, so the bound of 5.0
    // below is 5 mm on each side.
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    for (const double side : {m.left(), m.top(), m.right(), m.bottom()})
        EXPECT_GE(side, 5.0);
    // It is a page setup the program can keep and read back.
    EXPECT_TRUE(ParsePageSetup(PageSetupString(layout)).has_value());
}

} // namespace
