// A question set worked end to end as the program works it: for every runnable code,
// the draws, the question, choice and answer generators, marking, the worked solution,
// and the question window's paint of every screen into an image of the window's size.
//
//   Set20/CODE     a set of 20 answered correctly, every screen painted as the window
//                  paints it, over the screen before (aim: median over
//                  codes under 10 ms, slowest code under 30 ms)
//   Screen/CODE    the screens of that set painted again, per screen
//   Floor/CODE     the same glyphs in the same fonts drawn with a bare QPainter::drawText,
//                  fonts made beforehand, per screen (aim: Screen within 3x of Floor)
//   Solution/CODE  the last worked solution of the set laid out and drawn into an image
//                  (aim: under 0.3 ms)
//   Set20/CODE     (every marked answer kept: the record's entry built and handed to its
//                  writer; the writes run beside the set and are waited for between sets)
//   Keep/CODE/N    keeping the marked answers of a set of N (20 and 100) on the window's
//                  thread, per answer, each timed alone with the writer idle, as between
//                  a student's answers, and the worst single answer; the summary sets the
//                  one of 20 beside a question's share of Set20 (Set20 / 20) and the one of
//                  100 beside the one of 20 (aim: Set20 under 10 ms with every answer kept,
//                  and the cost of an answer flat, within 1.5x, from 20 to 100)
//   Grow/CODE/N    a set of N drawn and generated as the example-sheet driver does it,
//                  without painting (aim: time per question at 200 and 1,000 within 1.5x
//                  of the time per question at 20)
//   HomeKeep/MS    a set of 20 of the first code with every answer kept, the student's
//                  home (the private record and the results folders) on a folder that
//                  answers each file-system operation MS ms late (0, 20, 100), as a network
//                  home does: the window's wait from an answer to its Result, the median
//                  and the longest, with the writer let finish while the Result shows
//                  (aim: the longest within a few ms of MS 0's at every delay)
//   SetEnd/MS      that set's end on that home, as the last Continue takes it: the score
//                  line appended and the set saved (the period's entry, the score line, the
//                  set file and the record's removal), from the call of the end to the
//                  scorecard; behind_ms, not timed, is how long after that the writes were
//                  all on the disk, and the operations the home served for the end are
//                  printed after the runs (aim: the end within a few ms of MS 0's at every
//                  delay)
//   SignIn/MS/LEFT the sign-in on that home: the sign-in window opened (the results folders
//                  set up), the student's name typed and Start pressed, which opens the
//                  contents and, with LEFT 1, begins to settle a set of 20 left by a kill,
//                  beside the window (aim: not seconds more than at MS 0); settled_ms, not
//                  timed, is how long after Start the settle was over; the operations the
//                  home served per sign-in are printed after the runs, those of the window's
//                  opening, of Start and of the settle
//
//   Start/MS       the program's start to the contents window painted, on that home: the
//                  session restored, the sign-in window opened, the name typed, Start
//                  pressed; home_ops counts the operations the home served per start
//                  (aim: about 20 of the program's own)
//
// HomeKeep, SignIn and Start mount the delayed folder through FUSE and skip, saying why, where
// that cannot be done; run them alone with --benchmark_filter='HomeKeep|SignIn'.
//
// After the runs a summary prints per code and the median, p99 and slowest five.
#include "ClassCopy.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "CoreContract.h"
#include "CycleUi.h"
#include "DefineRowsColumns.h"
#include "DelayedHome.h"
#include "DoubleBufferCanvas.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "ExerciseSaving.h"
#include "FirstPage.h"
#include "Folders.h"
#include "FormatModule.h"
#include "Messages.h"
#include "MultipleChoiceAnswers.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "PeriodEnd.h"
#include "Preferences.h"
#include "Questions.h"
#include "QuestionsRenderer.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SilentPresenter.h"
#include "Startup.h"
#include "TopicsScreen.h"
#include "fw_painter_graphics.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "RandomVariables.h"
#include "UserFunc7and8.h"
#include "fw_graphics.h"
#include "fw_numbers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// What the screens draw, kept for the floor figure
// ---------------------------------------------------------------------------------

struct Glyphs {
    QString text;
    QPointF at;
    int font = 0; // index into the fonts of the recording
    QColor colour;
};
struct Screen {
    int first = 0, last = 0;
    std::vector<Glyphs> glyphs;
};

// A surface that draws through another and notes every text it draws with its font.
class NotingGraphics final : public fw::Graphics {
  public:
    NotingGraphics(fw::PainterGraphics& target, std::vector<Glyphs>& out, std::vector<QFont>& fonts)
        : m_t(target), m_out(out), m_fonts(fonts) {}
    double Width() const override { return m_t.Width(); }
    double Height() const override { return m_t.Height(); }
    double StringWidth(const QString& s) override { return sync().StringWidth(s); }
    double TextHeight() override { return sync().TextHeight(); }
    double TextAscent() override { return sync().TextAscent(); }
    void DrawString(const QString& s, double x, double y) override {
        sync().DrawString(s, x, y);
        m_out.push_back({s, QPointF(x, y), fontIndex(), ForeColor});
    }
    void DrawRotatedString(const QString& s, double x, double y, double d) override {
        sync().DrawRotatedString(s, x, y, d);
    }
    void DrawLine(double a, double b, double c, double d) override { sync().DrawLine(a, b, c, d); }
    void DrawRect(double x, double y, double w, double h) override { sync().DrawRect(x, y, w, h); }
    void FillRect(double x, double y, double w, double h) override { sync().FillRect(x, y, w, h); }
    void ClearRect(double x, double y, double w, double h) override { sync().ClearRect(x, y, w, h); }
    void DrawOval(double x, double y, double w, double h) override { sync().DrawOval(x, y, w, h); }
    void FillOval(double x, double y, double w, double h) override { sync().FillOval(x, y, w, h); }
    void DrawPolygon(const QVector<QPointF>& p) override { sync().DrawPolygon(p); }
    void FillPolygon(const QVector<QPointF>& p) override { sync().FillPolygon(p); }
    void DrawPolyline(const QVector<QPointF>& p) override { sync().DrawPolyline(p); }
    void DrawArc(double x, double y, double w, double h, double a, double b) override {
        sync().DrawArc(x, y, w, h, a, b);
    }
    void FillPie(double x, double y, double w, double h, double a, double b) override {
        sync().FillPie(x, y, w, h, a, b);
    }
    void DrawCurve(QPointF a, QPointF b, QPointF c, QPointF d) override { sync().DrawCurve(a, b, c, d); }
    void DrawPicture(const fw::Picture& p, double x, double y) override { sync().DrawPicture(p, x, y); }
    void DrawPictureScaled(const fw::Picture& p, double x, double y, double w, double h) override {
        sync().DrawPictureScaled(p, x, y, w, h);
    }
    void DrawObject(const fw::Object2D& shape, double dx, double dy) override {
        sync().DrawObject(shape, dx, dy);
    }

  private:
    fw::PainterGraphics& sync() {
        m_t.RestoreState(SaveState());
        m_t.AntiAlias = AntiAlias;
        return m_t;
    }
    // The font the surface draws with: the size in the device's pixels.
    int fontIndex() {
        QFont font(TextFont);
        const QPaintDevice* device = m_t.painter()->device();
        const int dpi = device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
        font.setPointSizeF((TextSize > 0 ? TextSize : 12) * 72.0 / dpi);
        if (!AntiAlias) font.setStyleStrategy(QFont::NoAntialias);
        font.setBold(Bold);
        font.setItalic(Italic);
        font.setUnderline(Underline);
        for (size_t k = 0; k < m_fonts.size(); ++k)
            if (m_fonts[k] == font) return int(k);
        m_fonts.push_back(font);
        return int(m_fonts.size()) - 1;
    }
    fw::PainterGraphics& m_t;
    std::vector<Glyphs>& m_out;
    std::vector<QFont>& m_fonts;
};

// ---------------------------------------------------------------------------------
// The user: answers every question correctly and continues; every repaint of the
// question window paints it into an image of the window's size
// ---------------------------------------------------------------------------------

class PaintingUi final : public CycleUi {
  public:
    explicit PaintingUi(bool paint) : m_paint(paint) {}
    QImage image;
    std::vector<std::pair<int, int>> ranges;
    QStringList messages;
    // When set, the wait from each answer to its Result is noted here, and `reading`
    // runs while the Result would show (untimed: the student reads it).
    std::vector<double>* waits = nullptr;
    std::function<void()> reading;

    void ShowProgress(const QString&, const QString&) override {}
    void CloseProgress() override {}
    void SetDrawRange(int first, int last) override {
        if (!m_paint) return;
        Questions* q = Questions::Instance();
        q->iDrawStart = first;
        q->iDrawEnd = last;
    }
    void RepaintQuestions() override { paint(); }
    void DrawLastQuestion() override { paint(); }
    void RestartQuestionsWindow() override {}
    void LeaveQuestionsWindow() override {}
    std::optional<fw::Variant> AskAnswer() override {
        const auto& M = MultipleChoiceAnswers::P();
        m_answered = std::chrono::steady_clock::now();
        // Choices drawn as number lines have no texts: their buttons answer with the label.
        if (M.ArAns(M.CChoice, 1).isEmpty()) return fw::Variant(UserFunc7and8::WhatLine(M.CChoice));
        return fw::Variant(M.ArAns(M.CChoice, 1));
    }
    bool ShowResponse(const QString&) override {
        if (waits)
            waits->push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_answered).count());
        if (reading) reading();
        return true;
    }
    void ShowResult(const ScoreCard&) override {}
    void ShowMessage(const QString& headline, const QString&, const QString& explanation) override {
        messages << headline + QStringLiteral(" ") + explanation;
    }
    void ShowExerciseChooser() override {}

  private:
    void paint() {
        if (!m_paint) return;
        Questions* q = Questions::Instance();
        ranges.emplace_back(q->iDrawStart, q->iDrawEnd);
        PaintKept(*q, image);
    }
    bool m_paint;
    std::chrono::steady_clock::time_point m_answered;

  public:
    // The paint of Canvas1 as the window makes it: on the image that holds the last
    // screen, as the window's buffer does, clearing only what that screen drew on.
    static void PaintKept(Questions& q, QImage& image) {
        QPainter painter(&image);
        q.Canvas1->PaintOnKeptFrame(painter, QRegion(q.Canvas1->rect()));
    }
    // The paint of Canvas1 cleared whole: the image filled with the window's background,
    // then the rows drawn.
    static void PaintScreen(Questions& q, QImage& image, std::vector<Glyphs>* noted,
                            std::vector<QFont>* fonts) {
        image.fill(Questions::Background());
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, q.Canvas1->width(), q.Canvas1->height());
        g.ForeColor = QColor(0, 0, 0);
        if (noted) {
            NotingGraphics n(g, *noted, *fonts);
            n.ForeColor = g.ForeColor;
            q.Canvas1_Paint(n, q.Canvas1->height());
        } else {
            q.Canvas1_Paint(g, q.Canvas1->height());
        }
    }
};

// A set of `count` questions of one code, seeded, as the chooser leaves it: interactive
// when `interactive`, else an example sheet as the driver makes it.
bool PrepareSet(const QString& code, int count, quint64 seed, bool interactive) {
    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    FormatModule::ResetProperties();
    ControlStructure::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.StartRan.SetSeed(seed);
    K.Version = QStringLiteral("year7");
    K.sComma = QStringLiteral(" ");
    K.SC = QStringLiteral("$");
    K.bSmoothText = true;
    AlgebraCompKestal::DefineRowsColumns();
    K.bQues = interactive;
    K.bEg = !interactive;
    K.NumberOfQuestions = count;
    K.QuesAry.Redim(count, 7);
    K.QuesAry(0, 1) = code;
    for (int row = 1; row <= count; ++row) {
        K.QuesAry(row, 1) = code;
        K.QuesAry(row, 5) = fw::CStr(row);
    }
    ControlStructure::InitDrawArrays();
    return AlgebraCompKestal::Algebra();
}

bool RunSet(PaintingUi& ui) {
    CycleServices::SetUi(&ui);
    ControlStructure::CountQuestions();
    CycleServices::SetUi(nullptr);
    return ControlStructure::P().LastError.isEmpty() && ui.messages.isEmpty();
}

QImage WindowImage() {
    Questions* q = Questions::Instance();
    QImage image(q->size(), QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The results folders of a student, in `results`, as the sign-in leaves them.
void SignInForKeeping(const QString& results) {
    auto& K = AlgebraCompKestal::P();
    QDir(results).mkpath(QStringLiteral("scores"));
    QDir(results).mkpath(QStringLiteral("exercises"));
    K.UserResultsDir = fw::FolderItem(results);
    K.UserScoresDir = K.UserResultsDir.Child(QStringLiteral("scores"));
    K.UserExerDir = K.UserResultsDir.Child(QStringLiteral("exercises"));
    K.YrStr = QStringLiteral("7");
    K.gClassName = QStringLiteral("7B");
    K.gStudentName = QStringLiteral("Lee_Sam");
    K.ChapterHeading = QStringLiteral("Chapter 3.  Multiples and Factors");
    K.SubTopicHeading = QStringLiteral("8.  Prime Numbers");
    K.bSaveScores = true;
    K.TimeTaken = fw::Date();
}

// The saving of a set as the program wires it, as far as a set's run reaches it: every
// marked answer kept; the saves at its end are left out (they are the end's, not the
// answers').
class KeepingSaving final : public CycleSaving {
  public:
    void SaveScore() override {}
    void AutoSaveQandA() override {}
    void ExitExerciseAndSave() override {}
    void KeepMarkedAnswer() override { ChangePresentation1::KeepMarkedAnswer(); }
};

// The saving of a set as the program wires it, with its end: every marked answer kept,
// then the score line and the set's save as the last Continue makes them.
class EndingSaving final : public CycleSaving {
  public:
    double end = 0;
    void SaveScore() override { ChangePresentation1::SaveScore(); }
    void AutoSaveQandA() override { ChangePresentation1::AutoSaveQandA(); }
    void ExitExerciseAndSave() override {}
    void KeepMarkedAnswer() override { ChangePresentation1::KeepMarkedAnswer(); }
};

// The record's private folder, the data folder pointed at a temporary folder.
QTemporaryDir& DataHome() {
    static QTemporaryDir home;
    static const bool pointed = [] {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        return true;
    }();
    (void)pointed;
    return home;
}

void BM_Set20(benchmark::State& state, QString code) {
    static QTemporaryDir folder;
    DataHome();
    PaintingUi ui(true);
    ui.image = WindowImage();
    // A new image holds no screen of the canvas.
    Questions::Instance()->Canvas1->FrameLost();
    KeepingSaving saving;
    quint64 seed = 1;
    for (auto _ : state) {
        ui.ranges.clear();
        if (!PrepareSet(code, 20, seed++, true)) {
            state.SkipWithError("the set did not run to its end");
            return;
        }
        SignInForKeeping(folder.filePath(QStringLiteral("results")));
        CycleServices::SetSaving(&saving);
        const bool ran = RunSet(ui);
        CycleServices::SetSaving(nullptr);
        if (!ran) {
            state.SkipWithError("the set did not run to its end");
            return;
        }
        if (AlgebraCompKestal::P().Count != 20) {
            state.SkipWithError("a correct answer was marked wrong");
            return;
        }
        // The record's writes run beside the set; the next set begins once they are done.
        state.PauseTiming();
        const bool kept =
            ChangePresentation1::HasOpenSetRecord() && ChangePresentation1::OpenSetRecordCompleted() == 20;
        ChangePresentation1::DropOpenSetRecord();
        state.ResumeTiming();
        if (!kept) {
            state.SkipWithError("an answer was not kept");
            return;
        }
    }
    state.counters["screens"] = double(ui.ranges.size());
}

// Keeping the marked answers of a set of N, on the window's thread: the set run once,
// then its answers marked row by row, each keeping timed alone (the writer let finish
// between them, as it does between a student's answers); per answer, and the worst one.
void BM_Keep(benchmark::State& state, QString code) {
    static QTemporaryDir folder;
    DataHome();
    const int N = int(state.range(0));
    PaintingUi ui(false);
    if (!folder.isValid() || !PrepareSet(code, N, 1, true) || !RunSet(ui)) {
        state.SkipWithError("the set did not run to its end");
        return;
    }
    SignInForKeeping(folder.filePath(QStringLiteral("results")));
    auto& K = AlgebraCompKestal::P();
    double worst = 0;
    double total = 0;
    for (auto _ : state) {
        double spent = 0;
        for (int row = 1; row <= N; ++row) {
            K.iLoop = row;
            K.Count = row;
            const auto start = std::chrono::steady_clock::now();
            ChangePresentation1::KeepMarkedAnswer();
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            spent += took;
            worst = std::max(worst, took);
            if (!ChangePresentation1::HasOpenSetRecord()) {
                state.SkipWithError("no record was kept");
                return;
            }
        }
        if (ChangePresentation1::OpenSetRecordCompleted() != N) {
            state.SkipWithError("an answer was not kept");
            return;
        }
        ChangePresentation1::DropOpenSetRecord();
        state.SetIterationTime(spent);
        total += spent;
    }
    state.counters["us_per_question"] = total / double(state.iterations()) / double(N);
    state.counters["worst_us"] = worst * 1e6;
}

// ---------------------------------------------------------------------------------
// A student's home on a slow file system
// ---------------------------------------------------------------------------------

// The home's folders pointed at `home` for the life of the object, and back after it.
class HomeFolders {
  public:
    explicit HomeFolders(const QString& home) {
        const QString sub[3] = {QString(), QStringLiteral("/.config"), QStringLiteral("/.local/share")};
        for (int k = 0; k < 3; ++k) {
            m_had[k] = qEnvironmentVariableIsSet(kVars[k]);
            m_old[k] = qgetenv(kVars[k]);
            QDir().mkpath(home + sub[k]);
            qputenv(kVars[k], (home + sub[k]).toUtf8());
        }
    }
    ~HomeFolders() {
        for (int k = 0; k < 3; ++k)
            m_had[k] ? qputenv(kVars[k], m_old[k]) : qunsetenv(kVars[k]);
    }

  private:
    static constexpr const char* kVars[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    bool m_had[3] = {};
    QByteArray m_old[3];
};

// The lines of every scores file in the folder.
qsizetype ScoreLines(const QString& folder) {
    qsizetype lines = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly)) lines += file.readAll().count('\n');
    }
    return lines;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What the FUSE program served, per sign-in or per answer, beside the row.
std::map<std::string, QString>& ServedOperations() {
    static std::map<std::string, QString> served;
    return served;
}

QString PerRun(const QString& counts, double runs) {
    QStringList out;
    for (const QString& line : counts.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2)
            out << parts[0] + QStringLiteral(" %1").arg(parts[1].toDouble() / runs, 0, 'f', 1);
    }
    return out.join(QStringLiteral(", "));
}

// Whether the delayed folder is mounted; where it cannot be, the row is skipped and says why.
bool Mounted(benchmark::State& state, const DelayedHome& home) {
    if (home.Failure().isEmpty()) return true;
    state.SkipWithError(("skipped: " + home.Failure()).toStdString().c_str());
    return false;
}

void BM_EndOnHome(benchmark::State& state, QString code) {
    const int delay = int(state.range(0));
    DelayedHome home(delay);
    if (!Mounted(state, home)) return;
    {
        HomeFolders folders(home.Path());
        PaintingUi ui(false);
        EndingSaving saving;
        ui.reading = [] { Results::OpenSetWriter::Instance().Flush(); };
        std::vector<double> ends, behind;
        QString counts;
        quint64 seed = 1;
        const QString scores = home.Path() + QStringLiteral("/results/scores");
        for (auto _ : state) {
            state.PauseTiming();
            if (!PrepareSet(code, 20, seed++, true)) {
                state.SkipWithError("the set did not run to its end");
                break;
            }
            SignInForKeeping(home.Path() + QStringLiteral("/results"));
            AlgebraCompKestal::P().bSaveQandA = true;
            const qsizetype linesBefore = ScoreLines(scores);
            CycleServices::SetSaving(&saving);
            const bool ran = RunSet(ui);
            // The last Continue: the end's saves, then the scorecard.
            CycleServices::SetUi(&ui);
            home.Served();
            const auto continued = std::chrono::steady_clock::now();
            ControlStructure::ScoresAndResults();
            saving.end = std::chrono::duration<double>(std::chrono::steady_clock::now() - continued).count();
            CycleServices::SetUi(nullptr);
            CycleServices::SetSaving(nullptr);
            const auto start = std::chrono::steady_clock::now();
            Results::FinishWritesBehind();
            behind.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            counts = home.Served();
            ends.push_back(saving.end);
            state.SetIterationTime(saving.end);
            if (!ran || ScoreLines(scores) != linesBefore + 1 || ChangePresentation1::HasOpenSetRecord()) {
                state.SkipWithError(ran ? "the end did not save the set once"
                                        : "the set did not run to its end");
                break;
            }
            state.ResumeTiming();
        }
        state.counters["end_ms"] = Median(ends) * 1e3;
        state.counters["behind_ms"] = Median(behind) * 1e3;
        home.Finish();
        ServedOperations()["SetEnd/" + std::to_string(delay)] = PerRun(counts, 1) + " for the last end";
    }
}

void BM_KeepOnHome(benchmark::State& state, QString code) {
    const int delay = int(state.range(0));
    DelayedHome home(delay);
    if (!Mounted(state, home)) return;
    {
        HomeFolders folders(home.Path());
        PaintingUi ui(false);
        KeepingSaving saving;
        std::vector<double> waits, writes;
        ui.waits = &waits;
        // While the Result shows, the writer has the time a student takes to read it.
        ui.reading = [&writes] {
            const auto start = std::chrono::steady_clock::now();
            Results::OpenSetWriter::Instance().Flush();
            writes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
        quint64 seed = 1;
        home.Served();
        for (auto _ : state) {
            if (!PrepareSet(code, 20, seed++, true)) {
                state.SkipWithError("the set did not run to its end");
                break;
            }
            SignInForKeeping(home.Path() + QStringLiteral("/results"));
            CycleServices::SetSaving(&saving);
            const bool ran = RunSet(ui);
            CycleServices::SetSaving(nullptr);
            const bool kept = ChangePresentation1::HasOpenSetRecord() &&
                              ChangePresentation1::OpenSetRecordCompleted() == 20;
            ChangePresentation1::DropOpenSetRecord();
            if (!ran || !kept) {
                state.SkipWithError(ran ? "an answer was not kept" : "the set did not run to its end");
                break;
            }
        }
        const double answers = double(waits.size());
        state.counters["wait_median_ms"] = Median(waits) * 1e3;
        state.counters["wait_longest_ms"] =
            waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end()) * 1e3;
        state.counters["writer_per_answer_ms"] = Median(writes) * 1e3;
        const QString counts = home.Served();
        home.Finish();
        if (answers > 0)
            ServedOperations()["HomeKeep/" + std::to_string(delay)] = PerRun(counts, answers) + " per answer";
    }
}

// The program's own folder, on the local disk as installed, made the running program's.
void InstallProgram(const QTemporaryDir& program) {
    QDir(program.path()).mkpath(QStringLiteral("resources/settings"));
    QDir(program.path()).mkpath(QStringLiteral("resources/revision"));
    QDir(program.path()).mkpath(QStringLiteral("resources/book"));
    auto write = [&program](const QString& name, const QByteArray& text) {
        QFile f(program.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    write(QStringLiteral("velquin"), "program");
    write(QStringLiteral("resources/settings/YR7StandardSave.txt"), "<bStandardSave>True</bStandardSave>\n");
    write(QStringLiteral("resources/settings/YR7networksettings.txt"),
          "<SaveInDirectory>Nil</SaveInDirectory>\n");
    write(QStringLiteral("resources/book/index.html"), "<html></html>");
    UF::SetExecutableFileForTesting(program.filePath(QStringLiteral("velquin")));
}

// The sign-in as the student makes it: the sign-in window opened as at a program's start,
// the name typed and Start pressed, with or without a set left by a kill to settle.
void BM_SignInOnHome(benchmark::State& state, QString code) {
    const int delay = int(state.range(0));
    const bool leftByKill = state.range(1) != 0;
    DelayedHome home(delay);
    if (!Mounted(state, home)) return;
    QTemporaryDir program; // the program's own folder, on the local disk as installed
    InstallProgram(program);
    SilentPresenter silent;
    ChangePresentation1::SetMessagePresenter(&silent);
    {
        HomeFolders folders(home.Path());
        // `opened` runs once the window is open, before the name is typed.
        auto signIn = [](const std::function<void()>& opened) -> bool {
            AlgebraCompKestal::ResetProperties();
            auto& K = AlgebraCompKestal::P();
            K.Version = QStringLiteral("year7");
            K.YrStr = QStringLiteral("7");
            K.bSaveScores = true;
            QPointer<FirstPage> page = new FirstPage();
            page->show();
            if (opened) opened();
            page->EditFirstName->setText(QStringLiteral("Sam"));
            page->EditSurname->setText(QStringLiteral("Lee"));
            page->ComboClass->setEditText(QStringLiteral("7B"));
            page->StartButton->click();
            QCoreApplication::processEvents();
            const bool started = TopicsScreen::Existing() && TopicsScreen::Existing()->isVisible();
            if (TopicsScreen* t = TopicsScreen::Existing()) t->close();
            delete page;
            return started;
        };
        // A first sign-in makes the student's folders, as on the first day.
        if (!signIn(nullptr)) {
            state.SkipWithError("the sign-in did not reach the contents");
            ChangePresentation1::SetMessagePresenter(nullptr);
            UF::SetExecutableFileForTesting(QString());
            return;
        }
        const QString results = AlgebraCompKestal::P().UserResultsDir.Path();
        PaintingUi ui(false);
        KeepingSaving saving;
        quint64 seed = 1;
        int settled = 0;
        std::map<QString, double> served;
        double windowTime = 0, startTime = 0, settledTime = 0;
        auto note = [&served, &home](const QString& phase) {
            for (const QString& line : home.Served().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                served[phase + line.section(QLatin1Char(' '), 0, 0)] +=
                    line.section(QLatin1Char(' '), 1, 1).toDouble();
        };
        for (auto _ : state) {
            state.PauseTiming();
            if (leftByKill) {
                // A set of 20 worked with every answer kept, then a kill: the record is left.
                const bool prepared = PrepareSet(code, 20, seed++, true);
                SignInForKeeping(results);
                CycleServices::SetSaving(&saving);
                const bool ran = prepared && RunSet(ui);
                CycleServices::SetSaving(nullptr);
                const bool left = ChangePresentation1::HasOpenSetRecord();
                ChangePresentation1::ReleaseOpenSetRecord();
                if (!ran || !left) {
                    state.SkipWithError(ran ? "no record was left to settle"
                                            : "the set did not run to its end");
                    break;
                }
            }
            home.Served();
            state.ResumeTiming();
            auto start = std::chrono::steady_clock::now();
            const bool started = signIn([&] {
                windowTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                start = std::chrono::steady_clock::now();
                note(QStringLiteral("window:"));
            });
            const double started_s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            startTime += started_s;
            state.PauseTiming();
            note(QStringLiteral("start:"));
            const auto settleFrom = std::chrono::steady_clock::now();
            ChangePresentation1::FinishOpenSetRecovery();
            settledTime +=
                started_s +
                std::chrono::duration<double>(std::chrono::steady_clock::now() - settleFrom).count();
            note(QStringLiteral("settle:"));
            if (!started) {
                state.SkipWithError("the sign-in did not reach the contents");
                break;
            }
            if (Results::OpenSetRecordNames().isEmpty()) ++settled;
            state.ResumeTiming();
        }
        state.counters["settled"] = double(settled);
        state.counters["window_ms"] = windowTime / double(state.iterations()) * 1e3;
        state.counters["start_ms"] = startTime / double(state.iterations()) * 1e3;
        state.counters["settled_ms"] = settledTime / double(state.iterations()) * 1e3;
        if (settled != int(state.iterations()) && !state.error_occurred())
            state.SkipWithError("a sign-in did not settle the set left by the kill");
        home.Finish();
        QString counts;
        for (const auto& [op, n] : served)
            counts += op + QStringLiteral(" %1\n").arg(n);
        ServedOperations()["SignIn/" + std::to_string(delay) + "/" + std::to_string(int(leftByKill))] =
            PerRun(counts, double(state.iterations())) + " per sign-in";
    }
    ChangePresentation1::SetMessagePresenter(nullptr);
    UF::SetExecutableFileForTesting(QString());
}

// The start of the program as the student waits for it, on that home: the session
// restored (the preferences read, the remembered folders), the sign-in window opened,
// the name typed, Start pressed, and the contents window painted. The operations the
// home served from the start to the painted contents are counted beside the row
// (home_ops, per start); the first start, which makes the student's folders and writes
// the preferences' defaults, is not timed.
void BM_StartToContentsOnHome(benchmark::State& state) {
    const int delay = int(state.range(0));
    DelayedHome home(delay);
    if (!Mounted(state, home)) return;
    QTemporaryDir program;
    InstallProgram(program);
    SilentPresenter silent;
    ChangePresentation1::SetMessagePresenter(&silent);
    {
        HomeFolders folders(home.Path());
        auto start = [] {
            AlgebraCompKestal::ResetProperties();
            auto& K = AlgebraCompKestal::P();
            K.Version = QStringLiteral("year7");
            K.YrStr = QStringLiteral("7");
            AppStart::RestoreSession();
            QPointer<FirstPage> page = new FirstPage();
            page->show();
            page->EditFirstName->setText(QStringLiteral("Sam"));
            page->EditSurname->setText(QStringLiteral("Lee"));
            page->ComboClass->setEditText(QStringLiteral("7B"));
            page->StartButton->click();
            QCoreApplication::processEvents();
            TopicsScreen* t = TopicsScreen::Existing();
            const bool started = t && t->isVisible();
            if (started) benchmark::DoNotOptimize(t->grab());
            if (t) t->close();
            delete page;
            return started;
        };
        if (!start()) {
            state.SkipWithError("the start did not reach the contents");
        } else {
            ChangePresentation1::FinishOpenSetRecovery();
            home.Served();
            std::map<QString, double> served;
            for (auto _ : state) {
                const bool started = start();
                state.PauseTiming();
                ChangePresentation1::FinishOpenSetRecovery();
                for (const QString& line : home.Served().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    served[line.section(QLatin1Char(' '), 0, 0)] +=
                        line.section(QLatin1Char(' '), 1, 1).toDouble();
                state.ResumeTiming();
                if (!started) {
                    state.SkipWithError("the start did not reach the contents");
                    break;
                }
            }
            double ops = 0;
            QString counts;
            for (const auto& [op, n] : served) {
                ops += n;
                counts += op + QStringLiteral(" %1\n").arg(n);
            }
            state.counters["home_ops"] = ops / double(state.iterations());
            ServedOperations()["Start/" + std::to_string(delay)] =
                PerRun(counts, double(state.iterations())) + " per start";
        }
        home.Finish();
    }
    ChangePresentation1::SetMessagePresenter(nullptr);
    UF::SetExecutableFileForTesting(QString());
}

// The screens of one set of the code, as the cycle painted them, with their glyphs.
struct Recorded {
    std::vector<Screen> screens;
    std::vector<QFont> fonts;
    QString lastSolution;
    int lastRow = 0;
};

bool Record(const QString& code, Recorded& out) {
    PaintingUi ui(true);
    ui.image = WindowImage();
    if (!PrepareSet(code, 20, 1, true) || !RunSet(ui)) return false;
    Questions* q = Questions::Instance();
    for (const auto& [first, last] : ui.ranges) {
        Screen s{first, last, {}};
        q->iDrawStart = first;
        q->iDrawEnd = last;
        PaintingUi::PaintScreen(*q, ui.image, &s.glyphs, &out.fonts);
        out.screens.push_back(std::move(s));
    }
    out.lastSolution = AlgebraCompKestal::P().AnsStr;
    out.lastRow = AlgebraCompKestal::P().NumberOfQuestions;
    return true;
}

// The preferences the start reads (Save Scores, Save Q & A, Show On File, Comma) on a home
// that answers every operation late, as a second start reads them: the operations of the
// home they cost are counted beside the row.
void BM_StartSettingsOnHome(benchmark::State& state) {
    const int delay = int(state.range(0));
    DelayedHome home(delay);
    if (!Mounted(state, home)) return;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.Path() + QStringLiteral("/.config")));
    AlgebraCompKestal::P().YrStr = QStringLiteral("7");
    // A student who has changed every switch: each has its file to be read. (One who never
    // changed one has none.)
    using ChangePresentation1::SetPreference;
    SetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(false));
    SetPreference(QStringLiteral("SaveScores"), QStringLiteral("SaveScoresPref"), fw::Variant(false));
    SetPreference(QStringLiteral("SaveQandA"), QStringLiteral("SaveQandAPref"), fw::Variant(false));
    SetPreference(QStringLiteral("ShowOnFile"), QStringLiteral("ShowOnFilePref"), fw::Variant(false));
    SetPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), fw::Variant(true));
    AppStart::RestoreSettings();
    home.Served();
    for (auto _ : state)
        AppStart::RestoreSettings();
    const QString counts = home.Served();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    home.Finish();
    ServedOperations()["StartSettings/" + std::to_string(delay)] =
        PerRun(counts, double(state.iterations())) + " per start";
}

// A score saved with its class copy, as the end of a set saves it, against a history of
// `lines` score lines in the student's file and in the class copy (caught up): the local
// append, then the copy brought up on the class-copy thread. Its cost should not grow
// with the history.
void BM_ScoreSave(benchmark::State& state) {
    const int history = int(state.range(0));
    QTemporaryDir folder;
    const QString results = folder.filePath(QStringLiteral("results"));
    SignInForKeeping(results);
    auto& K = AlgebraCompKestal::P();
    QDir(folder.path()).mkpath(QStringLiteral("share/scores"));
    K.NetworkScoresDir = fw::FolderItem(folder.filePath(QStringLiteral("share/scores")));
    K.bStandardSave = true;
    K.bSaveToNetwork = true;
    QByteArray bytes;
    for (int n = 0; n < history; ++n)
        bytes += QStringLiteral("QFAC%1,7,10,95,%2,8.  Prime Numbers")
                     .arg(n % 9 + 1)
                     .arg(3800000000.0 + n, 0, 'f', 0)
                     .toUtf8()
                     .toBase64() +
                 "\r\n";
    const QString name = QStringLiteral("yr7Class7BStudentLee_Sam.txt");
    for (const QString& path : {results + QStringLiteral("/scores/") + name,
                                folder.filePath(QStringLiteral("share/scores/")) + name}) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            state.SkipWithError("the history could not be written");
            return;
        }
    }
    int n = 0;
    for (auto _ : state) {
        const Results::ScoreLine line{
            QStringLiteral("QFAC8"), 8, 10, 90, 3900000000.0 + n++, QStringLiteral("8.  Prime Numbers")};
        ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), line);
        Results::FinishWritesBehind();
    }
}

void BM_Screen(benchmark::State& state, QString code) {
    Recorded rec;
    if (!Record(code, rec) || rec.screens.empty()) {
        state.SkipWithError("the set did not run to its end");
        return;
    }
    Questions* q = Questions::Instance();
    QImage image = WindowImage();
    for (auto _ : state)
        for (const Screen& s : rec.screens) {
            q->iDrawStart = s.first;
            q->iDrawEnd = s.last;
            PaintingUi::PaintScreen(*q, image, nullptr, nullptr);
        }
    state.SetItemsProcessed(state.iterations() * qint64(rec.screens.size()));
    state.counters["us_per_screen"] =
        benchmark::Counter(double(rec.screens.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Floor(benchmark::State& state, QString code) {
    Recorded rec;
    if (!Record(code, rec) || rec.screens.empty()) {
        state.SkipWithError("the set did not run to its end");
        return;
    }
    QImage image = WindowImage();
    for (auto _ : state)
        for (const Screen& s : rec.screens) {
            image.fill(Questions::Background());
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            int font = -1;
            QColor colour;
            for (const Glyphs& g : s.glyphs) {
                if (g.font != font) {
                    font = g.font;
                    painter.setFont(rec.fonts[size_t(font)]);
                }
                if (g.colour != colour) {
                    colour = g.colour;
                    painter.setPen(colour);
                }
                painter.drawText(g.at, g.text);
            }
        }
    state.counters["us_per_screen"] =
        benchmark::Counter(double(rec.screens.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Solution(benchmark::State& state, QString code) {
    Recorded rec;
    if (!Record(code, rec)) {
        state.SkipWithError("the set did not run to its end");
        return;
    }
    QImage image = WindowImage();
    QuestionsRenderer renderer;
    for (auto _ : state) {
        image.fill(Questions::Background());
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        renderer.DrawEq1(g, rec.lastRow, rec.lastSolution, -1, -1, 0, 11, false, 0.0, 1, 0, 50, QString());
    }
}

void BM_Grow(benchmark::State& state, QString code) {
    const int count = int(state.range(0));
    PaintingUi ui(false);
    quint64 seed = 1;
    for (auto _ : state) {
        if (!PrepareSet(code, count, seed++, false) || !RunSet(ui)) {
            state.SkipWithError("the set did not run to its end");
            return;
        }
    }
    state.counters["us_per_question"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---------------------------------------------------------------------------------
// The summary
// ---------------------------------------------------------------------------------

class SummaryReporter final : public benchmark::ConsoleReporter {
  public:
    // name -> real time per iteration in microseconds, or the per-item counter
    std::map<std::string, double> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.benchmark_name();
            for (const char* option : {"/min_time:", "/iterations:"})
                if (const auto cut = name.find(option); cut != std::string::npos) name.erase(cut);
            double us = run.GetAdjustedRealTime();
            us *= run.time_unit == benchmark::kMillisecond  ? 1000.0
                  : run.time_unit == benchmark::kNanosecond ? 0.001
                  : run.time_unit == benchmark::kSecond     ? 1e6
                                                            : 1.0;
            if (auto it = run.counters.find("us_per_screen"); it != run.counters.end())
                us = it->second.value * 1e6;
            if (auto it = run.counters.find("us_per_question"); it != run.counters.end())
                us = it->second.value * 1e6;
            figures[name] = us;
        }
    }

    void Summarise(const QStringList& codes) const {
        auto get = [&](const std::string& name) {
            auto it = figures.find(name);
            return it == figures.end() ? -1.0 : it->second;
        };
        std::printf("\n%-8s %9s %10s %10s %7s %10s %8s %8s %9s %7s\n", "code", "set20 ms", "screen us",
                    "floor us", "x floor", "solut. us", "200/20", "1000/20", "keep us", "keep/q");
        std::vector<std::pair<double, std::string>> sets, ratios, growth, keeps, keepGrowth;
        for (const QString& c : codes) {
            const std::string code = c.toStdString();
            const double setUs = get("Set20/" + code);
            const double set = setUs >= 0 ? setUs / 1000.0 : -1;
            const double screen = get("Screen/" + code);
            const double floor = get("Floor/" + code);
            const double solution = get("Solution/" + code);
            const double g20 = get("Grow/" + code + "/20");
            const double g200 = get("Grow/" + code + "/200");
            const double g1000 = get("Grow/" + code + "/1000");
            const double keep = get("Keep/" + code + "/20");
            const double keep100 = get("Keep/" + code + "/100");
            if (std::max({setUs, screen, floor, solution, g20, g200, g1000, keep}) < 0) continue; // not run
            // Keeping an answer beside the question's own share of its set.
            const double keepShare = keep >= 0 && setUs > 0 ? keep / (setUs / 20.0) : -1;
            const double ratio = floor > 0 ? screen / floor : -1;
            const double r200 = g20 > 0 && g200 > 0 ? g200 / g20 : -1;
            const double r1000 = g20 > 0 && g1000 > 0 ? g1000 / g20 : -1;
            std::printf("%-8s %9.2f %10.1f %10.1f %7.2f %10.1f %8.2f %8.2f %9.1f %7.2f\n", code.c_str(), set,
                        screen, floor, ratio, solution, r200, r1000, keep, keepShare);
            if (keepShare >= 0) keeps.emplace_back(keepShare, code);
            if (keep > 0 && keep100 > 0) keepGrowth.emplace_back(keep100 / keep, code);
            if (set >= 0) sets.emplace_back(set, code);
            if (ratio >= 0) ratios.emplace_back(ratio, code);
            growth.emplace_back(std::max(r200, r1000), code);
        }
        auto quantile = [](std::vector<std::pair<double, std::string>> v, double q) {
            if (v.empty()) return -1.0;
            std::sort(v.begin(), v.end());
            const size_t at = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
            return v[at].first;
        };
        std::printf("\nset of 20: median %.2f ms, p99 %.2f ms; screen/floor: median %.2f, p99 %.2f; "
                    "growth (worse of 200/20 and 1000/20): median %.2f, p99 %.2f\n",
                    quantile(sets, 0.5), quantile(sets, 0.99), quantile(ratios, 0.5), quantile(ratios, 0.99),
                    quantile(growth, 0.5), quantile(growth, 0.99));
        std::printf("keeping an answer beside a question's share of its set: median %.2f, p99 %.2f; "
                    "per answer at 100 beside at 20: median %.2f, p99 %.2f\n",
                    quantile(keeps, 0.5), quantile(keeps, 0.99), quantile(keepGrowth, 0.5),
                    quantile(keepGrowth, 0.99));
        std::sort(sets.rbegin(), sets.rend());
        std::printf("slowest sets of 20:");
        for (size_t k = 0; k < std::min<size_t>(5, sets.size()); ++k)
            std::printf(" %s %.2f ms", sets[k].second.c_str(), sets[k].first);
        std::sort(growth.rbegin(), growth.rend());
        std::printf("\nfastest-growing:");
        for (size_t k = 0; k < std::min<size_t>(5, growth.size()); ++k)
            std::printf(" %s %.2f", growth[k].second.c_str(), growth[k].first);
        std::printf("\n");
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // As the program starts: the question window's captions are fitted as it opens.
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();

    // The wiring the program installs for a set: generators, framing of question text,
    // and the row counts set before the draws.
    ExChos::Install();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    // The column layouts that close their own worked answer reach the cycle's FormPER,
    // as the program installs it.
    UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    AlgebraCompKestal::DrawServicesReset();
    AlgebraCompKestal::Services().prepareSet = [] { AlgebraCompKestal::DefineRowsColumns(); };
    Questions::Instance();

    const QStringList codes = ExChos::RunnableCodes();
    // Two builds compared side by side draw the very same sets when each runs as many of
    // them (the seed goes up by one a set): VELQUIN_BENCH_SETS fixes how many.
    const int sets = qEnvironmentVariableIntValue("VELQUIN_BENCH_SETS");
    for (const QString& code : codes) {
        const std::string c = code.toStdString();
        auto* set20 = benchmark::RegisterBenchmark(("Set20/" + c).c_str(), BM_Set20, code);
        set20->Unit(benchmark::kMillisecond);
        if (sets > 0) set20->Iterations(sets);
        benchmark::RegisterBenchmark(("Screen/" + c).c_str(), BM_Screen, code)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Floor/" + c).c_str(), BM_Floor, code)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Solution/" + c).c_str(), BM_Solution, code)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Keep/" + c).c_str(), BM_Keep, code)
            ->Arg(20)
            ->Arg(100)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Grow/" + c).c_str(), BM_Grow, code)
            ->Arg(20)
            ->Arg(200)
            ->Arg(1000)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }

    benchmark::RegisterBenchmark("Start", BM_StartToContentsOnHome)
        ->Arg(0)
        ->Arg(20)
        ->Arg(100)
        ->Iterations(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartSettings", BM_StartSettingsOnHome)
        ->Arg(0)
        ->Arg(20)
        ->Arg(100)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScoreSave", BM_ScoreSave)
        ->Arg(10)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
    if (!codes.isEmpty()) {
        benchmark::RegisterBenchmark("HomeKeep", BM_KeepOnHome, codes.first())
            ->Arg(0)
            ->Arg(20)
            ->Arg(100)
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SetEnd", BM_EndOnHome, codes.first())
            ->Arg(0)
            ->Arg(20)
            ->Arg(100)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SignIn", BM_SignInOnHome, codes.first())
            ->ArgsProduct({{0, 20, 100}, {0, 1}})
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summarise(codes);
    for (const auto& [row, served] : ServedOperations())
        std::printf("%s served: %s\n", row.c_str(), served.toUtf8().constData());
    benchmark::Shutdown();
    return 0;
}
