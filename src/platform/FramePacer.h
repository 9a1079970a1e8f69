#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Works out how long a frame should rest and how fast frames are coming. Both go by smoothed
/// times, so that one slow frame does not make the pace jitter. Times are in milliseconds.
class FramePacer {
public:
    /// The time that a frame took before its rest.
    void NoteWork(std::int64_t time) { workTime = workTime * 0.8f + float(time) * 0.2f; }
    /// The time that it took in all.
    void NoteFrame(std::int64_t time) { frameTime = frameTime * 0.95f + float(time) * 0.05f; }

    /// Rounded to the nearest millisecond.
    unsigned RestFor(float fpsLimit) const {
        return static_cast<unsigned>(
            std::lround(std::max(MillisecondsPerSecond / fpsLimit - workTime, 0.0f)));
    }
    float FrameRate() const {
        return MillisecondsPerSecond / std::max(frameTime, ShortestFrameTime);
    }

private:
    static constexpr float MillisecondsPerSecond = 1000;
    /// Frames that are too quick for the clock must not make the rate infinite.
    static constexpr float ShortestFrameTime = 0.01f;

    float workTime = 0;
    float frameTime = 0;
};
