// Values, random draws, dates, Base64, the regex match and bounded arrays.
#include "fw_array.h"
#include "fw_base64.h"
#include "fw_date.h"
#include "fw_random.h"
#include "fw_regex.h"
#include "fw_variant.h"

#include <QSet>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fw;

TEST(FwVariant, EqualityBetweenKinds) {
    struct Row {
        const char* name;
        Variant a;
        Variant b;
        bool equal;
    };
    const Row rows[] = {
        {"two numbers as numbers", Variant(3), Variant(3.0), true},
        {"two numbers differ", Variant(3), Variant(3.5), false},
        {"number and numeric text", Variant(3.5), Variant("3.50"), true},
        {"numeric text with spaces", Variant(12), Variant(" 12 "), true},
        {"text first, number second", Variant("12"), Variant(12), true},
        {"number and non-numeric text compare as texts", Variant(12), Variant("12abc"), false},
        {"number text compared as text when not numeric", Variant(2.5), Variant("2.5 cm"), false},
        {"number and its own text of a fraction", Variant(0.1 + 0.2), Variant("0.3"), false},
        {"two texts ignore case", Variant("Nil"), Variant("NIL"), true},
        {"two texts are not read as numbers", Variant("1.0"), Variant("1"), false},
        {"empty equals the empty text", Variant(), Variant(""), true},
        {"empty equals zero", Variant(), Variant(0), true},
        {"empty is not a text", Variant(), Variant("x"), false},
        {"empty equals empty", Variant(), Variant(), true},
        {"Boolean and its text", Variant(true), Variant("true"), true},
        {"Boolean and a number", Variant(true), Variant(1), true},
        {"Boolean False and zero", Variant(false), Variant(0.0), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a == row.b, row.equal);
        EXPECT_EQ(row.b == row.a, row.equal);
    }
}

TEST(FwVariant, ConversionsAndOrder) {
    EXPECT_EQ(Variant(2.0).StringValue(), "2");
    EXPECT_EQ(Variant(0.1 + 0.2).StringValue(), "0.3");
    EXPECT_EQ(Variant(true).StringValue(), "True");
    EXPECT_EQ(Variant(false).StringValue(), "False");
    EXPECT_EQ(Variant().StringValue(), "");
    EXPECT_EQ(Variant("12abc").DoubleValue(), 12);
    EXPECT_EQ(Variant(-3.7).IntegerValue(), -3);
    EXPECT_TRUE(Variant("TRUE").BooleanValue());
    EXPECT_FALSE(Variant("no").BooleanValue());
    EXPECT_EQ(Variant(3).kind(), Variant::Kind::Integer);
    EXPECT_EQ(Variant("x").kind(), Variant::Kind::String);
    // Numbers order as numbers even against numeric text; texts order ignoring case.
    EXPECT_LT(Variant(9).Compare(Variant("10")), 0);
    EXPECT_GT(Variant("b").Compare(Variant("A")), 0);
    EXPECT_LT(Variant("10").Compare(Variant("9")), 0);
}

TEST(FwRandom, DrawsFollowTheStandardEngine) {
    // The 10,000th output of mt19937_64 from its default seed is fixed by the C++
    // standard, so the draws are the same on every platform.
    Random r(5489);
    for (int i = 0; i < 9999; ++i)
        r.Number();
    EXPECT_EQ(r.Number(), double(9981545732273789042ULL >> 11) * 0x1.0p-53);

    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.InRange(1, 6), b.InRange(1, 6));
    a.SetSeed(7);
    Random c(7);
    EXPECT_EQ(a.Number(), c.Number());
}

TEST(FwRandom, InRangeIsInclusiveAndScriptsComeFirst) {
    Random r(1);
    r.Script({0.0, 0.999999, 0.5, 1.5, -2.0});
    EXPECT_EQ(r.ScriptRemaining(), 5);
    EXPECT_EQ(r.InRange(3, 7), 3);
    EXPECT_EQ(r.InRange(3, 7), 7);
    EXPECT_EQ(r.InRange(7, 3), 5); // bounds swapped: 3 + Floor(0.5 × 5)
    EXPECT_EQ(r.InRange(3, 7), 7); // 1.5 clamps below 1
    EXPECT_EQ(r.Number(), 0.0);    // -2 clamps to 0
    EXPECT_EQ(r.ScriptRemaining(), 0);

    // After the script the engine goes on from where it was.
    Random fresh(1);
    EXPECT_EQ(r.Number(), fresh.Number());

    QSet<int> seen;
    Random s(99);
    for (int i = 0; i < 2000; ++i) {
        const int v = s.InRange(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5);
    EXPECT_EQ(s.InRange(4, 4), 4);
}

TEST(FwRandom, AQuestionStreamFollowsItsSeedAndLeavesTheSetStreamAlone) {
    Random set(5), untouched(5);
    set.Number();
    untouched.Number();

    set.OpenQuestionStream(77);
    EXPECT_TRUE(set.QuestionStreamOpen());
    Random alone(77);
    QVector<double> drawn;
    for (int i = 0; i < 5; ++i) {
        drawn << set.Number();
        EXPECT_EQ(drawn.last(), alone.Number());
    }
    EXPECT_EQ(set.SideNumber(), alone.SideNumber());
    // The same seed again gives the same question again.
    set.OpenQuestionStream(77);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(set.Number(), drawn[i]);
    // A script still comes first.
    set.Script({0.25});
    EXPECT_EQ(set.Number(), 0.25);
    set.CloseQuestionStream();
    EXPECT_FALSE(set.QuestionStreamOpen());

    // The set's streams go on as if no question had drawn.
    EXPECT_EQ(set.Number(), untouched.Number());
    EXPECT_EQ(set.SideNumber(), untouched.SideNumber());
}

TEST(FwDate, PartsTextsAndTheScale) {
    EXPECT_EQ(Date::FromParts(1904, 1, 1).TotalSeconds(), 0);
    EXPECT_EQ(Date::FromParts(1904, 1, 2).TotalSeconds(), 86400);
    EXPECT_EQ(Date::FromParts(2000, 1, 1).TotalSeconds(), 3029529600.0);

    const Date d = Date::FromParts(2026, 12, 17, 8, 5, 3);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 17);
    EXPECT_EQ(d.Hour(), 8);
    EXPECT_EQ(d.Minute(), 5);
    EXPECT_EQ(d.Second(), 3);
    EXPECT_EQ(d.DayOfWeek(), 5); // Thursday, counting Sunday as 1
    EXPECT_EQ(d.ShortDate(), "17/12/2026");
    EXPECT_EQ(d.ShortTime(), "08:05:03");
    EXPECT_EQ(d.LongDate(), "Thursday, 17 December 2026");
    EXPECT_EQ(d.SQLDateTime(), "2026-12-17 08:05:03");
    EXPECT_EQ(d.LongTime(), "08:05:03");
    EXPECT_EQ(Date::FromTotalSeconds(d.TotalSeconds()).SQLDateTime(), d.SQLDateTime());
    EXPECT_EQ(d.toQDateTime(), QDateTime(QDate(2026, 12, 17), QTime(8, 5, 3), Qt::LocalTime));
    EXPECT_EQ(Date::FromQDateTime(d.toQDateTime()).TotalSeconds(), d.TotalSeconds());

    // Parts out of range carry over.
    EXPECT_EQ(Date::FromParts(2025, 13, 1).ShortDate(), "01/01/2026");
    EXPECT_EQ(Date::FromParts(2024, 3, 0).ShortDate(), "29/02/2024");
    EXPECT_EQ(Date::FromParts(2024, 1, 1, 25).SQLDateTime(), "2024-01-02 01:00:00");
    EXPECT_EQ(Date::FromParts(2024, 0, 15).ShortDate(), "15/12/2023");

    // The present moment is on the same scale.
    const Date now;
    const QDateTime q = QDateTime::currentDateTime();
    EXPECT_NEAR(now.TotalSeconds(), Date::FromQDateTime(q).TotalSeconds(), 5);
    EXPECT_EQ(now.Year(), q.date().year());
}

// The runs of the clock-reading tests at fixed moments read the clock where the run puts
// it, in the run's time zone: the program's present moment is that moment, a few seconds on.
TEST(FwDate, TheClockReadsTheMomentARunAtAFixedDateSets) {
    const QByteArray fixed = qgetenv("FAKETIME");
    if (!fixed.startsWith('@')) GTEST_SKIP() << "not a run at a fixed date";
    const QDateTime set =
        QDateTime::fromString(QString::fromLatin1(fixed.mid(1)), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(set.isValid()) << fixed.toStdString();
    const double at = Date::FromQDateTime(set).TotalSeconds();
    const double now = Date().TotalSeconds();
    EXPECT_GE(now, at - 1) << Date().SQLDateTime().toStdString();
    // A run under load starts late; an hour that comes twice may read one hour back.
    EXPECT_LT(now, at + 120) << Date().SQLDateTime().toStdString();
}

// The clock-reading tests kill programs they start at random moments. A program killed
// while it looks at a file must leave nothing that holds the next look of the run: the
// faked clock's library shares a lock between a run's processes around each look it fakes.
TEST(FwDate, AProgramKilledWhileItLooksAtAFileHoldsNoLaterLookOfTheRun) {
    if (!qgetenv("FAKETIME").startsWith('@')) GTEST_SKIP() << "not a run at a fixed date";
    struct stat st {};
    ASSERT_EQ(::lstat("/", &st), 0);
    for (int round = 0; round < 100; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                ::lstat("/", &st);
        }
        ::usleep(1000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The look is made by a child of its own, so that one held for ever ends with the test.
        const pid_t looker = ::fork();
        ASSERT_GE(looker, 0);
        if (looker == 0) {
            struct stat mine {};
            ::_exit(::lstat("/", &mine) == 0 ? 0 : 1);
        }
        int status = -1;
        bool ended = false;
        for (int waited = 0; waited < 1000 && !ended; ++waited) {
            ended = ::waitpid(looker, &status, WNOHANG) == looker;
            if (!ended) ::usleep(10000);
        }
        if (!ended) {
            ::kill(looker, SIGKILL);
            ::waitpid(looker, nullptr, 0);
        }
        ASSERT_TRUE(ended) << "a look at a file waited for ever after round " << round;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(FwBase64, GoodAndBad) {
    struct Good {
        const char* name;
        QString text;
        QString encoded;
    };
    const Good good[] = {
        {"plain", "Hello", "SGVsbG8="},
        {"empty", "", ""},
        {"two padding characters", "a", "YQ=="},
        {"UTF-8", QString::fromUtf8("é"), "w6k="},
        {"markup", "<Name>Ann</Name>", "PE5hbWU+QW5uPC9OYW1lPg=="},
    };
    for (const Good& row : good) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodeBase64(row.text), row.encoded);
        bool ok = false;
        EXPECT_EQ(DecodeBase64(row.encoded, &ok), row.text);
        EXPECT_TRUE(ok);
    }

    const QString longText(300, QLatin1Char('x'));
    EXPECT_FALSE(EncodeBase64(longText).contains(QLatin1Char('\n')));
    bool ok = false;
    EXPECT_EQ(DecodeBase64(" SGVs\r\nbG8=\n", &ok), "Hello");
    EXPECT_TRUE(ok);

    struct Bad {
        const char* name;
        const char* encoded;
    };
    const Bad bad[] = {
        {"bad length", "SGVsbG8"},
        {"bad character", "SGV$bG8="},
        {"URL alphabet", "SGV-bG8="},
        {"padding in the middle", "SG=sbG8="},
        {"three padding characters", "S==="},
        {"invalid UTF-8", "/w=="},
        {"only padding", "===="},
    };
    for (const Bad& row : bad) {
        SCOPED_TRACE(row.name);
        bool rowOk = true;
        EXPECT_EQ(DecodeBase64(QString::fromLatin1(row.encoded), &rowOk), QString());
        EXPECT_FALSE(rowOk);
    }
}

// Every valid UTF-16 text comes back from Base64 as it went in, the byte-order mark and
// the two noncharacters at the end of the basic plane included, wherever they stand.
TEST(FwBase64, EveryValidTextComesBack) {
    const struct {
        const char* name;
        char16_t unit;
    } specials[] = {{"U+FEFF", 0xFEFF}, {"U+FFFE", 0xFFFE}, {"U+FFFF", 0xFFFF}};
    const QString before = QStringLiteral("Zo\u00eb"), after = QStringLiteral("O'Brien");
    for (const auto& special : specials) {
        const QString c(1, QChar(special.unit));
        const struct {
            const char* where;
            QString text;
        } rows[] = {
            {"alone", c},
            {"at the start", c + before},
            {"in the middle", before + c + after},
            {"at the end", after + c},
            {"twice at the start", c + c + after},
            {"beside a surrogate pair", c + QString::fromUtf16(u"\U0001F600") + c},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(special.name) + " " + row.where);
            bool ok = false;
            EXPECT_EQ(DecodeBase64(EncodeBase64(row.text), &ok), row.text);
            EXPECT_TRUE(ok);
        }
    }
    // The bytes of a stored line that begins with the byte-order mark give that mark back.
    bool ok = false;
    EXPECT_EQ(DecodeBase64(QStringLiteral("77u/YQ=="), &ok), QString(QChar(0xFEFF)) + QLatin1Char('a'));
    EXPECT_TRUE(ok);
}

TEST(FwRegex, MatchesFromAPosition) {
    RegExMatch m = RegExSearch("(\\d+)x(\\d+)", "size 12X34 and 5x6");
    ASSERT_TRUE(m.matched);
    EXPECT_EQ(m.position, 6);
    EXPECT_EQ(m.text, "12X34");
    EXPECT_EQ(m.subexpressions, QStringList({"12", "34"}));

    m = RegExSearch("(\\d+)x(\\d+)", "size 12X34 and 5x6", 7);
    ASSERT_TRUE(m.matched);
    EXPECT_EQ(m.position, 7);

    m = RegExSearch("(\\d+)x(\\d+)", "size 12X34 and 5x6", 1, true);
    ASSERT_TRUE(m.matched);
    EXPECT_EQ(m.text, "5x6");

    const RegExMatch none = RegExSearch("z+", "abc");
    EXPECT_FALSE(none.matched);
    EXPECT_EQ(none.position, 0);

    const RegExMatch broken = RegExSearch("(unclosed", "(unclosed");
    EXPECT_FALSE(broken.matched);
    EXPECT_FALSE(RegExSearch("a", "a", 5).matched);
}

TEST(FwArray, BoundsAreInclusiveAndChecked) {
    Array1<int> a(2);
    EXPECT_EQ(a.Ubound(), 2);
    a(2) = 7;
    EXPECT_EQ(a(2), 7);
    EXPECT_THROW(a(3), OutOfBounds);
    EXPECT_THROW(a(-1), OutOfBounds);
    a.RedimPreserve(4);
    EXPECT_EQ(a(2), 7);
    a.Append(9);
    EXPECT_EQ(a.Ubound(), 5);
    EXPECT_EQ(a(5), 9);
    a.Redim(3);
    EXPECT_EQ(a(2), 0);

    a.Redim(-1);
    EXPECT_EQ(a.Ubound(), -1);
    EXPECT_THROW(a(0), OutOfBounds);
    EXPECT_THROW(a.Redim(-2), OutOfBounds);
    EXPECT_THROW(a.Redim(int(kMaxArrayElements)), OutOfBounds);
    EXPECT_THROW(a.Redim(std::numeric_limits<int>::max()), OutOfBounds);

    Array2<QString> b(1, 2);
    EXPECT_EQ(b.Ubound(1), 1);
    EXPECT_EQ(b.Ubound(2), 2);
    b(1, 2) = "corner";
    EXPECT_EQ(b(1, 2), "corner");
    EXPECT_THROW(b(2, 0), OutOfBounds);
    EXPECT_THROW(b(0, 3), OutOfBounds);
    b.Redim(-1, 5);
    EXPECT_THROW(b(0, 0), OutOfBounds);
    EXPECT_THROW(b.Redim(4096, 4096), OutOfBounds);
    EXPECT_THROW(b.Redim(1 << 20, 1 << 20), OutOfBounds);

    Array3<double> c(1, 1, 1);
    c(1, 0, 1) = 2.5;
    EXPECT_EQ(c(1, 0, 1), 2.5);
    EXPECT_EQ(c(0, 1, 1), 0);
    EXPECT_THROW(c(0, 0, 2), OutOfBounds);
    EXPECT_THROW(c.Redim(1024, 1024, 1024), OutOfBounds);
}

TEST(FwArray, RedimPreserveKeepsWhatFitsInEveryDimension) {
    Array2<int> b(2, 1);
    b(0, 0) = 1;
    b(2, 1) = 21;
    b.RedimPreserve(3, 3);
    EXPECT_EQ(b(0, 0), 1);
    EXPECT_EQ(b(2, 1), 21) << "an element keeps its indices, not its place in storage";
    EXPECT_EQ(b(3, 3), 0);
    b.RedimPreserve(1, 0);
    EXPECT_EQ(b(0, 0), 1);
    EXPECT_THROW(b(2, 1), OutOfBounds);
    EXPECT_THROW(b.RedimPreserve(1 << 20, 1 << 20), OutOfBounds);
    EXPECT_EQ(b(0, 0), 1) << "a refused size leaves the array as it was";

    Array3<int> c(1, 1, 1);
    c(1, 1, 1) = 7;
    c.RedimPreserve(2, 1, 4);
    EXPECT_EQ(c(1, 1, 1), 7);
    EXPECT_EQ(c(2, 1, 4), 0);
    Array3<int> empty;
    empty.RedimPreserve(0, 0, 0);
    EXPECT_EQ(empty(0, 0, 0), 0);
}
