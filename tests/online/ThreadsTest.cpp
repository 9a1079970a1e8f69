// The program's threads all at work at once: the gravity worker, the request worker rendering
// thumbnails, tasks, and the search's fetchers, with the stand-in server drawing its own
// thumbnails. It is meant for the thread sanitizer.
#include "client/requests/RequestBroker.h"
#include "interface/SaveButton.h"
#include "interface/Task.h"
#include "online/OnlineScreen.h"
#include "online/SearchView.h"
#include "simulation/saves/GameSave.h"
#include "support/server/Demonstration.h"

namespace {

constexpr int Rounds = 6;
constexpr int TaskSteps = 200;
constexpr ui::Point ThumbnailBox{153, 96};

/// Reports its progress and status as it goes, and gives up when abandoned.
class CountingTask : public Task {
    bool Run() override {
        for (int step = 0; step < TaskSteps; ++step) {
            if (IsAbandoned())
                return false;
            ReportProgress(step * 100 / TaskSteps);
            ReportStatus("Step " + std::to_string(step));
        }
        return true;
    }
};

struct Threads : OnlineScreen, TaskListener {
    Threads() { AddDemonstration(server.State().community); }

    /// Starts a task, and a thumbnail of the field, unless the last ones are still busy.
    void KeepBusy() {
        if (!task || taskDone) {
            taskDone = false;
            task = MakeTask<CountingTask>();
            task->SetListener(*this);
            task->Launch();
            ++tasksStarted;
        }
        task->PollState();
        if (thumbnailsAsked - thumbnailsDrawn < 2) {
            broker.QueueThumbnailRender(*Sim().SaveWhole(), true, true, ThumbnailBox, listener,
                                        [this](const ImageBuffer&) { ++thumbnailsDrawn; });
            ++thumbnailsAsked;
        }
        // The game screen is covered, so the field goes on here.
        Sim().StepFrame();
    }

    void NotifyDone(Task& /*task*/) override { taskDone = true; }

    RequestBroker& broker = RequestBroker::Instance();
    RequestListener listener;
    std::unique_ptr<Task> task;
    bool taskDone = false;
    int tasksStarted = 0;
    int thumbnailsAsked = 0;
    int thumbnailsDrawn = 0;
};

TEST_F(Threads, GravityThumbnailsTasksAndSearchesAtOnce) {
    Game().ToggleNewtonianGravity();
    for (int x = 100; x < 500; x += 4)
        Put(x % 8 ? PT_DUST : PT_NBHL, {x, 150});
    user.afterFrame = [this] {
        client.Poll();
        KeepBusy();
    };

    Game().ShowSaveSearch();
    for (int round = 0; round < Rounds; ++round) {
        user.WaitUntil([&] { return user.Top<SearchView>() && !user.Shows("Loading..."); });
        ASSERT_FALSE(user.All<ui::SaveButton>().empty());
        // Sorting again starts a new search while the tiles' thumbnails are still coming.
        user.Click(user.Shows("By votes") ? "By votes" : "By date");
    }
    user.WaitUntil([&] { return thumbnailsDrawn >= 3 && tasksStarted >= 3; });
    // Above the row of holes, where their pulls add up; on the row itself they cancel. The first
    // solution may take a while, since the worker plans its transforms first.
    user.WaitUntil(
        [&] { return Sim().gravity.gravityMagnitude[120 / BlockSize][300 / BlockSize] > 0; });
}

} // namespace
