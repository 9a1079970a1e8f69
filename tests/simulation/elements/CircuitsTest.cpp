// Electronics, powered materials, sensors, forces and clones.
#include "simulation/Spectrum.h"
#include "support/simulation/Scene.h"

#include <climits>
#include <map>

namespace {

// The helpers share one notation: a row of cells is written as a string, LayRow builds it and Row
// reads it back through the same Legend, so a test can state its before and after alike. Columns
// start at 100, which leaves column 99 free for the spark that drives the first cell.
struct Circuits : Scene {
    Circuits() { Becalm(); }

    /// A spark in the first frame in which it acts, unless told otherwise.
    Particle& PutSpark(int x, int y, int conductor, int life = 3) {
        // The conductor is placed first and then sparked in place, so the returned reference is
        // the spark itself, with the conductor's type kept in ctype. Tests may go on to change its
        // ctype or life through that reference.
        Particle& spark = Put(x, y, conductor);
        sim.Spark({spark, IndexOf(spark), x, y}, life);
        return spark;
    }

    /// Sparks a conductor that is already there, and lets the pulse run its course.
    void Pulse(int x, int y) {
        // The ten frames give the pulse time to act and the conductor time to come to rest, so
        // that a second Pulse on the same wire finds it ready again.
        sim.PartCreate(CREATE_CHECKED, x, y, PT_SPRK);
        Step(10);
    }

    /// Row 100 from column 100 on, a letter for each cell.
    void LayRow(std::string_view cells, int y = 100) {
        for (int x = 100; const char letter : cells) {
            // Both piston letters stand for PT_PSTN, and life alone tells them apart: '-' is laid
            // with life 1, any other letter with life 0. A dot leaves its cell untouched, and a
            // letter that Legend lacks makes at() throw.
            if (letter != '.')
                Put(x, y, Legend.at(letter)).life = letter == '-';
            ++x;
        }
    }

    // A cell whose type is not in Legend reads as a dot, exactly like an empty one, so a new
    // element must be added to Legend before a row can show it.
    std::string Row(std::size_t length, int y = 100) {
        std::string cells(length, '.');
        for (int x = 100; char& cell : cells) {
            for (const auto& [letter, type] : Legend) {
                // The second half compares two yes-or-no answers: is this the letter '-', and is
                // the cell a piston with life. A resting piston matches only 'P' (no, no), an
                // extended one only '-' (yes, yes), and for other types both answers are no.
                if (TypeAt(x, y) == type && (letter == '-') == (type == PT_PSTN && At(x, y).life))
                    cell = letter;
            }
            ++x;
        }
        return cells;
    }

    const std::map<char, int> Legend{{'P', PT_PSTN}, {'-', PT_PSTN}, {'F', PT_FRME}, {'d', PT_DMND},
                                     {'m', PT_METL}, {'*', PT_SPRK}, {'A', PT_ARAY}, {'C', PT_CRAY},
                                     {'=', PT_BRAY}, {'w', PT_INWR}, {'i', PT_INSL}};
};

TEST_F(Circuits, ASparkPassesOnlyBetweenConductorsThatAgree) {
    struct Case {
        int from;
        int to;
        bool passes;
        float temp = RoomTemperature;
        int life = 3;
    };
    // Pairs of rows pin down one limit from both sides. Metal passes a spark at the default life 3
    // but not at 4; NTCT takes one at 400 but not at room temperature, and PTCT the other way
    // round; water waits until life is down to 2.
    const Case cases[] = {
        {PT_METL, PT_METL, true},  {PT_METL, PT_METL, false, 300, 4},
        {PT_PSCN, PT_NSCN, true},  {PT_NSCN, PT_PSCN, false},
        {PT_METL, PT_INWR, false}, {PT_INWR, PT_METL, false},
        {PT_PSCN, PT_INWR, true},  {PT_INWR, PT_NSCN, true},
        {PT_PSCN, PT_INST, true},  {PT_METL, PT_INST, false},
        {PT_INST, PT_NSCN, true},  {PT_INST, PT_INST, false},
        {PT_PSCN, PT_NTCT, false}, {PT_PSCN, PT_NTCT, true, 400},
        {PT_PSCN, PT_PTCT, true},  {PT_PSCN, PT_PTCT, false, 400},
        {PT_NTCT, PT_NSCN, false}, {PT_NTCT, PT_NSCN, true, 400},
        {PT_SWCH, PT_METL, true},  {PT_SWCH, PT_NSCN, false},
        {PT_ETRD, PT_METL, true},  {PT_ETRD, PT_TESC, false},
        {PT_METL, PT_WATR, false}, {PT_METL, PT_WATR, true, 300, 2},
    };
    // Each pair takes up x and x + 2 and the next starts ten columns on, so the receiver is eight
    // cells away from the next source and the cases do not mix.
    for (int x = 10; const Case& test : cases) {
        Particle& spark = PutSpark(x, 100, test.from, test.life);
        // Assignment runs from right to left: the receiver is placed and given the temperature,
        // and the same value then goes to the spark, so both ends are equally warm.
        spark.temp = Put(x + 2, 100, test.to).temp = test.temp;
        Update(spark);
        EXPECT_EQ(TypeAt(x + 2, 100), test.passes ? PT_SPRK : test.to)
            << test.from << " to " << test.to;
        x += 10;
    }
}

TEST_F(Circuits, CornersAndInsulationLimitWhatIsSparked) {
    for (int x = 10; const int source : {PT_SPRK, PT_BTRY, PT_PSNS}) {
        Particle& part = source == PT_SPRK ? PutSpark(x, 100, PT_METL) : Put(x, 100, source);
        // The pressure is there for the PT_PSNS round, which needs it to signal at all. A value of
        // exactly 4 is not enough, as the sensor test below shows.
        sim.PressureAt(x, 100) = 4.5f;
        Put(x - 2, 101, PT_METL);
        Put(x - 2, 98, PT_METL);
        Put(x + 1, 100, PT_INSL);
        Put(x + 2, 100, PT_METL);
        Update(part);
        // A sparked cell has type PT_SPRK and keeps its conductor in ctype, so this proves that
        // the metal was sparked. All three sources reach (-2, +1), but only the spark warms what
        // it reaches, by 10 degrees.
        EXPECT_EQ(At(x - 2, 101).ctype, PT_METL);
        EXPECT_EQ(At(x - 2, 101).temp, source == PT_SPRK ? RoomTemperature + 10 : RoomTemperature);
        // The cell at (-2, -2) is a corner of the square in reach. Sparks and batteries leave
        // corners out, while the pressure sensor includes them.
        EXPECT_EQ(TypeAt(x - 2, 98), source == PT_PSNS ? PT_SPRK : PT_METL);
        // The insulation at x + 1 lies between the source and this metal, and holds back all three
        // sources.
        EXPECT_EQ(TypeAt(x + 2, 100), PT_METL);
        x += 20;
    }
}

TEST_F(Circuits, ASpentSparkLeavesItsConductorAtRest) {
    // Each row gives the ctype of the spark, the type it must turn into and the life it must then
    // have. The last one, -7, is no element, and the spark has to fall back to metal instead of
    // using it as a type.
    const int cases[][3] = {
        {PT_WATR, PT_WATR, 64}, {PT_SWCH, PT_SWCH, 14}, {PT_PSCN, PT_PSCN, 4}, {-7, PT_METL, 4}};
    for (int x = 10; const auto [conductor, left, rest] : cases) {
        Particle& spark = PutSpark(x += 10, 100, PT_METL, 0);
        // The spark is made from metal and its ctype overwritten afterwards, because a value such
        // as -7 could not be placed as a conductor.
        spark.ctype = conductor;
        Update(spark);
        EXPECT_EQ(spark.type, left);
        EXPECT_EQ(spark.life, rest);
    }
}

TEST_F(Circuits, ElectrodesArcAndTheFarOnePassesTheSparkOn) {
    // At life 1 the electrode is at the point of arcing. The 19 plasma particles expected below
    // fill the cells from 101 to 119, between the two electrodes and not on them.
    Particle& near = PutSpark(100, 100, PT_ETRD, 1);
    Particle& far = Put(120, 100, PT_ETRD);
    Put(121, 100, PT_METL);
    Update(near);
    EXPECT_EQ(Count(PT_PLSM), 19);
    EXPECT_EQ(near.life, 20);
    // The rest of the test drives the far electrode on from this state, so a wrong life here stops
    // it at once.
    ASSERT_EQ(far.life, 9);
    // The far one hands its spark to every conductor that takes it, resting or not.
    Put(120, 99, PT_METL).life = 3;
    // Setting life from 9 to 5 brings the far electrode straight to the update in which it sparks
    // its neighbours, without running the frames between.
    far.life = 5;
    Update(far);
    EXPECT_EQ(far.type, PT_ETRD);
    EXPECT_EQ(TypeAt(121, 100), PT_SPRK);
    EXPECT_EQ(TypeAt(120, 99), PT_SPRK);
}

TEST_F(Circuits, ASparkThatChangesItsOwnConductorStillFinishesItsTurn) {
    // Having arced, an electrode sparks its idle neighbours as a spark of no conductor would.
    PutSpark(100, 100, PT_ETRD, 1);
    // This second electrode, 15 cells away, is what the first needs in order to arc.
    Put(115, 100, PT_ETRD);
    Put(100, 102, PT_PSCN);
    Put(102, 100, PT_NTCT);
    Update(At(100, 100));
    // PSCN takes the spark, but NTCT at room temperature does not, so the rules between conductors
    // still hold after the arc.
    EXPECT_EQ(TypeAt(100, 102), PT_SPRK);
    EXPECT_EQ(TypeAt(102, 100), PT_NTCT);

    // Ionised gas passes the spark on to the gas beside it.
    Particle& gas = PutSpark(200, 100, PT_NBLE, 1);
    Put(200, 101, PT_NBLE);
    Update(gas);
    // Both results come from one update: the gas has already turned to plasma when its neighbour
    // is sparked, so the change of type must not cut the turn short.
    EXPECT_EQ(gas.type, PT_PLSM);
    EXPECT_EQ(TypeAt(200, 101), PT_SPRK);
}

TEST_F(Circuits, ASparkIonisesNobleGasAndSplitsWaterOnIron) {
    Particle& gas = PutSpark(100, 100, PT_NBLE, 1);
    Update(gas);
    // The plasma keeps the noble gas in its ctype, and the three values are compared together so
    // that a failure shows them all.
    EXPECT_EQ(std::tuple(gas.type, gas.ctype, gas.temp), std::tuple(PT_PLSM, PT_NBLE, 3500));

    Particle& iron = PutSpark(200, 100, PT_IRON);
    const Particle& water = Put(201, 100, PT_DSTW);
    // The iron splits water by chance, so it is updated until the water changes. The bound of 500
    // keeps a broken rule from looping for ever, and the check after the loop then fails.
    for (int frame = 0; frame < 500 && water.type == PT_DSTW; ++frame)
        Update(iron);
    EXPECT_TRUE(IsOneOf(water.type, PT_H2, PT_O2));
}

TEST_F(Circuits, PscnSwitchesAWholeBodyOnAndNscnSwitchesItOff) {
    for (int y = 20; const int type :
                     {PT_SWCH, PT_LCRY, PT_PCLN, PT_PBCN, PT_PVOD, PT_HSWC, PT_PUMP, PT_GPMP}) {
        SCOPED_TRACE(sim.elements[type].Name);
        Put(99, y, PT_PSCN);
        // The body is eight cells long, with PSCN at its left end and NSCN at its right. Each
        // state is read at the end farthest from the wire that set it, at 107 for on and at 100
        // for off, so it must have travelled through the whole body.
        Fill(100, y, 107, y, type);
        Put(108, y, PT_NSCN);
        Pulse(99, y);
        // These frames come on top of the ten in Pulse and give the new state time to spread from
        // cell to cell.
        Step(10);
        EXPECT_EQ(At(107, y).life, 10);
        Pulse(108, y);
        Step(10);
        EXPECT_EQ(At(100, y).life, 0);
        y += 10;
    }
}

TEST_F(Circuits, PumpsWorkWithinTheirRange) {
    // Both settings lie outside the range: 600 - 273.15 is 326.85 and 0 - 273.15 is -273.15. The
    // expected 25.6 is a tenth of 256 and -51.2 a fifth of -256, so the settings are capped at 256
    // either way. No spark is needed, since a newly placed pump is already on.
    Put(100, 100, PT_PUMP).temp = 600;
    Put(200, 100, PT_GPMP).temp = 0;
    Update(At(100, 100));
    Update(At(200, 100));
    EXPECT_NEAR(sim.PressureAt(104, 100), 25.6, 0.001);
    // The pump acts on the air straight beside it but not on the diagonal.
    EXPECT_EQ(sim.PressureAt(104, 104), 0);
    EXPECT_FLOAT_EQ(sim.gravity.massMap.AtCell(200, 100), -51.2f);
}

TEST_F(Circuits, ADelayIsOneFrameShortOfItsRoundSetting) {
    Particle& delay = Put(100, 100, PT_DLAY);
    Particle& spark = PutSpark(98, 100, PT_PSCN);
    Put(102, 100, PT_NSCN);
    Update(delay);
    // With the spark gone, whatever happens in the frames that follow comes from the delay alone.
    sim.PartKill(IndexOf(spark));
    EXPECT_EQ(delay.life, 3);
    // Life 3 means three frames: after two the NSCN is still at rest, and the third sparks it.
    Step(2);
    EXPECT_EQ(TypeAt(102, 100), PT_NSCN);
    Step();
    EXPECT_EQ(TypeAt(102, 100), PT_SPRK);
}

TEST_F(Circuits, SensorsSignalAFrameAfterTheySee) {
    for (int y = 50; const int type : {PT_DTEC, PT_TSNS}) {
        Particle& sensor = Put(10, y, type);
        sensor.ctype = PT_PHOT;
        // The reach asked for is 40, but the photon at column 36, which is 26 away, goes unseen,
        // while the one 25 away along both axes is seen. The reach is thus capped at 25 and covers
        // a square, not a circle.
        sensor.tmp2 = 40;
        Put(11, y, PT_METL).temp = 500;
        Put(36, y, PT_PHOT);
        Update(sensor);
        // The hot metal next to the sensor must not set it off either, or the rest of the test
        // would prove nothing about the photon.
        EXPECT_EQ(sensor.life, 0);
        Put(35, y + 25, PT_PHOT);
        // This update sees the photon and only notes it; the metal is sparked by the update after
        // it.
        Update(sensor);
        EXPECT_EQ(TypeAt(11, y), PT_METL);
        Update(sensor);
        EXPECT_EQ(TypeAt(11, y), PT_SPRK);
        y += 100;
    }
    Put(201, 100, PT_METL);
    // Exactly 4 is the limit and does not signal, whereas the 4.5 used in the corner test does,
    // within a single update.
    sim.PressureAt(200, 100) = 4;
    Update(Put(200, 100, PT_PSNS));
    EXPECT_EQ(TypeAt(201, 100), PT_METL);
}

TEST_F(Circuits, WifiReachesItsOwnChannelInTheNextFrame) {
    // Life 4 is one frame short of the point at which a spark first acts.
    PutSpark(99, 100, PT_METL, 4);
    for (const int x : {100, 200, 300})
        Put(x, 100, PT_WIFI);
    // The channel follows from the temperature, so 100 degrees more put this one on another
    // channel, and the NSCN beside it has to stay at rest.
    At(300, 100).temp += 100;
    Put(201, 100, PT_NSCN);
    Put(301, 100, PT_NSCN);
    Step();
    // The first frame only brings the signal into the channel; the receiver gives it out in the
    // second.
    EXPECT_EQ(TypeAt(201, 100), PT_NSCN);
    Step();
    EXPECT_EQ(TypeAt(201, 100), PT_SPRK);
    EXPECT_EQ(TypeAt(301, 100), PT_NSCN);
}

TEST_F(Circuits, AnElectronRunsAlongWireWorldOneCellAFrame) {
    Fill(100, 100, 105, 100, PT_WIRE);
    Put(106, 100, PT_NSCN);
    // In ctype, 1 is the head of the electron, 2 its tail and 0 wire at rest. After five frames
    // the head has gone from 100 to 105, the tail is at 104 and 103 is at rest again; the sixth
    // frame sparks the NSCN at the end.
    At(100, 100).ctype = 1;
    Step(5);
    EXPECT_EQ(At(103, 100).ctype, 0);
    EXPECT_EQ(At(104, 100).ctype, 2);
    EXPECT_EQ(At(105, 100).ctype, 1);
    Step();
    EXPECT_EQ(TypeAt(106, 100), PT_SPRK);
}

TEST_F(Circuits, EmittersFireAwayFromAFreshSpark) {
    struct Case {
        int conductor;
        std::string before;
        std::string after;
    };
    // Metal gives an ARAY a beam that passes INWR, sparks the first metal and ends there; INST
    // lets it go on through metal up to diamond; with PSCN it stops at metal without sparking it.
    // Metal right beside the emitter is not sparked. With PSCN a CRAY removes matter instead of
    // making it, and diamond stops that too.
    const Case cases[] = {
        {PT_METL, "A..w.m..d", "A==w=*..d"}, {PT_METL, "Am..d", "Am..d"},
        {PT_INST, "A.m.m.d.", "A=*=*=d."},   {PT_PSCN, "A.m.d", "A=m.d"},
        {PT_METL, "C.C...", "CiCii."},       {PT_METL, "C.m..", "Cim.."},
        {PT_INST, "C.m...", "Cimii."},       {PT_PSCN, "Cmmmm", "C...m"},
        {PT_PSCN, "Cmdm", "C.dm"},
    };
    for (int y = 20; const Case& test : cases) {
        LayRow(test.before, y);
        PutSpark(99, y, test.conductor);
        Particle& emitter = At(100, y);
        // For a CRAY, ctype is what it makes and tmp how many cells it may change. In "C.C..." the
        // three go to 101, 103 and 104, since the second CRAY is passed over without being
        // counted; in "Cmmmm" three metals vanish and the fourth stays.
        emitter.ctype = PT_INSL;
        emitter.tmp = 3;
        Update(emitter);
        EXPECT_EQ(Row(test.after.size(), y), test.after) << test.before;
        y += 10;
    }
}

TEST_F(Circuits, CrossingRaysLeaveALastingPoint) {
    PutSpark(99, 100, PT_METL);
    PutSpark(110, 89, PT_METL);
    // This ray runs right along row 100 and the next runs down column 110, so they meet at (110,
    // 100). The second ends there, which leaves (110, 101) empty.
    Update(Put(100, 100, PT_ARAY));
    Update(Put(110, 90, PT_ARAY));
    EXPECT_EQ(At(110, 100).life, 1020);
    EXPECT_EQ(TypeAt(110, 101), PT_NONE);
    // The ctype is set by hand so that the colour check does not depend on what the two rays left
    // in it.
    At(110, 100).ctype = FullSpectrum;
    EXPECT_EQ(LookOf(At(110, 100)).colour, (Rgba{192, 192, 192, 255}));
}

TEST_F(Circuits, ARayTakesAFiltersColourAndOpensStorage) {
    PutSpark(99, 100, PT_METL);
    Put(102, 100, PT_FILT).ctype = 0x1F;
    Put(104, 100, PT_STOR).tmp = PT_WATR;
    Update(Put(100, 100, PT_ARAY));
    // Before the filter the ray has no colour of its own, and behind it the ray carries the
    // filter's 0x1F. It also goes on past the storage at 104, which lets out its water one cell
    // below and is then empty.
    EXPECT_EQ(At(101, 100).ctype, 0);
    EXPECT_EQ(At(105, 100).ctype, 0x1F);
    EXPECT_EQ(TypeAt(104, 101), PT_WATR);
    EXPECT_EQ(At(104, 100).tmp, PT_NONE);
}

TEST_F(Circuits, ASparkedCoilThrowsBoltsAllRound) {
    Particle& coil = PutSpark(100, 100, PT_TESC);
    coil.tmp = 5;
    // Bolts come by chance, so the coil gets many updates. The count still ends at eight, one bolt
    // for each direction.
    for (int frame = 0; frame < 100; ++frame)
        Update(coil);
    EXPECT_EQ(Count(PT_LIGH), 8);
    // A bolt's tmp is twice its angle, counted from the right and upwards: straight up is 90
    // degrees and gives 180, left is 180 and gives 360, down and right is -45 and gives -90.
    EXPECT_EQ(At(100, 98).tmp, 180);
    EXPECT_EQ(At(98, 100).tmp, 360);
    EXPECT_EQ(At(102, 102).tmp, -90);
}

TEST_F(Circuits, APulseBreaksOnlyElectrifiedComponentsHoweverFar) {
    // Columns 10 to 599 make 590 cells in each row. The upper row is sparked and so has type
    // PT_SPRK, which means that the final count of PT_PSCN sees the resting row, and all 590 of it
    // must be intact.
    for (int x = 10; x < 600; ++x) {
        PutSpark(x, 300, PT_PSCN);
        Put(x, 320, PT_PSCN);
    }
    PutSpark(99, 100, PT_METL);
    Update(Put(100, 100, PT_EMP));
    Update(At(100, 100));
    EXPECT_EQ(sim.empFlash, 3);
    // Breaking is a matter of chance, so the test asks for some broken parts and not for a number.
    EXPECT_GT(Count(PT_BREC), 0);
    EXPECT_EQ(Count(PT_PSCN), 590);
}

TEST_F(Circuits, MercuryExpandsWithHeatAndSurvivesAnyTemperature) {
    Particle& drop = Put(100, 100, PT_MERC);
    // A temperature below zero must not upset the sum that decides how far the drop expands. At
    // the other extreme, one update adds eight drops.
    drop.temp = -1;
    Update(drop);
    EXPECT_EQ(Count(PT_MERC), 1);
    drop.temp = MAX_TEMP;
    Update(drop);
    EXPECT_EQ(Count(PT_MERC), 9);
}

TEST_F(Circuits, PistonsPushAndPull) {
    struct Case {
        int conductor;
        std::string before;
        std::string after;
        int stackLimit = 0;
        int armLimit = 0;
    };
    // Each piston behind the first adds one cell of travel, so "PPP" moves two. In "PPPm.m.." the
    // gap closes first and both metals end up in front of the arm. Pulling takes only what touches
    // the arm: in "PPP---mm.m" the pair comes back two cells and the metal beyond the gap stays.
    const Case cases[] = {
        {PT_PSCN, "PPm...", "PP-m.."},
        {PT_PSCN, "PPPm.m..", "PPP--mm."},
        {PT_PSCN, "PPPmd..", "PPPmd.."},
        {PT_PSCN, "PPmmm.", "PPmmm.", 2},
        {PT_PSCN, "PPP-m..", "PPP--m.", 0, 2},
        {PT_PSCN, "P-m.", "P-m."},
        {PT_NSCN, "PPP---mm.m", "PPP-mm...m"},
        {PT_NSCN, "PP-md", "PPm.d"},
        {PT_PSCN, "PPm.", "PP-m", INT_MAX, INT_MAX},
        {PT_PSCN, "PPm.", "PPm.", INT_MIN, INT_MIN},
    };
    for (int y = 20; const Case& test : cases) {
        LayRow(test.before, y);
        PutSpark(99, y, test.conductor);
        Particle& piston = At(100, y);
        piston.ctype = PT_DMND;
        // A stack limit of 2 refuses to push three metals, and an arm limit of 2 lets an arm of 1
        // grow by just one cell. Zero does not hinder a push, and the extreme int values must not
        // overflow.
        piston.tmp = test.stackLimit;
        piston.tmp2 = test.armLimit;
        Update(piston);
        EXPECT_EQ(Row(test.after.size(), y), test.after) << test.before;
        y += 10;
    }
}

TEST_F(Circuits, AFrameMovesAsFarAsItsTightestRunAllows) {
    LayRow("...Fm", 99);
    // Three pistons could move the frame two cells, but in row 101 there is just one free cell
    // before the diamond, so the whole frame moves one.
    LayRow("PPPFm", 100);
    LayRow("...F.d", 101);
    Particle& piston = At(100, 100);
    piston.ctype = PT_DMND;
    // With tmp 1 this cell of the frame pushes but does not pull: on the way back the metal in row
    // 99 stays at 105, while that in row 100 follows to 104.
    At(103, 99).tmp = 1;
    Particle& spark = PutSpark(99, 100, PT_PSCN);
    Update(piston);
    EXPECT_EQ(Row(6, 99) + Row(6, 100) + Row(6, 101), "....Fm"
                                                      "PPP-Fm"
                                                      "....Fd");
    // Changing the conductor of the same spark turns the push into a pull without laying the scene
    // again.
    spark.ctype = PT_NSCN;
    Update(piston);
    EXPECT_EQ(Row(6, 99) + Row(6, 100) + Row(6, 101), "...F.m"
                                                      "PPPFm."
                                                      "...F.d");
}

TEST_F(Circuits, ForcesChangeTheSpeedOfLooseParticles) {
    struct Case {
        int type;
        int life;
        int distance;
        float speed;
    };
    // ACEL with life 5000 gives 11, which is 1 + 1000 / 100, so life counts as a percentage capped
    // at 1000. DCEL at 100 stops the drop, and a negative life leaves its speed alone. The pairs
    // at distances 1 and 2, and 11 and 12, mark the edge of each reach.
    const Case cases[] = {{PT_ACEL, 0, 1, 1.1f}, {PT_ACEL, 5000, 1, 11}, {PT_ACEL, 0, 2, 1},
                          {PT_DCEL, 100, 1, 0},  {PT_DCEL, -3, 1, 1},    {PT_FRAY, 0, 11, 3},
                          {PT_FRAY, 0, 12, 1}};
    for (int y = 20; const Case& test : cases) {
        PutSpark(99, y += 10, PT_METL, 1);
        Particle& drop = Put(100 + test.distance, y, PT_WATR);
        drop.vx = 1;
        Put(100, y, test.type).life = test.life;
        Update(At(100, y));
        EXPECT_NEAR(drop.vx, test.speed, 0.001) << "row " << y;
    }
}

TEST_F(Circuits, ARepellerPushesAwayOnEverySide) {
    Particle& repeller = Put(100, 100, PT_REPL);
    const Particle& drop = Put(90, 110, PT_WATR);
    const Particle& distant = Put(111, 100, PT_WATR);
    // The repeller picks its targets by chance, hence the many updates. Nothing else is updated,
    // so the drops stay put and only gather speed.
    for (int frame = 0; frame < 500; ++frame)
        Update(repeller);
    EXPECT_LT(drop.vx, 0);
    // The drop is ten cells left and ten below, so it is pushed equally along both axes, left and
    // down.
    EXPECT_EQ(drop.vy, -drop.vx);
    EXPECT_EQ(distant.vx, 0);
}

TEST_F(Circuits, DamageWaitsOnDiamondAndBreaksWhatIsInReach) {
    Particle& grain = Put(100, 100, PT_DMG);
    Put(100, 101, PT_DMND);
    // The result is 0 while the grain rests on diamond and 1 once the metal has set it off.
    EXPECT_EQ(Update(grain), 0);
    Put(101, 100, PT_METL);
    Put(75, 100, PT_WIFI);
    Put(126, 100, PT_WIFI);
    EXPECT_EQ(Update(grain), 1);
    // The reach is 25: the part at 75 is just inside, gets broken and is thrown to the left, while
    // the one at 126 is 26 away and stays whole.
    EXPECT_FLOAT_EQ(At(75, 100).vx, -7);
    EXPECT_NE(TypeAt(75, 100), PT_WIFI);
    EXPECT_EQ(TypeAt(126, 100), PT_WIFI);
}

TEST_F(Circuits, ClonesLearnTheLastThingTheyMayAndMakeMoreOfIt) {
    const int cases[][2] = {{PT_CLNE, PT_NSCN},
                            {PT_BCLN, PT_NSCN},
                            {PT_CONV, PT_NSCN},
                            {PT_PCLN, PT_METL},
                            {PT_PBCN, PT_METL}};
    for (int y = 20; const auto [type, learnt] : cases) {
        Particle& clone = Put(100, y += 10, type);
        // The powered clones work only when switched on, which is life 10.
        clone.life = IsOneOf(type, PT_PCLN, PT_PBCN) ? 10 : 0;
        Put(99, y - 1, PT_DMND);
        Put(99, y, PT_METL);
        Put(101, y, PT_NSCN);
        // A clone may not learn another clone, so this neighbour must not replace what was learnt
        // before. NSCN is off limits to the powered clones as well, which leaves them with metal.
        Put(101, y + 1, PT_CLNE);
        // The count is taken after the neighbours are placed, because one of them is already of
        // the type that is learnt.
        const int before = Count(learnt);
        for (int frame = 0; frame < 20; ++frame)
            Update(clone);
        EXPECT_EQ(clone.ctype, learnt);
        EXPECT_GT(Count(learnt), before);
        EXPECT_EQ(TypeAt(99, y - 1), PT_DMND);
    }
}

TEST_F(Circuits, BreakableClonesVanishSomeTimeAfterPressure) {
    for (const int type : {PT_BCLN, PT_PBCN}) {
        Put(100, 100, type);
        sim.PressureAt(100, 100) = 4.1f;
        Step(79);
        EXPECT_EQ(Count(type), 1);
        // That makes 120 frames in all. The clone has to be gone by then also because the next
        // type goes into the same cell.
        Step(41);
        EXPECT_EQ(Count(type), 0);
    }
}

TEST_F(Circuits, SwitchedAndSignallingElementsShowTheirState) {
    constexpr int Flat = PMODE_FLAT;
    const struct {
        int type;
        int life, tmp, tmp2;
        std::uint32_t dcolour;
        Rgba colour;
        int pixelMode = Flat;
    } cases[] = {
        {PT_PCLN, 10, 0, 0, 0, {159, 159, 10}},
        {PT_PBCN, 7, 0, 0, 0, {129, 64, 10}},
        {PT_PBCN, 15, 0, 0, 0, {159, 79, 10}},
        {PT_PVOD, 5, 0, 0, 0, {201, 32, 32}},
        {PT_PUMP, 10, 0, 0, 0, {10, 10, 249}},
        {PT_GPMP, 3, 0, 0, 0, {10, 116, 116}},
        {PT_HSWC, 10, 0, 0, 0, {249, 10, 10}},
        {PT_LCRY, 0, 0, 5, 0, {130, 130, 130}, Flat | NO_DECO},
        {PT_LCRY, 0, 0, 5, 0xFF6496C8, {20, 30, 40}, Flat | NO_DECO},
        {PT_LCRY, 0, 0, 10, 0xFF6496C8, {100, 150, 200}, Flat | NO_DECO},
        // Its default setting is a hair under four frames, so half of them is still 50 %.
        {PT_DLAY, 2, 0, 0, 0, {167, 103, 194}},
        {PT_EMP, 0, 0, 0, 0, {102, 170, 255}},
        {PT_EMP, 100, 0, 0, 0, {150, 150, 100}},
        {PT_EMP, 220, 0, 0, 0, {255, 255, 0}},
        {PT_INVIS, 0, 1, 0, 0, {15, 0, 150, 100}, PMODE_BLEND},
        {PT_BRAY, 30, 0, 0, 0, {255, 255, 255, 210}, PMODE_BLEND | PMODE_GLOW},
        {PT_BRAY, 1020, 1, 0, 0, {255, 255, 255, 255}, PMODE_BLEND | PMODE_GLOW},
        {PT_BRAY, 2, 2, 0, 0, {255, 150, 50, 200}, PMODE_BLEND | PMODE_GLOW},
        {PT_DEST, 5, 0, 0, 0, {255, 51, 17}, Flat | PMODE_LFLARE},
        {PT_DEST, 0, 0, 0, 0, {255, 51, 17}, Flat | PMODE_SPARK},
        {PT_GBMB, 0, 0, 0, 0, {17, 68, 187}, Flat | PMODE_FLARE},
        {PT_GBMB, 30, 0, 0, 0, {17, 68, 187}, Flat | PMODE_SPARK},
        {PT_ACEL, 0, 1, 0, 0, {0, 153, 204}, Flat | PMODE_GLOW},
        {PT_FIRW, 0, 1, 0, 0, {255, 160, 64}, Flat | PMODE_GLOW},
        {PT_LIGH, 30, 0, 0, 0, {235, 245, 255}, Flat | FIRE_ADD | PMODE_GLOW},
    };
    for (const auto& state : cases) {
        SCOPED_TRACE(sim.elements[state.type].Name + " " + std::to_string(state.life));
        Particle& part = Put(100, 100, state.type);
        part.life = state.life;
        part.tmp = state.tmp;
        part.tmp2 = state.tmp2;
        part.dcolour = state.dcolour;
        const Look look = LookOf(part);
        EXPECT_EQ(look.colour, state.colour);
        EXPECT_EQ(look.pixelMode, state.pixelMode);
        // All states are placed in the same cell, so it must be emptied for the next one.
        sim.PartKill(IndexOf(part));
    }
}

} // namespace
