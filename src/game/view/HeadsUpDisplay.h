#pragma once

#include "simulation/PointSample.h"

#include <string>

class Canvas;
class GameController;

/// The texts along the top of the field. `debug` asks for more detail.
class HeadsUpDisplay {
public:
    explicit HeadsUpDisplay(const GameController& gameController) : controller(gameController) {}

    void SetSample(const PointSample& underMouse) { sample = underMouse; }

    /// On the left: the frame rate and the modes that are on.
    void PaintStatus(Canvas& canvas, bool debug, int gridSize, int alpha);
    /// On the right: what lies under the mouse.
    void PaintSample(Canvas& canvas, bool debug, int alpha);
    /// In place of the sample.
    void PaintRecording(Canvas& canvas, int frameNumber);

private:
    void DescribeSample(bool debug);
    void NameParticle(bool debug);
    void DescribePlace();
    /// Adds texts and numbers to the line.
    template <class... Pieces>
    void Write(const Pieces&... pieces);

    const GameController& controller;
    PointSample sample;
    std::string line; ///< kept for its capacity, so that a frame allocates nothing
};
