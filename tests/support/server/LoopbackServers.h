// Servers that misbehave, made of bare sockets on a free loopback port.
#pragma once

#include "util/FileDescriptor.h"

#include <string>
#include <thread>

/// Refuses every connection. It keeps its port, so that no other test's server can appear there.
class DeadServer {
public:
    DeadServer();

    const std::string& Host() const { return host; }

protected:
    FileDescriptor socket;

private:
    std::string host;
};

/// Answers one request with exactly the bytes it was given.
class ScriptedServer : public DeadServer {
public:
    enum class Then { HangUp, Stall };

    explicit ScriptedServer(std::string answer, Then then = Then::HangUp);
    ~ScriptedServer();

    /// Waits for the request to arrive and be answered; after a stall, for the client to hang up.
    const std::string& Received();

private:
    void Serve(const std::string& answer, Then then);

    std::string received;
    std::thread serving;
};
