/*
 * Builds the text of one CompQuan object from six integers, which go out unchecked in the order
 * the header fixes.
 */
#include "DisplayParams.h"

#include "MLMarkup.h"

namespace ObjectsModule {

QString ParamCompQuan(int xPos, int yPos, int quan1, int quan2, int numQuan1, int numQuan2) {
    return QStringLiteral("<o>CompQuan</o>") + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("Quan1", quan1) + MLInp("Quan2", quan2) + MLInp("NumQuan1", numQuan1) +
           MLInp("NumQuan2", numQuan2);
}

} // namespace ObjectsModule
