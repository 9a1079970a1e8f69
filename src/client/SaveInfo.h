#pragma once

#include "client/OwnedSave.h"

#include <string>
#include <vector>

/// A save on the save server: what the server says of it and, once downloaded, the save itself.
class SaveInfo {
public:
    int date = 0;           ///< seconds since the epoch; 0 stands for the current version
    bool favourite = false; ///< of the signed-in user
    int comments = 0;
    int views = 0;
    int version = 0;

    /// An entry of a list of saves.
    SaveInfo(int saveId, int saveDate, int upVotes, int downVotes, std::string author,
             std::string title)
        : date(saveDate),
          id(saveId),
          votesUp(upVotes),
          votesDown(downVotes),
          userName(std::move(author)),
          name(std::move(title)) {}

    /// All that the server tells about one save.
    SaveInfo(int saveId, int saveDate, int upVotes, int downVotes, int ownVote, std::string author,
             std::string title, std::string about, bool isPublished,
             std::vector<std::string> tagList)
        : SaveInfo(saveId, saveDate, upVotes, downVotes, std::move(author), std::move(title)) {
        vote = ownVote;
        published = isPublished;
        description = std::move(about);
        tags = std::move(tagList);
    }

    /// 0 for a save that has not been uploaded.
    int GetID() const { return id; }
    void SetID(int saveId) { id = saveId; }

    int GetVersion() const { return version; }

    int GetVotesUp() const { return votesUp; }
    void SetVotesUp(int count) { votesUp = count; }
    int GetVotesDown() const { return votesDown; }

    /// The signed-in user's own vote: 1 up, -1 down, 0 none.
    int GetVote() const { return vote; }
    void SetVote(int direction) { vote = direction; }

    bool GetPublished() const { return published; }
    void SetPublished(bool isPublished) { published = isPublished; }

    const std::string& GetUserName() const { return userName; }
    void SetUserName(std::string author) { userName = std::move(author); }

    const std::string& GetName() const { return name; }
    void SetName(std::string title) { name = std::move(title); }

    const std::string& GetDescription() const { return description; }
    void SetDescription(std::string about) { description = std::move(about); }

    const std::vector<std::string>& GetTags() const { return tags; }
    void SetTags(std::vector<std::string> tagList) { tags = std::move(tagList); }

    /// Null until it has been downloaded.
    GameSave* GetGameSave() const { return gameSave.Get(); }
    void SetGameSave(std::unique_ptr<GameSave> save) { gameSave = OwnedSave(std::move(save)); }

private:
    int id = 0;
    int votesUp = 0;
    int votesDown = 0;
    int vote = 0;
    bool published = false;
    std::string userName;
    std::string name;
    std::string description;
    std::vector<std::string> tags;
    OwnedSave gameSave;
};
