/*
 * Drives the air pressure around a powered pump towards its temperature setting, counted in
 * degrees from ZeroCelsius. PushPower handles the charge and decides whether the pump works in
 * this frame.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

namespace {

// Offsets in blocks: the pump's own and the four that share a side with it.
constexpr ui::Point PumpedBlocks[] = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}};

} // namespace

Element_PUMP::Element_PUMP() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_PUMP";
    Name = "PUMP";
    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Colour = 0x0A0A3B;
    AirLoss = 0.95f;
    Hardness = 10;
    Temperature = ZeroCelsius;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PUMP::UpdateFunc(UpdateContext& self) {
    if (!PushPower(self, PT_PUMP))
        return 0;
    // Written back to the particle, so a temperature outside the range does not last.
    self.part.temp = ClampFloat(self.part.temp, LowestSetting, HighestSetting);
    const float target = self.part.temp - ZeroCelsius;
    for (const auto [dx, dy] : PumpedBlocks) {
        if (InLiveArea(self.x + dx, self.y + dy) && self.y + dy != BlockSize) {
            float& pressure = self.sim.PressureAt(self.x + dx * BlockSize, self.y + dy * BlockSize);
            // Closes a tenth of the gap each frame: from 0 with a target of 100 the pressure goes
            // to 10, then 19. Several pumps on a block speed this up but do not overshoot a common
            // target.
            pressure += (target - pressure) * 0.1f;
        }
    }
    return 0;
}

LookHolds Element_PUMP::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.B += 19 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
