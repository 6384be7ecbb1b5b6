#include "SpokenDiagrams.h"

#include "SpokenText.h"

#include "UF_words.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QRegularExpression>
#include <QSet>

namespace SpokenDiagrams {

namespace {

using DiagramDispatch::TagReader;

// Most cells of a table that are read: the painter draws no more.
constexpr int kMaxTableRows = 100, kMaxTableColumns = 40;
// Most lettered points a grid carries.
constexpr int kMaxPoints = 26;

QString Said(const QString& markup) {
    QString s = SpokenText::Read(markup);
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.simplified();
}

QString Ordinal(int n) {
    static const char* const words[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};
    return n >= 1 && n <= 10 ? QString::fromLatin1(words[n - 1]) : QStringLiteral("%1th").arg(n);
}

QString Letter(int index) {
    return index >= 1 && index <= 29 ? UF::LetterString(index) : QString();
}

// A mark's text as the painter writes it: its label, or the size it stands for.
QString MarkText(const TagReader& t, const QString& labelTag, const QString& size, const QString& degrees) {
    const QString label = t.Str(labelTag);
    return label.isEmpty() ? size + degrees : label + degrees;
}

// "angle z at G" and the label it gives, when the mark has any text.
void AddMark(Facts& f, QStringList& said, const QString& mark, const QString& where) {
    const QString spoken = Said(mark);
    if (spoken.isEmpty() || spoken == u"degrees") return;
    said << AngleMark(mark) + QStringLiteral(" ") + where;
    f.covered << spoken;
}

// ---- A table: row by row, every cell --------------------------------------------

bool Bold(const QString& cell) {
    return cell.contains(QStringLiteral("#b"), Qt::CaseInsensitive);
}

std::optional<Facts> Table(const TagReader& t, const QString&) {
    const int rows = std::clamp(t.Int(u"nRows", 0), 0, kMaxTableRows);
    const int columns = std::clamp(t.Int(u"nCols", 0), 0, kMaxTableColumns);
    if (rows == 0 || columns == 0) return std::nullopt;
    const QStringList fields = t.Str(u"DataString").split(QLatin1Char(';'));
    auto field = [&](int i, int j) {
        const qsizetype at = qsizetype(i) * columns + j;
        return at < fields.size() ? fields[at] : QString();
    };
    // A table whose first column is set in bold has a heading in front of each row
    // ("x: 1, 2, 3, 4."); one whose first row alone is bold has its headings above
    // the columns, and each row is a list (a place value table: "Tens, Units. 4, 7.").
    bool headedRows = columns > 1;
    for (int i = 0; i < rows && headedRows; ++i)
        headedRows = Bold(field(i, 0));
    bool headingRow = true;
    for (int j = 1; j < columns && headingRow; ++j)
        headingRow = Bold(field(0, j));
    Facts f;
    f.allLabels = true;
    QStringList lines;
    for (int i = 0; i < rows; ++i) {
        QStringList cells;
        for (int j = 0; j < columns; ++j) {
            const QString cell = Said(field(i, j));
            cells << (cell.isEmpty() ? QStringLiteral("blank")
                      : cell == u"." ? QStringLiteral("point")
                                     : cell);
        }
        const QString head = headedRows ? cells.takeFirst() + QStringLiteral(": ") : QString();
        lines << head + cells.join(QStringLiteral(", ")) + QStringLiteral(".");
    }
    f.sentences = lines.join(QLatin1Char(' '));
    return f;
}

// ---- A triangle with its angle marks ---------------------------------------------

std::optional<Facts> Triangle(const TagReader& t, const QString&) {
    const int H = t.Int(u"HFlipHdl", 1), V = t.Int(u"VFlipHdl", 1);
    const bool letters = t.Bool(u"ShowVertLabels", true);
    const int index = t.Int(u"GetIndex", 1);
    const QString low = V == -1 ? QStringLiteral("top") : QStringLiteral("bottom");
    const QString left = H == -1 ? QStringLiteral("right") : QStringLiteral("left");
    const QString right = H == -1 ? QStringLiteral("left") : QStringLiteral("right");
    // The corners as the painter letters them: B at the start of the base, C at its
    // end, A at the apex; unlettered corners by where they stand.
    QString b = letters && t.Bool(u"ShowVerLabB", true) ? Letter(index) : QString();
    QString c = letters && t.Bool(u"ShowVerLabC", true) ? t.Str(u"OverRideVertexC") : QString();
    if (letters && t.Bool(u"ShowVerLabC", true) && c.isEmpty()) c = Letter(index + 1);
    QString a = letters ? t.Str(u"OverRideVertexA") : QString();
    if (letters && a.isEmpty()) a = Letter(index + 2);
    Facts f;
    for (QString* v : {&b, &c, &a})
        if (!v->isEmpty()) f.covered << Said(*v);
    const QString atB =
        b.isEmpty() ? QStringLiteral("at the %1 %2 corner").arg(low, left) : QStringLiteral("at ") + Said(b);
    const QString atC =
        c.isEmpty() ? QStringLiteral("at the %1 %2 corner").arg(low, right) : QStringLiteral("at ") + Said(c);
    const QString atA = a.isEmpty() ? QStringLiteral("at the %1 corner").arg(V == -1 ? u"bottom" : u"top")
                                    : QStringLiteral("at ") + Said(a);

    QStringList said;
    AddMark(f, said, t.Str(u"LabelAngleB"), atB);
    AddMark(f, said, t.Str(u"LabelAngleA"), atA);
    if (t.Bool(u"ShowAngleSum", false)) {
        // The base runs on past C: its label there is the angle outside the triangle.
        AddMark(f, said, t.Str(u"LabelAngleC"),
                QStringLiteral("outside the triangle ") + atC + QStringLiteral(", where the base runs on"));
        AddMark(f, said, t.Str(u"IntLabelAngleC"), QStringLiteral("inside the triangle ") + atC);
    } else {
        AddMark(f, said, t.Str(u"LabelAngleC"), atC);
    }
    if (t.Bool(u"ShowRightAngle", false)) said << QStringLiteral("a right angle ") + atC;
    if (t.Bool(u"ShowRightAngleA", false)) said << QStringLiteral("a right angle ") + atA;

    QStringList sentences;
    // Its name first, when all three corners are lettered: "triangle RST".
    const QString name = a.isEmpty() || b.isEmpty() || c.isEmpty()
                             ? QString()
                             : QStringLiteral("triangle ") + Said(b) + Said(c) + Said(a);
    if (!name.isEmpty() && said.isEmpty())
        sentences << QStringLiteral("It shows ") + name + u'.';
    else if (!said.isEmpty())
        sentences << QStringLiteral("It shows ") +
                         (name.isEmpty() ? QString() : name + QStringLiteral(" with ")) +
                         said.join(QStringLiteral(", ")) + u'.';
    // The tick marks on the sides.
    const double angleA = t.Dbl(u"AngleA", 0), angleB = t.Dbl(u"AngleB", 0), angleC = t.Dbl(u"AngleC", 0);
    if (t.Bool(u"ShowTicks", true) && angleB == angleC) {
        if (angleA == angleB)
            sentences << QStringLiteral("All three sides are marked equal.");
        else if (!a.isEmpty() && !b.isEmpty() && !c.isEmpty())
            sentences
                << QStringLiteral("Sides %1%2 and %3%2 are marked equal.").arg(Said(b), Said(a), Said(c));
        else
            sentences << QStringLiteral("The two sloping sides are marked equal.");
    }
    if (sentences.isEmpty() && f.covered.isEmpty()) return std::nullopt;
    f.sentences = sentences.join(QLatin1Char(' '));
    return f;
}

// ---- A number line with an arrow ------------------------------------------------

std::optional<Facts> NumberLineArrow(const TagReader& t, const QString&) {
    const QString first = fw::CStr(t.Dbl(u"FirstNum", 0)), last = fw::CStr(t.Dbl(u"LastNum", 0));
    const int step = t.Int(u"Step1", 0);
    Facts f;
    f.allLabels = true;
    // Eleven marks, the ends numbered: ten equal steps.
    QString s = QStringLiteral("It shows a number line from %1 to %2 marked in 10 equal steps")
                    .arg(Said(first), Said(last));
    if (step == 0)
        s += QStringLiteral(", with an arrow at %1").arg(Said(first));
    else if (step == 10)
        s += QStringLiteral(", with an arrow at %1").arg(Said(last));
    else if (step > 0 && step < 10)
        s += QStringLiteral(", with an arrow at the %1 mark after %2").arg(Ordinal(step), Said(first));
    f.sentences = s + u'.';
    return f;
}

// ---- Lettered points on a grid ----------------------------------------------------

std::optional<Facts> LetteredPoints(const TagReader& t, const QString& question) {
    const QString code = t.Str(u"LocalQues");
    if (!fw::TextEquals(code, QStringLiteral("QSLG15")) && !fw::TextEquals(code, QStringLiteral("QSLG21")))
        return std::nullopt;
    const int rows = std::clamp(t.Int(u"XYCoordDim1", 0), 0, kMaxPoints);
    const int columns = std::max(2, t.Int(u"XYCoordDim2", 2));
    const QStringList values = t.Str(u"XYCoordinates").split(QLatin1Char(';'));
    // The points the question asks about ("point A") are named, not placed.
    QSet<QString> asked;
    static const QRegularExpression pointName(QStringLiteral("\\bpoints? ([A-Z])\\b"));
    for (auto it = pointName.globalMatch(question); it.hasNext();)
        asked.insert(it.next().captured(1));
    Facts f;
    QStringList said;
    for (int r = 1; r <= rows; ++r) {
        const qsizetype at = qsizetype(r - 1) * columns;
        if (at + 1 >= values.size()) break;
        const QString letter(QChar(char16_t(u'A' + r - 1)));
        f.covered << letter;
        if (asked.contains(letter))
            said << QStringLiteral("%1, whose coordinates you must find").arg(letter);
        else
            said << QStringLiteral("%1 at (%2, %3)").arg(letter, Said(values[at]), Said(values[at + 1]));
    }
    if (said.isEmpty()) return std::nullopt;
    f.sentences = QStringLiteral("It shows points on a grid: ") + said.join(QStringLiteral("; ")) + u'.';
    return f;
}

// ---- Parallel lines crossed by a third line ---------------------------------------

// Where each of the eight angles of the figure stands: its crossing, its side of the
// parallel line and its side of the crossing line.
struct Place {
    int crossing; // 0 the upper line, 1 the lower
    const char* where;
};
const Place kCrossingPlaces[9] = {
    {},
    {1, "above the line, right of the crossing line"},
    {1, "above the line, left of the crossing line"},
    {0, "below the line, left of the crossing line"},
    {0, "below the line, right of the crossing line"},
    {0, "above the line, right of the crossing line"},
    {0, "above the line, left of the crossing line"},
    {1, "below the line, left of the crossing line"},
    {1, "below the line, right of the crossing line"},
};

std::optional<Facts> ParallelLines(const TagReader& t, const QString&) {
    const double beta = t.Dbl(u"AngleBeta", 0);
    const bool positive = t.Dbl(u"AngleTheta", 0) > 0;
    Facts f;
    QStringList at[2];
    // Upper crossing first, each above the line before below it, left before right.
    static const int order[] = {6, 5, 3, 4, 2, 1, 7, 8};
    for (int n : order) {
        if (!t.Bool(QStringLiteral("ShowAngle%1").arg(n), false)) continue;
        const bool odd = n % 2 == 1;
        const double value =
            positive ? (odd ? beta : 180 - beta) : (odd ? std::abs(180 + beta) : std::abs(beta));
        const QString mark =
            MarkText(t, QStringLiteral("Label%1").arg(n), fw::CStr(value), QStringLiteral("!d"));
        const QString spoken = Said(mark);
        at[kCrossingPlaces[n].crossing]
            << AngleMark(mark) + QStringLiteral(" ") + QString::fromLatin1(kCrossingPlaces[n].where);
        f.covered << spoken;
    }
    QString s = QStringLiteral("It shows two parallel lines, marked with arrows, crossed by a third line.");
    if (!at[0].isEmpty())
        s += QStringLiteral(" At the upper line: ") + at[0].join(QStringLiteral("; ")) + u'.';
    if (!at[1].isEmpty())
        s += QStringLiteral(" At the lower line: ") + at[1].join(QStringLiteral("; ")) + u'.';
    f.sentences = s;
    return f;
}

// ---- Two crossing lines -----------------------------------------------------------

std::optional<Facts> CrossingLines(const TagReader& t, const QString&) {
    static const char* const where[5] = {"", "at the upper right", "at the lower left", "at the upper left",
                                         "at the lower right"};
    const double beta = t.Dbl(u"AngleBeta", 0);
    const bool positive = t.Dbl(u"AngleTheta", 0) > 0;
    const QString degrees = t.Has(u"DegStr") ? t.Str(u"DegStr") : QStringLiteral("!d");
    const double values[5] = {0, positive ? beta : beta + 180, positive ? beta : beta + 180,
                              positive ? 180 - beta : std::abs(beta), positive ? 180 - beta : std::abs(beta)};
    Facts f;
    QStringList said;
    for (int n = 1; n <= 4; ++n) {
        if (!t.Bool(QStringLiteral("ShowAngle%1").arg(n), false)) continue;
        const QString label = t.Str(QStringLiteral("Label%1").arg(n));
        const QString mark = label.isEmpty() ? fw::CStr(values[n]) + QStringLiteral("!d") : label + degrees;
        AddMark(f, said, mark, QString::fromLatin1(where[n]));
    }
    if (said.isEmpty()) return std::nullopt;
    f.sentences =
        QStringLiteral("It shows two straight lines crossing: ") + said.join(QStringLiteral(", ")) + u'.';
    return f;
}

// ---- One angle on its own -----------------------------------------------------------

// The figure of a single angle, as its painter draws it: a right angle with its square,
// a straight line with its half-turn arc, a full turn, or two arms meeting at a lettered
// vertex with the angle between them marked by an arc. The size is said where a sighted
// student sees it drawn to scale; the kind of angle is never named.
std::optional<Facts> SingleAngle(const TagReader& t, const QString&) {
    const int angle = t.Int(u"AngleB", 0);
    Facts f;
    f.allLabels = true;
    if (angle == 90) {
        f.sentences =
            QStringLiteral("It shows arms BA and BC meeting at B, with a small square in the corner "
                           "at B.");
        f.covered = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        return f;
    }
    if (angle == 180) {
        f.sentences =
            QStringLiteral("It shows a straight line from A through O to B, with an arc over O from "
                           "one side of the line to the other.");
        f.covered = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("O")};
        return f;
    }
    if (angle == 360) {
        f.sentences = QStringLiteral("It shows a line from O to A, with an arc all the way round O, back to "
                                     "the line.");
        f.covered = {QStringLiteral("A"), QStringLiteral("O")};
        return f;
    }
    const int first = t.Int(u"GetIndex", 1);
    const QString arm1 = Letter(first), vertex = Letter(first + 1), arm2 = Letter(first + 2);
    if (arm1.isEmpty() || arm2.isEmpty()) return std::nullopt;
    f.sentences = QStringLiteral("It shows arms %1%2 and %1%3 meeting at %1, with an arc at %1 marking the "
                                 "angle between them: %4 degrees.")
                      .arg(vertex, arm1, arm2, fw::CStr(std::abs(angle)));
    f.covered = {vertex, arm2, arm1};
    return f;
}

// Three lines from one point, one of them straight down: the angles between them, which
// go all the way round the point.
std::optional<Facts> AnglesAtAPoint(const TagReader& t, const QString&) {
    Facts f;
    QStringList said;
    AddMark(f, said, t.Str(u"LabelAngleA"), QStringLiteral("at the top between the two upper lines"));
    AddMark(f, said, t.Str(u"LabelAngleC"), QStringLiteral("at the left"));
    AddMark(f, said, t.Str(u"LabelAngleB"), QStringLiteral("at the right"));
    if (said.isEmpty()) return std::nullopt;
    f.sentences = QStringLiteral("It shows three lines from one point, one of them going straight down, with "
                                 "the angles between them all the way round the point: ") +
                  said.join(QStringLiteral(", ")) + u'.';
    return f;
}

// ---- Quadrilaterals ---------------------------------------------------------------

// A rectangle with its sides' labels where they stand, its corners' letters, and the marks
// its painter always draws: a square in each corner and ticks on opposite sides alike.
std::optional<Facts> RectangleSides(const TagReader& t, const QString&) {
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i m!i"));
    QString right = t.Str(u"Label4");
    if (right.isEmpty()) right = QStringLiteral("w = ") + t.Str(u"SideLength") + unit;
    QString bottom = t.Str(u"Label3");
    if (bottom.isEmpty()) bottom = QStringLiteral("l = ") + t.Str(u"SideWidth") + unit;
    Facts f;
    QStringList sides;
    const auto side = [&](const QString& label, const char* where) {
        const QString spoken = Said(label);
        if (spoken.isEmpty()) return;
        sides << QStringLiteral("the %1 side marked %2").arg(QLatin1String(where), spoken);
        f.covered << spoken;
    };
    side(t.Str(u"Label2"), "top");
    side(bottom, "bottom");
    side(t.Str(u"Label1"), "left");
    side(right, "right");
    QString sentences;
    if (!sides.isEmpty()) sentences = QStringLiteral("It shows ") + sides.join(QStringLiteral(", ")) + u'.';
    const int first = t.Int(u"GetIndex", 0);
    if (first > 0 && !Letter(first).isEmpty() && !Letter(first + 3).isEmpty()) {
        sentences +=
            QStringLiteral(" The corners are %1 at the bottom left, %2 at the bottom right, %3 at the "
                           "top right and %4 at the top left.")
                .arg(Letter(first), Letter(first + 1), Letter(first + 2), Letter(first + 3));
        for (int k = 0; k < 4; ++k)
            f.covered << Letter(first + k);
    }
    sentences += QStringLiteral(" Each corner is marked as a right angle; the top and bottom sides are "
                                "marked equal, and so are the left and right sides.");
    f.sentences = sentences.trimmed();
    return f;
}

std::optional<Facts> Quadrilateral(const TagReader& t, const QString&) {
    Facts f;
    QStringList said;
    AddMark(f, said, t.Str(u"AngBaseL") + QStringLiteral("!d"), QStringLiteral("at the bottom left corner"));
    AddMark(f, said, t.Str(u"AngTopL") + QStringLiteral("!d"), QStringLiteral("at the top left corner"));
    AddMark(f, said, t.Str(u"AngBaseR") + QStringLiteral("!d"), QStringLiteral("at the bottom right corner"));
    AddMark(f, said, t.Str(u"AngTopR") + QStringLiteral("!d"), QStringLiteral("at the top right corner"));
    if (said.isEmpty()) return std::nullopt;
    f.sentences = QStringLiteral("It shows ") + said.join(QStringLiteral(", ")) + u'.';
    return f;
}

std::optional<Facts> Trapezium(const TagReader& t, const QString&) {
    const int nT = fw::ToInteger(t.Dbl(u"AngleTheta", 0)), nB = fw::ToInteger(t.Dbl(u"AngleBeta", 0));
    const int first = t.Int(u"GetIndex", 1);
    const bool letters =
        t.Bool(u"ShowVertLabels", true) && !Letter(first).isEmpty() && !Letter(first + 3).isEmpty();
    Facts f;
    QString corner[4] = {QStringLiteral("the bottom left corner"), QStringLiteral("the bottom right corner"),
                         QStringLiteral("the top left corner"), QStringLiteral("the top right corner")};
    if (letters)
        for (int k = 0; k < 4; ++k) {
            corner[k] = Letter(first + k);
            f.covered << corner[k];
        }
    QStringList said;
    const QString deg = QStringLiteral("!d");
    auto mark = [&](QStringView show, QStringView tag, int whole, int k) {
        if (!t.Bool(show, true)) return;
        QString text = t.Str(tag);
        if (text.isEmpty()) text = QString::number(whole) + deg;
        AddMark(f, said, text, QStringLiteral("at ") + corner[k]);
    };
    mark(u"ShowBaseAngle1", u"BaseLabel1", nT, 0);
    mark(u"ShowRoofAngle1", u"RoofLabel1", 180 - nT, 2);
    mark(u"ShowBaseAngle2", u"BaseLabel2", 180 - nB, 1);
    mark(u"ShowRoofAngle2", u"RoofLabel2", nB, 3);
    QStringList sentences;
    if (!said.isEmpty()) sentences << QStringLiteral("It shows ") + said.join(QStringLiteral(", ")) + u'.';
    // The base and the roof carry arrows; so do the slanting sides when they are
    // parallel too.
    if (letters) {
        sentences << QStringLiteral("%1%2 is marked parallel to %3%4.")
                         .arg(corner[0], corner[1], corner[2], corner[3]);
        if (nT == nB)
            sentences << QStringLiteral("%1%2 is marked parallel to %3%4.")
                             .arg(corner[0], corner[2], corner[1], corner[3]);
    } else {
        sentences << (nT == nB ? QStringLiteral("Both pairs of opposite sides are marked parallel.")
                               : QStringLiteral("The top and the bottom are marked parallel."));
    }
    f.sentences = sentences.join(QLatin1Char(' '));
    return f;
}

std::optional<Facts> Kite(const TagReader& t, const QString&) {
    Facts f;
    QStringList said;
    AddMark(f, said, t.Str(u"LabelLeftAngle"), QStringLiteral("at the left corner"));
    AddMark(f, said, t.Str(u"LabelRightAngle"), QStringLiteral("at the right corner"));
    if (said.isEmpty()) return std::nullopt;
    f.sentences = QStringLiteral("It shows ") + said.join(QStringLiteral(", ")) + u'.';
    return f;
}

// ---- A bearing line on the compass ---------------------------------------------------

std::optional<Facts> BearingLine(const TagReader& t, const QString&) {
    // The figure of a line to a point with its angle from one axis; the compass's other
    // figures say what they show by their labels.
    const int nearNS = t.Int(u"AngNearNS", 0), nearWE = t.Int(u"AngNearWE", 0);
    if (t.Int(u"AngleA", 0) >= 1 || (nearNS < 1 && nearWE < 1)) return std::nullopt;
    const QString direction = t.Str(u"Direction", QStringLiteral("NE")).toUpper();
    const bool south = direction == u"SE" || direction == u"SW";
    const bool west = direction == u"NW" || direction == u"SW";
    const QString point = Letter(15); // the apex of the figure's triangle
    const QString mark = QString::number(nearWE >= 1 ? nearWE : nearNS) + QStringLiteral("!d");
    const QString from = nearWE >= 1 ? (west ? QStringLiteral("west") : QStringLiteral("east"))
                                     : (south ? QStringLiteral("south") : QStringLiteral("north"));
    Facts f;
    f.covered << Said(mark) << point;
    f.sentences =
        QStringLiteral("It shows %1 to the %2-%3 of the centre, the angle between %4 and the line to %1 "
                       "marked %5.")
            .arg(point, south ? QStringLiteral("south") : QStringLiteral("north"),
                 west ? QStringLiteral("west") : QStringLiteral("east"), from, Said(mark));
    return f;
}

struct Reader {
    QStringView objectName;
    std::optional<Facts> (*facts)(const TagReader&, const QString&);
};

const Reader kReaders[] = {
    {u"Table", &Table},
    {u"CongruentDegreeTriangle", &Triangle},
    {u"NumberLine2", &NumberLineArrow},
    {u"Graph", &LetteredPoints},
    {u"GeometricLines", &ParallelLines},
    {u"VertOppAngles", &CrossingLines},
    {u"AngleType", &SingleAngle},
    {u"PointAngles", &AnglesAtAPoint},
    {u"Rectangle", &RectangleSides},
    {u"Quadrilateral2", &Quadrilateral},
    {u"Trapezium", &Trapezium},
    {u"Kite", &Kite},
    {u"Compass", &BearingLine},
};

} // namespace

QString AngleMark(const QString& label) {
    const QString spoken = Said(label);
    static const QRegularExpression pronumeral(QStringLiteral("^([A-Za-z]) degrees$"));
    // "z°" is "angle z"; a size or an expression keeps its degrees.
    if (const auto m = pronumeral.match(spoken); m.hasMatch())
        return QStringLiteral("angle ") + m.captured(1);
    return QStringLiteral("angle ") + spoken;
}

std::optional<Facts> FactsOf(QStringView objectName, const TagReader& tags, const QString& question) {
    for (const Reader& r : kReaders)
        if (objectName.compare(r.objectName, Qt::CaseInsensitive) == 0) return r.facts(tags, question);
    return std::nullopt;
}

} // namespace SpokenDiagrams
