#pragma once
// The password step of a probe's sign-in, as the sign-in window takes it: her password
// read from the scores file her session reads (SessionScoresFileName in UserScoresDir),
// and where there is none, the one she chose stored (here a text of the probe's own).
// 'V' one stored there already, to be checked; 'S' hers stored now; 'K' given the one
// another program of hers stored a moment before; 'N' refused as not hers (told, as the
// window tells it); 'F' not stored.
#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "ScoresFile.h"

#include <QString>

namespace velquin::test {

inline char ProbePasswordStep(const QString& chosen) {
    const auto& K = AlgebraCompKestal::P();
    const fw::FolderItem file = K.UserScoresDir.Child(Results::SessionScoresFileName());
    using Found = Results::SignInPasswordRead::Found;
    const Results::SignInPasswordRead read = Results::ReadSignInPassword(file);
    switch (read.found) {
    case Found::Password:
        return 'V';
    case Found::NotHers:
        ChangePresentation1::TellNameNotHers(read.read.at);
        return 'N';
    case Found::Failed:
        return 'F';
    case Found::NewStudent:
    case Found::NoPassword:
        break;
    }
    QString stored;
    int code = 0;
    Results::AtName found;
    const QString line = ObjectsModule::MLInp(QStringLiteral("Password"), chosen);
    switch (Results::StoreFirstPassword(file, line, &stored, &code, &found)) {
    case Results::FirstPassword::Stored:
        return 'S';
    case Results::FirstPassword::AlreadyStored:
        return 'K';
    case Results::FirstPassword::NotHers:
        ChangePresentation1::TellNameNotHers(found);
        return 'N';
    case Results::FirstPassword::Failed:
        break;
    }
    return 'F';
}

} // namespace velquin::test
