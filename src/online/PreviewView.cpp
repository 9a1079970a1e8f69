/*
 * Builds, updates and paints the preview: the save's picture and details on the left, its comments
 * and the comment box on the right. The model calls the Notify methods as answers arrive, and the
 * controller calls one when the session changes. User actions go to the controller, and scrolling
 * past either end of the comments turns the page. Typing sets targets for the comment box, and
 * `HandleUpdate` glides it there before it lets the controller check whether to close.
 */
#include "online/PreviewView.h"

#include "client/Client.h"
#include "dialogs/Paging.h"
#include "dialogs/Prompts.h"
#include "interface/AvatarButton.h"
#include "interface/CopyTextButton.h"
#include "online/Glide.h"
#include "online/PreviewController.h"
#include "online/ProfileActivity.h"
#include "online/Session.h"
#include "renderer/SaveRenderer.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>

namespace {

constexpr int Width = 516;
constexpr int Height = 342;
constexpr int RowHeight = 19;
constexpr int BottomRow = Height - RowHeight;
constexpr ui::Point PictureBox{306, 192};
// Equal to the picture's width, so widening the picture box narrows everything on the comment
// side.
constexpr int Divider = PictureBox.X; ///< between the save and its comments
constexpr int UnderFrame = 38;        ///< the page caption and the save id, below the frame

// While the comment box holds one line.
constexpr ui::Point CommentBoxPosition{Divider + 4, BottomRow};
// Leaves room for the submit button: 516 - 306 - 48 = 162 pixels wide.
constexpr ui::Point CommentBoxSize{Width - Divider - 48, 17};
/// What a growing comment box adds to its text's height: its margins and the row below it.
constexpr int CommentBoxFrame = 26;
// The full height of the panel, 322, which shrinks while the comment box is taller than a line.
constexpr ui::Point CommentsSize{Width - Divider - 2, Height - 20};

constexpr ui::Colour ProseGrey{180, 180, 180};
constexpr ui::Colour OwnNameYellow{255, 255, 100};
constexpr ui::Colour AuthorNameRed{255, 100, 100};
constexpr Rgba FaintWhite = White.WithAlpha(100);

constexpr char ReportAdvice[] =
    "Things to consider when reporting:\n"
    "\bw1)\bg When reporting stolen saves, please include the ID of the original save.\n"
    "\bw2)\bg Do not waste staff time with fake or bogus reports, doing so may result in a ban.";

// The action keeps its own copy of the name, because the button outlives the comment record that
// the name came from.
void AddAvatar(ui::Container& container, ui::Point position, int side, const std::string& user) {
    container.Add<ui::AvatarButton>(position, {side, side}, user, [user] {
        if (!user.empty())
            ui::Open<ProfileActivity>(user);
    });
}

/// Enlarged or reduced until it touches the sides of its box.
std::optional<ImageBuffer> PictureOf(GameSave& save) {
    const std::optional<ImageBuffer> full =
        SaveRenderer::Instance().Render(save, /*decorations=*/false, /*fire=*/true);
    // An empty picture would make the divisions below divide by zero.
    if (!full || full->Pixels().empty())
        return std::nullopt;
    const auto width = static_cast<float>(full->Width());
    const auto height = static_cast<float>(full->Height());
    // One scale serves both directions, which keeps the proportions, and the smaller one is taken
    // so that the tighter side decides.
    const float scale = std::min(Rounded(PictureBox.X / width), Rounded(PictureBox.Y / height));
    return Graphics::Resample(*full, ToInt(Rounded(width * scale)), ToInt(Rounded(height * scale)));
}

// The user's own name comes first, so an author who comments on their own save sees yellow, not
// red. Until the save's information is there, no name can be matched to the author.
ui::Colour NameColour(const std::string& name, const UserSession& session, const SaveInfo* save) {
    if (session.IsSignedIn() && name == session.UserName)
        return OwnNameYellow;
    return save && name == save->GetUserName() ? AuthorNameRed : ui::StyleWhite;
}

} // namespace

// `showAvatars` has to be read before the labels are laid out, as their positions depend on it.
// The comment box and its button are left to `NotifyCommentBoxEnabledChanged`.
PreviewView::PreviewView(PreviewController& owner, int saveID)
    : Window(ui::Centred, {Width, Height}),
      controller(owner),
      showAvatars(Client::Instance().ReadPrefBool("ShowAvatars", true)),
      pageLabel(Add<ui::Label>({391, Height + 1}, {70, 16}, PageCaption(1, 1))),
      commentsPanel(Add<ui::ScrollPanel>({Divider + 1, 1}, CommentsSize)) {
    AddSaveButtons();
    AddSaveLabels();
    AddSaveIDBox(saveID);
}

void PreviewView::AddSaveButtons() {
    const auto add = [this](int x, int width, const char* text, Icon icon,
                            ui::ButtonAction action) -> ui::Button& {
        auto& button = Add<ui::Button>({x, BottomRow}, {width, RowHeight}, text, std::move(action));
        button.AlignLeft();
        button.SetIcon(icon);
        return button;
    };
    favouriteButton = &add(50, 51, "Fav", Icon::Favourite, [this] { controller.FavouriteSave(); });
    // Stays off until `NotifySaveChanged`, since there is no save to favour before that.
    favouriteButton->SetEnabled(false);
    add(100, 51, "Report", Icon::Report, [this] { AskForReport(); }).SetEnabled(IsSignedIn());
    // Only raises a flag. The window stays until a tick finds the save complete, and shows the
    // loading notice meanwhile.
    OkayButton = &add(0, 51, "Open", Icon::Open, [this] { controller.DoOpen(); });
    add(199, 108, "Open in browser", Icon::Open, [this] { controller.OpenInBrowser(); });
}

void PreviewView::AddSaveLabels() {
    // The avatar covers x from 4 to 38, so the text beside it begins at 39. It ends at y 230, and
    // the description starts 2 pixels below that.
    const int left = showAvatars ? 39 : 5;
    const int descriptionTop = showAvatars ? 232 : 230;
    nameLabel = &Add<ui::Label>({left, 196}, {100, 16}, "", ui::LeftText);
    descriptionLabel = &Add<ui::Label>({5, descriptionTop}, {296, BottomRow - 2 - descriptionTop},
                                       "", ui::Paragraph.In(ProseGrey));
    authorLabel = &Add<ui::Label>({left, 211}, {showAvatars ? 180 : 200, 16}, "", ui::LeftText);
    viewsLabel = &Add<ui::Label>({226, 211}, {80, 16}, "", ui::RightText);
    failureLabel = &Add<ui::Label>({1, PictureBox.Y / 2 - 8}, {PictureBox.X - 1, 16});
    failureLabel->SetMultiline(true);
}

// All of this lies below the window's own height, in the strip that `HandlePaint` clears
// separately. The id box ends at `Height` + 38, inside that strip.
void PreviewView::AddSaveIDBox(int saveID) {
    const std::string hint = "Click the box below to copy the save ID";
    const int hintWidth = Graphics::TextWidth(hint) + 20;
    auto& caption = Add<ui::Label>({(Width - hintWidth) / 2, Height + 5}, {hintWidth, 16}, hint,
                                   ui::CentredText.In(ui::StyleHintGrey));

    const std::string id = std::to_string(saveID);
    const int boxWidth = Graphics::TextWidth(id) + 10;
    // Ends 2 pixels left of the box: for a box 46 wide the label spans 193 to 233 and the box
    // starts at 235.
    Add<ui::Label>({(Width - boxWidth - 10) / 2 - 37, Height + 22}, {40, 16}, "Save ID:");
    Add<ui::CopyTextButton>({(Width - boxWidth) / 2, Height + 20}, {boxWidth, 18}, id, caption);
}

// Called when the save is complete and again after each change of favourite. Only the button
// follows the later calls.
void PreviewView::NotifySaveChanged(const SaveInfo& save) {
    favouriteButton->SetText(save.favourite ? "Unfav" : "Fav");
    // A favourite can be taken back even if the session looks signed out; otherwise signing in is
    // needed.
    favouriteButton->SetEnabled(save.favourite || IsSignedIn());
    // Nothing else about a save changes while it is previewed.
    if (std::exchange(saveShown, true))
        return;

    votesUp = save.GetVotesUp();
    votesDown = save.GetVotesDown();
    nameLabel->SetText(save.GetName());
    authorLabel->SetText((showAvatars ? "\bw" : "\bgAuthor:\bw ") + save.GetUserName() +
                         " \bgDate:\bw " + FormatShortDate(save.date));
    viewsLabel->SetText(Format("\bgViews:\bw %d", save.views));
    descriptionLabel->SetText(save.GetDescription());
    // The author is not known earlier than this. The guard above also keeps a second avatar from
    // being added on top of the first.
    if (showAvatars)
        AddAvatar(*this, {4, 196}, 34, save.GetUserName());
    if (GameSave* content = save.GetGameSave())
        picture = PictureOf(*content);
}

// Both of the save's requests report here, so if both fail the later reason replaces the earlier
// one.
void PreviewView::NotifyLoadFailed(const std::string& reason) {
    failureLabel->SetText("\bo" + reason);
}

// Called both when a page is asked for and when it arrives. The first call finds no comments and
// leaves the panel empty.
void PreviewView::NotifyCommentsChanged(const PreviewModel& model) {
    commentsPanel.DiscardAll();
    commentsPanel.InnerSize = {};
    commentsPanel.SetScrollPosition(0);
    separators.clear();
    if (!model.GetComments())
        return;

    const UserSession session = CurrentSession();
    int y = 0;
    // Each comment returns the height it took, which places the next one below it.
    for (const CommentRecord& comment : *model.GetComments())
        y += AddComment(comment, y, NameColour(comment.UserName, session, model.GetSave()));
    commentsPanel.InnerSize = {commentsPanel.Size.X, y + 4};
    // The flag is used up only when comments are present, so it survives the wait for the page.
    // Content 504 high in a panel of 322 scrolls to 182, and content that fits stays at 0.
    if (std::exchange(scrollToEnd, false))
        commentsPanel.SetScrollPosition(std::max(0, y + 4 - commentsPanel.Size.Y));
}

int PreviewView::AddComment(const CommentRecord& comment, int y, ui::Colour authorColour) {
    if (showAvatars)
        AddAvatar(commentsPanel, {2, y + 7}, 26, comment.UserName);
    const int left = showAvatars ? 31 : 5;
    // With avatars 208 - 6 - 31 = 171 pixels remain for the text, without them 197.
    const int width = CommentsSize.X - 6 - left;
    const ui::LabelStyle nameStyle{ui::HorizontalAlignment::Left, ui::VerticalAlignment::Bottom};
    commentsPanel.Add<ui::Label>({left, y + 3}, {width, 16}, comment.FormattedUserName,
                                 nameStyle.In(authorColour));
    const auto& text = commentsPanel.Add<ui::Label>({left, y + 21}, {width, ui::FitHeight},
                                                    comment.Text, ui::Paragraph.In(ProseGrey));
    // Kept in the panel's content coordinates, so scrolling needs no update here;
    // `PaintSeparators` adds the offset.
    separators.push_back(text.Position.Y + text.Size.Y + 4);
    // A text 14 pixels high advances the next comment by 34. The name and text offsets above are
    // part of that spacing and should change together with it.
    return text.Size.Y + 20;
}

void PreviewView::NotifyCommentsPageChanged(const PreviewModel& model) {
    pageLabel.SetText(PageCaption(model.GetCommentsPageNum(), model.GetCommentsPageCount()));
}

void PreviewView::NotifyCommentBoxEnabledChanged(bool enabled) {
    // Whether the box exists records the current state. A repeated notification changes nothing
    // and so keeps a half-written comment, while the first call has no button yet and always
    // builds.
    if (commentButton && enabled == (commentBox != nullptr))
        return;
    // The pointer is cleared as the box goes, because null is what tells the other methods that
    // there is no box.
    if (commentBox)
        Discard(*std::exchange(commentBox, nullptr));
    // The pointer is not cleared here, since both branches below assign a new button.
    if (commentButton)
        Discard(*commentButton);

    if (!enabled) {
        // A tall comment box may have shortened the panel, so its full size is restored.
        commentsPanel.Size = CommentsSize;
        commentButton = &Add<ui::Button>({Divider, BottomRow}, {Width - Divider, RowHeight},
                                         "Login to comment", [this] { controller.ShowLogin(); });
        return;
    }
    commentBox = &Add<ui::Textbox>(CommentBoxPosition, CommentBoxSize, "", "Add Comment",
                                   [this] { ResizeCommentBox(); });
    commentBox->AlignLeft();
    commentBox->SetMultiline(true);
    commentButton = &Add<ui::Button>({Width - 40, BottomRow}, {40, RowHeight}, "Submit",
                                     [this] { SubmitComment(); });
    // Sets the targets for the new box before a tick uses them; otherwise it would glide to
    // whatever they held before.
    ResizeCommentBox();
}

void PreviewView::ResizeCommentBox() {
    // With 14 pixels to spare, text narrower than 148 stays in the single-line box.
    if (Graphics::TextWidth(commentBox->GetText()) + 14 < CommentBoxSize.X) {
        commentBox->Appearance.VerticalAlign = ui::VerticalAlignment::Middle;
        boxTargetPosition = CommentBoxPosition;
        boxTargetSize = CommentBoxSize;
        commentsPanel.Size = CommentsSize;
        return;
    }
    // The box itself only moves a step on each tick.
    const ui::Point sizeNow = commentBox->Size;
    // Used only to measure: it resizes the box to fit its text, and the exchange below reads that
    // height and puts the old size back.
    commentBox->AutoHeight();
    // A longer text scrolls inside the box, which reaches at most the top of the window.
    const int textHeight =
        std::min(std::exchange(commentBox->Size, sizeNow).Y, Height - CommentBoxFrame - 1);

    commentBox->Appearance.VerticalAlign = ui::VerticalAlignment::Top;
    // For a text 40 high the box goes to y 276 with a height of 45, so it ends at 321, just above
    // the button row at 323. At the limit of 315 its top is at y 1.
    boxTargetPosition = {CommentBoxPosition.X, Height - textHeight - CommentBoxFrame};
    boxTargetSize = {Width - CommentBoxPosition.X - 4, textHeight + 5};
    // Ends a pixel above the box's target, 275 in that example. The panel jumps there at once
    // while the box glides.
    commentsPanel.Size.Y = Height - textHeight - CommentBoxFrame - 1;
}

/// Nothing is drawn while the server is asked, so the box need not look busy meanwhile.
void PreviewView::SubmitComment() {
    FocusComponent(nullptr);
    // The text is cleared only after a successful post, so a refused comment can be corrected and
    // sent again.
    if (controller.SubmitComment(commentBox->GetText()))
        commentBox->SetText("");
    commentBox->SetPlaceholder("Add comment");
    ResizeCommentBox();
}

void PreviewView::AskForReport() {
    ui::Open<TextPrompt>("Report Save", ReportAdvice, "", "[reason]", /*multiline=*/true,
                         [this](PromptAnswer answer, const std::string& reason) {
                             // Any other answer drops the report without a word to the server.
                             if (answer == PromptAnswer::Confirmed)
                                 controller.Report(reason);
                         });
}

// A confirm request made while writing a comment must not open the save, so it is ignored while
// the box has the focus.
void PreviewView::HandleConfirmRequest() {
    if (!commentBox || !commentBox->IsFocused())
        Window::HandleConfirmRequest();
}

void PreviewView::HandleCancelRequest(ui::CancelMethod /*method*/) {
    controller.Dismiss();
}

void PreviewView::HandleWheel(ui::Point /*at*/, int delta) {
    if (delta < 0)
        TurnPageAtEnd();
    else if (delta > 0)
        TurnPageAtTop();
}

/// Dragging the scroll bar to either end turns the page too.
void PreviewView::HandleMouseUp(ui::Point /*at*/, int /*button*/) {
    // At most one of these turns a page. If the first does, the comments are gone while the new
    // page is fetched, and the controller refuses the second.
    TurnPageAtEnd();
    TurnPageAtTop();
}

void PreviewView::TurnPageAtEnd() {
    if (commentsPanel.GetScrollLimit() == 1)
        controller.ShowNextCommentPage();
}

void PreviewView::TurnPageAtTop() {
    // The flag is set only if the page really turns. A refused turn on the first page would
    // otherwise make the next page shown start at its end.
    if (commentsPanel.GetScrollLimit() == -1 && controller.ShowPreviousCommentPage())
        scrollToEnd = true;
}

void PreviewView::HandleUpdate(float /*dt*/) {
    if (commentBox) {
        // Moving from y 323 to 276 covers 47 pixels, so the first tick moves it 9. Steps shrink to
        // single pixels near the target and stop on it.
        commentBox->Position = GlideTowards(commentBox->Position, boxTargetPosition);
        commentBox->Size = GlideTowards(commentBox->Size, boxTargetSize);
    }
    // Comes last because it may dismiss this window.
    controller.Update();
}

void PreviewView::HandlePaint(Graphics& g) {
    const auto [x, y] = Position;
    g.ClearRect(x - 2, y - 2, Width + 4, Height + 4);
    // The window below has its own captions here, which would run into these.
    g.ClearRect(x - 2, y + Height + 2, Width + 4, UnderFrame);
    // Centred in its box, with a pixel added for the frame: a picture 180 high starts 6 + 1 = 7
    // pixels down.
    if (picture)
        g.DrawImage(*picture, x + (PictureBox.X - picture->Width()) / 2 + 1,
                    y + (PictureBox.Y - picture->Height()) / 2 + 1);
    g.DrawRect(x, y, PictureBox.X + 1, PictureBox.Y + 1, FaintWhite);
    g.DrawLine(x + Divider, y + 1, x + Divider, y + Height - 2, ui::StyleFrameGrey);
    if (votesUp != 0 || votesDown != 0)
        PaintVotes(g);
}

void PreviewView::PaintVotes(Graphics& g) const {
    constexpr int FullLength = 50;
    // Both bars share one scale, with a floor of 10 so that a few votes do not fill a bar. Votes
    // of 30 and 6 give lengths 50 and 10, while 3 and 0 give 15 and 0.
    const int most = std::max({votesUp, votesDown, 10});
    const auto paintBar = [&](int top, int votes, Rgba trough, Rgba bar) {
        const auto [x, y] = Position + ui::Point{251, top};
        // Multiplied in 64 bits so that a huge count cannot overflow, and negative counts are
        // drawn as empty.
        const auto length = static_cast<int>(std::int64_t(std::max(votes, 0)) * FullLength / most);
        g.FillRect(x, y, FullLength + 3, 7, trough);
        g.DrawRect(x, y, FullLength + 3, 7, {128, 128, 128});
        // The fill is anchored at the right end of the trough and grows to the left.
        g.FillRect(x + 1 + FullLength - length, y + 2, length, 3, bar);
    };
    paintBar(195, votesUp, {0, 107, 10}, {57, 187, 57});
    paintBar(201, votesDown, {107, 10, 0}, {187, 57, 57});
}

// Adds what has to lie above the components, so it runs after the base class has painted them. The
// border comes last to stay unbroken over everything else.
void PreviewView::DispatchPaint(Graphics& g) {
    Window::DispatchPaint(g);
    PaintSeparators(g);
    // Once the save is known not to come, the notice would only hide why.
    if (controller.GetDoOpen() && failureLabel->GetText().empty())
        PaintLoadingNotice(g);
    g.DrawRect(Position.X, Position.Y, Width, Height, White);
}

void PreviewView::PaintSeparators(Graphics& g) const {
    const auto [x, y] = Position;
    for (const int inContent : separators) {
        // From content to panel coordinates: with the content scrolled up by 100, a line at 139 is
        // drawn at 39.
        const int line = inContent + commentsPanel.GetViewOffset().Y;
        // These lines are drawn on the window rather than inside the panel, so those scrolled out
        // of view, or below a shortened panel, have to be skipped here.
        if (line > 0 && line < commentsPanel.Size.Y)
            g.DrawLine(x + Divider + 1, y + line, x + Width - 2, y + line, FaintWhite);
    }
}

void PreviewView::PaintLoadingNotice(Graphics& g) const {
    constexpr std::string_view Notice = "Loading save...";
    // The middle of the whole window, so the notice lies across both the picture side and the
    // comments.
    const auto [x, y] = Position + Size / 2;
    g.FillRect(x - 101, y - 26, 202, 52, Black.WithAlpha(210));
    g.DrawRect(x - 100, y - 25, 200, 50, White.WithAlpha(180));
    g.DrawText(x - Graphics::TextWidth(Notice) / 2, y - 5, Notice, ui::StyleLightBlue);
}
