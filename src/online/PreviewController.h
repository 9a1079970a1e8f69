#pragma once

#include "client/ClientListener.h"
#include "dialogs/ChildController.h"
#include "online/PreviewModel.h"
#include "online/PreviewView.h"

/// Shows an online save before it is opened, and lets the user comment on, favour and report it.
class PreviewController : public ChildController, private ClientListener {
public:
    /// A date of 0 stands for the newest version.
    PreviewController(int saveID, int saveDate, bool openAtOnce, ControllerCallback onClosed);
    ~PreviewController() override;

    ui::Window& GetView() override { return view; }
    void Update();

    /// The preview closes by itself as soon as the save is complete.
    void DoOpen() { model.SetDoOpen(); }
    bool GetDoOpen() const { return model.GetDoOpen(); }
    /// The save that the opener is to open. Null unless that was asked for and the whole save has
    /// arrived.
    const SaveInfo* GetSaveToOpen() const;

    // These block until the server has answered.
    /// True when the comment was posted.
    bool SubmitComment(const std::string& text);
    void Report(const std::string& reason);
    void FavouriteSave();

    // True when the page is being turned.
    bool ShowNextCommentPage() { return ShowCommentPage(model.GetCommentsPageNum() + 1); }
    bool ShowPreviousCommentPage() { return ShowCommentPage(model.GetCommentsPageNum() - 1); }

    void ShowLogin();
    void OpenInBrowser() const;

private:
    void NotifySessionChanged(Client& client) override;
    bool ShowCommentPage(int page);

    PreviewView view;
    PreviewModel model;
    std::unique_ptr<ChildController> login;
};
