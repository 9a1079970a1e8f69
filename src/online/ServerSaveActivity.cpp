/*
 * Uploads a save either from a form, which submits it in the same call, or through a task while a
 * notice is shown. In the form, the constructor fills the fields from the draft, Save checks them,
 * and UploadSave writes them back into the record and submits it. The notice launches its task on
 * construction, polls it on every update and closes in NotifyDone. Either way the callback gets
 * the record only after a successful upload, and a failure opens an error message instead.
 */
#include "online/ServerSaveActivity.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "dialogs/Emblem.h"
#include "dialogs/Prompts.h"
#include "online/Session.h"
#include "online/UploadHelp.h"

namespace {

constexpr int Width = 440;
constexpr int Height = 200;
constexpr int Half = Width / 2;
// 220 - 16 = 204, so a column that starts at 8 ends 8 pixels short of the middle.
constexpr int ColumnWidth = Half - 16;
constexpr int LongestDescription = 254;

std::string SignedInName() {
    return CurrentSession().UserName;
}

// Drawn from the canvas origin and not from the window's Position. Both callers draw it before the
// window's own painting, which therefore lies on top where they overlap.
void DrawUploadEmblem(Graphics& g) {
    g.DrawRGBAImage(UploadEmblem(), -10, 0, 0.7f);
}

} // namespace

// The text boxes read their first contents from `save`, not from `draft`, which has been moved
// from by then. `save` must therefore stay declared before them in the class.
ServerSaveActivity::ServerSaveActivity(SaveInfo draft, SaveUploadedCallback onUploaded)
    : WindowActivity(ui::Centred, {Width, Height}),
      save(std::move(draft)),
      uploaded(std::move(onUploaded)),
      name(Add<ui::Textbox>({8, 25}, {ColumnWidth, 16}, save.GetName(), "[save name]")),
      description(Add<ui::Textbox>({8, 65}, {ColumnWidth, Height - 85}, save.GetDescription(),
                                   "[save description]")),
      publish(Add<ui::Checkbox>({8, 45}, {Half - 80, 16}, "Publish")),
      paused(Add<ui::Checkbox>({160, 45}, {55, 16}, "Paused")) {
    constexpr ui::LabelStyle Heading = ui::LeftText.In(ui::StyleLightBlue);
    Add<ui::Label>({4, 5}, {Half - 8, 16}, "Save to server:", Heading);
    Add<ui::Label>({Half + 4, 5}, {Half - 8, 16}, "Preview:", Heading);

    name.AlignLeft();
    description.AlignLeft();
    description.Appearance.VerticalAlign = ui::VerticalAlignment::Top;
    description.SetMultiline(true);
    description.SetLimit(LongestDescription);
    // Another user's published save starts unticked, so publishing it under one's own name takes a
    // deliberate tick, which Save then asks about.
    publish.SetChecked(save.GetPublished() && save.GetUserName() == SignedInName());
    paused.SetChecked(save.GetGameSave()->paused);
    AddButtons();

    // The picture arrives through the callback. Until then `thumbnail` is empty and HandlePaint
    // leaves its place blank.
    RequestBroker::Instance().QueueThumbnailRender(
        *save.GetGameSave(), /*decorations=*/false, /*fire=*/true, {ColumnWidth, -1}, listener,
        [this](ImageBuffer picture) { thumbnail = std::move(picture); });
}

void ServerSaveActivity::AddButtons() {
    AddCancelButton(0, Half - 75, "Cancel", [this] { CloseActivity(); });
    AddOkayButton(Half - 76, 76, "Save", [this] { Save(); }).Appearance.TextInactive =
        ui::StyleLightBlue;
    AddHelpButton(Height - 42, "Publishing Info", PublishingInfo);
    AddHelpButton(Height - 22, "Save Uploading Rules", UploadingRules);
}

// The handler keeps the two pointers and not copies of the texts, so both must outlive the button.
// The button is centred in the right half: 440 * 3 / 4 - 75 = 255, and 150 wide from there puts
// its middle at 330.
void ServerSaveActivity::AddHelpButton(int y, const char* title, const char* text) {
    auto& button = Add<ui::Button>({Width * 3 / 4 - 75, y}, {150, 16}, title, [title, text] {
        ui::Open<InformationMessage>(title, text, /*large=*/true);
    });
    button.Appearance.TextInactive = ui::StyleLightBlue;
}

void ServerSaveActivity::HandlePaint(Graphics& g) {
    DrawUploadEmblem(g);
    WindowActivity::HandlePaint(g);
    const int divider = Position.X + Half - 1;
    g.DrawLine(divider, Position.Y, divider, Position.Y + Height - 1, ui::StyleWhite);
    if (thumbnail) {
        // Centred in the right half: a picture 204 wide starts at 220 + (220 - 204) / 2 = 228 from
        // the window's left edge.
        const ui::Point at = Position + ui::Point{Half + (Half - thumbnail->Width()) / 2, 25};
        g.DrawImage(*thumbnail, at.X, at.Y);
        g.DrawRect(at.X, at.Y, thumbnail->Width(), thumbnail->Height(), {180, 180, 180});
    }
}

// An empty name or a declined prompt leaves the form open with its contents. The prompt answers
// through a callback that uses this form, so the form must still exist by then.
void ServerSaveActivity::Save() {
    if (name.GetText().empty()) {
        ui::Open<ErrorMessage>("Error", "You must specify a save name.");
    } else if (publish.GetChecked() && save.GetUserName() != SignedInName()) {
        const std::string warning =
            "This save was created by " + save.GetUserName() +
            ", you're about to publish this under your own name; If you haven't been given "
            "permission by the author to do so, please uncheck the publish box, otherwise continue";
        ui::Open<ConfirmPrompt>("Publish", warning, [this](PromptAnswer answer) {
            if (answer == PromptAnswer::Confirmed)
                UploadSave();
        });
    } else {
        UploadSave();
    }
}

// The fields and the record are still used after CloseActivity, so closing must not destroy the
// form on the spot.
void ServerSaveActivity::UploadSave() {
    CloseActivity();
    save.SetName(name.GetText());
    save.SetDescription(description.GetText());
    save.SetPublished(publish.GetChecked());
    // The uploader becomes the save's user, whoever the draft named. Save compares the old name,
    // so this must not happen before its check.
    save.SetUserName(SignedInName());
    save.GetGameSave()->paused = paused.GetChecked();

    if (const Result<> upload = Client::Instance().SubmitSave(save); !upload) {
        ui::Open<ErrorMessage>("Error", "Upload failed with error:\n" + upload.Error());
        return;
    }
    // The id must be read before the next statement moves the record away.
    ui::Open<SaveIDMessage>(save.GetID());
    uploaded(std::move(save));
}

// Owns the record while it is uploaded, so the window needs no copy of its own. TakeSave moves the
// record out and is therefore good for one call.
class SaveUploadTask : public Task {
public:
    explicit SaveUploadTask(SaveInfo upload) : save(std::move(upload)) {}

    /// Only after the task is done.
    SaveInfo TakeSave() { return std::move(save); }

private:
    bool Run() override {
        ReportProgress(-1);
        const Result<> upload = Client::Instance().SubmitSave(save);
        if (!upload)
            ReportError(upload.Error());
        return static_cast<bool>(upload);
    }

    SaveInfo save;
};

DirectUploadActivity::DirectUploadActivity(SaveInfo save, SaveUploadedCallback onUploaded)
    : WindowActivity(ui::Centred, {200, 50}),
      uploaded(std::move(onUploaded)),
      task(MakeTask<SaveUploadTask>(std::move(save))) {
    Add<ui::Label>({0, 0}, Size, "Saving to server...", ui::CentredText.In(ui::StyleLightBlue));
    // The listener is set before the launch, so that even an upload that ends at once has someone
    // to tell.
    task->SetListener(*this);
    task->Launch();
}

// Defined here because destroying the unique_ptr needs the complete SaveUploadTask, which the
// header only declares.
DirectUploadActivity::~DirectUploadActivity() = default;

void DirectUploadActivity::HandleUpdate(float /*dt*/) {
    task->PollState();
}

void DirectUploadActivity::HandlePaint(Graphics& g) {
    DrawUploadEmblem(g);
    WindowActivity::HandlePaint(g);
}

void DirectUploadActivity::NotifyDone(Task& /*source*/) {
    CloseActivity();
    if (task->Succeeded())
        uploaded(task->TakeSave());
    else
        ui::Open<ErrorMessage>("Error", task->ErrorText());
}
