/*
 * Runs the desktop installation against small shell scripts that take the place of the xdg tools.
 * The fixture points PATH at the parent of the working folder, where the scripts, their log and
 * their copies of the files go. The working folder itself can therefore be checked for leftovers
 * after each installation. ProvideTools must run before an installation that is to succeed, and
 * Kept reads back what the scripts saved.
 */
#include "client/DesktopIntegration.h"

#include "support/TemporaryFolder.h"
#include "util/Files.h"
#include "util/Process.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

/// The only tools on the PATH are those that the test provides. They work in the folder "work".
class DesktopIntegration : public testing::Test {
protected:
    DesktopIntegration() {
        fs::create_directory("work");
        fs::current_path("work");
        setenv("PATH", folder.Path().c_str(), 1);
    }
    ~DesktopIntegration() override { setenv("PATH", usualPath.c_str(), 1); }

    /// Each logs its command line, and copies the files it is given to the parent folder.
    static void ProvideTools(int exitStatus) {
        // The expansion strips the folder from the tool's own path, so the log holds bare names.
        // The copy command needs its full path because PATH leads only to the test's folder.
        const std::string script = "#!/bin/sh\necho \"${0##*/} $*\" >> ../log\n"
                                   "for word; do [ -f $word ] && /bin/cp $word ..; done\nexit " +
                                   std::to_string(exitStatus);
        for (const char* tool : {"../xdg-mime", "../xdg-desktop-menu", "../xdg-icon-resource"})
            ASSERT_TRUE(WriteFileSafely(tool, AsBytes(script), FileAccess::Executable));
    }

    // A file that was never copied reads as empty text, so a comparison fails instead of throwing.
    static std::string Kept(const std::string& name) {
        return std::string(AsText(ReadWholeFile("../" + name).value_or(Bytes())));
    }

    TemporaryFolder folder;
    // Members are initialised before the constructor's body runs, so this holds the PATH from
    // before the change.
    const std::string usualPath = getenv("PATH");
};

TEST_F(DesktopIntegration, HandsItsFilesToTheToolsAndRemovesThem) {
    ProvideTools(0);
    EXPECT_TRUE(InstallDesktopIntegration());
    EXPECT_TRUE(fs::is_empty("."));
    EXPECT_EQ(Kept("log"), "xdg-desktop-menu install mirelab-tml-mlsave.desktop\n"
                           "xdg-mime install mirelab-save.xml\n"
                           "xdg-desktop-menu install mirelab-tml.desktop\n"
                           "xdg-icon-resource install --noupdate --context mimetypes --size 32 "
                           "mirelab-save-32.png application-vnd.mirelab.save\n"
                           "xdg-icon-resource install --noupdate --context mimetypes --size 16 "
                           "mirelab-save-16.png application-vnd.mirelab.save\n"
                           "xdg-icon-resource forceupdate\n"
                           "xdg-mime default mirelab-tml.desktop application/vnd.mirelab.save\n"
                           "xdg-mime default mirelab-tml-mlsave.desktop x-scheme-handler/mlsave\n");

    const std::string exec = "\nExec=" + QuoteForDesktopEntry(GetExecutablePath().value());
    EXPECT_THAT(Kept("mirelab-tml.desktop"), testing::EndsWith(exec + " open %f\n"));
    EXPECT_THAT(Kept("mirelab-tml-mlsave.desktop"), testing::EndsWith(exec + " mlsave %u\n"));
    // A PNG has 8 bytes of signature, 4 of length and 4 of chunk type, then the width in bytes 16
    // to 19, highest first. Byte 19 alone holds a width below 256.
    constexpr std::size_t WidthByte = 19;
    EXPECT_EQ(Kept("mirelab-save-32.png").at(WidthByte), 32);
    EXPECT_EQ(Kept("mirelab-save-16.png").at(WidthByte), 16);
}

TEST_F(DesktopIntegration, MissingOrFailingToolsAreAFailureThatLeavesNothingBehind) {
    EXPECT_FALSE(InstallDesktopIntegration());
    ProvideTools(3);
    EXPECT_FALSE(InstallDesktopIntegration());
    // A successful installation logs eight commands too, so a failing tool does not stop those
    // after it.
    EXPECT_EQ(std::ranges::count(Kept("log"), '\n'), 8) << "every tool has had its turn";
    EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(DesktopIntegration, FileThatCannotBeWrittenStopsBeforeAnyToolAndLeavesNothingBehind) {
    ProvideTools(0);
    // A folder of the same name makes writing this file fail.
    fs::create_directory("mirelab-tml.desktop");
    EXPECT_FALSE(InstallDesktopIntegration());
    EXPECT_FALSE(fs::exists("../log"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "only what was there before";
}

TEST_F(DesktopIntegration, AnyPathStaysOneArgument) {
    EXPECT_EQ(QuoteForDesktopEntry("/opt/vexel"), "/opt/vexel");
    EXPECT_EQ(QuoteForDesktopEntry("/100%f"), "/100%%f");
    EXPECT_EQ(QuoteForDesktopEntry("/my games/vexel"), "\"/my games/vexel\"");
    // The raw string shows two layers of escaping: a dollar or quote gets two backslashes, a
    // backslash becomes four, and the line break becomes a backslash and an n.
    EXPECT_EQ(QuoteForDesktopEntry("/$a\"\\\nb"), R"("/\\$a\\"\\\\\nb")");
}

} // namespace
