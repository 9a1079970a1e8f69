/*
 * Turns a powered pump's temperature into mass on the gravity map. PushPower handles the charge
 * and tells whether the pump is on; while it is off the map is not written. The charge in `life`
 * also brightens green and blue when drawn.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

namespace {

// Each degree from ZeroCelsius is worth 0.2, so 10 degrees above gives 2. Settings at or beyond
// either limit return fixed values.
float PumpedMass(float setting) {
    if (setting >= Element_PUMP::HighestSetting)
        return 51.200005f;
    return setting > Element_PUMP::LowestSetting ? (setting - ZeroCelsius) * 0.2f : -51.2f;
}

} // namespace

Element_GPMP::Element_GPMP() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_GPMP";
    Name = "GPMP";
    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
    Colour = 0x0A3B3B;
    State = ST_NONE;
    Temperature = ZeroCelsius;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_GPMP::UpdateFunc(UpdateContext& self) {
    if (PushPower(self, PT_GPMP)) {
        float& setting = self.part.temp;
        // The reference makes the clamp permanent: the particle's own temperature is cut back to
        // the range.
        setting = ClampFloat(setting, Element_PUMP::LowestSetting, Element_PUMP::HighestSetting);
        self.sim.gravity.massMap.AtCell(self.x, self.y) = PumpedMass(setting);
    }
    return 0;
}

LookHolds Element_GPMP::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.G += 19 * PowerBrightness(self.part.life);
    look.colour.B += 19 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
