/*
 * Supplies the starting values that element definitions build on, one function for each broad way
 * of behaving. A base names the fields that matter to it and leaves the rest to the defaults of
 * `Element`, which is where the solid type and state of `FixedSolid` come from. The result passes
 * through `Listed`, which adds what all bases share; `FixedConductor` gets this by way of
 * `FixedSolid`. Each call returns a new value, so changing it affects no other element.
 */
#include "simulation/elements/Kit.h"

namespace {

// Runs after the base has filled in its own fields, so these four settings win over whatever the
// base gave for them.
Element Listed(MenuSectionId section, Element element) {
    element.Enabled = true;
    element.MenuVisible = 1;
    element.MenuSection = section;
    element.Temperature = RoomTemperature;
    return element;
}

} // namespace

// Designated initialisers must follow the order in which `Element` declares its fields, here and
// in the other bases.
Element FixedSolid(MenuSectionId section) {
    return Listed(section, {.AirDrag = 0,
                            .AirLoss = 0.9f,
                            .Loss = 0,
                            .Weight = 100,
                            .HeatConduct = 251,
                            .Hardness = 1});
}

Element FixedConductor(MenuSectionId section) {
    Element element = FixedSolid(section);
    element.Meltable = 1;
    // Joins these to the properties that `FixedSolid` left in place; a plain assignment would drop
    // TYPE_SOLID.
    element.Properties |= PROP_CONDUCTS | PROP_LIFE_DEC;
    return element;
}

// Hardness is a chance in a thousand in `Corrode`, so acid gets through this base 30 times in 1000
// draws, against once for `HeavyRiduva`. State is left at its default, ST_SOLID, although the
// particle is loose.
Element LightRiduva(MenuSectionId section) {
    return Listed(section, {.Advection = 0.7f,
                            .AirDrag = 0.02f,
                            .AirLoss = 0.96f,
                            .Loss = 0.8f,
                            .Gravity = 0.1f,
                            .Falldown = FALL_RIDUVA,
                            .Weight = 85,
                            .Properties = TYPE_PART,
                            .HeatConduct = 70,
                            .Hardness = 30});
}

Element HeavyRiduva(MenuSectionId section) {
    return Listed(section, {.Advection = 0.4f,
                            .AirDrag = 0.04f,
                            .AirLoss = 0.94f,
                            .Loss = 0.95f,
                            .Collision = -0.1f,
                            .Gravity = 0.3f,
                            .Falldown = FALL_RIDUVA,
                            .Weight = 90,
                            .Properties = TYPE_PART,
                            .HeatConduct = 150,
                            .Hardness = 1});
}

// The state has to be named along with the type, because the default for both is solid. A weight
// of 30 lies between the gases at 1 and the riduvas at 85 and 90.
Element Liquid(MenuSectionId section) {
    return Listed(section, {.Advection = 0.6f,
                            .AirDrag = 0.01f,
                            .AirLoss = 0.98f,
                            .Loss = 0.95f,
                            .Gravity = 0.1f,
                            .Falldown = FALL_LIQUID,
                            .Weight = 30,
                            .Properties = TYPE_LIQUID,
                            .State = ST_LIQUID,
                            .HeatConduct = 29,
                            .Hardness = 20});
}

// This is the one base that sets Diffusion. It names no Gravity, which stays at the default.
Element Gas(MenuSectionId section) {
    return Listed(section, {.Advection = 1,
                            .AirDrag = 0.01f,
                            .AirLoss = 0.99f,
                            .Loss = 0.3f,
                            .Collision = -0.1f,
                            .Diffusion = 0.75f,
                            .Weight = 1,
                            .Properties = TYPE_GAS,
                            .State = ST_GAS,
                            .HeatConduct = 42,
                            .Hardness = 1});
}

// The negative Gravity is what makes it rise. Properties are written out whole, so TYPE_GAS
// replaces the default TYPE_SOLID and does not join it.
Element Flame(MenuSectionId section) {
    return Listed(section, {.Advection = 0.9f,
                            .AirDrag = 0.04f,
                            .AirLoss = 0.97f,
                            .Loss = 0.2f,
                            .Gravity = -0.1f,
                            .HotAir = 0.001f,
                            .Weight = 2,
                            .Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL,
                            .State = ST_GAS,
                            .HeatConduct = 88,
                            .Hardness = 1});
}

// With Hardness 0 `Corrode` cannot dissolve it, since no draw from 0 upwards is below 0.
Element EnergyParticle(MenuSectionId section) {
    return Listed(section, {.AirDrag = 0,
                            .Collision = -0.99f,
                            .Weight = -1,
                            .Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC,
                            .State = ST_GAS,
                            .HeatConduct = 251,
                            .Hardness = 0});
}
