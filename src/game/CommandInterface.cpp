/*
 * Stands in for a script interpreter: commands fail with a fixed error, while logging and the
 * lookup of names still work.
 */
#include "game/CommandInterface.h"

#include "game/GameModel.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"
#include "util/Text.h"

int CommandInterface::RunCommand(const std::string& /*line*/) {
    lastErrorText = "No interpreter";
    return -1;
}

void CommandInterface::AppendLog(const std::string& text) {
    model.AppendLog(text);
}

// Accepts "dcolor" as another spelling of "dcolour", and keeps "flags" out of reach of commands.
const FieldDescriptor* CommandInterface::FindParticleField(std::string_view name) {
    if (name == "flags")
        return nullptr;
    return FindField(Particle::DescribeFields(), name == "dcolor" ? "dcolour" : name);
}

// The special names are tested first and so win over the simulation's own.
int CommandInterface::FindElementByName(std::string_view name) const {
    const std::string upper = ToUpper(name);
    if (upper == "C4")
        return PT_PLEX;
    if (upper == "C5")
        return PT_C5;
    if (upper == "NONE")
        return PT_NONE;
    return model.GetSimulation().FirstEnabledElementNamed(name);
}
