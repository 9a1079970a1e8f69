#pragma once

#include "client/http/ResponseReader.h"
#include "util/FileDescriptor.h"

#include <memory>
#include <span>

class NameLookup;

/// One request in progress, for a thread that has other things to do meanwhile. Destroying it
/// closes its socket at once.
class HttpConnection {
public:
    explicit HttpConnection(const HttpRequest& request);

    /// Goes as far as it can without blocking. True once the request has ended.
    bool Poll();

    HttpProgress Progress() const { return reader.Progress(); }

    /// For when `Poll` has reported the end.
    HttpResponse TakeResponse();

    /// Sleeps until one of `connections` is worth polling again, until `interrupt` (which may be
    /// null) is set, or until the time is up.
    static void Wait(std::span<const HttpConnection* const> connections,
                     const PollableFlag* interrupt, int milliseconds);

private:
    /// One `Poll` can pass through all of them, in this order.
    enum class State { Resolve, Connect, Send, Receive };

    void Resolve();
    void Connect();
    void Send();
    void Receive();
    void FailUnlessWaiting();
    void NoteProgress();

    State state = State::Resolve;
    std::shared_ptr<const NameLookup> lookup;
    bool throughProxy = false;
    FileDescriptor socket;
    std::string outgoing;
    std::size_t sent = 0;
    ResponseReader reader;
    int stallMilliseconds = 0;
    std::int64_t deadline = 0; ///< in milliseconds of the monotonic clock
};
