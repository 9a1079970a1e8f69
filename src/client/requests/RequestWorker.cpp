/*
 * Moves requests from `queued` through `active` to `completed` on one thread. Each turn of Work
 * admits requests, runs the active ones a step, and sleeps if none has ended. The mutex guards the
 * queues and `running`, while `active` is touched without it.
 */
#include "client/requests/RequestWorker.h"

#include "client/http/HttpConnection.h"

#include <new>

namespace {

constexpr std::size_t MostActive = 6;
constexpr int IdleMilliseconds = 2000;

std::unique_ptr<Request> PopFront(std::deque<std::unique_ptr<Request>>& requests) {
    std::unique_ptr<Request> first = std::move(requests.front());
    requests.pop_front();
    return first;
}

/// An answer or a picture too large for memory fails its own request and no more.
bool RunToEndOrWait(Request& request, ImageCache& images) {
    try {
        return request.Run(images);
    } catch (const std::bad_alloc&) {
        return true;
    }
}

} // namespace

RequestWorker::~RequestWorker() {
    {
        const std::lock_guard lock(mutex);
        // Changed before the wake-up, so that the thread finds it when it looks.
        running = false;
    }
    wake.Set();
    if (thread.joinable())
        thread.join();
}

void RequestWorker::Enqueue(std::unique_ptr<Request> request) {
    std::unique_lock lock(mutex);
    queued.push_back(std::move(request));
    const bool wasRunning = std::exchange(running, true);
    lock.unlock();

    if (wasRunning) {
        wake.Set();
    } else {
        // A thread that retired is still joinable, and assigning over a joinable std::thread would
        // terminate the program.
        if (thread.joinable())
            thread.join();
        thread = std::thread(&RequestWorker::Work, this);
    }
}

std::unique_ptr<Request> RequestWorker::TakeCompleted() {
    const std::lock_guard lock(mutex);
    return completed.empty() ? nullptr : PopFront(completed);
}

void RequestWorker::Work() {
    bool waitedIdle = false;
    while (Admit(waitedIdle)) {
        // With nothing active, the turn ends in a wait. If the queue is still empty after it, the
        // next Admit lets the thread retire.
        waitedIdle = active.empty();
        // A request that ended has made room for one from the queue.
        if (!RunActive())
            WaitForNews();
    }
}

bool RequestWorker::Admit(bool mayRetire) {
    // Cleared before the queue is examined: a request added later sets the flag again and cuts the
    // next wait short.
    wake.Clear();
    const std::lock_guard lock(mutex);
    // Decided under the lock that Enqueue takes, so a new request is either seen here or finds
    // `running` false and starts another thread.
    if (mayRetire && queued.empty())
        running = false;
    if (!running)
        return false;

    while (!queued.empty() && active.size() < MostActive) {
        std::unique_ptr<Request> next = PopFront(queued);
        // Once one has absorbed it, `next` is null and the remaining calls get a null pointer. An
        // absorbed request takes up none of the active places.
        for (const auto& request : active)
            request->Absorb(next);
        if (next)
            active.push_back(std::move(next));
    }
    return true;
}

bool RequestWorker::RunActive() {
    for (auto& request : active) {
        if (RunToEndOrWait(*request, images)) {
            const std::lock_guard lock(mutex);
            completed.push_back(std::move(request));
        }
    }
    // The moved-out entries are erased only now, as erasing inside the loop would invalidate its
    // iterators.
    return std::erase(active, nullptr) > 0;
}

void RequestWorker::WaitForNews() const {
    std::vector<const HttpConnection*> connections;
    connections.reserve(active.size());
    for (const auto& request : active)
        connections.push_back(request->Connection());
    HttpConnection::Wait(connections, &wake, IdleMilliseconds);
}
