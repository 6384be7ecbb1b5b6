/*
 * Pins the text formats in which values, diagrams and names are stored. MLInp writes one tagged
 * pair and the MLExtract functions read it back, while UF's wrappers turn any text into a single
 * base64 line and back. The diagram tests work on the one shared Properties instance, so their
 * fixture resets it before each test; the other tests keep no state.
 */
#include "AlgebraCompKestal.h"
#include "MLMarkup.h"

#include <gtest/gtest.h>

using namespace ObjectsModule;

namespace {

TEST(MLMarkup, WritesOnePairPerValueKind) {
    struct Row {
        const char* name;
        QString tag;
        fw::Variant value;
        // A boolean becomes True or False, a null text leaves an empty pair, and a whole double
        // loses its fraction: 3.0 gives 3.
        QString expected;
    } rows[] = {
        {"integer", "Hor", fw::Variant(40), "<Hor>40</Hor>"},
        {"negative integer", "XPos", fw::Variant(-5), "<XPos>-5</XPos>"},
        {"boolean", "ShowAns", fw::Variant(true), "<ShowAns>True</ShowAns>"},
        {"false", "b", fw::Variant(false), "<b>False</b>"},
        {"empty text", "DiagLabel", fw::Variant(QString()), "<DiagLabel></DiagLabel>"},
        {"whole double", "d", fw::Variant(3.0), "<d>3</d>"},
        {"double", "d", fw::Variant(2.5), "<d>2.5</d>"},
        {"tag with a blank", "Class Name", fw::Variant("7A~7B"), "<Class Name>7A~7B</Class Name>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MLInp(row.tag, row.value), row.expected);
    }
}

TEST(MLMarkup, ReadsTheFirstPairOfATag) {
    struct Row {
        const char* name;
        QString text;
        QString tag;
        // Reading runs from the first opening tag to the first closing tag after it, without
        // counting depth: <a><a>x</a></a> gives <a>x. An empty result can mean an empty, unclosed
        // or absent pair.
        QString str;
        double dbl;
        bool boolean;
    } rows[] = {
        {"plain", "<a>12</a>", "a", "12", 12, false},
        {"negative", "<a>-5</a>", "a", "-5", -5, false},
        {"decimal", "<a>3.5</a>", "a", "3.5", 3.5, false},
        {"not a number", "<a>abc</a>", "a", "abc", 0, false},
        {"empty value", "<a></a>", "a", "", 0, false},
        {"true", "<a>True</a>", "a", "True", 0, true},
        {"true any case", "<a>tRUE</a>", "a", "tRUE", 0, true},
        {"yes is not true", "<a>yes</a>", "a", "yes", 0, false},
        {"one is not true", "<a>1</a>", "a", "1", 1, false},
        {"first of two", "<a>1</a><a>2</a>", "a", "1", 1, false},
        {"prefix tag", "<Name2>x</Name2><Name>y</Name>", "Name", "y", 0, false},
        {"tag case ignored", "<HOR>7</HOR>", "hor", "7", 7, false},
        {"nested same tag", "<a><a>x</a></a>", "a", "<a>x", 0, false},
        {"absent", "<b>1</b>", "a", "", 0, false},
        {"unclosed", "<a>12", "a", "", 0, false},
        {"close before open", "</a>x<a>", "a", "", 0, false},
        {"empty text", "", "a", "", 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MLExtractStr(row.text, row.tag), row.str);
        EXPECT_DOUBLE_EQ(MLExtractDbl(row.text, row.tag), row.dbl);
        // The expected integer is the double cut towards zero, so "3.5" must read as 3; a reader
        // that rounds to 4 fails here.
        EXPECT_EQ(MLExtractInt(row.text, row.tag), int(row.dbl));
        EXPECT_EQ(MLExtractBool(row.text, row.tag), row.boolean);
    }
}

TEST(MLMarkup, NestedPairsOfOtherTagsReadFromOuterAndInnerText) {
    const QString text = "<LaunchProg1><Hor>12</Hor><Ver>30</Ver></LaunchProg1>";
    const QString inner = MLExtractStr(text, "LaunchProg1");
    EXPECT_EQ(inner, "<Hor>12</Hor><Ver>30</Ver>");
    // Ver is found from the outer text as well, because the search looks at tags and not at their
    // nesting.
    EXPECT_EQ(MLExtractInt(text, "Ver"), 30);
    EXPECT_EQ(MLExtractInt(inner, "Ver"), 30);
}

class DiagramStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset has to come first, since it would discard the array size and the values set
        // below.
        AlgebraCompKestal::ResetProperties();
        K.QuesAry.Redim(5, 7);
        // iLoop picks the row of QuesAry, hence the cell (3, 4) in the tests.
        K.iLoop = 3;
        K.GraphicsStr = "old";
    }
    // Bound before SetUp runs, so the tests rely on ResetProperties refilling the same object and
    // not replacing it.
    AlgebraCompKestal::Properties& K = AlgebraCompKestal::P();
};

TEST_F(DiagramStorageTest, InteractiveQuestionsKeepTheDiagramInTheQuestionRow) {
    K.bQues = true;
    UpdateGraphicsStr("<o>Triangle</o>");
    EXPECT_EQ(K.QuesAry(3, 4), "<o>Triangle</o>");
    EXPECT_EQ(K.GraphicsStr, "old");
}

TEST_F(DiagramStorageTest, SheetsKeepTheDiagramInGraphicsStr) {
    K.bWsh = true;
    K.bSol = true;
    UpdateGraphicsStr("<o>Triangle</o>");
    EXPECT_EQ(K.GraphicsStr, "<o>Triangle</o>");
    // QuesAry is sized by the fixture, so this cell exists and would show a diagram written to the
    // wrong place.
    EXPECT_TRUE(K.QuesAry(3, 4).isEmpty());
}

TEST(Base64Wrappers, RoundTripAnyTextOnOneLine) {
    // The long sample is there for encoders that break their output into lines, which short texts
    // would not reveal.
    const QString samples[] = {"", "abc", "<Name>Zoë O'Brien</Name>", QString(5000, QChar('x')) + "é"};
    for (const auto& s : samples) {
        const QString enc = UF::EncWrapper(s);
        EXPECT_FALSE(enc.contains('\n'));
        EXPECT_FALSE(enc.contains('\r'));
        EXPECT_EQ(UF::DecWrapper(enc), s);
    }
    // A round trip would also pass with another encoding; the fixed result ties the stored form to
    // standard base64.
    EXPECT_EQ(UF::EncWrapper("abc"), "YWJj");
    EXPECT_EQ(UF::EncWrapper(""), "");
}

// A pasted name may carry a byte-order mark or a noncharacter: the stored line gives it
// back exactly, as a value in markup and as a whole line.
TEST(Base64Wrappers, StoredLinesKeepByteOrderMarksAndNoncharacters) {
    for (const char16_t unit : {char16_t(0xFEFF), char16_t(0xFFFE), char16_t(0xFFFF)}) {
        const QString c(1, QChar(unit));
        // The position matters because decoders commonly drop a byte-order mark only at the very
        // start of a text.
        for (const QString& name : {c + "Ann", "An" + c + "n", "Ann" + c}) {
            SCOPED_TRACE(QString::number(unit, 16).toStdString() + " in " +
                         QString::number(name.indexOf(c)).toStdString());
            EXPECT_EQ(UF::DecWrapper(UF::EncWrapper(name)), name);
            const QString line = ObjectsModule::MLInp("Name", fw::Variant(name));
            EXPECT_EQ(ObjectsModule::MLExtractStr(UF::DecWrapper(UF::EncWrapper(line)), "Name"), name);
        }
    }
}

TEST(Base64Wrappers, DamagedLinesGiveTextNotAFailure) {
    const QString damaged[] = {"!!!!", "YWJ", "YW=j", QString(QChar(0xFFFF)), "===="};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.toStdString());
        // What comes back is left open: the call must return without throwing, and the result must
        // hold no readable pair.
        const QString out = UF::DecWrapper(d);
        // The reader of a stored line then looks for tags in whatever came back.
        EXPECT_TRUE(ObjectsModule::MLExtractStr(out, "a").isEmpty());
    }
}

} // namespace
