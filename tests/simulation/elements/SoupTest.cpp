// Every element against every other, with values that only a hostile save would hold. Most of what
// this can find is reported by the sanitizers.
#include "simulation/FieldDescriptor.h"
#include "support/simulation/Scene.h"
#include "support/simulation/StoreCheck.h"
#include "util/Random.h"

#include <climits>
#include <cmath>

namespace {

struct Recipe {
    const char* name;
    // Cell of the field at the pot's top left. AnyCell() adds its random offset to this, and
    // MopUpSpills() measures spills from it.
    ui::Point corner; ///< of the pot, which touches two edges of the field
    int gravityMode;
    bool legacyHeat;
};

constexpr ui::Point PotSize{96, 72};
// Field size less pot size sets the pot flush against the right and bottom edges, so its contents
// meet the border as well as each other.
constexpr ui::Point FarCorner = ui::Point{FieldWidth, FieldHeight} - PotSize;

constexpr Recipe Recipes[] = {
    {"Falling", FarCorner, GRAVITY_VERTICAL, false},
    {"Radial", {0, 0}, GRAVITY_RADIAL, false},
    {"WeightlessWithLegacyHeat", {0, FarCorner.Y}, GRAVITY_OFF, true},
};

// GoogleTest finds this overload by argument type, and PrintToStringParamName() turns its output
// into the test name. Recipe names must therefore hold only letters, digits and underscores.
void PrintTo(const Recipe& recipe, std::ostream* out) {
    *out << recipe.name;
}

class ElementSoup : public Scene, public testing::WithParamInterface<Recipe> {
protected:
    static ui::Point AnyCell() {
        const int x = rng::Below(PotSize.X);
        const int y = rng::Below(PotSize.Y);
        return GetParam().corner + ui::Point{x, y};
    }

    // Half the draws take an extreme. The others start at -2 and run up to 12 or to PT_NUM, so
    // that small counters and element numbers come up often too.
    static double HostileValue() {
        constexpr double Extremes[] = {NAN, INFINITY, -INFINITY,    3e38, -3e38, INT_MAX, INT_MIN,
                                       1e6, -1e6,     MaxParticles, -1,   0,     256,     9999};
        if (rng::OneIn(2))
            return Extremes[rng::Below(std::size(Extremes))];
        return rng::Between(-2, rng::OneIn(2) ? 12 : PT_NUM);
    }

    /// A fixed Newtonian field: what the worker finds would depend on its timing.
    void DigGravityWell() {
        // The pull points to the middle of the pot and grows with distance: 40 cells to the left
        // of it, gravityX is 0.005 * 40 = 0.2, towards the right.
        const ui::Point centre = GetParam().corner + PotSize / 2;
        sim.gravity.enabled = true;
        for (int y = 0; y < FieldHeight; y += BlockSize) {
            for (int x = 0; x < FieldWidth; x += BlockSize) {
                sim.gravity.gravityX.AtCell(x, y) = 0.005f * float(centre.X - x);
                sim.gravity.gravityY.AtCell(x, y) = 0.005f * float(centre.Y - y);
            }
        }
    }

    /// A lump of each element, and sparks to set the machines among them going.
    void AddIngredients() {
        for (int type = 1; type < BuiltInElementCount; ++type) {
            const ui::Point at = AnyCell();
            sim.ClearRect(at.X, at.Y, 2, 1);
            sim.CreateBox(at.X, at.Y, at.X + 2, at.Y + 1, type);
            for (const int conductor : {PT_PSCN, PT_NSCN, PT_INST}) {
                if (!rng::OneIn(4))
                    continue;
                sim.PartCreate(CREATE_CHECKED, at.X + 3, at.Y, conductor);
                // Aimed at the cell just given a conductor, since a spark needs one to run in; the
                // two calls can't change places.
                sim.PartCreate(CREATE_CHECKED, at.X + 3, at.Y, PT_SPRK);
            }
        }
        for (int wall = WL_CONDUCTIVE; wall < WallTypeCount; ++wall) {
            const ui::Point at = AnyCell();
            sim.SetWallCell(at.X, at.Y, wall);
        }
    }

    void Spoil() {
        const auto fields = Particle::DescribeFields();
        for (int pokes = 0; pokes < 150; ++pokes) {
            // A poke at an empty cell is lost, so 150 is an upper bound on the fields changed in a
            // frame.
            const ui::Point at = AnyCell();
            const FieldDescriptor& field = fields[rng::Below(fields.size())];
            if (Particle* part = sim.ParticleAt(at.X, at.Y); part && part->type)
                field.Set(*part, HostileValue());
        }
    }

    /// Explosions would otherwise fill the field, and the test would take minutes.
    void MopUpSpills() {
        for (int index = 0; index <= sim.lastActiveIndex; ++index) {
            const ui::Point at{sim.parts[index].CellX(), sim.parts[index].CellY()};
            if (!at.IsInside(GetParam().corner, PotSize))
                sim.PartKill(index);
        }
    }

    void DrawAll() {
        StoredLooks stored;
        for (Particle& part : std::span(sim.parts).first(sim.lastActiveIndex + 1)) {
            const Element& element = sim.ElementOf(part.type);
            Look look = Look::Plain(element.Colour);
            // Spoil() has just run, so type and position may hold anything. The graphics function
            // is called only for a real element whose cell lies in the field.
            if (IsElementId(part.type) && element.Graphics && InField(part.CellX(), part.CellY()))
                element.Graphics({sim, part, part.CellX(), part.CellY(), true, stored}, look);
        }
    }
};

TEST_P(ElementSoup, LeavesTheStoreConsistent) {
    sim.gravityMode = GetParam().gravityMode;
    sim.legacyHeat = GetParam().legacyHeat;
    sim.ambientHeat = true;
    DigGravityWell();

    constexpr int Batches = 10;
    constexpr int FramesPerBatch = 30;
    for (int batch = 0; batch < Batches; ++batch) {
        AddIngredients();
        // Shows that the pot really was filled; with few particles the frames below would pass
        // without testing much.
        ASSERT_GT(sim.lastActiveIndex, 2 * BuiltInElementCount);
        for (int frame = 0; frame < FramesPerBatch; ++frame) {
            // Drawing comes between spoiling and stepping, so that the graphics functions meet the
            // raw values before an update can change or remove them. Spills go last, once the step
            // has thrown them out.
            Spoil();
            DrawAll();
            Step();
            MopUpSpills();
        }
        // Checked after 30 frames rather than after each, and fatal, since further batches on a
        // broken store would tell nothing new.
        ASSERT_TRUE(StoreIsConsistent(sim)) << "batch " << batch;
    }
}

INSTANTIATE_TEST_SUITE_P(Recipes, ElementSoup, testing::ValuesIn(Recipes),
                         testing::PrintToStringParamName());

} // namespace
