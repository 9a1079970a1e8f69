/*
 * Keeps the one Client, its listeners and the user's session. The session is read from the
 * preferences at construction, replaced in memory by SetUserSession, and put back into the
 * preferences only by SavePreferences, which Close calls.
 */
#include "client/Client.h"

#include "client/http/HttpConnection.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace {

constexpr std::string_view SessionPreference = "User";

Client* instance = nullptr;

// Reads the same keys that WriteSession writes, so the two must change together.
UserSession ReadSession(const Json& user) {
    UserSession session(user["ID"].AsInt(), user["Username"].AsText());
    session.SessionId = user["SessionID"].AsText();
    session.SessionKey = user["SessionKey"].AsText();
    session.Elevation = AccessLevelNamed(user["Elevation"].AsText());
    return session;
}

Json WriteSession(const UserSession& session) {
    if (!session.IsSignedIn())
        return {};
    return Json()
        .With("ID", Json::FromInt(session.UserId))
        .With("Username", Json::FromText(session.UserName))
        .With("SessionID", Json::FromText(session.SessionId))
        .With("SessionKey", Json::FromText(session.SessionKey))
        .With("Elevation", Json::FromText(AccessLevelName(session.Elevation)));
}

} // namespace

// Relies on "preferences" being declared before "session", because members are initialised in the
// order of their declaration.
Client::Client() : session(ReadSession(preferences.LookUp(SessionPreference).value_or(Json()))) {
    assert(!instance);
    instance = this;
}

Client::~Client() {
    // Repeated here for a Client that is destroyed without Close.
    GoOffline();
    instance = nullptr;
}

Client& Client::Instance() {
    assert(instance);
    return *instance;
}

void Client::Close() {
    GoOffline();
    SavePreferences();
}

void Client::Subscribe(ClientListener* listener) {
    listeners.push_back(listener);
}

void Client::Unsubscribe(ClientListener* listener) {
    // Removes one entry, so a listener that subscribed twice is still told once. An unknown one is
    // ignored.
    if (const auto entry = std::ranges::find(listeners, listener); entry != listeners.end())
        listeners.erase(entry);
}

void Client::BroadcastNotification(const ServerNotification& notification) {
    for (ClientListener* listener : listeners)
        listener->NotifyNewNotification(*this, notification);
}

UserSession Client::GetUserSession() const {
    const std::lock_guard lock(mutex);
    return session;
}

void Client::SetUserSession(UserSession replacement) {
    {
        // The lock ends before the listeners are told: one that calls GetUserSession would
        // otherwise lock the same mutex again and hang.
        const std::lock_guard lock(mutex);
        session = std::move(replacement);
    }
    for (ClientListener* listener : listeners)
        listener->NotifySessionChanged(*this);
}

bool Client::SavePreferences() {
    preferences.Store(SessionPreference, WriteSession(GetUserSession()));
    const bool saved = preferences.Save();
    if (!saved)
        std::fputs("Error: Could not write prefs\n", stderr);
    return saved;
}
