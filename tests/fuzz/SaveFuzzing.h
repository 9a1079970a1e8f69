// What the targets for saves share. Their input is a header's flags, version, width and height,
// then the body before compression, which no mutation would get through otherwise.
#pragma once

#include "fuzz/Fuzz.h"
#include "simulation/Simulation.h"
#include "simulation/saves/GameSave.h"
#include "support/SaveBytes.h"

#include <optional>

inline std::optional<GameSave> TryToOpen(Bytes file) {
    try {
        return GameSave(std::move(file));
    } catch (const ParseException&) {
        return std::nullopt;
    }
}

/// Does with a save what a player would: opens it, pastes it again turned, lets it run and saves
/// it.
inline void Play(GameSave& save) {
    static const auto sim = std::make_unique<Simulation>();
    constexpr int Corner = 100;
    constexpr int Frames = 2;

    sim->ClearSim();
    sim->frameCount = 0;
    sim->gravityMode = save.gravityMode;
    sim->air.airMode = save.airMode;
    sim->legacyHeat = save.legacyEnable;
    sim->ambientHeat = save.aheat_enable;
    sim->waterEqualisation = save.waterEEnabled;
    sim->LoadGameSaveAt(Corner, Corner, &save);
    sim->StepFrame();

    save.Transform({0, -1, 1, 0}, {1, 0});
    sim->LoadGameSaveAt(Corner, Corner, &save);
    for (int frame = 0; frame < Frames; frame++)
        sim->StepFrame();

    // Throws, which is a finding, unless what was written can be read.
    const GameSave reopened(sim->SaveRegion(Corner, Corner, Corner + 20, Corner + 20)->Serialise());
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
        if (!save->particles.empty())
            Play(*save);
    }
}
