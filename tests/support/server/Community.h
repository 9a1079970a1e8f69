#pragma once

#include "client/AvailableUpdate.h"
#include "client/ClientListener.h"
#include "client/UserInfo.h"
#include "client/UserSession.h"
#include "graphics/ImageBuffer.h"
#include "util/Bytes.h"

#include <functional>
#include <map>
#include <set>

/// Everything the stand-in save server knows.
struct Community {
    struct User {
        UserInfo profile;
        std::string password;
        AccessLevel level = AccessLevel::None;

        /// What signing in gives.
        UserSession Session() const;
    };

    struct Comment {
        std::string author;
        std::string text;
    };

    struct Save {
        std::string author;
        std::string name;
        std::string description;
        Bytes data;
        bool published = true;
        std::vector<std::string> tags;
        std::vector<Comment> comments; ///< oldest first
        int id = 0;
        int date = 0;
        int views = 0;
        int votesUp = 0;
        int votesDown = 0;
        std::map<std::string, int> voters; ///< 1 or -1, by user name
        std::set<std::string> favouredBy;
        std::vector<std::string> reports;
    };

    User& AddUser(const std::string& name, const std::string& password);
    /// Gives it the next id, and a date later than those of the saves before it.
    Save& AddSave(Save save);

    std::map<std::string, User> users; ///< by name
    std::map<int, Save> saves;         ///< by id
    int lastSaveId = 0;

    std::string dailyMessage;
    std::vector<ServerNotification> notifications; ///< sent at start-up and on signing in
    AvailableUpdate update;

    /// Bodies by path ("/Updates/vexel.sig"). They are served in place of any other answer.
    std::map<std::string, std::string> files;
    /// Script texts by "author/name".
    std::map<std::string, std::string> scripts;

    /// Unless this is set, a thumbnail is a plain rectangle, which spares a test the simulation.
    std::function<ImageBuffer(const Bytes& save)> drawThumbnail;
};
