// The question codes with layout and row rules of their own, as data.
#include "FormatModuleCodeLists.h"

#include "fw_strings.h"

namespace FormatModuleCodes {
namespace {

// clang-format off
constexpr const char* kEmptyLine[] = {
    "QIND6", "QIND7", "QREX1", "QIND8", "QIND9", "QREX2", "QIND10", "QIND12",
    "QIND14", "QIND17", "QIND18", "QIND24", "QREX13", "QREX14", "QREX15", "QREX16",
    "QREX19", "QREX17", "QREX20", "QREX18", "QREX21", "QFDE16", "QFDE60", "QTOF14",
    "QFDE61", "QTOF15", "QFDE59", "QTOF13", "QSIM13", "QQFU21", "QPRO11", "QVOL12",
    "QPER65",
};

// Keep the comma after each code in these arrays: C++ joins adjacent literals, so "QTDL21" "QPTH3"
// without one would become a single entry that matches neither code.
constexpr const char* kKeep[] = {
    "QTDL21", "QPTH3",
};

constexpr const char* kOwn[] = {
    "QSLG17", "QSUR1", "QSUR2", "QSUR3",
};

// No code stands in more than one of kBlank3, kBlank5 and kBlank7, so the order in which the three
// are asked cannot change the outcome; moving a code means removing it from its old list.
constexpr const char* kBlank3[] = {
    "QGEO36", "QPOL8", "QGEO43", "QGEO14", "QPOL10", "QGEO16", "QGEO17", "QPOL14",
    "QPER25", "QPER26", "QPER27", "QAOP24", "QAOP26", "QPER41", "QAOP27", "QPER42",
    "QRAT8", "QTDL23", "QPTH1", "QPTH2", "QPTH8", "QPTH7", "QPER8", "QTRI3",
    "QTRI4", "QTRI5", "QTRI6", "QTRI7", "QTRI8", "QTRI10", "QTRI11", "QTRI12",
    "QTRI13", "QTRI14", "QTRI15", "QTRI18", "QTRI21", "QTRI22", "QTRI23", "QSLG2",
    "QSLG10", "QPAR17", "QRAP12", "QGEO13", "QGEO20",
};

constexpr const char* kBlank5[] = {
    "QSLG25", "QSLG12", "QGEO4", "QGEO2", "QGEO9", "QGEO26", "QGEO23", "QGEO24",
    "QGEO46", "QGEO50", "QGEO51", "QGEO52",
};

constexpr const char* kBlank7[] = {
    "QSLG15", "QRAT9", "QSLG21", "QIND40",
};

constexpr const char* kDrawn18[] = {
    "QSLG14", "QSLG23", "QSLG24", "QSLG26", "QINT1", "QINT2", "QPOL16", "QPOL17",
    "QPOL18", "QPOL19", "QSTA17", "QSTA19", "QSLG5", "QSLG8", "QSLG13", "QSLG6",
    "QSTA13",
};

// Shares no code with kDrawn18, but QPAR10, QPAR11 and QPAR18 are in kAlign too, so an entry here
// does not exclude the code from the other lists.
constexpr const char* kDrawn19[] = {
    "QSLG3", "QIND39", "QPAR1", "QQFU22", "QPAR2", "QQFU23", "QPAR3", "QQFU24",
    "QPAR4", "QQFU25", "QPAR5", "QQFU26", "QPAR20", "QQFU27", "QPAR6", "QQFU28",
    "QPAR7", "QPAR8", "QPAR9", "QPAR10", "QPAR11", "QPAR18", "QPAR19",
};

// Some codes, such as QIND17 and QPRO11, are also in kEmptyLine; the lists are independent, and an
// edit to one leaves the other as it was.
constexpr const char* kBreak[] = {
    "QPAI1", "QPAI23", "QPAI2", "QPAI24", "QPAI3", "QPAI25", "QARI10", "QARI20",
    "QARI11", "QARI12", "QARI21", "QARI13", "QARI22", "QARI14", "QARI15", "QARI16",
    "QARI17", "QARI23", "QTDL25", "QTDL26", "QTDL28", "QTDL29", "QTDL30", "QTDL31",
    "QTDL32", "QTDL33", "QTDL34", "QTDL36", "QTDL46", "QTDL47", "QTDL43", "QDEC3",
    "QFDE25", "QFDE27", "QDEC1", "QIND17", "QPRO5", "QPRO6", "QPRO7", "QPRO8",
    "QPRO9", "QPRO11", "QPRO14", "QPRO17", "QSUR18", "QREX4", "QREX5", "QREX6",
    "QREX7", "QREX8", "QREX12", "QREX13", "QREX14", "QREX15", "QREX16", "QREX19",
    "QREX17", "QREX20", "QREX18", "QREX21", "QFDE49", "QTOF3", "QFDE50", "QTOF4",
    "QFDE52", "QTOF6", "QFDE53", "QTOF7", "QFDE54", "QTOF8", "QFDE55", "QTOF9",
    "QFDE56", "QTOF10", "QFDE59", "QTOF13", "QIND25", "QIND26", "QIND27", "QPRO15",
};

constexpr const char* kAlign[] = {
    "QFAC41", "QWHO22", "QTDL53", "QFAC42", "QWHO23", "QTDL54", "QQFU1", "QQFU2",
    "QQFU3", "QQFU4", "QQFU5", "QQFU6", "QQFU7", "QQFU8", "QQFU9", "QQFU10",
    "QQFU11", "QQFU12", "QQFU13", "QQFU14", "QQFU15", "QQFU16", "QQFU17", "QQFU18",
    "QQFU19", "QQFU20", "QQFU21", "QPAR10", "QPAR11", "QPAR13", "QPAR14", "QPAR15",
    "QPAR16", "QPAR17", "QPAR18",
};

// clang-format on

} // namespace

// Asked for every question with lists of many codes: each entry is compared as it is
// stored, without making a text of it, and only where the lengths agree (texts equal
// ignoring case have the same length).
bool InList(CodeList list, const QString& code) {
    // The search ends at the first match, so neither the order of a list nor a repeated entry
    // affects the result. An empty code finds nothing in the lists above, as they hold no empty
    // entry.
    for (const char* entry : list) {
        const QLatin1StringView e(entry);
        // Only whole codes match: "qind10" finds "QIND10", while "QIND1" (5 characters) fails the
        // size test against "QIND10" (6) and differs from "QIND6" in its last character.
        if (e.size() == code.size() && code.compare(e, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// The arrays behind these functions live as long as the program, so a list that refers to one
// stays valid after the return; a local array would not.
CodeList EmptyLineBeforeChoices() {
    return kEmptyLine;
}
CodeList ChoicesKeptOnSheets() {
    return kKeep;
}
CodeList OwnChoices() {
    return kOwn;
}
// The list carries codes only; the row count appears nowhere in its data.
CodeList ThreeBlankRows() {
    return kBlank3;
}
CodeList FiveBlankRows() {
    return kBlank5;
}
CodeList SevenBlankRows() {
    return kBlank7;
}
CodeList DrawnChoices18Rows() {
    return kDrawn18;
}
CodeList DrawnChoices19Rows() {
    return kDrawn19;
}
CodeList ResponseOnNewLine() {
    return kBreak;
}
CodeList AlignedAnswerPart() {
    return kAlign;
}

} // namespace FormatModuleCodes
