#pragma once

#include "interface/Button.h"
#include "interface/ScrollPanel.h"
#include "interface/Textbox.h"
#include "interface/Window.h"

class PreviewController;
class PreviewModel;
class SaveInfo;
struct CommentRecord;

/// The preview's window: the save on the left, its comments on the right, its id underneath.
class PreviewView : public ui::Window {
public:
    PreviewView(PreviewController& owner, int saveID);

    void NotifySaveChanged(const SaveInfo& save);
    void NotifyLoadFailed(const std::string& reason);
    void NotifyCommentsChanged(const PreviewModel& model);
    void NotifyCommentsPageChanged(const PreviewModel& model);
    void NotifyCommentBoxEnabledChanged(bool enabled);

    void DispatchPaint(Graphics& g) override;

protected:
    void HandleUpdate(float dt) override;
    void HandlePaint(Graphics& g) override;
    void HandleConfirmRequest() override;
    void HandleCancelRequest(ui::CancelMethod method) override;
    void HandleMouseUp(ui::Point at, int button) override;
    void HandleWheel(ui::Point at, int delta) override;

private:
    void AddSaveButtons();
    void AddSaveLabels();
    void AddSaveIDBox(int saveID);
    /// The answer is the comment's height.
    int AddComment(const CommentRecord& comment, int y, ui::Colour authorColour);

    void AskForReport();
    void SubmitComment();
    void ResizeCommentBox();
    void TurnPageAtEnd();
    void TurnPageAtTop();

    void PaintVotes(Graphics& g) const;
    void PaintSeparators(Graphics& g) const;
    void PaintLoadingNotice(Graphics& g) const;

    PreviewController& controller;
    const bool showAvatars;

    std::optional<ImageBuffer> picture;
    int votesUp = 0;
    int votesDown = 0;
    ui::Button* favouriteButton = nullptr;
    ui::Label* nameLabel = nullptr;
    ui::Label* descriptionLabel = nullptr;
    ui::Label* authorLabel = nullptr;
    ui::Label* viewsLabel = nullptr;
    ui::Label* failureLabel = nullptr;
    bool saveShown = false;

    ui::Label& pageLabel;
    ui::ScrollPanel& commentsPanel;
    std::vector<int> separators; ///< under each comment, in the panel's content
    bool scrollToEnd = false;    ///< of the page that is under way

    ui::Button* commentButton = nullptr;
    ui::Textbox* commentBox = nullptr; ///< null while nobody is signed in
    // Where the comment box is moving to.
    ui::Point boxTargetPosition;
    ui::Point boxTargetSize;
};
