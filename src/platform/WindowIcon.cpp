/*
 * Builds the window's icon from lines of letters, each letter giving the colour of one pixel, and
 * hands it to SDL.
 */
#include "platform/WindowIcon.h"

#include "assets/WindowIconArt.h"
#include "util/Colour.h"

#include <SDL.h>
#include <array>

namespace {

constexpr int Side = 16;
constexpr int BitsPerPixel = 32;
// Each line takes 17 characters, one more than its letters, so the art has 272.
static_assert(assets::WindowIconArt.size() == Side * (Side + 1), "16 lines of 16 letters");

/// What the letters of assets/window-icon.txt stand for: a flask with sand settling in water.
constexpr ui::Colour ColourOf(char letter) {
    switch (letter) {
    case 'k': return {150, 170, 180}; // glass
    case 'g': return {70, 88, 100};   // its gleam
    case 'd': return {22, 28, 36};    // air
    case 's': return {255, 208, 120}; // sand
    case 'S': return {200, 148, 72};
    case 'w': return {48, 120, 230}; // water
    case 'W': return {32, 80, 180};
    // Any other letter gives a fully transparent pixel.
    default: return {0, 0, 0, 0};
    }
}

} // namespace

void SetWindowIcon() {
    std::array<ui::Colour, Side * Side> pixels;
    // The extra character of each line is stepped over: column 3 of row 2 is read at 37 and
    // written at 35.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            pixels[y * Side + x] = ColourOf(assets::WindowIconArt[y * (Side + 1) + x]);

    // The surface borrows `pixels` instead of copying them, so the array must outlive it. The
    // masks take red from the lowest byte and alpha from the highest.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceFrom(pixels.data(), Side, Side, BitsPerPixel, Side * sizeof(ui::Colour),
                                 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}
