#pragma once
// Code lists of the notation markup, kept as data.
#include <QStringView>
#include <array>

namespace NotationTables {

// Question codes whose diagram labels are drawn at 10 x scale (raise offset 7 x scale)
// instead of 13 x scale.
extern const std::array<QStringView, 21> kSmallLabelCodes;

// Signs on which the lines of a segment are aligned: the last token of a step is
// compared with these (the space after "=", "<" and ">" completes the sign).
extern const std::array<QStringView, 9> kRelationSigns;

// Words that make a line a relation line on worksheets and solution sheets: the signs
// and the intersection sign.
extern const std::array<QStringView, 10> kRelationLineWords;

bool IsSmallLabelCode(const QString& code);
bool IsRelationSign(QStringView token);

} // namespace NotationTables
