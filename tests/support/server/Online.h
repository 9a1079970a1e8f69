#pragma once

#include "client/Client.h"
#include "support/TemporaryFolder.h"
#include "support/server/LoopbackServers.h"
#include "support/server/StandInServer.h"

/// A client in an empty folder, pointed at a stand-in server of its own. Requests work at once;
/// the start-up request is made only if the test calls `client.StartUp`.
class Online {
public:
    Online();

    /// Signs the user in without a request. A new one is registered with the password "secret".
    UserSession SignInAs(const std::string& name);

    void UseHost(const std::string& host) { client.StorePref("SaveServerHost", host); }
    /// From now on every new connection is refused.
    void KillServer() { UseHost(dead.Host()); }

    /// Polls the client until the condition holds. Throws if it never does.
    void PollUntil(const std::function<bool()>& condition);

    TemporaryFolder folder;
    StandInServer server;
    Client client;

private:
    DeadServer dead;
};
