#pragma once

#include "simulation/Particle.h"
#include "simulation/Sign.h"
#include "simulation/saves/BlockMap.h"
#include "simulation/saves/ParseException.h"
#include "util/Bytes.h"
#include "util/Dimensions.h"
#include "util/Vec2.h"

#include <string>
#include <vector>

/// The id that the element called `identifier` has in one save.
struct PaletteEntry {
    std::string identifier;
    int id = 0;

    bool operator==(const PaletteEntry&) const = default;
};

/// A save or a stamp in memory: a rectangle of whole blocks, and the settings stored with it.
/// Positions are relative to its top left corner.
///
/// A save that was read from bytes keeps them, and while it waits in a list it is *collapsed*: it
/// has no particles, walls or fans until `Expand` reads them again. Copies share nothing.
class GameSave {
public:
    int blockWidth = 0;
    int blockHeight = 0;

    bool waterEEnabled = false;
    bool legacyEnable = false;
    bool gravityEnable = false;
    bool aheat_enable = false;
    bool paused = false;
    int gravityMode = 0;
    int airMode = 0;

    std::vector<Sign> signs;
    std::vector<PaletteEntry> palette;

    /// Records of type 0 are empty. The links of SOAP are indices into this list.
    std::vector<Particle> particles;
    BlockMap<std::uint8_t> wallMap;
    BlockMap<float> fanMapX;
    BlockMap<float> fanMapY;

    /// The bytes this save was read from, if it was.
    Bytes sourceData;

    /// Blank and expanded. The size is in blocks.
    GameSave(int width, int height);

    /// Checks the whole file and is left collapsed. Throws `ParseException`.
    explicit GameSave(Bytes file);

    int WidthInCells() const { return blockWidth * BlockSize; }
    int HeightInCells() const { return blockHeight * BlockSize; }

    bool Collapsed() const { return !expanded; }

    /// Reads a collapsed save again, settings and signs included. When that throws, nothing
    /// changed.
    void Expand();

    /// Frees what `Expand` can bring back, and with it any change made since. A save without source
    /// data stays as it is.
    void Collapse();

    /// The file in the current format, whether collapsed or not; empty on failure.
    Bytes Serialise() const;

    /// Turns or mirrors the contents and fits the size to the result, then shifts them by
    /// `translation`, dropping whatever that pushes out. Leaves the save expanded.
    void Transform(Mat2 matrix, Vec2 translation);

private:
    bool expanded = true;

    static GameSave Read(ByteView file);
    static GameSave ReadOMS(ByteView file);
    static GameSave ReadLegacy(ByteView file);

    /// This save's settings, signs and palette with the particles, walls and fans of `contents`.
    Bytes SerialiseOMS(const GameSave& contents) const;

    /// Starts over without walls or fans.
    void SetSize(int width, int height);
    void DiscardExpandedData();
};
