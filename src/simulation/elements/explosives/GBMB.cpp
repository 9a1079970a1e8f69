/*
 * Waits for contact with something outside its exempt list, then starts a clock in `life` and
 * writes to the gravity map at its own cell until that runs out.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_GBMB::Element_GBMB() : Element(FallingBomb()) {
    Identifier = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    Description =
        "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Colour = 0x1144BB;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_GBMB::UpdateFunc(UpdateContext& self) {
    constexpr int PullFrames = 40;
    constexpr int PushFrames = 20;
    const auto setsOff = [](Neighbour other) {
        return !IsOneOf(other.type, PT_BOMB, PT_GBMB, PT_CLNE, PT_PCLN, PT_DMND);
    };

    int& framesLeft = self.part.life;
    if (framesLeft <= 0 && self.AnyNeighbour<1>(setsOff))
        framesLeft = PullFrames + PushFrames;
    // Life 60 down to 21 writes 20, and 20 down to 1 writes -80. The value is assigned, not added,
    // so it does not build up.
    if (framesLeft > 0)
        self.sim.gravity.massMap.AtCell(self.x, self.y) = framesLeft > PushFrames ? 20.0f : -80.0f;
    return 0;
}

LookHolds Element_GBMB::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.pixelMode |= self.part.life > 0 ? PMODE_SPARK : PMODE_FLARE;
    return LookHolds::ForParticle;
}
