// Jobs that run on a thread of their own while the interface goes on.
#pragma once

#include <memory>
#include <string>

class Task;

/// Hears of a task's changes on the main thread. It may destroy the task from any of these.
class TaskListener {
public:
    virtual void NotifyProgress(Task& /*task*/) {}
    virtual void NotifyError(Task& /*task*/) {}
    virtual void NotifyStatus(Task& /*task*/) {}
    virtual void NotifyDone(Task& /*task*/) {}

protected:
    ~TaskListener() = default;
};

/// Derive from it, supply `Run`, and make it with `MakeTask`. Destroying a task waits for `Run`.
class Task {
public:
    virtual ~Task();

    /// Tells the listener the current progress and status at once.
    void SetListener(TaskListener& newListener);
    /// Once only.
    void Launch();
    /// Call it every frame: it forwards what has changed, in the order of `TaskListener`'s members.
    void PollState();

    // As of the last poll.
    int Progress() const { return seen.progress; }
    const std::string& StatusText() const { return seen.status; }
    const std::string& ErrorText() const { return seen.error; }
    bool Succeeded() const { return seen.success; }

protected:
    Task();

    /// The job, on the task's thread: it must touch nothing of the interface. True for success.
    virtual bool Run() = 0;
    /// After the thread has ended, before `ForwardDone`.
    virtual void FinishOnUiThread() {}
    /// On the main thread, once the task is abandoned: wakes a `Run` that is blocked.
    virtual void Interrupt() {}

    // For `Run`.
    /// -1 when the amount is not known.
    void ReportProgress(int percent);
    void ReportStatus(std::string text);
    void ReportError(std::string text);
    /// The task is being destroyed and the main thread is waiting: a long job should give up.
    bool IsAbandoned() const;

    // A job overrides these to send the notice elsewhere than to the listener.
    virtual void ForwardError();
    virtual void ForwardDone();

private:
    template <class Job>
    friend class JoiningTask;

    struct State {
        int progress = 0;
        std::string status;
        std::string error;
        bool success = false;
        bool done = false;
    };
    struct Worker;

    /// Keeps every job abstract, so that only `MakeTask` can make one.
    virtual void MadeByMakeTask() = 0;
    void Abandon();
    void ForwardProgress();
    void ForwardStatus();

    State seen;
    TaskListener* listener = nullptr;
    std::shared_ptr<Worker> worker;
};

/// The outermost class of every task: it ends the thread while the job's members are still whole.
template <class Job>
class JoiningTask final : public Job {
public:
    using Job::Job;
    ~JoiningTask() override { Task::Abandon(); }

private:
    void MadeByMakeTask() override {}
};

template <class Job, class... Arguments>
std::unique_ptr<Job> MakeTask(Arguments&&... arguments) {
    return std::make_unique<JoiningTask<Job>>(std::forward<Arguments>(arguments)...);
}
