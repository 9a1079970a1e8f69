#include "util/Process.h"

#include "support/TemporaryFolder.h"
#include "util/Files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

/// True for a child that has ended too, until it is reaped.
bool HasChild() {
    siginfo_t child{};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

TEST(Process, KnowsItsExecutable) {
    EXPECT_TRUE(GetExecutablePath().value().ends_with("/util_tests"));
}

TEST(Process, OnlyACleanExitIsSuccess) {
    EXPECT_TRUE(RunProgram({"test", "a; b", "=", "a; b"}));
    EXPECT_FALSE(RunProgram({"false"}));
    EXPECT_FALSE(RunProgram({"sh", "-c", "kill -9 $$"}));
    EXPECT_FALSE(RunProgram({"no-such-program"}));
}

/// Puts an opener on the PATH that writes its arguments to a pipe, and so cannot end before the
/// test reads them.
class Links : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkfifo("opened", 0600), 0);
        ASSERT_TRUE(WriteFileSafely("xdg-open", AsBytes("#!/bin/sh\necho \"$# $1\" >opened\n"),
                                    FileAccess::Executable));
        setenv("PATH", folder.Path().c_str(), true);
    }
    void TearDown() override { setenv("PATH", usualPath.c_str(), true); }

private:
    TemporaryFolder folder;
    std::string usualPath = std::getenv("PATH");
};

TEST_F(Links, OpenerGetsTheWholeLinkAndIsReapedWithoutBeingAwaited) {
    OpenUri("HTTPS://127.0.0.1/a b;$(c)");
    ASSERT_TRUE(HasChild());
    std::string arguments;
    std::getline(std::ifstream("opened"), arguments);
    EXPECT_EQ(arguments, "1 HTTPS://127.0.0.1/a b;$(c)");
    while (HasChild())
        std::this_thread::yield();
}

TEST_F(Links, OnlyWebAddressesAreOpened) {
    for (const char* uri : {"", "file:///etc/passwd", "--help", "/bin/sh", "x:http://127.0.0.1"}) {
        OpenUri(uri);
        EXPECT_FALSE(HasChild()) << uri;
    }
}

} // namespace
