// stand_in_server [PORT]: a save server with a little content, for trying the online screens.
#include "support/server/Demonstration.h"
#include "support/server/StandInServer.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) try {
    constexpr int DefaultPort = 8820;
    StandInServer server(argc > 1 ? std::atoi(argv[1]) : DefaultPort);
    AddDemonstration(server.State().community);
    std::printf("Serving at %s. Sign in as \"%s\" with the password \"%s\". Ctrl+C stops.\n",
                server.Host().c_str(), DemonstrationUser, DemonstrationPassword);
    std::fflush(stdout);
    pause();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
