// A process killed while it writes a save, a stamp or the preferences leaves each file as it was
// before or as it was to become, never a part of either.
#include "client/Client.h"
#include "client/Preferences.h"
#include "client/StampStore.h"
#include "support/TemporaryFolder.h"
#include "util/Files.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 12;
/// Large enough that a kill mostly lands within a write.
constexpr std::size_t ContentSize = 3 << 20;
constexpr char PreferencePath[] = "Attack.Payload";
constexpr char SavePath[] = "attacked.cms";

std::string Content(char fill) {
    std::string content(ContentSize, fill);
    content.front() = content.back() = '#';
    return content;
}

const std::string Old = Content('o');
const std::string New = Content('n');

/// One kind of file: how to write it, and whether what is on disk is whole.
struct Writer {
    const char* name;
    void (*write)(const std::string& content);
    testing::AssertionResult (*isWhole)();
};

testing::AssertionResult IsOldOrNew(std::string_view found) {
    if (found == Old || found == New)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "found " << found.size() << " bytes beginning " << found.substr(0, 16);
}

const Writer Writers[] = {
    {"save",
     [](const std::string& content) {
         ASSERT_EQ(Client::WriteFile(AsBytes(content), SavePath), 0);
     },
     [] { return IsOldOrNew(AsText(ReadWholeFile(SavePath).value_or(Bytes()))); }},
    {"preferences",
     [](const std::string& content) {
         Preferences preferences;
         preferences.Store(PreferencePath, content);
         ASSERT_TRUE(preferences.Save());
     },
     [] { return IsOldOrNew(Preferences().ReadString(PreferencePath, "")); }},
    // Storing and erasing each rewrites the index as well as a stamp.
    {"stamp",
     [](const std::string& content) {
         StampStore stamps;
         const std::string id = stamps.Store(AsBytes(content), std::time(nullptr));
         ASSERT_FALSE(id.empty());
         if (content == New)
             stamps.Erase(id);
     },
     [] {
         const StampStore stamps;
         // Whole records of ids, and the byte that ends the list.
         const Bytes index = ReadWholeFile("stamps/stamps.def").value_or(Bytes());
         if (index.empty() || index.back() != 0 || index.size() % StampStore::IdLength != 1)
             return testing::AssertionFailure() << "an index of " << index.size() << " bytes";
         for (const std::string& id : stamps.Page(0, stamps.Count()))
             if (const auto stamp = StampStore::Read(id))
                 if (auto whole = IsOldOrNew(AsText(*stamp)); !whole)
                     return whole << " in the stamp " << id;
         return testing::AssertionSuccess();
     }},
};

struct KillDuringWrite : testing::TestWithParam<Writer> {
    TemporaryFolder folder;
};

/// Writes the old and the new content by turns until it is killed, and tells the parent of each
/// write that it finished.
[[noreturn]] void WriteForever(const Writer& writer, int report) {
    for (bool newer = true;; newer = !newer) {
        writer.write(newer ? New : Old);
        if (testing::Test::HasFailure())
            _exit(1);
        const char done = 'w';
        if (write(report, &done, 1) != 1)
            _exit(1);
    }
}

TEST_P(KillDuringWrite, LeavesTheOldFileOrTheNew) {
    const Writer& writer = GetParam();
    ASSERT_NO_FATAL_FAILURE(writer.write(Old));
    std::mt19937 random(1);
    for (int kill = 0; kill < Kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteForever(writer, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // The moment: after a few whole writes, then a little further into the next one.
        const int writes = std::uniform_int_distribution(0, 3)(random);
        char done = 0;
        for (int seen = 0; seen < writes && read(pipeEnds[0], &done, 1) == 1; ++seen) {
        }
        const int spins = std::uniform_int_distribution(0, 200'000)(random);
        for (int spin = 0; spin < spins; ++spin)
            std::atomic_signal_fence(std::memory_order_seq_cst);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, with " << status;
        ASSERT_TRUE(writer.isWhole()) << "after kill " << kill;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringWrite, testing::ValuesIn(Writers),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
