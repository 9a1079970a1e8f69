#pragma once

#include <string>

/// One comment on a save.
struct CommentRecord {
    int UserId = 0;
    std::string UserName;
    std::string FormattedUserName; ///< as the server wants it shown
    std::string Text;
};
