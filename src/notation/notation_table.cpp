#include "NotationTables.h"

#include "NotationText.h"

#include <QString>

namespace NotationTables {

const std::array<QStringView, 21> kSmallLabelCodes = {
    u"QRAT9",  u"QSLG3",  u"QIND39", u"QIND40", u"QPAR1",  u"QQFU22", u"QPAR2",
    u"QQFU23", u"QPAR3",  u"QQFU24", u"QPAR4",  u"QQFU25", u"QPAR5",  u"QQFU26",
    u"QPAR20", u"QQFU27", u"QPAR7",  u"QPAR8",  u"QPAR9",  u"QSTA12", u"QRAP15",
};

const std::array<QStringView, 9> kRelationSigns = {
    u"= ", u"!v", u"< ", u"> ", u"!l", u"!g", u"!z", u"!c", u"#a",
};

const std::array<QStringView, 10> kRelationLineWords = {
    u"= ", u"!v", u"< ", u"> ", u"!l", u"!g", u"!n", u"!z", u"!c", u"#a",
};

bool IsSmallLabelCode(const QString& code) {
    for (QStringView c : kSmallLabelCodes)
        if (NotationText::Is(code, c)) return true;
    return false;
}

bool IsRelationSign(QStringView token) {
    // Every sign is two characters from one of these, which have no case: most tokens
    // are told apart here, before the table.
    if (token.size() != 2) return false;
    switch (token[0].unicode()) {
    case u'=':
    case u'!':
    case u'<':
    case u'>':
    case u'#':
        break;
    default:
        return false;
    }
    for (QStringView c : kRelationSigns)
        if (NotationText::Is(token, c)) return true;
    return false;
}

} // namespace NotationTables
