#pragma once

struct Community;

inline constexpr const char* DemonstrationUser = "demo";
inline constexpr const char* DemonstrationPassword = "sandbox";

/// Adds three users and a few playable saves with votes, tags and comments, and has thumbnails
/// drawn from the saves themselves.
void AddDemonstration(Community& community);
