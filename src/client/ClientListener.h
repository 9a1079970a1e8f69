#pragma once

#include <string>

class Client;

/// Something the save server has to tell the user.
struct ServerNotification {
    std::string Text;
    std::string Link;
};

/// Hears of changes in the Client. It must not subscribe or unsubscribe while it is being told.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    virtual void NotifyUpdateAvailable(Client&) {}
    virtual void NotifySessionChanged(Client&) {}
    virtual void NotifyDailyMessage(Client&) {}
    virtual void NotifyNewNotification(Client&, const ServerNotification&) {}
};
