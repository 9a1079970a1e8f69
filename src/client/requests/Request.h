#pragma once

#include "client/Result.h"

#include <functional>
#include <memory>

class HttpConnection;
class ImageCache;

/// A piece of background work. The broker's worker runs it to its end; the main thread then
/// delivers and destroys it.
class Request {
public:
    virtual ~Request() = default;

    /// Goes as far as it can without waiting for the network. True once it has ended, for good or
    /// ill.
    virtual bool Run(ImageCache& images) = 0;

    /// What an unfinished `Run` is waiting for.
    virtual const HttpConnection* Connection() const { return nullptr; }

    /// Takes `other` over, leaving it null, if this request's work will serve both.
    virtual void Absorb(std::unique_ptr<Request>& /*other*/) {}

    virtual void Deliver() = 0;
};

/// Where the result of a background request goes, on the main thread.
template <class Value>
using Receiver = std::function<void(Value)>;

/// Told why a background request gave nothing, on the main thread. May be empty.
using FailureReceiver = std::function<void(const std::string& reason)>;

/// A request that ends with a `Value`, which it owns until it is delivered.
template <class Value>
class TypedRequest : public Request {
public:
    void Address(std::weak_ptr<const void> lifetime, Receiver<Value> onValue,
                 FailureReceiver onFailure) {
        listener = std::move(lifetime);
        receive = std::move(onValue);
        receiveFailure = std::move(onFailure);
    }

    void Deliver() override {
        if (IsAbandoned())
            return;
        if (result)
            receive(std::move(*result));
        else if (receiveFailure)
            receiveFailure(result.Error());
    }

protected:
    bool IsAbandoned() const { return listener.expired(); }

    Result<Value> result = Failure{};

private:
    std::weak_ptr<const void> listener;
    Receiver<Value> receive;
    FailureReceiver receiveFailure;
};

template <class Value>
using RequestFor = std::unique_ptr<TypedRequest<Value>>;
