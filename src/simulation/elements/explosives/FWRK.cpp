/*
 * Runs a firework on `life` alone, without a separate stage. At 0 it may be set off by heat or by
 * a `ctype` of PT_DUST; LaunchAskew then gives it a fuse and a wobbling kick, and at 2 or 1 it
 * goes to BurstRocket in a random colour. A launch that finds no direction or no room changes
 * nothing, so the particle can try again in a later update.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/elements/explosives/Rocket.h"

#include <cmath>

namespace {

bool WantsToLaunch(const UpdateContext& self) {
    const float kelvin = self.part.temp;
    // Hotter means likelier, but still rare: 1000 kelvin gives 25 + 9 = 34, so about 34 chances in
    // 100,000 for each update.
    const bool catchesHeat =
        kelvin > 400.0f && Rounded(Rounded(kelvin * 0.025f) + 9) > float(rng::Below(100'000));
    const bool struckByNeutron = self.part.ctype == PT_DUST;
    return (catchesHeat && self.emptyNeighbours) || struckByNeutron;
}

bool HasHeadroom(const UpdateContext& self, Vec2 down) {
    const float longer = std::max(std::abs(down.X), std::abs(down.Y));
    // Dividing by the longer part picks the adjoining cell opposite to the fall: a `down` of (0,
    // 0.4) gives (0, 1), hence the cell straight above. The aim must not be zero here, which is
    // why LaunchAskew tests it first.
    const int x = ToInt(self.x + 0.5 - Rounded(down.X / longer));
    const int y = ToInt(self.y + 0.5 - Rounded(down.Y / longer));
    return self.sim.ClassifyMoveChecked(PT_FWRK, x, y) != Move::Blocked;
}

/// Up to a fifth stronger or weaker, and turned by up to about half a radian.
Vec2 Wobbled(Vec2 course) {
    const auto stretch = float(rng::Between(-100, 99));
    course.X += stretch * (course.X * 0.002f);
    course.Y += stretch * (course.Y * 0.002f);
    const auto turn = float(rng::Between(-100, 99));
    course.X += turn * (-course.Y * 0.005f);
    // Reads the X that the line above has already turned, so this is not an exact rotation.
    // Working from the old X would change the flights.
    course.Y += course.X * (turn * 0.005f);
    return course;
}

void LaunchAskew(const UpdateContext& self) {
    const std::optional<RocketAim> aim = AimRocket(self);
    if (!aim || !HasHeadroom(self, aim->down))
        return;
    // Uses the length from before the wobble, so the stretch still shows in the speed: 15 becomes
    // about 12 to 18 before the turn.
    const float kick = 15.0f / aim->length;
    const Vec2 down = Wobbled(aim->down);
    self.part.life = rng::Between(18, 27);
    // Clears the mark that WantsToLaunch reads, so one neutron hit does not launch the rocket
    // twice.
    self.part.ctype = 0;
    self.part.vx -= kick * down.X;
    self.part.vy -= kick * down.Y;
}

Pixel RandomBurstColour() {
    Rgba colour;
    for (int* channel : {&colour.R, &colour.G, &colour.B})
        *channel = rng::Between(11, 255);
    return colour.ToPixel();
}

} // namespace

Element_FWRK::Element_FWRK() : Element(HeavyRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_FWRK";
    Name = "FWRK";
    Description = "Original version of fireworks, activated by heat/neutrons.";
    Colour = 0x666666;
    Properties |= PROP_LIFE_DEC;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Collision = 0;
    Gravity = 0.4f;
    Weight = 97;
    HeatConduct = 100;
    Update = &UpdateFunc;
}

int Element_FWRK::UpdateFunc(UpdateContext& self) {
    // A launch sets 27 at most, so a longer life did not come from LaunchAskew. It is put back to
    // 0, which makes the rocket ready to launch.
    constexpr int LongestFlight = 44;
    int& framesLeft = self.part.life;
    if (framesLeft == 1 || framesLeft == 2)
        return BurstRocket(self, RandomBurstColour());

    if (framesLeft == 0 && WantsToLaunch(self))
        LaunchAskew(self);
    else if (framesLeft > LongestFlight)
        framesLeft = 0;
    return 0;
}
