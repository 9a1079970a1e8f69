#pragma once

#include "dialogs/Dialog.h"
#include "interface/ProgressBar.h"
#include "interface/Task.h"

/// Launches a task and shows its progress until it ends; made with `ui::Open`. An error appears in
/// a message above it.
class TaskWindow : public Dialog, private TaskListener {
public:
    TaskWindow(std::string title, std::unique_ptr<Task> job);

protected:
    void HandleUpdate(float dt) override;

private:
    void NotifyProgress(Task& source) override;
    void NotifyError(Task& source) override;
    void NotifyStatus(Task& source) override;
    void NotifyDone(Task& /*source*/) override { done = true; }

    ui::Label& status;
    ui::ProgressBar& bar;
    std::unique_ptr<Task> task;
    bool done = false;
};
