#pragma once
// The fixture of the tests that run the session driver as a process of their own: an
// application object for the process and its pipes, and a fresh home holding the
// program's own folder as installed.
#include "TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace velquin::test {

class DriverProcessTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "driver_process_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) static QCoreApplication app(argc, argv);
    }
    void SetUp() override { freshHome(); }

    // A new empty home (the old one gives back the environment before the new one takes it).
    void freshHome() {
        home.reset();
        home = std::make_unique<TempHome>();
        home->writeProgramFolder();
    }

    std::unique_ptr<TempHome> home;
};

} // namespace velquin::test
