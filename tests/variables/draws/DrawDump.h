#pragma once
// A record of what the draws of one question code produce: every pass of the retry loop
// (values, letters, sign and the scratch the draws leave) for sets of the code under a
// few seeds in every edition, first with every pass accepted (the draw alone) and then
// with the real acceptance rules. Two builds that draw alike give the same record byte
// for byte; the checked-in fixture holds one hash of the record per code.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace DrawDump {

// The items of a set (1 to kItems), the seeds (1 to kSeeds) and the editions drawn.
inline constexpr int kItems = 40;
inline constexpr int kSeeds = 5;
QStringList Editions();

// The whole record of one code.
QByteArray Record(const QString& code);
// Its hash: 16 hexadecimal digits.
QByteArray Hash(const QString& code);

// The fixture beside the tests: one "CODE HASH" line per code, in the order of the
// question-code table.
QString FixturePath(const QString& sourceDir);
// "CODE HASH" lines for the codes given.
QByteArray HashLines(const QStringList& codes);

} // namespace DrawDump
