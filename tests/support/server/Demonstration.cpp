/*
 * Fills a Community with content to try the online screens on. Each scene function names the
 * element for one cell, with y growing downwards from the middle of the field. Build runs a scene
 * over the field and serialises the resulting simulation into save data. AddDemonstration
 * registers the users, installs DrawThumbnail as the thumbnail hook and adds the saves.
 */
#include "support/server/Demonstration.h"

#include "renderer/SaveRenderer.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/saves/GameSave.h"
#include "support/server/Community.h"
#include "support/server/Pictures.h"

#include <cmath>
#include <numbers>

namespace {

/// The element in the cell (x, y), measured from the middle of the field.
using Scene = int (*)(int x, int y);

int Hourglass(int x, int y) {
    // The distance from the inner face of the glass, negative outside it. At y = 60 it is 43 -
    // |x|: hollow up to 43, glass from 44 to 49, nothing from 50 on.
    const int inside = 3 + std::abs(y) * 2 / 3 - std::abs(x);
    if (std::abs(y) > 160 || inside < -6)
        return PT_NONE;
    // Tested before the glass, so that the caps are solid wood across the whole width.
    if (std::abs(y) > 152)
        return PT_WOOD;
    // Sand fills just the upper bulb; the neck and the lower bulb start empty.
    return inside < 0 ? PT_GLAS : y < -10 && y > -120 ? PT_SAND : PT_NONE;
}

int Volcano(int x, int y) {
    // How far the cell lies below the slope, which falls 9 cells for every 10 sideways. The cut at
    // y > -70 takes the tip off: in the first row, y = -69, the rock reaches 45 cells to each
    // side.
    const int depth = y + 110 - std::abs(x) * 9 / 10;
    if (y > 180)
        return PT_BRCK;
    // Lava fills a shaft 27 cells wide and a chamber around y = 120. Doubling the vertical
    // distance flattens the chamber to an ellipse, 90 cells to each side but 45 up and down.
    if (y > -70 && depth > 0)
        return std::abs(x) < 14 || std::hypot(x, (y - 120) * 2) < 90 ? PT_LAVA : PT_BRCK;
    return PT_NONE;
}

int Lagoon(int x, int y) {
    // The height of the sand: 165 in the middle, the deepest point, and about -48 at |x| = 294,
    // well above the water line at 50. The sand thus forms both shores.
    const double bed = 120 + 45 * std::cos(x / 90.0) - x * x / 700.0;
    if (y > 180 || std::abs(x) > 294)
        return y > -20 ? PT_BRCK : PT_NONE;
    if (y > bed)
        return PT_SAND;
    // The oil is a layer of ten cells, 41 to 50, on top of the water.
    return y > 50 ? PT_WATR : y > 40 ? PT_OIL : PT_NONE;
}

int Orchard(int x, int y) {
    // The distance from the nearest trunk, -58 to 57. Trunks stand at every multiple of 116, and
    // adding 406 keeps the left side of % from going negative for x down to -406.
    const int fromTrunk = (x + 406) % 116 - 58;
    if (y > 150)
        return PT_BRCK;
    // Leaves five whole trees, the outermost at -232 and 232. The crowns of the next ones would
    // begin at |x| = 299.
    if (std::abs(x) > 290)
        return PT_NONE;
    if (std::abs(fromTrunk) < 7 && y > 0)
        return PT_WOOD;
    return std::hypot(fromTrunk, y + 10) < 50 ? PT_PLNT : PT_NONE;
}

int Coil(int x, int y) {
    constexpr double Pitch = 24;
    const double radius = std::hypot(x, y);
    // A whole turn adds one Pitch, so a band of constant remainder winds outwards as a spiral.
    // Straight to the right the metal covers radii 24 to 31, then 48 to 55. Where atan2 jumps from
    // pi to -pi the sum changes by exactly one Pitch, which fmod hides.
    const double wound = radius + Pitch * (1 + std::atan2(y, x) / (2 * std::numbers::pi));
    if (radius < 14)
        return PT_BTRY;
    return radius < 170 && std::fmod(wound, Pitch) < 8 ? PT_METL : PT_NONE;
}

// Leaves a margin of one block empty on every side. A scene's PT_NONE counts as false, so no
// particle is made for it.
Bytes Build(Scene scene) {
    const auto sim = std::make_unique<Simulation>();
    for (int y = BlockSize; y < FieldHeight - BlockSize; ++y)
        for (int x = BlockSize; x < FieldWidth - BlockSize; ++x)
            if (const int type = scene(x - FieldWidth / 2, y - FieldHeight / 2))
                sim->PartCreate(CREATE_CHECKED, x, y, type);
    // Fresh lava glows white; it takes on colour as its life runs down.
    for (Particle& part : sim->parts)
        if (part.type == PT_LAVA)
            part.life = 1;
    return sim->SaveWhole()->Serialise();
}

// Whatever fails here, from reading the file to a Render without a result, whose value() throws,
// ends in the plain thumbnail, so a broken save still gets a picture.
ImageBuffer DrawThumbnail(const Bytes& file) {
    try {
        GameSave save(file);
        ImageBuffer picture = SaveRenderer::Instance().Render(save, true, true).value();
        picture.Resize(ThumbnailWidth, ThumbnailHeight, true, true);
        return picture;
    } catch (const std::exception&) {
        return PlainThumbnail();
    }
}

void AddUsers(Community& community) {
    const auto add = [&](const char* name, int age, const char* location, const char* biography) {
        UserInfo& profile = community.AddUser(name, DemonstrationPassword).profile;
        profile.Age = age;
        profile.Location = location;
        profile.Biography = biography;
    };
    add(DemonstrationUser, 30, "This computer", "Here to try things out.");
    add("marram", 41, "The dunes", "I build clocks that run once.");
    add("tuff", 19, "Under the hill", "If it melts, I have melted it.");
}

} // namespace

void AddDemonstration(Community& community) {
    AddUsers(community);
    community.dailyMessage = "A stand-in server: it forgets everything when it stops.";
    community.drawThumbnail = DrawThumbnail;
    community.scripts["demo/hello"] = "tml.log('Hello from the stand-in server')\n";

    community.AddSave(
        {.author = "marram",
         .name = "Hourglass",
         .description = "Glass, wood and sand. Turn it over when it has run out.",
         .data = Build(Hourglass),
         .tags = {"sand", "clock"},
         .comments = {{"tuff", "Try it with lava."}, {"marram", "I did. It is no longer a clock."}},
         .views = 412,
         .votesUp = 58,
         .votesDown = 3});
    // Each save from here on has a lower vote balance (55, 12, 4, 2, 0) but a later date, so
    // sorting by date reverses the order that sorting by votes gives.
    community.AddSave({.author = "tuff",
                       .name = "Volcano",
                       .description = "Drop some water down the shaft and stand back.",
                       .data = Build(Volcano),
                       .tags = {"lava", "landscape"},
                       .comments = {{DemonstrationUser, "The chamber stays hot for ages."}},
                       .views = 230,
                       .votesUp = 21,
                       .votesDown = 9});
    community.AddSave({.author = "marram",
                       .name = "Lagoon with an oil slick",
                       .description = "How would you clean it up?",
                       .data = Build(Lagoon),
                       .tags = {"water", "sand", "landscape"},
                       .views = 97,
                       .votesUp = 7,
                       .votesDown = 3});
    community.AddSave({.author = DemonstrationUser,
                       .name = "Orchard",
                       .description = "Water it, or burn it.",
                       .data = Build(Orchard),
                       .tags = {"plant", "landscape"},
                       .views = 15,
                       .votesUp = 2});
    // Not published: an ordinary search leaves it out, and the category "by:demo" shows it to its
    // signed-in author alone.
    community.AddSave({.author = DemonstrationUser,
                       .name = "Coil",
                       .description = "A battery and a long way round.",
                       .data = Build(Coil),
                       .published = false,
                       .tags = {"electronics"}});
}
