#pragma once
// The words of the spoken form of the markup, kept as data: the sign codes, the units
// read after a number and what each diagram object shows.
#include <QStringView>
#include <span>

namespace SpokenTables {

struct SignWord {
    QStringView code;
    QStringView words;
};

struct UnitWord {
    QStringView unit; // as written, letter case counting
    QStringView one;  // after the number 1
    QStringView many;
};

struct DiagramKindWord {
    QStringView objectName;
    QStringView shows;
};

// What a drawing gives without writing it as a label, told from its tags: each "{Tag}"
// stands for the tag's value, each "{Tag;pairs}" for a list "name;value;..." said
// "name at value, ...", and each "{Tag;cube|cubes}" for the number with its noun,
// singular for 1.
struct DiagramFactWords {
    QStringView objectName;
    QStringView facts;
};

std::span<const SignWord> SignWords();
std::span<const DiagramFactWords> DiagramFacts();
std::span<const UnitWord> UnitWords();
std::span<const DiagramKindWord> DiagramKinds();

} // namespace SpokenTables
