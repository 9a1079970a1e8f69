#pragma once

#include "util/FileDescriptor.h"

#include <atomic>

/// A flag that one thread sets to wake others, who wait for it in poll() beside their sockets.
class PollableFlag {
public:
    PollableFlag();

    void Set();
    /// Look for what the flag announces after this call, not before, or a wake-up can be lost.
    void Clear();
    bool IsSet() const { return isSet; }

    /// Readable while the flag is set.
    int Descriptor() const { return event.Get(); }

private:
    FileDescriptor event;
    std::atomic<bool> isSet = false;
};
