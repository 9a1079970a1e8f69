#pragma once

#include "simulation/Simulation.h"

#include <gtest/gtest.h>

/// A test's own empty field, with the generator seeded. The store is checked when the test ends.
class Scene : public testing::Test {
protected:
    Scene();
    void TearDown() override;

    /// Creates a particle, whatever is there; throws if that is refused.
    Particle& Put(int x, int y, int type);
    /// Fills a rectangle, both corners included.
    void Fill(int left, int top, int right, int bottom, int type);
    /// Fills the blocks that a rectangle of cells touches.
    void FillWall(int left, int top, int right, int bottom, WallId wall);

    void Step(int frames = 1);
    /// Steps until `done()`, for at most `frames`, and tells whether it came true.
    template <typename Condition>
    bool StepUntil(int frames, Condition done) {
        for (; frames > 0 && !done(); --frames)
            Step();
        return done();
    }
    /// Runs a particle's update function and nothing else of a frame; gives its result.
    int Update(Particle& part);
    /// What a particle's graphics function makes of it.
    Look LookOf(Particle& part);
    /// Takes away gravity and air, so that particles stay where they are put.
    void Becalm();

    /// The cell's ordinary particle, or else its energy particle; throws if it has neither.
    Particle& At(int x, int y);
    /// Likewise, but `PT_NONE` for an empty cell.
    int TypeAt(int x, int y) const;
    int IndexOf(const Particle& part) const;
    int Count(int type) const;
    /// The particle of a type with the lowest index; null if there is none.
    Particle* Find(int type);

private:
    std::unique_ptr<Simulation> owned;

protected:
    Simulation& sim;
};
