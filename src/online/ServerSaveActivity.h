// The two ways of uploading a save, both made with `ui::Open`. Each needs a record that holds its
// `GameSave`.
#pragma once

#include "client/SaveInfo.h"
#include "client/requests/RequestListener.h"
#include "dialogs/Dialog.h"
#include "interface/Checkbox.h"
#include "interface/Task.h"
#include "interface/Textbox.h"

class SaveUploadTask;

/// Gets the save as it was uploaded, with the id that the server gave it.
using SaveUploadedCallback = std::function<void(SaveInfo)>;

/// The form for a save's name, description and privacy. It closes, and then uploads on the main
/// thread.
class ServerSaveActivity : public WindowActivity {
public:
    ServerSaveActivity(SaveInfo draft, SaveUploadedCallback onUploaded);

protected:
    void HandlePaint(Graphics& g) override;

private:
    void AddButtons();
    void AddHelpButton(int y, const char* title, const char* text);
    void Save();
    void UploadSave();

    SaveInfo save;
    SaveUploadedCallback uploaded;
    ui::Textbox& name;
    ui::Textbox& description;
    ui::Checkbox& publish;
    ui::Checkbox& paused;
    std::optional<ImageBuffer> thumbnail;
    RequestListener listener;
};

/// A notice that stays up while a save is uploaded as it is, in the background.
class DirectUploadActivity : public WindowActivity, private TaskListener {
public:
    DirectUploadActivity(SaveInfo save, SaveUploadedCallback onUploaded);
    /// Waits for an upload that is under way.
    ~DirectUploadActivity() override;

protected:
    void HandleUpdate(float dt) override;
    void HandlePaint(Graphics& g) override;

private:
    void NotifyDone(Task& source) override;

    SaveUploadedCallback uploaded;
    std::unique_ptr<SaveUploadTask> task;
};
