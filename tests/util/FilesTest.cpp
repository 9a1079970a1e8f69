/*
 * Tests reading and writing whole files against a real file system, including special files,
 * permissions and a write that breaks off.
 */
#include "util/Files.h"

#include "support/TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
    TemporaryFolder folder;
};

TEST_F(Files, OnlyRegularFilesAreRead) {
    fs::create_directory("folder");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Opening a pipe that nobody writes to would normally block, and "/dev/zero" never ends, so a
    // reader that does not refuse them would hang the test.
    for (const char* path : {"missing", "folder", "pipe", "/dev/zero"})
        EXPECT_FALSE(ReadWholeFile(path)) << path;
}

TEST_F(Files, PrivateFileIsNarrowedAndStaysPrivate) {
    // Starts with wider permissions, so the first pass has to narrow them. The second asks for the
    // usual access and must not widen them again.
    ASSERT_TRUE(WriteFileSafely("file", AsBytes("open"), FileAccess::Executable));
    for (const FileAccess access : {FileAccess::OwnerOnly, FileAccess::Usual}) {
        ASSERT_TRUE(WriteFileSafely("file", AsBytes("secret"), access));
        EXPECT_EQ(fs::status("file").permissions(), fs::perms(0600));
    }
}

TEST_F(Files, FailedWriteLeavesTheOldFileAndNothingElse) {
    const Bytes old(100'000, 'o');
    ASSERT_TRUE(WriteFileSafely("file", old));

    const auto writeToFullDisk = [] {
        // With the signal ignored, a write beyond 10 bytes fails with an error instead of killing
        // the process. The 50 new bytes cannot fit.
        const rlimit tenBytes{10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        // The result becomes the exit code: false, a failed write, is 0.
        _exit(WriteFileSafely("file", Bytes(50, 'n')));
    };
    // Runs in a child process, so the limit does not affect the other tests.
    EXPECT_EXIT(writeToFullDisk(), testing::ExitedWithCode(false), "");

    EXPECT_EQ(ReadWholeFile("file"), old);
    // The old file is the one entry left, so no partly written file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

} // namespace
