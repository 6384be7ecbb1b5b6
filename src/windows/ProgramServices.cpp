#include "ProgramServices.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "DefineRowsColumns.h"
#include "DesktopServices.h"
#include "DiagramPainters.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "FontsAhead.h"
#include "FormatModule.h"
#include "HomeLooksAhead.h"
#include "InformWindow.h"
#include "MenuModel.h"
#include "Messages.h"
#include "PWord.h"
#include "PrefsWindow.h"
#include "PrintDialogs.h"
#include "PrintLayout.h"
#include "ProgramExit.h"
#include "ProgramIdentity.h"
#include "Questions.h"
#include "ResultsHooks.h"
#include "RevisionExercise.h"
#include "RevisionWindow.h"
#include "SaveOptions.h"
#include "Scores.h"
#include "SessionEnd.h"
#include "SignInSettle.h"
#include "TopicsScreen.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "WindowServices.h"
#include "fw_safewrites.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdlib>

namespace ProgramServices {

void DisableCommandsWithoutWindows(bool preferencesWindow) {
    const auto& openers = ChangePresentation1::Openers();
    const bool password = bool(openers.showPasswordWindow);
    const bool scores = bool(openers.showScores);
    const bool printing = bool(Questions::Printing().printQuestionsAndAnswers);
    const bool pageSetup = bool(Questions::Printing().doPageSetup);
    const struct {
        const char* item;
        bool available;
    } commands[] = {
        {"MainMenuExamplesSheet", password},
        {"MainMenuWorksheetsandSolutions", password},
        {"MainMenuMisc", password && bool(PWord::Hooks().showRevisionWindow)},
        {"ScoresTeacherAccess", password},
        {"ScoresViewScores", scores},
        {"MainMenuPrint", printing},
        {"MainMenuPageSetup", pageSetup},
        {"EditPrefsMenu", preferencesWindow},
        {"HelpPrefsMenu", preferencesWindow},
    };
    MenuBar1& bar = MenuBar1::Shared();
    for (const auto& command : commands)
        if (MenuItem* item = bar.Child(QString::fromLatin1(command.item)))
            item->SetEnabled(command.available);
}

namespace {

// The news of a sign-in's settles, told over the contents, never over a window the
// student is choosing in nor in the middle of a set, nor under a wait the window's thread
// shows (its windows painted meanwhile): it waits until the contents window is up with no
// modal window over it and no wait shown (or until a save or a look at the scores tells it
// first).
void tellSettledNews() {
    const TopicsScreen* contents = TopicsScreen::Existing();
    if (QApplication::activeModalWidget() || QApplication::overrideCursor() || !contents ||
        !contents->isVisible()) {
        QTimer::singleShot(250, QCoreApplication::instance(), [] { tellSettledNews(); });
        return;
    }
    ChangePresentation1::TellOpenSetRecoveryNews();
}

} // namespace

void Install() {
    // The diagram painters, by object name, for the renderer's graphics strings.
    Diagrams::Install();

    // A file put in place whose folder the disk failed to record: told once the save
    // that found it is over, not inside it.
    fw::SetDiskErrorReport([](const QString& file) {
        QTimer::singleShot(0, QCoreApplication::instance(), [file] {
            ChangePresentation1::ResComment(
                QStringLiteral("The Disk Reported an Error."), QStringLiteral("Disk Error"),
                QStringLiteral("The file below is in place, but the disk reported an error while its folder "
                               "was being written.  Please notify the network administrator about this "
                               "problem.\n\n") +
                    QDir::toNativeSeparators(file));
        });
    });

    ChangePresentation1::SetOpenSetRecoveryNotice([] { tellSettledNews(); });
    // A wait of the window's thread for the sign-in's settle shows the wait cursor.
    Results::SetSettleWaitShown([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    // The cycle's widget interface, its saving, the chooser, the framing of question
    // text, the reading links and the window services.
    TopicsScreen::InstallCycleServices();

    static ResultsFileDialogs dialogs;
    Results::SetFileDialogs(&dialogs);

    // A reopened exercise data file runs through the same cycle as a new set.
    Results::Hooks hooks = Results::CurrentHooks();
    hooks.defineRowsColumns = [] {
        AlgebraCompKestal::DefineRowsColumns();
        UF::SetCurr();
    };
    hooks.initDrawArrays = [] { ControlStructure::InitDrawArrays(); };
    hooks.showQuestionsWindow = [] {
        Questions* window = Questions::Instance();
        window->show();
        window->raise();
    };
    hooks.runSavedSet = [] {
        ControlStructure::CountQuestions2();
        ControlStructure::ScoresAndResults();
    };
    hooks.leaveQuestionsWindow = [] { ChangePresentation1::LeaveQuestionsWindow(); };
    hooks.closeProgressWindow = [] { InformWindow::CloseInstance(); };
    // A set reopened from the analysis asks as a sheet on that window and hides it while
    // it runs. Only an open analysis window is used: making one just to carry a question
    // would hide the contents window with it (the analysis takes its place when it opens).
    hooks.scoresWindow = [] { return static_cast<QObject*>(Scores::Existing()); };
    hooks.scoresWindowVisible = [] { return Scores::Existing() && Scores::Existing()->isVisible(); };
    hooks.hideScoresWindow = [] {
        if (Scores* w = Scores::Existing()) w->hide();
    };
    if (!hooks.topicsWindow)
        hooks.topicsWindow = [] { return static_cast<QObject*>(TopicsScreen::Instance()); };
    Results::SetHooks(hooks);

    Scores::InstallOpener();
    PrintDialogs::Install();
    PWord::InstallOpener();
    MiscQuestions::InstallOpener();
    RevisionExercise::Install();
    DisableCommandsWithoutWindows(true);

    // At the end of the session a set waiting on its answer form or response is left
    // there and saved at once, and the revision material window keeps its unsaved
    // template, which its own exit would offer to save; the template is kept at the
    // session manager's request to save too, as it keeps without closing anything or
    // showing anything. The analysis window keeps its From date as its Exit does.
    static const bool keeperAdded = [] {
        SessionEnd::AddKeeper([] {
            // No long loop hands the program back to its event loop from here on: the
            // loops are ending, and where the platform itself is ending the program (a
            // lost display), a turn would let it end the program again half-way.
            UF::SetEventLoopTurn([] {});
            FormatModule::LeaveWhileWaiting();
        });
        SessionEnd::AddKeeper(
            [] {
                if (MiscQuestions* window = MiscQuestions::Existing()) window->KeepUnsavedTemplate();
            },
            SessionEnd::KeepAt::SessionEndAndSaveRequest);
        // The analysis window's From date, as its Exit keeps it.
        SessionEnd::AddKeeper([] {
            if (Scores* window = Scores::Existing()) window->KeepFromDate();
        });
        return true;
    }();
    (void)keeperAdded;
}

void ShowPreferences() {
    PrefsWindow* window = PrefsWindow::Instance();
    // Above the window whose menu asked for it, the contents window as a rule.
    TopicsScreen* contents = TopicsScreen::Existing();
    Placement::BelongTo(window,
                        Placement::WindowInFront(contents && contents->isVisible() ? contents : nullptr));
    window->show();
    window->raise();
    window->activateWindow();
}

void StartProgram(const QStringList& documents) {
    // The session state and its arrays exist before anything uses them.
    AlgebraCompKestal::P();
    ProgramIdentity::Install();
    // Before the first window: what Qt would look up in the home on the window's thread.
    HomeLooksAhead::Install();
    ResultsFileDialogs::MakeWindows();
    // Every window's captions are fitted as it opens: the layouts were made for another
    // system font.
    Controls::InstallTextFitting();
    // Return presses the focused button, as on the rest of the desktop.
    Controls::InstallButtonKeys();
    // No field that masks its text hands a typed character to a screen reader, from the
    // first window on.
    Controls::KeepTypedSecretsFromReaders();
    // A close the window system asks for, of a window a modal window blocks, is refused.
    Placement::RefuseClosesOfBlockedWindows();
    DesktopServices::Install();
    // A name no installed font can draw is shown with marks, and the user told why once.
    ChangePresentation1::InstallMissingLettersNotice();
    Install();
    // Whatever ends the program (its main returning, or the platform ending it), what was
    // handed on behind the window is finished within the exit's bound, in order, after
    // every other wait of the exit: registered before them, it runs after them.
    static const bool exitWait = [] {
        std::atexit([] {
            AppStart::WatchProgramExit(0);
            ChangePresentation1::EndOpenSetRecovery();
        });
        return true;
    }();
    (void)exitWait;
    // A logout, SIGTERM, SIGHUP or SIGINT is an Exit that cannot ask: the set and its
    // score are kept and the program quits with status 0.
    SessionEnd::Install();

    AppHooks hooks;
    hooks.showSignInWindow = [] {
        // The home's folders are looked at while fontconfig loads: on a network home both
        // are round trips, and the window waits for the fonts.
        const FirstPage::OpeningFolders found = FirstPage::FindOpeningFolders();
        // Its texts are the first this thread draws: fontconfig, begun at the start, is
        // loaded once, not again here beside it.
        FontsAhead::Wait();
        auto* signIn = new FirstPage(found);
        signIn->show();
        return static_cast<QWidget*>(signIn);
    };
    hooks.showPreferencesWindow = [] { ShowPreferences(); };
    hooks.importDocument = [](const fw::FolderItem& file) { ChangePresentation1::ImportWindowOutput(file); };
    App::StartProgram(hooks, documents);
}

} // namespace ProgramServices
