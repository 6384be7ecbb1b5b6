#pragma once
// The writers of the data-display objects that generators put into graphics strings
// (text only, Qt Core): each returns "<o>" + name + "</o>" followed by its pairs in a
// fixed order.
#include <QString>

namespace ObjectsModule {

// CompQuan: XPos, YPos, Quan1, Quan2, NumQuan1, NumQuan2 (the sides and the number of
// shapes of each row); no extra pairs.
QString ParamCompQuan(int xPos, int yPos, int quan1, int quan2, int numQuan1, int numQuan2);

} // namespace ObjectsModule
