#pragma once

#include <string>

/// A user's public profile.
struct UserInfo {
    int UserId = 0;
    int Age = 0;
    std::string UserName;
    std::string Biography;
    std::string Location;
};
