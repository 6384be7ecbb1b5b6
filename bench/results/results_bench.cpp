// Reading the results files: a long scores file as the analysis and the student details
// window read it, and a large exercise data file as it is reopened.
#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "MLMarkup.h"
#include "ScoresFile.h"

#include <benchmark/benchmark.h>

namespace {

// Each line is encoded by itself and its CRLF stays outside the encoded part. The first arg fills
// both %1 places and the second fills %2, so i = 45 gives "QWHO5,1,10,312,3849000000,5.  Addition,
// and more" before encoding. The last field holds a comma of its own.
QString scoresText(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text += UF::EncWrapper(QStringLiteral("QWHO%1,%2,10,312,3849000000,%1.  Addition, and more")
                                   .arg(i % 40)
                                   .arg(i % 11)) +
                QStringLiteral("\r\n");
    return text;
}

void BM_ReadScoresText(benchmark::State& state) {
    const QString text = scoresText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Results::ReadScoresText(text));
    // Counts lines rather than calls, so the rates for 100 and 5000 lines can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadScoresText)->Arg(100)->Arg(5000);

// Fills the program's shared properties and captures them, so the reset comes first: values left
// by an earlier run would otherwise get into the text.
QString exerciseText(int n) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.bQues = true;
    K.ChapterHeading = QStringLiteral("Chapter 1.  Whole Numbers");
    K.SubTopicHeading = QStringLiteral("3.  Addition");
    K.gStudentName = QStringLiteral("Smith_Anna");
    K.gClassName = QStringLiteral("7B");
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.QuestionAskedBefore.Redim(n, 8);
    K.LetterAskedBefore.Redim(n, 6);
    K.ArrayRange.Redim(n, 2);
    K.RememberRow.Redim(n);
    // Redim takes the last index, not a count, so row n exists: n = 20 fills rows 0 to 20.
    for (int r = 0; r <= n; ++r) {
        K.QuesAry(r, 2) = QStringLiteral("What is #f%1#f + 7 of the #c numbers#c?").arg(r);
        for (int c = 1; c <= 8; ++c)
            K.QuestionAskedBefore(r, c) = r + c;
    }
    K.StatsArray.Redim(5, 20, n);
    K.iLoop = n / 2;
    return Results::ExerciseFileText(Results::CaptureExerciseData());
}

void BM_ParseExerciseFile(benchmark::State& state) {
    const QString text = exerciseText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Results::ParseExerciseFile(text));
}
BENCHMARK(BM_ParseExerciseFile)->Arg(20)->Arg(200);

} // namespace
