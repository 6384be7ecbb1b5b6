#pragma once
// What the files of the analysis window share: the rows of its level pop-up, the
// teacher's row of the class pop-up, the pop-up helpers and its messages.
#include "Messages.h"
#include "SignInSettle.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

namespace ScoresWindow {

constexpr int kStudentRow = 3;

inline const QString kLevelClassAggregate = QStringLiteral("Class Aggregate Performance");
inline const QString kLevelClassIndividual = QStringLiteral("Class Individual Performance");
inline const QString kLevelStudent = QStringLiteral("Student");
inline const QString kTeacher = QStringLiteral("Teacher");

// Replaces a pop-up's rows without running its change handling; no row selected.
inline void setRows(QComboBox* popup, const QStringList& rows) {
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
}

inline bool chosen(const QComboBox* popup) {
    return popup->currentIndex() >= 0;
}

inline QString chosenText(const QComboBox* popup) {
    return chosen(popup) ? popup->currentText() : QString();
}

inline void message(QObject* on, const QString& m, const QString& title, const QString& explanation = {}) {
    ChangePresentation1::ResComWithin(on, m, title, explanation);
}

// A look or a load in the class folder that the share did not answer within the window's
// bound.
inline void tellClassFolderNotAnswering(QObject* on) {
    ChangePresentation1::TellClassFolderNotAnswering(on, QStringLiteral("the scores cannot be read"));
}

} // namespace ScoresWindow
