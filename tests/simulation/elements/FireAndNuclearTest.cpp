// Fire, explosives, lightning, gases and nuclear matter.
#include "simulation/Spectrum.h"
#include "simulation/elements/common/Burning.h"
#include "simulation/elements/explosives/Explosives.h"
#include "support/simulation/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Places a few particles around one shared cell, updates a chosen one by hand and compares the
// resulting types, counts, temperatures and pressure with fixed expectations. Random reactions are
// awaited by repeating the update up to a bound, and a reaction that must not happen is shown by
// running that bound out. Rounds that need an empty scene begin with Sweep, and pressure has to be
// set after it because Sweep zeroes it. Where movement or spreading matters, whole-scene steps
// take the place of single updates.
constexpr int X = 101;
constexpr int Y = 101;

struct Reactions : Scene {
    Reactions() { Becalm(); }

    float& Pressure() { return sim.PressureAt(X, Y); }

    /// Far cheaper than clearing the whole simulation.
    void Sweep() {
        // Counts down from the value lastActiveIndex had at the start, so the same slots are
        // covered even if a kill should alter it.
        for (int index = sim.lastActiveIndex; index >= 0; --index)
            sim.PartKill(index);
        // Nothing but particles and pressure is reset here. Edited element definitions, walls and
        // gravity maps carry over into the next round, which the fusion steps rely on.
        sim.air.pressure.Fill(0);
    }

    /// Updates one particle, and nothing else, until `done()` or until it is gone.
    bool UpdateUntil(Particle& part, auto done) {
        const int type = part.type;
        // The condition is tested before the first update, so one that already holds costs none.
        // The loop also stops as soon as the type differs, since a further update would run the
        // behaviour of another element.
        for (int tries = 0; tries < 20'000 && part.type == type && !done(); ++tries)
            Update(part);
        // A changed type ends the loop but is no success in itself; only the condition decides the
        // result.
        return done();
    }
    // The capture copies the target's type once, before any update, while the target itself is
    // read afresh on each try. Actor and target may be the same particle. A false result means
    // that the target kept its type for as long as the actor was updated.
    bool UpdateUntilChanged(Particle& actor, const Particle& target) {
        return UpdateUntil(actor, [&, was = target.type] { return target.type != was; });
    }
};

// These empty types give the tests suite names of their own while sharing the helpers above.
struct Burning : Reactions {};
struct Blasts : Reactions {};
struct Fireworks : Reactions {};
struct Lightning : Reactions {};
struct GasReactions : Reactions {};
struct Nuclear : Reactions {};

TEST_F(Reactions, WhatOneElementMakesOfAnother) {
    const struct {
        int actor, target, becomes;
        float pressure = 0;
    } cases[] = {
        {PT_FIRE, PT_GAS, PT_FIRE},      {PT_PLSM, PT_THRM, PT_LAVA},  {PT_PHOT, PT_GUNP, PT_FIRE},
        {PT_DEST, PT_INSL, PT_PLSM},     {PT_DEST, PT_METL, PT_NONE},  {PT_DEST, PT_PLUT, PT_NEUT},
        {PT_DEST, PT_DMND, PT_DMND},     {PT_THDR, PT_METL, PT_SPRK},  {PT_THDR, PT_WATR, PT_WATR},
        {PT_LIGH, PT_METL, PT_SPRK},     {PT_BOYL, PT_WATR, PT_FOG},   {PT_BOYL, PT_O2, PT_NONE},
        {PT_CAUS, PT_DUST, PT_NONE},     {PT_CO2, PT_WATR, PT_CBNW},   {PT_CO2, PT_FIRE, PT_NONE},
        {PT_H2, PT_DESL, PT_WATR, 60},   {PT_H2, PT_DESL, PT_DESL, 8}, {PT_PHOT, PT_ISZS, PT_PHOT},
        {PT_NEUT, PT_WATR, PT_DSTW},     {PT_NEUT, PT_DUST, PT_FWRK},  {PT_NEUT, PT_GUNP, PT_DUST},
        {PT_NEUT, PT_NITR, PT_DESL},     {PT_NEUT, PT_COAL, PT_WOOD},  {PT_NEUT, PT_ACID, PT_ISOZ},
        {PT_NEUT, PT_PLUT, PT_PLUT, -3}, {PT_ELEC, PT_NEUT, PT_H2},    {PT_ELEC, PT_METL, PT_SPRK},
        {PT_AMTR, PT_DMND, PT_DMND},     {PT_SING, PT_SAND, PT_NONE},  {PT_SING, PT_DMND, PT_DMND},
    };
    // A row whose result equals its target expects no reaction. With PT_H2 beside PT_DESL,
    // pressure 60 must give PT_WATR, whereas at pressure 8 the PT_DESL has to survive all the
    // tries.
    for (const auto& [actor, target, becomes, pressure] : cases) {
        Sweep();
        Pressure() = pressure;
        const Particle& other = Put(X + 1, Y, target);
        // The return value is ignored on purpose: it is false for rows that expect no change, and
        // the comparison of types below covers both kinds.
        UpdateUntilChanged(Put(X, Y, actor), other);
        EXPECT_EQ(other.type, becomes)
            << sim.elements[actor].Name << " on " << sim.elements[target].Name;
    }
}

TEST_F(Reactions, WhatAnElementBecomesBesideAnother) {
    const struct {
        int actor, beside, becomes;
        float pressure = 0;
    } cases[] = {
        {PT_EMBR, PT_SAND, PT_NONE},   {PT_EMBR, PT_EMBR, PT_EMBR},
        {PT_EMBR, PT_GAS, PT_EMBR},    {PT_BOMB, PT_DMND, PT_BOMB},
        {PT_C5, PT_HFLM, PT_HFLM},     {PT_C5, PT_METL, PT_C5},
        {PT_THDR, PT_SAND, PT_NONE},   {PT_THDR, PT_FIRE, PT_THDR},
        {PT_FOG, PT_METL, PT_RIME},    {PT_FOG, PT_CLNE, PT_FOG},
        {PT_H2, PT_PLSM, PT_FIRE, 45}, {PT_H2, PT_FIRE, PT_H2, 46},
        {PT_NEUT, PT_TTAN, PT_NONE},   {PT_PLUT, PT_DMND, PT_NEUT, 200},
        {PT_PLUT, PT_DMND, PT_PLUT},   {PT_ISOZ, PT_DMND, PT_PHOT, -250},
        {PT_ISZS, PT_DMND, PT_ISZS},
    };
    for (const auto& [actor, beside, becomes, pressure] : cases) {
        Sweep();
        Pressure() = pressure;
        Put(X + 1, Y, beside);
        Particle& part = Put(X, Y, actor);
        // The particle is actor and target at once, so the wait ends when it changes itself. Its
        // neighbour may change or vanish without ending the round.
        UpdateUntilChanged(part, part);
        EXPECT_EQ(part.type, becomes)
            << sim.elements[actor].Name << " by " << sim.elements[beside].Name;
    }
}

TEST_F(Burning, HowAFlameEnds) {
    constexpr int Both = BurnsHydrogen | BurnsOxygen;
    const struct {
        int type;
        float temp;
        int tmp, ctype, becomes;
    } cases[] = {
        {PT_FIRE, 624.9f, 0, 0, PT_SMKE},  {PT_FIRE, 625, BurnsOxygen, 0, PT_FIRE},
        {PT_FIRE, 300, Both, 0, PT_DSTW},  {PT_PLSM, 300, 0, 0, PT_PLSM},
        {PT_PLSM, 9000, Both, 0, PT_DSTW}, {PT_PLSM, 9000, Both, PT_NBLE, PT_NBLE},
    };
    // The temperatures sit on either side of a limit: at 624.9 a fire ends as smoke, at 625 it
    // stays fire. Both marks together leave water, one alone does not, and a ctype of PT_NBLE
    // takes precedence over the marks.
    for (const auto& [type, temp, tmp, ctype, becomes] : cases) {
        Sweep();
        Particle& flame = Put(X, Y, type);
        // With a life of 1, the single update below decides what is left of the flame.
        flame.life = 1;
        flame.temp = temp;
        flame.tmp = tmp;
        flame.ctype = ctype;
        Update(flame);
        EXPECT_EQ(flame.type, becomes) << temp << " K, marks " << tmp;
    }
}

// The fire is enclosed on all eight sides, by seven cells of gas and one of PT_PLEX, so it has no
// free neighbour.
TEST_F(Burning, OnlyExplosivesCatchFromASmotheredFlame) {
    Particle& fire = Put(X, Y, PT_FIRE);
    Fill(X - 1, Y - 1, X + 1, Y - 1, PT_GAS);
    Fill(X - 1, Y + 1, X + 1, Y + 1, PT_GAS);
    Put(X - 1, Y, PT_GAS);
    const Particle& charge = Put(X + 1, Y, PT_PLEX);
    for (int i = 0; i < 20; ++i)
        Update(fire);
    EXPECT_EQ(Count(PT_GAS), 7);
    EXPECT_EQ(charge.type, PT_FIRE);
    EXPECT_FLOAT_EQ(charge.temp, 1195.15f);
    // The value is exact after twenty updates, so the pressure of the blast must be added once and
    // not again on later updates.
    EXPECT_EQ(Pressure(), 0.25f);
}

TEST_F(Burning, AChangedDefinitionDecidesWhatCatches) {
    // Two cells across and two up is a diagonal distance, so this also checks that the fire
    // reaches beyond its direct neighbours.
    const Particle& far = Put(X + 2, Y - 2, PT_DMND);
    Particle& fire = Put(X, Y, PT_FIRE);
    sim.elements[PT_DMND].Flammable = 1000;
    // Both changes of Flammable are followed by BuildMoveTable before the fire is updated again.
    // Keep that order when adding cases.
    sim.BuildMoveTable();
    Update(fire);
    EXPECT_EQ(far.type, PT_FIRE);

    const Particle& wood = Put(X + 1, Y, PT_WOOD);
    sim.elements[PT_WOOD].Flammable = 0;
    sim.BuildMoveTable();
    for (int i = 0; i < 50; ++i)
        Update(fire);
    EXPECT_EQ(wood.type, PT_WOOD);
}

TEST_F(Burning, WallsOtherThanStreamlinesShelterFuel) {
    Particle& fire = Put(X, Y, PT_FIRE);
    const Particle& charge = Put(X + 1, Y, PT_PLEX);
    sim.wallMap.AtCell(X, Y) = WL_FAN;
    Update(fire);
    EXPECT_EQ(charge.type, PT_PLEX);
    // Only the wall differs between the two updates, so the charge catching now is due to the
    // streamline.
    sim.wallMap.AtCell(X, Y) = WL_STREAMLINE;
    Update(fire);
    EXPECT_EQ(charge.type, PT_FIRE);
}

TEST_F(Burning, WithoutSimulatedHeatFireMeltsAndIsQuenched) {
    sim.legacyHeat = true;
    Particle& fire = Put(X, Y, PT_FIRE);
    const Particle& metal = Put(X - 1, Y, PT_METL);
    const Particle& sand = Put(X + 1, Y, PT_SAND);
    Pressure() = 250;
    ASSERT_TRUE(UpdateUntilChanged(fire, sand));
    EXPECT_EQ(sand.ctype, PT_GLAS);
    EXPECT_EQ(metal.type, PT_METL);

    const Particle& ice = Put(X, Y - 2, PT_ICEI);
    // One update has to do both: melt the ice two cells away and put out the fire.
    Update(fire);
    EXPECT_EQ(ice.type, PT_WATR);
    EXPECT_EQ(fire.type, PT_NONE);
    sim.RebuildMaps();
}

TEST_F(Burning, ACordPassesTheFlameOnAsASegmentBurnsOut) {
    Particle& lit = Put(X, Y, PT_IGNT);
    Particle& next = Put(X + 1, Y, PT_IGNT);
    lit.tmp = 1;
    // The loop value doubles as the expected mark. After the first round the next segment is still
    // unlit at 0, and after the second it is lit at 1, so the flame waits for a segment to burn
    // out.
    for (const int isNextLit : {0, 1}) {
        Update(lit);
        Update(next);
        EXPECT_EQ(next.tmp, isNextLit);
    }
}

TEST_F(Burning, Looks) {
    Particle& cold = Put(X, Y, PT_HFLM);
    cold.life = 200;
    EXPECT_EQ(LookOf(cold).fire, (Rgba{64, 89, 138}));
    // The largest int checks that the glow is worked out without overflowing.
    cold.life = INT_MAX;
    EXPECT_EQ(LookOf(cold).fire, (Rgba{94, 193, 196}));

    Particle& fire = Put(X + 1, Y, PT_FIRE);
    fire.life = 100;
    EXPECT_EQ(LookOf(fire).fire.ToPixel(), 0x60300Fu);

    Particle& ember = Put(X + 2, Y, PT_EMBR);
    ember.ctype = 0x000A05;
    ember.tmp = Element_EMBR::FireworkSpark;
    ember.life = 10;
    // The ctype holds green 10 and blue 5. At a life of 10 both come out six times as strong, as
    // 60 and 30.
    EXPECT_EQ(LookOf(ember).colour, (Rgba{0, 60, 30, 100}));
    EXPECT_EQ(LookOf(ember).fire, (Rgba{0, 60, 30, -20}));
}

TEST_F(Blasts, ABombClearsADiscAndRingsItWithSparks) {
    Put(X + 1, Y, PT_SAND);
    Put(X - 3, Y, PT_DMND);
    Put(X + 8, Y, PT_METL);
    Put(X, Y + 9, PT_METL);
    EXPECT_EQ(Update(Put(X, Y, PT_BOMB)), 1);

    EXPECT_EQ(TypeAt(X - 3, Y), PT_DMND);
    // This metal lies on the rim at distance 9 and stays, while the metal at distance 8 is
    // replaced by a flash. The rim only fills cells that are free.
    EXPECT_EQ(TypeAt(X, Y + 9), PT_METL);
    EXPECT_EQ(At(X + 8, Y).tmp, Element_EMBR::Flash);
    EXPECT_EQ(At(X + 9, Y).life, 50);
    // Counts the cells with dx * dx + dy * dy of at most 81, the centre included. Two of them stay
    // occupied, by the diamond and by the metal on the rim, which leaves 251 embers.
    constexpr int CellsWithinNine = 253;
    EXPECT_EQ(Count(PT_EMBR), CellsWithinNine - 2);
    EXPECT_EQ(Count(PT_BOMB), 0);
}

TEST_F(Blasts, ABodyOfTntBurstsAtOnce) {
    Fill(X, Y, X + 40, Y + 5, PT_BANG);
    // This charge stands 20 columns from the body's edge and must outlast it, which shows that the
    // burst follows contact.
    Put(X + 60, Y, PT_BANG);
    Put(X + 20, Y - 1, PT_FIRE);
    Step(2);
    // Nothing has gone after two steps, and after two more all 246 connected cells have. A front
    // creeping through the body would leave some of them at one of the two checks.
    EXPECT_EQ(Count(PT_BANG), 41 * 6 + 1);
    Step(2);
    EXPECT_EQ(Count(PT_BANG), 1);
    EXPECT_GT(Count(PT_SMKE), 0);
}

TEST_F(Blasts, NoFloodIsHinderedByTheMarksOfAnEarlierOne) {
    Fill(X, Y, X + 1, Y, PT_BANG);
    Particle& elsewhere = Put(X + 10, Y, PT_BANG);
    // The counts lie around 255, the largest value of a byte, where a mark kept in one byte would
    // start over and could match an old one.
    for (const int floodsBetween : {0, 254, 255, 256}) {
        // Both marks are set back each time, since the flood before left a 2 in the second cell
        // that would satisfy the check by itself.
        At(X, Y).tmp = 1;
        At(X + 1, Y).tmp = 0;
        for (int i = 0; i < floodsBetween; ++i) {
            elsewhere.tmp = 1;
            Update(elsewhere);
        }
        Update(At(X, Y));
        EXPECT_EQ(At(X + 1, Y).tmp, 2) << floodsBetween;
    }
}

TEST_F(Blasts, AGravityBombPullsAndThenPushes) {
    Particle& bomb = Put(X, Y, PT_GBMB);
    // A reference into the mass map, so each check reads what the latest update wrote.
    const float& mass = sim.gravity.massMap.AtCell(X, Y);
    Update(bomb);
    EXPECT_EQ(mass, 0);
    Put(X, Y + 1, PT_METL);
    Update(bomb);
    EXPECT_EQ(bomb.life, 60);
    EXPECT_EQ(mass, 20);
    bomb.life = 20;
    Update(bomb);
    EXPECT_EQ(mass, -80);
}

TEST_F(Fireworks, RiseAgainstGravityAndBurst) {
    sim.gravityMode = GRAVITY_VERTICAL;
    for (const int type : {PT_FIRW, PT_FWRK}) {
        Sweep();
        // The y axis points down, so a rising rocket has a negative vy. Starting at 350, it must
        // climb more than 50 cells for its embers to be found above 300.
        Particle& rocket = Put(X, 350, type);
        rocket.ctype = PT_DUST;
        Put(X, 351, PT_FIRE);
        Update(rocket);
        EXPECT_LE(rocket.vy, -8.0f);
        ASSERT_TRUE(StepUntil(40, [&] { return Count(PT_EMBR) == 40; })) << type;
        EXPECT_EQ(Count(type), 0);
        EXPECT_LT(Find(PT_EMBR)->y, 300);
        EXPECT_NE(Find(PT_EMBR)->ctype, 0);
    }
}

TEST_F(Fireworks, StayPutWithoutAWayUp) {
    Put(X, Y + 1, PT_FIRE);
    for (const int type : {PT_FIRW, PT_FWRK}) {
        Particle& rocket = Put(X, Y, type);
        rocket.ctype = PT_DUST;
        const Particle idle = rocket;
        // The exchange sets the element's weight to zero and keeps the old value for restoring it
        // below. Without weight, one update must leave the whole particle as it was.
        const float weight = std::exchange(sim.elements[type].Gravity, 0.0f);
        Update(rocket);
        EXPECT_EQ(rocket, idle);

        sim.elements[type].Gravity = weight;
        Update(rocket);
        EXPECT_GT(std::hypot(rocket.vx, rocket.vy), 7.0f) << "weightless, it picks a direction";
        // Frees the cell for the next type, while the fire below stays for both.
        sim.PartKill(IndexOf(rocket));
    }

    sim.gravityMode = GRAVITY_VERTICAL;
    // With vertical gravity the way up is the cell above, and metal fills it. A life still at 0
    // shows that the rocket was not launched.
    Put(X, Y - 1, PT_METL);
    Particle& covered = Put(X, Y, PT_FWRK);
    covered.ctype = PT_DUST;
    Update(covered);
    EXPECT_EQ(covered.life, 0);
}

TEST_F(Lightning, ASegmentHandsOnJustUnderTwoThirdsOfItsEnergy) {
    for (int round = 0; round < 20; ++round) {
        Sweep();
        Particle& bolt = Put(X, Y, PT_LIGH);
        bolt.tmp = 270;
        Update(bolt);
        // Occupied slots only, with tmp2 above zero marking the far end of the segment.
        const auto isEnd = [](const Particle& part) { return part.type && part.tmp2 > 0; };
        const Particle& end = *std::ranges::find_if(sim.parts, isEnd);
        EXPECT_TRUE(IsOneOf(end.life, 18, 19)) << end.life;
        EXPECT_NEAR(std::hypot(end.x - X, end.y - Y), 60, 16.5);
        // The bolt points down and has one particle in each row, both ends included: an end 60
        // rows below the start makes 61.
        EXPECT_EQ(Count(PT_LIGH), end.CellY() - Y + 1);
    }
    EXPECT_TRUE(StepUntil(50, [&] { return !Find(PT_LIGH); }));
}

TEST_F(Lightning, HeatsAndPressesInProportionToItsPower) {
    const Particle& diamond = Put(X - 1, Y, PT_DMND);
    const Particle& sand = Put(X + 2, Y, PT_SAND);
    Update(Put(X, Y, PT_LIGH));
    EXPECT_FLOAT_EQ(diamond.temp, RoomTemperature + 292);
    EXPECT_FLOAT_EQ(sand.temp, RoomTemperature + 2250);
    EXPECT_EQ(Pressure(), 7);
}

TEST_F(Lightning, EndsInAVoidOrAtTheEdgeHoweverStrong) {
    for (const int filter : {PT_NONE, PT_WATR}) {
        Sweep();
        // The void lies ten rows down, so a bolt that ends there fills at most the ten rows before
        // it. With PT_WATR as its filter it lets lightning pass, and the count goes above ten.
        for (int x = X - 10; x <= X + 10; ++x)
            Put(x, Y + 10, PT_VOID).ctype = filter;
        Particle& bolt = Put(X, Y, PT_LIGH);
        bolt.tmp = 270;
        bolt.life = INT_MAX;
        Update(bolt);
        EXPECT_EQ(Count(PT_LIGH) > 10, filter == PT_WATR);
    }
}

TEST_F(GasReactions, HydrogenAndOxygenMarkTheFlameThatLightsThem) {
    const Particle& fire = Put(X, Y, PT_FIRE);
    Particle& hydrogen = Put(X - 2, Y, PT_H2);
    Particle& oxygen = Put(X + 2, Y, PT_O2);
    Update(hydrogen);
    EXPECT_EQ(fire.temp, 2473.15f);
    // The oxygen meets a flame already marked and heated by the hydrogen. It must add its own mark
    // without clearing the other, and raise the temperature from 2473.15 to 3473.
    Update(oxygen);
    EXPECT_EQ(fire.temp, 3473);
    EXPECT_EQ(fire.tmp, BurnsHydrogen | BurnsOxygen);
    EXPECT_EQ(hydrogen.tmp, BurnsHydrogen);
    EXPECT_EQ(oxygen.tmp, BurnsOxygen);
    EXPECT_EQ(Count(PT_FIRE), 3);
}

TEST_F(GasReactions, FusionClimbsFromHydrogenToMetal) {
    const struct {
        int gas;
        float temp, pressure;
        int product;
        float pressureAfter;
    } steps[] = {{PT_H2, 2300, 51, PT_NBLE, 81},
                 {PT_NBLE, 5300, 101, PT_CO2, 151},
                 {PT_CO2, 9800, 201, PT_O2, 301},
                 {PT_O2, 9990, 251, PT_BRMT, 256}};
    // The two parts have opposite signs: added as they stand they give -1, by absolute value 21.
    // They are set once, because Sweep leaves the gravity maps alone.
    sim.gravity.gravityX.AtCell(X, Y) = -11;
    sim.gravity.gravityY.AtCell(X, Y) = 10;
    for (const auto& [gas, temp, pressure, product, pressureAfter] : steps) {
        Sweep();
        Particle& part = Put(X, Y, gas);
        part.temp = temp;
        Pressure() = pressure - 1;
        // One unit below the listed pressure the gas must hold out for all the tries, so the
        // change that follows is due to that last unit.
        EXPECT_FALSE(UpdateUntilChanged(part, part));
        Pressure() = pressure;
        UpdateUntilChanged(part, part);
        EXPECT_EQ(part.type, product);
        EXPECT_GT(part.temp, temp);
        EXPECT_EQ(Pressure(), pressureAfter);
        EXPECT_EQ(Count(PT_NEUT), 1);
    }
}

TEST_F(GasReactions, BoyleGasLowersPressureOnlySideways) {
    sim.air.pressure.Fill(5);
    Particle& gas = Put(X, Y, PT_BOYL);
    gas.temp = 100;
    Update(gas);
    // Rows run along y and columns along x, one air cell apart. The centre, its left and right
    // neighbours and two opposite corners lose 0.004; the cells straight above and below keep 5.
    const float expected[3][3] = {{4.996f, 5, 5}, {4.996f, 5, 4.996f}, {5, 5, 4.996f}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_FLOAT_EQ(sim.PressureAt(X + (column - 1) * BlockSize, Y + (row - 1) * BlockSize),
                            expected[row][column]);
}

TEST_F(Nuclear, QuartzSplitsWhiteLightAndDarkPhotonsVanish) {
    Put(X, Y, PT_QRTZ);
    Particle& photon = Put(X, Y, PT_PHOT);
    Update(photon);
    EXPECT_EQ(std::popcount(unsigned(photon.ctype)), BandBits);
    EXPECT_NEAR(std::hypot(photon.vx, photon.vy), 3, 1e-5);
    // This ctype is not zero, so comparing with zero would not be enough to find the photon dark.
    photon.ctype = FullSpectrum + 1;
    EXPECT_EQ(Update(photon), 1);
}

TEST_F(Nuclear, DeuteriumBurstsIntoALimitedNumberOfNeutrons) {
    // An empty drop still yields one neutron, 500 yields ten, and the largest int stops at 340.
    // The pressure follows the neutrons at 6 each, up to 2040.
    for (const auto& [amount, neutrons] : {std::pair{0, 1}, {500, 10}, {INT_MAX, 340}}) {
        Sweep();
        Particle& deuterium = Put(X + 1, Y, PT_DEUT);
        deuterium.life = amount;
        ASSERT_TRUE(UpdateUntilChanged(Put(X, Y, PT_NEUT), deuterium));
        EXPECT_EQ(Count(PT_NEUT), 1 + neutrons);
        EXPECT_EQ(Pressure(), 6 * neutrons);
    }
}

TEST_F(Nuclear, DeuteriumShrinksWhenColdAndSpillsWhenHot) {
    Fill(X - 1, Y - 1, X + 1, Y + 1, PT_DEUT);
    Particle& drop = At(X, Y);
    drop.temp = -1.5f;
    ASSERT_TRUE(UpdateUntil(drop, [&] { return Count(PT_DEUT) == 1; }));
    // Nine drops count eleven each, and the 99 are stored less one: a drop with a life of n stands
    // for n + 1.
    EXPECT_EQ(drop.life, 9 * 11 - 1);

    drop.temp = MAX_TEMP;
    Update(drop);
    EXPECT_EQ(Count(PT_DEUT), 9);
    EXPECT_EQ(At(X + 1, Y).temp, MAX_TEMP);
}

TEST_F(Nuclear, AnIsotopeThatCannotTurnIntoLightStillGetsItsKick) {
    sim.elements[PT_PHOT].Enabled = false;
    Pressure() = -250;
    Particle& isotope = Put(X, Y, PT_ISOZ);
    // Waits for a velocity and not for a new type, since with photons disabled the type has to
    // stay.
    ASSERT_TRUE(UpdateUntil(isotope, [&] { return isotope.vx != 0 || isotope.vy != 0; }));
    EXPECT_EQ(isotope.type, PT_ISOZ);
    const float speed = std::hypot(isotope.vx, isotope.vy);
    // The kick lies between 128 and 355 parts of 127, about 1.01 to 2.80; the small margin allows
    // for float rounding.
    EXPECT_GE(speed, 128 / 127.0f - 1e-5f);
    EXPECT_LE(speed, 355 / 127.0f + 1e-5f);
}

TEST_F(Nuclear, PlutoniumThatCannotSplitIsHeatedAllTheSame) {
    Pressure() = 100;
    Particle& plutonium = Put(X + 1, Y, PT_PLUT);
    // The neutron is placed before the loop disables PT_NEUT, and it goes on being updated
    // afterwards.
    Particle& neutron = Put(X, Y, PT_NEUT);
    for (const int product : {PT_NEUT, PT_LAVA, PT_URAN})
        sim.elements[product].Enabled = false;
    ASSERT_TRUE(UpdateUntil(neutron, [&] { return plutonium.temp == MAX_TEMP; }));
    EXPECT_EQ(plutonium.type, PT_PLUT);
}

TEST_F(Nuclear, AntimatterTakesThreeParticlesWithIt) {
    Fill(X - 1, Y - 1, X + 1, Y + 1, PT_SAND);
    // Empties the middle for the antimatter and leaves eight grains around it, of which five must
    // remain.
    sim.DeleteAt(X, Y);
    EXPECT_EQ(Update(Put(X, Y, PT_AMTR)), 1);
    EXPECT_EQ(Count(PT_SAND), 5);
    EXPECT_EQ(Pressure(), -6);
}

TEST_F(Nuclear, ExoticMatterWarpsWhenOverloadedAndMimicsWhenCharged) {
    for (const auto& [energy, becomes] : {std::pair{6001, PT_EXOT}, {6002, PT_WARP}}) {
        Sweep();
        Particle& exotic = Put(X, Y, PT_EXOT);
        exotic.tmp2 = energy;
        Update(exotic);
        EXPECT_EQ(exotic.type, becomes);
    }

    // There is no Sweep here, so the warp from the last round still stands on the other side. The
    // charged particle must copy the sand and not the warp.
    Put(X + 2, Y, PT_SAND);
    Particle& exotic = Put(X + 1, Y, PT_EXOT);
    EXPECT_FALSE(UpdateUntilChanged(exotic, exotic));
    exotic.life = 1500;
    UpdateUntilChanged(exotic, exotic);
    EXPECT_EQ(exotic.type, PT_SAND);
}

TEST_F(Nuclear, ASingularityGivesBackWhatItAte) {
    // The 78 rays for 40 meals fit pi times 5 squared, rounded down, with 5 being 40 / 8; 7 / 8
    // gives zero in whole numbers. INT_MIN has no positive counterpart in an int and must still
    // lead to a full scene.
    for (const auto& [meals, rays] :
         {std::pair{7, 0}, {40, 78}, {9999, 3019}, {INT_MIN, MaxParticles - 1}}) {
        Sweep();
        Particle& hole = Put(X, Y, PT_SING);
        hole.life = 0;
        hole.tmp = meals;
        EXPECT_EQ(Update(hole), 1);
        // Only the sum of the three kinds is fixed, so their mixture may vary.
        EXPECT_EQ(Count(PT_PHOT) + Count(PT_NEUT) + Count(PT_ELEC), rays);
        EXPECT_EQ(sim.PressureAt(X + BlockSize, Y - BlockSize), float(meals));
    }
}

} // namespace
