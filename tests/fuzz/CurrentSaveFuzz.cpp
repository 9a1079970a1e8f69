/*
 * Fuzzes the loading of saves with seeds built from named entries, which are joined into a
 * document behind a four-byte header. The seeds cover settings, walls, signs, particle records,
 * links and a palette.
 */
#include "fuzz/SaveFuzzing.h"

using namespace savebytes;

namespace {

// The seed begins at '1' because FuzzOne passes the letters before it separately.
Bytes Seed(std::initializer_list<Bytes> entries, std::uint8_t version = 88) {
    return Join({{'1', version, 1, 1}, Document(Join(entries))});
}

/// A record with every field at full width, so that changing one never shifts the others.
Bytes WideRecord(std::uint8_t type) {
    // Each record is 23 bytes long, whatever its type.
    return {type, 0xFF, 0x1F, 40,  1, 4, 0, 1,   0,   0, 0, PT_METL,
            0,    0,    0,    255, 1, 2, 3, 130, 120, 1, 0};
}

} // namespace

void FuzzOne(ByteView input) {
    FuzzSave("OMS", input);
}

std::vector<Bytes> FuzzSeeds() {
    // Used in the last seed, whose header and origin both give version 80 instead of 88.
    constexpr std::uint8_t OldFan = 127;
    const Bytes soap = {PT_SOAP, 0x20, 0, 0, 1};
    // Positions holds one entry per particle record. In the second seed the palette ties the type
    // byte 180 of the third record to DEFAULT_PT_FIGH.
    return {
        Seed({Bool("waterEEnabled", true), Bool("legacyEnable", false), Bool("aheat_enable", true),
              Int("gravityMode", 2), Int("airMode", 0), Binary("wallMap", {WL_FAN}),
              Binary("fanMap", {200, 50}),
              Array("signs", {SignEntry("{t}", 1, 2, 1), SignEntry("{c:7|Link}", 0, 0, 2)}),
              Binary("parts", WideRecord(PT_LIFE)), Positions({0})}),
        Seed({Binary("parts", Join({soap, soap, {180, 0, 0, 0}})), Positions({0, 1, 1}),
              Binary("soapLinks", {0, 0, 2, 0, 0, 1}),
              Array("palette", {Int("DEFAULT_PT_FIGH", 180)})}),
        Seed({Int("gravityMode", 0), Bool("legacyEnable", false), Binary("wallMap", {WL_NONE}),
              Binary("parts", Join({WideRecord(PT_SPRK), WideRecord(PT_PIPE), WideRecord(PT_PRTI),
                                    WideRecord(PT_STKM)})),
              Positions({5, 6, 9, 10})}),
        Seed({Object("origin", {Int("majorVersion", 80)}), Bool("paused", true),
              Bool("gravityEnable", true), Binary("wallMap", {OldFan}),
              Binary("parts", Join({WideRecord(PT_DUST), WideRecord(PT_FIRW), WideRecord(PT_BOMB),
                                    WideRecord(PT_PSTN)})),
              Positions({0, 3, 12, 15})},
             80),
    };
}
