#pragma once

#include <string>

class Renderer;

/// A series of files in the current folder, such as "frame_000012.ppm".
class NumberedFiles {
public:
    NumberedFiles(const char* namePrefix, const char* nameSuffix)
        : prefix(namePrefix), suffix(nameSuffix) {}

    /// Passes over the names that are taken, as by an earlier run.
    std::string NextName();
    int NextNumber() const { return number; }

private:
    const char* prefix;
    const char* suffix;
    int number = 0;
};

/// Writes pictures of the field: one on request, or one for every frame.
class Recorder {
public:
    void RequestScreenshot() { doScreenshot = true; }
    /// Asks before it starts.
    void ToggleRecording();
    bool IsRecording() const { return recording; }
    int FrameNumber() const { return frames.NextNumber(); }

    /// For every frame, once the field is drawn and before any text is.
    void Capture(const Renderer& renderer);

private:
    NumberedFiles screenshots{"screenshot_", ".png"};
    NumberedFiles frames{"frame_", ".ppm"};
    bool doScreenshot = false;
    bool recording = false;
};
