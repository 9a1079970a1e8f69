/*
 * Runs a task behind a small dialog: the constructor launches it, each tick polls it, and its
 * reports fill the status line and the bar.
 */
#include "dialogs/TaskWindow.h"

#include "dialogs/Prompts.h"

namespace {

constexpr int BarHeight = 17;

} // namespace

TaskWindow::TaskWindow(std::string title, std::unique_ptr<Task> job)
    : Dialog(ui::Centred, {240, 60}),
      status(Add<ui::Label>({4, 23}, {Size.X - 8, 15}, "", ui::LeftText)),
      bar(Add<ui::ProgressBar>({0, Size.Y - BarHeight}, {Size.X, BarHeight})),
      task(std::move(job)) {
    AddTitle(std::move(title), ui::StyleAmber, 15);
    // Must precede the launch, so that no report can come before there is a listener.
    task->SetListener(*this);
    task->Launch();
}

void TaskWindow::HandleUpdate(float /*dt*/) {
    task->PollState();
    // Under an error message it waits for its next tick.
    if (done && IsOnTop())
        Close();
}

void TaskWindow::NotifyProgress(Task& source) {
    const int percent = source.Progress();
    bar.SetProgress(percent);
    // A negative value means that the progress is not known.
    bar.SetStatus(percent < 0 ? "Please wait..." : std::to_string(percent) + "%");
}

void TaskWindow::NotifyError(Task& source) {
    ui::Open<ErrorMessage>("Error", source.ErrorText());
    done = true;
}

void TaskWindow::NotifyStatus(Task& source) {
    status.SetText(source.StatusText());
}
