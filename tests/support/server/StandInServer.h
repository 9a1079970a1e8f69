#pragma once

#include "support/server/Community.h"
#include "support/server/Protocol.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

/// A save server on the loopback interface that keeps everything in memory.
class StandInServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    explicit StandInServer(int wantedPort = 0);
    ~StandInServer();

    /// As the preference "SaveServerHost" takes it.
    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

    /// The community, locked for as long as this object lives.
    struct Locked {
        std::unique_lock<std::mutex> lock;
        Community& community;

        Community* operator->() const { return &community; }
    };
    Locked State() { return {std::unique_lock(mutex), community}; }

    /// Makes the server slow: until `Release`, calls whose path begins like this go unanswered.
    void Hold(std::string pathStart = "/");
    void Release();

    /// The calls so far whose path begins like this, held ones too.
    std::vector<ServerCall> Calls(std::string_view pathStart = "/");

private:
    ServerReply Serve(const ServerCall& call);

    std::mutex mutex; ///< guards the next three
    Community community;
    std::vector<ServerCall> calls;
    std::optional<std::string> held;
    std::condition_variable released;

    std::unique_ptr<httplib::Server> transport;
    int port;
    std::thread listening;
};
