// Who is signed in, as the online screens ask it when they decide what to offer.
#pragma once

#include "client/Client.h"

inline UserSession CurrentSession() {
    return Client::Instance().GetUserSession();
}

inline bool IsSignedIn() {
    return CurrentSession().IsSignedIn();
}

/// Moderators and administrators may change any user's saves.
inline bool IsStaff(const UserSession& session) {
    return session.Elevation != AccessLevel::None;
}
