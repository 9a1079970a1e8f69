#pragma once

#include "client/Client.h"
#include "support/TemporaryFolder.h"
#include "support/server/LoopbackServers.h"
#include "support/server/StandInServer.h"

/// A stand-in server, and the ways in which a test sets the one `Client` up with it.
class WithServer {
public:
    /// Requests work from now on; the start-up request is made only by `Client::StartUp`.
    void Connect();

    /// Signs the user in without a request. A new one is registered with the password "secret".
    UserSession SignInAs(const std::string& name);

    static void UseHost(const std::string& host) {
        Client::Instance().StorePref("SaveServerHost", host);
    }
    /// From now on every new connection is refused.
    void KillServer() { UseHost(dead.Host()); }

    StandInServer server;

private:
    DeadServer dead;
};

/// A client in an empty folder, connected to a stand-in server of its own.
class Online : public WithServer {
public:
    Online() { Connect(); }

    /// Polls the client until the condition holds. Throws if it never does.
    void PollUntil(const std::function<bool()>& condition);

    TemporaryFolder folder;
    Client client;
};
