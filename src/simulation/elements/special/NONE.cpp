/*
 * Defines the empty element, which erases, and draws a red cross as its icon.
 */
#include "simulation/elements/special/Special.h"

#include "graphics/ImageBuffer.h"

Element_NONE::Element_NONE() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_NONE";
    Name = "";
    Description = "Erases particles.";
    Colour = 0x000000;
    State = ST_NONE;
    // Clears whatever flags the fixed solid brought along.
    Properties = 0;
    AirLoss = 1;
    HeatConduct = 0;
    IconMaker = &MakeIcon;
}

ImageBuffer Element_NONE::MakeIcon(int /*toolId*/, int width, int height) {
    constexpr int TopRow = 3;
    constexpr Rgba Red{254, 0, 0};
    ImageBuffer icon(width, height);
    // For a width of 26, rows 3 to 10 are drawn. One stroke, two pixels wide, runs right from
    // column 9 and the other runs left from column 17.
    for (int row = TopRow; row < (width - 4) / 2; ++row) {
        for (const int column : {6 + row, 7 + row, 19 - row, 20 - row})
            icon.BlendPixel(column, row, Red);
    }
    return icon;
}
