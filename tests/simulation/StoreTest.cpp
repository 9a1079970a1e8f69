// Creating, changing and removing particles, and undo.
#include "simulation/FieldDescriptor.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/Registry.h"
#include "support/simulation/Scene.h"
#include "support/simulation/StateHash.h"
#include "support/simulation/StoreCheck.h"
#include "util/Random.h"

#include <limits>

namespace {

// Creates, changes and removes particles and checks what the store keeps about them: slots, free
// list, position maps, counts and links between particles. Slot numbers are predictable in a fresh
// scene, so tests name them outright. The undo tests hash a state, wreck it, restore the snapshot
// and compare, then go on using the field to show that it still works. The last part throws random
// edits at the store, both between steps and from a script during them.
struct Store : Scene {};

TEST_F(Store, HandsOutTheLastFreedSlotAndThenTheLowest) {
    Fill(10, 10, 13, 10, PT_METL);
    // Slots 1 and 2 are freed, and 2 a second time. The repeat must not enter the slot in the free
    // list twice, or two particles would later share it.
    sim.PartKill(1);
    sim.PartKill(2);
    sim.PartKill(2);
    EXPECT_EQ(sim.PartCreate(2, 20, 20, PT_METL), -1) << "a free slot cannot be made anew";
    EXPECT_EQ(IndexOf(Put(20, 20, PT_METL)), 2);
    sim.PartKill(2);
    // The step puts the free list in slot order, so 1 comes before 2. Slots 0 and 3 are still
    // held, so the third particle gets 4.
    Step();
    EXPECT_EQ(IndexOf(Put(20, 20, PT_METL)), 1);
    EXPECT_EQ(IndexOf(Put(21, 20, PT_METL)), 2);
    EXPECT_EQ(IndexOf(Put(22, 20, PT_METL)), 4);
}

TEST_F(Store, WhenFullRefusesUntilOneIsRemoved) {
    Fill(0, 0, FieldWidth - 1, FieldHeight - 1, PT_METL);
    // Even forced creation needs a free slot. Once 777 is removed it is the only one, so the next
    // particle must land there.
    EXPECT_EQ(sim.PartCreate(CREATE_FORCED, 9, 9, PT_DUST), -1);
    sim.PartKill(777);
    EXPECT_EQ(sim.PartCreate(CREATE_FORCED, 9, 9, PT_DUST), 777);
}

TEST_F(Store, RefusesWhatDoesNotFit) {
    Put(10, 10, PT_METL);
    FillWall(20, 20, 20, 20, WL_LIQUID);
    for (const int mode : {CREATE_CHECKED, CREATE_BY_BRUSH}) {
        EXPECT_EQ(sim.PartCreate(mode, 10, 10, PT_DUST), -1);
        EXPECT_EQ(sim.PartCreate(mode, 20, 20, PT_DUST), -1);
        EXPECT_EQ(sim.PartCreate(mode, -1, 20, PT_DUST), -1);
        EXPECT_EQ(sim.PartCreate(mode, 30, 30, PT_146), -1);
        EXPECT_EQ(sim.PartCreate(mode, 30, 30, PT_NONE), -1);
        // Water may enter the liquid wall that refused the dust. Adding the mode to x gives each
        // pass a cell of its own, or the second would find the first one's water there.
        EXPECT_GE(sim.PartCreate(mode, 22 + mode, 20, PT_WATR), 0);
    }
    EXPECT_TRUE(MapsAreCurrent(sim));
}

TEST_F(Store, ChangeOfTypeMovesBetweenMapsOrRemoves) {
    const int index = IndexOf(Put(10, 10, PT_DUST));
    // Dust is listed in pmap and light in energyMap, so the change has to clear one entry and
    // write the other.
    EXPECT_TRUE(sim.PartChangeType(index, 10, 10, PT_PHOT));
    EXPECT_FALSE(sim.pmap[10][10]);
    EXPECT_EQ(sim.energyMap[10][10], MapEntry(index, PT_PHOT));
    // PT_146 is disabled, so this change removes the particle: it returns false, clears the map
    // entry and puts the slot at the head of the free list.
    EXPECT_FALSE(sim.PartChangeType(index, 10, 10, PT_146));
    EXPECT_FALSE(sim.energyMap[10][10]);
    EXPECT_EQ(sim.firstFree, index);
}

TEST_F(Store, CreationValuesAndPaintingOntoClones) {
    // A creation value is fitted to its element rather than stored as given: 1000 is held to 300
    // here.
    EXPECT_EQ(Put(10, 10, WithCreationValue(PT_TESC, 1000)).tmp, 300);
    EXPECT_EQ(Put(11, 10, WithCreationValue(PT_LIFE, 21)).tmp, 5);
    EXPECT_EQ(Put(12, 10, WithCreationValue(PT_LIFE, 30)).tmp, 0);

    struct Case {
        int canvas, paint, ctype;
    };
    // Painting onto an existing particle makes no new one, hence the -1, but some elements take
    // the paint as their ctype. PT_CLNE takes water but not PT_BCLN, PT_STOR takes dust but not
    // metal, and plain metal takes nothing.
    for (const Case& c : {Case{PT_CLNE, PT_WATR, PT_WATR}, Case{PT_CLNE, PT_BCLN, PT_NONE},
                          Case{PT_PCLN, PT_PSCN, PT_NONE}, Case{PT_STOR, PT_METL, PT_NONE},
                          Case{PT_STOR, PT_DUST, PT_DUST}, Case{PT_PSTN, PT_FRME, PT_NONE},
                          Case{PT_CRAY, PT_CLNE, PT_CLNE}, Case{PT_METL, PT_DUST, PT_NONE}}) {
        const Particle& canvas = Put(50, 50, c.canvas);
        EXPECT_EQ(sim.PartCreate(CREATE_BY_BRUSH, 50, 50, c.paint), -1);
        EXPECT_EQ(canvas.ctype, c.ctype) << c.paint << " onto " << c.canvas;
    }
}

TEST_F(Store, ThereIsOnePlayerWhoComesBackAtTheSpawnPoint) {
    // Removing the player clears its spawned flag. The next step finds the spawn point left from
    // the first creation and puts the player back there.
    sim.PartKill(IndexOf(Put(100, 100, PT_STKM)));
    EXPECT_FALSE(sim.stickman1.spawned);
    Step();
    EXPECT_EQ(Count(PT_STKM), 1);
    EXPECT_EQ(sim.PartCreate(CREATE_CHECKED, 200, 100, PT_STKM), -1);
    EXPECT_EQ(Count(PT_SPAWN), 1);
}

TEST_F(Store, RemovingSoapLoosensOnlySoap) {
    Particle& partner = Put(10, 10, PT_SOAP);
    Particle& stranger = Put(11, 10, PT_METL);
    partner.ctype = stranger.ctype = SoapLinkedForward | SoapLinkedBack;
    // The back link names in turn a particle that is not soap, a negative slot and one past the
    // end. Removal has to check the number before using it as an index, and the element before
    // changing anything.
    for (const int back : {IndexOf(stranger), -7, MaxParticles}) {
        Particle& soap = Put(12, 10, PT_SOAP);
        soap.ctype = SoapLinkedForward | SoapLinkedBack;
        soap.tmp = IndexOf(partner);
        soap.tmp2 = back;
        sim.PartKill(IndexOf(soap));
    }
    // The partner was named by the forward link, so it loses only its back flag. Later rounds
    // clear the same flag again without effect.
    EXPECT_EQ(partner.ctype, SoapLinkedForward);
    EXPECT_EQ(stranger.ctype, SoapLinkedForward | SoapLinkedBack);
}

TEST_F(Store, UndoBringsBackAFieldThatIsReadyToPaintOn) {
    Fill(10, 10, 40, 20, PT_WATR);
    Put(100, 100, PT_FIGH);
    Step(5);
    // The very last place in the portal store, so a snapshot that stopped short would lose it.
    sim.portalStore.back().back().back().type = PT_DUST;
    sim.signs.emplace_back("here", 5, 5, Sign::Left);
    // The hash is taken before anything is wrecked, so it describes the state that the snapshot
    // has to bring back.
    const auto hash = StateHash(sim);
    const auto snapshot = sim.TakeSnapshot();

    sim.ClearSim();
    Fill(10, 10, 200, 60, PT_METL);
    FillWall(300, 300, 320, 320, WL_WALL);
    sim.RestoreSnapshot(*snapshot);

    EXPECT_EQ(StateHash(sim), hash);
    EXPECT_TRUE(MapsAreCurrent(sim));
    EXPECT_EQ(sim.fighterCount, 1);
    // The stored count is compared with a fresh count of the particles, since restoring must bring
    // both back in step.
    EXPECT_EQ(sim.elementCount[PT_WATR], Count(PT_WATR));
    EXPECT_EQ(sim.portalStore.back().back().back().type, PT_DUST);
    EXPECT_EQ(sim.signs.size(), 1u);
    // The water holds 31 * 11 = 341 slots, 0 to 340, and the fighter 341, so the next free one is
    // 342. Any other number would mean that the free list was not restored.
    EXPECT_EQ(IndexOf(Put(300, 50, PT_DUST)), 31 * 11 + 1);
}

TEST_F(Store, SignalsThatUndoBringsBackRunTheirCourse) {
    Put(100, 100, PT_WIFI).temp = ZeroCelsius;
    Put(101, 100, PT_PSCN);
    sim.PartCreate(CREATE_CHECKED, 101, 100, PT_SPRK);
    // The reference is to the simulation's own channel, so it shows the restored state later on.
    const WirelessChannel& channel = sim.wireless[ChannelOf(ZeroCelsius)];
    ASSERT_TRUE(StepUntil(10, [&] { return channel.current; }));
    // With the conductor gone nothing renews the signal, so it has to fade by itself, both now and
    // again after the restore.
    sim.DeleteAt(101, 100);
    const auto snapshot = sim.TakeSnapshot();
    Step(10);

    sim.RestoreSnapshot(*snapshot);
    EXPECT_TRUE(channel.current);
    Step(10);
    EXPECT_FALSE(channel.current);
}

TEST_F(Store, FieldsAreReachedByName) {
    Element element;
    const auto field = [](const char* name) { return FindField(Element::DescribeFields(), name); };
    field("Color")->Set(element, 0x123456);
    // Only the low byte is kept: 0x1FE becomes 0xFE.
    field("HeatConduct")->Set(element, 0x1FE);
    // The field is a signed byte, so 255 reads back as -1.
    field("State")->Set(element, 255);
    field("Name")->Text(element) = "NEW";
    EXPECT_EQ(field("Colour")->Get(element), 0x123456);
    EXPECT_EQ(element.HeatConduct, 0xFE);
    EXPECT_EQ(field("State")->Get(element), -1);
    EXPECT_EQ(element.Name, "NEW");
    EXPECT_FALSE(element.Enabled);
    EXPECT_EQ(field("Enabled"), nullptr);

    Particle part;
    // This colour is above INT_MAX, so it would be damaged on a path through a signed int.
    FindField(Particle::DescribeFields(), "dcolour")->Set(part, 0xFF00FF00u);
    EXPECT_EQ(part.dcolour, 0xFF00FF00u);

    sim.elements[BuiltInElementCount].Enabled = true;
    EXPECT_EQ(sim.ElementIdByName("watr"), PT_WATR);
    EXPECT_EQ(sim.ElementIdByName(""), -1);
    EXPECT_EQ(sim.FirstEnabledElementNamed(""), BuiltInElementCount);
    EXPECT_EQ(sim.ElementIdByName("BRAN"), -1);
}

TEST(Registry, DefinesEveryBuiltInElement) {
    const std::vector<Element> list = BuildElementList();
    ASSERT_EQ(int(list.size()), BuiltInElementCount);
    for (int id = 0; id < BuiltInElementCount; ++id) {
        EXPECT_TRUE(list[id].Identifier.starts_with("DEFAULT_PT_")) << id;
        EXPECT_EQ(list[id].Enabled, id != PT_146) << id;
        // Compares each identifier with all the earlier ones, so a duplicate stops the test at its
        // second use.
        for (int earlier = 0; earlier < id; ++earlier)
            ASSERT_NE(list[id].Identifier, list[earlier].Identifier) << id;
    }
    // The displayed name need not match the constant.
    EXPECT_EQ(list[PT_HFLM].Name, "CFLM");
}

// Puts one extreme or borderline value into a random field, whether or not the slot is in use.
// Nothing else is told of the write, so maps and counts may be out of date until the simulation
// catches up.
void WriteHostileValue(Particle& part) {
    using Limits = std::numeric_limits<double>;
    constexpr double Values[] = {Limits::quiet_NaN(),
                                 Limits::infinity(),
                                 -Limits::infinity(),
                                 3e38,
                                 -1e9,
                                 INT_MAX,
                                 INT_MIN,
                                 MaxParticles,
                                 65536,
                                 611.4,
                                 383,
                                 300,
                                 256,
                                 255,
                                 100,
                                 24,
                                 6,
                                 3,
                                 1,
                                 0,
                                 -1};
    const auto fields = Particle::DescribeFields();
    const FieldDescriptor& field = fields[rng::Below(int(fields.size()))];
    field.Set(part, Values[rng::Below(std::size(Values))]);
}

void EditAtRandom(Simulation& sim) {
    // In a corner, so that things meet each other and the edge.
    const int x = rng::Between(-2, 70);
    const int y = rng::Between(-2, 50);
    // Types are drawn without regard to which are enabled, so creation and change also have to
    // refuse some.
    const int type = rng::Between(0, 180);
    const int index = rng::Between(0, sim.lastActiveIndex);
    switch (rng::Below(12)) {
    case 0: sim.PartKill(index); break;
    case 1: sim.PartChangeType(index, x, y, type); break;
    // The slot and the position are drawn apart, so the call is often told a place where the
    // particle is not.
    case 2: sim.PartCreate(index, x, y, type); break;
    case 3: sim.DeleteAt(x, y); break;
    // The remainder keeps the wall within the known types; seven times in eight the cell is
    // cleared instead, so walls do not fill the corner.
    case 4: sim.SetWallCell(x, y, rng::OneIn(8) ? type % WallTypeCount : WL_NONE); break;
    case 5:
    case 6:
    case 7: WriteHostileValue(sim.parts[index]); break;
    // Picks one of the negative creation modes, where case 2 passes a slot to remake. Four of the
    // twelve draws end here, so the corner keeps filling up.
    default: sim.PartCreate(-rng::Between(1, 3), x, y, type);
    }
}

TEST_F(Store, SurvivesRandomEditsAndScriptsWithHostileValues) {
    sim.ambientHeat = true;
    sim.waterEqualisation = sim.prettyRiduvas = 1;
    sim.scriptUpdateModes.fill(ScriptUpdateMode::After);
    // Runs inside the step, after an element's own rule, so an edit may remove or change the very
    // particle being updated, or others still to come.
    sim.scriptUpdate = [&](UpdateContext&) {
        if (rng::OneIn(50))
            EditAtRandom(sim);
        return 0;
    };
    auto snapshot = sim.TakeSnapshot();
    for (int round = 0; round < 12; ++round) {
        // Gravity repeats every four rounds and legacy heat every five, so the two meet in
        // different pairs.
        sim.gravityMode = round % 4;
        sim.legacyHeat = round % 5 == 4;
        for (int frame = 0; frame < 12; ++frame) {
            for (int edit = 0; edit < 300; ++edit)
                EditAtRandom(sim);
            Step();
        }
        ASSERT_TRUE(StoreIsConsistent(sim)) << "round " << round;
        // Rounds 1, 5 and 9 take a snapshot, and 3, 7 and 11 go back to it, undoing two rounds of
        // edits.
        if (round % 4 == 1)
            snapshot = sim.TakeSnapshot();
        else if (round % 4 == 3)
            sim.RestoreSnapshot(*snapshot);
    }
}

} // namespace
