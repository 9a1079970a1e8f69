/*
 * Gives a test its own simulation and short ways to fill it, run it and look into it. `Put` and
 * `Fill` write to the particle store, `Step` runs whole frames, and `Update` and `LookOf` call a
 * single function of an element outside any frame. Lookups by cell go through the simulation's
 * maps, whereas `Count` and `Find` scan the store itself, so the two can differ while a map is
 * stale.
 */
#include "support/simulation/Scene.h"

#include "simulation/UpdateContext.h"
#include "support/simulation/StoreCheck.h"
#include "util/Random.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string CellName(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

MapEntry OccupantOf(const Simulation& sim, int x, int y) {
    // An entry that is zero means an empty cell. The ordinary particle hides an energy particle in
    // the same cell.
    return sim.pmap[y][x] ? sim.pmap[y][x] : sim.energyMap[y][x];
}

} // namespace

// `sim` refers into `owned`, which must therefore stay declared before it: members are initialised
// in the order of their declaration.
Scene::Scene() : owned(std::make_unique<Simulation>()), sim(*owned) {
    rng::Seed(1);
}

void Scene::TearDown() {
    EXPECT_TRUE(StoreIsConsistent(sim));
}

Particle& Scene::Put(int x, int y, int type) {
    const int index = sim.PartCreate(CREATE_FORCED, x, y, type);
    if (index < 0)
        throw std::runtime_error("cannot create type " + std::to_string(type) + " at " +
                                 CellName(x, y));
    return sim.parts[index];
}

void Scene::Fill(int left, int top, int right, int bottom, int type) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            Put(x, y, type);
    }
}

void Scene::FillWall(int left, int top, int right, int bottom, WallId wall) {
    sim.CreateWallBox(left, top, right, bottom, wall);
}

void Scene::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        sim.StepFrame();
}

int Scene::Update(Particle& part) {
    // The update function gets its surroundings from the context, so the two neighbour counts, 0
    // at first, are filled in before it is called. They come from the maps as they stand, without
    // a rebuild.
    UpdateContext self{{part, IndexOf(part), part.CellX(), part.CellY()}, sim, 0, 0};
    self.ForEachOffset<1>([&](int dx, int dy) {
        self.emptyNeighbours += !self.EntryAt(dx, dy);
        self.otherNeighbours += self.EntryAt(dx, dy).Type() != part.type;
    });
    const ElementUpdateFunc update = sim.ElementOf(part.type).Update;
    if (!update)
        throw std::runtime_error("type " + std::to_string(part.type) + " has no update function");
    return update(self);
}

Look Scene::LookOf(Particle& part) {
    const Element& element = sim.ElementOf(part.type);
    // An element without a graphics function keeps this plain look.
    Look look = Look::Plain(element.Colour);
    StoredLooks stored;
    if (element.Graphics)
        element.Graphics({sim, part, part.CellX(), part.CellY(), true, stored}, look);
    return look;
}

void Scene::Becalm() {
    sim.gravityMode = GRAVITY_OFF;
    sim.air.airMode = AIR_NO_UPDATE;
}

Particle& Scene::At(int x, int y) {
    const MapEntry entry = OccupantOf(sim, x, y);
    if (!entry)
        throw std::runtime_error("no particle at " + CellName(x, y));
    return sim.parts[entry.Index()];
}

int Scene::TypeAt(int x, int y) const {
    const MapEntry entry = OccupantOf(sim, x, y);
    // The type comes from the particle and not from the entry, so a type changed since the last
    // rebuild is seen at once.
    return entry ? sim.parts[entry.Index()].type : PT_NONE;
}

int Scene::IndexOf(const Particle& part) const {
    // Holds only for a reference into the store, such as `Put`, `At` and `Find` give. For a copy
    // of a particle the subtraction is undefined.
    return int(&part - sim.parts.data());
}

int Scene::Count(int type) const {
    // The last active index is inclusive, hence the 1; at -1 the span is empty. Free slots within
    // it have type `PT_NONE`, so counting that type counts slots and not empty cells.
    const auto active = std::span(sim.parts).first(sim.lastActiveIndex + 1);
    return int(std::ranges::count(active, type, &Particle::type));
}

Particle* Scene::Find(int type) {
    const auto active = std::span(sim.parts).first(sim.lastActiveIndex + 1);
    const auto found = std::ranges::find(active, type, &Particle::type);
    return found == active.end() ? nullptr : &*found;
}
