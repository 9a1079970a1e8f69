#pragma once

#include "client/http/PollableFlag.h"

#include <memory>
#include <netinet/in.h>
#include <optional>
#include <string_view>

/// The search for a server's IPv4 address. The system's resolver blocks and cannot be interrupted,
/// so it runs on a thread of its own that nobody ever has to wait for.
class NameLookup {
public:
    /// `server` is a host, optionally followed by ":" and a port.
    static std::shared_ptr<const NameLookup> Start(std::string_view server);

    const PollableFlag& Finished() const { return finished; }

    /// Valid once finished. None when the name is unknown.
    const std::optional<sockaddr_in>& Address() const { return address; }

private:
    PollableFlag finished;
    std::optional<sockaddr_in> address;
};
