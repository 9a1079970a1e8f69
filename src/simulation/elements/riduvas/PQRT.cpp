/*
 * Defines crushed quartz as a heavy riduva that borrows its update and graphics from Element_QRTZ,
 * so a change to those functions also reaches this element.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

Element_PQRT::Element_PQRT() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_PQRT";
    Name = "PQRT";
    Description = "Crushed quartz, broken form of QRTZ.";
    Colour = 0x88BBBB;
    Properties |= PROP_HOT_GLOW;
    Gravity = 0.27f;
    Hardness = 0;
    HeatConduct = 3;
    HighTemperature = 2573.15f;
    HighTemperatureTransition = PT_LAVA;
    Update = &Element_QRTZ::UpdateFunc;
    Graphics = &Element_QRTZ::GraphicsFunc;
}
