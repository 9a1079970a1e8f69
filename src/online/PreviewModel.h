#pragma once

#include "client/CommentRecord.h"
#include "client/Result.h"
#include "client/SaveInfo.h"
#include "client/requests/RequestListener.h"

class PreviewView;

/// One online save and a page of its comments, as they arrive from the server.
class PreviewModel {
public:
    /// Starts to fetch. A date of 0 stands for the newest version; a save that is to open at once
    /// needs no comments.
    PreviewModel(PreviewView& observer, int id, int date, bool openAtOnce);

    int GetSaveID() const { return saveID; }
    /// Null until the information has arrived. It holds a `GameSave` once the bytes have too.
    const SaveInfo* GetSave() const { return save ? &*save : nullptr; }

    /// Whether the save is to be opened as soon as it is complete.
    bool GetDoOpen() const { return doOpen; }
    void SetDoOpen() { doOpen = true; }

    /// Needs the information, and blocks until the server has answered.
    Result<> SetFavourite(bool favourite);

    /// Null while a page is under way.
    const std::vector<CommentRecord>* GetComments() const {
        return comments ? &*comments : nullptr;
    }
    int GetCommentsPageNum() const { return commentsPage; }
    int GetCommentsPageCount() const;
    /// Ignored while a page is under way.
    void UpdateComments(int page);

private:
    void CompleteSave();
    void FetchComments();

    PreviewView& view;
    int saveID;
    bool doOpen;
    std::optional<SaveInfo> save;
    std::optional<Bytes> saveData; ///< until the information is there to take it
    std::optional<std::vector<CommentRecord>> comments;
    int commentCount = 0;
    int commentsPage = 1;
    RequestListener listener;
};
