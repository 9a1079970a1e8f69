/*
 * Builds the shared starting points of the explosives, which constructors then fill in with what
 * sets each apart.
 */
#include "simulation/elements/explosives/Explosives.h"

Element SolidCharge() {
    Element element = FixedSolid(SC_EXPLOSIVE);
    element.Properties |= PROP_NEUTPENETRATE;
    element.HeatConduct = 88;
    return element;
}

Element FallingBomb() {
    Element element = Liquid(SC_EXPLOSIVE);
    element.State = ST_NONE;
    // Assigned rather than added, so no flag of Liquid remains.
    element.Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    element.Falldown = FALL_RIDUVA;
    element.Temperature = 293.15f;
    return element;
}
