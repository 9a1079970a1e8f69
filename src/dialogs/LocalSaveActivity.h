#pragma once

#include "client/SaveFile.h"
#include "client/requests/RequestListener.h"
#include "dialogs/Dialog.h"
#include "interface/Textbox.h"

/// Gets the file that was written, under its new names.
using FileSavedCallback = std::function<void(const SaveFile&)>;

/// Asks for a name, and writes a save into the saves folder.
class LocalSaveActivity : public WindowActivity {
public:
    /// `file` must hold a save. Its display name is offered as the name.
    LocalSaveActivity(SaveFile file, FileSavedCallback onSaved);

private:
    void HandlePaint(Graphics& g) override;

    void Save();
    void WriteSave(const std::optional<std::string>& path);

    SaveFile save;
    FileSavedCallback saved;
    ui::Textbox& nameBox;
    std::optional<ImageBuffer> thumbnail;
    RequestListener listener;
};
