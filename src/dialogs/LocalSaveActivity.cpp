/*
 * Asks for a file name, shows a preview of the save and writes it to disk. `Save` checks the name
 * and, if the file exists, asks before going on; `WriteSave` does the writing, tells the caller
 * and closes the window. The preview is requested in the constructor and painted once it arrives.
 */
#include "dialogs/LocalSaveActivity.h"

#include "client/requests/RequestBroker.h"
#include "dialogs/Emblem.h"
#include "dialogs/LocalSaves.h"
#include "dialogs/Prompts.h"
#include "util/Files.h"

LocalSaveActivity::LocalSaveActivity(SaveFile file, FileSavedCallback onSaved)
    : WindowActivity(ui::Centred, {220, 200}),
      save(std::move(file)),
      saved(std::move(onSaved)),
      nameBox(Add<ui::Textbox>({8, 25}, {Size.X - 16, 16}, save.GetDisplayName(), "[filename]")) {
    AddTitle("Save to computer:", ui::StyleLightBlue);
    nameBox.AlignLeft();
    FocusComponent(&nameBox);
    AddCancelButton(0, Size.X - 75, "Cancel", [this] { CloseActivity(); });
    ui::Button& saveButton = AddOkayButton(Size.X - 76, 76, "Save", [this] { Save(); });
    saveButton.Appearance.TextInactive = ui::StyleLightBlue;

    if (!save.GetGameSave())
        return;
    RequestBroker::Instance().QueueThumbnailRender(
        *save.GetGameSave(), /*decorations=*/true, /*fire=*/false, {Size.X - 16, -1}, listener,
        [this](ImageBuffer picture) { thumbnail = std::move(picture); });
}

void LocalSaveActivity::Save() {
    if (nameBox.GetText().empty()) {
        ui::Open<ErrorMessage>("Error", "You must specify a filename.");
        return;
    }
    const std::optional<std::string> path = LocalSavePath(LocalSaveFolder, nameBox.GetText());
    // Without a path there is nothing to ask about; `WriteSave` passes it on and the player gets
    // the error message.
    if (!path || !PathExists(*path)) {
        WriteSave(path);
        return;
    }
    // `Open` does not wait for the answer, so `path` is captured by value: the local is gone when
    // the answer comes.
    ui::Open<ConfirmPrompt>("Overwrite file", "Are you sure you wish to overwrite\n" + *path,
                            [this, path](PromptAnswer answer) {
                                if (answer == PromptAnswer::Confirmed)
                                    WriteSave(path);
                            });
}

void LocalSaveActivity::WriteSave(const std::optional<std::string>& path) {
    // Success implies that `path` has a value, which the lines below rely on. After a failure the
    // window stays open for another try.
    if (!WriteLocalSave(*save.GetGameSave(), path))
        return;
    save.SetDisplayName(nameBox.GetText());
    save.SetFileName(*path);
    if (saved)
        saved(save);
    CloseActivity();
}

void LocalSaveActivity::HandlePaint(Graphics& g) {
    // Painted before the dialog, which clears its own area and so covers whatever part of the
    // emblem lies beneath it.
    g.DrawRGBAImage(Emblem(), 0, 0, 0.7f);
    Dialog::HandlePaint(g);
    if (!thumbnail)
        return;
    const ui::Point at = Position + ui::Point{(Size.X - thumbnail->Width()) / 2, 45};
    g.DrawImage(*thumbnail, at.X, at.Y);
    g.DrawRect(at.X, at.Y, thumbnail->Width(), thumbnail->Height(), {180, 180, 180});
}
