#pragma once
// Each password field of the program in the window that holds it, for the tests of what a
// screen reader is told of them.
#include "FirstPage.h"
#include "PWord.h"
#include "RetrieveWindow.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace displaytest {

struct PasswordWindow {
    const char* name;
    std::function<QWidget*()> open; // makes the window, which the caller deletes
    const char* field;              // the object name of its password field
};

// The windows for the student of the scores file `scores`; `stored` is the password that
// file holds for her as a returning student.
inline std::vector<PasswordWindow> PasswordWindows(const QString& scores, const QString& stored) {
    return {
        {"the teacher password",
         [] {
             PWord::ShowFor(nullptr);
             return static_cast<QWidget*>(PWord::Existing());
         },
         "PassBox"},
        {"a returning student's password", [scores, stored] { return new VerifyPassword(scores, stored); },
         "EditPassword"},
        {"a new student's password", [scores] { return new VerifyPassword(scores, QString()); },
         "EditPassword"},
        {"a new student's password again", [scores] { return new VerifyPassword(scores, QString()); },
         "EditPassword2"},
        {"the student details",
         [] { return new RetrieveWindow(QStringLiteral("7B"), QStringLiteral("Smith, Anna"), nullptr); },
         "EditPassword"},
    };
}

} // namespace displaytest
