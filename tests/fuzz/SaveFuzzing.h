// What the targets for saves share. Their input is a header's flags, version, width and height,
// then the body before compression, which no mutation would get through otherwise.
#pragma once

#include "fuzz/FieldFuzzing.h"
#include "fuzz/Fuzz.h"
#include "simulation/saves/GameSave.h"
#include "support/SaveBytes.h"

#include <algorithm>
#include <cstring>
#include <optional>

inline std::optional<GameSave> TryToOpen(Bytes file) {
    try {
        return GameSave(std::move(file));
    } catch (const ParseException&) {
        return std::nullopt;
    }
}

/// What `ClearSim` does, without its passes over every slot.
inline void Reset(Simulation& sim) {
    CheckAndEmpty(sim);
    sim.wallMap.Fill(WL_NONE);
    sim.elecMap.Fill(0);
    sim.gravity.ResetFields();
    sim.air.ClearFlow();
    sim.air.ResetHeat();
    sim.stickman1 = sim.stickman2 = {};
    sim.fighters = {};
    sim.fighterCount = 0;
    std::memset(&sim.portalStore, 0, sizeof sim.portalStore);
    sim.wireless = {};
    sim.empFlash = 0;
    sim.signs.clear();
    sim.frameCount = 0;
}

/// Leaves out of the next frame whatever passes over the whole field, however little lies in it.
inline void SkipSweeps(Simulation& sim) {
    sim.air.airMode = AIR_NO_UPDATE;
    sim.ambientHeat = false;
    sim.gravityWallsChanged = false;
    for (const int type : {PT_LIFE, PT_WIRE, PT_LOVE, PT_LOLZ})
        sim.elementCount[type] = 0;
}

/// Does with a save what a player would: opens it, lets it run, pastes it again turned, and stores
/// it. Doing that `thoroughly` takes about a hundred times as long.
inline void Play(GameSave& save, bool thoroughly) {
    constexpr int Corner = 100;
    static const auto sim = std::make_unique<Simulation>();
    sim->gravityMode = save.gravityMode;
    sim->air.airMode = save.airMode;
    sim->legacyHeat = save.legacyEnable;
    sim->ambientHeat = save.aheat_enable;
    sim->waterEqualisation = save.waterEEnabled;

    const auto pasteAndStep = [&] {
        // Free slots are taken lowest first, so the step need not look at the rest of the store.
        const int lastSlot = sim->lastActiveIndex + save.particles.size();
        sim->LoadGameSaveAt(Corner, Corner, &save);
        sim->lastActiveIndex = std::min(lastSlot, sim->lastActiveIndex);
        if (!thoroughly)
            SkipSweeps(*sim);
        sim->StepFrame();
    };
    pasteAndStep();
    save.Transform({0, -1, 1, 0}, {1, 0});
    pasteAndStep();
    for (const Sign& sign : sim->signs)
        sign.GetBox(sign.DisplayText(*sim));

    if (thoroughly)
        save = *sim->SaveRegion(Corner, Corner, Corner + 20, Corner + 20);
    // Throws, which is a finding, unless what was written can be read.
    const GameSave reopened(save.Serialise());
    Reset(*sim);
}

inline void FuzzSave(std::string_view magic, ByteView input) {
    TryToOpen(savebytes::Join({savebytes::Letters(magic), {input.begin(), input.end()}}));

    constexpr std::size_t HeaderFields = 4;
    if (input.size() < HeaderFields)
        return;
    const savebytes::Header header{.magic = magic,
                                   .flags = input[0],
                                   .version = input[1],
                                   .width = input[2],
                                   .height = input[3]};
    if (auto save = TryToOpen(savebytes::File(header, input.subspan(HeaderFields)))) {
        save->Expand();
        // Decided by the input alone, so that a finding repeats.
        const bool thoroughly = std::hash<std::string_view>()(AsText(input)) % 128 == 0;
        if (!save->particles.empty())
            Play(*save, thoroughly);
    }
}
