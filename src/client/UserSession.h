#pragma once

#include <string>
#include <string_view>
#include <utility>

enum class AccessLevel { Admin, Mod, None };

/// How the server and the preferences spell a level.
constexpr std::string_view AccessLevelName(AccessLevel level) {
    return level == AccessLevel::Admin ? "Admin" : level == AccessLevel::Mod ? "Mod" : "None";
}

constexpr AccessLevel AccessLevelNamed(std::string_view name) {
    for (const AccessLevel level : {AccessLevel::Admin, AccessLevel::Mod})
        if (name == AccessLevelName(level))
            return level;
    return AccessLevel::None;
}

/// Who is signed in to the save server; by default nobody.
struct UserSession {
    int UserId = 0;
    std::string UserName;
    std::string SessionId;  ///< authenticates a request, in a header
    std::string SessionKey; ///< authorises a change to a save, in the query
    AccessLevel Elevation = AccessLevel::None;

    UserSession() = default;
    UserSession(int userId, std::string userName) : UserId(userId), UserName(std::move(userName)) {}

    bool IsSignedIn() const { return UserId != 0; }
    bool operator==(const UserSession&) const = default;
};
