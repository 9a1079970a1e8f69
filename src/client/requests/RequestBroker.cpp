/*
 * Turns calls from the main thread into requests, hands them to a worker that is created on first
 * use, and delivers what the worker has completed. Image fetches differ only in their path and
 * share FetchImage.
 */
#include "client/requests/RequestBroker.h"

#include "client/Client.h"
#include "client/ServerPaths.h"
#include "client/requests/PictureRequests.h"
#include "client/requests/RequestWorker.h"

// Defined here because the header only declares RequestWorker, and destroying the unique_ptr needs
// the complete type.
RequestBroker::RequestBroker() = default;
RequestBroker::~RequestBroker() = default;

RequestBroker& RequestBroker::Instance() {
    static RequestBroker broker;
    return broker;
}

void RequestBroker::FetchThumbnail(int id, int date, ui::Point box, const RequestListener& listener,
                                   Receiver<ImageBuffer> receive) {
    FetchImage(ThumbnailPath(id, date), box, listener, std::move(receive));
}

void RequestBroker::FetchAvatar(std::string_view userName, ui::Point box,
                                const RequestListener& listener, Receiver<ImageBuffer> receive) {
    FetchImage(AvatarPath(userName), box, listener, std::move(receive));
}

void RequestBroker::FetchImage(const std::string& path, ui::Point box,
                               const RequestListener& listener, Receiver<ImageBuffer> receive) {
    Submit<ImageBuffer>(std::make_unique<ImageRequest>(Client::Instance().SaveServerUrl(path), box),
                        listener, std::move(receive));
}

void RequestBroker::Enqueue(std::unique_ptr<Request> request) {
    if (!worker)
        worker = std::make_unique<RequestWorker>();
    worker->Enqueue(std::move(request));
}

void RequestBroker::DeliverResults() {
    // The worker is looked up again on each turn, since a receiver may have called Halt. The
    // request has already left the queue when its receiver runs, so a nested call cannot deliver
    // it twice.
    while (const std::unique_ptr<Request> request = worker ? worker->TakeCompleted() : nullptr)
        request->Deliver();
}

void RequestBroker::Halt() {
    // The worker's destructor joins its thread. A later request starts a new worker with an empty
    // cache.
    worker.reset();
}
