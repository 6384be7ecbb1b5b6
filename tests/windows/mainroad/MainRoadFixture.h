#pragma once
// The window fixture with the program's own folders in the temporary home: the program
// file and its resources folder (settings with network saving off, the book's contents
// page, the revision folder), so that the sign-in's folders and the contents' pages
// resolve there.
#include "WindowsFixture.h"

#include "TopicsScreen.h"

namespace velquin::test {

class MainRoadFixture : public WindowsFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    QString resources(const QString& relative = QString()) const;
    // Writes a revision template of this edition into the program's revision folder.
    void writeRevisionTemplate(const QString& fileName, const QString& title, int number,
                               const QString& chapter, const QString& selections);
    // The list of revision exercises read as the contents read it, behind the window, and
    // the event loop turned until it has come (as a student sees it a moment after the
    // contents show); false when it has not come within seconds.
    static bool awaitRevisionList();
    // The scores folder of the signed-in session.
    QString scoresFolder() const;
    // Closes the contents window if one is open.
    static void CloseContents();
};

} // namespace velquin::test
