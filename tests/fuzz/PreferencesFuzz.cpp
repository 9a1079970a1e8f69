// The preferences file takes any bytes: it is read as the client reads it at start-up, asked for
// each kind of value, and written back.
#include "client/Client.h"
#include "fuzz/Fuzz.h"
#include "util/Files.h"

#include <cstdlib>

namespace {

constexpr char FileName[] = "vexel.pref";

} // namespace

void FuzzOne(ByteView input) {
    if (!WriteFileSafely(FileName, input))
        std::abort();
    Client client;
    for (const char* path : {"User", "User.ID", "Renderer.ColourMode", "Simulation", "", "."}) {
        static_cast<void>(client.ReadPrefBool(path, true));
        static_cast<void>(client.ReadPrefString(path, "fallback"));
        static_cast<void>(client.ReadPrefInt(path, -1));
        static_cast<void>(client.ReadPrefStringList(path));
        static_cast<void>(client.ReadPrefUnsignedList(path));
    }
    client.StorePref("Renderer.ColourMode.Deeper", 7u);
    client.SetUserSession(client.GetUserSession());
    static_cast<void>(client.SavePreferences());
}

std::vector<Bytes> FuzzSeeds() {
    return SeedsOf({
        R"({"User":{"ID":5,"Username":"ada","SessionID":"a","SessionKey":"b","Elevation":"Mod"}})",
        R"({"Renderer":{"ColourMode":"1F","DisplayModes":["1","ff"]},"Scale":2,"Fast":true})",
        R"({"Simulation":{"EdgeMode":"0"},"Recent":["a","b"],"Hex":"FFFFFFFF"})",
    });
}
