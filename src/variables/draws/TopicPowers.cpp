// Topic procedures of powers, roots and indices.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

void FivePowers() {
    auto& k = K();
    EnsureStatsArray(10, 2);
    const int row = k.iLoop;
    for (k.q = 1; k.q <= 5; ++k.q) {
        const int base = GNum(8, 2, 1);
        const int exponent = GNum(5, 2, 1);
        k.StatsArray(2 * k.q - 1, 1, row) = base;
        k.StatsArray(2 * k.q, 1, row) = exponent;
        k.StatsArray(2 * k.q - 1, 2, row) = base;
        k.StatsArray(2 * k.q, 2, row) = exponent;
        YieldTurn();
    }
    const auto power = [&](int entry) {
        return DrawUF::Power(k.StatsArray(entry, 1, row), k.StatsArray(entry + 1, 1, row));
    };
    k.y = power(1);
    k.z = power(3);
    k.u = power(5);
    k.v = power(7);
    k.w = power(9);
}

// The power's base is the number y (s = 1, with RL1 = "a") or a random letter in RL1.
void BaseRule(int sign, int n, int lo) {
    auto& k = K();
    if (sign == 1) {
        SetY(n, lo, 1);
        k.RL1 = QStringLiteral("a");
    } else {
        k.y = 1;
        RandomVariableGenerator(0);
        k.RL1 = k.RL;
    }
}

void IndexRule20() {
    auto& k = K();
    if (Item() <= 8)
        k.y = NoModZero(4);
    else
        SetY(4, 1, 1);
    SetZ(11, 2, 1);
    if (k.y == 3) {
        SetU(11, 2, 1);
        SetV(11, 2, 1);
    } else {
        k.u = 1;
        k.v = 1;
    }
    TwoRLS();
}

void IndexRule27() {
    auto& k = K();
    if (Odd()) {
        SetY(3, 2, 1);
        k.z = RandSign(3, 1);
        k.u = RandSign(3, 1);
        k.v = RandSign(3, 1);
        k.w = RandSign(1, 1);
        k.t = 1;
    } else {
        SetY(4, 2, 1);
        SetZ(4, 2, 1);
        k.u = RandSign(3, 1);
        k.v = RandSign(3, 1);
        k.w = RandSign(3, 1);
        k.t = RandSign(3, 1);
    }
    TwoRLS();
}

void IndexRule40() {
    auto& k = K();
    const int i = Item();
    if (i == 1 || i == 4) {
        SetY(10, 1, 1000);
        if (i == 1)
            SetZ(4, 10, 1);
        else
            SetZ(5, 5, 1);
        SetU(5, 1, 5);
        SetV(5, 1, 5);
        k.t = i == 1 ? 60 : 5;
    }
    k.w = i;
}

} // namespace

const DrawTable& TableQROO() {
    static const DrawTable table{
        {{"QROO1", "QPTH10"}, [] { SetY(Item() <= 7 ? 12 : 20, 1, 1); }},
        {{"QROO2", "QPTH12"},
         [] {
             auto& k = K();
             k.z = (ItemIsVersion("year7") || ItemIsVersion("year8")) ? 1 : k.RSign;
             SetY(880, 110, 1);
         }},
        {{"QROO3", "QPTH18", "QROO5", "QPTH14", "QROO9", "QPTH16"}, {{Into::y, 30, 1, -1}}},
        {{"QROO4", "QPTH13", "QROO8", "QPTH15", "QROO10", "QPTH17", "QROO11", "QPTH11"},
         {{Into::y, 30, 1, 1}}},
        {{"QROO13"},
         [] {
             SetY(11, 2, 1);
             K().z = 2;
             K().u = 1;
         }},
        {{"QROO15"}, [] { SetY(Item() <= 5 ? 9 : 19, 2, 1); }},
        {{"QROO16"},
         [] {
             auto& k = K();
             const int n = Item() <= 10 ? 9 : 19;
             SetU(n, 2, 1);
             SetV(n, 2, 1);
             const int i = Item();
             const bool ascending = i <= 5 || (i >= 11 && Odd());
             k.y = ascending ? std::min(k.u, k.v) : std::max(k.u, k.v);
             k.z = ascending ? std::max(k.u, k.v) : std::min(k.u, k.v);
         }},
        {{"QROO20"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::u, 3, 2, 1}, {Into::v, 3, 2, 1}}},
        {{"QROO21", "QROO22"}, FivePowers},
    };
    return table;
}
void VarQROO() {
    TableQROO().Run();
}

const DrawTable& TableQIND() {
    static const DrawTable table{
        {{"QIND1"},
         [] {
             auto& k = K();
             k.u = k.RSign;
             SetZ(10, 2, 1);
             BaseRule(k.u, 10, 2);
         }},
        {{"QIND2"}, {{Into::y, 8, 2, 1}, {Into::z, 5, 2, 1}}},
        {{"QIND3"}, {{Into::y, 8, 2, 1}, {Into::z, 6, 1, 1}, {Into::u, 6, 1, 1}}},
        {{"QIND4"},
         [] {
             DrawPicks({{Into::y, 7, 1, 1}, {Into::z, 8, 1, 1}});
             RandomVariableGenerator(0);
             K().RL1 = K().RL;
         }},
        {{"QIND5", "QIND7"},
         [] {
             DrawPicks({{Into::y, 8, 2, 1},
                        {Into::z, 8, 2, 1},
                        {Into::u, 9, 1, 1},
                        {Into::v, 9, 1, 1},
                        {Into::w, 9, 1, 1},
                        {Into::t, 9, 1, 1}});
             TwoRLS();
         }},
        {{"QIND6"},
         [] {
             K().v = K().RSign;
             BaseRule(K().RSign, 8, 2);
             DrawPicks({{Into::z, 12, 1, 1}, {Into::u, 6, 2, 1}});
         }},
        {{"QIND8"},
         [] {
             auto& k = K();
             k.w = k.RSign;
             BaseRule(k.RSign, 8, 2);
             SetZ(6, 2, 1);
             SetU(6, k.z + 1, 1);
             SetV(6, 1, 1);
         }},
        {{"QIND9"},
         [] {
             auto& k = K();
             DrawPicks({{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::w, 5, 2, 1}, {Into::t, 5, 2, 1}});
             SetU(6, k.w + 1, 1);
             SetV(6, 1, 1);
             SetR(6, k.t + 1, 1);
             SetS(6, 1, 1);
             TwoRLS();
         }},
        {{"QIND10"},
         [] {
             auto& k = K();
             DrawPicks({{Into::y, 5, 2, 1}, {Into::t, 5, 2, 1}, {Into::z, 5, 2, 1}, {Into::w, 5, 2, 1}});
             SetU(3, k.y + 1, 1);
             SetV(3, k.z + 1, 1);
             SetR(3, k.t + 1, 1);
             SetS(3, k.w + 1, 1);
             TwoRLS();
         }},
        {{"QIND11"},
         [] {
             K().v = K().RSign;
             BaseRule(K().RSign, 8, 2);
             DrawPicks({{Into::z, 8, 2, 1}, {Into::u, 8, 2, 1}});
         }},
        {{"QIND12"},
         [] {
             DrawPicks({{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::u, 8, 2, 1}});
             RandomVariableGenerator(0);
             K().RL1 = K().RL;
         }},
        {{"QIND13"},
         [] {
             DrawPicks({{Into::y, 5, 2, 1}, {Into::z, 5, 2, 1}, {Into::u, 5, 2, 1}, {Into::v, 5, 2, 1}});
             RandomVariableGenerator(0);
             K().RL1 = K().RL;
         }},
        {{"QIND14"},
         [] {
             DrawPicks({{Into::y, 5, 2, 1},
                        {Into::z, 5, 3, 1},
                        {Into::u, 5, 2, 1},
                        {Into::v, 5, 3, 1},
                        {Into::w, 6, 1, 1},
                        {Into::t, 6, 1, 1},
                        {Into::r, 3, 2, 1}});
             TwoRLS();
         }},
        {{"QIND15", "QIND17"},
         [] {
             DrawPicks({{Into::y, 9, 1, 1}, {Into::z, 9, 1, 1}, {Into::u, 8, 2, 1}});
             TwoRLS();
         }},
        {{"QIND16"},
         [] {
             DrawPicks({{Into::y, 9, 1, 1}, {Into::z, 9, 1, 1}, {Into::u, 3, 2, 1}, {Into::v, 2, 5, 1}});
             TwoRLS();
         }},
        {{"QIND18"},
         [] {
             DrawPicks({{Into::y, 8, 2, 1},
                        {Into::z, 5, 1, 1},
                        {Into::u, 5, 1, 1},
                        {Into::v, 8, 2, 1},
                        {Into::w, 3, 2, 1},
                        {Into::t, 3, 2, 1},
                        {Into::r, 3, 2, 1},
                        {Into::s, 8, 2, 1}});
             TwoRLS();
         }},
        {{"QIND20"}, IndexRule20},
        {{"QIND22"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::u, 9, 1, 1}, {Into::v, 9, 1, 1}}},
        {{"QIND23"},
         [] {
             auto& k = K();
             const int m = ItemMod(10);
             if (m >= 1 && m <= 5) {
                 k.u = k.RSign;
                 SetZ(11, 2, 1);
                 BaseRule(k.u, 11, 2);
             } else {
                 DrawPicks({{Into::y, 8, 2, 1}, {Into::z, 5, 2, 1}});
                 k.u = 0;
             }
         }},
        {{"QIND24"},
         [] {
             DrawPicks({{Into::y, 5, 2, 1},
                        {Into::z, 5, 2, 1},
                        {Into::u, 5, 2, 1},
                        {Into::v, 5, 2, 1},
                        {Into::w, 5, 2, 1},
                        {Into::t, 5, 2, 1},
                        {Into::r, 5, 2, 1},
                        {Into::s, 5, 2, 1}});
             TwoRLS();
         }},
        {{"QIND25"},
         [] {
             switch (ItemMod(4)) {
             case 1:
             case 2:
                 DrawPicks({{Into::y, 9, 2, 1}, {Into::z, 3, 1, 1}});
                 K().u = 1;
                 break;
             case 3:
                 DrawPicks({{Into::y, 5, 2, 1}, {Into::z, 3, 1, 1}, {Into::u, 5, 2, 1}});
                 break;
             default:
                 DrawPicks({{Into::y, 3, 2, 1}, {Into::z, 3, 1, 1}, {Into::u, 3, 1, 1}});
                 break;
             }
         }},
        {{"QIND26"},
         [] {
             SetY(8, 2, 1);
             if (ItemMod(3) == 1)
                 K().z = 1;
             else
                 SetZ(8, 2, 1);
         }},
        {{"QIND27"}, IndexRule27},
        {{"QIND28"}, {{Into::y, 89, 11, 1}, {Into::z, 89, 11, 1}, {Into::u, 3, 2, 1}, {Into::v, 3, 2, 1}}},
        {{"QIND34"},
         [] {
             auto& k = K();
             k.y = 1;
             k.z = 1;
             SetU(8, 2, 1);
             TwoRLS();
             if (Item() <= 5)
                 k.v = 1;
             else {
                 SetV(8, 2, 1);
                 k.RL1 = QString::number(k.v);
             }
         }},
        {{"QIND39"},
         [] {
             SetY(3, 2, 1);
             K().z = RandSign(1, 1);
         }},
        {{"QIND40"}, IndexRule40},
        {{"QIND41"}, [] { SetY(ItemMod(3) == 1 ? 5 : 7, ItemMod(3) == 1 ? 5 : 3, 1); }},
        {{"QIND42"},
         [] {
             SetY(ItemMod(3) == 1 ? 5 : 7, ItemMod(3) == 1 ? 5 : 3, 1);
             K().y = -K().y;
         }},
    };
    return table;
}
void VarQIND() {
    TableQIND().Run();
}

} // namespace AlgebraCompKestal
