/*
 * Puts players and fighters into small scenes and checks how they move, get hurt, shoot and pass
 * through portals. A figure has two halves: a head particle in the field and a StickmanState in
 * the simulation with its command, element and legs. Tests write to one half and read the effect
 * from the other. Where motion matters the scene runs in whole frames on a floor, and where a
 * single effect matters one Update of the head in an empty field is enough.
 */
#include "support/simulation/Scene.h"

namespace {

using enum StickmanState::Command;

struct Figures : Scene {
    static constexpr int Ground = 200;

    /// A figure that has come to rest on a floor across the field.
    Particle& Stand(int x, int type) {
        FillWall(0, Ground, FieldWidth - 1, Ground + 7, WL_WALL);
        // The head starts 14 cells above the floor and is expected to rest about 12 above it; the
        // 30 frames let the figure drop and settle.
        Particle& head = Put(x, Ground - 14, type);
        Step(30);
        return head;
    }

    /// A player in mid-air with nothing about it, not even its spawn point.
    Particle& FreshPlayer() {
        sim.ClearSim();
        Particle& head = Put(100, 100, PT_STKM);
        // Placing a player also creates a spawn point, which is removed here so that the figure
        // meets only what the test adds. Find must not come back null, as its result is
        // dereferenced.
        sim.PartKill(IndexOf(*Find(PT_SPAWN)));
        player.element = PT_DUST;
        return head;
    }

    // A reference into the simulation, so it shows the current state of the first player even
    // after ClearSim.
    StickmanState& player = sim.stickman1;
};

TEST_F(Figures, StandWalkAndJump) {
    const Particle& head = Stand(300, PT_STKM);
    EXPECT_NEAR(head.x, 300, 3);
    EXPECT_NEAR(head.y, Ground - 12, 3);

    player.command = Right;
    Step(60);
    // Copied as a number, because head.x goes on changing while the figure walks back.
    const float rightmost = head.x;
    EXPECT_GT(rightmost, 320);
    player.command = Left;
    Step(60);
    EXPECT_LT(head.x, rightmost - 20);
    player.command = Up;
    EXPECT_TRUE(StepUntil(30, [&] { return head.y < Ground - 20; }));
}

TEST_F(Figures, FlyOnPlasmaAfterTouchingAGravityWall) {
    // The wall is in the path of the fall, so the figure touches it before it comes to rest and
    // starts to fly.
    FillWall(296, Ground - 16, 303, Ground - 9, WL_GRAVITY);
    const Particle& head = Stand(300, PT_STKM2);
    ASSERT_TRUE(sim.stickman2.flying);
    sim.stickman2.command = Up;
    Step(30);
    EXPECT_LT(head.y, Ground - 40);
    EXPECT_GT(Count(PT_PLSM), 0);
    // The plasma is only its exhaust and must not become the element it holds.
    EXPECT_NE(sim.stickman2.element, PT_PLSM);
}

TEST_F(Figures, BurstUnderPressureUnlessHoldingAirAndRespawn) {
    Particle& head = Put(100, 100, PT_STKM);
    sim.PressureAt(100, 100) = 4.5f;
    // At the same pressure, a figure holding air survives, while one holding sand bursts into 16
    // grains of it.
    head.ctype = SPC_AIR;
    Update(head);
    ASSERT_TRUE(player.spawned);

    head.ctype = PT_SAND;
    Update(head);
    EXPECT_FALSE(player.spawned);
    EXPECT_EQ(Count(PT_SAND), 16);
    // Without this the pressure would still be there and burst the figure again as soon as it
    // respawned.
    sim.air.ClearFlow();
    Step();
    EXPECT_EQ(Count(PT_STKM), 1);
}

TEST_F(Figures, AreAffectedByWhatTheHeadMeets) {
    const struct {
        // Plants heal by 5 but not beyond 100, so 97 becomes 100. Neutrons take 11, also from a
        // life above 100: 110 becomes 99 and is not first cut to 100. Metal leaves the dust in
        // hand, and a coil gives lightning.
        int type, life, lifeAfter, held;
    } cases[] = {{PT_WATR, 100, 100, PT_WATR}, {PT_METL, 100, 100, PT_DUST},
                 {PT_TESC, 100, 100, PT_LIGH}, {PT_PLNT, 50, 55, PT_DUST},
                 {PT_PLNT, 97, 100, PT_DUST},  {PT_NEUT, 80, 69, PT_NEUT},
                 {PT_NEUT, 110, 99, PT_NEUT}};
    for (const auto& row : cases) {
        SCOPED_TRACE(sim.elements[row.type].Name);
        Particle& head = FreshPlayer();
        head.life = row.life;
        Put(102, 98, row.type);
        Update(head);
        EXPECT_EQ(head.life, row.lifeAfter);
        EXPECT_EQ(head.ctype, row.held);
    }
}

TEST_F(Figures, AreHurtByWhatTheFeetTouch) {
    const struct {
        int floor;
        float temp;
        int held, damagePerTouch;
    } cases[] = {{PT_METL, 322, PT_DUST, 0}, {PT_METL, 323, PT_DUST, 2},
                 {PT_METL, 323, PT_LIGH, 0}, {PT_METL, 243, PT_LIGH, 2},
                 {PT_ACID, 300, PT_DUST, 5}, {PT_URAN, 300, PT_DUST, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(sim.elements[row.floor].Name + " at " + std::to_string(row.temp));
        Particle& head = FreshPlayer();
        head.ctype = row.held;
        // The block of floor is wide and deep enough for both feet to be inside it.
        for (int y = 108; y < 116; ++y) {
            for (int x = 94; x < 107; ++x)
                Put(x, y, row.floor).temp = row.temp;
        }
        Update(head);
        // One update makes four touches, so acid at 5 a touch takes the life from 100 to 80.
        EXPECT_EQ(head.life, 100 - 4 * row.damagePerTouch);
    }
}

TEST_F(Figures, ShootTheWayTheyFaceAndReloadLightning) {
    Particle& head = FreshPlayer();
    // The action itself has no direction; the shot goes the way of the command before it.
    player.previousCommand = Left;
    player.command = Action;
    Update(head);
    ASSERT_EQ(Count(PT_DUST), 1);
    EXPECT_EQ(Find(PT_DUST)->x, 97);
    EXPECT_EQ(Find(PT_DUST)->vx, -5);
    sim.PartKill(IndexOf(*Find(PT_DUST)));

    head.ctype = PT_LIGH;
    // Counts 29 updates without a bolt, and the thirtieth fires it to the left, at 180 degrees.
    for (int frame = 1; frame < 30; ++frame)
        Update(head);
    EXPECT_EQ(Count(PT_LIGH), 0);
    Update(head);
    ASSERT_EQ(Count(PT_LIGH), 1);
    EXPECT_EQ(Find(PT_LIGH)->tmp, 180);
}

TEST_F(Figures, TripDetectorsOnlyWithFeetInsideTheField) {
    Particle& head = Put(100, FieldHeight - 5, PT_STKM);
    FillWall(0, FieldHeight - 4, FieldWidth - 1, FieldHeight - 1, WL_DETECTOR);
    Update(head);
    EXPECT_EQ(sim.elecMap.AtCell(100, FieldHeight - 1), 0);
    // Moves the legs into the detector rows. Position and previous are set alike so that the
    // joints have no motion left over.
    for (StickmanState::Joint& joint : player.legs)
        joint.position = joint.previous = {100, FieldHeight - 3};
    Update(head);
    EXPECT_GT(sim.elecMap.AtCell(100, FieldHeight - 1), 0);
}

TEST_F(Figures, TravelThroughPortalsWithoutBeingDoubled) {
    Fill(90, 110, 110, 114, PT_PRTI);
    Fill(190, 110, 210, 114, PT_PRTI);
    Put(100, 100, PT_STKM);
    Put(200, 100, PT_FIGH);
    Step(10);
    EXPECT_EQ(Count(PT_STKM) + Count(PT_FIGH), 0);
    // Inside the portal the fighter is gone from the field but still counts, and it must not be
    // counted again when it comes out.
    EXPECT_EQ(sim.fighterCount, 1);

    Put(400, 100, PT_PRTO);
    ASSERT_TRUE(StepUntil(20, [&] { return Count(PT_STKM) == 1 && Count(PT_FIGH) == 1; }));
    EXPECT_NEAR(Find(PT_STKM)->x, 400, 10);
    EXPECT_EQ(sim.fighterCount, 1);
    // A fighter's tmp is its index in sim.fighters, and after the journey it must point to a slot
    // in use.
    EXPECT_TRUE(sim.fighters[Find(PT_FIGH)->tmp].spawned);
}

TEST_F(Figures, AFighterBringsItsLegsThroughAPortal) {
    // This one takes a slot first, so the traveller gets another. Killing it while the traveller
    // is in the portal frees that slot, and the one that comes out may not be the one that went
    // in.
    const int first = IndexOf(Put(50, 50, PT_FIGH));
    Fill(90, 110, 110, 114, PT_PRTI);
    Update(Put(100, 100, PT_FIGH));
    sim.PartKill(first);
    ASSERT_EQ(Count(PT_FIGH), 0);

    Put(400, 100, PT_PRTO);
    ASSERT_TRUE(StepUntil(20, [&] { return Count(PT_FIGH) == 1; }));
    Step(2);
    ASSERT_EQ(Count(PT_FIGH), 1);
    EXPECT_NEAR(Find(PT_FIGH)->x, 400, 10);
}

TEST_F(Figures, FightersChaseTheNearerPlayer) {
    const Particle& fighter = Stand(300, PT_FIGH);
    EXPECT_EQ(fighter.tmp2, 0);
    Put(100, Ground - 14, PT_STKM);
    // The fighter at 300 is 200 cells from the first player and 100 from the second, so it has to
    // go right. Its tmp2 turns from 0 to 1 once it has someone to chase.
    Put(400, Ground - 14, PT_STKM2);
    EXPECT_TRUE(StepUntil(300, [&] { return fighter.x > 375; }));
    EXPECT_EQ(fighter.tmp2, 1);
}

TEST_F(Figures, FightersShootOnlyWhatHurts) {
    const std::pair<int, bool> cases[] = {
        {PT_DUST, false}, {PT_FIRE, true}, {PT_LNTG, true}, {PT_ACID, true}, {SPC_AIR, false}};
    for (const auto& [held, shoots] : cases) {
        // Clears the field too, so each fighter faces just one player, 15 cells away.
        FreshPlayer();
        Particle& fighter = Put(115, 100, PT_FIGH);
        sim.fighters[fighter.tmp].element = held;
        Update(fighter);
        EXPECT_EQ(sim.fighters[fighter.tmp].command, shoots ? Action : 0) << held;
    }
}

} // namespace
