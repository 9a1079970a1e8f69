// Turns the bodies of the save server's answers into records. These functions keep no state and
// take any bytes: a member that is missing or of another kind reads as empty.
#pragma once

#include "client/AvailableUpdate.h"
#include "client/ClientListener.h"
#include "client/CommentRecord.h"
#include "client/Listings.h"
#include "client/Result.h"
#include "client/UserInfo.h"
#include "client/UserSession.h"

struct StartUpAnswer {
    bool sessionIsValid = false;
    std::vector<ServerNotification> notifications;
    std::string dailyMessage;
    std::optional<AvailableUpdate> update; ///< only one that is newer than this program
};

struct SignInAnswer {
    UserSession session; ///< without the user's name
    std::vector<ServerNotification> notifications;
};

Result<StartUpAnswer> ParseStartUp(std::string_view body);
Result<SignInAnswer> ParseSignIn(std::string_view body);
Result<SaveListing> ParseSaveListing(std::string_view body);
Result<TagListing> ParseTagListing(std::string_view body);
Result<SaveInfo> ParseSaveInfo(std::string_view body);
Result<std::vector<CommentRecord>> ParseComments(std::string_view body);
Result<UserInfo> ParseUserInfo(std::string_view body);

/// The answer to a change: done, or refused with a reason. "Status" is truncated before it is
/// compared with 1, so 1.9 is done too.
Result<> ParseStatus(std::string_view body);
/// The save's tags after the change.
Result<std::vector<std::string>> ParseTagEdit(std::string_view body);

// These two answers are plain text: "OK", or the reason for the refusal.
Result<> ParseVote(std::string_view body);
/// The id under which the save was stored.
Result<int> ParseUpload(std::string_view body);

/// A file, as it is.
Result<Bytes> ParseBytes(std::string_view body);
