// Topic procedures of algebra: the distributive law, equations and straight-line graphs.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

QString LetterOrX(bool x) {
    return x ? QStringLiteral("x") : RanVarGen(0);
}

// --- The distributive law -----------------------------------------------------------

void Tdl17() {
    auto& k = K();
    SetY(10, 1, 1);
    k.z = RandSign(10, 1);
    k.u = RandSign(10, 1);
    k.v = RandSign(10, 1);
    k.w = 1;
    switch (ItemMod(5)) {
    case 1:
    case 4:
        k.v = 1;
        break;
    case 2:
        k.w = RandSign(10, 1);
        break;
    case 3:
        k.y = RandSign(10, 1);
        k.v = 1;
        break;
    default:
        break;
    }
    TwoRLS();
    k.RL3 = RanVarGen(0);
}

// Items 1 and 3 of every four draw u again with a sign, item 4 draws y again with a sign.
void SignOneTermByItem() {
    auto& k = K();
    const int m = ItemMod(4);
    if (m == 1 || m == 3)
        k.u = RandSign(12, 1);
    else if (m == 0)
        k.y = RandSign(12, 1);
}

// z, u and v signed from 1 to 12; odd items make v 1 and keep w 1, even items draw w
// signed; then two letters.
void SignedTermsAndLetters() {
    auto& k = K();
    k.z = RandSign(12, 1);
    k.u = RandSign(12, 1);
    k.v = RandSign(12, 1);
    k.w = 1;
    if (Odd())
        k.v = 1;
    else
        k.w = RandSign(12, 1);
    TwoRLS();
}

void Tdl33() {
    SetY(12, 1, 1);
    SetZ(12, 1, 1);
    SetU(12, 1, 1);
    SignOneTermByItem();
    K().RL1 = LetterOrX(Item() <= 4);
}

void Tdl34() {
    auto& k = K();
    SetY(30, 1, 1);
    SetZ(30, 1, 1);
    SetU(20, 1, 1);
    SetV(20, 1, 1);
    k.RL1 = QStringLiteral("x");
    if (ItemMod(4) == 3) {
        k.u = RandSign(20, 1);
        k.v = RandSign(20, 1);
    }
}

void Tdl35() {
    SetY(12, 1, 1);
    SignedTermsAndLetters();
}

void NeighbourLetters(int position) {
    K().RL1 = RanVarGen(position);
    K().RL2 = RanVarGen(position + 1);
}

void Tdl41Letters() {
    auto& k = K();
    SetV(5, 18, 1);
    SetW(5, 18, 1);
    NeighbourLetters(k.v);
    k.RL3 = RanVarGen(k.w);
    k.RL4 = RanVarGen(k.w + 1);
}

void Tdl48() {
    auto& k = K();
    k.ThreeVar = true;
    k.FourVar = false;
    k.FiveVar = false;
    SetY(12, 1, 1);
    SetZ(12, 1, 1);
    SetU(12, 1, 1);
    const int q = ItemMod(20);
    if (q >= 1 && q <= 5) {
        k.RL1 = RanVarGen(0);
    } else if (q >= 6 && q <= 11) {
        SignOneTermByItem();
        k.RL1 = RanVarGen(0);
    } else if (q >= 12 && q <= 18) {
        k.ThreeVar = false;
        k.FourVar = true;
        Tdl34();
    } else {
        k.ThreeVar = false;
        k.FiveVar = true;
        SignedTermsAndLetters();
    }
}

void Tdl57() {
    auto& k = K();
    k.y = RandSign(11, 2);
    k.z = RandSign(11, 2);
    if (Item() <= 10) {
        k.TwoVar = true;
        k.ThreeVar = false;
        k.u = 1;
    } else {
        k.TwoVar = false;
        k.ThreeVar = true;
        SetU(11, 2, 1);
        k.FixedInt = DrawUF::SimplifyYZ(k.u, k.z);
        k.z = k.z / k.FixedInt;
        k.u = k.u / k.FixedInt;
    }
}

// --- Equations ----------------------------------------------------------------------

void Fde28() {
    auto& k = K();
    const int i = Item();
    const bool small = i <= 18 || (i >= 26 && ItemMod(5) != 0);
    const bool year7 = ItemIsVersion("year7");
    if (small) {
        SetY(12, 1, 1);
        if (year7)
            SetZ(12, k.y + 1, 1);
        else
            SetZ(12, 1, 1);
    } else {
        k.y = Composite(4, 1);
        const int tens = GNum(4, 1, 10);
        k.z = tens + GNum(9, year7 ? k.y + 1 : 1, 1);
    }
}

void Fde33() {
    auto& k = K();
    switch (ItemMod(4)) {
    case 1:
        SetY(7, 4, 1);
        SetZ(13, 8, 1);
        break;
    case 2:
        k.y = GNum(8, 1, 10);
        SetZ(21, 20, 1);
        break;
    default:
        k.y = GNum(241, 60, 10);
        k.z = GNum(241, 60, 10);
        SetU(22, 1, 1);
        break;
    }
}

void Fde37() {
    auto& k = K();
    k.z = ItemMod(2);
    SetY(31, 30, 1);
    SetU(3, 2, 1);
    SetV(12, 1, 1);
    if (Odd()) {
        SetT(2, 1, 1);
        if (k.t == 2) k.t = 3;
        k.r = k.y;
    } else {
        SetT(4, 1, 1);
        k.r = (k.t == 1 || k.t == 4) ? 180 - k.y : k.y;
    }
}

// --- Straight-line graphs -----------------------------------------------------------

// 1 for item 1, -1 for item 2, else a random sign.
int SignByItem() {
    if (Item() == 1) return 1;
    if (Item() == 2) return -1;
    return RandSign(1, 1);
}

void Slg16() {
    auto& k = K();
    SetY(3, 1, 1);
    SetZ(3, 1, 1);
    k.v = k.z;
    const int kind = GNum(5, 1, 1);
    k.RL1 = QString::number(kind);
    switch (kind) {
    case 1:
        SetY(5, 1, 1);
        SetZ(5, 1, 1);
        SetS(4, 2, 1);
        k.v = k.z;
        k.u = k.y + k.s;
        k.t = k.z + k.s;
        k.r = k.y;
        k.w = k.y + k.s;
        k.s = k.z + k.s;
        break;
    case 2:
        SetY(5, 1, 1);
        SetZ(5, 1, 1);
        k.v = k.z;
        RedrawWhile([&] {
            SetR(4, 2, 1);
            SetS(4, 2, 1);
            return k.r == k.s;
        });
        k.u = k.y + k.r;
        k.w = k.y + k.r;
        k.t = k.z + k.s;
        k.s = k.z + k.s;
        k.r = k.y;
        break;
    case 3:
        SetR(2, k.y + 1, 1);
        SetS(6, k.z + 2, 1);
        SetU(4, k.y + 2, 1);
        k.w = k.r + k.u - k.y;
        k.t = k.s;
        break;
    case 4:
        SetU(3, k.y + 5, 1);
        SetR(2, k.y + 1, 1);
        SetS(6, k.z + 2, 1);
        k.t = k.s;
        SetW(k.u - k.r - 2, k.r + 2, 1);
        break;
    default:
        SetU(6, k.y + 2, 1);
        k.w = int(std::floor((k.y + k.u) / 2.0));
        SetT(5, k.z + 3, 1);
        k.r = 1;
        k.s = 1;
        break;
    }
}

void Slg17() {
    auto& k = K();
    k.u = Item() == 1 ? -1 : (Item() == 2 ? 1 : RandSign(1, 1));
    SetY(5, 1, 1);
    SetZ(5, 1, 1);
    SetV(10, 1, 1);
    SetW(10, 1, 1);
    SetT(10, 1, 1);
    SetR(10, 1, 1);
    SetS(10, 1, 1);
}

void Slg21() {
    // Each value is 1 to 5 times a fresh +2 or -2; the sign is drawn before the value.
    const auto signedTwo = [](void (*setter)(int, int, int)) {
        const int step = RandSign(1, 2);
        setter(5, 1, step);
    };
    signedTwo(SetY);
    signedTwo(SetZ);
    signedTwo(SetU);
    signedTwo(SetV);
    signedTwo(SetW);
    signedTwo(SetT);
}

void Slg23() {
    auto& k = K();
    k.y = 1;
    k.z = RandSign(4, 1);
    const int i = Item();
    if (i == 1 || i == 2) {
        SetY(3, 2, 1);
        k.z = 0;
    } else if (i == 3 || i == 4) {
        SetY(4, 1, -1);
        k.z = 0;
    } else if (i == 5 || i == 6)
        SetZ(5, 1, 1);
    else if (i == 7 || i == 8)
        SetZ(5, 1, -1);
    else if (i == 9 || i == 10)
        k.y = 2;
    else if (i == 11 || i == 12)
        k.y = -2;
    else if (i == 13 || i == 14)
        k.y = RandSign(1, 3);
    else {
        k.y = RandSign(5, 1);
        k.z = RandSign(6, 1);
    }
}

void Slg24and25() {
    auto& k = K();
    k.y = RandSign(10, 1);
    if (IsCode("QSLG24"))
        k.z = (Item() - 1) / 5;
    else
        SetZ(2, 0, 1);
    const int size = std::abs(k.y);
    k.u = size <= 2 ? 1 : (size <= 6 ? 3 : 5);
}

void Slg26() {
    auto& k = K();
    const int i = Item();
    if (i <= 6) {
        k.y = k.RSign;
        k.z = RandSign(6, 1);
    } else if (i <= 10) {
        SetY(4, 2, 1);
        k.z = RandSign(5, 1);
    } else if (i <= 14) {
        SetY(4, 2, -1);
        k.z = RandSign(5, 1);
    } else if (i <= 20) {
        k.y = RandSign(4, 2);
        k.z = RandSign(5, 1);
    } else {
        k.y = RandSign(5, 1);
        k.z = RandSign(9, 1);
    }
}

} // namespace

const DrawTable& TableQTDL() {
    static const DrawTable table{
        {{"QTDL1", "QTDL2", "QTDL3"},
         [] {
             SetY(9, 2, 1);
             K().z = RandSign(9, 2);
         }},
        {{"QTDL4"},
         [] {
             SetY(9, 2, 1);
             SetZ(9, 2, 1);
             K().u = RandSign(8, 1);
             K().v = RandSign(8, 1);
         }},
        {{"QTDL5"},
         [] {
             SetZ(8, 2, 1);
             K().u = RandSign(8, 2);
             K().y = RandSign(8, 2);
         }},
        {{"QTDL6", "QTDL7", "QTDL8", "QTDL9"}, {{Into::y, 9, 2, 1}, {Into::z, 10, 1, 1}}},
        {{"QTDL10"},
         [] {
             SetY(9, 2, 1);
             SetZ(9, 2, 1);
             K().u = RandSign(9, 2);
             K().v = RandSign(9, 2);
         }},
        {{"QTDL11", "QTDL13", "QTDL15"}, RepUniqueRanVar1},
        {{"QTDL12", "QTDL14"},
         [] {
             TwoRLS();
             K().y = K().RSign;
         }},
        {{"QTDL16"},
         [] {
             SetY(9, 2, 1);
             SetZ(9, 2, 1);
             K().u = K().RSign;
         }},
        {{"QTDL17"}, Tdl17},
        {{"QTDL18"},
         [] {
             K().y = RandSign(10, 1);
             K().z = RandSign(10, 1);
             TwoRLS();
         }},
        {{"QTDL19"},
         [] {
             SetY(9, 2, 1);
             K().z = RandSign(10, 1);
             K().u = RandSign(10, 1);
         }},
        {{"QTDL20"},
         [] {
             K().y = RandSign(5, 1);
             SetZ(5, 1, 1);
         }},
        {{"QTDL21"},
         [] {
             K().y = RandSign(10, 1);
             SetZ(10, 1, 1);
             K().u = RandSign(10, 1);
             K().v = RandSign(10, 1);
         }},
        {{"QTDL22"}, [] { K().y = RandSign(10, 1); }},
        {{"QTDL23"},
         [] {
             if (Odd()) {
                 SetY(6, 6, 1);
                 SetZ(3, 2, 1);
                 SetU(3, 1, 1);
             } else {
                 SetY(13, 8, 1);
                 K().z = 5;
                 K().u = 5;
             }
         }},
        {{"QTDL24"}, {{Into::y, 17, 1, 1}}},
        {{"QTDL25", "QTDL26", "QTDL46"},
         [] {
             SetY(119, 2, 1);
             K().RL1 = RanVarGen(0);
         }},
        {{"QTDL27"}, {{Into::y, 119, 2, 1}}},
        {{"QTDL28"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             K().RL1 = QStringLiteral("x");
         }},
        {{"QTDL29"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             K().RL1 = RanVarGen(0);
         }},
        {{"QTDL30"},
         [] {
             SetY(20, 1, 1);
             SetZ(20, 1, 1);
             K().RL1 = LetterOrX(Item() <= 10);
         }},
        {{"QTDL31"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             K().RL1 = LetterOrX(Item() <= 10);
         }},
        {{"QTDL32"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             SetU(12, 1, 1);
             K().RL1 = LetterOrX(Item() <= 5);
         }},
        {{"QTDL33"}, Tdl33},
        {{"QTDL34"}, Tdl34},
        {{"QTDL35"}, Tdl35},
        {{"QTDL36"},
         [] {
             SetY(23, 1, 1);
             SetZ(23, 1, 1);
             K().RL1 = RanVarGen(K().y);
             K().RL2 = RanVarGen(K().z);
         }},
        {{"QTDL37"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             SetU(23, 1, 1);
             SetV(23, 1, 1);
             K().RL1 = RanVarGen(K().u);
             K().RL2 = RanVarGen(K().v);
         }},
        {{"QTDL38"},
         [] {
             SetY(20, 1, 1);
             SetZ(20, 1, 1);
             SetU(22, 1, 1);
             NeighbourLetters(K().u);
         }},
        {{"QTDL39"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             SetU(22, 1, 1);
             NeighbourLetters(K().u);
         }},
        {{"QTDL40"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             SetU(12, 1, 1);
             SetV(3, 1, 1);
             NeighbourLetters(K().v);
         }},
        {{"QTDL41"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             SetU(12, 1, 1);
             Tdl41Letters();
         }},
        {{"QTDL42"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             K().RL1 = RanVarGen(0);
         }},
        {{"QTDL43"},
         [] {
             const int i = Item();
             SetY(11, 2, 1);
             K().RL1 = RanVarGen(0);
             if (i <= 10 || (i >= 21 && Odd())) {
                 SetZ(11, 2, 1);
                 K().u = 1;
             } else {
                 K().z = PrimeFactor(5, false);
                 K().u = PrimeFactor(5, false);
             }
         }},
        // Both end with RL = "x"; the set driver draws RL afresh after acceptance, so the
        // question shows that later letter.
        {{"QTDL44"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             K().RL = QStringLiteral("x");
         }},
        {{"QTDL45"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, -1);
             K().RL = QStringLiteral("x");
         }},
        {{"QTDL47"},
         [] {
             const int i = Item();
             K().RL1 = RanVarGen(0);
             const int n = (i <= 10 || (i >= 21 && Odd())) ? 20 : 12;
             SetY(n, 1, 1);
             SetZ(n, 1, 1);
         }},
        {{"QTDL48"}, Tdl48},
        {{"QTDL49"},
         [] {
             SetU(22, 1, 1);
             NeighbourLetters(K().u);
             const int m = ItemMod(10);
             const int n = (m >= 1 && m <= 5) ? 20 : 12;
             SetY(n, 1, 1);
             SetZ(n, 1, 1);
         }},
        {{"QTDL50"},
         [] {
             SetY(12, 1, 1);
             SetZ(12, 1, 1);
             SetU(12, 1, 1);
             const int m = ItemMod(10);
             if (m >= 1 && m <= 5) {
                 SetV(3, 1, 1);
                 NeighbourLetters(K().v);
             } else
                 Tdl41Letters();
         }},
        {{"QTDL52"},
         [] {
             auto& k = K();
             const int i = Item();
             SetY(11, 2, 1);
             if (i <= 4 || (i >= 13 && ItemMod(3) == 1)) {
                 k.z = 1;
                 k.RL1 = QStringLiteral("x");
             } else if (i <= 8 || (i >= 13 && ItemMod(3) == 2)) {
                 k.z = 2;
                 TwoRLS();
             } else {
                 k.z = 3;
                 k.RL1 = RanVarGen(0);
             }
         }},
        {{"QTDL57"}, Tdl57},
        {{"QTDL59"},
         [] {
             auto& k = K();
             k.y = RandSign(4, 1);
             SetZ(3, 1, 1);
             k.u = RandSign(6, 1);
             SetV(1, 1, 1);
             k.RL1 = QStringLiteral("x");
             k.RL2 = QStringLiteral("y");
         }},
    };
    return table;
}
void VarQTDL() {
    TableQTDL().Run();
}

const DrawTable& TableQFDE() {
    static const DrawTable table{
        {{"QFDE1", "QFDE3"},
         [] {
             const int n = ItemMod(5) != 0 ? 12 : 99;
             SetY(n, 1, 1);
             SetZ(n, 1, 1);
         }},
        {{"QFDE2", "QFDE17", "QFDE34"},
         [] {
             SetY(12, 1, 1);
             if (IsCode("QFDE2") && ItemIsVersion("year7"))
                 SetZ(12, K().y + 1, 1);
             else
                 SetZ(12, 1, 1);
         }},
        {{"QFDE4"},
         [] {
             SetZ(10, 1, 1);
             if (ItemMod(5) != 0)
                 SetY(9, 2, 1);
             else
                 SetY(99, 1, 1);
         }},
        {{"QFDE5"}, {{Into::y, 9, 2, 1}, {Into::z, 20, 1, 1}}},
        {{"QFDE21"}, {{Into::y, 8, 3, 1}, {Into::z, 20, 10, 1}}},
        {{"QFDE6", "QFDE7"},
         [] {
             SetY(11, 2, 1);
             SetZ(12, 1, 1);
             K().u = RandSign(12, 1);
         }},
        {{"QFDE8", "QFDE19"},
         [] {
             SetY(11, 2, 1);
             SetZ(12, 1, 1);
             K().u = RandSign(12, 1);
             K().v = RandSign(12, 1);
         }},
        {{"QFDE9"}, {{Into::y, 3, 2, 1}, {Into::z, 12, 1, 1}, {Into::u, 3, 1, 1}, {Into::v, 3, 1, -1}}},
        {{"QFDE10"}, {{Into::y, 3, 2, 1}, {Into::z, 12, 1, 1}, {Into::u, 3, 1, 1}, {Into::v, 2, 2, 1}}},
        {{"QFDE11"},
         {{Into::y, 6, 1, 1},
          {Into::z, 12, 1, 1},
          {Into::u, 3, 2, 1},
          {Into::v, 2, 3, 1},
          {Into::w, 2, 2, 1}}},
        {{"QFDE12"},
         [] {
             auto& k = K();
             SetY(5, 2, 1);
             SetZ(10, 3, 1);
             SetU(11, 2, 1);
             k.r = DrawUF::SimplifyYZ(k.z, k.u);
             k.z = k.z / k.r;
             k.u = k.u / k.r;
         }},
        {{"QFDE13"},
         [] {
             auto& k = K();
             k.y = PrimeFactor(5, false);
             SetZ(10, 1, 1);
             SetU(3, 2, 1);
             SetV(6, 2, 1);
             k.r = DrawUF::SimplifyYZ(k.y, k.v);
             k.y = k.y / k.r;
             k.v = k.v / k.r;
         }},
        {{"QFDE14", "QFDE20"},
         [] {
             SetY(9, 2, 1);
             SetZ(10, 1, 1);
             K().u = RandSign(10, 1);
         }},
        {{"QFDE15"},
         [] {
             SetY(9, 2, 1);
             SetZ(7, 1, 1);
             K().u = RandSign(12, 1);
         }},
        {{"QFDE16"}, {{Into::y, 9, 2, 1}, {Into::z, 7, 1, 1}, {Into::u, 6, 1, 1}, {Into::v, 6, 1, 1}}},
        {{"QFDE22"},
         [] {
             if (Odd()) {
                 SetY(3, 2, 1);
                 SetZ(11, 10, 10);
             } else {
                 SetY(11, 20, 10);
                 SetZ(10, 10, 10);
             }
         }},
        {{"QFDE23"}, [] { SetY(ItemMod(3) == 1 ? 186 : 86, 15, 1); }},
        {{"QFDE18", "QFDE31", "QFDE32", "QFDE35"}, {{Into::y, 9, 2, 1}, {Into::z, 10, 1, 1}}},
        {{"QFDE24", "QFDE25", "QFDE26", "QFDE27"}, {{Into::y, 11, 2, 1}, {Into::z, 11, 2, 1}}},
        {{"QFDE28", "QFDE29"}, Fde28},
        {{"QFDE30"},
         [] {
             const int i = Item();
             SetZ(10, 1, 1);
             if (i <= 18 || (i >= 26 && ItemMod(5) != 0))
                 SetY(9, 2, 1);
             else
                 K().y = Composite(9, 1);
         }},
        {{"QFDE33"}, Fde33},
        {{"QFDE36"},
         [] {
             SetY(15, 6, 1);
             K().z = Item() + 1;
         }},
        {{"QFDE37"}, Fde37},
    };
    return table;
}
void VarQFDE() {
    TableQFDE().Run();
}

const DrawTable& TableQSLG() {
    static const DrawTable table{
        {{"QSLG1"},
         [] {
             K().y = RandSign(9, 2);
             K().z = RandSign(9, 2);
             SetU(4, 1, 1);
         }},
        {{"QSLG2"},
         [] {
             K().y = RandSign(10, 1);
             K().z = RandSign(1, 1);
             SetU(4, 1, 1);
         }},
        {{"QSLG3"},
         [] {
             K().y = RandSign(4, 2);
             K().z = RandSign(8, 3);
             K().u = SignByItem();
         }},
        {{"QSLG4"},
         [] {
             auto& k = K();
             k.y = RandSign(20, 1);
             SetZ(10, 1, 1);
             k.u = RandSign(10, 1);
             SetV(10, 1, 1);
             RandomVariableGenerator(0);
             k.RL1 = k.RL;
             RandomVariableGenerator(0);
             k.RL2 = k.RL;
         }},
        {{"QSLG5", "QSLG8"},
         [] {
             K().y = RandSign(9, 2);
             K().z = RandSign(9, 2);
         }},
        {{"QSLG6"},
         [] {
             K().y = RandSign(12, 1);
             K().z = RandSign(1, 1);
         }},
        {{"QSLG7"},
         [] {
             K().y = RandSign(9, 2);
             K().z = RandSign(9, 2);
             K().u = SignByItem();
         }},
        {{"QSLG9"},
         [] {
             auto& k = K();
             SetY(21, -12, 1);
             k.z = RandSign(4, 1);
             k.u = RandSign(5, 0);
             k.v = SignByItem();
             k.w = RandSign(1, 1);
         }},
        {{"QSLG10"},
         [] {
             auto& k = K();
             switch (ItemMod(3)) {
             case 1:
                 SetY(31, 70, 1);
                 SetZ(5, 2, 1);
                 k.u = 0;
                 k.v = 1;
                 break;
             case 2:
                 SetY(11, 5, 10);
                 SetZ(70, 60, 1);
                 k.u = 0;
                 k.v = 2;
                 break;
             default:
                 SetY(5, 1, 1);
                 SetZ(50, 4, 10);
                 SetU(5, 40, 5);
                 k.v = 3;
                 break;
             }
         }},
        {{"QSLG11"},
         [] {
             auto& k = K();
             k.y = RandSign(10, 1);
             k.z = RandSign(10, 1);
             if (Item() <= 2 || Even()) {
                 k.u = 0;
                 k.v = 1;
             } else {
                 k.u = RandSign(10, 1);
                 k.v = 2;
             }
         }},
        {{"QSLG12"},
         [] {
             K().y = RandSign(5, 1);
             SetZ(21, -10, 1);
         }},
        {{"QSLG13"}, [] { K().y = RandSign(10, 1); }},
        {{"QSLG14"}, {{Into::y, 16, 20, 1}, {Into::z, 21, 0, 1}, {Into::u, 21, 20, 1}, {Into::v, 21, 0, 1}}},
        {{"QSLG15"},
         {{Into::y, 10, 1, 1},
          {Into::z, 10, 1, 1},
          {Into::u, 10, 1, 1},
          {Into::v, 10, 1, 1},
          {Into::w, 10, 1, 1},
          {Into::t, 10, 1, 1}}},
        {{"QSLG16"}, Slg16},
        {{"QSLG17"}, Slg17},
        {{"QSLG18"}, {{Into::y, 8, 1, 1}}},
        {{"QSLG19"},
         [] {
             if (Item() <= 3) {
                 SetY(8, 1, 1);
                 K().z = 0;
             } else {
                 K().y = 1;
                 K().z = RandSign(3, 1);
             }
         }},
        {{"QSLG20"},
         [] {
             SetY(3, 1, 1);
             K().z = RandSign(ItemIsVersion("year7") ? 2 : 3, 1);
         }},
        {{"QSLG21"}, Slg21},
        {{"QSLG22"},
         [] {
             if (Item() <= 5) {
                 SetY(5, 2, 1);
                 K().z = 0;
             } else {
                 K().y = 1;
                 K().z = RandSign(4, 1);
             }
         }},
        {{"QSLG23"}, Slg23},
        {{"QSLG24", "QSLG25"}, Slg24and25},
        {{"QSLG26"}, Slg26},
    };
    return table;
}
void VarQSLG() {
    TableQSLG().Run();
}

} // namespace AlgebraCompKestal
