/*
 * Checks how parts of a field move into saves and back: the SaveTransform tests turn and shift a
 * GameSave alone, while the Pasting tests also need a simulation. A typical Pasting test builds a
 * small save with Stamp or cuts one out with SaveRegion, pastes it, and then checks cells, walls,
 * signs and counts. Whole saves are compared by their serialised bytes.
 */
#include "SaveChecks.h"
#include "support/simulation/Scene.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Mat2 QuarterTurn{0, -1, 1, 0};

// Sizes are in blocks of 4 by 4 cells, so the default holds cells 0 to 7 each way.
GameSave Stamp(std::vector<Particle> particles, int width = 2, int height = 2) {
    GameSave save(width, height);
    save.particles = std::move(particles);
    return save;
}

class Pasting : public Scene {
protected:
    void Paste(GameSave save, int x, int y) {
        // A failed ASSERT_EQ leaves only Paste, and the calling test goes on. The save is a copy,
        // so the caller's own can be pasted again whatever the load does to this one.
        ASSERT_EQ(sim.LoadGameSaveAt(x, y, &save), 0);
        sim.RebuildMaps();
    }

    void Define(int id, const char* identifier) {
        sim.elements[id] = sim.elements[PT_SAND];
        sim.elements[id].Identifier = identifier;
    }

    /// A row of linked SOAP, made from right to left so that slots and cells differ in order.
    void PutSoapChain(int x, int y, int length) {
        // The slot of the SOAP one cell to the right, or -1 for the rightmost, which gets no
        // forward link.
        int next = -1;
        for (int i = length - 1; i >= 0; i--) {
            const int index = IndexOf(Put(x + i, y, PT_SOAP));
            sim.parts[index].ctype = 1;
            if (next >= 0) {
                sim.parts[index].ctype |= SoapLinkedForward;
                sim.parts[index].tmp = next;
                sim.parts[next].ctype |= SoapLinkedBack;
                sim.parts[next].tmp2 = index;
            }
            next = index;
        }
    }

    /// The columns of the back and the forward partner of the SOAP in a cell; 0 for none.
    std::pair<int, int> PartnersOf(int x, int y) {
        // The flags decide whether tmp and tmp2 count as links. A partner in column 0 would look
        // like none, so chains must stay clear of it.
        const Particle& soap = At(x, y);
        return {soap.ctype & SoapLinkedBack ? sim.parts.at(soap.tmp2).CellX() : 0,
                soap.ctype & SoapLinkedForward ? sim.parts.at(soap.tmp).CellX() : 0};
    }
};

} // namespace

TEST(SaveTransform, TurnsEverythingAndFitsTheSize) {
    GameSave save =
        Stamp({{.type = PT_SAND, .vx = 2, .vy = 1}, {.type = PT_WATR, .x = 11, .y = 7}}, 3, 2);
    save.wallMap[0][2] = WL_FAN;
    save.fanMapX[0][2] = 1;
    save.wallMap[1][0] = WL_WALL;
    save.signs = {{"sign", 4, 1, 0}};
    GameSave turned(save.Serialise());
    // The save is 12 by 8 cells, so (x, y) goes to (7 - y, x): (0, 0) to (7, 0) and (11, 7) to (0,
    // 11). The fan's vector turns along with its block, from x to y.
    turned.Transform(QuarterTurn, {});

    EXPECT_EQ(turned.blockWidth, 2);
    EXPECT_EQ(turned.blockHeight, 3);
    EXPECT_EQ(Fields(turned.particles.at(0)), Fields({.type = PT_SAND, .x = 7, .vx = -1, .vy = 2}));
    EXPECT_EQ(turned.particles.at(1).CellX(), 0);
    EXPECT_EQ(turned.particles.at(1).CellY(), 11);
    EXPECT_THAT(Flat(turned.wallMap), ElementsAre(WL_WALL, 0, 0, 0, 0, WL_FAN));
    EXPECT_THAT(Flat(turned.fanMapY), ElementsAre(0, 0, 0, 0, 0, 1));
    EXPECT_THAT(turned.signs, ElementsAre(Sign("sign", 6, 4, 0)));

    // Swapping x and y and then mirroring y undoes the turn: (-y, x) becomes (x, -y), then (x, y).
    turned.Transform({0, 1, 1, 0}, {});
    turned.Transform({1, 0, 0, -1}, {});
    EXPECT_EQ(turned.Serialise(), save.Serialise());
}

TEST(SaveTransform, DropsWhatFallsOutside) {
    GameSave nudged = Stamp({{.type = PT_SAND, .x = 4}, {.type = PT_SAND, .x = 5}});
    nudged.signs = {{"sign", 5, 0, 0}};
    nudged.wallMap[0][0] = WL_GAS;
    nudged.wallMap[0][1] = WL_WALL;
    // The size stays at 8 cells: 4 + 3 = 7 is the last column and 5 + 3 = 8 is outside. Dropped
    // particles and signs stay in their lists, blanked. Walls move by whole blocks, here by one.
    nudged.Transform({}, {3, 0});
    EXPECT_EQ(nudged.particles[0].x, 7);
    EXPECT_EQ(nudged.particles[1].type, PT_NONE);
    EXPECT_EQ(nudged.signs[0].text, "");
    EXPECT_THAT(Flat(nudged.wallMap), ElementsAre(0, WL_GAS, 0, 0));

    GameSave whole = Stamp({{.type = PT_SAND, .x = 383}, {.type = PT_SAND, .x = 384}}, 153, 96);
    // The 153 by 96 blocks would become 96 by 153, but the height is capped at 96, so row 383 is
    // the last to survive.
    whole.Transform(QuarterTurn, {});
    EXPECT_EQ(whole.blockWidth, 96);
    EXPECT_EQ(whole.blockHeight, 96);
    EXPECT_EQ(whole.particles[0].y, 383);
    EXPECT_EQ(whole.particles[1].type, PT_NONE);

    GameSave stretched = Stamp({{.type = PT_SAND, .x = 7}});
    stretched.Transform({1.25f, 0, 0, 1}, {}); // to column 9 of 10, past the last whole block
    EXPECT_EQ(stretched.particles[0].type, PT_NONE);
}

TEST_F(Pasting, AMixedFieldSavedLoadedAndSavedAgainGivesTheSameFile) {
    Define(200, "MOD_PT_GOO");
    for (int type = 1; type < PT_NUM; type++) {
        const int index = sim.PartCreate(CREATE_FORCED, 10 + 2 * type, 50, type);
        // SOAP keeps a partner's slot in tmp and a fighter its index, so the arbitrary values
        // below must not reach them.
        if (index < 0 || IsFigure(type) || type == PT_SOAP)
            continue;
        Particle& particle = sim.parts[index];
        particle.temp = 37.3f * type;
        particle.vx = type % 7 - 3.3f;
        particle.life = type * 31;
        particle.tmp = type * 70001;
        particle.dcolour = 0x01010101u * type;
    }
    Put(611, 383, PT_WATR);
    Put(611, 383, PT_SAND);
    sim.wallMap[95][152] = WL_FAN;
    sim.fanVx[95][152] = -0.7f;
    sim.signs = {{"{t}", 611, 0, 2}};

    const Bytes file = sim.SaveWhole()->Serialise();
    sim.ClearSim();
    Paste(GameSave(file), 0, 0);
    EXPECT_GT(sim.particleCount, 5);
    // Comparing two files instead of fields lets the format round a value such as 37.3 once, but
    // not drift on the second save.
    EXPECT_EQ(sim.SaveWhole()->Serialise(), file);
}

TEST_F(Pasting, ARegionCoversWholeBlocksButOnlyItsOwnParticles) {
    Put(4, 5, PT_SAND);
    Put(5, 10, PT_WATR);
    Put(6, 6, PT_DUST).x = NAN;
    sim.wallMap[2][1] = WL_WALL;
    sim.signs = {{"in", 10, 5, 1}, {"out", 11, 5, 0}, {"", 6, 6, 0}};

    // The corners come in reverse order. Cells 5 to 10 touch blocks 1 and 2, so the save starts at
    // cell 4 and WATR lands at (1, 6). SAND at (4, 5) is in a saved block but outside the region.
    const auto save = sim.SaveRegion(10, 10, 5, 5);
    ASSERT_EQ(save->particles.size(), 1u);
    EXPECT_EQ(save->particles[0].x, 1);
    EXPECT_EQ(save->particles[0].y, 6);
    EXPECT_THAT(Flat(save->wallMap), ElementsAre(0, 0, WL_WALL, 0));
    EXPECT_THAT(save->signs, ElementsAre(Sign("in", 6, 1, 1)));
    EXPECT_THAT(save->palette, IsEmpty());

    EXPECT_EQ(sim.SaveRegion(INT_MAX, -50, INT_MIN, 9000)->Serialise(),
              sim.SaveWhole()->Serialise());
}

TEST_F(Pasting, SnapsToBlocksAndClipsToTheField) {
    GameSave save = Stamp({{.type = PT_SAND, .x = 1, .aux = {1, 2}}, {.type = PT_WATR, .x = 5}});
    save.wallMap[0][1] = WL_FAN;
    save.fanMapY[0][1] = 0.5f;
    save.signs.assign(9, {"sign", 1, 2, 0});
    sim.wallMap[1][0] = WL_GAS;

    // The target snaps to (0, 4). A block without a wall in the save leaves the field's wall
    // alone, as WL_GAS shows.
    Paste(save, -3, 5);
    EXPECT_EQ(TypeAt(1, 4), PT_SAND);
    EXPECT_EQ(At(1, 4).aux[1], 0);
    EXPECT_EQ(sim.wallMap[1][0], WL_GAS);
    EXPECT_EQ(sim.wallMap[1][1], WL_FAN);
    EXPECT_EQ(sim.fanVy[1][1], 0.5f);
    EXPECT_EQ(sim.signs.at(0), Sign("sign", 1, 6, 0));

    // 610 snaps to 608, so SAND fits at 609 but WATR would be at 613. The fan would be in column
    // 153 of row 25, which as a flat index is the start of row 26, hence that check. Of 18 signs,
    // 16 fit.
    Paste(save, 610, 100);
    EXPECT_EQ(TypeAt(609, 100), PT_SAND);
    EXPECT_EQ(sim.particleCount, 3);
    EXPECT_EQ(sim.wallMap[26][0], WL_NONE);
    EXPECT_EQ(sim.signs.size(), 16u);
    EXPECT_EQ(sim.LoadGameSave(nullptr), 1);

    sim.signs.clear();
    save.signs = {{"far", INT_MAX, INT_MIN, 0}}; // as a file may hold them
    // Adding these offsets to the sign's coordinates would overflow int, so they have to stay at
    // the limits.
    Paste(save, 600, -300);
    EXPECT_EQ(sim.signs.at(0), Sign("far", INT_MAX, INT_MIN, 0));
}

TEST_F(Pasting, ReplacesOccupantsExceptWithEmptyOrUnusableRecords) {
    for (int x = 20; x < 24; x++)
        Put(x, 20, PT_METL);
    // SAND replaces the METL, but WATR joins SAND in the same cell: 3 METL + SAND + WATR = 5.
    Paste(Stamp({{.type = PT_SAND},
                 {.type = PT_WATR},
                 {.type = PT_NONE, .x = 1},
                 {.type = 250, .x = 2},
                 {.type = -7, .x = 3}}),
          20, 20);
    EXPECT_EQ(sim.particleCount, 5);
    EXPECT_EQ(sim.elementCount[PT_METL], 3);
    EXPECT_EQ(sim.elementCount[PT_SAND], 1);
    EXPECT_EQ(sim.elementCount[PT_WATR], 1);
}

TEST_F(Pasting, MatchesScriptElementsByIdentifier) {
    Define(190, "MOD_PT_GOO");
    Put(21, 20, PT_METL);
    GameSave save = Stamp({{.type = 180}, {.type = 181, .x = 1}, {.type = PT_SAND, .x = 2}});
    // 180 becomes 190, the id with that identifier here. 181 has no match, so its cell ends up
    // empty. The entry for PT_SAND must not turn sand into 190.
    save.palette = {{"MOD_PT_GOO", 180}, {"MOD_PT_GONE", 181}, {"MOD_PT_GOO", PT_SAND}, {"X", 256}};
    Paste(save, 20, 20);
    EXPECT_EQ(TypeAt(20, 20), 190);
    EXPECT_EQ(TypeAt(21, 20), PT_NONE);
    EXPECT_EQ(TypeAt(22, 20), PT_SAND);
    EXPECT_THAT(sim.SaveWhole()->palette, ElementsAre(PaletteEntry{"MOD_PT_GOO", 190}));
}

TEST_F(Pasting, AFullStoreStopsParticlesButNotWalls) {
    // Uses up the slots without making particles, which is why the count below is 0.
    while (sim.TakeFreeSlot() >= 0) {
    }
    GameSave save = Stamp({{.type = PT_SAND}});
    save.wallMap[0][0] = WL_WALL;
    Paste(save, 20, 20);
    EXPECT_EQ(sim.particleCount, 0);
    EXPECT_EQ(sim.wallMap[5][5], WL_WALL);
}

TEST_F(Pasting, FiguresGetBodiesAndGiveThemUpWhenPastedOver) {
    const GameSave figures = Stamp(
        {{.type = PT_STKM}, {.type = PT_STKM2, .x = 1}, {.type = PT_FIGH, .x = 2, .tmp = 77}});
    Paste(figures, 20, 20);
    // Each stickman exists only once, so this adds just a fighter: 3 + 1 = 4. Its stored tmp of 77
    // gives way to its index, 1.
    Paste(figures, 40, 20);
    EXPECT_EQ(sim.particleCount, 4);
    EXPECT_TRUE(sim.stickman1.spawned && sim.stickman2.spawned);
    EXPECT_EQ(sim.stickman1.element, PT_DUST);
    EXPECT_EQ(sim.fighterCount, 2);
    EXPECT_EQ(At(42, 20).tmp, 1);
    EXPECT_NEAR(sim.fighters[1].legs[StickmanState::Foot1].position.X, 42, 5);

    Paste(Stamp({{.type = PT_SAND}, {.type = PT_SAND, .x = 1}, {.type = PT_SAND, .x = 2}}), 20, 20);
    EXPECT_FALSE(sim.stickman1.spawned || sim.stickman2.spawned || sim.fighters[0].spawned);
    EXPECT_EQ(sim.fighterCount, 1);
}

TEST_F(Pasting, SoapKeepsItsLinksExceptToWhatWasLeftOut) {
    Put(300, 300, PT_SAND);
    PutSoapChain(20, 20, 4);
    // Leaves out the SOAP at 23, so the copies of 22 must lose their forward link.
    const auto stamp = sim.SaveRegion(20, 20, 22, 20);
    Paste(*stamp, 40, 20);
    Paste(GameSave(stamp->Serialise()), 60, 20);
    for (const int x : {40, 60}) {
        EXPECT_EQ(PartnersOf(x, 20), std::pair(0, x + 1));
        EXPECT_EQ(PartnersOf(x + 1, 20), std::pair(x, x + 2));
        EXPECT_EQ(PartnersOf(x + 2, 20), std::pair(x + 1, 0));
    }

    // Drops the first SOAP and moves the other two to cells 0 and 1. The old SOAP at 22 then loses
    // its pasted-over back partner but keeps 23.
    stamp->Transform({}, {-1, 0});
    Paste(*stamp, 20, 20); // over the first half of the chain that it came from
    EXPECT_EQ(PartnersOf(20, 20), std::pair(0, 21));
    EXPECT_EQ(PartnersOf(21, 20), std::pair(20, 0));
    EXPECT_EQ(PartnersOf(22, 20), std::pair(0, 23));
}
