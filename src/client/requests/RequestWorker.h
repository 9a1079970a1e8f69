#pragma once

#include "client/http/PollableFlag.h"
#include "client/requests/ImageCache.h"
#include "client/requests/Request.h"

#include <mutex>
#include <thread>

/// The broker's thread and the queues on either side of it. The thread is started by a request,
/// sleeps whenever all its requests wait for the network, and ends after a while without any.
/// Requests are destroyed on the main thread only, since their receivers belong there.
class RequestWorker {
public:
    /// Waits for the step in hand, but never for the network.
    ~RequestWorker();

    void Enqueue(std::unique_ptr<Request> request);

    /// The request that ended first, or null.
    std::unique_ptr<Request> TakeCompleted();

private:
    void Work();
    /// False when the thread is to end.
    bool Admit(bool mayRetire);
    /// Whether any has ended.
    bool RunActive();
    void WaitForNews() const;

    // These belong to the thread.
    std::vector<std::unique_ptr<Request>> active;
    ImageCache images;

    std::mutex mutex; ///< guards the next three
    std::deque<std::unique_ptr<Request>> queued;
    std::deque<std::unique_ptr<Request>> completed;
    bool running = false; ///< set only by Enqueue, so that a starting thread cannot undo a halt

    PollableFlag wake;
    std::thread thread;
};
