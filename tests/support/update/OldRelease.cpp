// old_release PUBLIC_KEY: takes the update that the server in its preferences offers. If it is
// still itself afterwards, it prints the failure prompt and exits with 1.
#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "online/UpdateActivity.h"
#include "support/interface/Driver.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    Client client;
    Driver user;
    user.afterFrame = [&client] { client.Poll(); };
    client.StartUp("");
    user.WaitUntil([&client] { return !client.GetAvailableUpdate().File.empty(); });

    ui::Open<UpdateActivity>(argc > 1 ? argv[1] : "");
    user.WaitUntil([&user] { return user.Top<ConfirmPrompt>() != nullptr; });
    for (const std::string& text : user.Texts())
        std::puts(text.c_str());
    user.manager.CloseAll();
    client.Close();
    return 1;
}
