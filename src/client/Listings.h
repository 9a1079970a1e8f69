// Pages of the save server's lists.
#pragma once

#include "client/SaveInfo.h"

struct SaveListing {
    std::vector<SaveInfo> Saves;
    int Total = 0; ///< on all pages together
};

struct TagListing {
    struct Entry {
        std::string Tag;
        int Count = 0;
    };

    std::vector<Entry> Tags;
    int Total = 0; ///< on all pages together
};
