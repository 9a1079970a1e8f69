// What a particle draws beyond its own pixel: halos, rays, orbits, links and stick figures.
#include "graphics/Graphics.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"
#include "util/Random.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr auto Blob = MakeRing(223, 112);

// The centre, where the sum is 0, is left out because DrawGlow paints it itself.
constexpr auto GlowHalo = MakeHalo<Mixing::Add, 5>(
    [](int dx, int dy) { return dx + dy > 0 && dx + dy < 8 ? 1 : Untouched; });

// Blending rounds each time, so these three cannot be folded into one.
constexpr auto BlurCore =
    MakeHalo<Mixing::Blend, 1>([](int dx, int dy) { return dx + dy <= 1 ? 30 : Untouched; });
constexpr auto BlurHalo = MakeHalo<Mixing::Blend, 3>(
    [](int dx, int dy) { return dx + dy >= 1 && dx + dy <= 3 ? 20 : Untouched; });
constexpr auto BlurRim =
    MakeHalo<Mixing::Blend, 2>([](int dx, int dy) { return dx + dy == 2 ? 10 : Untouched; });

/// The four points `distance` away along the axes.
void AddCross(Canvas& target, int x, int y, int distance, Rgba colour) {
    // At distance 0 all four are the same pixel, which then gets the colour four times.
    target.AddPixel(x + distance, y, colour);
    target.AddPixel(x - distance, y, colour);
    target.AddPixel(x, y + distance, colour);
    target.AddPixel(x, y - distance, colour);
}

// At full alpha the particle's pixel is added with 192 and its four neighbours with 96. Both
// shrink in proportion to the alpha.
void DrawGlow(Canvas& target, int x, int y, Rgba colour) {
    target.AddPixel(x, y, colour.WithAlpha(colour.A * 192 / 255));
    AddCross(target, x, y, 1, colour.WithAlpha(colour.A * 96 / 255));
    // The halo's alphas are all 1, so its strength travels in the colour.
    const int alpha = colour.A / 51;
    // The factor runs from 0 to 5: an alpha of 255 makes the colour five times as strong, and one
    // below 51 turns it black, so that the halo adds nothing.
    GlowHalo.PaintAround(target, x, y, {colour.R * alpha, colour.G * alpha, colour.B * alpha});
}

// Where the shapes overlap, a pixel is blended twice: the centre with 30, a sum of 1 with 30 and
// then 20, a sum of 2 with 20 and then 10, and a sum of 3 with 20.
void DrawBlur(Canvas& target, int x, int y, Rgba colour) {
    BlurCore.PaintAround(target, x, y, colour);
    BlurHalo.PaintAround(target, x, y, colour);
    BlurRim.PaintAround(target, x, y, colour);
}

struct Rays {
    int start;      ///< pixels from the particle
    float strength; ///< the alpha at the start
    float falloff;  ///< the share of it that is left after each pixel
};

// Draws four rays at once, one cross per step outwards, until the strength is down to 0.5. The
// falloff must be below 1 or the loop would not end. A strength of 9 that keeps two thirds gives
// 9, 6, 4, 2.7, 1.8, 1.2, 0.8 and 0.5, so eight steps.
void DrawRays(Canvas& target, const PlacedParticle& source, Rgba colour, Rays rays) {
    for (int distance = rays.start; rays.strength > 0.5f; distance++) {
        // A spark's strength grows with the particle's life and has no upper limit of its own, so
        // the alpha is capped here.
        colour.A = std::min(ToInt(rays.strength), StrongestAlpha);
        AddCross(target, source.x, source.y, distance, colour);
        rays.strength = Rounded(rays.strength * rays.falloff);
    }
}

int Flicker() {
    return rng::Below(20);
}

// The rays start on the particle itself, so its own pixel is brightened four times in the first
// step.
void DrawSpark(Canvas& target, const PlacedParticle& source, Rgba colour) {
    const float strength = Rounded(4.0f * source.part.life + Flicker());
    DrawRays(target, source, colour, {0, strength, 0.6666667f});
}

// Faster particles flare more strongly: a velocity of (2, -1) has speed 3 and gives 51 plus the
// flicker, up to 255. The same strength feeds both the square around the particle and the rays.
void DrawFlare(Canvas& target, const PlacedParticle& source, Rgba colour, float falloff) {
    const float speed = Rounded(std::abs(source.part.vx) + std::abs(source.part.vy));
    const float strength = ClampFloat(Rounded(Flicker() + Rounded(17 * speed)), 0, 255);
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            // The centre gets 4 times the strength, the sides 2 times and the corners once. At a
            // strength of 100 that is 400, cut to 255, then 200 and 100.
            const int boost = 4 >> (std::abs(dx) + std::abs(dy));
            colour.A = ClampToByte(ToInt(boost * strength));
            target.BlendPixel(source.x + dx, source.y + dy, colour);
        }
    }
    DrawRays(target, source, colour, {1, strength, falloff});
}

/// The specks that circle a portal. They pass behind particles of the type `portal`.
void DrawOrbits(Canvas& target, const Simulation& sim, const PlacedParticle& centre, Rgba colour,
                int portal) {
    // A step count of 255 comes to 6.275 radians, just short of a full turn.
    constexpr double RadiansPerStep = 0.024609141870553557;
    // Sixteen steps make one cell, so a radius of 160 lies 10 cells out.
    constexpr double CellsPerStep = 0.0625;
    const auto [radii, angles] = Simulation::UnpackOrbitBytes(centre.part);
    for (std::size_t i = 0; i < radii.size(); i++) {
        const double angle = angles[i] * RadiansPerStep;
        const int x = centre.x + ToInt(std::cos(angle) * CellsPerStep * radii[i]);
        const int y = centre.y + ToInt(std::sin(angle) * CellsPerStep * radii[i]);
        // The position is checked before it is used as an index into pmap. Specks fade with
        // distance: a radius of 160 leaves an alpha of 95.
        if (x > 0 && y > 0 && InField(x, y) && sim.pmap[y][x].Type() != portal)
            target.AddPixel(x, y, colour.WithAlpha(255 - radii[i]));
    }
}

// Joins a particle to all its partners on the same channel, which follows from the temperature.
// The two portal types are partners of each other, and any other type is its own. Each call walks
// through all particles up to the last active one.
void DrawChannelLines(Canvas& target, const Simulation& sim, const PlacedParticle& from) {
    const int type = from.part.type;
    const int partner = type == PT_PRTI ? PT_PRTO : type == PT_PRTO ? PT_PRTI : type;
    if (partner == PT_NONE)
        return;
    const int channel = ChannelOf(from.part.temp);
    for (int index = 0; index <= sim.lastActiveIndex; index++) {
        const Particle& other = sim.parts[index];
        if (other.type == partner && ChannelOf(other.temp) == channel)
            target.XorLine(from.x, from.y, other.CellX(), other.CellY());
    }
}

// Draws the line from one bubble to the particle that its tmp names, so each bubble adds one link
// of the chain. All three bits must be set in ctype, and tmp must be a valid index before it is
// used as one.
void DrawSoapLink(Canvas& target, const Simulation& sim, const PlacedParticle& soap, Rgba colour) {
    constexpr int LinkedBubble = 1 | SoapLinkedForward | SoapLinkedBack;
    const int next = soap.part.tmp;
    if ((soap.part.ctype & LinkedBubble) == LinkedBubble && next >= 0 && next < MaxParticles)
        target.DrawLine(soap.x, soap.y, sim.parts[next].CellX(), sim.parts[next].CellY(), colour);
}

/// Half the side of a figure's head, which is drawn around its particle.
constexpr int HeadRadius = 2;
constexpr int HeadSide = 2 * HeadRadius + 1;
/// Where the legs start, below the particle.
constexpr int HipDrop = HeadRadius + 1;

// The mask keeps a fighter's index within 0 to 255. Whatever is neither PT_FIGH nor PT_STKM gets
// the second player's state, so callers must pass a figure.
const StickmanState& StateOfFigure(const Simulation& sim, const Particle& head) {
    if (head.type == PT_FIGH)
        return sim.fighters[head.tmp & 0xFF];
    return head.type == PT_STKM ? sim.stickman1 : sim.stickman2;
}

void DrawHealth(Canvas& target, int mouseX, int mouseY, int health) {
    char label[16];
    std::snprintf(label, sizeof label, "%3d", health);
    // The number is padded to three characters, and the blanks in front push its digits to the
    // right. Shorter numbers therefore start further left: 45 starts 10 pixels left of the mouse,
    // 100 only 8.
    const int indent = health >= 100 ? 8 : health >= 10 ? 10 : 12;
    target.DrawText(mouseX - indent, mouseY - Graphics::LineHeight, label, White);
}

void DrawHead(Canvas& target, const PlacedParticle& head, Rgba colour) {
    const int x = head.x;
    const int y = head.y;
    if (head.part.type != PT_FIGH)
        return target.DrawRect(x - HeadRadius, y - HeadRadius, HeadSide, HeadSide, colour);
    // A fighter's head is a diamond: four lines join the points 2 to the left and right of the
    // particle to those 2 above and below it.
    for (int tipX : {x - HeadRadius, x + HeadRadius}) {
        for (int tipY : {y - HeadRadius, y + HeadRadius})
            target.DrawLine(tipX, y, x, tipY, colour);
    }
}

// Joint positions are places in the field and not offsets from the head. Both legs start from the
// same point, one row below the head.
void DrawLegs(Canvas& target, const PlacedParticle& head, const StickmanState& state, Rgba colour) {
    using enum StickmanState::JointId;
    const auto at = [&](int joint) {
        const Vec2 position = state.legs[joint].position;
        return ui::Point{ToInt(position.X), ToInt(position.Y)};
    };
    const auto drawLeg = [&](ui::Point knee, ui::Point foot) {
        target.DrawLine(head.x, head.y + HipDrop, knee.X, knee.Y, colour);
        target.DrawLine(knee.X, knee.Y, foot.X, foot.Y, colour);
    };
    const auto drawJet = [&](ui::Point foot, int key) {
        // Up fires both jets, and a sideways key just the one it is paired with. A firing jet is
        // green, an idle one red.
        const bool firing = state.command & (key | StickmanState::Up);
        target.BlendPixel(foot.X, foot.Y, firing ? Rgba{0, 255, 0} : Rgba{255, 0, 0});
    };

    drawLeg(at(Knee1), at(Foot1));
    drawLeg(at(Knee2), at(Foot2));
    if (state.flying) {
        // Both jets are lit before their glow, which spills onto the other foot when they touch.
        drawJet(at(Foot1), StickmanState::Left);
        drawJet(at(Foot2), StickmanState::Right);
        for (const int foot : {Foot1, Foot2})
            Blob.PaintAround(target, at(foot).X, at(foot).Y, {255, 0, 255});
    }
}

} // namespace

// Returns false in one case, when the stickman mode is set on a particle that is not a figure. For
// a figure, `look` may come back with another colour, since DrawStickman writes to it.
bool Renderer::DrawBody(Canvas& target, const PlacedParticle& placed, Look& look) const {
    if ((look.pixelMode & EFFECT_LINES) && placed.part.type == PT_SOAP)
        DrawSoapLink(target, world, placed, look.colour);
    if (!(look.pixelMode & PSPEC_STICKMAN))
        return true;
    if (!IsFigure(placed.part.type))
        return false;
    DrawStickman(target, placed, look);
    return true;
}

void Renderer::DrawStickman(Canvas& target, const PlacedParticle& head, Look& look) const {
    constexpr Pixel EmptyHanded = 0x8080FF;
    constexpr Rgba SecondPlayerLegs{100, 100, 255};

    const ui::Point headCorner{head.x - HeadRadius, head.y - HeadRadius};
    // The health shows while the mouse is within the 5 by 5 square of the head. It is drawn first,
    // so the figure covers it where they meet.
    if (ui::Point{mouseX, mouseY}.IsInside(headCorner, {HeadSide, HeadSide}))
        DrawHealth(target, mouseX, mouseY, head.part.life);

    const StickmanState& state = StateOfFigure(world, head.part);
    Rgba legs = look.colour.WithAlpha(255);
    // In the heat view the whole figure keeps the colour it came with. In the others the head
    // takes the colour of the element it holds, and the legs tell the second player from the rest.
    if (colourMode != COLOUR_HEAT) {
        const int held = state.element;
        const Pixel heldColour = IsElementId(held) ? world.elements[held].Colour : EmptyHanded;
        // The alpha that came in is kept for the caller, while the head itself is drawn opaque.
        look.colour = Rgba::FromPixel(heldColour, look.colour.A);
        legs = head.part.type == PT_STKM2 ? SecondPlayerLegs : White;
    }
    DrawHead(target, head, look.colour.WithAlpha(255));
    DrawLegs(target, head, state, legs);
}

// The modes are separate bits, so several effects can pile up on one particle, in this order. The
// blob has to be first, because it overwrites the particle's pixel where the glow adds to it.
void Renderer::DrawEffects(Canvas& target, const PlacedParticle& placed, const Look& look) const {
    const int mode = look.pixelMode;
    const Rgba colour = look.colour;
    if (mode & PMODE_BLOB) {
        target.At(placed.x, placed.y) = colour.ToPixel();
        Blob.PaintAround(target, placed.x, placed.y, colour);
    }
    if (mode & PMODE_GLOW)
        DrawGlow(target, placed.x, placed.y, colour);
    if (mode & PMODE_BLUR)
        DrawBlur(target, placed.x, placed.y, colour);
    if (mode & PMODE_SPARK)
        DrawSpark(target, placed, colour);
    if (mode & PMODE_FLARE)
        DrawFlare(target, placed, colour, 0.8333333f);
    // The slower falloff makes the rays far longer: from a strength of 100 they reach about 530
    // pixels, against about 30 for PMODE_FLARE.
    if (mode & PMODE_LFLARE)
        DrawFlare(target, placed, colour, 0.990099f);
    // Each kind of portal names its own type, so that its specks pass behind portals of the same
    // kind.
    if (mode & EFFECT_GRAVIN)
        DrawOrbits(target, world, placed, colour, PT_PRTI);
    if (mode & EFFECT_GRAVOUT)
        DrawOrbits(target, world, placed, colour, PT_PRTO);
    // The lines are drawn just for the particle under the mouse, which also limits the walk
    // through all particles to that one.
    if ((mode & EFFECT_DBGLINES) && debugLines && !(displayMode & DISPLAY_PERS) &&
        placed.x == mouseX && placed.y == mouseY)
        DrawChannelLines(target, world, placed);
}
