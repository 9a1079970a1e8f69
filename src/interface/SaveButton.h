#pragma once

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/requests/RequestListener.h"
#include "interface/Component.h"

namespace ui {

class SaveButton;

/// What a save's tile reports. Any of them may be empty.
struct SaveButtonAction {
    using Reaction = std::function<void(SaveButton&)>;

    Reaction Activated;                ///< a click, "Open"
    Reaction AlternateActivated;       ///< the history icon, "View History", "Rename"
    Reaction SecondAlternateActivated; ///< the author's line, "More by this user", "Delete"
    Reaction SelectionToggled;
};

enum class SaveMenu { Online, Local };

/// The tile of a save in a browser: its thumbnail, which is fetched or drawn in the background, its
/// name and, for a save on the server, its author and votes.
class SaveButton : public Component {
public:
    SaveButton(Point position, Point size, SaveInfo onlineSave);
    SaveButton(Point position, Point size, SaveFile localSave);

    // One of these two is null.
    const SaveInfo* GetSave() const { return save ? &*save : nullptr; }
    const SaveFile* GetSaveFile() const { return file ? &*file : nullptr; }

    void SetActionCallback(SaveButtonAction reactions) { action = std::move(reactions); }
    void AddContextMenu(SaveMenu kind);
    void SetThumbnail(ImageBuffer image) { thumbnail = std::move(image); }

    /// Shows the score, and the history icon while the mouse is on its place.
    void SetShowVotes(bool on) { showVotes = on; }
    void SetSelectable(bool on) { selectable = on; }
    bool GetSelected() const { return selected; }
    /// Reports nothing.
    void SetSelected(bool on);

    void Activate() { Notify(action.Activated, *this); }
    void AlternateActivate() { Notify(action.AlternateActivated, *this); }
    void SecondAlternateActivate() { Notify(action.SecondAlternateActivated, *this); }

    void Update(float dt) override;
    void HandleMenuItem(int id) override;
    void HandleMouseMoveInside(Point at, Point delta) override;
    void HandleMouseEnter(Point at) override;
    void HandleMouseLeave(Point at) override;
    void HandlePress(Point at, int button) override;
    void HandleRelease(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    void ToggleSelection();
    /// The box that the thumbnail is fitted into.
    Point ThumbnailBox() const;
    Point CheckBoxCorner() const;

    void PaintPicture(Graphics& g, Point at, Point picture) const;
    void PaintVoteBars(Graphics& g, Point at, Point picture, int left) const;
    void PaintCentred(Graphics& g, Point at, int y, std::string_view text, Rgba colour) const;
    void PaintOnlineDetails(Graphics& g, Point at, Point picture) const;
    void PaintCheckBox(Graphics& g, Point at) const;

    std::optional<SaveInfo> save;
    std::optional<SaveFile> file;
    std::optional<ImageBuffer> thumbnail;
    std::string name; ///< shortened to fit
    bool requested = false;

    bool showVotes = false;
    bool selectable = false;
    bool selected = false;
    bool pressed = false;
    bool mouseInside = false;
    bool overAuthor = false;
    bool overHistory = false;

    SaveButtonAction action;
    RequestListener listener;
};

} // namespace ui
