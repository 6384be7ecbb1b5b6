// The spoken form of the markup: what a screen reader is given for a question, its
// choices, its diagram and its worked solution.
#include "DiagramDispatch.h"
#include "EquationObjects.h"
#include "NotationTestSupport.h"
#include "SpokenText.h"

using namespace notation_test;

// Feeds tables of markup to SpokenText and compares the sentences that come back. Plain markup
// goes through Read. For diagrams a small table of test painters is installed, the painters are
// run, and the labels they write become the "Marked" part of the sentence. The last tests join
// question, diagram, choices and solution, and check that reading leaves the renderer and the
// row's extents as they were. PrintTo lets googletest show a QString as text in a failure message;
// it stands outside the unnamed namespace so that lookup through the QString argument finds it.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One row of a table: name is added to the failure message, markup is the input and spoken is the
// exact text expected, with \n between spoken lines.
struct SpokenCase {
    const char* name;
    QString markup;
    QString spoken;
};

class SpokenTextTest : public NotationFixture {};

// Context decides many readings. A letter straight after a number is a pronumeral outside an !i
// pair (5m stays 5m) but a unit inside one (40kg becomes 40 kilograms); after a space it is a unit
// in both. A minus is "negative" at the start or after an operator and "minus" between two terms,
// so "8 - -3" has one of each. Three dots mean "recurring" after decimals, "and so on" after a
// list's comma, and stay dots after words. A compound fraction or root gets closing words, so that
// a listener hears where it stops.
TEST_F(SpokenTextTest, MarkupIsReadAsATeacherSaysIt) {
    // The column rows show what #e changes. Inside it, spaced digits join into one number and
    // small carries are dropped: "3#s1#s45" is 345, whereas "x#s1#s" outside is "x sub 1". A
    // division keeps its cells apart, so "2 320" stays two numbers there. After the closing #e the
    // text is words again, and "3 4" is not joined. For line breaks, & starts a new spoken line,
    // empty lines vanish, and @ alone joins two segments with a space.
    const SpokenCase cases[] = {
        {"plain words", "!iHow many sides has a hexagon?!i", "How many sides has a hexagon?"},
        {"simple fraction", "!f[3]/[4]", "3 over 4"},
        {"fraction in a sentence", "!iWhat is !i!f[3]/[4]!i of 20?!i", "What is 3 over 4 of 20?"},
        {"mixed number", "2!f[1]/[3]", "2 and 1 over 3"},
        {"fraction of expressions", "!f[x + 1]/[2]", "the fraction x plus 1 over 2, end of fraction"},
        {"power", "2^5^^", "2 to the power 5"},
        {"square and cube", "7^2^^ + 4^3^^", "7 squared plus 4 cubed"},
        {"negative power", "10^-3^^", "10 to the power negative 3"},
        {"square root", "!r49!r", "the square root of 49"},
        {"root of a sum", "!r9 + 16!r", "the square root of 9 plus 16, end of root"},
        {"cube root", "#w3!r27!r", "the cube root of 27"},
        {"root over a fraction", "!r!f[4]/[9]", "the square root of 4 over 9"},
        {"recurring decimal", "!f[2]/[3] = 0.666666...", "2 over 3 equals 0.666666 recurring"},
        {"ellipsis after words stays", "!iand so on...!i", "and so on..."},
        {"units after a number", "!iThe side is 5 cm long.!i", "The side is 5 centimetres long."},
        {"one unit", "1 m", "1 metre"},
        {"square units", "!i12 cm^2^^!i", "12 square centimetres"},
        {"upright unit without a space", "!i40kg!i", "40 kilograms"},
        {"italic letter after a number is a pronumeral", "5m + 2", "5m plus 2"},
        {"unit beside a term", "6x!i cm!i", "6x centimetres"},
        {"unit named in words", "!iChange 3 m into cm.!i", "Change 3 metres into centimetres."},
        {"a lone letter in words is no unit", "!iIs it m or s?!i", "Is it m or s?"},
        {"list that goes on", "3, 6, 9,...", "3, 6, 9, and so on"},
        {"grouped numbers in a fraction", "!f[8]/[100 000]", "8 over 100000"},
        {"degrees", "133!d", "133 degrees"},
        {"one degree", "1!d", "1 degree"},
        {"temperature scale", "!d!iC!i", "degrees Celsius"},
        {"temperature", "!iPerth (P) 32!dC, Toronto (T) -1!dC!i",
         "Perth (P) 32 degrees Celsius, Toronto (T) negative 1 degree Celsius"},
        {"angle sign", "!aABC = 40!d", "angle ABC equals 40 degrees"},
        {"subtraction and negative", "8 - -3 = 11", "8 minus negative 3 equals 11"},
        {"negative at the start", "-5 + 2", "negative 5 plus 2"},
        {"hyphen code", "!itwo#-digit!i", "two-digit"},
        {"times and divided by", "6#m7 = 42#d1", "6 times 7 equals 42 divided by 1"},
        {"relations", "x !l 3, y !z 4", "x is less than or equal to 3, y is not equal to 4"},
        {"less than", "x < 3", "x is less than 3"},
        {"pi and theta", "2#pr", "2 pi r"},
        {"blank to fill", "!i3 + ___ = 10!i", "3 plus blank equals 10"},
        {"colours and bold say nothing", "#g000000255#bQuestion 1#b#g000000000", "Question 1"},
        {"line breaks start lines", "First&Second", "First\nSecond"},
        {"empty lines are left out", "First&&Second&", "First\nSecond"},
        {"segments on one row join", "!iQuestion 3!i@!iWhat?!i", "Question 3 What?"},
        {"segment on a new row", "One@&Two", "One\nTwo"},
        {"layout fields say nothing", "#k-05A#j010B #h005C #r003D #o002E #c#fF#n", "A B C D E F"},
        {"choice letter and text", "!i#bA#b#i!i152", "A: 152"},
        {"note beside the working", "x = 4#{1!iAdd 2 to both sides!i#}1", "x equals 4 (Add 2 to both sides)"},
        {"column arithmetic drops its carries", "#e 3#s1#s45& +123&#L04& 468#e", "345\nplus 123\n468"},
        {"column cells make one number", "#e   2 7&#L06+  6#s1#s3&#L06   9 0&#e", "27\nplus 63\n90"},
        {"column subtraction of decimals", "#e  7 .^1^^2  #e&#e#L08- 4#s1#s. 6  &#L08  2 . 6  &#e",
         "7.2\nminus 4.6\n2.6"},
        {"a division keeps its cells apart", "#e#y05  160&2 320&#z05 -2  &#e", "160\n2 320\nminus 2"},
        {"words after a grid are words", "#e 1 2#e@&!iSo 3 4 is it.!i", "12\nSo 3 4 is it."},
        {"subscript outside a grid", "x#s1#s", "x sub 1"},
        {"malformed fraction is dropped", "!f[3]/4", "[3]/4"},
        {"unknown code is text", "!k and #x", "!k and #x"},
    };
    // EXPECT and not ASSERT, so a wrong row is reported by its name and the rows after it are
    // still checked.
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText::Read(c.markup).toStdString(), c.spoken.toStdString()) << c.name;
}

// A number is said as one number, however the screen groups its digits; a sign, a point,
// a unit, money, a percentage and a ratio as a book says them.
TEST_F(SpokenTextTest, EveryNumberIsSaidAsOneNumber) {
    // Digits join across a space when one to three digits are followed by groups of exactly three:
    // "12 794" is one number, but "5 1234" is not, nor is "0.125 125", where the break comes after
    // the decimal point. A comma joins groups when no space follows it, so "9, 12" remains a list.
    // In money the currency moves behind the number, a zero part is left out ($0.05 is "5 cents")
    // and one dollar is singular. A colon with spaces around it is "to"; one attached to a word
    // stays a colon.
    const SpokenCase cases[] = {
        {"five digits in two groups", "!iThe number 12 794!i", "The number 12794"},
        {"a round number", "!iExpress 40 000 as a power of 10.!i", "Express 40000 as a power of 10."},
        {"three groups and a unit", "!i9 500 000 mL!i", "9500000 millilitres"},
        {"a grouped denominator", "!f[2]/[100 000]", "2 over 100000"},
        {"groups with commas", "1,234,567 + 2", "1234567 plus 2"},
        {"a grouped number with decimals", "12 345.678", "12345.678"},
        {"a negative grouped number", "-12 000", "negative 12000"},
        {"a four-digit whole part has no group", "4500 - 2 000", "4500 minus 2000"},
        {"numbers in a list stay apart", "3, 6, 9, 12", "3, 6, 9, 12"},
        {"two numbers apart are not joined", "!iBetween 7 and 100 000!i", "Between 7 and 100000"},
        {"a small number before a group of more digits", "5 1234", "5 1234"},
        {"decimals are not grouped", "0.125 125", "0.125 125"},
        {"money", "!i$71 000!i", "71000 dollars"},
        {"money with cents", "$29.04", "29 dollars 4 cents"},
        {"one dollar", "$1.50", "1 dollar 50 cents"},
        {"cents alone", "$0.05", "5 cents"},
        {"money in a sentence", "!iFind 44% of $67.!i", "Find 44 per cent of 67 dollars."},
        {"a percentage", "78%", "78 per cent"},
        {"a ratio", "4 : 12", "4 to 12"},
        {"a ratio of names", "!iheptagons : undecagons = !i7 : 5", "heptagons to undecagons equals 7 to 5"},
        {"a colon that ends words is no ratio", "!iConsider the table: x!i", "Consider the table: x"},
        {"a letter after a list item is no unit", "!ir = 123, t = 0!i", "r equals 123, t equals 0"},
        {"a letter after a number is a unit", "!i5 t!i", "5 tonnes"},
        {"column working keeps its cells", "#e#y05  160&2 320&#z05 -2  &#e", "160\n2 320\nminus 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText::Read(c.markup).toStdString(), c.spoken.toStdString()) << c.name;
}

// Square and cubic units as a book says them, however the question, its choices and its
// working write the power: inside the unit's italics or after them.
TEST_F(SpokenTextTest, SquareAndCubicUnitsAreReadAsABookSaysThem) {
    // The power is spoken before the unit although it is written after it: "45 mm^2^^" becomes "45
    // square millimetres". This needs a recognised unit and the power 2 or 3. The pronumeral in
    // "5m^2^^" stays "squared", a closing bracket takes the power for the whole bracket, and a
    // fourth power is read out as "to the power 4". A count of 1 keeps the unit singular, while a
    // unit without a number is plural.
    const SpokenCase cases[] = {
        {"square units in the text", "!iThe area is 12 cm^2^^.!i", "The area is 12 square centimetres."},
        {"a choice: the power after the unit's italics", "2!i km!i^2^^", "2 square kilometres"},
        {"square millimetres", "45!i mm!i^2^^", "45 square millimetres"},
        {"square metres", "!iThe lawn is !i36!i m!i^2^^", "The lawn is 36 square metres"},
        {"one square metre", "1!i m!i^2^^", "1 square metre"},
        {"cubic metres in a choice", "2.12!i m!i^3^^", "2.12 cubic metres"},
        {"cubic centimetres", "!iV = !i240!i cm!i^3^^", "V equals 240 cubic centimetres"},
        {"one cubic centimetre", "1 cm^3^^", "1 cubic centimetre"},
        {"working: a product of lengths", "!iA = !i6 #m 4 = 24!i cm!i^2^^",
         "A equals 6 times 4 equals 24 square centimetres"},
        {"the unit named in words", "!iWhat is the area in km^2^^?!i",
         "What is the area in square kilometres?"},
        {"italics go on after the power", "3!i m!i^2^^!i of lawn!i", "3 square metres of lawn"},
        {"a pronumeral squared stays squared", "5m^2^^", "5m squared"},
        {"a letter after italics is squared", "!ix!i^2^^ + 1", "x squared plus 1"},
        {"a unit in brackets squared", "(4 cm)^2^^", "(4 centimetres) squared"},
        {"a unit to another power", "2 m^4^^", "2 metres to the power 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText::Read(c.markup).toStdString(), c.spoken.toStdString()) << c.name;
}

TEST_F(SpokenTextTest, DamagedMarkupEndsAndSaysWhatItCan) {
    // A power, root or note that is never closed runs to the end of the text and is still spoken.
    // A code whose digits are missing says nothing, and what stood before it is kept. A fraction
    // with empty parts loses its !f, and its brackets are read as plain text.
    const SpokenCase cases[] = {
        {"unclosed power", "2^5", "2 to the power 5"},
        {"unclosed root", "!r49", "the square root of 49"},
        {"unclosed note", "x#{1because", "x (because)"},
        {"colour without digits", "#g", ""},
        {"field code at the end", "5#k", "5"},
        {"root degree without a digit", "#w", ""},
        {"fraction without parts", "!f[]/[]", "[]/[]"},
        {"only separators", "@@&&@&", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText::Read(c.markup).toStdString(), c.spoken.toStdString()) << c.name;
    // A huge text is read up to the renderer's limit, not beyond.
    const QString huge = QString(QuestionsRenderer::kMaxTextLength * 2, QLatin1Char('7'));
    // A run of sevens is spoken digit for digit, so the length of the result equals the number of
    // characters that were read.
    EXPECT_EQ(SpokenText::Read(huge).size(), QuestionsRenderer::kMaxTextLength);
}

// Two test painters: one writes three labels through the label routine, one writes none.
void LabelledTriangle(fw::Graphics& g, const DiagramDispatch::Call& c) {
    // The degree code is added by the painter and is not in the tag: an Angle of 133 is noted as
    // "133!d" and spoken as "133 degrees".
    EquationObjects::Txt(g, c.row, c.tags.Str(u"Angle") + QStringLiteral("!d"), 10, 10, c.scale);
    // The leading #v is not part of the noted label: with a Side of 7 the label list holds "7 cm".
    EquationObjects::Txt(g, c.row, QStringLiteral("#v") + c.tags.Str(u"Side") + QStringLiteral(" cm"), 20, 20,
                         c.scale);
    // This label bypasses Txt and goes straight to the renderer that The() returns, so labels have
    // to be noted on that path as well.
    QuestionsRenderer::The().DrawEq1(g, c.row, QStringLiteral("A"), 30, 30, -1, -1, false, 0.0, c.scale, 0,
                                     50, QString());
}
// Draws a line and no text. An object painted this way gets no "Marked" part, just what it shows
// and any facts from its tags.
void Unlabelled(fw::Graphics& g, const DiagramDispatch::Call&) {
    g.DrawLine(0, 0, 10, 10);
}
// Maps the object name in the <o> tag to its painter. BarChartStack has a painter here but no
// spoken phrase, so its name is split at the capitals into "bar chart stack".
const DiagramDispatch::Entry kSpokenTable[] = {
    {u"DrawTriangle", &LabelledTriangle}, {u"PieChart", &Unlabelled},    {u"BarChartStack", &Unlabelled},
    {u"CountCube", &Unlabelled},          {u"NumberLine3", &Unlabelled},
};

class SpokenDiagramTest : public NotationFixture {
  protected:
    void SetUp() override {
        // An override replaces the base version, so without this call the shared fixture would not
        // be prepared for these tests.
        NotationFixture::SetUp();
        // The table has static storage, so it is still there when a test body runs painters
        // through it after SetUp has returned.
        DiagramDispatch::InstallTable(kSpokenTable);
    }
};

TEST_F(SpokenDiagramTest, ADiagramSaysWhatItShowsAndTheFactsItGives) {
    // Facts come from the tags and not from the painter. CountCube needs Length, Width and Height;
    // with one missing the whole fact sentence is left out, not just that number. TempCity is a
    // flat list of name and value pairs, so "D;32;T;-7" gives two points. Two different objects
    // are named together before their labels, whereas the same object twice is named once and then
    // gets one "Marked" sentence for each drawing. Markup without an <o> tag gives an empty
    // string.
    const SpokenCase cases[] = {
        {"labels of the painter", "<o>DrawTriangle</o><Angle>133</Angle><Side>7</Side>",
         "Diagram: a triangle. Marked: angle 133 degrees, 7 centimetres, A."},
        {"no labels: what it shows", "<o>PieChart</o>", "Diagram: a pie chart."},
        {"a name not in the table says its words", "<o>BarChartStack</o>", "Diagram: bar chart stack."},
        {"two objects", "<o>PieChart</o>@<o>DrawTriangle</o><Angle>90</Angle><Side>3</Side>",
         "Diagram: a pie chart and a triangle. Marked: angle 90 degrees, 3 centimetres, A."},
        {"facts told from the tags", "<o>CountCube</o><Length>5</Length><Width>2</Width><Height>4</Height>",
         "Diagram: a stack of cubes. It shows a block 5 cubes long, 2 cubes deep and 4 cubes high."},
        {"a count of one takes the singular",
         "<o>CountCube</o><Length>1</Length><Width>1</Width><Height>10</Height>",
         "Diagram: a stack of cubes. It shows a block 1 cube long, 1 cube deep and 10 cubes high."},
        {"a fact's tag missing: what it shows only", "<o>CountCube</o><Length>5</Length><Width>2</Width>",
         "Diagram: a stack of cubes."},
        {"a list of points told from the tags", "<o>NumberLine3</o><TempCity>D;32;T;-7</TempCity>",
         "Diagram: a number line. It shows D at 32, T at negative 7."},
        {"each object's labels together",
         "<o>DrawTriangle</o><Angle>90</Angle><Side>3</Side>@<o>DrawTriangle</o><Angle>45</Angle><Side>3</"
         "Side>",
         "Diagram: a triangle. Marked: angle 90 degrees, 3 centimetres, A. Marked: angle 45 degrees, 3 "
         "centimetres, A."},
        {"no object", "<XPos>4</XPos>", ""},
        {"nothing", "", ""},
    };
    // These rows are compared as QString values, so a failure is printed through PrintTo.
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText::ReadDiagram(c.markup, 1), c.spoken) << c.name;
}

// Reading a diagram runs the same painters that draw it, so this test looks for traces they could
// leave in the row and in the renderer.
TEST_F(SpokenDiagramTest, ReadingADiagramLeavesTheShownLayoutAlone) {
    K().QuesAry(1, 4) = QStringLiteral("<o>DrawTriangle</o><Angle>133</Angle><Side>7</Side>");
    // A marker value: laying out a label could move HorStart, and 123 would then be gone.
    renderer->HorStart = 123;
    // The labels come back in the order the painter wrote them and still as markup, with !d not
    // yet turned into words.
    const QStringList labels = SpokenText::DiagramLabels(K().QuesAry(1, 4), 1);
    EXPECT_EQ(labels, (QStringList{"133!d", "7 cm", "A"}));
    // The labels were noted, never laid out: the row's extents and the window's
    // renderer are as they were.
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), 0);
    EXPECT_EQ(K().aMinWidthForDraw(1), 0);
    EXPECT_EQ(renderer->HorStart, 123);
    // Compares addresses: after the reading The() must again return the very object the fixture
    // owns, because later draws go through it.
    EXPECT_EQ(&QuestionsRenderer::The(), renderer.get());
}

// The diagram is stored apart from the text, so its sentence has to be inserted in the middle:
// after the question and before the first choice, which here is the line that starts with the bold
// A.
TEST_F(SpokenDiagramTest, AQuestionRowReadsQuestionDiagramChoicesThenSolution) {
    const QString text = QStringLiteral(
        "#g000000255#b!iQuestion 2!i#b@#g000000000&!iFind the angle.!i@&&!i#bA#b#i!i47!d@&!i#bB#b#i!i133!d"
        "@&&#g000000255#bSolution:#b#g000000000@&x = 180 - 47");
    const QString graphics = QStringLiteral("<o>DrawTriangle</o><Angle>47</Angle><Side>5</Side>");
    // The second argument is empty because this text carries its own working after the "Solution:"
    // heading. The colour and bold codes around both headings leave no trace in the result.
    EXPECT_EQ(SpokenText::ReadQuestionRow(text, QString(), graphics, 1),
              QStringLiteral("Question 2\nFind the angle.\n"
                             "Diagram: a triangle. Marked: angle 47 degrees, 5 centimetres, A.\n"
                             "A: 47 degrees\nB: 133 degrees\nSolution:\nx equals 180 minus 47"));
    // The same text read from its heading onwards: question and choices are left out, and the
    // heading itself is spoken.
    EXPECT_EQ(SpokenText::ReadSolution(text), QStringLiteral("Solution:\nx equals 180 minus 47"));
    // Without a heading there is no working to read, and the result is empty rather than the whole
    // text.
    EXPECT_EQ(SpokenText::ReadSolution(QStringLiteral("No working yet")), QString());
    // Without choices the diagram comes before the solution, and without either at the end.
    EXPECT_EQ(SpokenText::ReadQuestionRow(QStringLiteral("Find x.@&&#bSolution:#b@&x = 3"), QString(),
                                          QStringLiteral("<o>PieChart</o>"), 1),
              QStringLiteral("Find x.\nDiagram: a pie chart.\nSolution:\nx equals 3"));
    // Here the working is passed as the second argument and not within the text. It is spoken
    // last, after the diagram, and no heading is added to it.
    EXPECT_EQ(SpokenText::ReadQuestionRow(QStringLiteral("Find x."), QStringLiteral("x = 3"),
                                          QStringLiteral("<o>PieChart</o>"), 1),
              QStringLiteral("Find x.\nDiagram: a pie chart.\nx equals 3"));
}

} // namespace
