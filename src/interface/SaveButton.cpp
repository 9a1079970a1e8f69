/*
 * Draws the tile of a save and turns clicks and menu choices into the four callbacks. Each
 * constructor fills either `save` or `file`, and the rest of the code tells the two kinds apart by
 * testing `save`. Update asks for the thumbnail, which arrives later through SetThumbnail. The
 * mouse handlers keep the hover flags, from which HandleRelease picks the callback and Paint the
 * highlights.
 */
#include "interface/SaveButton.h"

#include "client/requests/RequestBroker.h"
#include "graphics/Glyphs.h"
#include "interface/ContextMenu.h"
#include "util/Numbers.h"

#include <algorithm>

namespace ui {
namespace {

// Both kinds of menu share these ids, so AlternateItem is "View History" in one and "Rename" in
// the other, and HandleMenuItem needs no distinction.
enum MenuItem { OpenItem, SelectItem, AlternateItem, SecondAlternateItem };

// Measured from the bottom of the tile.
constexpr int NameLine = 21;
constexpr int AuthorLine = 10;
/// What the picture leaves of the tile's height, for the texts under it.
constexpr int TextRows = 25;

constexpr int CheckBoxSide = 14;
constexpr int CheckMarkInset = 2;
/// From the tile's top right corner to the box's top left one.
constexpr Point CheckBoxOffset{-20, 6};

constexpr Rgba Resting{180, 180, 180};

std::string Shortened(const std::string& name, int width) {
    if (Graphics::TextWidth(name) <= width)
        return name;
    // The cut is made 22 pixels short of the width to leave room for the dots.
    return name.substr(0, Graphics::CharIndexAtX(name, width - 22)) + "...";
}

/// In pixels, beside a rival of `most` votes. The longer bar fills its half of the box, unless
/// there are only a few votes.
int VoteBarLength(int votes, int most) {
    constexpr int FullLength = 33;
    constexpr int FewVotes = 8;
    // Past this point `most` is at least `votes` and so above 0, which keeps the divisions below
    // from dividing by zero.
    if (votes <= 0)
        return 0;
    const float count = Rounded(static_cast<float>(votes));
    const float longest = Rounded(static_cast<float>(most));
    if (most > FullLength) {
        const float votesPerPixel = Rounded(longest * Rounded(1.0f / FullLength));
        return ToInt(Rounded(count / votesPerPixel)) - 1;
    }
    float pixelsPerVote = Rounded(FullLength / longest);
    // Shrinks the bars of a save with few votes. With 4 as the larger count, 33 / 4 = 8.25 pixels
    // a vote become 8.25 / (8 - 4) = 2.0625, so 4 votes make 8 - 1 = 7 pixels, whereas 8 of 8 make
    // 33 - 1 = 32.
    if (most < FewVotes)
        pixelsPerVote = Rounded(pixelsPerVote / (FewVotes - most));
    return ToInt(Rounded(pixelsPerVote * count)) - 1;
}

/// The score in its bubble, whose right end is at `corner`.
void PaintScore(Graphics& g, Point corner, long long score) {
    using namespace glyph;
    std::string digits = std::to_string(score);
    // The minus sign of a negative score stays as it is; only digits are exchanged for their small
    // glyphs.
    for (char& digit : digits)
        digit = digit == '-' ? digit : SmallDigit(digit);
    const auto bubble = [&digits](char left, char middle, char last, char right) {
        // One glyph for each character of the score plus the two ends: "125" gives left, middle,
        // middle, last, right. The score has at least one character, so the subtraction cannot
        // wrap.
        return left + std::string(digits.size() - 1, middle) + last + right;
    };
    const std::string fill =
        bubble(BubbleFillLeft, BubbleFillMiddle, BubbleFillLast, BubbleFillRight);
    const std::string outline =
        bubble(BubbleOutlineLeft, BubbleOutlineMiddle, BubbleOutlineLast, BubbleOutlineRight);

    // The right end is fixed, so a longer score grows to the left.
    const int left = corner.X - Graphics::TextWidth(fill);
    g.DrawText(left, corner.Y, fill, {16, 72, 16});
    g.DrawText(left, corner.Y, outline, {192, 192, 192});
    g.DrawText(left + 3, corner.Y, digits, White);
}

} // namespace

// The name is read from the member because the parameter has been moved from by then. This relies
// on `save` being declared before `name`, as `file` is for the other constructor.
SaveButton::SaveButton(Point position, Point size, SaveInfo onlineSave)
    : Component(position, size),
      save(std::move(onlineSave)),
      name(Shortened(save->GetName(), size.X)) {}

SaveButton::SaveButton(Point position, Point size, SaveFile localSave)
    : Component(position, size),
      file(std::move(localSave)),
      name(Shortened(file->GetDisplayName(), size.X)) {}

// The item starts as "Select" whatever the current state is, so a selection made earlier shows in
// the label only after the next SetSelected.
void SaveButton::AddContextMenu(SaveMenu kind) {
    using Items = std::vector<ContextMenuItem>;
    Items items =
        kind == SaveMenu::Online
            ? Items{{OpenItem, "Open"},
                    {SelectItem, "Select"},
                    {AlternateItem, "View History"},
                    {SecondAlternateItem, "More by this user"}}
            : Items{{OpenItem, "Open"}, {AlternateItem, "Rename"}, {SecondAlternateItem, "Delete"}};
    Menu = std::make_unique<ContextMenu>(*this, std::move(items));
}

void SaveButton::SetSelected(bool on) {
    selected = on;
    if (Menu)
        Menu->SetItemText(SelectItem, selected ? "Deselect" : "Select");
}

void SaveButton::ToggleSelection() {
    // The state flips even on a tile that is not selectable, but then it is neither reported nor
    // painted.
    SetSelected(!selected);
    if (selectable)
        Notify(action.SelectionToggled, *this);
}

Point SaveButton::ThumbnailBox() const {
    const int height = Size.Y - TextRows;
    // The width follows from the height in the proportions of the field. Multiplying first keeps
    // the integer division from losing more than a fraction of a pixel.
    return {height * FieldWidth / FieldHeight, height};
}

Point SaveButton::CheckBoxCorner() const {
    // On a tile 100 wide the box starts at (80, 6).
    return Point{Size.X, 0} + CheckBoxOffset;
}

void SaveButton::Update(float) {
    // The exchange marks the request as made, so later ticks do not repeat it, even if no image
    // ever comes.
    if (thumbnail || std::exchange(requested, true))
        return;
    RequestBroker& broker = RequestBroker::Instance();
    // Holds a bare `this`, so it must not run once the tile is gone.
    const auto receive = [this](ImageBuffer image) { SetThumbnail(std::move(image)); };
    // Content at hand is rendered directly. Otherwise only an online save with an id can be
    // fetched; for the rest the tile keeps its empty frame.
    if (const GameSave* content = save ? save->GetGameSave() : file->GetGameSave())
        broker.QueueThumbnailRender(*content, /*decorations=*/true, /*fire=*/save.has_value(),
                                    ThumbnailBox(), listener, receive);
    else if (save && save->GetID() != 0)
        broker.FetchThumbnail(save->GetID(), save->GetVersion(), ThumbnailBox(), listener, receive);
}

void SaveButton::HandleMenuItem(int id) {
    switch (id) {
    case OpenItem: return Activate();
    case SelectItem: return ToggleSelection();
    case AlternateItem: return AlternateActivate();
    case SecondAlternateItem: return SecondAlternateActivate();
    }
}

void SaveButton::HandleMouseMoveInside(Point at, Point) {
    // On a tile 100 high these are the rows from 90 down.
    overAuthor = at.Y >= Size.Y - AuthorLine;
    overHistory = showVotes && at.IsInside({1, Size.Y - 28}, {8, 10});
}

void SaveButton::HandleMouseEnter(Point) {
    mouseInside = true;
}

void SaveButton::HandleMouseLeave(Point) {
    mouseInside = overAuthor = overHistory = false;
}

void SaveButton::HandlePress(Point at, int button) {
    if (button == RightButton)
        return ShowMenu(at);
    pressed = true;
    // A button other than left and right selects on the press itself; the left one waits for its
    // release.
    if (button != LeftButton && selectable)
        ToggleSelection();
}

void SaveButton::HandleRelease(Point at, int button) {
    if (button != LeftButton)
        return;
    // The pixels just right of and below the box still count.
    if (selectable && at.IsInside(CheckBoxCorner(), {CheckBoxSide + 1, CheckBoxSide + 1}))
        return ToggleSelection();
    // Uses up the press, so that one press activates at most once and a release whose press began
    // elsewhere does nothing.
    if (!std::exchange(pressed, false))
        return;
    if (overHistory)
        AlternateActivate();
    else if (overAuthor)
        SecondAlternateActivate();
    else
        Activate();
}

void SaveButton::Paint(Graphics& g, Point at) {
    // Until the thumbnail arrives its box stands in for it, which gives the frame and the texts
    // their places.
    const Point picture =
        thumbnail ? Point{thumbnail->Width(), thumbnail->Height()} : ThumbnailBox();
    // Painted first, so that the tint lies behind the picture and the texts.
    if (selected && selectable)
        g.FillRect(at.X, at.Y, Size.X, Size.Y, {100, 170, 255, 100});
    PaintPicture(g, at, picture);
    // Over the author's line that line lights up instead of the name; a local save has no such
    // line.
    const bool nameIsLit = mouseInside && !(save && overAuthor);
    PaintCentred(g, at, Size.Y - NameLine, name, nameIsLit ? White : Resting);
    if (save)
        PaintOnlineDetails(g, at, picture);
    if (mouseInside && selectable)
        PaintCheckBox(g, at);
}

void SaveButton::PaintPicture(Graphics& g, Point at, Point picture) const {
    const bool hasVotes = save && save->GetID() != 0;
    // The vote strip is 7 wide and shares a column with the picture's frame, so it adds 6 pixels.
    // Moving left by half of that keeps the two centred together.
    const int left = at.X + (Size.X - picture.X) / 2 - (hasVotes ? 3 : 0);
    const int top = at.Y + (Size.Y - NameLine - picture.Y) / 2;
    const Rgba frame = mouseInside ? Rgba{210, 230, 255} : Resting;
    if (thumbnail)
        g.DrawImage(*thumbnail, left, top);
    g.DrawRect(left, top, picture.X, picture.Y, frame);
    if (hasVotes) {
        g.DrawRect(left + picture.X - 1, top, 7, picture.Y, frame);
        PaintVoteBars(g, at, picture, left + picture.X);
    }
}

void SaveButton::PaintVoteBars(Graphics& g, Point at, Point picture, int left) const {
    const int top = at.Y + (Size.Y - 20 - picture.Y) / 2 + 1;
    const int middle = at.Y + (Size.Y - 20) / 2;
    g.FillRect(left, top, 5, (picture.Y + 1) / 2 - 1, {0, 107, 10});
    g.FillRect(left, middle, 5, picture.Y / 2 - 1, {107, 10, 0});

    // Both bars are scaled by the larger count so that they can be compared: 8 up and 2 down give
    // 32 and 7 pixels.
    const int most = std::max(save->GetVotesUp(), save->GetVotesDown());
    const int up = VoteBarLength(save->GetVotesUp(), most);
    const int down = VoteBarLength(save->GetVotesDown(), most);
    // The bars meet at `middle`: this one grows upwards from it, the other downwards.
    g.FillRect(left + 1, middle - up, 3, up, {57, 187, 57});
    g.FillRect(left + 1, middle, 3, down, {187, 57, 57});
}

void SaveButton::PaintCentred(Graphics& g, Point at, int y, std::string_view text,
                              Rgba colour) const {
    g.DrawText(at.X + (Size.X - Graphics::TextWidth(text)) / 2, at.Y + y, text, colour);
}

void SaveButton::PaintOnlineDetails(Graphics& g, Point at, Point picture) const {
    PaintCentred(g, at, Size.Y - AuthorLine, save->GetUserName(),
                 overAuthor ? Rgba{200, 230, 255} : Rgba{100, 130, 160});

    // Where the picture would end if it were centred in the whole tile.
    const Point corner = at + picture + (Size - picture) / 2;
    if (showVotes) {
        // Widened before subtracting, so that the difference cannot overflow an int.
        const long long score = static_cast<long long>(save->GetVotesUp()) - save->GetVotesDown();
        PaintScore(g, corner - Point{7, 23}, score);
    }
    if (overHistory) {
        const int top = corner.Y - 15;
        g.FillRect(at.X + 1, top + 1, 7, 8, White);
        g.DrawChar(at.X, top, glyph::History, {200, 100, 80});
    }
    if (!save->GetPublished()) {
        g.DrawChar(at.X, at.Y - 2, glyph::PrivateShackle, White);
        g.DrawChar(at.X, at.Y - 2, glyph::PrivateBody, {212, 151, 81});
    }
}

void SaveButton::PaintCheckBox(Graphics& g, Point at) const {
    const Point box = at + CheckBoxCorner();
    // Clears what was painted beneath, as the box can lie over the selection tint.
    g.ClearRect(box.X, box.Y, CheckBoxSide, CheckBoxSide);
    g.DrawRect(box.X, box.Y, CheckBoxSide, CheckBoxSide, White);
    if (selected)
        g.FillRect(box.X + CheckMarkInset, box.Y + CheckMarkInset,
                   CheckBoxSide - 2 * CheckMarkInset, CheckBoxSide - 2 * CheckMarkInset, White);
}

} // namespace ui
