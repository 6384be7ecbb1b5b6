/*
 * Keeps the last used folder of each file kind in two places: a folder property of the session
 * object and a preference that outlives the property. UpdateDefaultFolder takes the kind from
 * sWhichFolder, so that must be set before the call; it finds the property through folderProperty
 * and then hands KeepPreference the text built by RememberedFolderValue. The name list and the
 * property table must hold the same kinds, or a folder would be remembered in one place only.
 */
#include "DefaultFolders.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "fw_strings.h"

namespace Results {

const QStringList& RememberedFolderKinds() {
    static const QStringList kinds = {QStringLiteral("UserCustomExerDir"), QStringLiteral("UserEgDir"),
                                      QStringLiteral("UserWShDir"),        QStringLiteral("UserSolDir"),
                                      QStringLiteral("UserMiscDir"),       QStringLiteral("NetworkEgDir"),
                                      QStringLiteral("NetworkWShDir"),     QStringLiteral("NetworkSolDir"),
                                      QStringLiteral("NetworkMiscDir")};
    return kinds;
}

QString RememberedFolderValue(const fw::FolderItem& folder) {
    return ObjectsModule::MLInp(QStringLiteral("GetSaveInfo"), UF::EncWrapper(folder.GetSaveInfo()));
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

// Returns a pointer into the session object itself, so writing through it changes the remembered
// folder directly. A kind that is not in the table gives nullptr.
fw::FolderItem* folderProperty(const QString& kind) {
    auto& K = AlgebraCompKestal::P();
    struct Entry {
        const char* kind;
        fw::FolderItem* folder;
    };
    const Entry table[] = {{"UserCustomExerDir", &K.UserCustomExerDir},
                           {"UserEgDir", &K.UserEgDir},
                           {"UserWShDir", &K.UserWShDir},
                           {"UserSolDir", &K.UserSolDir},
                           {"UserMiscDir", &K.UserMiscDir},
                           {"NetworkEgDir", &K.NetworkEgDir},
                           {"NetworkWShDir", &K.NetworkWShDir},
                           {"NetworkSolDir", &K.NetworkSolDir},
                           {"NetworkMiscDir", &K.NetworkMiscDir}};
    for (const Entry& e : table)
        if (fw::TextEquals(kind, QString::fromLatin1(e.kind))) return e.folder;
    return nullptr;
}

} // namespace

void UpdateDefaultFolder(const fw::FolderItem& oldFolder, const fw::FolderItem& newFolder) {
    if (newFolder.IsNull()) return;
    // A null old folder skips the comparison, so a first choice is stored even though there is
    // nothing to compare it with.
    if (!oldFolder.IsNull() && UF::Equals(oldFolder, newFolder)) return;
    const QString kind = AlgebraCompKestal::P().sWhichFolder;
    fw::FolderItem* property = folderProperty(kind);
    // An unknown kind stops here, before the property or the preference is touched.
    if (!property) return;
    *property = newFolder;
    // The preference file is named by the table's spelling of the kind.
    for (const QString& k : Results::RememberedFolderKinds())
        if (fw::TextEquals(k, kind)) {
            KeepPreference(k, k + QStringLiteral("Pref"),
                           fw::Variant(Results::RememberedFolderValue(newFolder)));
            break;
        }
}

} // namespace ChangePresentation1
