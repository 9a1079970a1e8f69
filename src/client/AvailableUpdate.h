#pragma once

#include <string>

enum class UpdateKind { Stable, Beta, Snapshot };

/// A newer version of the program that the save server offers.
struct AvailableUpdate {
    std::string File; ///< path on the save server; empty while nothing is offered
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Snapshot = 0;
    UpdateKind Kind = UpdateKind::Stable;
};
