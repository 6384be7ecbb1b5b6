#pragma once
// The sign-in window: the edition's picture, the student's first name and surname, the
// class, the students who have signed in before and the Start button. Each time it
// opens it sets up the results folders and the saving switches, then fills the class
// choices and the past students. Names and class become file names, so only plain name
// characters can be typed. Where results go to a network folder the student's password
// is checked (or recorded the first time) before the contents window takes over.
#include "SaveFolders.h"
#include "StudentFilesPass.h"
#include "fw_bounded.h"
#include "fw_filereads.h"

#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>

class BackdropCanvas;
class CrossPlatformCombo;
class CrossPlatformEditfield;
class PasswordField;
class CrossPlatformPushButton;
class CrossPlatformStatic;
class CrossPlatformListbox;
class QLabel;
class QTimer;

// The password window of the sign-in: one field to check a stored password, or two to
// record a new one. Passwords are kept only as Argon2id hashes in the scores file.
class VerifyPassword : public QDialog {
    Q_OBJECT
  public:
    // `storedHash` empty: a new password is recorded into `scoresFile`.
    VerifyPassword(const QString& scoresFilePath, const QString& storedHash, QWidget* parent = nullptr);

    CrossPlatformStatic* StaticPrompt = nullptr;
    PasswordField* EditPassword = nullptr;
    PasswordField* EditPassword2 = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;

    // Checks or records the password; closes the window (accepted) when it may go on.
    void PushOK_Action();

  private:
    QString m_scoresFile;
    QString m_storedHash;
};

class FirstPage : public QMainWindow {
    Q_OBJECT
  public:
    struct PastStudent {
        QString firstName;
        QString surname;
        QString className;
    };
    // The past students as a look behind the window finds them.
    using PastStudentsLook = fw::GoingOn<QList<PastStudent>>;

    // What the window's opening looks at: the results folders and the names in the scores
    // folder. The start begins the looks while fontconfig loads on its own thread, before
    // the window is made: on a network home each look is a round trip, and the window's
    // texts wait for the fonts anyway. The class folder is never waited for: its look and a
    // listing of the past students there go on behind the window, which takes up what they
    // answer as they answer (Start waits for the class folder's look within its bound).
    struct OpeningFolders {
        AppFolders::ClassFolderLook look;
        // The past students' listing, begun where its folder is known already (the home's).
        PastStudentsLook pastStudents;
        std::shared_ptr<std::atomic<bool>> givenUp; // set: its looks stop
        // Set by the listing once its names are every name of the folder.
        std::shared_ptr<std::atomic<bool>> everyName = std::make_shared<std::atomic<bool>>(false);
        bool listedAsKeeper = false;
        // What has answered by then opens with the window.
        std::chrono::steady_clock::time_point openBy;
    };
    static OpeningFolders FindOpeningFolders();

    explicit FirstPage(QWidget* parent = nullptr);
    // Opens on the folders found just before (`FindOpeningFolders`), without looking again.
    explicit FirstPage(const OpeningFolders& found, QWidget* parent = nullptr);

    BackdropCanvas* Canvas1 = nullptr;
    QLabel* StaticTitle = nullptr;
    CrossPlatformStatic* StaticFirstName = nullptr;
    CrossPlatformStatic* StaticSurname = nullptr;
    CrossPlatformStatic* StaticClass = nullptr;
    CrossPlatformEditfield* EditFirstName = nullptr;
    CrossPlatformEditfield* EditSurname = nullptr;
    CrossPlatformCombo* ComboClass = nullptr;
    CrossPlatformPushButton* StartButton = nullptr;
    CrossPlatformStatic* StaticNameNote = nullptr;
    QWidget* NameNoteGround = nullptr;
    CrossPlatformStatic* StaticPastStudents = nullptr;
    CrossPlatformListbox* ListPastStudents = nullptr;
    // Beside "Past students:": what the folder of the past students has not answered yet.
    CrossPlatformStatic* StaticPastStudentsNote = nullptr;

    // Checks the typed names and class and stores the student in the session. True
    // when the student was stored.
    bool StartButton_Action();
    // Where results go to a network folder: the password window for the student.
    // True when the student may go on.
    bool CheckStudentPassword(const Results::HomeSettled& home);
    // The sign-in is done: the sign-in window closes and the contents window shows.
    void ShowContents();
    // A past student chosen in the list fills in the names and the class.
    void ListPastStudents_Change();

    // The students of the scores folder: "Surname_First" file names with their classes,
    // read from the names of the scores files ("yr" + YrStr + "Class" + class +
    // "Student" + surname + "_" + first name + ".txt"); names that do not pass the name
    // check are left out, and each student is listed once.
    static QList<PastStudent> PastStudents(const QStringList& scoresFileNames, const QString& yrStr);

  protected:
    // A closed window's past students are wanted no more: their looks stop.
    void closeEvent(QCloseEvent* event) override;

  signals:
    // The student has been stored; the contents window takes over from here.
    void Started();

  private:
    void Open(const OpeningFolders& found);
    void buildControls();
    void fillPastStudents(const QList<PastStudent>& students);
    // Takes up what the looks behind the window have answered: the class folder's look
    // finished once it is over, the past students' listing begun and, once it answers,
    // shown. On the window's timer until both are done.
    void takeUpLooks();
    void beginPastStudents(bool keeper);
    void finishClassFolderLook(bool atStart);
    AppFolders::ClassFolderLook m_look;
    PastStudentsLook m_pastStudents;
    bool m_listedAsKeeper = false;
    bool m_listingOnShare = false;
    bool m_pastStudentsShown = false;
    bool m_takingUp = false;
    bool m_closed = false;
    QTimer* m_looks = nullptr;
    std::shared_ptr<std::atomic<bool>> m_pastStudentsGivenUp = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> m_pastStudentsEveryName = std::make_shared<std::atomic<bool>>(false);
    // The note under the fields, on its light patch while it says something.
    void SetNameNote(const QString& text);
    void _MenuWindowMinimise_Action();
    QList<PastStudent> m_past;
    // The scores file as the password's check read it, for the class copy's catch-up.
    std::shared_ptr<const fw::FileSnapshot> m_scoresRead;
};
