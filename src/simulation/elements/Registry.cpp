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

struct Row {
    ElementId id;
    Element (*define)();
};

template <typename Definition>
Element Define() {
    return Definition();
}

// clang-format off
constexpr Row Rows[] = {
    {PT_NONE, Define<Element_NONE>},
    {PT_DUST, Define<Element_DUST>},
    {PT_WATR, Define<Element_WATR>},
    {PT_FIRE, Define<Element_FIRE>},
    {PT_STNE, Define<Element_STNE>},
    {PT_METL, Define<Element_METL>},
    {PT_WTRV, Define<Element_WTRV>},
    {PT_SAND, Define<Element_SAND>},
    {PT_BTRY, Define<Element_BTRY>},
};
// clang-format on

} // namespace

std::vector<Element> BuildElementList() {
    std::vector<Element> list(BuiltInElementCount);
    for (const Row& row : Rows)
        list[row.id] = row.define();
    return list;
}
