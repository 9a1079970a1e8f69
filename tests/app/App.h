#pragma once

#include "app/XServer.h"
#include "client/Json.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// Runs the real program on an X server of its own, in a temporary folder that is also the test's
/// working directory.
class App : public testing::Test {
protected:
    App();
    /// Passes on what the program wrote to standard error, if the test has failed.
    ~App() override;

    static const char* ProgramPath();

    /// Changes one top-level member of the preferences file.
    static void SetPreference(std::string_view name, const Json& value);
    static Json ReadPreferences(const std::string& path = "vexel.pref");

    /// Starts the program and waits for its window, then puts the pointer there, so keys reach it.
    void Start(std::vector<std::string> arguments = {});
    /// Asks the program to quit as the desktop would, and answers its exit status.
    int Quit();

    /// Where one line of text, drawn opaque in one colour, stands on the screen now.
    std::optional<ui::Point> Find(std::string_view text) const;
    // These wait. They throw when the program ends first, or when the wait never ends.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);
    ui::Point WaitFor(const std::string& text);
    void WaitUntilGone(const std::string& text);

    TemporaryFolder folder;
    XServer desktop;
    std::optional<ChildProcess> program;
};
