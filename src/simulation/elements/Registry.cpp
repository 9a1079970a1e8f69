/*
 * Builds the list of element definitions, in which an element's id is its index. A constant table
 * pairs each id with a function that makes the definition, and `BuildElementList` walks the table
 * once, calls each function and stores the result in the slot of its id. The table holds only ids
 * and function addresses, so no definition is constructed until the list is asked for. To add an
 * element, include the header that declares its definition and give it a row here; its id must be
 * below `BuiltInElementCount`.
 */
#include "simulation/elements/Registry.h"

#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/explosives/Explosives.h"
#include "simulation/elements/force/Force.h"
#include "simulation/elements/gases/Gases.h"
#include "simulation/elements/hidden/Hidden.h"
#include "simulation/elements/liquids/Liquids.h"
#include "simulation/elements/powered/Powered.h"
#include "simulation/elements/radioactive/Radioactive.h"
#include "simulation/elements/riduvas/Riduvas.h"
#include "simulation/elements/sensors/Sensors.h"
#include "simulation/elements/solids/Solids.h"
#include "simulation/elements/special/Special.h"

namespace {

// Ties an id to its definition. Nothing checks that the two belong together: a row with the wrong
// type compiles and puts that definition under the other id. The names are no sure guide either,
// as PT_HFLM is made by `Element_CFLM`.
struct Row {
    ElementId id;
    // A plain function pointer, which lets rows for many different definition types share one
    // array and lets the array be constexpr.
    Element (*define)();
};

// Gives each definition type a function of the same signature, since the address of a constructor
// cannot be taken. The type must be constructible without arguments and convert to `Element`.
template <typename Definition>
Element Define() {
    // The definition is a temporary that becomes an `Element` on return. If its type derives from
    // `Element`, only the `Element` part is kept, so data members that the derived type adds would
    // be lost.
    return Definition();
}

// clang-format off
constexpr Row Rows[] = {
    {PT_NONE, Define<Element_NONE>},
    {PT_DUST, Define<Element_DUST>},
    {PT_WATR, Define<Element_WATR>},
    {PT_OIL, Define<Element_OIL>},
    {PT_FIRE, Define<Element_FIRE>},
    {PT_STNE, Define<Element_STNE>},
    {PT_LAVA, Define<Element_LAVA>},
    {PT_GUNP, Define<Element_GUNP>},
    {PT_NITR, Define<Element_NITR>},
    {PT_CLNE, Define<Element_CLNE>},
    {PT_GAS, Define<Element_GAS>},
    {PT_PLEX, Define<Element_PLEX>},
    {PT_GOO, Define<Element_GOO>},
    {PT_ICEI, Define<Element_ICEI>},
    {PT_METL, Define<Element_METL>},
    {PT_SNOW, Define<Element_SNOW>},
    {PT_WOOD, Define<Element_WOOD>},
    {PT_NEUT, Define<Element_NEUT>},
    {PT_PLUT, Define<Element_PLUT>},
    {PT_PLNT, Define<Element_PLNT>},
    {PT_ACID, Define<Element_ACID>},
    {PT_WTRV, Define<Element_WTRV>},
    {PT_CNCT, Define<Element_CNCT>},
    {PT_DSTW, Define<Element_DSTW>},
    {PT_SALT, Define<Element_SALT>},
    {PT_SLTW, Define<Element_SLTW>},
    {PT_DMND, Define<Element_DMND>},
    {PT_BMTL, Define<Element_BMTL>},
    {PT_BRMT, Define<Element_BRMT>},
    {PT_PHOT, Define<Element_PHOT>},
    {PT_URAN, Define<Element_URAN>},
    {PT_WAX, Define<Element_WAX>},
    {PT_MWAX, Define<Element_MWAX>},
    {PT_PSCN, Define<Element_PSCN>},
    {PT_NSCN, Define<Element_NSCN>},
    {PT_LNTG, Define<Element_LNTG>},
    {PT_INSL, Define<Element_INSL>},
    {PT_BHOL, Define<Element_BHOL>},
    {PT_RBDM, Define<Element_RBDM>},
    {PT_LRBD, Define<Element_LRBD>},
    {PT_NTCT, Define<Element_NTCT>},
    {PT_SAND, Define<Element_SAND>},
    {PT_GLAS, Define<Element_GLAS>},
    {PT_PTCT, Define<Element_PTCT>},
    {PT_BGLA, Define<Element_BGLA>},
    {PT_THDR, Define<Element_THDR>},
    {PT_PLSM, Define<Element_PLSM>},
    {PT_ETRD, Define<Element_ETRD>},
    {PT_NICE, Define<Element_NICE>},
    {PT_NBLE, Define<Element_NBLE>},
    {PT_BTRY, Define<Element_BTRY>},
    {PT_LCRY, Define<Element_LCRY>},
    {PT_SWCH, Define<Element_SWCH>},
    {PT_SMKE, Define<Element_SMKE>},
    {PT_DESL, Define<Element_DESL>},
    {PT_COAL, Define<Element_COAL>},
    {PT_LO2, Define<Element_LO2>},
    {PT_O2, Define<Element_O2>},
    {PT_INWR, Define<Element_INWR>},
    {PT_YEST, Define<Element_YEST>},
    {PT_DYST, Define<Element_DYST>},
    {PT_THRM, Define<Element_THRM>},
    {PT_GLOW, Define<Element_GLOW>},
    {PT_BRCK, Define<Element_BRCK>},
    {PT_HFLM, Define<Element_CFLM>},
    {PT_FIRW, Define<Element_FIRW>},
    {PT_FUSE, Define<Element_FUSE>},
    {PT_FSEP, Define<Element_FSEP>},
    {PT_AMTR, Define<Element_AMTR>},
    {PT_BCOL, Define<Element_BCOL>},
    {PT_PCLN, Define<Element_PCLN>},
    {PT_HSWC, Define<Element_HSWC>},
    {PT_IRON, Define<Element_IRON>},
    {PT_DLAY, Define<Element_DLAY>},
    {PT_CO2, Define<Element_CO2>},
    {PT_DRIC, Define<Element_DRIC>},
    {PT_CBNW, Define<Element_CBNW>},
    {PT_PVOD, Define<Element_PVOD>},
    {PT_CONV, Define<Element_CONV>},
    {PT_CAUS, Define<Element_CAUS>},
    {PT_LIGH, Define<Element_LIGH>},
    {PT_TESC, Define<Element_TESC>},
    {PT_DEST, Define<Element_DEST>},
    {PT_SPNG, Define<Element_SPNG>},
    {PT_RIME, Define<Element_RIME>},
    {PT_FOG, Define<Element_FOG>},
    {PT_BCLN, Define<Element_BCLN>},
    {PT_DEUT, Define<Element_DEUT>},
    {PT_PUMP, Define<Element_PUMP>},
    {PT_FWRK, Define<Element_FWRK>},
    {PT_FRZZ, Define<Element_FRZZ>},
    {PT_GRAV, Define<Element_GRAV>},
    {PT_BIZR, Define<Element_BIZR>},
    {PT_INST, Define<Element_INST>},
    {PT_ISOZ, Define<Element_ISOZ>},
    {PT_ISZS, Define<Element_ISZS>},
    {PT_PSTE, Define<Element_PSTE>},
    {PT_ANAR, Define<Element_ANAR>},
    {PT_VINE, Define<Element_VINE>},
    {PT_INVIS, Define<Element_INVIS>},
    {PT_WIFI, Define<Element_WIFI>},
    {PT_FILT, Define<Element_FILT>},
    {PT_BRAY, Define<Element_BRAY>},
    {PT_BOMB, Define<Element_BOMB>},
    {PT_C5, Define<Element_C5>},
    {PT_SING, Define<Element_SING>},
    {PT_QRTZ, Define<Element_QRTZ>},
    {PT_PQRT, Define<Element_PQRT>},
    {PT_EMP, Define<Element_EMP>},
    {PT_BREC, Define<Element_BREC>},
    {PT_ELEC, Define<Element_ELEC>},
    {PT_ACEL, Define<Element_ACEL>},
    {PT_DCEL, Define<Element_DCEL>},
    {PT_BANG, Define<Element_BANG>},
    {PT_IGNT, Define<Element_IGNT>},
    {PT_BOYL, Define<Element_BOYL>},
    {PT_GEL, Define<Element_GEL>},
    {PT_TTAN, Define<Element_TTAN>},
    {PT_EXOT, Define<Element_EXOT>},
    {PT_EMBR, Define<Element_EMBR>},
    {PT_H2, Define<Element_H2>},
    {PT_NBHL, Define<Element_NBHL>},
    {PT_NWHL, Define<Element_NWHL>},
    {PT_PBCN, Define<Element_PBCN>},
    {PT_GPMP, Define<Element_GPMP>},
    {PT_CLST, Define<Element_CLST>},
    {PT_WIRE, Define<Element_WIRE>},
    {PT_GBMB, Define<Element_GBMB>},
    {PT_FRAY, Define<Element_FRAY>},
    {PT_REPL, Define<Element_REPL>},
    {PT_DTEC, Define<Element_DTEC>},
    {PT_DMG, Define<Element_DMG>},
    {PT_TSNS, Define<Element_TSNS>},
    {PT_VIBR, Define<Element_VIBR>},
    {PT_BVBR, Define<Element_BVBR>},
    {PT_CRAY, Define<Element_CRAY>},
    {PT_PSTN, Define<Element_PSTN>},
    {PT_FRME, Define<Element_FRME>},
    {PT_GOLD, Define<Element_GOLD>},
    {PT_TUNG, Define<Element_TUNG>},
    {PT_PSNS, Define<Element_PSNS>},
};
// clang-format on

} // namespace

// Runs every definition anew on each call and shares nothing between calls, so a caller may change
// its list freely. Code that needs the definitions often should keep the list and not call this
// again.
std::vector<Element> BuildElementList() {
    // All slots exist before the first row is stored, because the loop assigns by index and does
    // not append. An id without a row would keep a default `Element`, so the ids after it still
    // sit at their own index.
    std::vector<Element> list(BuiltInElementCount);
    // The order of the rows has no effect on the result, as each carries its own id. If two rows
    // had the same id, the later one would silently replace the earlier. The index is not checked,
    // so an id at or above the size of the list would write outside it.
    for (const Row& row : Rows)
        list[row.id] = row.define();
    return list;
}
