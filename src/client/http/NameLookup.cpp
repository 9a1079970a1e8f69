/*
 * Splits a server string into host and port and turns them into an IPv4 address. A numeric address
 * is converted at once on the caller's thread; a name goes to a detached thread, which writes the
 * address and then sets the flag. That order matters: a reader may touch the address only after it
 * has seen the flag set.
 */
#include "client/http/NameLookup.h"

#include <cstring>
#include <netdb.h>
#include <string>
#include <thread>

namespace {

std::optional<sockaddr_in> Resolve(const std::string& host, const std::string& port, int flags) {
    const addrinfo wanted{.ai_flags = flags, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &wanted, &first) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> answers(first, freeaddrinfo);
    sockaddr_in address{};
    std::memcpy(&address, answers->ai_addr, sizeof address);
    return address;
}

} // namespace

std::shared_ptr<const NameLookup> NameLookup::Start(std::string_view server) {
    const std::size_t colon = server.find(':');
    const std::string host(server.substr(0, colon));
    // "localhost:8080" gives port "8080"; without a colon the host is the whole text and the port
    // 80.
    const std::string port(colon == server.npos ? "80" : server.substr(colon + 1));

    auto lookup = std::make_shared<NameLookup>();
    lookup->address = Resolve(host, port, AI_NUMERICHOST | AI_NUMERICSERV);
    if (lookup->address) {
        lookup->finished.Set();
    } else {
        // The thread holds its own share of the lookup, so the caller may drop its pointer before
        // the resolver returns.
        std::thread([lookup, host, port] {
            lookup->address = Resolve(host, port, 0);
            lookup->finished.Set();
        }).detach();
    }
    return lookup;
}
