#include "simulation/LifeTypes.h"
#include "simulation/elements/hidden/Hidden.h"

namespace {

/// The last Life types have more than two states, and show them.
constexpr int FirstShadedLifeType = 19;
constexpr int ShadedStateCount = 5;

/// By type and state. The first colour of a row also serves for any state beyond it.
constexpr Pixel LifeShades[LifeTypeCount - FirstShadedLifeType][ShadedStateCount] = {
    {0xFF0000, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0000}, // LOTE
    {0x00FF5A, 0x00FF5A, 0x006432, 0x00FF5A, 0x00FF5A}, // FRG2
    {0x000046, 0x0000E6, 0x0000BE, 0x000096, 0x000080}, // STAR
    {0x00FF00, 0x00FF00, 0x006400, 0x00FF00, 0x00FF00}, // FROG
    {0xFFFF00, 0x969600, 0xFFFF00, 0xFFFF00, 0xFFFF00}, // BRAN
};

Pixel LifeCellColour(int lifeType, int state) {
    if (lifeType < FirstShadedLifeType)
        return LifeTypes[lifeType].colour;
    return LifeShades[lifeType - FirstShadedLifeType]
                     [state > 0 && state < ShadedStateCount ? state : 0];
}

} // namespace

Element_LIFE::Element_LIFE() : Element(FixedSolid(SC_LIFE)) {
    Identifier = "DEFAULT_PT_LIFE";
    Name = "LIFE";
    Description = "Game Of Life! B3/S23";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    Hardness = 0;
    Temperature = 9000.0f;
    HeatConduct = 40;
    State = ST_NONE;
    Properties |= PROP_LIFE;
    Graphics = &GraphicsFunc;
}

LookHolds Element_LIFE::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (IsLifeType(self.part.ctype))
        look.colour =
            Rgba::FromPixel(LifeCellColour(self.part.ctype, self.part.tmp), look.colour.A);
    return LookHolds::ForParticle;
}
