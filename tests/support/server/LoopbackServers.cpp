/*
 * Plays servers that fail or answer oddly, on ports that the system picks. DeadServer binds its
 * socket but does not listen, which makes the system refuse connections. ScriptedServer listens on
 * that same socket and serves one client on a thread of its own; Received joins the thread before
 * it hands out the text, so the two never touch it at once.
 */
#include "support/server/LoopbackServers.h"

#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>

namespace {

bool IsWholeRequest(const std::string& text) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t headEnd = text.find(HeadEnd);
    if (headEnd == text.npos)
        return false;
    const std::size_t header = text.find(LengthHeader);
    // Without the header, find gives npos, which is not below headEnd, and the length counts as 0.
    const std::size_t length =
        header < headEnd ? std::atoi(&text[header + LengthHeader.size()]) : 0;
    return text.size() >= headEnd + HeadEnd.size() + length;
}

/// False once the peer has hung up.
bool ReceiveMore(const FileDescriptor& peer, std::string& text) {
    char buffer[4096];
    const ssize_t count = recv(peer.Get(), buffer, sizeof buffer, 0);
    if (count > 0)
        text.append(buffer, count);
    return count > 0;
}

} // namespace

DeadServer::DeadServer() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, which asks for a free one; getsockname then tells which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket.Get(), generic, size) != 0 || getsockname(socket.Get(), generic, &size) != 0)
        throw std::runtime_error("Cannot take a loopback port");
    host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

ScriptedServer::ScriptedServer(std::string answer, Then then) {
    // Comes before the thread starts, so a client can connect as soon as the constructor returns.
    listen(socket.Get(), 1);
    serving = std::thread(&ScriptedServer::Serve, this, std::move(answer), then);
}

ScriptedServer::~ScriptedServer() {
    shutdown(socket.Get(), SHUT_RDWR); // Ends the wait for a client that never came.
    Received();
}

const std::string& ScriptedServer::Received() {
    if (serving.joinable())
        serving.join();
    return received;
}

void ScriptedServer::Serve(const std::string& answer, Then then) {
    const FileDescriptor peer(accept4(socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    while (!IsWholeRequest(received))
        if (!ReceiveMore(peer, received))
            return;
    // Without MSG_NOSIGNAL, a client that has already hung up could end the whole process with
    // SIGPIPE.
    send(peer.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    while (then == Then::Stall && ReceiveMore(peer, received)) {
    }
}
