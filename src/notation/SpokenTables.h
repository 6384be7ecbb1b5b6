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

std::span<const SignWord> SignWords();
std::span<const UnitWord> UnitWords();
std::span<const DiagramKindWord> DiagramKinds();

} // namespace SpokenTables
