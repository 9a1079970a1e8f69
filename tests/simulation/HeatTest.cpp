// Conduction, and the changes of element that heat and pressure bring.
#include "support/simulation/Scene.h"

namespace {

// Lays out a few particles, sets their temperature or pressure by hand, steps the simulation and
// compares the outcome with worked values. The fixture can strip an element of its own update, so
// that a change must come from the heat and pressure pass rather than from the element's rule.
// Tests hold references to slots, and a particle that changes element keeps its slot, so the same
// reference shows what it has become.
struct Heat : Scene {
    Heat() { Becalm(); }

    /// Leaves the pass alone with an element, and makes it conduct in every frame.
    void Isolate(int type) {
        sim.elements[type].Update = nullptr;
        sim.elements[type].HeatConduct = 255;
        sim.elements[type].HotAir = 0;
        sim.BuildMoveTable();
    }
};

TEST_F(Heat, SpreadsAlongMetalButNotThroughAnInsulator) {
    Fill(50, 50, 59, 50, PT_METL);
    Put(60, 50, PT_INSL);
    const Particle& beyond = Put(61, 50, PT_METL);
    At(50, 50).temp = RoomTemperature + 500;
    Step(150);
    // The 500 extra degrees end up shared by ten metal cells, 500 / 10 = 50 each. A leak through
    // the insulator would lower that figure and warm the particle beyond.
    EXPECT_NEAR(At(50, 50).temp, RoomTemperature + 50, 0.5f);
    EXPECT_NEAR(At(59, 50).temp, RoomTemperature + 50, 0.5f);
    EXPECT_EQ(beyond.temp, RoomTemperature);
}

TEST_F(Heat, RisesThroughALiquidAndPassesIntoTheAir) {
    // With conduction off, the exact 350 found two cells higher must come from the separate rise
    // of heat in liquids, which hands a temperature over whole instead of averaging it.
    sim.elements[PT_WATR].HeatConduct = 0;
    Particle& upper = Put(50, 48, PT_WATR);
    Put(50, 50, PT_WATR).temp = 350;
    Step();
    EXPECT_EQ(upper.temp, 350);

    sim.ambientHeat = true;
    Particle& metal = Put(200, 200, PT_METL);
    metal.temp = RoomTemperature + 100;
    Step();
    // What the metal loses, the air cell gains: 4 of the 100 degrees in one step.
    EXPECT_NEAR(metal.temp, RoomTemperature + 96, 0.01f);
    EXPECT_NEAR(sim.air.airHeat.AtCell(200, 200), RoomTemperature + 4, 0.01f);
}

TEST_F(Heat, ChangesElements) {
    struct Case {
        int type, ctype;
        float temp, pressure;
        int becomes, becomesCtype;
    };
    // Several rows straddle a limit: water at 374 boils under pressure 0 but not under 1, and lava
    // of PT_METL stays molten at 1273 but sets at 1272.
    const Case cases[] = {
        {PT_WATR, 0, 374, 0, PT_WTRV, 0},
        {PT_WATR, 0, 374, 1, PT_WATR, 0},
        {PT_WATR, 0, 273, 0, PT_ICEI, PT_WATR},
        {PT_ICEI, PT_WATR, 260, 0, PT_ICEI, PT_WATR},
        {PT_ICEI, PT_SLTW, 260, 0, PT_SLTW, 0},
        {PT_ICEI, -5, 274, 0, PT_WATR, 0},
        {PT_WTRV, 0, 300, 0, PT_DSTW, 0},
        {PT_WTRV, 0, 270, 0, PT_RIME, 0},
        {PT_WTRV, 0, 380, 5, PT_DSTW, 0},
        {PT_SAND, 0, 2000, 0, PT_LAVA, PT_GLAS},
        {PT_BRMT, PT_TUNG, 3000, 0, PT_BRMT, PT_TUNG},
        {PT_BRMT, PT_TUNG, 3700, 0, PT_LAVA, PT_TUNG},
        {PT_LAVA, 0, 980, 0, PT_LAVA, 0},
        {PT_LAVA, 999, 970, 0, PT_STNE, 999},
        {PT_LAVA, PT_METL, 1273, 0, PT_LAVA, PT_METL},
        {PT_LAVA, PT_METL, 1272, 0, PT_METL, 0},
        {PT_LAVA, PT_THRM, 900, 0, PT_BMTL, 0},
        {PT_BMTL, 0, 300, 2, PT_BMTL, 0},
        {PT_BMTL, 0, 300, 3, PT_BRMT, 0},
        {PT_GAS, 0, 300, 7, PT_OIL, 0},
        {PT_PLEX, 0, 300, 3, PT_FIRE, 0},
    };
    for (int type = 1; type < BuiltInElementCount; ++type)
        Isolate(type);
    for (const Case& c : cases) {
        Particle& part = Put(50, 50, c.type);
        part.ctype = c.ctype;
        part.temp = c.temp;
        sim.PressureAt(50, 50) = c.pressure;
        Step();
        EXPECT_EQ(part.type, c.becomes) << "case " << &c - cases;
        EXPECT_EQ(part.ctype, c.becomesCtype) << "case " << &c - cases;
        // Every case uses the same cell, so it is emptied whatever the particle has become.
        sim.PartKill(IndexOf(part));
    }
}

TEST_F(Heat, ChangingIntoADisabledElementRemovesTheParticle) {
    sim.elements[PT_PLSM].Enabled = false;
    Put(50, 50, PT_BTRY).temp = 3000;
    Step();
    EXPECT_EQ(Count(PT_BTRY) + Count(PT_PLSM), 0);
}

TEST_F(Heat, InLegacyModeGivesWayToReactions) {
    sim.legacyHeat = true;
    Particle& metal = Put(50, 50, PT_METL);
    metal.temp = 5000;
    const Particle& steam = Put(100, 100, PT_WTRV);
    const Particle& oil = Put(200, 100, PT_OIL);
    sim.PressureAt(100, 100) = 4.01f;
    sim.PressureAt(200, 100) = -6.01f;
    Step();
    // The table above keeps PT_METL molten from 1273, yet here 5000 leaves it solid, while
    // pressure still changes the steam and the oil.
    EXPECT_EQ(metal.type, PT_METL);
    EXPECT_EQ(steam.type, PT_DSTW);
    EXPECT_EQ(oil.type, PT_GAS);
}

} // namespace
