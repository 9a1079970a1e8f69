// Soap, shields, TRON, warp and the hidden elements.
#include "simulation/elements/special/Special.h"
#include "support/simulation/Scene.h"

namespace {

struct Curiosities : Scene {
    Curiosities() { Becalm(); }

    // Bit 1 marks soap that is part of a bubble, and the other two say that tmp and tmp2 hold
    // links. A burst clears all of them, so tests compare the whole ctype.
    static constexpr int RingedSoap = 1 | SoapLinkedForward | SoapLinkedBack;

    /// The first of three particles of a bubble, whose time is up.
    Particle& PutBubble() {
        Particle* const ring[] = {&Put(100, 100, PT_SOAP), &Put(103, 100, PT_SOAP),
                                  &Put(100, 103, PT_SOAP)};
        // Links are particle indices: tmp is the next in the ring and tmp2 the one before, since
        // (i + 2) % 3 is i - 1 wrapped round. For the first particle these are the second and the
        // third.
        for (int i = 0; i < 3; ++i) {
            ring[i]->ctype = RingedSoap;
            ring[i]->tmp = IndexOf(*ring[(i + 1) % 3]);
            ring[i]->tmp2 = IndexOf(*ring[(i + 2) % 3]);
        }
        return *ring[0];
    }
};

TEST_F(Curiosities, SoapWashesAndLinksUnderPressure) {
    Particle& first = Put(100, 100, PT_SOAP);
    Particle& second = Put(101, 100, PT_SOAP);
    Put(98, 98, PT_METL).dcolour = 0xFF6414C8;
    sim.PressureAt(100, 100) = -0.6f;
    Update(first);
    // Each byte, alpha included, drops to 85 % and is cut to a whole number: 255 to 216, 100 to
    // 85, 20 to 17 and 200 to 170.
    EXPECT_EQ(At(98, 98).dcolour, 0xD85511AAu);
    // The pressure must make each of the two ready in its own update before they can link, which
    // is why the second has its turn between the two turns of the first.
    Update(second);
    Update(first);
    EXPECT_EQ(first.tmp, IndexOf(second));
    EXPECT_EQ(second.tmp2, IndexOf(first));
    EXPECT_FLOAT_EQ(second.vx, 0.4f);
}

TEST_F(Curiosities, ABubbleBurstsOnAnythingButGasGlassAndSoap) {
    const std::pair<int, bool> cases[] = {
        {PT_WTRV, true}, {PT_GLAS, true}, {PT_SOAP, true}, {PT_METL, false}};
    for (const auto& [type, holds] : cases) {
        // The field is cleared each time because the bubble is always built in the same cells.
        sim.ClearSim();
        Particle& skin = PutBubble();
        Put(98, 100, type);
        Update(skin);
        EXPECT_EQ(skin.ctype, holds ? RingedSoap : 0) << type;
    }
}

TEST_F(Curiosities, ALinkMadeByABubbleWhoseTimeIsUpIsTestedAtOnce) {
    Particle& skin = Put(100, 100, PT_SOAP);
    skin.ctype = 1;
    Particle& other = Put(101, 100, PT_SOAP);
    other.ctype = 1;
    // Only the other particle has time left; the life of skin is 0. The update links the two,
    // finds the metal two cells away, and must undo the link on both sides, which leaves the other
    // with its plain 1.
    other.life = 10;
    Put(102, 100, PT_METL);
    Update(skin);
    EXPECT_EQ(std::pair(skin.ctype, other.ctype), std::pair(0, 1));
}

TEST_F(Curiosities, SoapFollowsNoLinkToOtherMatter) {
    Particle& skin = PutBubble();
    // This is a copy, so the last line compares the whole particle with its state before the
    // updates.
    const Particle metal = Put(200, 200, PT_METL);
    // The first two are no valid indices and must not be used to reach a particle. The third is
    // valid but leads to metal, which must not be treated as soap.
    for (const int link : {-5, MaxParticles, IndexOf(At(200, 200))}) {
        skin.tmp = link;
        Update(skin);
    }
    EXPECT_EQ(At(200, 200), metal);
}

TEST_F(Curiosities, ShieldsEncloseASparkAndPassOnStrength) {
    Particle& wire = Put(101, 100, PT_METL);
    sim.Spark({wire, IndexOf(wire), 101, 100});
    Update(Put(100, 100, PT_SHLD1));
    // Eight cells surround the spark, and the shield that started it is one of them. Both types
    // are counted because a shield may already have grown a step stronger.
    EXPECT_EQ(Count(PT_SHLD1) + Count(PT_SHLD2), 8);

    Put(200, 100, PT_SHLD4).life = 4;
    Particle& weaker = Put(201, 100, PT_SHLD2);
    Update(At(200, 100));
    EXPECT_EQ(std::pair(weaker.type, weaker.life), std::pair(int(PT_SHLD3), 7));
}

TEST_F(Curiosities, TronMovesOneCellAFrameAndTurnsBeforeAWall) {
    // Bit 0 marks the head, the bits from 5 up hold the direction, with 2 for right, and 0x10000
    // turns off random turns, without which the positions below could not be foretold.
    constexpr int HeadingRightWithoutWhims = 1 | 2 << 5 | 0x10000;
    FillWall(120, 80, 123, 120, WL_WALL);
    Put(100, 100, PT_TRON).tmp = HeadingRightWithoutWhims;
    Step(10);
    EXPECT_EQ(At(110, 100).tmp & 1, 1);
    EXPECT_EQ(Count(PT_TRON), 5);
    Step(14);
    // The 24 moves are 19 to the right, up to column 119 beside the wall, and 5 down after the
    // turn.
    EXPECT_EQ(At(119, 105).tmp & 1, 1);
    EXPECT_EQ(Element_TRON::ProbeDirection(sim, 300, 300, 0, 4), 4 + 2 * 2 + 2 * 1);
}

TEST_F(Curiosities, ATrappedTronFlaresAndFades) {
    Fill(99, 99, 101, 101, PT_METL);
    // The filled block minus its centre is a closed ring, so the head has nowhere to go.
    sim.DeleteAt(100, 100);
    Particle& head = Put(100, 100, PT_TRON);
    head.tmp = 1 | 31 << 11;
    Step(3);
    const Look look = LookOf(head);
    EXPECT_EQ(look.pixelMode, FIRE_ADD | PMODE_FLARE | PMODE_BLEND);
    EXPECT_EQ(look.colour.A, 127);
    // The colour number sits from bit 11 up, and 31 must look the same as 22.
    head.tmp = 22 << 11;
    EXPECT_EQ(LookOf(head).colour, look.colour);
}

TEST_F(Curiosities, WarpDisplacesMatterButNotDiamond) {
    for (const int type : {PT_DMND, PT_METL}) {
        sim.ClearSim();
        Fill(99, 99, 101, 101, type);
        sim.DeleteAt(100, 100);
        Particle& warp = Put(100, 100, PT_WARP);
        warp.tmp2 = 12000;
        Update(warp);
        EXPECT_EQ(TypeAt(100, 100), type == PT_DMND ? PT_WARP : type);
        // The pressure rises whether or not the warp could change places with a neighbour.
        EXPECT_EQ(sim.PressureAt(100, 100), 2);
    }
}

TEST_F(Curiosities, FreezeWaterSpreadsAndFreezes) {
    Particle& drop = Put(100, 100, PT_FRZW);
    Put(101, 100, PT_WATR);
    for (int frame = 0; frame < 500; ++frame)
        Update(drop);
    EXPECT_EQ(Count(PT_FRZW), 2);
    // A life this far below zero must still end at temperature 0 and not beneath it. The ice
    // remembers FRZW in its ctype.
    drop.life = -50000;
    Update(drop);
    EXPECT_EQ(std::tuple(drop.type, drop.ctype, drop.temp), std::tuple(PT_ICEI, PT_FRZW, 0));
}

TEST_F(Curiosities, LifeCellsShowTypeAndState) {
    const struct {
        int type, state;
        // In type 21 the blue falls by 40 a state, from 150 at state 3 to 70 at state 5. Types 24
        // and -1 are outside the known ones and must both get the fallback colour.
        Rgba colour;
    } cases[] = {{1, 1, {255, 0, 0}}, {19, 2, {255, 128, 0}}, {21, 3, {0, 0, 150}},
                 {21, 5, {0, 0, 70}}, {24, 1, {12, 172, 0}},  {-1, 1, {12, 172, 0}}};
    Particle& cell = Put(100, 100, PT_LIFE);
    for (const auto& row : cases) {
        cell.ctype = row.type;
        cell.tmp = row.state;
        EXPECT_EQ(LookOf(cell).colour, row.colour) << row.type;
    }
}

} // namespace
