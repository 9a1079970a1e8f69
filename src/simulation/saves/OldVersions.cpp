/*
 * Brings two kinds of old data up to date: wall ids, and particles whose old form is now an EMBR.
 * The two functions share nothing. ConvertOldSpark changes the particle in place and leaves those
 * from saves newer than version 80 alone.
 */
#include "simulation/saves/OldVersions.h"

#include "simulation/ElementIds.h"
#include "simulation/Walls.h"
#include "simulation/saves/FireworkColours.h"

#include <algorithm>

namespace {

struct OldWall {
    int stored;
    WallId wall;
};

constexpr OldWall OldWalls[] = {
    {122, WL_CONDUCTIVE}, {123, WL_EWALL},   {124, WL_DETECTOR},  {125, WL_STREAMLINE},
    {127, WL_FAN},        {128, WL_LIQUID},  {129, WL_ABSORB},    {131, WL_WALL},
    {132, WL_AIRONLY},    {133, WL_RIDUVA},  {134, WL_CONDUCTOR}, {135, WL_EHOLE},
    {140, WL_GAS},        {142, WL_GRAVITY}, {145, WL_ENERGY},    {255, WL_FAN},
};

} // namespace

int TranslateWall(int stored) {
    if (stored < WallTypeCount)
        return stored;
    for (const OldWall& old : OldWalls) {
        if (old.stored == stored)
            return old.wall;
    }
    // An id that isn't in the table leaves the block without a wall.
    return WL_NONE;
}

void ConvertOldSpark(Particle& particle, int version) {
    if (version > 80)
        return;
    if (particle.type == PT_DUST && particle.life > 0) {
        particle.type = PT_EMBR;
        // Both go in above the lowest byte: tmp2 = 0x12 and tmp = 0x34 add the bits 0x123400 to
        // ctype.
        particle.ctype |= particle.tmp2 << 16 | particle.tmp << 8;
        particle.tmp = 1;
    } else if (particle.type == PT_FIRW && particle.tmp >= 2) {
        const int lastHue = FireworkColourTable.size() - 1;
        particle.type = PT_EMBR;
        // A tmp of 2 to 4 gives entry 0, 10 gives entry 6, and 203 or more gives the last, 199.
        particle.ctype = FireworkColourTable[std::clamp(particle.tmp - 4, 0, lastHue)];
        particle.tmp = 1;
    } else if (particle.type == PT_BOMB && particle.tmp != 0) {
        particle.type = PT_EMBR;
        particle.ctype = 0;
        if (particle.tmp == 1)
            particle.tmp = 0;
    }
}
