/*
 * Checks how single particles turn into pixels: pixel modes, colour modes, decoration, stored
 * looks, fire, stick figures, soap and portals. Dress puts a look straight into the renderer's
 * cache, Put places a particle and Draw makes the frame, so expected colours depend on few inputs.
 * Tests that leave out Dress let the element's own colour or graphics function decide. The stencil
 * test works without a renderer and compares bulk painting with pixel-by-pixel mixing. The last
 * test feeds extreme values through every preset.
 */
#include "renderer/Studio.h"
#include "util/Random.h"

#include <climits>
#include <cmath>

using testing::ElementsAre;

namespace {

using ParticleDrawing = Studio;

// Blob mode is left out because it would put a halo around each particle and change the counts of
// lit pixels.
constexpr unsigned EveryMode = ~unsigned(PMODE_BLOB);

/// Makes the next flicker of a spark or a flare come out as `wanted`.
void RigFlicker(int wanted) {
    // Tries seeds until the first draw below 20 is the wanted one, then sets that seed again so
    // the renderer gets the same draw. `wanted` has to be a value that rng::Below(20) can return,
    // or the search would not end, and nothing else may draw a number before the frame is made.
    unsigned seed = 0;
    do
        rng::Seed(++seed);
    while (rng::Below(20) != wanted);
    rng::Seed(seed);
}

template <Mixing Mix>
void ExpectStencilMatchesSinglePixels(int strongest) {
    constexpr int Side = 7;
    std::array<int, Side * Side> alphas;
    // About one cell in five is Untouched, which the reference below skips. An alpha of 0 is
    // different: it still goes through the mix.
    for (int& alpha : alphas)
        alpha = rng::OneIn(5) ? Untouched : rng::Between(0, strongest);
    const Stencil<Mix, Side> stencil([&](int x, int y) { return alphas[y * Side + x]; });

    for (int round = 0; round < 300; round++) {
        Canvas painted(24, 20);
        for (Pixel& pixel : painted.Pixels())
            pixel = rng::Next() & 0xFFFFFF;
        Canvas expected = painted;
        const Rgba colour = Rgba::FromPixel(rng::Next());
        // The range starts a whole stencil to the left, so the rounds cover partial clipping as
        // well as complete misses. The same holds for the top.
        const int left = rng::Between(-Side, painted.Width());
        const int top = rng::Between(-Side, painted.Height());

        stencil.Paint(painted, left, top, colour);
        // The single-pixel functions get positions off the canvas as well, so the reference relies
        // on their own clipping.
        const auto mix = Mix == Mixing::Add ? &Canvas::AddPixel : &Canvas::BlendPixel;
        for (int i = 0; i < Side * Side; i++) {
            if (alphas[i] != Untouched)
                (expected.*mix)(left + i % Side, top + i / Side, colour.WithAlpha(alphas[i]));
        }
        ASSERT_TRUE(std::ranges::equal(painted.Pixels(), expected.Pixels())) << left << "," << top;
    }
}

} // namespace

TEST(Stencil, PaintsExactlyAsSinglePixelsWould) {
    // A fixed seed makes a failure repeatable. Adding is also tried with alphas of 256 and far
    // above it, blending up to 254.
    rng::Seed(1);
    ExpectStencilMatchesSinglePixels<Mixing::Blend>(254);
    ExpectStencilMatchesSinglePixels<Mixing::Add>(256);
    ExpectStencilMatchesSinglePixels<Mixing::Add>(1000);
}

TEST_F(ParticleDrawing, PixelModes) {
    struct Case {
        int pixelMode;
        int alpha;
        std::vector<int> rightwards; ///< greys from the particle's own pixel on
        int diagonal;
        int lit;
    };
    // PMODE_FLAT ignores alpha, so 10 still gives 255. Blending white at 128 gives 255 * 128 >> 8
    // = 127, and over a flat white pixel 254. Blend and add at 100 each give 99, together 198. The
    // stick figure flag draws nothing for an element that is not a figure.
    const Case cases[] = {
        {PMODE_NONE, 255, {0}, 0, 0},
        {PMODE_FLAT, 10, {255, 0}, 0, 1},
        {PMODE_BLEND, 128, {127, 0}, 0, 1},
        {PMODE_FLAT | PMODE_BLEND, 128, {254, 0}, 0, 1},
        {PMODE_BLEND | PMODE_ADD, 100, {198, 0}, 0, 1},
        {PMODE_GLOW, 255, {191, 99, 4, 4, 4, 4, 0}, 4, 97},
        {PMODE_BLUR, 0, {29, 46, 28, 19, 0}, 28, 25},
        {PMODE_SPARK, 255, {72, 11, 7, 4, 2, 1, 0}, 0, 21},
        {PMODE_FLARE, 255, {75, 55, 14, 12, 9, 8, 6}, 18, 57},
        {PMODE_LFLARE, 255, {75, 55, 17, 17, 17, 17, 17, 16}, 18, 882},
        {PMODE_FLAT | PSPEC_STICKMAN, 255, {0}, 0, 0},
    };
    renderer.SetRenderModes({EveryMode});
    // Far enough from the edges for the arms of the flares not to be clipped away at the pixels
    // compared.
    Put(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelMode);
        Dress({c.pixelMode, White.WithAlpha(c.alpha)});
        // Sparks and flares flicker at random, so the draw is fixed again for each case.
        RigFlicker(19);
        Draw();
        for (int i = 0; i < std::ssize(c.rightwards); i++) {
            EXPECT_EQ(screen.At(300 + i, 200), Grey(c.rightwards[i])) << i;
            // The pattern has to be the same upwards as to the right.
            EXPECT_EQ(screen.At(300, 200 - i), Grey(c.rightwards[i])) << i;
        }
        EXPECT_EQ(screen.At(299, 201), Grey(c.diagonal));
        EXPECT_EQ(LitPixels(), c.lit);
    }
}

TEST_F(ParticleDrawing, BlobModeHaloesEveryParticleAndClipsAtTheCorner) {
    renderer.SetRenderModes({RENDER_BLOB});
    Dress({PMODE_FLAT, White});
    Put(0, 0);
    Draw();
    // The halo is three by three pixels. At the corner four remain: the particle's own, two sides
    // at 222 and a diagonal at 111.
    EXPECT_THAT(Run(0, 0, 2), ElementsAre(Grey(255), Grey(222)));
    EXPECT_THAT(Run(0, 1, 2), ElementsAre(Grey(222), Grey(111)));
    EXPECT_EQ(LitPixels(), 4);
}

TEST_F(ParticleDrawing, ModesThatCannotBeDrawnFallBack) {
    struct Case {
        unsigned renderMode;
        int pixelMode;
        int centre;
        int lit;
    };
    // With fire modes switched off, FIRE_ADD falls back to a blend (255 * 128 >> 8 = 127) and
    // FIRE_BLEND to a flat pixel. Where just glow or blur is on, the look takes that shape, with
    // the 97 and 25 lit pixels that PixelModes counts for them.
    const Case cases[] = {{RENDER_BASC, FIRE_ADD, 127, 1},
                          {RENDER_BASC, FIRE_BLEND, 255, 1},
                          {RENDER_GLOW, FIRE_ADD, 95, 97},
                          {RENDER_BLUR, FIRE_BLEND, 29, 25}};
    Put(50, 50);
    for (const Case& c : cases) {
        renderer.SetRenderModes({c.renderMode});
        Dress({c.pixelMode, White.WithAlpha(128), White});
        Draw();
        EXPECT_EQ(screen.At(50, 50), Grey(c.centre));
        EXPECT_EQ(LitPixels(), c.lit);
    }
}

TEST_F(ParticleDrawing, ColourModesAndDecoration) {
    struct Case {
        unsigned colourMode;
        float temp;
        int life;
        std::uint32_t dcolour;
        Pixel expected;
    };
    // Decoration is ARGB and mixes with weights out of 256. 0x800000FF over 0xC86432 gives red 200
    // * 127 >> 8 = 99 (0x63) and blue (50 * 127 + 255 * 128) >> 8 = 152 (0x98). Heat and basic
    // colours ignore decoration, and heat wins over life. The gradient is added after decoration:
    // 254 + 15 stops at 255, while the two empty channels become 15 (0x0F).
    const Case cases[] = {
        {COLOUR_DEFAULT, 0, 0, 0, SitterColour},
        {COLOUR_DEFAULT, 0, 0, 0xFFFFFFFF, Grey(254)},
        {COLOUR_DEFAULT, 0, 0, 0x800000FF, 0x633198},
        {COLOUR_HEAT, 0, 0, 0xFFFFFFFF, 0x2B00FF},
        {COLOUR_HEAT, 24 * 9 + 4, 0, 0, 0x006AFF},
        {COLOUR_HEAT | COLOUR_LIFE, 9999, 0, 0, 0xFF00D4},
        {COLOUR_LIFE, 0, 0, 0, Grey(128)},
        {COLOUR_LIFE, 0, 4, 0, Grey(227)},
        {COLOUR_LIFE, 0, 16, 0, Grey(227)},
        {COLOUR_BASC, 0, 0, 0xFFFFFFFF, SitterColour},
        {COLOUR_GRAD, 71, 0, 0, SitterColour + Grey(15)},
        {COLOUR_GRAD, 71, 0, 0xFFFF0000, 0xFF0F0F},
    };
    Particle& part = Put(50, 50);
    for (const Case& c : cases) {
        renderer.SetColourMode(c.colourMode);
        part.temp = c.temp;
        part.life = c.life;
        part.dcolour = c.dcolour;
        Draw();
        EXPECT_EQ(screen.At(50, 50), c.expected) << "case " << &c - cases;
    }
}

TEST_F(ParticleDrawing, HeatColoursTurnFireIntoABlur) {
    renderer.SetColourMode(COLOUR_HEAT);
    Dress({FIRE_ADD, White, White});
    Put(50, 50);
    Draw();
    // The same count as PMODE_BLUR has in PixelModes, so no fire was spread around it.
    EXPECT_EQ(LitPixels(), 25);
}

TEST_F(ParticleDrawing, DecorationCanBeRefusedOrLimitedToBlack) {
    // A decoration of 3 per channel still counts as black and is drawn as pure black; one with 6
    // in red is refused and the element's colour shows.
    Put(50, 50).dcolour = 0xFF030303;
    Put(51, 50).dcolour = 0xFF060000;
    renderer.blackDecorations = true;
    Draw();
    EXPECT_THAT(Run(50, 50, 2), ElementsAre(0, SitterColour));

    renderer.decorationsEnabled = false;
    Draw();
    EXPECT_EQ(screen.At(50, 50), SitterColour);

    renderer.decorationsEnabled = true;
    // The black decoration would be allowed again here, so the result shows that NO_DECO refuses
    // it. Colour channels out of range are brought back to 0 to 255: 999 becomes 255 and -5
    // becomes 0.
    Dress({PMODE_FLAT | NO_DECO, {999, -5, 7}});
    Draw();
    EXPECT_EQ(screen.At(50, 50), 0xFF0007);
}

TEST_F(ParticleDrawing, HotMatterGlowsOnTopOfItsStoredLook) {
    Element& element = sim.elements[Sitter];
    element.Colour = Grey(64);
    element.Properties |= PROP_HOT_GLOW;
    element.HighTemperature = 1200;
    // The three share one element, and the last is too cool to glow. If the glow of the first went
    // into the stored look, the last would not come out as plain Grey(64).
    Put(50, 50).temp = 5000;
    Put(51, 50).temp = 800;
    Put(52, 50).temp = 400;
    Draw();
    EXPECT_THAT(Run(50, 50, 3), ElementsAre(0xFF5229, 0xC43601, Grey(64)));
}

TEST_F(ParticleDrawing, SkipsWhatIsOutsideOrUnderEnergy) {
    constexpr int Light = Sitter + 1;
    sim.elements[Light].Properties = TYPE_ENERGY;
    Dress({PMODE_FLAT, White}, Light);
    Put(50, 50, Light);
    // Put enters no map, so the energy particle is registered by hand. The sitter placed on the
    // same pixel afterwards must then stay hidden.
    sim.energyMap[50][50] = MapEntry(0, Light);
    Put(50, 50);
    // Positions are rounded: 611.4 becomes 611, the last column, while 611.5 becomes 612 and is
    // outside. A position that is not a number and a type of PT_NUM are skipped as well.
    Put(611.4f, 10);
    Put(611.5f, 11);
    Put(NAN, 12);
    Put(10, 13, PT_NUM);
    Draw();
    EXPECT_EQ(screen.At(50, 50), Grey(255));
    EXPECT_EQ(screen.At(611, 10), SitterColour);
    EXPECT_EQ(LitPixels(), 2);
}

TEST_F(ParticleDrawing, OnlyALookThatHoldsForTheElementIsStored) {
    Put(50, 50).life = 1;
    Put(51, 50).life = 2;
    Put(52, 50).life = 3;
    // The first look holds for its particle alone and is not kept. The second is stored for the
    // element, so the third particle gets blue 2 without its own life of 3 being asked for.
    sim.elements[Sitter].Graphics = [](const GraphicsContext& self, Look& look) {
        look.colour = {0, 0, self.part.life};
        return self.part.life == 2 ? LookHolds::ForElement : LookHolds::ForParticle;
    };
    Draw();
    EXPECT_THAT(Run(50, 50, 3), ElementsAre(1, 2, 2));
}

TEST_F(ParticleDrawing, AScriptDrawsEvenAnElementWithoutAGraphicsFunction) {
    sim.elements[Sitter].Graphics = nullptr;
    renderer.scriptedElements[Sitter] = true;
    // Adding the index shows that the script runs for each particle on a look that starts from the
    // element's colour: index 0 changes nothing, index 1 adds one to blue.
    renderer.scriptGraphics = [](const PlacedParticle& placed, Look& look) {
        look.colour.B += placed.index;
    };
    Put(50, 50);
    Put(51, 50);
    Draw();
    EXPECT_THAT(Run(50, 50, 2), ElementsAre(SitterColour, SitterColour + 1));
}

TEST_F(ParticleDrawing, FeedsFireByBlendingAndByAdding) {
    struct Case {
        int pixelMode;
        int alpha;
        int brightest;
    };
    const Case cases[] = {{FIRE_BLEND, 255, 94},
                          {FIRE_ADD, 255, 22},
                          {FIRE_BLEND | FIRE_ADD, 255, 105},
                          {FIRE_BLEND | FIRE_ADD, 1, 0},
                          {FIRE_ADD | PSPEC_STICKMAN, 255, 0}};
    // The pixel checked is the one above the particle, in the same fire block, and the particle
    // itself is black, so what is measured is the fire.
    Put(41, 42);
    for (const Case& c : cases) {
        // Fire builds up over frames; without this a case would include the light of the ones
        // before it.
        renderer.ClearAccumulation();
        Dress({c.pixelMode, Black, White.WithAlpha(c.alpha)});
        Draw();
        EXPECT_EQ(screen.At(41, 41), Grey(c.brightest)) << "case " << &c - cases;
    }
}

TEST_F(ParticleDrawing, StickFigures) {
    const auto pose = [](StickmanState& state, float x) {
        state.legs[StickmanState::Knee1].position = {x - 3, 56};
        state.legs[StickmanState::Foot1].position = {x - 3, 62};
        state.legs[StickmanState::Knee2].position = {x + 3, 56};
        state.legs[StickmanState::Foot2].position = {x + 3, 62};
    };
    for (int type : {PT_STKM2, PT_FIGH})
        Dress({PSPEC_STICKMAN}, type);
    Put(50, 50, PT_STKM2);
    pose(sim.stickman2, 50);
    sim.stickman2.element = Sitter;
    sim.stickman2.flying = true;
    sim.stickman2.command = StickmanState::Left;
    // 256 + 3 still leads to fighter 3, so a tmp beyond the low byte must not reach past the
    // fighters.
    Put(100, 50, PT_FIGH).tmp = 256 + 3;
    pose(sim.fighters[3], 100);
    Draw();

    EXPECT_THAT(Run(48, 48, 5), testing::Each(SitterColour));
    EXPECT_EQ(screen.At(47, 58), 0x6464FF);
    // The flying figure has a green foot at x 47 under the Left command, with its jet's glow on
    // both sides, while the other foot at x 53 is red. The fighter, which is not flying, has a
    // white foot.
    EXPECT_THAT(Run(46, 62, 3), ElementsAre(0xDE00DE, 0x00FF00, 0xDE00DE));
    EXPECT_EQ(screen.At(53, 62), 0xFF0000);
    EXPECT_THAT(Run(98, 49, 5), ElementsAre(0, 0x8080FF, 0, 0x8080FF, 0));
    EXPECT_EQ(screen.At(103, 62), Grey(255));

    // The expected picture is the frame just drawn plus the label, so hovering must change nothing
    // else.
    Graphics labelled = screen;
    labelled.DrawText(102 - 12, 50 - 12, "  0", White);
    renderer.mouseX = 102;
    renderer.mouseY = 50;
    Draw();
    EXPECT_TRUE(std::ranges::equal(screen.Pixels(), labelled.Pixels()));
}

TEST_F(ParticleDrawing, TouchingJetsGlowOverEachOther) {
    Dress({PSPEC_STICKMAN}, PT_STKM);
    Put(50, 50, PT_STKM);
    StickmanState& state = sim.stickman1;
    state.legs[StickmanState::Knee1].position =
        state.legs[StickmanState::Foot1].position = {50, 62};
    state.legs[StickmanState::Knee2].position =
        state.legs[StickmanState::Foot2].position = {51, 62};
    state.flying = true;
    Draw();
    // Each foot carries the other one's glow. Both feet therefore have to be painted before either
    // glow, or the second foot would cover what the first jet left on it.
    EXPECT_THAT(Run(50, 62, 2), ElementsAre(0xFE00DE, 0xFE00DE));
}

TEST_F(ParticleDrawing, SoapIsJoinedToItsPartner) {
    Dress({EFFECT_LINES, White}, PT_SOAP);
    Particle& soap = Put(50, 50, PT_SOAP);
    Put(59, 50, PT_SOAP);
    // A line from x 50 to 59 lights 10 pixels. A ctype of 3 instead of 7 means no line, and
    // partners of -1 or MaxParticles lie outside the particle array and must be ignored.
    for (const auto& [ctype, partner, lit] :
         {std::array{7, 1, 10}, {3, 1, 0}, {7, -1, 0}, {7, MaxParticles, 0}}) {
        soap.ctype = ctype;
        soap.tmp = partner;
        Draw();
        EXPECT_EQ(LitPixels(), lit);
    }
}

TEST_F(ParticleDrawing, PortalsShowOrbitsAndTheirChannel) {
    renderer.SetRenderModes({RENDER_EFFE});
    Dress({EFFECT_GRAVIN | EFFECT_DBGLINES, White}, PT_PRTI);
    Dress({PMODE_NONE}, PT_PRTO);
    Particle& portal = Put(50, 50, PT_PRTI);
    portal.life = 0x80'40; // 4 and 8 cells away; the other two specks are on the portal itself
    portal.ctype = 0x40'00;
    // Hovering finds the portal through this map, which Put leaves empty.
    sim.pmap[50][50] = MapEntry(0, PT_PRTI);
    Put(40, 50, PT_PRTO);
    // The higher temperature puts this exit on another channel, so no line may lead to it.
    Put(50, 40, PT_PRTO).temp = 500;
    renderer.mouseX = renderer.mouseY = 50;
    Draw();
    EXPECT_EQ(screen.At(54, 50), Grey(190));
    EXPECT_EQ(screen.At(50, 57), Grey(126));
    EXPECT_EQ(LitPixels(), 2);

    renderer.debugLines = true;
    Draw();
    EXPECT_THAT(Run(40, 50, 11), testing::Each(0xC0C0C0));
    // The line from x 40 to 50 takes 11 pixels, on top of the two specks. With DISPLAY_PERS on,
    // the line is left out again.
    EXPECT_EQ(LitPixels(), 2 + 11);

    renderer.AddDisplayMode(DISPLAY_PERS);
    Draw();
    EXPECT_EQ(LitPixels(), 2);
}

// The sanitizers are the judges of this one.
TEST_F(ParticleDrawing, SurvivesAnyValueInAnyField) {
    // Both arrays are walked with one index and need the same length.
    const float floats[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e9f, -800, 0};
    const int ints[] = {INT_MIN, INT_MAX, -1, 7, MaxParticles, 1 << 30, 0};
    renderer.gravityFieldShown = renderer.debugLines = sim.ambientHeat = true;
    renderer.mouseX = FieldWidth - 1;
    sim.wallMap[0][0] = WL_STREAMLINE;
    for (std::size_t i = 0; i < std::size(floats); i++) {
        const float real = floats[i];
        const int whole = ints[i];
        for (int type : {int(PT_STKM), int(PT_FIGH), int(PT_SOAP), Sitter}) {
            // Figures get every mode bit. Other types go without the stick figure flag, so that
            // their remaining modes are drawn.
            const int pixelMode = IsFigure(type) ? -1 : ~PSPEC_STICKMAN;
            Dress({pixelMode, {whole, whole, 9, whole}, {whole, 9, whole, whole}}, type);
            sim.elements[type].Properties = PROP_HOT_GLOW;
            sim.elements[type].HighTemperature = real;
            // The assignment replaces the whole particle, so Put merely supplies a slot. These two
            // sit in opposite corners of the field, where halos, flares and lines run over the
            // edges; the third has the extreme value as its position.
            Put(0, 0) = {type, whole, whole, FieldWidth - 1, 0, real, real, real, {}, 0, whole};
            Put(0, 0) = {type, whole, 7, 0, FieldHeight - 1, 0, 0, 300, {}, 0, 2, 0, 0x80FFFFFF};
            Put(real, real, type);
        }
        sim.stickman1 = {.element = whole, .flying = true};
        sim.stickman1.legs.fill({{real, -real}});
        for (auto* grid : {&sim.air.pressure, &sim.air.velocityX, &sim.air.airHeat,
                           &sim.gravity.gravityX, &sim.gravity.gravityY})
            grid->Fill(real);
        sim.signs = {Sign("{t}", whole, whole, whole)};
        sim.empFlash = renderer.gridSize = whole;
        renderer.PrepareFireKernel(real);
        for (const RenderPreset& preset : RenderPresets()) {
            renderer.ApplyPreset(preset);
            Draw();
            // A pixel above Grey(255) would have bits set beyond its three colour channels.
            ASSERT_LE(std::ranges::max(screen.Pixels()), Grey(255)) << preset.Caption << " " << i;
        }
    }
}
