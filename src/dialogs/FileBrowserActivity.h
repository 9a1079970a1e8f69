#pragma once

#include "dialogs/Dialog.h"
#include "interface/Owned.h"
#include "interface/ProgressBar.h"
#include "interface/SaveButton.h"
#include "interface/ScrollPanel.h"
#include "interface/Task.h"

class LoadFilesTask;

using FileSelectedCallback = std::function<void(const SaveFile&)>;

/// Shows the saves of a folder, to be opened, renamed or deleted. So that the window never stalls,
/// the files are read in the background and their buttons are made one a frame.
class FileBrowserActivity : public WindowActivity, private TaskListener {
public:
    /// `folder` ends with a slash.
    FileBrowserActivity(std::string folder, FileSelectedCallback onSelected);
    ~FileBrowserActivity() override;

private:
    void HandleUpdate(float dt) override;
    void HandlePaint(Graphics& g) override;
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { CloseActivity(); }
    void HandleMouseDown(ui::Point at, int button) override;
    void NotifyDone(Task& source) override;

    void LoadDirectory(const std::string& search);
    void MakeNextButton(float dt);
    void ShowButtons();

    void OpenSave(const SaveFile& file);
    void RenameSave(const SaveFile& file);
    void DeleteSave(const SaveFile& file);

    std::string directory;
    FileSelectedCallback selected;
    ui::ScrollPanel& grid;
    ui::ProgressBar& progressBar; ///< visible from the start of a listing until the grid is shown
    ui::Label& nothingFound;

    std::unique_ptr<LoadFilesTask> task;
    std::vector<SaveFile> awaitingButtons;
    std::vector<ui::Owned<ui::SaveButton>> buttons;
};
