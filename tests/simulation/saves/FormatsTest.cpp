/*
 * Tests the reading and writing of saves in two formats by building files byte by byte. The
 * helpers join entries or sections into a body and wrap it with a header; the tests then compare
 * the bytes written, the fields read or the text of the refusal. OMS files hold a document of
 * named entries, while the older ones, marked MSv or fuC, are bare sections whose presence and
 * width depend on the version. Constructing a GameSave reads settings, signs and palette, and
 * particles wait for Expand(). Many tables therefore pair the last version with a rule and the
 * first without it.
 */
#include "SaveChecks.h"
#include "simulation/elements/Registry.h"
#include "util/Product.h"

#include <cmath>

using namespace savebytes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The temperature that a record stores as a zero byte; others near it are stored as the rounded
// difference.
constexpr float Usual = 294.15f;

Bytes OmsFile(std::initializer_list<Bytes> entries, const Header& header = {}) {
    return File(header, Document(Join(entries)));
}

Bytes BodyOf(const Bytes& file) {
    // The compressed body starts after a header of 12 bytes. The second argument is the room for
    // the unpacked data.
    return Bzip2Decompress(ByteView(file).subspan(12), 1 << 16).data;
}

Bytes Origin() {
    return Object("origin",
                  {Int("majorVersion", 88), Int("minorVersion", 2), Int("buildNum", 272),
                   Int("snapshotId", 0), Text("releaseType", "R"), Text("platform", "LIN32"),
                   Text("builtType", product::IsSse2 ? "SSE2" : "NO")});
}

/// What every written document begins with.
Bytes Preamble(bool on = false, int gravityMode = 0, int airMode = 0) {
    // The order of entries counts, since the tests compare whole files. One switch turns on three
    // settings together, while the other two stay false throughout.
    return Join({Origin(), Bool("waterEEnabled", on), Bool("legacyEnable", false),
                 Bool("gravityEnable", on), Bool("aheat_enable", false), Bool("paused", on),
                 Int("gravityMode", gravityMode), Int("airMode", airMode)});
}

Particle OnlyParticle(const Bytes& record, std::uint8_t version = 88) {
    // One record and one position, cell 0 of a single block, so the particle's coordinates stay
    // zero.
    const Bytes file = OmsFile({Binary("parts", record), Positions({0})}, {.version = version});
    return Opened(file).particles.at(0);
}

Bytes WithBodyLength(Bytes file, std::uint32_t length) {
    // Bytes 8 to 11 hold the length of the unpacked body, low byte first. Changing it alone makes
    // the header disagree with the data that follows.
    std::ranges::copy(Little32(length), file.begin() + 8);
    return file;
}

Bytes Repeated(const Bytes& piece, int times) {
    Bytes all;
    for (int i = 0; i < times; i++)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

/// What reading a file once prints on standard error.
std::string Complaints(const Bytes& file) {
    testing::internal::CaptureStderr();
    // The verdict is dropped here; the call is made for what it prints.
    Refusal(file);
    return testing::internal::GetCapturedStderr();
}

Bytes LegacyFile(std::uint8_t version, const Bytes& body, std::uint8_t flags = 0,
                 std::string_view magic = "MSv") {
    return File({.magic = magic, .flags = flags, .version = version}, body);
}

/// The body of one block without wall or particle.
const Bytes EmptyLegacyBlock(17);

/// The body of one block with a particle in its first cell. `sections` begin with its velocity.
Bytes LegacyBody(std::uint8_t type, const Bytes& sections) {
    // One byte for the wall, then the cells of the block with the type in the first, then the
    // sections that describe this particle.
    return Join({{0}, LegacyCells({type}), sections});
}

} // namespace

TEST(OmsWriter, WritesAnEmptySaveWithoutOptionalSections) {
    GameSave save(1, 1);
    // Neither of these reaches the file: the palette is left out when there are no particles, and
    // a sign without text is dropped.
    save.palette = {{"MOD_PT_GOO", 200}};
    save.signs = {{"", 1, 1, 0}};
    EXPECT_EQ(save.Serialise(), OmsFile({Preamble(), Positions({})}));

    const Bytes noCells = GameSave(0, 0).Serialise();
    // Even without a single cell the position entry is written, and the reader accepts it empty.
    EXPECT_EQ(noCells, OmsFile({Preamble(), Binary("partsPos", {})}, {.width = 0, .height = 0}));
    EXPECT_EQ(Refusal(noCells), "accepted");
}

TEST(OmsWriter, LaysOutEverySection) {
    GameSave save(2, 2);
    save.waterEEnabled = save.gravityEnable = save.paused = true;
    save.gravityMode = 2;
    save.airMode = 3;
    save.particles = {
        {.type = PT_SOAP, .ctype = 2, .x = 0.6f, .y = 1, .temp = Usual, .tmp = 5},
        {.type = PT_WATR, .x = 2, .temp = Usual},
        {.type = PT_NONE},
        {.type = PT_DUST, .x = 2.4f, .temp = Usual},
        {.type = PT_SAND, .x = 7.5f, .temp = Usual}, // rounds to a cell outside
        {.type = PT_SOAP, .ctype = 2, .x = 3, .temp = Usual, .tmp = 4},
    };
    // The save is 8 by 8 cells. Particles are written by cell, y * 8 + x, after rounding: the
    // first soap at (0.6, 1) becomes cell 9, and the dust at 2.4 joins the water in cell 2, behind
    // it. The empty particle and the sand, which rounds to 8, are left out.
    save.wallMap[0][0] = WL_WALL;
    save.wallMap[0][1] = save.wallMap[1][0] = WL_FAN;
    // A fan's speed is stored as 127 + 64 * speed, held to a byte: 1 becomes 191 and -9 becomes 0.
    // The fans are written column by column, so the lower left one comes first although it stands
    // second in the wall map.
    save.fanMapX[0][1] = 1;
    save.fanMapY[1][0] = -9;
    save.palette = {{"MOD_PT_GOO", 200}};
    // The far edge itself, 8, still counts as inside; 9 doesn't.
    save.signs = {{"edge\xFF", 8, 8, 2}, {"beyond", 9, 0, 0}, {"first", 0, 0, 1}};

    // Soap links are three bytes for each soap, high byte first, holding the written index plus
    // one, or 0 for none. The first soap written pointed at the sand, which was dropped, so it
    // gets 0. The second pointed at particle 5, now at index 2, and gets 3.
    const Bytes expected = Document(Join({
        Preamble(true, 2, 3),
        Binary("parts", Join({{PT_WATR, 0, 0, 0},
                              {PT_DUST, 0, 0, 0},
                              {PT_SOAP, 0x28, 0, 0, 4, 2},
                              {PT_SOAP, 0x28, 0, 0, 5, 2}})),
        Positions({2, 2, 3, 9}, 4),
        Binary("wallMap", {8, 5, 5, 0}),
        Binary("fanMap", {127, 0, 191, 127}),
        Binary("soapLinks", {0, 0, 0, 0, 0, 3}),
        Array("palette", {Int("MOD_PT_GOO", 200)}),
        Array("signs", {SignEntry("edge\xFF", 8, 8, 2), SignEntry("first", 0, 0, 1)}),
    }));
    EXPECT_EQ(BodyOf(save.Serialise()), expected);

    const GameSave read = Opened(File({.width = 2, .height = 2}, expected));
    EXPECT_TRUE(read.waterEEnabled && read.gravityEnable && read.paused);
    EXPECT_FALSE(read.legacyEnable || read.aheat_enable);
    EXPECT_EQ(read.gravityMode, 2);
    EXPECT_EQ(read.airMode, 3);
    EXPECT_EQ(Flat(read.wallMap), Flat(save.wallMap));
    EXPECT_THAT(Flat(read.fanMapX), ElementsAre(0, 1, 0, 0));
    // The speed of -9 comes back as the lowest that the byte can hold, (0 - 127) / 64.
    EXPECT_THAT(Flat(read.fanMapY), ElementsAre(0, 0, -127 / 64.0f, 0));
    EXPECT_EQ(read.palette, save.palette);
    // The byte 0xFF isn't valid text and reads as a question mark.
    EXPECT_THAT(read.signs, ElementsAre(Sign("edge?", 8, 8, 2), Sign("first", 0, 0, 1)));
    ASSERT_EQ(read.particles.size(), 4u);
    // The reader rebuilds both ends of a link. This soap is the target, so it gets ctype 4 and the
    // index of its partner, 3, in tmp2. The other keeps ctype 2 and points here through tmp. The 4
    // in this one's tmp is left from the save and means nothing without ctype 2.
    EXPECT_EQ(Fields(read.particles[2]),
              Fields({.type = PT_SOAP, .ctype = 4, .x = 3, .temp = Usual, .tmp = 4, .tmp2 = 3}));
    EXPECT_EQ(Fields(read.particles[3]),
              Fields({.type = PT_SOAP, .ctype = 2, .x = 1, .y = 1, .temp = Usual, .tmp = 2}));
}

// Each row is two flag bytes, the temperature and then the fields the flags announce. A
// temperature of 200 is 94 below the usual, stored as 0xA2 and read as 200.15; a difference of 127
// already takes the wide form, in whole degrees. Speeds are 127 + 16 * speed, so 1 gives 143, and
// 100 is held to 255 and reads as 8. A speed that rounds to 127, or isn't a number, is left out.
TEST(OmsRecords, MatchHandWorkedBytesInBothDirections) {
    // The wide forms put their bytes in an odd order. A tmp of 0x03040506 is stored as 6, 5, 3, 4,
    // and a ctype of 0x0708090A as 10, 7, 8, 9. Life keeps only its low 16 bits, so -1 returns as
    // 65535 and 65536 as 0. A dcolour whose top byte is zero isn't stored.
    const struct {
        Particle particle;
        Bytes fields;                        ///< the record without its type
        std::optional<Particle> readAs = {}; ///< where the format loses something
    } cases[] = {
        {{.temp = Usual}, {0, 0, 0}},
        {{.temp = 200}, {0, 0, 0xA2}, {{.temp = 200.15f}}},
        {{.temp = 421.15f}, {1, 0, 165, 1}, {{.temp = 421}}},
        {{.temp = -5}, {1, 0, 0, 0}, Particle{}},
        {{.temp = NAN}, {1, 0, 0, 0}, Particle{}},
        {{.temp = 1e20f}, {1, 0, 255, 255}, {{.temp = 65535}}},
        {{.life = 256, .temp = Usual}, {0x06, 0, 0, 0, 1}},
        {{.life = -1, .temp = Usual}, {0x06, 0, 0, 255, 255}, {{.life = 65535, .temp = Usual}}},
        {{.life = 65536, .temp = Usual}, {0x02, 0, 0, 0}, {{.temp = Usual}}},
        {{.temp = Usual, .tmp = 0x0102}, {0x18, 0, 0, 2, 1}},
        {{.temp = Usual, .tmp = 65536}, {0x18, 0x10, 0, 0, 0, 0, 1}},
        {{.ctype = 255, .temp = Usual}, {0x20, 0, 0, 255}},
        {{.ctype = 256, .temp = Usual}, {0x20, 0x02, 0, 0, 0, 0, 1}},
        {{.temp = Usual, .dcolour = 0x00FF0000}, {0, 0, 0}, {{.temp = Usual}}},
        {{.vx = 0.001f, .vy = NAN, .temp = Usual}, {0, 0, 0}, {{.temp = Usual}}},
        {{.vx = 100, .vy = -1e30f, .temp = Usual},
         {0x80, 0x01, 0, 255, 0},
         {{.vx = 8, .vy = -7.9375f, .temp = Usual}}},
        {{.life = 0x0102,
          .ctype = 0x0708090A,
          .vx = 1,
          .vy = -0.5f,
          .temp = 1000,
          .tmp = 0x03040506,
          .tmp2 = 0x0F10,
          .dcolour = 0x8B0C0D0E},
         {0xFF, 0x1F, 0xE8, 3, 2, 1, 6, 5, 3, 4, 10, 7, 8, 9, 0x8B, 12, 13, 14, 143, 119, 16, 15}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Fields(row.particle));
        // The type is supplied here for all rows, which is why the table leaves it out.
        const Bytes record = Join({{PT_SAND}, row.fields});
        GameSave save(1, 1);
        save.particles.emplace_back(row.particle).type = PT_SAND;
        EXPECT_EQ(BodyOf(save.Serialise()),
                  Document(Join({Preamble(), Binary("parts", record), Positions({0})})));

        // Without a readAs the particle must survive the round trip unchanged.
        Particle expected = row.readAs.value_or(row.particle);
        expected.type = PT_SAND;
        EXPECT_EQ(Fields(OnlyParticle(record)), Fields(expected));
    }
}

TEST(OmsReader, UpgradesParticlesOfOlderVersions) {
    // The flags announce a wide temperature, life, two bytes of tmp, ctype and tmp2. The
    // temperature is stored as 0, which is what a default particle holds, so the table needn't
    // name it. Ctype gets a single byte: no stored value may exceed 255.
    const auto record = [](const Particle& p) -> Bytes {
        return Join({{std::uint8_t(p.type), 0x3B, 0x04, 0, 0, std::uint8_t(p.life)},
                     {std::uint8_t(p.tmp), std::uint8_t(p.tmp >> 8)},
                     {std::uint8_t(p.ctype), std::uint8_t(p.tmp2)}});
    };
    const struct {
        std::uint8_t lastVersion; ///< from the next one on, nothing changes
        Particle stored;
        Particle read;
    } cases[] = {
        {80,
         {.type = PT_DUST, .life = 5, .ctype = 1, .tmp = 2, .tmp2 = 3},
         {.type = PT_EMBR, .life = 5, .ctype = 0x030201, .tmp = 1, .tmp2 = 3}},
        {80, {.type = PT_DUST, .tmp = 2}, {.type = PT_DUST, .tmp = 2}},
        {80, {.type = PT_FIRW, .tmp = 1}, {.type = PT_FIRW, .tmp = 1}},
        {80, {.type = PT_FIRW, .tmp = 2}, {.type = PT_EMBR, .ctype = 0xFF00FF, .tmp = 1}},
        {80, {.type = PT_FIRW, .tmp = 4 + 41}, {.type = PT_EMBR, .ctype = 0x0001FF, .tmp = 1}},
        {80, {.type = PT_FIRW, .tmp = 4 + 81}, {.type = PT_EMBR, .ctype = 0x00FFFC, .tmp = 1}},
        {80, {.type = PT_FIRW, .tmp = 4 + 159}, {.type = PT_EMBR, .ctype = 0xFEFF00, .tmp = 1}},
        {80, {.type = PT_FIRW, .tmp = 300}, {.type = PT_EMBR, .ctype = 0xFF0000, .tmp = 1}},
        {80, {.type = PT_BOMB, .ctype = 9, .tmp = 1}, {.type = PT_EMBR}},
        {80, {.type = PT_BOMB, .tmp = 2}, {.type = PT_EMBR, .tmp = 2}},
        {80, {.type = PT_BOMB}, {.type = PT_BOMB}},
        {86, {.type = PT_PSTN, .ctype = 7}, {.type = PT_PSTN, .life = 1, .ctype = 7}},
        {87, {.type = PT_PSTN, .ctype = 236}, {.type = PT_PSTN, .ctype = 256}},
        {87, {.type = PT_STKM, .ctype = 236}, {.type = PT_STKM, .ctype = 256}},
        {87, {.type = PT_STKM2, .ctype = 236}, {.type = PT_STKM2, .ctype = 256}},
        {87, {.type = PT_FIGH, .ctype = 236}, {.type = PT_FIGH, .ctype = 256}},
    };
    for (const auto& row : cases) {
        // The same bytes are read twice, at the last version that is upgraded and at the next one,
        // where they must come back as stored. This pins the limit from both sides.
        EXPECT_EQ(Fields(OnlyParticle(record(row.stored), row.lastVersion)), Fields(row.read));
        EXPECT_EQ(Fields(OnlyParticle(record(row.stored), row.lastVersion + 1)),
                  Fields(row.stored));
    }
}

TEST(OmsReader, TranslatesOldWalls) {
    // Twenty blocks in one row, one wall code each. Codes 127 and 255 both become the fan, 5,
    // while 15 stays as it is. 130, 16 and 126 become no wall at all.
    const Bytes stored = {15,  122, 123, 124, 125, 127, 255, 128, 129, 130,
                          131, 132, 133, 134, 135, 140, 142, 145, 16,  126};
    const Bytes file = OmsFile({Binary("wallMap", stored)}, {.width = 20});
    EXPECT_THAT(Flat(Opened(file).wallMap),
                ElementsAre(15, 1, 2, 3, 4, 5, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0));
}

TEST(OmsReader, LinksSoapOnlyToSoap) {
    // A ctype of 7 has both link bits set. Losing them must leave 1.
    const Bytes soap = {PT_SOAP, 0x20, 0, 0, 7};
    const Bytes file =
        OmsFile({Binary("parts", Join({{PT_SAND, 0, 0, 0}, soap, soap, soap})),
                 Positions({0, 1, 2, 3}), Binary("soapLinks", {0, 0, 1, 0, 0, 5, 0, 0})});
    for (const Particle& particle : Opened(file).particles)
        EXPECT_EQ(particle.ctype, particle.type == PT_SOAP ? 1 : 0);
}

TEST(OmsReader, KeepsSixteenSignsAndTheLastPalette) {
    const Bytes nine = Repeated(SignEntry(std::string(300, 'a'), 1, 2, 0), 9);
    // The limits count across entries: two lists of nine make 18 signs, of which 16 stay. A second
    // palette instead replaces the first, and its entry that isn't a number is passed over.
    const GameSave save(
        OmsFile({Array("signs", {nine}), Array("signs", {nine}), Array("palette", {Int("A", 180)}),
                 Array("palette", {Text("B", ""), Int("C", 181)})}));
    EXPECT_EQ(save.signs, std::vector(16, Sign(std::string(255, 'a'), 1, 2, 0)));
    EXPECT_THAT(save.palette, ElementsAre(PaletteEntry{"C", 181}));
}

TEST(OmsReader, ReportsOddEntriesAndGoesOn) {
    // The complaints about binary entries list type, subtype and length, each with 1 if it was
    // acceptable. A string is type 2 and fails on all three; a binary is type 5 but needs subtype
    // 128 and at least one byte.
    const std::pair<Bytes, const char*> cases[] = {
        {Text("parts", "x"), "Invalid datatype of particle data: 2[0] 0[0] 0[0]\n"},
        {Binary("partsPos", {1}, 0),
         "Invalid datatype of particle position data: 5[1] 0[0] 1[1]\n"},
        {Binary("soapLinks", {}), "Invalid datatype of soap data: 5[1] 128[1] 0[0]\n"},
        {Int("paused", 1), "Wrong type for paused\n"},
        {Bool("airMode", true), "Wrong type for airMode\n"},
        {Object("signs", {}), "Wrong type for signs\n"},
        {Array("signs", {Int("sign", 1), Int("0", 1)}), "Wrong type for sign\n"},
        {Array("signs", {Object("sign", {Text("x", "")})}), "Unknown sign property x\n"},
        {Join({Binary("wallMap", {5}), Binary("fanMap", {1})}), "Not enough fan data\n"},
        {Join({Positions({0}), Int("unknown", 1), Int("palette", 1)}), ""},
        {Join({Binary("parts", {PT_SAND, 0x14, 0x1A, 0}), Positions({0})}),
         ""}, // widening bits alone
    };
    for (const auto& [entries, complaint] : cases) {
        // The added gravityMode comes after the odd entry, so reading it as 2 proves that the
        // reader went on. Version 0 and a cell size of 3 are accepted as well.
        const Bytes file = OmsFile({entries, Int("gravityMode", 2)}, {.version = 0, .cellSize = 3});
        EXPECT_EQ(Complaints(file), complaint);
        EXPECT_EQ(GameSave(file).gravityMode, 2);
    }
}

TEST(SaveReaders, RefuseWhatCannotBeRead) {
    const Bytes sand = {PT_SAND, 0, 0, 0};
    // Claims 900 bytes of text where two follow. It is used below at each level of nesting: the
    // document, a list and an object within a list.
    const Bytes overrun = Entry(0x02, "text", Join({Little32(900), {'a', 0}}));
    // Counts are three bytes, high byte first: 0x039601 is 235009, while the largest save has 153
    // * 96 blocks of 16 cells, 235008. The 45 zero bytes are the counts of the block's other 15
    // cells.
    const Bytes overfull = Join({{0x03, 0x96, 0x01}, Bytes(45)}); // one more than the field holds
    // Uses the other legacy mark, so that both spellings are covered between the tests.
    const auto legacy = [](Header header) {
        header.magic = "fuC";
        return File(header, EmptyLegacyBlock);
    };
    const char* corrupt = "1 Save data corrupt";
    // Limits are tested from both sides where possible: 15 bytes count as no data and 16 get as
    // far as the mark; 153 by 96 blocks pass and one more either way doesn't. The smallest
    // document is five bytes, its own length and a closing zero. Bytes after the stated length are
    // ignored, but a length beyond the data, or a missing zero, is refused.
    const std::pair<Bytes, const char*> cases[] = {
        {Letters("OMS1fifteen...."), "1 No data"},
        {Letters("OMT1sixteen....."), "1 Invalid save format"},
        {OmsFile({}, {.flags = '7', .width = 153, .height = 96}), "accepted"},
        {OmsFile({}, {.version = 89}), "2 Save from newer version"},
        {OmsFile({}, {.cellSize = 5}), "3 Incorrect CELL size"},
        {OmsFile({}, {.width = 154}), "3 Save too large"},
        {OmsFile({}, {.height = 97}), "3 Save too large"},
        {WithBodyLength(OmsFile({}), (64 << 20) + 1), "4 Unable to allocate memory"},
        {WithBodyLength(OmsFile({}), 4), "1 Unable to decompress"},
        {File({}, Bytes{5, 0}), corrupt},
        {File({}, Bytes{0, 0, 0, 0, 0}), corrupt},
        {File({}, Bytes{6, 0, 0, 0, 0}), corrupt},
        {File({}, Bytes{5, 0, 0, 0, 1}), corrupt},
        {File({}, Bytes{5, 0, 0, 0, 0, 9}), "accepted"},
        {OmsFile({overrun}), corrupt},
        {OmsFile({Array("palette", {overrun})}), corrupt},
        {OmsFile({Array("signs", {Object("sign", {overrun})})}), corrupt},
        {OmsFile({Binary("wallMap", {1})}, {.width = 2}), corrupt},
        {OmsFile({Binary("parts", sand), Positions({0})}, {.width = 2}), corrupt},
        {OmsFile({Binary("parts", sand), Positions({0, 0})}), corrupt},
        {OmsFile({Binary("parts", {PT_SAND, 0x40, 0, 0, 1, 2, 3}), Positions({0})}), corrupt},
        {OmsFile({Binary("parts", Repeated(sand, 0x039601)), Binary("partsPos", overfull)}),
         corrupt},
        {legacy({.version = 89}), "2 Save from newer version"},
        {legacy({.cellSize = 3}), "3 Save too large"},
        {legacy({.width = 154}), "3 Save too large"},
        {WithBodyLength(legacy({}), 0xFFFFFFFF), "1 Cannot allocate memory"},
        {WithBodyLength(legacy({}), 4), "1 Cannot decompress: -8"},
        {legacy({.width = 18}), "1 Save data corrupt (missing data)"},
    };
    // The row's offset within the array names the failing case.
    for (const auto& row : cases)
        EXPECT_EQ(Refusal(row.first), row.second) << "row " << &row - cases;
    EXPECT_EQ(Complaints(cases[1].first), "Got Magic number 'OMT'\n");
}

TEST(LegacyReader, ReadsEverySectionAndSaysWhichRanOut) {
    // Each pair is a section and the code reported when it runs out. The order is that of the
    // file, and fields are stored in planes: one field for all particles before the next field.
    // Sections with a single byte, such as tmp2 and ctype, belong to PT_PBCN alone.
    const std::pair<int, Bytes> sections[] = {
        {1240, {191}},
        {1248, {95}},
        {1260, LegacyCells({0, PT_PBCN, 0, 0, 0, 0, PT_PUMP})},
        {1295, {143, 119, 127, 127}},
        {1312, {1, 2, 0, 3}},
        {1338, {4, 5, 0, 6}},
        {1368, {7}},
        {1384, {0x11, 0x55}},
        {1402, {0x22, 0x66}},
        {1420, {0x33, 0x77}},
        {1438, {0x44, 0x88}},
        {1458, {3, 0xE8, 1, 17}},
        {1500, {PT_WATR}},
        {1605, {1, 2, 1, 3, 0, 2, 4}},
        {1616, {'h', 'i', 0, '!'}},
    };
    // The wall comes first; code 4 is a fan in this version, which is why two bytes of fan speed
    // follow.
    Bytes body = {4};
    for (const auto& [code, bytes] : sections) {
        body = Join({body, bytes});
        // The body grows by one section a round and is read without its last byte, so each section
        // in turn is the one cut short. The shorter prefixes must all have passed for its code to
        // appear.
        EXPECT_EQ(Refusal(LegacyFile(60, {body.begin(), body.end() - 1})),
                  Format("1 Not enough data at line %d in \"src/client/GameSave\"", code));
    }
    // Version 43 stores life in one byte and reads it by a path of its own, hence the separate
    // code.
    EXPECT_THAT(Refusal(LegacyFile(43, LegacyBody(PT_SAND, {127, 127}))),
                testing::HasSubstr("1323"));

    const GameSave save = Opened(LegacyFile(60, body));
    EXPECT_EQ(save.wallMap[0][0], WL_FAN);
    EXPECT_EQ(save.fanMapX[0][0], 1);
    EXPECT_EQ(save.fanMapY[0][0], -0.5f);
    // Positions have the low byte first, so 2, 1 is 258. The text ends at its zero byte although
    // the stated length is 4.
    EXPECT_THAT(save.signs, ElementsAre(Sign("hi", 258, 3, 2)));
    ASSERT_EQ(save.particles.size(), 2u);
    // Life, tmp and temperature have the high byte first: 1, 2 is 0x102 and 3, 0xE8 is 1000. The
    // four colour planes are joined from the top byte down.
    EXPECT_EQ(Fields(save.particles[0]), Fields({.type = PT_PBCN,
                                                 .life = 0x102,
                                                 .ctype = PT_WATR,
                                                 .x = 1,
                                                 .vx = 1,
                                                 .vy = -0.5f,
                                                 .temp = 1000,
                                                 .tmp = 0x405,
                                                 .tmp2 = 7,
                                                 .dcolour = 0x11223344}));
    // Cell 6 of a block four cells wide is x = 2, y = 1. The stored temperature is 256 + 17 = 273,
    // and a pump reads it as 273.15.
    EXPECT_EQ(Fields(save.particles[1]), Fields({.type = PT_PUMP,
                                                 .life = 3,
                                                 .x = 2,
                                                 .y = 1,
                                                 .temp = 273.15f,
                                                 .tmp = 6,
                                                 .dcolour = 0x55667788}));
}

TEST(LegacyReader, ReadsTheFlagsByteByVersion) {
    const struct {
        std::uint8_t version;
        std::uint8_t flags;
        const char* settings; ///< legacy, paused, Newtonian gravity, gravity mode, air mode
    } cases[] = {
        {33, 0, "1 0 0 0 0"},    {34, 0, "0 0 0 0 0"},    {43, 1, "1 0 0 0 0"},
        {43, 3, "0 0 0 0 0"},    {44, 3, "1 1 0 0 0"},    {45, 0xFE, "0 1 0 0 0"},
        {46, 0xB8, "0 0 0 2 3"}, {48, 0xC4, "0 0 0 1 4"}, {49, 0x80, "0 0 1 0 0"},
    };
    for (const auto& row : cases) {
        const GameSave save(LegacyFile(row.version, EmptyLegacyBlock, row.flags));
        EXPECT_EQ(Format("%d %d %d %d %d", save.legacyEnable, save.paused, save.gravityEnable,
                         save.gravityMode, save.airMode),
                  row.settings);
    }
}

TEST(LegacyReader, TranslatesWallsByVersion) {
    // Only one pair of fan bytes is present: code 127 takes them, while 255 becomes a fan too but
    // has no speed stored. Were it to take a pair, the sections after it would shift.
    const Bytes body = Join({{1, 8, 9, 122, 127, 255, 16}, {191, 63}, Bytes(7 * 16 + 1)});
    const auto read = [&](std::uint8_t version, const Bytes& bytes) {
        return Opened(File({.magic = "MSv", .version = version, .width = 7}, bytes));
    };
    EXPECT_THAT(Flat(read(44, body).wallMap), ElementsAre(8, 1, 9, 1, 5, 5, 0));
    // (63 - 127) / 64 is -1, at the wall stored as 127 and not at the one beside it.
    EXPECT_THAT(Flat(read(44, body).fanMapY), ElementsAre(0, 0, 0, 0, -1, 0, 0));
    const Bytes withoutFans = Join({{body.begin(), body.begin() + 7}, Bytes(7 * 16)});
    // At version 43 the codes from 122 up aren't known as walls, so no fan bytes may be expected
    // either.
    EXPECT_THAT(Flat(read(43, withoutFans).wallMap), ElementsAre(8, 1, 9, 0, 0, 0, 0));
}

TEST(LegacyReader, ReadsTemperaturesByVersionAndVariant) {
    const auto temperature = [](std::uint8_t version, std::uint8_t flags, std::string_view magic,
                                const Bytes& stored, std::uint8_t type = PT_WTRV) {
        // Speed at rest and a single byte of life, the layout before version 44, with the
        // temperature directly behind.
        const Bytes body = LegacyBody(type, Join({{127, 127, 0}, stored}));
        return Opened(LegacyFile(version, body, flags, magic)).particles.at(0).temp;
    };
    const float steam = BuildElementList()[PT_WTRV].Temperature;
    // With no temperature in the file, the element's own is used, or 273.15 if the type isn't a
    // known element. Files marked fuC store one byte, which counts 14 degrees at version 41 and 39
    // at 42. MSv files store two from there: 10 * 256 + 1 = 2561.
    EXPECT_EQ(temperature(33, 0, "MSv", {}), steam);
    EXPECT_EQ(temperature(33, 0, "MSv", {}, BuiltInElementCount), 273.15f);
    EXPECT_EQ(temperature(40, 3, "MSv", {}), steam);
    EXPECT_EQ(temperature(41, 0, "fuC", {10}), 140);
    EXPECT_EQ(temperature(42, 0, "fuC", {10}), 390);
    EXPECT_EQ(temperature(42, 0, "MSv", {10, 1}), 2561);
}

TEST(LegacyReader, ReadsACtypeFromTheVersionThatFirstStoredIt) {
    const std::pair<int, int> cases[] = {{PT_SPRK, 21}, {PT_LAVA, 34}, {PT_PCLN, 43}, {PT_PIPE, 43},
                                         {PT_BCLN, 44}, {PT_LIFE, 51}, {PT_PBCN, 52}, {PT_WIRE, 55},
                                         {PT_STOR, 59}, {PT_CONV, 60}};
    const auto ctype = [](int type, int version) {
        // Whatever is left over reads as one sign, so every version finds enough bytes.
        const Bytes file = LegacyFile(version, LegacyBody(type, Bytes(30, 1)));
        return Opened(file).particles.at(0).ctype;
    };
    EXPECT_EQ(ctype(PT_CLNE, 0), 1);
    for (const auto& [type, version] : cases) {
        // Both sides of the limit, so a version that is off by one in either direction fails.
        EXPECT_EQ(ctype(type, version - 1), 0) << type;
        EXPECT_EQ(ctype(type, version), 1) << type;
    }
}

TEST(LegacyReader, UpgradesParticlesOfOlderVersions) {
    constexpr std::uint32_t Opaque = 0xFF000000;
    const struct {
        std::uint8_t version;
        std::uint8_t type;
        Particle read;
        std::uint8_t life = 0;
        std::uint8_t tmp = 0;
        Bytes tmp2 = {};
        Bytes ctype = {};
        std::uint8_t vx = 127;
    } cases[] = {
        {43, PT_COAL, {.type = PT_COAL, .life = 12, .tmp = 50}, 3},
        {43, PT_FUSE, {.type = PT_FUSE, .tmp = 50}},
        {44, PT_COAL, {.type = PT_COAL, .life = 3}, 3},
        {88, PT_PHOT, {.type = PT_PHOT, .ctype = 0x3FFFFFFF}},
        {88, PT_BIZRG, {.type = PT_BIZRG, .ctype = 0x47FFFF}},
        {47, 147, {.type = PT_DMND, .dcolour = Opaque}},
        {48, 147, {.type = 147}},
        {47, 127, {.type = PT_DMND, .dcolour = Opaque}},
        {47, 127, {.type = 127, .life = 1}, 1},
        {50, 134, {.type = PT_LIFE, .ctype = 12, .tmp = 1}},
        {50, 142, {.type = PT_LIFE, .ctype = 19}},
        {50, 141, {.type = 141}},
        {51, 134, {.type = 134, .tmp = 1}},
        {53, 134, {.type = 134}},
        {51, PT_PCLN, {.type = PT_PCLN, .ctype = PT_LIFE, .tmp = 23}, 0, 0, {}, {146}},
        {52, PT_PCLN, {.type = PT_PCLN, .ctype = 146}, 0, 0, {}, {146}},
        {50, PT_PBCN, {.type = PT_PBCN, .tmp = 9}, 0, 9},
        {51, PT_PBCN, {.type = PT_PBCN, .tmp2 = 9}, 0, 9},
        {52, PT_PBCN, {.type = PT_PBCN, .ctype = 2, .tmp2 = 9}, 0, 9, {}, {2}},
        {53, PT_PBCN, {.type = PT_PBCN, .ctype = 2, .tmp = 9, .tmp2 = 4}, 0, 9, {4}, {2}},
        {76, PT_TRON, {.type = PT_TRON}},
        {77, PT_TRON, {.type = PT_TRON, .tmp2 = 4}, 0, 0, {4}},
        {66, PT_LCRY, {.type = PT_LCRY, .life = 10, .tmp = 3, .tmp2 = 10}, 14},
        {66, PT_LCRY, {.type = PT_LCRY, .life = 9, .tmp = 1}, 9},
        {66, PT_LCRY, {.type = PT_LCRY}, 0, 5},
        {67, PT_LCRY, {.type = PT_LCRY, .life = 14, .tmp2 = 14}, 14},
        {78, PT_SPNG, {.type = PT_SPNG}},
        {78, PT_SPNG, {.type = PT_SPNG, .vx = 1, .flags = FLAG_MOVABLE}, 0, 0, {}, {}, 143},
        {79, PT_SPNG, {.type = PT_SPNG, .vx = 1}, 0, 0, {}, {}, 143},
        {80, PT_DUST, {.type = PT_EMBR, .life = 5, .ctype = 0x200, .tmp = 1}, 5, 2},
    };
    for (const auto& row : cases) {
        // Follows the layout of each version: life and tmp take two bytes each from 44, where
        // before there was only one byte of life, and four colour bytes come in at 49. The
        // temperature is always two zero bytes, so it equals that of the particles in the table.
        const Bytes sections =
            Join({{row.vx, 127},
                  row.version >= 44 ? Bytes{0, row.life, 0, row.tmp} : Bytes{row.life},
                  row.tmp2,
                  Bytes(row.version >= 49 ? 4 : 0),
                  Bytes(2),
                  row.ctype});
        const GameSave save = Opened(LegacyFile(row.version, LegacyBody(row.type, sections)));
        EXPECT_EQ(Fields(save.particles.at(0)), Fields(row.read)) << "row " << &row - cases;
    }
}

TEST(LegacyReader, KeepsSixteenSignsOfAtMost254Bytes) {
    // States a length of 255 but brings 254 bytes. The reader must take exactly 254, or every
    // later sign would start one byte off. The count of 20 is cut to 16.
    const Bytes sign = Join({{1, 0, 2, 0, 1, 255}, Bytes(254, '\n')});
    const GameSave save(LegacyFile(60, Join({EmptyLegacyBlock, {20}, Repeated(sign, 20)})));
    EXPECT_EQ(save.signs, std::vector(16, Sign(std::string(254, '\n'), 1, 2, 1)));
}

TEST(GameSave, WaitsCollapsedAndExpandsFromItsBytes) {
    GameSave save(OmsFile({Binary("parts", {PT_SAND, 0, 0, 0}), Positions({5}),
                           Array("signs", {SignEntry("a", 0, 0, 0)})}));
    EXPECT_TRUE(save.Collapsed());
    // Not even room is set aside for particles until the save is expanded, although the signs are
    // there already.
    EXPECT_EQ(save.particles.capacity(), 0u);

    // A setting changed while collapsed is kept in what is written, together with the particles
    // from the stored bytes.
    save.paused = true;
    const GameSave rewritten = Opened(save.Serialise());
    EXPECT_TRUE(rewritten.paused);
    EXPECT_EQ(rewritten.particles.size(), 1u);

    // The copy has its own state: expanding it leaves the first save collapsed.
    GameSave copy = save;
    EXPECT_TRUE(copy.Collapsed());
    copy.Expand();
    EXPECT_EQ(copy.particles.size(), 1u);

    save.Expand();
    // Expanding reads the stored bytes again, so the change made while collapsed is gone.
    EXPECT_FALSE(save.paused);
    save.particles.at(0).type = PT_WATR;
    // On an expanded save this does nothing; reading again would have brought the sand back.
    save.Expand();
    EXPECT_EQ(save.particles.at(0).type, PT_WATR);
    // Collapsing discards edits to the particles, and the next expansion starts from the stored
    // bytes. The sign is counted after several rounds to show that it isn't added again each time.
    save.Collapse();
    save.Expand();
    EXPECT_EQ(save.particles.at(0).type, PT_SAND);
    EXPECT_EQ(save.signs.size(), 1u);

    GameSave blank(1, 1);
    // This save never had any bytes to return to, so it must stay expanded or its contents would
    // be lost.
    blank.Collapse();
    EXPECT_FALSE(blank.Collapsed());
}

TEST(GameSave, StaysAsItWasWhenExpandingFails) {
    GameSave save(OmsFile({Bool("paused", true)}));
    // Long enough for the header but not for the whole body, so the failure comes only when the
    // save is expanded.
    save.sourceData.resize(20);
    EXPECT_THROW(save.Expand(), ParseException);
    EXPECT_TRUE(save.Collapsed());
    // A failed expansion leaves the settings alone. Serialise() runs into the same bytes but
    // answers with an empty result instead of throwing.
    EXPECT_TRUE(save.paused);
    EXPECT_THAT(save.Serialise(), IsEmpty());
}
