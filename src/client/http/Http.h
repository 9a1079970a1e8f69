// The program's only network code: plain HTTP/1.1 over IPv4, one connection for each request.
// Failures are statuses, never exceptions. Everything here may be called from any thread.
#pragma once

#include "client/http/HttpStatus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PollableFlag;

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body; ///< makes the request a POST unless it is empty
};

struct HttpResponse {
    int status = http::ClientError;
    std::string body;
    bool unreachable = false; ///< no connection came about, so the server knows of no request

    bool HasContent() const { return status == http::Ok && !body.empty(); }
    /// Why there is no content, in words for the player.
    std::string FailureText() const {
        return HttpStatusText(status) +
               (unreachable ? ": could not connect to the save server" : "");
    }
};

/// In bytes of the response's body.
struct HttpProgress {
    std::int64_t done = 0;
    std::int64_t total = 0; ///< 0 while the server has not said
};

/// How another party follows or ends a blocking request.
struct HttpWatch {
    /// Once set, from any thread, the request ends at once with `http::Cancelled`.
    const PollableFlag* cancel = nullptr;
    /// Called on the requesting thread whenever the request has to wait.
    std::function<void(HttpProgress)> onProgress;
};

struct HttpSettings {
    std::string proxy;              ///< host or host:port; empty for none
    int stallMilliseconds = 16'000; ///< a request times out after this long without progress
};

/// Before this call, after `HttpShutdown`, and when the proxy's name cannot be resolved, every
/// request ends with `http::NetworkDown`. Does not wait for the name.
void HttpStartUp(const HttpSettings& settings);
void HttpShutdown();

/// Blocks until the request has ended.
HttpResponse HttpPerform(const HttpRequest& request, const HttpWatch& watch = {});
