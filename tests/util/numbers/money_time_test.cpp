// Currency symbols from the locale, currency names, money, durations, clock hours and
// units.
#include "UfNumbersFixture.h"

#include <QLocale>

namespace {
// The program's locale for one test; the system's locale is restored afterwards.
class LocaleScope {
  public:
    // The member initialiser runs before the body, so the old default is saved before the new one
    // replaces it.
    explicit LocaleScope(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so later
    // tests do not inherit the locale.
    ~LocaleScope() { QLocale::setDefault(m_old); }

  private:
    QLocale m_old;
};
} // namespace

using UfMoneyTime = UfNumbersTest;

// SetCurr takes no argument: it reads the default locale and writes the main symbol to SC and the
// small one to SmC. Of these rows only the pound has "p" as its small symbol.
TEST_F(UfMoneyTime, SetCurrFromTheLocaleSymbol) {
    struct Row {
        const char* name;
        QLocale locale;
        // The rand symbol carries a trailing space that keeps it apart from the amount.
        QString sc;
        QString smc;
    };
    const Row rows[] = {
        {"pound", QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("\u00A3"),
         QStringLiteral("p")},
        {"euro", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("\u20AC"),
         QStringLiteral("\u00A2")},
        {"rand", QLocale(QLocale::English, QLocale::SouthAfrica), QStringLiteral("R "),
         QStringLiteral("\u00A2")},
        {"dollar", QLocale(QLocale::English, QLocale::Australia), QStringLiteral("$"),
         QStringLiteral("\u00A2")},
        {"several letters", QLocale(QLocale::German, QLocale::Switzerland), QStringLiteral("CHF"),
         QStringLiteral("\u00A2")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty symbol in Qt's locale data would send SetCurr to its dollar fallback, and the
        // row would then test something else.
        ASSERT_EQ(row.locale.currencySymbol(QLocale::CurrencySymbol).isEmpty(), false);
        // Declared inside the loop, so each locale is undone before the next row starts.
        LocaleScope scope(row.locale);
        UF::SetCurr();
        EXPECT_EQ(K().SC, row.sc);
        EXPECT_EQ(K().SmC, row.smc);
    }
}

TEST_F(UfMoneyTime, SetCurrWithoutALocaleSymbolWritesDollars) {
    LocaleScope scope(QLocale::c());
    ASSERT_TRUE(QLocale::c().currencySymbol(QLocale::CurrencySymbol).isEmpty());
    UF::SetCurr();
    EXPECT_EQ(K().SC, QStringLiteral("$"));
    EXPECT_EQ(K().SmC, QStringLiteral("\u00A2"));
}

// "R" is accepted with or without its space, and an unknown or empty symbol is named dollars.
TEST_F(UfMoneyTime, CurrencyNames) {
    EXPECT_EQ(UF::WCur(QStringLiteral("R ")), QStringLiteral("Rand"));
    EXPECT_EQ(UF::WCur(QStringLiteral("R")), QStringLiteral("Rand"));
    EXPECT_EQ(UF::WCur(QStringLiteral("\u00A3")), QStringLiteral("pounds"));
    EXPECT_EQ(UF::WCur(QStringLiteral("\u20AC")), QStringLiteral("Euros"));
    EXPECT_EQ(UF::WCur(QStringLiteral("$")), QStringLiteral("dollars"));
    EXPECT_EQ(UF::WCur(QStringLiteral("CHF")), QStringLiteral("dollars"));
    EXPECT_EQ(UF::WCur(QString()), QStringLiteral("dollars"));
}

// The thousands separator appears in 12345 but not in 1234.5, and a minus sign goes after the
// symbol. 0.125 is exact in binary, so it is a true half and shows that halves round up to 0.13.
TEST_F(UfMoneyTime, Amounts) {
    K().SC = QStringLiteral("$");
    EXPECT_EQ(UF::Cur2Dec(1234.5), QStringLiteral("$1234.50"));
    EXPECT_EQ(UF::Cur2Dec(12345), QStringLiteral("$12,345.00"));
    EXPECT_EQ(UF::Cur2Dec(-5), QStringLiteral("$-5.00"));
    EXPECT_EQ(UF::Cur2Dec(0.125), QStringLiteral("$0.13"));
    K().SC = QStringLiteral("R ");
    EXPECT_EQ(UF::Cur2Dec(12345), QStringLiteral("R 12,345.00"));
}

// Parts that are zero are left out, so 3601 has no minutes; only when nothing remains is "0 sec"
// written. Negative times count as zero. 1e12 is more seconds than an int can hold: 277777777
// hours leave 2800 seconds, which are 46 min and 40 sec.
TEST_F(UfMoneyTime, Durations) {
    struct Row {
        double seconds;
        const char* expected;
    };
    const Row rows[] = {
        {0, "0 sec"},
        {0.6, "0 sec"},
        {45, "45 sec"},
        {60, "1 min"},
        {61, "1 min, 1 sec"},
        {119.6, "1 min, 60 sec"},
        {3600, "1 hr"},
        {3601, "1 hr, 1 sec"},
        {3661, "1 hr, 1 min, 1 sec"},
        {7322.4, "2 hr, 2 min, 2 sec"},
        {3725, "1 hr, 2 min, 5 sec"},
        {-30, "0 sec"},
        {1e12, "277777777 hr, 46 min, 40 sec"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(UF::FmtTime(row.seconds), QString::fromUtf8(row.expected));
    }
    // NaN makes every ordered comparison false, so a check for negative values alone does not
    // catch it.
    EXPECT_EQ(UF::FmtTime(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0 sec"));
}

// Hours above 12 lose 12 and nothing else is changed, so 0 stays 0 and 25 becomes 13. The suffix
// turns to p.m. at 12, and false leaves it out.
TEST_F(UfMoneyTime, TwelveHourClock) {
    EXPECT_EQ(UF::Time24ToAMPM(9, true), QStringLiteral("9!i a.m.!i"));
    EXPECT_EQ(UF::Time24ToAMPM(12, true), QStringLiteral("12!i p.m.!i"));
    EXPECT_EQ(UF::Time24ToAMPM(13, true), QStringLiteral("1!i p.m.!i"));
    EXPECT_EQ(UF::Time24ToAMPM(0, true), QStringLiteral("0!i a.m.!i"));
    EXPECT_EQ(UF::Time24ToAMPM(11, true), QStringLiteral("11!i a.m.!i"));
    EXPECT_EQ(UF::Time24ToAMPM(15, false), QStringLiteral("3"));
    EXPECT_EQ(UF::Time24ToAMPM(25, false), QStringLiteral("13"));
}

TEST_F(UfMoneyTime, Units) {
    // The order is the unit code itself, starting at 1; codes 0 and 9 fall outside and give an
    // empty text.
    const char* const units[] = {"!i mm!i", "!i cm!i", "!i m!i",  "!i km!i",
                                 "!i g!i",  "!i kg!i", "!i mL!i", "!i L!i"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(UF::UnitString(k), QString::fromUtf8(units[k - 1])) << k;
    EXPECT_EQ(UF::UnitString(0), QString());
    EXPECT_EQ(UF::UnitString(9), QString());
}
