// A rule whose product is disabled loses the particle, or leaves it as it was, but it still makes
// every draw it makes when the product appears: the rest of the frame goes on as it would have.
#include "support/simulation/Scene.h"
#include "util/Random.h"

namespace {

// The position is fixed here because the prepare functions are plain function pointers, so their
// lambdas cannot capture it.
constexpr int X = 100;
constexpr int Y = 100;

struct Case {
    const char* name;
    int actor;   ///< updated, at (X, Y)
    int partner; ///< beside it on the right, or PT_NONE
    int product; ///< disabled in the second run
    // Tells which of the two particles is looked at afterwards. It may be true only where there is
    // a partner, since Run then dereferences it.
    bool partnerChanges;
    // Runs after both particles are placed and before the seed is set, so draws made here do not
    // count. The partner is null when there is none, and the pointer itself may be null.
    void (*prepare)(Simulation& sim, Particle& actor, Particle* partner);
    int productCtype = 0; ///< when not 0, the way of making the product that is wanted
};

void Press(Simulation& sim, Particle&, Particle*) {
    sim.PressureAt(X, Y) = 100;
}

const Case Cases[] = {
    {"tungsten burning in oxygen", PT_TUNG, PT_O2, PT_FIRE, false,
     [](Simulation&, Particle& tungsten, Particle*) { tungsten.temp = 3000; }},
    {"anti-air catching cold flame", PT_ANAR, PT_HFLM, PT_HFLM, false, nullptr},
    {"rime sparked into fog", PT_RIME, PT_METL, PT_FOG, false,
     [](Simulation& sim, Particle&, Particle*) {
         sim.PartCreate(CREATE_CHECKED, X + 1, Y, PT_SPRK);
     }},
    {"acid taking up steam", PT_ACID, PT_WTRV, PT_CAUS, false, nullptr},
    {"cold explosive set off", PT_C5, PT_HFLM, PT_HFLM, false, nullptr},
    {"burst TNT as smoke", PT_BANG, PT_NONE, PT_SMKE, false,
     [](Simulation&, Particle& tnt, Particle*) { tnt.tmp = 3; }},
    {"burst TNT as an ember", PT_BANG, PT_NONE, PT_EMBR, false,
     [](Simulation&, Particle& tnt, Particle*) { tnt.tmp = 3; }},
    {"fire burning out to smoke", PT_FIRE, PT_NONE, PT_SMKE, false,
     [](Simulation&, Particle& fire, Particle*) {
         fire.life = 1;
         fire.temp = 400;
     }},
    {"fire melting sand", PT_FIRE, PT_SAND, PT_LAVA, true,
     [](Simulation& sim, Particle& fire, Particle* sand) {
         Press(sim, fire, sand);
         sim.legacyHeat = true;
     }},
    {"fire lighting an explosive", PT_FIRE, PT_NITR, PT_FIRE, true, Press},
    {"fire burning thermite to metal", PT_FIRE, PT_THRM, PT_LAVA, true, nullptr, PT_BMTL},
    {"lightning striking plutonium", PT_LIGH, PT_PLUT, PT_NEUT, true, nullptr},
    {"vibranium bursting", PT_VIBR, PT_NONE, PT_EXOT, false,
     [](Simulation&, Particle& vibranium, Particle*) { vibranium.life = 1; }},
    {"iron rusting in liquid oxygen", PT_IRON, PT_LO2, PT_BMTL, false, nullptr},
    {"rust spreading to metal", PT_BMTL, PT_METL, PT_BMTL, true,
     [](Simulation&, Particle& rust, Particle*) { rust.tmp = 20; }},
    {"spark ionising noble gas", PT_NBLE, PT_NONE, PT_PLSM, false,
     [](Simulation& sim, Particle& gas, Particle*) {
         // This turns the gas itself into a spark. The reference still refers to the same
         // particle, so the life set next is that of the spark.
         sim.PartCreate(CREATE_CHECKED, X, Y, PT_SPRK);
         gas.life = 1;
     }},
};

struct DisabledProduct : Scene {
    struct Outcome {
        int type; ///< of the particle that changes
        int ctype;
        int nextDraw;
        float pressure;
    };

    Outcome Run(const Case& rule, unsigned seed, bool productEnabled) {
        // What an earlier run left behind would change the draws, so particles, pressure and heat
        // mode are put back before each run.
        for (int index = 0; index <= sim.lastActiveIndex; ++index)
            sim.PartKill(index);
        sim.PressureAt(X, Y) = 0;
        sim.legacyHeat = false;
        Particle& actor = Put(X, Y, rule.actor);
        Particle* partner = rule.partner ? &Put(X + 1, Y, rule.partner) : nullptr;
        if (rule.prepare)
            rule.prepare(sim, actor, partner);

        // The product is disabled only after the scene is laid, because in some rules it is also
        // the actor or the partner, as with PT_HFLM and PT_BMTL.
        sim.elements[rule.product].Enabled = productEnabled;
        // Seeding right before the update makes the draws depend on the update alone.
        rng::Seed(seed);
        Update(actor);
        const Particle& changed = rule.partnerChanges ? *partner : actor;
        // The draw that follows the update acts as a fingerprint: it matches between two runs only
        // if both took the same number of draws before it. Members in braces are evaluated from
        // left to right.
        const Outcome outcome{changed.type, changed.ctype, rng::Next(), sim.PressureAt(X, Y)};
        // Enabled again at once, since the next run has to be able to place it.
        sim.elements[rule.product].Enabled = true;
        return outcome;
    }
};

TEST_F(DisabledProduct, StillTakesTheDrawsOfTheRuleThatWouldHaveMadeIt) {
    for (const Case& rule : Cases) {
        SCOPED_TRACE(rule.name);
        unsigned seed = 1;
        const auto makesProduct = [&](const Outcome& outcome) {
            return outcome.type == rule.product &&
                   (!rule.productCtype || outcome.ctype == rule.productCtype);
        };
        // Most rules act by chance, so this looks for a seed with which the product appears. The
        // assertion below stops the test if none is found, as the comparison would then mean
        // nothing.
        while (seed < 5000 && !makesProduct(Run(rule, seed, true)))
            ++seed;
        const Outcome made = Run(rule, seed, true);
        ASSERT_TRUE(makesProduct(made));

        // Same seed and same scene, with the product disabled as the one difference. Any gap in
        // the next draw or the pressure therefore comes from how the refusal is handled.
        const Outcome refused = Run(rule, seed, false);
        EXPECT_NE(refused.type, rule.product);
        EXPECT_EQ(refused.nextDraw, made.nextDraw);
        EXPECT_EQ(refused.pressure, made.pressure);
    }
}

} // namespace
