#pragma once

#include "client/http/HttpConnection.h"
#include "client/requests/Request.h"

template <class Value>
using APIResultParser = Result<Value> (*)(std::string_view body);

/// An HTTP exchange that writes its course to standard output.
class LoggedCall {
public:
    // What the log calls a request whose answer is parsed, and one that downloads a file.
    static constexpr std::string_view APIName = "10APIRequest";
    static constexpr std::string_view WebName = "10WebRequest";

    LoggedCall(std::string_view logName, HttpRequest toSend)
        : name(logName), request(std::move(toSend)) {}

    /// The first call starts the exchange. None until it has ended.
    std::optional<HttpResponse> Poll();
    const HttpConnection* Connection() const { return connection ? &*connection : nullptr; }
    void LogUnparsed(const std::string& body) const;

private:
    void Log(const std::string& message) const;

    std::string_view name;
    HttpRequest request;
    std::optional<HttpConnection> connection;
};

/// A call to the save server. It is made even if its listener has gone, since it may change
/// something there.
template <class Value>
class APIRequest : public TypedRequest<Value> {
public:
    APIRequest(LoggedCall toMake, APIResultParser<Value> parser)
        : call(std::move(toMake)), parse(parser) {}

    bool Run(ImageCache&) override {
        const std::optional<HttpResponse> response = call.Poll();
        if (!response)
            return false;
        if (!response->HasContent()) {
            this->result = Failure{response->FailureText()};
            return true;
        }
        this->result = parse(response->body);
        if (!this->result)
            call.LogUnparsed(response->body);
        return true;
    }

    const HttpConnection* Connection() const override { return call.Connection(); }

private:
    LoggedCall call;
    APIResultParser<Value> parse;
};
