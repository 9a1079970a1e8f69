#pragma once

#include "client/requests/Request.h"
#include "client/requests/RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "util/Point.h"

class GameSave;
class RequestWorker;

/// Runs server calls, picture downloads and thumbnail renderings in the background, six at a time
/// and in the order given. It is used from the main thread only, and calls receivers only there,
/// from DeliverResults, and only while their listener exists.
class RequestBroker {
public:
    static RequestBroker& Instance();

    template <class Value>
    void Submit(RequestFor<Value> request, const RequestListener& listener,
                std::type_identity_t<Receiver<Value>> receive, FailureReceiver onFailure = {}) {
        request->Address(listener.Lifetime(), std::move(receive), std::move(onFailure));
        Enqueue(std::move(request));
    }

    // Each picture is fitted into `box`. When there is none to be had, `receive` is not called.

    /// Works on a copy of `save`.
    void QueueThumbnailRender(const GameSave& save, bool decorations, bool fire, ui::Point box,
                              const RequestListener& listener, Receiver<ImageBuffer> receive);
    /// A date of 0 stands for the save's current version.
    void FetchThumbnail(int id, int date, ui::Point box, const RequestListener& listener,
                        Receiver<ImageBuffer> receive);
    void FetchAvatar(std::string_view userName, ui::Point box, const RequestListener& listener,
                     Receiver<ImageBuffer> receive);

    /// A receiver may submit more, destroy listeners, or run a loop that calls this again.
    void DeliverResults();

    /// Drops every request, closing its connection, and every cached picture.
    void Halt();

private:
    RequestBroker();
    ~RequestBroker();

    void Enqueue(std::unique_ptr<Request> request);
    void FetchImage(const std::string& path, ui::Point box, const RequestListener& listener,
                    Receiver<ImageBuffer> receive);

    std::unique_ptr<RequestWorker> worker; ///< null until the first request, and after Halt
};
