/*
 * Lets tests talk to a save server over real HTTP while its state stays in memory. The transport's
 * pool threads turn a request into a `ServerCall` and pass it to `Serve`, which records it, waits
 * while its path is on hold, and has `Answer` work on the community. One mutex guards the
 * community, the record and the hold, so calls are answered one at a time. The constructor returns
 * once the listening thread accepts requests, and the destructor has to let held calls go before
 * it can join that thread.
 */
#include "support/server/StandInServer.h"

#include <httplib.h>

namespace {

constexpr std::string_view Prefix = "/Retrolab";

/// Enough for every call that one client can have on hold.
constexpr std::size_t Threads = 16;

ServerCall ReadCall(const httplib::Request& request) {
    // The route demands the prefix, so cutting it off cannot run past the end.
    // "/Retrolab/a%20b?x=1" gives the target "/a%20b?x=1" and the path "/a b". If a parameter is
    // repeated, the map keeps its first value.
    ServerCall call{.isPost = request.method == "POST",
                    .target = request.target.substr(Prefix.size()),
                    .path = request.path.substr(Prefix.size()),
                    .values = {request.params.begin(), request.params.end()},
                    .userId = request.get_header_value("X-Auth-User-Id"),
                    .sessionId = request.get_header_value("X-Auth-Session-Key")};
    // A form field replaces a query value of the same name.
    for (const auto& [name, field] : request.files)
        call.values[name] = field.content;
    return call;
}

} // namespace

StandInServer::StandInServer(int wantedPort)
    : transport(std::make_unique<httplib::Server>()), port(wantedPort) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply = Serve(ReadCall(request));
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    const std::string paths = std::string(Prefix) + "/.*";
    transport->Get(paths, handle).Post(paths, handle);
    // A connection occupies a pool thread for as long as it lives, so it is closed after one
    // reply.
    transport->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    transport->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // By default the port is shared, and the servers of parallel tests could end up on one.
    transport->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Both ways of binding end in a negative port on failure, which the check below relies on.
    if (port == 0)
        port = transport->bind_to_any_port("127.0.0.1");
    else if (!transport->bind_to_port("127.0.0.1", port))
        port = -1;
    if (port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));

    listening = std::thread([this] { transport->listen_after_bind(); });
    // Until then, a request to stop would be lost.
    while (!transport->is_running())
        std::this_thread::yield();
}

StandInServer::~StandInServer() {
    // A call on hold blocks a pool thread, and listening ends only after the pool's threads have
    // been joined. Without the release, the join below would wait forever.
    Release();
    transport->stop();
    listening.join();
}

void StandInServer::Hold(std::string pathStart) {
    const std::lock_guard lock(mutex);
    held = std::move(pathStart);
    // A new prefix can free calls that the former one held: after "/a", holding "/b" lets those
    // under "/a" go on.
    released.notify_all();
}

void StandInServer::Release() {
    const std::lock_guard lock(mutex);
    held.reset();
    released.notify_all();
}

std::vector<ServerCall> StandInServer::Calls(std::string_view pathStart) {
    const std::lock_guard lock(mutex);
    std::vector<ServerCall> found = calls;
    std::erase_if(found, [&](const ServerCall& call) { return !call.path.starts_with(pathStart); });
    return found;
}

ServerReply StandInServer::Serve(const ServerCall& call) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that a test can see a held call arrive.
    calls.push_back(call);
    // The wait gives up the mutex, so other calls, `Calls` and `Release` can proceed meanwhile. It
    // is locked again before `Answer` touches the community.
    released.wait(lock, [&] { return !held || !call.path.starts_with(*held); });
    return Answer(community, call);
}
