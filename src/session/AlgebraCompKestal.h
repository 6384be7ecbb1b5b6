#pragma once
// The session state: the one body of shared data of the running program. Generators,
// dispatchers, windows and file routines hand data to one another through these
// properties. Scalars start at 0, False, the empty text or no object; the arrays are
// created by their initialisers (ResetProperties runs them in their fixed order).
#include "fw_array.h"
#include "fw_date.h"
#include "fw_folderitem.h"
#include "fw_random.h"
#include "fw_variant.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <optional>

namespace AlgebraCompKestal {

// The properties in named parts. Properties inherits every part, so K.x reads as it
// always did; a routine that needs only some parts can take them by their accessors
// (Drawn(), QuestionText(), ...) and say so in its signature.

// The student at the keyboard.
struct StudentPart {
    // Filled at sign-in.
    QString FirstNameStr;
    QString LastNameStr;
    QString ClassNameStr;
    QString gStudentName;
    QString gClassName;
    // Where another account used her name in the class folder first: her account's tag,
    // which names her files there after her stem; empty for the name's first account.
    QString gAccountTag;
};

// The edition and the settings in memory.
struct SettingsPart {
    // Edition (set once at start-up).
    QString Version;
    QString YrStr;
    QString sFileExt;
    QString sCopyright;

    // Settings in memory.
    bool bSmoothText = false;
    bool bSaveScores = false;
    bool bSaveQandA = false;
    bool bShowOnFile = false;
    bool bComma = false;
    QString sComma;
    QString sPageSetup;
    // A new user's page setup confirmed while the print server did not answer: not
    // stored, used by the prints of the run while it still does not.
    QString sProvisionalPageSetup;
    int iBevel = 0;

    // Helper-program slots 0 to 4.
    fw::Array1<fw::FolderItem> LaunchFold;
    fw::Array1<int> LaunchHor;
    fw::Array1<int> LaunchVer;
    fw::Array1<int> LaunchIconIndex;
};

// Folders and saving.
struct FoldersPart {
    // Folders and saving.
    fw::FolderItem UserResultsDir, UserScoresDir, UserExerDir;
    fw::FolderItem UserCustomExerDir, UserEgDir, UserWShDir, UserSolDir, UserMiscDir;
    fw::FolderItem NetworkRootDir;
    fw::FolderItem NetworkResultsDir, NetworkScoresDir, NetworkExerDir, NetworkFilesDir;
    fw::FolderItem NetworkEgDir, NetworkWShDir, NetworkSolDir, NetworkMiscDir;
    bool bStandardSave = false;
    bool bSaveToNetwork = false;
    bool bSaveFilesToNetwork = false;
    QString sWhichFolder;
    fw::FolderItem gExportFoldItem;
    bool bHaveSavedQandA = false;
    fw::Array1<QString> FileArrayStr;
    bool ShowAll = false;
    bool bNetworkIssueWarning = false;
    // The lines of "Some Names Need Your Attention." the teacher has been shown in this run
    // of the program: each is told once, and a load tells only what is new.
    QSet<QString> AttentionTold;
};

// The running exercise: the set, its progress, its marks and the output flags.
struct RunningSetPart {
    // Running exercise.
    QString ChapterHeading;
    QString SubTopicHeading;
    QString SetQuestion;
    int i = 0;
    int iLoop = 0;
    int NumberOfQuestions = 0;
    fw::Array2<QString> QuesAry;
    int iQNumAdj = 0;
    int iQNumAdjInitial = 0;
    bool bMiscQues = false;
    bool bGotoTopicsScreen = false;
    int Count = 0;
    int gCount = 0;
    int iCompleted = 0;
    double dPastTime = 0;
    std::optional<fw::Date> TimeTaken;
    // The time of this period's work on the set, on a clock that never jumps (a clock
    // change, a corrected system clock): started with TimeTaken's start.
    QElapsedTimer PeriodClock;
    std::optional<fw::Date> Date1;
    int PercentageMark = 0;
    int TotalMarks = 0;
    fw::Array1<int> MarksAry;
    // Column 3 (the template file) holds the file's stored location as text.
    fw::Array2<fw::Variant> aRevise;
    bool bCallAnswer = false;
    bool bNextQuestion = false;
    bool bCopy = false;
    int LastValue = 0;
    int iReduceIndex = 0;
    bool bScrollOnView = false;
    bool RandBoolean = false;

    // Output flags.
    bool bQues = false;
    bool bEg = false;
    bool bWsh = false;
    bool bSol = false;
};

// The drawn values and letters of the current question, and the one random generator.
struct DrawPart {
    // Drawn values and letters of the current question.
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    QString RL, RL1, RL2, RL3, RL4, RL5;
    fw::Array2<int> QuestionAskedBefore;
    fw::Array2<QString> LetterAskedBefore;
    int RSign = 0;
    bool Repeat = false;
    bool OneVar = false, TwoVar = false, ThreeVar = false, FourVar = false;
    bool FiveVar = false, SixVar = false, SevenVar = false, EightVar = false;
    // The one shared random generator; start-up seeds it from the clock, tests seed it.
    fw::Random StartRan;
    fw::Array3<int> StatsArray;
    fw::Array2<fw::Variant> ModeArray;
    fw::Array2<double> XYDataArray;
};

// The texts of the current question: question, correct answer, display pieces, worked
// solution, diagram and response.
struct QuestionTextPart {
    // Text carriers of the current question.
    QString QuesStr;
    fw::Variant x;
    fw::Variant Answer;
    QString AP1, AP2, AP3, AP4, AP5, AP6, AP7, AP8;
    QString AnsStr;
    QString AnsResString;
    QString RespondToUser;
    QString GraphicsStr;
    QString IStr1, IStr2, IStr3, IStr4;
    int IntPart1 = 0, IntPart2 = 0, IntPart3 = 0, IntVar1 = 0;
    QString SC;
    QString SmC;
    QString UnitStr;
    int FixedInt = 0;
    int CountFactors = 0;
    bool PowerFlag = false;
};

// Row counts and the answer layout, and the drawing arrays of the question window.
struct LayoutPart {
    // Row counts and answer layout: L1 is 0 and each of L2 to L25 holds its own number
    // once DefineRowsColumns has run; all are 0 before.
    int L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0, L7 = 0, L8 = 0, L9 = 0;
    int L10 = 0, L11 = 0, L12 = 0, L13 = 0, L14 = 0, L15 = 0, L16 = 0, L17 = 0, L18 = 0;
    int L19 = 0, L20 = 0, L21 = 0, L22 = 0, L23 = 0, L24 = 0, L25 = 0;
    int Adjdown = 0;
    int CorrectDown = 0;
    fw::Array2<int> ArrayRange;
    fw::Array1<int> RememberRow;

    // Drawing arrays of the question window, one entry per question.
    fw::Array1<int> aYPosForDraw;
    fw::Array1<int> aEqualsPosForDraw;
    fw::Array1<int> aXHintsForDraw;
    fw::Array1<int> aMinWidthForDraw;
    fw::Array1<int> aFinalCanvasWidthForDraw;
    fw::Array1<int> aHeightForCopy;
};

struct Properties : StudentPart,
                    SettingsPart,
                    FoldersPart,
                    RunningSetPart,
                    DrawPart,
                    QuestionTextPart,
                    LayoutPart {
    // Number-theory work tables.
    fw::Array1<int> FactorArray;
    fw::Array1<int> FactorsPairs;
    fw::Array2<int> FirstFourPrimes;

    // Scratch shared by routines (never carries a value from one call to the next).
    float p = 0;
    int q = 0;

    Properties();
};

// The one instance for the run.
Properties& P();
// Start values again, arrays created by their initialisers (tests only).
void ResetProperties();

// The seconds of this period's work on the set, whole and never negative: from the
// period's own clock (PeriodClock), or, where it was not started, the dates TimeTaken
// (the start) and Date1 (now) hold.
double PeriodSeconds();

// One part of the one instance.
StudentPart& Student();
SettingsPart& Settings();
FoldersPart& Folders();
RunningSetPart& RunningSet();
DrawPart& Drawn();
QuestionTextPart& QuestionText();
LayoutPart& Layout();

} // namespace AlgebraCompKestal
