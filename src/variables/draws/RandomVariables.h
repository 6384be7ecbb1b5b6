#pragma once
// Drawing the random values and letters of every question of a set: the drawing
// primitives, the shared sub-draws, the topic procedures, the retry loop and the
// set-level driver. Every random number comes from AlgebraCompKestal::P().StartRan.
#include <QString>

namespace AlgebraCompKestal {

// --- Drawing primitives -------------------------------------------------------------
// SetY(n, lo, mult) sets y to (Floor(n * r) + lo) * mult for the next r of StartRan;
// the seven twins set their own value.
void SetY(int n, int lo, int mult);
void SetZ(int n, int lo, int mult);
void SetU(int n, int lo, int mult);
void SetV(int n, int lo, int mult);
void SetW(int n, int lo, int mult);
void SetT(int n, int lo, int mult);
void SetS(int n, int lo, int mult);
void SetR(int n, int lo, int mult);
// RSign = +1 when the next number (as a single-precision value) is at least 0.5, else -1.
void RandomSign();
// A fresh sign times a magnitude lo .. lo + n - 1 (two numbers: the sign first).
int RandSign(int n, int lo);
// The difficulty level s of an area question, by edition and item number.
void SetAreaQues();
// y = RandSign(19, 2); RL = a random letter; RL1 = RL; z = 0.
void RepUniqueRanVar1();

// --- Letters ------------------------------------------------------------------------
// RL = entry n (1..25) of the list in which "x" stands three times; n = 0 draws it.
void RandomVariableGenerator(int n);
// Entry n (1..23) of the alphabet without f, l and o; n = 0 draws it.
QString RanVarGen(int n);
// Two letters in RL1 and RL2, refusing the drawn pairs that read as units, in order.
void TwoRLS();
// Exchanges a and b when b sorts before a.
void OrderLetters(QString& a, QString& b);

// --- Shared perimeter and area sub-draws --------------------------------------------
void VarPer1();
void VarPer2();
void VarPer3();
void VarPer10();
void VarAOP7();
void VarAOP8();

// --- Topic procedures (each draws only for the codes of its rows) -------------------
void VarQAOP();
void VarQARI();
void VarQDEC();
void VarQFAC();
void VarQFDE();
void VarQFUR();
void VarQGEO();
void VarQIND();
void VarQINT();
void VarQLIE();
void VarQPAI();
void VarQPAR();
void VarQPERQPTH();
void VarQPOL();
void VarQPRO();
void VarQQFU();
void VarQRAP();
void VarQRAT();
void VarQREX();
void VarQROO();
void VarQSAR();
void VarQSIM();
void VarQSLG();
void VarQSTA();
void VarQSUR();
void VarQTDL();
void VarQTOF();
void VarQTRI();
void VarQVOL();
void VarQWHO();

// Runs the rule of a special code when SetQuestion is one; false otherwise.
bool DrawSpecialCode();
// Calls the topic procedures of SetQuestion's topic; false when no topic row holds it.
bool DrawByTopic();

// --- The set ------------------------------------------------------------------------
// Grows StatsArray and ModeArray for the current code, keeping what earlier questions
// of the set stored.
void DefineStatsorModeArray();

// Draws the current question again and again until the acceptance check clears Repeat.
// After kNoRepeatPasses refused passes, or once kStalePasses (at least four times the
// number of different draws seen) have passed without a new draw, the earlier questions
// of the same code are no longer compared (the no-repeat rule is given up), and for
// the rest of the set that code's questions are drawn without it from the first pass;
// after kMaxPasses the question is refused for good and the function returns false.
bool UniqueRandomVariables();

// Draws and stores every question of the set in QuesAry. Returns false when a question
// could not be drawn; LastDrawFailure() then holds the message and the set is stopped.
bool Algebra();

inline constexpr int kNoRepeatPasses = 200;
inline constexpr int kStalePasses = 30;
inline constexpr int kMaxPasses = 2000;
// Limit of the redraw loops inside one rule (factor picks, letter pairs, data sets).
inline constexpr int kInnerLoopLimit = 10000;

struct DrawFailure {
    bool failed = false;
    QString headline;
    QString title;
    QString explanation;
};
const DrawFailure& LastDrawFailure();

} // namespace AlgebraCompKestal
