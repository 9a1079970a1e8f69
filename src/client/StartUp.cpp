// The Client's one question at start-up, and its poll from the main loop.
#include "client/Answers.h"
#include "client/Client.h"
#include "client/http/Forms.h"
#include "client/http/HttpConnection.h"
#include "client/requests/RequestBroker.h"

void Client::StartUp(const std::string& proxy) {
    if (ReadPrefBool(JustUpdatedPreference, false))
        StorePref(JustUpdatedPreference, false);
    HttpStartUp({.proxy = proxy});
    startUpSession = GetUserSession();
    startUpRequest = std::make_unique<HttpConnection>(
        HttpGetRequest(SaveServerUrl("/Startup.json"), startUpSession));
}

void Client::Poll() {
    RequestBroker::Instance().DeliverResults();
    if (!startUpRequest || !startUpRequest->Poll())
        return;

    // A listener may open a prompt, whose loop polls again: the request must be gone by then.
    const HttpResponse response = std::exchange(startUpRequest, nullptr)->TakeResponse();
    if (!response.HasContent())
        return;
    if (const Result<StartUpAnswer> answer = ParseStartUp(response.body))
        Apply(*answer);
}

void Client::Apply(const StartUpAnswer& answer) {
    // The verdict is on the session that was sent; the user may have signed in since.
    if (!answer.sessionIsValid && GetUserSession() == startUpSession)
        SetUserSession({});

    for (const ServerNotification& notification : answer.notifications)
        BroadcastNotification(notification);

    dailyMessage = answer.dailyMessage;
    for (ClientListener* listener : listeners)
        listener->NotifyDailyMessage(*this);

    if (answer.update) {
        availableUpdate = *answer.update;
        for (ClientListener* listener : listeners)
            listener->NotifyUpdateAvailable(*this);
    }
}

void Client::GoOffline() {
    startUpRequest.reset();
    RequestBroker::Instance().Halt();
    HttpShutdown();
}
