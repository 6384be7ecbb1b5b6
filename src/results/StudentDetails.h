#pragma once
// The logic of the student details window: a teacher corrects a student's names or
// class, which renames the student's scores file and saved question sets, or resets
// the student's password. The stored password is a hash and is never shown: the
// password field starts empty, and a text typed into it becomes the new password.
// Messages go to the window as sheets (`window`) once it is open. The files of a change are
// written behind the window, on the record's writer thread, and told when done.
#include "StudentFilesPass.h"
#include "fw_folderitem.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace Results {

class StudentDetails;

// Where the news of a change made behind the window finds its window's details: nothing once
// they are gone. A copy of the details gets a handle of its own.
class StudentDetailsHandle {
  public:
    StudentDetailsHandle() = default;
    StudentDetailsHandle(const StudentDetailsHandle&) {}
    StudentDetailsHandle& operator=(const StudentDetailsHandle&) { return *this; }
    ~StudentDetailsHandle();
    std::shared_ptr<StudentDetails*> Of(StudentDetails* details);

  private:
    std::shared_ptr<StudentDetails*> m_to;
};

class StudentDetails {
  public:
    // The texts of the window's fields.
    QString EditFirstName;
    QString EditSurname;
    QString EditClass;
    QString EditPassword; // a new password to set; empty keeps the current one

    // As the window opened, and after each successful change.
    QString sInitialClass;
    QString sInitialFirstName;
    QString sInitialSurname;
    // The stored password hash ("" when the file holds none). Never shown.
    QString sInitialPassword;
    fw::FolderItem FoldUser1;
    bool ChangeEnabled = false;
    bool HasStoredPassword = false;

    // Opening: the class and the student entry ("Surname, First name") chosen in the
    // analysis window; reads the password line of the scores file once the writes before it
    // are done, waiting within the window's bound. Messages are modal boxes. Change stays
    // disabled when the file cannot be read, or its folder does not answer in time.
    void Open(const QString& classEntry, const QString& studentEntry);

    // The change list extended by one field (labels "first name", "surname", "class
    // name", "password"): "a", "a and b", "a, b and c".
    static QString CheckChanges(const QString& initial, const QString& current, const QString& label,
                                const QString& list);
    // The change list of the password field: "password" when a new one was typed.
    static QString CheckPasswordChange(const QString& newPassword, const QString& list);

    // "Change": asks, then resets the password and renames the files. The files are
    // written on the record's writer thread, in order after what was handed to it before,
    // and the window goes on at once: Change stays disabled until what they came to is
    // told (on the window's thread, through Results::TellLater), the fields as it leaves
    // them, and Changed run.
    void PushOK_Action(QObject* window);
    // Run on the window's thread once a change handed behind it is told.
    std::function<void()> Changed;
    // Names and class back to their initial values (not the password).
    void RestoreNameDetails();

    // What a change came to, made on the writer's thread, told on the window's.
    struct Outcome;

  private:
    // The password line of the student's scores file, once past the gate.
    void readStoredPassword(const HomeSettled& home, const QString& classEntry, const QString& studentEntry);
    void handChange(const HomeSettled& home, QObject* window, const QString& names);
    void tell(const Outcome& outcome, QObject* window);

    bool m_underWay = false;
    StudentDetailsHandle m_handle;
};

// An exercise data file of the student of `stem`: its name begins with the stem and
// continues with the chapter part ("Chapter_" or "Test:"), so another student whose
// first name merely begins with this one is not taken.
bool IsStudentExerciseFile(const QString& fileName, const QString& stem);

} // namespace Results
