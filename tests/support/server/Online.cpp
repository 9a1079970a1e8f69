#include "support/server/Online.h"

#include "client/http/Http.h"

#include <stdexcept>

void WithServer::Connect() {
    UseHost(server.Host());
    // On a busy machine a held or starved server must not count as a dead one.
    HttpStartUp({.stallMilliseconds = 600'000});
}

UserSession WithServer::SignInAs(const std::string& name) {
    UserSession session;
    {
        const auto community = server.State();
        // An existing user keeps the password and level that the test gave it.
        if (!community->users.contains(name))
            community->AddUser(name, "secret");
        session = community->users.at(name).Session();
    }
    Client::Instance().SetUserSession(session);
    return session;
}

// The condition is checked after each poll and before the deadline, so a result from the last poll
// still counts.
void Online::PollUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(2);
    for (client.Poll(); !condition(); client.Poll()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("The condition never came to hold");
        std::this_thread::sleep_for(milliseconds(1));
    }
}
