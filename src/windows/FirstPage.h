#pragma once
// The sign-in window: the edition's picture, the student's first name and surname, the
// class, the students who have signed in before and the Start button. Each time it
// opens it sets up the results folders and the saving switches, then fills the class
// choices and the past students. Names and class become file names, so only plain name
// characters can be typed. Where results go to a network folder the student's password
// is checked (or recorded the first time) before the contents window takes over.
#include "StudentFilesPass.h"
#include "fw_filereads.h"

#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <memory>

class BackdropCanvas;
class CrossPlatformCombo;
class CrossPlatformEditfield;
class PasswordField;
class CrossPlatformPushButton;
class CrossPlatformStatic;
class CrossPlatformListbox;
class QLabel;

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
    // What the window's opening reads from the student's home: the results folders set
    // up and the names in the scores folder. The start finds them while fontconfig loads
    // on its own thread, before the window is made: on a network home each look is a
    // round trip, and the window's texts wait for the fonts anyway.
    struct OpeningFolders {
        QStringList scoresNames;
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
    // check are left out.
    struct PastStudent {
        QString firstName;
        QString surname;
        QString className;
    };
    static QList<PastStudent> PastStudents(const QStringList& scoresFileNames, const QString& yrStr);

  signals:
    // The student has been stored; the contents window takes over from here.
    void Started();

  private:
    void Open(const OpeningFolders& found);
    void buildControls();
    void fillPastStudents(const QStringList& scoresNames);
    // The note under the fields, on its light patch while it says something.
    void SetNameNote(const QString& text);
    void _MenuWindowMinimise_Action();
    QList<PastStudent> m_past;
    // The scores file as the password's check read it, for the class copy's catch-up.
    std::shared_ptr<const fw::FileSnapshot> m_scoresRead;
};
