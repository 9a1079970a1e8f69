/*
 * Tests how a background task passes its state to a listener and to the window that shows it. The
 * task reports from its own thread and then waits at a gate, while the listener hears of changes
 * only when the test's thread polls. Atomic flags join the two sides: one tells that all reports
 * are made, the other lets the task end.
 */
#include "dialogs/Prompts.h"
#include "dialogs/TaskWindow.h"
#include "support/interface/OnEmptyScreen.h"

#include <atomic>
#include <thread>

namespace {

using testing::ElementsAre;
using TaskTest = OnEmptyScreen;

/// Reports, waits to be released or abandoned, and ends.
class GatedTask : public Task {
public:
    GatedTask(int percent, std::string errorText)
        : progress(percent), error(std::move(errorText)) {}

    std::atomic<bool> reported = false;
    std::atomic<bool> released = false;

private:
    bool Run() override {
        ReportStatus("Working");
        ReportProgress(progress);
        ReportError(error);
        // Set after the three reports, so whoever sees it true can poll them all together.
        reported = true;
        // Abandonment also opens the gate, otherwise destroying an unreleased task would wait
        // forever.
        while (!released && !IsAbandoned())
            std::this_thread::yield();
        // Reads a member on the heap, which must still be there when the task is being destroyed.
        return error.find('!') == std::string::npos;
    }

    int progress;
    std::string error;
};

// The exclamation mark makes Run return false, so a task with this text fails and one with an
// empty text succeeds.
const std::string LongError = "An error too long to lie in the string itself!";

struct Listener final : TaskListener {
    void Note(const std::string& notice) {
        heard.push_back(notice);
        if (notice == destroyOn)
            task.reset();
    }
    void NotifyProgress(Task& from) override { Note(std::to_string(from.Progress())); }
    void NotifyError(Task&) override { Note("error"); }
    void NotifyStatus(Task& from) override { Note("status " + from.StatusText()); }
    void NotifyDone(Task& from) override { Note(from.Succeeded() ? "succeeded" : "failed"); }

    std::unique_ptr<GatedTask> task = MakeTask<GatedTask>(40, LongError);
    std::string destroyOn;
    std::vector<std::string> heard;
};

TEST_F(TaskTest, ChangesArriveOnceAndInOrderUntilTheListenerDestroysTheTask) {
    // The first two entries are the state before any report. The rest follow the order of polling,
    // not of reporting, in which the status came first.
    const std::vector<std::string> all{"0", "status ", "40", "error", "status Working", "failed"};
    // Destroys the task at each of the last four notices in turn; with "error", the list must end
    // there and hold four entries.
    for (auto last = all.begin() + 2; last != all.end(); ++last) {
        Listener listener;
        listener.destroyOn = *last;
        listener.task->SetListener(listener);
        listener.task->Launch();
        user.WaitUntil([&] { return listener.task->reported.load(); });
        listener.task->released = true;
        user.WaitUntil([&] {
            listener.task->PollState();
            return !listener.task;
        });
        EXPECT_EQ(listener.heard, std::vector(all.begin(), last + 1));
    }
}

TEST_F(TaskTest, TheWindowShowsProgressAndClosesAtTheEnd) {
    for (const auto& [percent, text] : {std::pair{42, "42%"}, {-1, "Please wait..."}}) {
        auto task = MakeTask<GatedTask>(percent, "");
        // Taken before ownership moves to the window. It stays valid until the window closes, so
        // the gate is not touched after its release.
        GatedTask& gate = *task;
        ui::Open<TaskWindow>("Title", std::move(task));
        user.WaitUntil([&] { return gate.reported.load(); });
        // Escape must not close the window while the task runs.
        user.Press(ui::key::Escape);
        EXPECT_THAT(user.Texts(), ElementsAre("Working", text, "Title"));
        user.Screenshot("task-" + std::to_string(percent));
        gate.released = true;
        user.WaitUntil([&] { return screen.IsOnTop(); });
    }
}

TEST_F(TaskTest, AnErrorIsShownAboveTheWindowWhichThenEndsItsTask) {
    const auto& window = ui::Open<TaskWindow>("Title", MakeTask<GatedTask>(0, LongError));
    user.WaitUntil([&] { return user.Shows(LongError); });
    EXPECT_TRUE(window.IsShown());
    // The gate is never released here, so the task can end only by being abandoned.
    user.Click("Dismiss");
    EXPECT_TRUE(screen.IsOnTop());
}

} // namespace
