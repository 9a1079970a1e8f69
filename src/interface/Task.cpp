/*
 * Runs a task's work on a thread of its own and passes what it reports to a listener from
 * PollState. Reports go into the worker's state under a lock; PollState copies that state and
 * forwards whatever differs from `seen`. The thread is joined once it is done, or by Abandon.
 */
#include "interface/Task.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

struct Task::Worker {
    /// Hands the state to `use` under the lock.
    template <class Use>
    auto Locked(Use use) {
        const std::lock_guard lock(mutex);
        return use(state);
    }

    void Finish(bool success) {
        // Both fields change under one lock, so a poll that sees `done` also sees the right
        // result.
        Locked([&](State& reported) {
            reported.success = success;
            reported.done = true;
        });
    }

    void Join() {
        // Not joinable if the thread never started or was already joined, so repeated calls are
        // harmless.
        if (thread.joinable())
            thread.join();
    }

    std::thread thread;
    std::atomic<bool> abandoned = false;

private:
    std::mutex mutex;
    State state;
};

Task::Task() : worker(std::make_shared<Worker>()) {}

Task::~Task() = default;

void Task::SetListener(TaskListener& newListener) {
    listener = &newListener;
    const std::weak_ptr<Worker> self = worker;
    ForwardProgress();
    // The first notification may have destroyed this task.
    if (!self.expired())
        ForwardStatus();
}

void Task::Launch() {
    try {
        // The thread uses this task, which must therefore outlive it.
        worker->thread = std::thread([this] { worker->Finish(Run()); });
    } catch (const std::system_error& error) {
        ReportError(error.what());
        // A failed start ends like failed work, so the next PollState reports it to the listener.
        worker->Finish(false);
    }
}

void Task::PollState() {
    if (seen.done)
        return;
    // A copy, so that the lock is not held while listeners run.
    const State now = worker->Locked([](const State& reported) { return reported; });
    // Expires when a listener destroys this task.
    const std::weak_ptr<Worker> self = worker;
    const auto changed = [&]<class Field>(Field State::*field) {
        // The expiry test must come first, as `seen` dies with the task. The exchange records the
        // new value, so each change is forwarded once.
        return !self.expired() && std::exchange(seen.*field, now.*field) != now.*field;
    };

    seen.success = now.success;
    if (changed(&State::progress))
        ForwardProgress();
    if (changed(&State::error))
        ForwardError();
    if (changed(&State::status))
        ForwardStatus();
    if (changed(&State::done)) {
        // Run has returned for good before the finishing step starts.
        worker->Join();
        FinishOnUiThread();
        if (!self.expired())
            ForwardDone();
    }
}

void Task::Abandon() {
    // Set before the interruption, so that work woken by it already finds the flag. The join then
    // blocks until Run returns.
    worker->abandoned = true;
    Interrupt();
    worker->Join();
}

bool Task::IsAbandoned() const {
    return worker->abandoned;
}

void Task::ReportProgress(int percent) {
    worker->Locked([&](State& reported) { reported.progress = percent; });
}

void Task::ReportStatus(std::string text) {
    worker->Locked([&](State& reported) { reported.status = std::move(text); });
}

void Task::ReportError(std::string text) {
    worker->Locked([&](State& reported) { reported.error = std::move(text); });
}

void Task::ForwardProgress() {
    if (listener)
        listener->NotifyProgress(*this);
}

void Task::ForwardError() {
    if (listener)
        listener->NotifyError(*this);
}

void Task::ForwardStatus() {
    if (listener)
        listener->NotifyStatus(*this);
}

void Task::ForwardDone() {
    if (listener)
        listener->NotifyDone(*this);
}
