// Liquids, riduvas and solids: what they do on contact, under pressure and when heated.
#include "simulation/elements/common/Sharing.h"
#include "support/simulation/Scene.h"

#include <climits>

namespace {

// Sets up small scenes around one cell, updates chosen particles by hand and compares types,
// counters, temperatures, colours and pressure. Reactions left to chance are awaited with
// UpdateUntil, and things that must not happen are checked with a fixed number of turns through
// UpdateTimes. Sweep readies the scene for the next case but leaves element definitions and
// pressure elsewhere as they are. Single updates need not refresh the particle maps, so a particle
// and its map entry can differ until the maps are rebuilt.
constexpr int X = 100;
constexpr int Y = 100;

struct Matter : Scene {
    /// Updates a particle until `done()`, for long enough that the rarest reaction happens.
    template <typename Condition>
    bool UpdateUntil(Particle& part, Condition done) {
        // Stops when the particle is gone, but goes on when it has become another element. The
        // vine test needs this, as it keeps updating a vine that has turned into a plant.
        for (int turn = 0; turn < 50'000 && part.type && !done(); ++turn)
            Update(part);
        // Asked once more, so that a condition met by the very last turn still counts.
        return done();
    }

    // Does not look at the particle's type, so it keeps updating whatever the particle turns into.
    void UpdateTimes(Particle& part, int turns) {
        for (; turns > 0; --turns)
            Update(part);
    }

    /// Takes away all particles, and the pressure at the middle of the scene.
    void Sweep() {
        for (int index = 0; index <= sim.lastActiveIndex; ++index)
            sim.PartKill(index);
        Pressure() = 0;
    }

    float& Pressure() { return sim.PressureAt(X, Y); }

    std::string NameOf(int type) const { return sim.elements[type].Name; }
};

TEST_F(Matter, ReactsOnContact) {
    struct Reaction {
        int actor;
        int partner;
        int actorBecomes;
        int partnerBecomes;
    };
    constexpr Reaction Reactions[] = {
        {PT_ACID, PT_GUNP, PT_FIRE, PT_FIRE}, {PT_ACID, PT_WTRV, PT_CAUS, PT_NONE},
        {PT_ACID, PT_WOOD, PT_ACID, PT_NONE}, {PT_CBNW, PT_METL, PT_CO2, PT_METL},
        {PT_CBNW, PT_RBDM, PT_FIRE, PT_RBDM}, {PT_DSTW, PT_WATR, PT_WATR, PT_WATR},
        {PT_DSTW, PT_LRBD, PT_FIRE, PT_LRBD}, {PT_GEL, PT_WATR, PT_GEL, PT_NONE},
        {PT_GEL, PT_PSTE, PT_GEL, PT_CLST},   {PT_SPNG, PT_CBNW, PT_SPNG, PT_CO2},
        {PT_GLOW, PT_WATR, PT_NONE, PT_DEUT}, {PT_SLTW, PT_PLNT, PT_SLTW, PT_NONE},
        {PT_SLTW, PT_SALT, PT_SLTW, PT_SLTW}, {PT_WATR, PT_RBDM, PT_FIRE, PT_RBDM},
        {PT_WATR, PT_FIRE, PT_WATR, PT_NONE}, {PT_ANAR, PT_HFLM, PT_HFLM, PT_HFLM},
        {PT_CLST, PT_NITR, PT_BANG, PT_BANG}, {PT_CLST, PT_WATR, PT_PSTS, PT_NONE},
        {PT_FRZZ, PT_WATR, PT_NONE, PT_FRZW}, {PT_SNOW, PT_SALT, PT_SLTW, PT_SLTW},
        {PT_YEST, PT_DYST, PT_DYST, PT_DYST}, {PT_IRON, PT_SALT, PT_BMTL, PT_SALT},
        {PT_ICEI, PT_FRZZ, PT_ICEI, PT_ICEI}, {PT_PLNT, PT_WATR, PT_PLNT, PT_PLNT},
        {PT_PLNT, PT_LAVA, PT_FIRE, PT_LAVA}, {PT_PLNT, PT_SMKE, PT_PLNT, PT_NONE},
        {PT_VIBR, PT_ANAR, PT_BVBR, PT_ANAR}, {PT_VIBR, PT_EXOT, PT_EXOT, PT_EXOT},
        {PT_VIBR, PT_PHOT, PT_VIBR, PT_NONE},
    };
    for (const Reaction& reaction : Reactions) {
        SCOPED_TRACE(NameOf(reaction.actor) + " beside " + NameOf(reaction.partner));
        Sweep();
        // Seeding each round makes a row's outcome independent of the rows before it.
        rng::Seed(1);
        Particle& actor = Put(X, Y, reaction.actor);
        const Particle& partner = Put(X + 1, Y, reaction.partner);
        // The wait ends at the first change on either side, so where both particles change, they
        // must do so in the same update.
        ASSERT_TRUE(UpdateUntil(actor, [&] {
            return actor.type != reaction.actor || partner.type != reaction.partner;
        }));
        EXPECT_EQ(actor.type, reaction.actorBecomes);
        EXPECT_EQ(partner.type, reaction.partnerBecomes);
    }
}

TEST_F(Matter, AReactionIntoADisabledElementLeavesNothingBehind) {
    sim.elements[PT_BMTL].Enabled = false;
    Particle& iron = Put(X, Y, PT_IRON);
    Put(X + 1, Y, PT_LO2);
    Update(iron);
    EXPECT_EQ(TypeAt(X, Y), PT_NONE);
    // The slot must read zero as well: a reaction that wrote its result after the particle had
    // gone would show up here.
    EXPECT_EQ(iron.tmp, 0);
}

TEST(EvenOut, MovesHalfTheDifferenceDownhillOnly) {
    // Half is rounded down but is at least one: 75 and 60 differ by 15 and move 7, while 75 and 74
    // move 1. An amount of 0 gives nothing, even to -8. In the last row the difference does not
    // fit an int; half of it is INT_MAX, which leaves 0 and -1.
    constexpr int Cases[][4] = {{75, 74, 74, 75}, {75, 60, 68, 67}, {60, 75, 60, 75},
                                {5, 5, 5, 5},     {0, -8, 0, -8},   {INT_MAX, INT_MIN, 0, -1}};
    for (const auto& [own, other, ownAfter, otherAfter] : Cases) {
        std::pair amounts(own, other);
        EvenOut(amounts.first, amounts.second);
        EXPECT_EQ(amounts, std::pair(ownAfter, otherAfter));
    }
}

TEST_F(Matter, AcidIsStoppedByGlassAndSpendsItsStrength) {
    Particle& acid = Put(X, Y, PT_ACID);
    Put(X + 1, Y, PT_GLAS);
    const Particle& shielded = Put(X + 2, Y, PT_IRON);
    // This iron is as far away as the shielded one, with an empty cell between instead of glass,
    // so only the glass can account for the difference.
    const Particle& exposed = Put(X - 2, Y, PT_IRON);
    UpdateTimes(acid, 500);
    EXPECT_EQ(shielded.type, PT_IRON);
    EXPECT_EQ(exposed.type, PT_NONE);
    EXPECT_EQ(acid.life, 74);
    EXPECT_FLOAT_EQ(acid.temp, RoomTemperature + 70);

    // The acid is used up at a life of 50, not at zero.
    acid.life = 50;
    EXPECT_EQ(Update(acid), 1);
    EXPECT_EQ(acid.type, PT_NONE);
}

TEST_F(Matter, BizarreLiquidStainsOthersAndTurnsLightIntoElectrons) {
    Particle& bizarre = Put(X, Y, PT_BIZR);
    bizarre.dcolour = 0xFFC80000;
    const Particle& kin = Put(X + 1, Y, PT_BIZR);
    Particle& wood = Put(X + 2, Y + 2, PT_WOOD);
    wood.dcolour = 0x000000FF;
    const Particle& light = Put(X, Y, PT_PHOT);
    Update(bizarre);
    // One twentieth of the stain is mixed in, rounded down: alpha 255 gives 12, red 200 gives 10,
    // and the wood's own blue drops from 255 to 242.
    EXPECT_EQ(wood.dcolour, 0x0C0A00F2u);
    EXPECT_EQ(kin.dcolour, 0u);
    EXPECT_EQ(light.type, PT_ELEC);
    EXPECT_EQ(light.ctype, 0);
}

TEST_F(Matter, CarbonatedWaterPassesOnItsCountdownAndFizzesInAVacuum) {
    const Particle& earlier = Put(X - 1, Y, PT_CBNW);
    Particle& water = Put(X, Y, PT_CBNW);
    const Particle& later = Put(X + 1, Y, PT_CBNW);
    water.tmp = 10;
    Pressure() = -0.5f;
    Update(water);
    // Both neighbours start alike, yet the left one receives 9 and the right one 10, so the side
    // they are on matters.
    EXPECT_EQ(earlier.tmp, 9);
    EXPECT_EQ(later.tmp, 10);
    EXPECT_EQ(water.type, PT_CO2);
    EXPECT_EQ(water.ctype, 5);
    // Fizzing gives back half a unit, which brings the pressure from -0.5 to zero.
    EXPECT_EQ(Pressure(), 0);
}

TEST_F(Matter, CarbonatedWaterFizzesOnASolidForADrawOfTwoWhenThePressureIsBelowZero) {
    // In single precision 2 - p would round to 2 here, and a draw of 2 would not fizz.
    constexpr float HairBelowZero = -1e-7f;
    const auto fizzes = [&](unsigned seed, float pressure) {
        Sweep();
        Particle& water = Put(X, Y, PT_CBNW);
        Put(X + 1, Y, PT_METL);
        Pressure() = pressure;
        // Seeded last, straight before the update, so two trials with the same seed draw the same
        // numbers and differ only in pressure.
        rng::Seed(seed);
        Update(water);
        return water.type == PT_CO2;
    };
    unsigned seed = 1;
    // Looks for a seed that fizzes just below zero and not just above it. The hair of 1e-7 is less
    // than half the gap between 2 and the next larger float, so it would be lost in single
    // precision.
    while (seed < 100'000 && !(fizzes(seed, HairBelowZero) && !fizzes(seed, -HairBelowZero)))
        ++seed;
    EXPECT_LT(seed, 100'000u) << "no draw of 2 told the two pressures apart";
}

TEST_F(Matter, GelClingsUntilItIsFull) {
    Particle& gel = Put(X, Y, PT_GEL);
    const Particle& sand = Put(X + 1, Y + 1, PT_SAND);
    Put(X - 2, Y, PT_SAND);
    Update(gel);
    EXPECT_NEAR(gel.vx, 5 / 14.0, 1e-5);
    // The pull is mutual: what the gel gains along y, the sand gets with the opposite sign.
    EXPECT_FLOAT_EQ(sand.vy, -gel.vy);

    gel.vx = 0;
    // Far above the limit on purpose. The amount must come back to 100, and a full gel neither
    // pulls nor drinks.
    gel.tmp = 1000;
    const Particle& water = Put(X, Y - 1, PT_WATR);
    UpdateTimes(gel, 50);
    EXPECT_EQ(gel.tmp, 100);
    EXPECT_EQ(gel.vx, 0);
    EXPECT_EQ(water.type, PT_WATR);
}

TEST_F(Matter, SpongeSoaksDripsAndSteams) {
    Fill(X - 1, Y - 1, X + 1, Y - 1, PT_WATR);
    Particle& sponge = Put(X, Y, PT_SPNG);
    Update(sponge);
    EXPECT_EQ(sponge.life, 3);
    EXPECT_EQ(Count(PT_WATR), 0);

    Pressure() = 3.5f;
    Update(sponge);
    EXPECT_EQ(sponge.life, 0);
    EXPECT_EQ(Count(PT_WATR), 3);

    // Besides emptying the scene, this removes the pressure of 3.5, which would squeeze the next
    // sponge too.
    Sweep();
    Particle& wet = Put(X, Y, PT_SPNG);
    Particle& flame = Put(X + 1, Y, PT_FIRE);
    wet.life = 30;
    flame.life = 130;
    Update(wet);
    EXPECT_EQ(flame.life, 128);
    // Steam fills the seven neighbouring cells that the flame leaves free. The cooling by 140
    // comes to 20 for each of them.
    EXPECT_EQ(Count(PT_WTRV), 7);
    EXPECT_EQ(wet.life, 13);
    EXPECT_NEAR(wet.temp, RoomTemperature - 140, 0.01);
}

TEST_F(Matter, BrittleSolidsBreakOnlyBeyondTheirTolerance) {
    struct Case {
        int type;
        float endured;
        float fatal;
        int shards;
    };
    for (const Case& brittle :
         {Case{PT_GLAS, 0.25f, 0.26f, PT_BGLA}, Case{PT_TUNG, 0.5f, 0.51f, PT_BRMT},
          Case{PT_QRTZ, 4.9f, 5.0f, PT_PQRT}}) {
        SCOPED_TRACE(NameOf(brittle.type));
        Sweep();
        Particle& solid = Put(X, Y, brittle.type);
        Pressure() = brittle.endured;
        Update(solid);
        EXPECT_EQ(solid.type, brittle.type);
        // The change between two updates counts, not the level. Glass first bears a rise of 0.25,
        // then breaks on a fall of 0.26 although the pressure ends at only -0.01.
        Pressure() -= brittle.fatal;
        Update(solid);
        EXPECT_EQ(solid.type, brittle.shards);
    }
}

TEST_F(Matter, CoalAndFuseCrumbleFortyFramesAfterASqueeze) {
    for (const auto& [type, crumbs] : {std::pair(PT_COAL, PT_BCOL), std::pair(PT_FUSE, PT_FSEP)}) {
        Sweep();
        Particle& solid = Put(X, Y, type);
        Pressure() = 4.4f;
        Update(solid);
        Pressure() = 0;
        // The squeeze has passed, so the countdown must run on without pressure. After 39 turns
        // the solid is whole, and the next one breaks it.
        UpdateTimes(solid, 39);
        EXPECT_EQ(solid.type, type);
        EXPECT_EQ(Update(solid), 1);
        EXPECT_EQ(solid.type, crumbs);
    }
}

TEST_F(Matter, HotFusesBurnDownToPlasma) {
    for (const auto& [type, kelvin] : {std::pair(PT_FUSE, 974.0f), std::pair(PT_FSEP, 674.0f)}) {
        Sweep();
        Particle& fuse = Put(X, Y, type);
        // One degree below the limit the fuse must keep its full life for all 200 turns.
        fuse.temp = kelvin - 1;
        UpdateTimes(fuse, 200);
        EXPECT_EQ(fuse.life, 50);
        fuse.temp = kelvin;
        ASSERT_TRUE(UpdateUntil(fuse, [&] { return fuse.life == 39; }));
        // The number of turns is exact, because any turn after the change would already update the
        // plasma and could alter its life.
        UpdateTimes(fuse, 40);
        EXPECT_EQ(fuse.type, PT_PLSM);
        EXPECT_EQ(fuse.life, 50);
    }
}

TEST_F(Matter, RustSpreadsAndGoldUndoesIt) {
    Particle& rusty = Put(X, Y, PT_BMTL);
    const Particle& metal = Put(X + 1, Y, PT_METL);
    // Without a raised tmp the rust must not spread at all; the 5000 set below is what makes it do
    // so.
    UpdateTimes(rusty, 1000);
    EXPECT_EQ(metal.type, PT_METL);

    rusty.tmp = 5000;
    ASSERT_TRUE(UpdateUntil(rusty, [&] { return metal.type == PT_BMTL; }));
    EXPECT_NEAR(metal.tmp, rusty.tmp - 2, 2);

    // Here the gold is updated, four cells below the metal, and it cures the metal first. The
    // rusty neighbour is then updated until it breaks up.
    UpdateTimes(Put(X + 1, Y + 4, PT_GOLD), 500);
    EXPECT_EQ(metal.type, PT_IRON);
    EXPECT_TRUE(UpdateUntil(rusty, [&] { return rusty.type == PT_BRMT; }));
}

TEST_F(Matter, GoldTakesASparkFromExactlyFourCellsAway) {
    Put(X, Y, PT_METL);
    // Placed on the same cell as the metal, to make it carry a spark.
    Put(X, Y, PT_SPRK).life = 2;
    Particle& near = Put(X + 3, Y, PT_GOLD);
    Particle& reached = Put(X - 4, Y, PT_GOLD);
    Update(near);
    Update(reached);
    EXPECT_EQ(near.type, PT_GOLD);
    EXPECT_EQ(reached.type, PT_SPRK);
    EXPECT_EQ(reached.ctype, PT_GOLD);
    // The map still names gold although the particle has become a spark, so the maps are rebuilt
    // before the scene ends.
    EXPECT_EQ(sim.pmap[Y][X - 4].Type(), PT_GOLD);
    sim.RebuildMaps();
}

TEST_F(Matter, QuartzGrowsFromSaltWaterUnlessBarren) {
    Particle& quartz = Put(X, Y, PT_QRTZ);
    Put(X + 1, Y, PT_SLTW);
    // A ctype of -1 marks the crystal as barren, so the salt water has to last through all 5000
    // turns.
    quartz.ctype = -1;
    UpdateTimes(quartz, 5000);
    EXPECT_EQ(Count(PT_SLTW), 1);

    quartz.ctype = 0;
    ASSERT_TRUE(UpdateUntil(quartz, [&] { return Count(PT_QRTZ) == 2; }));
    EXPECT_EQ(Count(PT_SLTW), 0);
    EXPECT_LE(quartz.ctype, 0);
}

TEST_F(Matter, PlantsBreatheOutAndThoseFromVinesClimbWood) {
    Particle& plant = Put(X, Y, PT_PLNT);
    Put(X + 1, Y, PT_WOOD);
    plant.life = 2;
    UpdateTimes(plant, 200);
    // The wood takes one of the eight neighbouring cells, which leaves seven for oxygen.
    EXPECT_EQ(Count(PT_O2), 7);
    EXPECT_EQ(Count(PT_VINE), 0);

    Sweep();
    Particle& vine = Put(X, Y, PT_VINE);
    // The vine turns into a plant and leaves one new vine behind. The wood is added only
    // afterwards, so climbing starts from a plant that remembers its origin, unlike the one placed
    // directly above.
    ASSERT_TRUE(UpdateUntil(vine, [&] { return vine.type == PT_PLNT; }));
    ASSERT_EQ(Count(PT_VINE), 1);
    Put(X + 1, Y, PT_WOOD);
    EXPECT_TRUE(UpdateUntil(vine, [&] { return Count(PT_VINE) > 1; }));
}

TEST_F(Matter, HeatAloneSetsPlantsAlight) {
    Becalm();
    Particle& plant = Put(X, Y, PT_PLNT);
    plant.temp = 573;
    // Whole steps are used here, with no flame in the scene: one kelvin, from 573 to 574, decides
    // whether the plant burns.
    Step(100);
    EXPECT_EQ(plant.type, PT_PLNT);
    plant.temp = 574;
    EXPECT_TRUE(StepUntil(100, [&] { return plant.type == PT_FIRE; }));
}

TEST_F(Matter, TitaniumSealsOnlyAsASheet) {
    // A single particle must not block the air; with one on either side, an update of the middle
    // one blocks both air and heat.
    Update(Put(X, Y, PT_TTAN));
    EXPECT_FALSE(sim.air.blockAir.AtCell(X, Y));
    Put(X - 1, Y, PT_TTAN);
    Put(X + 1, Y, PT_TTAN);
    Update(At(X, Y));
    EXPECT_TRUE(sim.air.blockAir.AtCell(X, Y));
    EXPECT_TRUE(sim.air.blockAirHeat.AtCell(X, Y));
}

TEST_F(Matter, PressureHeatsUraniumAndSparkedScrap) {
    Particle& uranium = Put(X, Y, PT_URAN);
    Particle& scrap = Put(X + 1, Y, PT_BREC);
    uranium.temp = scrap.temp = 1000;
    Pressure() = 16;
    Update(uranium);
    Update(scrap);
    // At pressure 16 uranium warms by 8, half the pressure. Scrap warms by 2, an eighth of it, and
    // only while its life is above zero.
    EXPECT_FLOAT_EQ(uranium.temp, 1008);
    EXPECT_EQ(scrap.temp, 1000);
    scrap.life = 4;
    Update(scrap);
    EXPECT_EQ(scrap.temp, 1002);
}

TEST_F(Matter, FullVibraniumExplodesUnlessDefused) {
    Particle& armed = Put(X, Y, PT_VIBR);
    armed.tmp = 995;
    Pressure() = 10;
    Update(armed);
    EXPECT_EQ(armed.life, 750);
    EXPECT_EQ(Pressure(), 9);

    // Stands twenty cells away, so that the two particles do not affect each other.
    Particle& defused = Put(X + 20, Y, PT_VIBR);
    Put(X + 21, Y, PT_HFLM);
    defused.life = 600;
    Update(defused);

    // Puts both at the last turn of their countdown. The defused one is updated first and must
    // stay as it is; the armed one explodes and raises the pressure from 9 to 59.
    armed.life = defused.life = 1;
    EXPECT_EQ(Update(defused), 0);
    EXPECT_EQ(defused.type, PT_VIBR);
    EXPECT_EQ(Update(armed), 1);
    EXPECT_EQ(armed.type, PT_EXOT);
    EXPECT_EQ(armed.temp, 9000);
    EXPECT_EQ(Count(PT_ELEC) + Count(PT_PHOT), 2);
    EXPECT_EQ(Pressure(), 59);
}

TEST_F(Matter, DefusedVibraniumDefusesItsNeighboursAtTheCostOfItsOwnEnergy) {
    Particle& defused = Put(X, Y, PT_VIBR);
    defused.life = 600;
    defused.tmp2 = 1;
    defused.tmp = 50;
    Particle& armed = Put(X + 1, Y, PT_VIBR);
    armed.life = 600;
    armed.tmp = 500;
    // Only the defused particle is updated, so whatever changes in the armed one is its
    // neighbour's doing. The armed one keeps its 500, while the other spends all of its 50.
    for (int frame = 0; frame < 100 && !armed.tmp2; ++frame)
        Update(defused);
    EXPECT_EQ(armed.tmp2, 1);
    EXPECT_EQ(std::pair(defused.tmp, armed.tmp), std::pair(0, 500));
}

TEST_F(Matter, ShowsItsStateInItsColour) {
    struct Case {
        int type;
        float temp;
        int tmp;
        // Channels may exceed 255, as the glow is added without clamping: the red of acid is
        // expected as 237 + 312, which is 549.
        Rgba colour;
    };
    constexpr Case Cases[] = {
        {PT_ACID, 295, 0, {237 + 312, 85 + 78, 255 + 156}},
        {PT_BIZR, 295, 0, {49, 249, 299}},
        {PT_GEL, 295, 100, {70, 71, 173}},
        {PT_GLOW, 315.15f, 30, {72, 64, 94}},
        {PT_GRAV, 295, 0, {20, 20, 20}},
        {PT_CLST, 295, 6, {244, 180, 180}},
        {PT_COAL, 295, 0, {34, 34, 34}},
        {PT_FILT, 312, 0, {0, 0, 520, 127}},
        {PT_PLNT, 400, 0, {32, 122, 20}},
        {PT_WOOD, 295, 800, {59, 60, 44}},
        {PT_WOOD, 200, 0, {178, 178, 112}},
        {PT_TUNG, 4000, 0, {80 + 516, 80 + 312, 80 + 224}},
        {PT_VIBR, 273, 500, {100, 180, 100}},
    };
    for (const Case& state : Cases) {
        Sweep();
        Particle& part = Put(X, Y, state.type);
        part.temp = state.temp;
        part.tmp = state.tmp;
        EXPECT_EQ(LookOf(part).colour, state.colour) << NameOf(state.type);
    }
}

} // namespace
