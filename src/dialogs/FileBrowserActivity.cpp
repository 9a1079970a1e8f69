/*
 * Lists a folder's saves as a scrolling grid of thumbnails and acts on the one clicked.
 * `LoadDirectory` starts a task that reads the files; `NotifyDone` moves its saves to
 * `awaitingButtons`; `HandleUpdate` then makes one button a frame and at last calls `ShowButtons`.
 * The stage is not stored by itself: it follows from `task`, `awaitingButtons` and the progress
 * bar's visibility. Renaming and deleting end by listing the folder afresh.
 */
#include "dialogs/FileBrowserActivity.h"

#include "client/Client.h"
#include "dialogs/LocalSaves.h"
#include "dialogs/Paging.h"
#include "dialogs/Prompts.h"
#include "interface/Textbox.h"
#include "simulation/saves/GameSave.h"
#include "util/Files.h"

#include <cstdio>

namespace {

/// The rows in view; more are reached by scrolling.
constexpr TileGrid Tiles{.origin = {2, 2}, .step = {110, 82}, .gap = 4, .columns = 4, .rows = 3};

// Of the progress bar, and of the label that takes its place.
constexpr ui::Point NoticePosition{125, 162};
constexpr ui::Point NoticeSize{200, 17};

/// Without the folder and the extension.
std::string DisplayNameOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Only the last extension goes: "Saves/a.b.cms" becomes "a.b".
    return name.substr(0, name.rfind('.'));
}

/// None for a file that cannot be read, for whatever reason.
std::optional<SaveFile> ReadSave(const std::string& path) {
    // Reading and parsing may throw. Catching here costs the listing one file instead of all of
    // them.
    try {
        SaveFile file(path);
        file.SetGameSave(std::make_unique<GameSave>(Client::LoadFile(path)));
        file.SetDisplayName(DisplayNameOf(path));
        return file;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    // An unchanged name has to pass first, since its path exists already. The check is needed
    // because `std::rename` may silently replace an existing file on some platforms.
    return (from == to || !PathExists(to)) && std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

/// Reads the saves of a folder whose paths hold a text. They stay collapsed.
class LoadFilesTask : public Task {
public:
    LoadFilesTask(std::string folder, std::string wanted)
        : directory(std::move(folder)), search(std::move(wanted)) {}

    /// Once it is done.
    std::vector<SaveFile> TakeSaves() { return std::move(saves); }

private:
    bool Run() override {
        for (const auto& path :
             Client::FindFilesByExtension(directory, search, LocalSaveExtension)) {
            // Looked at before each file, so an abandoned task finishes at most the file it is on.
            if (IsAbandoned())
                break;
            if (std::optional<SaveFile> file = ReadSave(path))
                saves.push_back(std::move(*file));
        }
        // Unreadable files are merely left out; they do not make the task fail.
        return true;
    }

    std::string directory;
    std::string search;
    std::vector<SaveFile> saves;
};

FileBrowserActivity::FileBrowserActivity(std::string folder, FileSelectedCallback onSelected)
    : WindowActivity(ui::Centred, {450, 300}),
      directory(std::move(folder)),
      selected(std::move(onSelected)),
      grid(Add<ui::ScrollPanel>({4, 45}, {Size.X - 8, Size.Y - 53})),
      progressBar(Add<ui::ProgressBar>(NoticePosition, NoticeSize)),
      nothingFound(Add<ui::Label>(NoticePosition, NoticeSize, "No saves found")) {
    AddTitle("Save Browser", ui::StyleAmber, 18);
    auto& searchBox = Add<ui::Textbox>({8, 25}, {Size.X - 16, 16}, "", "[search]");
    searchBox.AlignLeft();
    searchBox.SetActionCallback([this, &searchBox] {
        // A search entered while files are being read is ignored. Once only buttons remain to be
        // made, a new one may start, and `LoadDirectory` drops the rest.
        if (!task)
            LoadDirectory(searchBox.GetText());
    });
    LoadDirectory("");
}

// Defined here because `unique_ptr` needs the complete `LoadFilesTask` to delete it, and the
// header only declares that class.
FileBrowserActivity::~FileBrowserActivity() = default;

void FileBrowserActivity::LoadDirectory(const std::string& search) {
    buttons.clear();
    awaitingButtons.clear();
    nothingFound.Visible = false;
    // Also the sign that a listing is unfinished: `HandleUpdate` shows the grid only while this is
    // set.
    progressBar.Visible = true;
    progressBar.SetProgress(ui::ProgressBar::Indeterminate);
    progressBar.SetStatus("Loading files");

    task = MakeTask<LoadFilesTask>(directory, search);
    // Set before the launch, so that the listener is in place however soon the task ends.
    task->SetListener(*this);
    task->Launch();
}

void FileBrowserActivity::NotifyDone(Task& /*source*/) {
    // The saves are moved out before the task that holds them is destroyed. With `task` null,
    // searches are accepted again and `HandleUpdate` may go on to the grid.
    awaitingButtons = task->TakeSaves();
    task.reset();
}

void FileBrowserActivity::HandleUpdate(float dt) {
    if (task)
        task->PollState();
    // With three saves waiting, three updates make a button each and the next shows the grid. An
    // empty folder goes straight to `ShowButtons`, which hides the bar and so runs once per
    // listing.
    if (!awaitingButtons.empty())
        MakeNextButton(dt);
    else if (!task && progressBar.Visible)
        ShowButtons();
}

void FileBrowserActivity::MakeNextButton(float dt) {
    // The buttons made so far give the next tile: index 5 is column 1 of row 1, at {112, 84}. Made
    // and waiting together stay constant, so `total` does not change during a listing.
    const int index = static_cast<int>(buttons.size());
    const int total = index + static_cast<int>(awaitingButtons.size());
    ui::SaveButton& button = *buttons.emplace_back(ui::MakeOwned<ui::SaveButton>(
        Tiles.PositionOf(index), Tiles.TileSize(), std::move(awaitingButtons.back())));
    // Saves are taken from the back, which is cheap for a vector, so the tiles run in the reverse
    // of the order in which they were read.
    awaitingButtons.pop_back();

    button.AddContextMenu(ui::SaveMenu::Local);
    button.SetActionCallback({
        .Activated = [this](ui::SaveButton& b) { OpenSave(*b.GetSaveFile()); },
        .AlternateActivated = [this](ui::SaveButton& b) { RenameSave(*b.GetSaveFile()); },
        .SecondAlternateActivated = [this](ui::SaveButton& b) { DeleteSave(*b.GetSaveFile()); },
        .SelectionToggled = {},
    });
    button.Update(dt); // its first tick asks for the thumbnail

    progressBar.SetStatus("Rendering thumbnails");
    // With 3 made and 9 waiting, this button is the fourth of 12: 400 / 12 = 33 per cent.
    progressBar.SetProgress((index + 1) * 100 / total);
}

void FileBrowserActivity::ShowButtons() {
    for (const auto& button : buttons)
        grid.AddComponent(*button);
    // Rounds up: 9 saves give (9 + 3) / 4 = 3 rows, which are 246 pixels high. None give 0.
    const int rows = (static_cast<int>(buttons.size()) + Tiles.columns - 1) / Tiles.columns;
    grid.InnerSize.Y = rows * Tiles.step.Y;
    progressBar.Visible = false;
    nothingFound.Visible = buttons.empty();
}

void FileBrowserActivity::OpenSave(const SaveFile& file) {
    if (selected)
        selected(file);
    CloseActivity();
}

void FileBrowserActivity::RenameSave(const SaveFile& file) {
    const std::string name = TextPrompt::Blocking("Rename", "Change save name",
                                                  file.GetDisplayName(), "", /*multiline=*/false);
    // None if the name holds a slash. The test of `path` below comes before it is dereferenced.
    const std::optional<std::string> path = LocalSavePath(directory, name);
    if (name.empty())
        ErrorMessage::Blocking("Error", "No save name given");
    else if (!path || !RenameWithoutReplacing(file.GetFileName(), *path))
        ErrorMessage::Blocking("Error", "Could not rename file");
    else
        LoadDirectory("");
}

void FileBrowserActivity::DeleteSave(const SaveFile& file) {
    const std::string question =
        "Are you sure you want to delete " + file.GetDisplayName() + LocalSaveExtension + "?";
    if (!ConfirmPrompt::Blocking("Delete Save", question, "Confirm"))
        return;
    // The new listing shows whether it worked.
    std::remove(file.GetFileName().c_str());
    // Comes last, because `file` belongs to one of the buttons that a new listing drops.
    LoadDirectory("");
}

void FileBrowserActivity::HandlePaint(Graphics& g) {
    // One pixel wider and higher than what the base class clears, and done first so that the frame
    // lies on top.
    g.ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
    Dialog::HandlePaint(g);
}

void FileBrowserActivity::HandleMouseDown(ui::Point at, int /*button*/) {
    // The frame's top and left lines count as outside.
    if (!at.IsInside(Position + ui::Point{1, 1}, Size - ui::Point{1, 1}))
        CloseActivity();
}
