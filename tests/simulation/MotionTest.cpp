// What may enter what, and how riduvas, liquids, gases and light travel.
#include "simulation/Spectrum.h"
#include "simulation/UpdateContext.h"
#include "support/simulation/Scene.h"
#include "support/simulation/StoreCheck.h"

namespace {

// Sets particles in a still or walled scene, then either asks the simulation about a single move
// or steps it and measures where the particles went. Bulk materials are judged by their count and
// bounding box, since single grains are not predictable, while light and lone particles are
// followed through a reference to their slot. Several tests end by checking that the position maps
// agree with the particles, because a move has to update both.
struct Motion : Scene {
    struct Extent {
        // Starts inside out, so the first match sets all four sides. With no match, right stays
        // below left.
        int left = FieldWidth, top = FieldHeight, right = -1, bottom = -1;
    };

    Extent ExtentOf(int type) const {
        Extent box;
        // Slots above lastActiveIndex hold no particles, so the scan can stop there.
        for (const Particle& part : std::span(sim.parts).first(sim.lastActiveIndex + 1)) {
            if (part.type == type) {
                box = {std::min(box.left, part.CellX()), std::min(box.top, part.CellY()),
                       std::max(box.right, part.CellX()), std::max(box.bottom, part.CellY())};
            }
        }
        return box;
    }

    /// Open at the top; the inside is x 100..159, down to y 99.
    void BuildBasin() {
        FillWall(96, 100, 163, 100, WL_WALL);
        FillWall(96, 40, 96, 100, WL_WALL);
        FillWall(160, 40, 160, 100, WL_WALL);
    }

    // The velocity is written after creation, so it replaces whatever the element starts with.
    Particle& Shoot(int x, int y, int type, float vx, float vy) {
        Particle& part = Put(x, y, type);
        part.vx = vx;
        part.vy = vy;
        return part;
    }
};

TEST_F(Motion, MovesAreClassifiedByElementsAndWalls) {
    using enum Move;
    struct Case {
        int mover, occupant;
        WallId wall;
        Move expected;
    };
    const Case cases[] = {
        {PT_SAND, PT_NONE, WL_NONE, Swap},     {PT_SAND, PT_WATR, WL_NONE, Swap},
        {PT_WATR, PT_SAND, WL_NONE, Blocked},  {PT_SAND, PT_SAND, WL_NONE, Blocked},
        {PT_SAND, PT_GEL, WL_NONE, Blocked},   {PT_NEUT, PT_GEL, WL_NONE, Swap},
        {PT_NEUT, PT_WATR, WL_NONE, Share},    {PT_PHOT, PT_GLAS, WL_NONE, Share},
        {PT_PHOT, PT_LCRY, WL_NONE, Blocked},  {PT_SAND, PT_INVIS, WL_NONE, Blocked},
        {PT_SAND, PT_VOID, WL_NONE, Swap},     {PT_SAND, PT_PVOD, WL_NONE, Blocked},
        {PT_SPRK, PT_NONE, WL_NONE, Blocked},  {PT_STKM, PT_WATR, WL_NONE, Share},
        {PT_EMBR, PT_GAS, WL_NONE, Blocked},   {PT_EMBR, PT_VOID, WL_NONE, Swap},
        {PT_EMBR, PT_BHOL, WL_NONE, Swap},     {PT_EMBR, PT_NBHL, WL_NONE, Blocked},
        {PT_NUM, PT_NONE, WL_NONE, Blocked},   {PT_SAND, PT_NONE, WL_LIQUID, Blocked},
        {PT_WATR, PT_NONE, WL_LIQUID, Swap},   {PT_WATR, PT_NONE, WL_RIDUVA, Blocked},
        {PT_WATR, PT_NONE, WL_EWALL, Blocked}, {PT_GAS, PT_WATR, WL_EHOLE, Share},
        {PT_GAS, PT_METL, WL_EHOLE, Blocked},
    };
    int x = 8;
    for (const Case& c : cases) {
        // Walls are kept per block, so each case moves on by a whole block and cannot disturb the
        // wall of another.
        x += BlockSize;
        sim.PartCreate(CREATE_FORCED, x, 8, c.occupant);
        sim.wallMap.AtCell(x, 8) = c.wall;
        EXPECT_EQ(sim.ClassifyMove(c.mover, x, 8), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Motion, VoidFiltersByItsCtype) {
    Particle& hole = Put(50, 50, PT_VOID);
    hole.ctype = PT_WATR;
    for (const int inverted : {0, 1}) {
        hole.tmp = inverted;
        for (const int type : {PT_WATR, PT_SAND}) {
            const Particle& mover = Put(50, 49, type);
            EXPECT_FALSE(sim.AttemptMove(IndexOf(mover), 50, 49, 50, 50));
            // The move fails either way; only the mover's fate differs. Sand with tmp 1 gives
            // false != true, so it is swallowed, while with tmp 0 it survives.
            EXPECT_EQ(mover.type == PT_NONE, (type == PT_WATR) != bool(inverted));
        }
    }
}

TEST_F(Motion, SandPilesUp) {
    BuildBasin();
    // A column 4 wide and 25 high makes the 100 grains counted below. The limits then ask for a
    // heap: wider than the column, yet neither flat nor still standing.
    Fill(128, 60, 131, 84, PT_SAND);
    Step(150);
    const Extent pile = ExtentOf(PT_SAND);
    EXPECT_EQ(Count(PT_SAND), 100);
    EXPECT_EQ(pile.bottom, 99);
    EXPECT_GT(pile.right - pile.left, 12);
    EXPECT_LT(pile.top, 97);
    EXPECT_GT(pile.top, 85);
    EXPECT_TRUE(MapsAreCurrent(sim));
}

TEST_F(Motion, WaterLevelsOutAndSandSinksThroughIt) {
    BuildBasin();
    // 12 * 30 = 360 particles in a basin 60 wide fill six rows when level, so the top would be at
    // 94. The test allows two rows more.
    Fill(100, 70, 111, 99, PT_WATR);
    Step(250);
    const Extent pool = ExtentOf(PT_WATR);
    EXPECT_EQ(Count(PT_WATR), 360);
    EXPECT_EQ(pool.right, 159);
    EXPECT_GE(pool.top, 92);

    const Particle& grain = Put(130, 85, PT_SAND);
    EXPECT_TRUE(StepUntil(100, [&] { return grain.CellY() == 99; }));
    EXPECT_TRUE(MapsAreCurrent(sim));
}

TEST_F(Motion, RadialGravityGathersWaterIntoABall) {
    sim.gravityMode = GRAVITY_RADIAL;
    Fill(276, 180, 335, 184, PT_WATR);
    Step(300);
    const Extent ball = ExtentOf(PT_WATR);
    // The strip starts 60 wide and 5 high, so a width below 30 means that it has drawn together
    // from the sides.
    EXPECT_LT(ball.right - ball.left, 30);
    EXPECT_GT(ball.bottom, FieldHeight / 2 + 5);
}

TEST_F(Motion, AnOpenEdgeLosesParticlesAndAFastOneDoesNotTunnel) {
    Fill(300, 370, 300, 379, PT_SAND);
    Fill(90, 100, 110, 101, PT_METL);
    const Particle& fast = Shoot(100, 80, PT_STNE, 0, 50);
    Step();
    // At 50 cells a frame the stone would land at y 130, well past the plate at 100 and 101. It
    // has to stop just in front instead.
    EXPECT_NEAR(fast.y, 98.5f, 1.0f);
    Step(40);
    EXPECT_EQ(Count(PT_SAND), 0);
}

TEST_F(Motion, EqualisationRaisesTheFarArmOfAWindingBody) {
    // Columns joined in turn at the top and at the bottom: over 100,000 spans deep.
    constexpr int Top = 10, Bottom = 370, Left = 10, Right = 602;
    Fill(Left - 1, Top - 1, Right + 1, Bottom + 1, PT_METL);
    // Creating at the index of an existing particle remakes it in place, so the channel is carved
    // out of the metal and the rest stays as its walls.
    const auto flood = [&](int x, int y) { sim.PartCreate(IndexOf(At(x, y)), x, y, PT_WATR); };
    for (int x = Left; x <= Right; x += 2) {
        for (int y = Top; y <= Bottom; ++y)
            flood(x, y);
        // Column 10 is joined to 12 at the bottom, 12 to 14 at the top, and so on; the last joint,
        // from 600 to 602, is at the top.
        if (x < Right)
            flood(x + 1, x % 4 == 2 ? Bottom : Top);
    }
    const Particle& drop = At(Left, Top);
    // The body is full and closed in, so there is nowhere for the drop to go.
    EXPECT_FALSE(sim.FloodLiquid(Left, Top, IndexOf(drop)));
    // Opens a hole at y 210 in the last column and moves that column's joint from top to bottom.
    // The hole can now be reached only by climbing from below, after the whole winding path.
    sim.DeleteAt(Right, Top + 200);
    sim.DeleteAt(Right - 1, Top);
    flood(Right - 1, Bottom);
    EXPECT_TRUE(sim.FloodLiquid(Left, Top, IndexOf(drop)));
    // The same slot now sits in the hole: the drop was moved, not copied.
    EXPECT_EQ(&At(Right, Top + 200), &drop);
    EXPECT_TRUE(MapsAreCurrent(sim));
}

TEST_F(Motion, LightIsMirroredAndTakesTheColourOfWhatItHit) {
    Fill(100, 50, 105, 150, PT_GOLD);
    const Particle& photon = Shoot(90, 100, PT_PHOT, 3, 1);
    Step(8);
    ASSERT_EQ(photon.type, PT_PHOT);
    // The gold face is upright, so only the horizontal speed turns round.
    EXPECT_FLOAT_EQ(photon.vx, -3);
    EXPECT_FLOAT_EQ(photon.vy, 1);
    EXPECT_EQ(photon.ctype, 0x3C038100);
}

TEST_F(Motion, GlassSlowsBendsAndSplitsWhiteLight) {
    Fill(100, 50, 140, 150, PT_GLAS);
    const Particle& photon = Shoot(90, 100, PT_PHOT, 2, 2);
    Step(8);
    ASSERT_EQ(photon.type, PT_PHOT);
    EXPECT_GE(photon.CellX(), 100);
    // The photon enters with equal speeds on both axes; a smaller vertical share shows that it
    // bent towards the normal of the upright face.
    EXPECT_LT(photon.vy, 0.7f * photon.vx);
    EXPECT_EQ(std::popcount(unsigned(photon.ctype)), BandBits);
}

TEST_F(Motion, APortalStoresLightByChannelAndSide) {
    Put(50, 50, PT_PRTI).temp = 373.15f;
    EXPECT_FALSE(sim.AttemptMove(IndexOf(Put(49, 50, PT_PHOT)), 49, 50, 50, 50));
    EXPECT_EQ(Count(PT_PHOT), 0);
    EXPECT_EQ(sim.portalStore[4][7][0].type, PT_PHOT);

    // volatile makes the compiler read the value at run time, so the call cannot be worked out
    // during compilation with different rounding.
    volatile float freezing = 273.15f;
    EXPECT_EQ(ChannelOf(freezing), 3);
    EXPECT_EQ(ChannelOf(1e30f), ChannelCount - 1);
}

TEST_F(Motion, ScriptsRunAfterOrInsteadOfTheRuleAndMayMoveTheParticle) {
    Put(50, 50, PT_BTRY);
    const Particle& metal = Put(51, 50, PT_METL);
    float sendTo = 50;
    int calls = 0;
    sim.scriptUpdate = [&](UpdateContext& self) {
        ++calls;
        // Eight cells surround the battery and the metal fills one of them.
        EXPECT_EQ(self.emptyNeighbours, 7);
        self.part.x = sendTo;
        return 0;
    };
    sim.scriptUpdateModes[PT_BTRY] = ScriptUpdateMode::Instead;
    Step();
    EXPECT_EQ(metal.type, PT_METL);

    sim.scriptUpdateModes[PT_BTRY] = ScriptUpdateMode::After;
    // The lambda holds sendTo by reference, so the second frame throws the battery far outside the
    // field. Its own rule has run by then and sparked the metal, and the battery is removed.
    sendTo = -1e9f;
    Step();
    EXPECT_EQ(metal.type, PT_SPRK);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Count(PT_BTRY), 0);
    EXPECT_TRUE(MapsAreCurrent(sim));
}

} // namespace
