/*
 * Carries out one HTTP exchange in steps and prints its course. The connection doubles as the
 * state: the first Poll creates it, later ones advance it, and the one that finds it finished
 * takes the response and drops it. Calling Poll again after that would send the request anew.
 */
#include "client/requests/APIRequest.h"

#include "client/http/Forms.h"

#include <cstdio>

std::optional<HttpResponse> LoggedCall::Poll() {
    if (!connection) {
        Log("New Request for " + request.url);
        if (IsAuthenticated(request))
            Log("Authenticated ");
        connection.emplace(request);
    }
    if (!connection->Poll())
        return std::nullopt;

    HttpResponse response = connection->TakeResponse();
    connection.reset();
    if (!response.HasContent())
        Log("Request for " + request.url + " failed with status " +
            std::to_string(response.status));
    return response;
}

void LoggedCall::LogUnparsed(const std::string& body) const {
    Log("Request for " + request.url + " could not be parsed: " + body);
}

void LoggedCall::Log(const std::string& message) const {
    std::puts((std::string(name) + ' ' + message).c_str());
    std::fflush(stdout);
}
