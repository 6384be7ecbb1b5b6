// A student's name in a script that no installed font has: the scorecard and the analysis
// print a mark for each of its letters, never a blank, and the user is told once why.
// With a font that has the letters (the test program run with one, VELQUIN_TEST_FONT_EXTRA)
// the name prints as typed and nothing is told.
#include "AlgebraCompKestal.h"
#include "MessageRecorder.h"
#include "Messages.h"
#include "PrintFixture.h"
#include "PrintLayout.h"
#include "TestFonts.h"
#include "fw_date.h"
#include "fw_textfonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace printtest;
using namespace ChangePresentation1;
using namespace velquin::test;

namespace {

// pdftotext writes runs of blanks as one.
QString oneBlank(QString text) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    return text.replace(blanks, QStringLiteral(" "));
}

class MissingLetters : public ::testing::Test {
  protected:
    void SetUp() override {
        kept = SetMessagePresenter(&messages);
        InstallMissingLettersNotice();
    }
    void TearDown() override {
        fw::SetMissingLettersNotice(nullptr);
        SetMessagePresenter(kept);
        AlgebraCompKestal::ResetProperties();
    }
    // The notice is posted: it is shown at the event loop's next turn.
    static void turn() {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }
    MessageRecorder messages;
    MessagePresenter* kept = nullptr;
};

TEST_F(MissingLetters, ANameNoFontHasPrintsMarkedAndIsToldOnce) {
    // 王芳: surname 王, first name 芳.
    const QString surname = QStringLiteral("\u738B"), first = QStringLiteral("\u82B3");
    const bool fontHasThem = !TestFonts::ExtraFamily().isEmpty();
    ASSERT_EQ(QFontDatabase::hasFamily(QStringLiteral("Droid Sans Fallback")), fontHasThem)
        << "the CJK font the run asks for (Debian's fonts-droid-fallback)";
    const QString box{QChar(fw::kMissingLetterMark)};
    const QString shownSurname = fontHasThem ? surname : box;
    const QString shownFirst = fontHasThem ? first : box;
    const QString suffix = fontHasThem ? QStringLiteral("_with_font") : QString();

    PdfResult card;
    const QString error = RunSet(QStringLiteral("QARI1"), 2, Kind::Worksheet, 9, [&] {
        auto& K = AlgebraCompKestal::P();
        K.bWsh = false;
        K.bQues = true;
        K.Count = 1;
        K.TimeTaken = fw::Date::FromTotalSeconds(125);
        K.gStudentName = surname + QLatin1Char('_') + first;
        card = PrintSetToPdf(QStringLiteral("missing_letters_scorecard") + suffix);
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    KeepPngPages(card.path);
    const QString cardText = oneBlank(PdfText(card.path));
    const QString cardLine =
        QStringLiteral("Student name: ") + shownSurname + QStringLiteral(", ") + shownFirst;
    EXPECT_TRUE(cardText.contains(cardLine)) << "expected: " << cardLine.toStdString() << "\nprinted:\n"
                                             << cardText.left(300).toStdString();
    EXPECT_EQ(cardText.contains(box), !fontHasThem);
    turn();
    const QStringList told = fontHasThem ? QStringList() : QStringList{MissingLettersMessage().message};
    EXPECT_EQ(messages.shown, told);

    // The analysis of the same student, printed after: marked again, told no more.
    AnalysisChoices choices;
    choices.chapter = QStringLiteral("All Chapters");
    choices.attemptsNote = QStringLiteral(" (All Attempts)");
    choices.studentName = surname + QLatin1Char('_') + first;
    AnalysisTable table = MakeAnalysisTable({"Exercise", "Score"}, {{"1A", "50%"}});
    table.titles = AnalysisTitleLines(choices);
    const PdfResult analysis = PrintAnalysisToPdf(QStringLiteral("missing_letters_analysis") + suffix, table);
    KeepPngPages(analysis.path);
    const QString analysisText = oneBlank(PdfText(analysis.path));
    const QString analysisLine = QStringLiteral("Student: ") + shownFirst + QLatin1Char(' ') + shownSurname +
                                 QStringLiteral(" (All Attempts)");
    EXPECT_TRUE(analysisText.contains(analysisLine))
        << "expected: " << analysisLine.toStdString() << "\nprinted:\n"
        << analysisText.left(300).toStdString();
    turn();
    EXPECT_EQ(messages.shown, told) << "told once in the program's run";
}

// The message has the program's three texts and names the way to the letters.
TEST(MissingLettersMessage, SaysWhatIsMissingAndWhichPackageHasTheLetters) {
    const Message m = MissingLettersMessage();
    EXPECT_FALSE(m.message.isEmpty());
    EXPECT_FALSE(m.title.isEmpty());
    EXPECT_TRUE(m.explanation.contains(QStringLiteral("fonts-noto-cjk")));
    EXPECT_TRUE(m.explanation.contains(QStringLiteral("no font")));
}

} // namespace
