/*
 * Fills in what the server decides for itself: session credentials, user ids, and the ids and
 * dates of saves.
 */
#include "support/server/Community.h"

#include "client/http/Md5.h"

UserSession Community::User::Session() const {
    UserSession session(profile.UserId, profile.UserName);
    // Derived from the name and password alone, so every call for an unchanged user gives the same
    // session and nothing has to be stored.
    session.SessionId = Md5Hex("id " + profile.UserName + password);
    // These signs reach the server only if the client encodes its queries.
    session.SessionKey = "k&=" + Md5Hex("key " + profile.UserName + password);
    session.Elevation = level;
    return session;
}

Community::User& Community::AddUser(const std::string& name, const std::string& password) {
    const int id = static_cast<int>(users.size()) + 1;
    return users[name] = {.profile = {.UserId = id, .UserName = name}, .password = password};
}

Community::Save& Community::AddSave(Save save) {
    constexpr int FirstDate = 1'700'000'000;
    constexpr int Day = 24 * 60 * 60;
    const int id = ++lastSaveId;
    save.id = id;
    // Save 1 is dated 1'700'086'400, and each further id adds a day.
    save.date = FirstDate + id * Day;
    return saves[id] = std::move(save);
}
