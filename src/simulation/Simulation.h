#pragma once

#include "simulation/Air.h"
#include "simulation/Channels.h"
#include "simulation/Element.h"
#include "simulation/ElementFacts.h"
#include "simulation/Grid.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Particle.h"
#include "simulation/Sign.h"
#include "simulation/SimTool.h"
#include "simulation/StickmanState.h"
#include "simulation/Walls.h"
#include "util/Vec2.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Brush;
struct PointSample;
class GameSave;
struct Snapshot;

/// The values of `Simulation::gravityMode`. Any other acts as `GRAVITY_VERTICAL`.
enum GravityMode : int { GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL };

/// The values of `Simulation::edgeMode`.
enum EdgeMode : int { EDGE_OPEN, EDGE_SOLID };

/// What `PartCreate` takes in place of a slot's index.
enum CreationMode : int {
    CREATE_CHECKED = -1,  ///< only where the element could move to
    CREATE_BY_BRUSH = -2, ///< only on an empty cell; may set an occupant's `ctype` instead
    CREATE_FORCED = -3,   ///< whatever is there
};

/// The bits of `Simulation::replaceFlags`, and of the flags that painting takes.
enum PaintFlags : int {
    PAINT_AS_SET = -1, ///< stands for `Simulation::replaceFlags`
    PAINT_PLAIN = 0,
    PAINT_REPLACE = 1,
    PAINT_SPECIFIC_DELETE = 2, ///< yields to `PAINT_REPLACE`
};

/// As the thing that a flood matches: whatever lies where it starts.
inline constexpr int MatchStart = -1;

/// How a colour combines with a particle's decoration. Any other value changes nothing.
enum DecoMode : int {
    DECO_DRAW,
    DECO_ADD,
    DECO_SUBTRACT,
    DECO_MULTIPLY,
    DECO_DIVIDE,
    DECO_SMUDGE,
    DECO_CLEAR,
};

/// The four sparks that circle a portal. Its `life` holds the distances, its `ctype` the angles.
struct Orbits {
    std::array<int, 4> distances; ///< 0..255
    std::array<int, 4> angles;    ///< 0..255
};

/// What happens to a particle that tries to enter a cell.
enum class Move : std::uint8_t {
    Blocked,
    Swap,    ///< it takes the cell, and an occupant takes its place
    Share,   ///< it joins the occupant
    Depends, ///< on the occupant's state; acts as `Swap` where no rule decides
};

/// When an element's script runs, relative to its own update function.
enum class ScriptUpdateMode : std::uint8_t { None, After, Instead };

inline constexpr int FighterSlots = 256;
inline constexpr int MaxFighters = 100;

/// A spark's `life` when it is made.
inline constexpr int SparkLife = 4;

/// The `life` of new FIRE, and of the flames that heat brings about. Takes one random draw.
int FreshFlameLife();

// The bits of a SOAP particle's `ctype` that tell of a bond.
inline constexpr int SoapLinkedForward = 2; ///< to the index in `tmp`
inline constexpr int SoapLinkedBack = 4;    ///< to the index in `tmp2`

/// The whole world of one field, and the operations that change it. It belongs to one thread at a
/// time, and is too large for a stack.
class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// Empties the field. Settings and element definitions stay.
    void ClearSim();

    /// Advances by one frame, or while paused only brings the maps up to date.
    void StepFrame();

    std::unique_ptr<Snapshot> TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);

    // Saves. They neither carry nor change the settings here: that is left to the caller.

    /// Pastes a save with its corner on the block that holds (x, y); its particles enter the maps
    /// at the next frame step. 1 for a null save, else 0. Expands the save first, which may throw.
    int LoadGameSaveAt(int x, int y, GameSave* save);
    int LoadGameSave(GameSave* save) { return LoadGameSaveAt(0, 0, save); }
    /// The corners come in any order, are both included, and are kept within the field.
    std::unique_ptr<GameSave> SaveRegion(int x1, int y1, int x2, int y2) const;
    std::unique_ptr<GameSave> SaveWhole() const;

    // Elements.

    /// The definition of NONE for anything that is not an element id.
    const Element& ElementOf(int type) const { return elements[IsElementId(type) ? type : 0]; }
    bool IsEnabledElement(int type) const { return IsElementId(type) && elements[type].Enabled; }
    /// Of an element id, as `BuildMoveTable` last derived them.
    const ElementFacts& FactsOf(int type) const { return facts[type]; }
    /// Ignores case; -1 when no enabled element has the name. The empty name finds nothing, so an
    /// empty text is never read as an element.
    int ElementIdByName(std::string_view name) const;
    /// Ignores case; -1 when no enabled element has the name. The empty name finds the first
    /// enabled element that has none yet, such as one a script has just allocated.
    int FirstEnabledElementNamed(std::string_view name) const;
    /// To be called after any change to `elements`.
    void BuildMoveTable();

    // The lives of particles.

    /// `index` is a live slot to make anew, or a `CreationMode`. `type` may carry a creation value.
    /// SPRK sparks the conductor in the cell. Gives the particle's index, or -1.
    int PartCreate(int index, int x, int y, int type);
    void PartKill(int index);
    /// Keeps the other fields, and tells whether the particle is still there: NONE and disabled
    /// elements remove it. Arguments out of range change nothing, and give false.
    bool PartChangeType(int index, int x, int y, int type);
    bool PartChangeType(const PlacedParticle& placed, int type) {
        return PartChangeType(placed.index, placed.x, placed.y, type);
    }
    /// Removes the energy particle of the cell, or else its ordinary one.
    void DeleteAt(int x, int y);
    /// One cell of a brush stroke; `PAINT_REPLACE` is the only flag it heeds. 1 if a creation
    /// failed.
    int PlacePart(int x, int y, int type, int flags);

    /// For callers that fill in a particle themselves; -1 when the store is full. The slot comes
    /// back at the next frame step if its type is left 0.
    int TakeFreeSlot();
    /// Derives the maps, the free list and `particleCount` from the particles.
    void RebuildMaps();

    /// The SOAP particle that a bond names; null if the index names anything else.
    Particle* SoapPartner(int index) {
        const bool isSoap = index >= 0 && index < MaxParticles && parts[index].type == PT_SOAP;
        return isSoap ? &parts[index] : nullptr;
    }
    void UnlinkBonds(int index);

    // Electricity.

    /// Turns a particle into a spark that remembers what it was, without asking whether it conducts
    /// and without heating it. Tells whether the particle is still there.
    bool Spark(const PlacedParticle& conductor, int life = SparkLife);
    /// The heat that a new spark gives to the metal it sits on.
    void HeatBySpark(Particle& spark) const;
    /// Sparks a PSCN that touches an NSCN.
    void SparkJunction(int x, int y);
    /// Sparks the idle INST network through a cell, and tells whether there was one.
    bool SparkInstNetwork(int x, int y);
    /// Starts a pulse through the conductive walls joined to a block.
    void ElectrifyWalls(int blockX, int blockY);

    // Moves and surroundings.

    /// The cell must lie in the field.
    Move ClassifyMove(int type, int x, int y) const;
    Move ClassifyMoveChecked(int type, int x, int y) const {
        return InField(x, y) ? ClassifyMove(type, x, y) : Move::Blocked;
    }
    /// Settles the mover's encounter with whatever is at the target, which may remove the mover,
    /// and tells whether the caller may put it there.
    bool AttemptMove(int index, int x, int y, int toX, int toY);
    /// Looks through the body of liquid around a cell for a free cell lower than that one, and
    /// tells whether it moved the particle there.
    bool FloodLiquid(int x, int y, int index);
    /// False outside the field.
    bool WallBlocksType(int x, int y, int type) const;
    /// `type` if it lies halfway between two particles, else 0; for INSL, whatever lies there.
    int TypeMidway(int first, int second, int type) const;
    /// The nearest other particle of a type (-1: any) with `life` 0, by Manhattan distance; or -1.
    int NearestOfType(int index, int type, int maxDistance = -1) const;

    /// The map in which particles of an element are entered.
    CellGrid<MapEntry>& MapOf(int type) {
        return ElementOf(type).Has(TYPE_ENERGY) ? energyMap : pmap;
    }

    float& PressureAt(int x, int y) { return air.pressure.AtCell(x, y); }
    float PressureAt(int x, int y) const { return air.pressure.AtCell(x, y); }
    /// The ordinary particle of a cell, or else its energy particle; null if there is neither, or
    /// outside the field.
    Particle* ParticleAt(int x, int y);
    /// The pull on a cell of the field: of the gravity mode and of the Newtonian field, each
    /// scaled.
    Vec2 GravityAt(int x, int y, float elementGravity, float newtonianFactor) const;
    PointSample SamplePoint(int x, int y) const;

    // Editing. Any coordinates will do, corners come in either order, and a null brush paints
    // nothing.

    // Type 0 erases. `type` may carry a creation value.
    void CreateParts(int x, int y, int type, const Brush* brush, int flags = PAINT_AS_SET);
    void CreateLine(int x1, int y1, int x2, int y2, int type, const Brush* brush,
                    int flags = PAINT_AS_SET);
    void CreateBox(int x1, int y1, int x2, int y2, int type, int flags = PAINT_AS_SET);
    /// 0 if the flood ran and could create nothing; otherwise 1, also when it was refused.
    int FloodParts(int x, int y, int type, int matchType = MatchStart, int flags = PAINT_AS_SET);
    /// A leakproof line of single particles, whatever the replace flags are.
    void PartLine(int x1, int y1, int x2, int y2, int type);
    /// Removes particles, walls and signs from (x, y) to (x + w, y + h), both included.
    void ClearRect(int x, int y, int w, int h);

    // Positions and radii are in cells, and any byte is taken as a wall. A brush gives its radius
    // in place of (rx, ry); without one these still paint.
    void SetWallCell(int x, int y, int wall);
    void CreateWalls(int x, int y, int rx, int ry, int wall, const Brush* brush = nullptr);
    void CreateWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall,
                        const Brush* brush = nullptr);
    void CreateWallBox(int x1, int y1, int x2, int y2, int wall);
    /// 0 when asked to erase where there is no wall; otherwise 1.
    int FloodWalls(int x, int y, int wall, int matchType = MatchStart);
    /// Builds or removes the ring of walls. Anything but `EDGE_SOLID` is `EDGE_OPEN`.
    void SetEdgeMode(int mode);

    // `mode` is a `DecoMode`.
    void DecoPoint(int x, int y, Rgba colour, int mode);
    void DecoBrush(int x, int y, Rgba colour, int mode, const Brush* brush);
    void DecoLine(int x1, int y1, int x2, int y2, Rgba colour, int mode, const Brush* brush);
    void DecoBox(int x1, int y1, int x2, int y2, Rgba colour, int mode);

    // An id that does not index `tools` applies nothing.
    void ToolBrush(int x, int y, int toolId, const Brush* brush, float strength = 1.0f);
    void ToolLine(int x1, int y1, int x2, int y2, int toolId, const Brush* brush,
                  float strength = 1.0f);
    void ToolBox(int x1, int y1, int x2, int y2, int toolId, float strength = 1.0f);

    /// Sets a particle field throughout the connected body of the element at (x, y), and tells
    /// whether there was one.
    bool FloodProperty(int x, int y, const FieldDescriptor& field, double value);

    static Orbits UnpackOrbitBytes(const Particle& portal);
    static void PackOrbitBytes(Particle& portal, const Orbits& orbits);

    // Settings.
    int edgeMode = EDGE_OPEN;
    int gravityMode = GRAVITY_VERTICAL;
    bool legacyHeat = false; ///< heat is not simulated
    bool ambientHeat = false;
    int waterEqualisation = 0; ///< non-zero levels liquids; kept as a script gave it
    int prettyRiduvas = 0;     ///< non-zero tints new riduvas; likewise
    bool paused = false;
    int framesToStep = 0;   ///< frames still to run while paused
    int replaceElement = 0; ///< what replace mode and specific delete act on; 0 is anything
    int replaceFlags = 0;

    // Definitions.
    std::array<Element, PT_NUM> elements;
    std::vector<SimTool> tools = BuildSimToolList();
    /// Called for the particles of elements whose mode is not `None`. Non-zero ends the turn.
    std::function<int(UpdateContext&)> scriptUpdate;
    std::array<ScriptUpdateMode, PT_NUM> scriptUpdateModes{};

    // Particles.
    std::array<Particle, MaxParticles> parts{};
    CellGrid<MapEntry> pmap;
    CellGrid<MapEntry> energyMap;
    int lastActiveIndex = 0; ///< no slot above it is in use
    int firstFree = 0;       ///< -1 when the store is full
    int particleCount = 0;   ///< as of the last frame step
    /// Counted anew in each pass. In between it follows creation and removal, but no type change.
    std::array<int, PT_NUM> elementCount{};

    // Blocks.
    BlockGrid<std::uint8_t> wallMap;
    BlockGrid<std::uint8_t> elecMap; ///< frames for which a wall stays powered
    BlockGrid<float> fanVx;
    BlockGrid<float> fanVy;
    Air air{*this};
    NewtonianGravity gravity{wallMap};

    // What elements keep outside their particles.
    StickmanState stickman1;
    StickmanState stickman2;
    std::array<StickmanState, FighterSlots> fighters{}; ///< by the low byte of a FIGH's `tmp`
    std::uint8_t fighterCount = 0;
    PortalStore portalStore{};
    std::array<WirelessChannel, ChannelCount> wireless{};
    int empFlash = 0; ///< 0..40

    std::vector<Sign> signs;
    int frameCount = 0; ///< particle passes so far

    // Requests to the next frame.
    bool gravityWallsChanged = false;
    bool forceOvercrowdingCheck = false;
    bool ppipChanged = false;
    int wirelessSettle = 0; ///< passes in which pending wireless states become current

private:
    /// A row of liquid whose neighbouring rows `FloodLiquid` is still searching.
    struct LiquidSpan {
        int left;
        int right;
        int y;
        int dy; ///< towards the row being searched
        int nextX;
    };

    void ResetFreeList();
    void Unmap(int index);
    void ReleaseAttachments(int index);

    int ChooseSlot(int index, int x, int y, int type);
    int SparkCell(int index, int x, int y);

    Move ClassifySpecialMove(int type, int x, int y, Move fromTable) const;
    bool SettleEncounter(const PlacedParticle& mover, int toX, int toY, Move move);

    void StepAirAndGravity();
    void CountDownWalls();
    void RunParticlePass();
    void CollapseOvercrowdedCells();
    void StepLife();
    void AgeParticles();
    void TakeTurns();

    void PasteParticles(const GameSave& save, ui::Point offset);
    int ClaimSlotAt(int x, int y);

    /// [mover][occupant]
    std::array<std::array<Move, PT_NUM>, PT_NUM> canMove{};
    ElementFactTable facts{};

    /// For each free slot, the next. Kept apart from the particles, where a stray write to a dead
    /// one cannot reach it.
    std::array<int, MaxParticles> nextFree{};
    int stackedCount = 0; ///< ordinary particles that the last frame step found on another

    int sandColour = 0;      ///< -20..20, added to the tint of new riduvas
    int sandColourPhase = 0; ///< degrees

    // Scratch, kept so that frames allocate nothing.
    CellGrid<int> cellCount;
    CellGrid<std::uint8_t> lifeMap; ///< Life type + 1 where a cell is live
    std::vector<ui::Point> pendingSparks;
    std::vector<LiquidSpan> pendingSpans;
};

inline Move Simulation::ClassifyMove(int type, int x, int y) const {
    if (!IsElementId(type)) [[unlikely]]
        return Move::Blocked;
    // The particle's own type counts: some rules change it without telling the map.
    const MapEntry entry = pmap[y][x];
    const Move move = canMove[type][entry ? parts[entry.Index()].type & 0xFF : PT_NONE];
    if (move == Move::Depends || wallMap.AtCell(x, y)) [[unlikely]]
        return ClassifySpecialMove(type, x, y, move);
    return move;
}

inline bool Simulation::AttemptMove(int index, int x, int y, int toX, int toY) {
    if ((toX == x && toY == y) || !InField(toX, toY))
        return true;
    Particle& mover = parts[index];
    const Move move = ClassifyMove(mover.type, toX, toY);
    if (move == Move::Blocked && mover.type != PT_PHOT && !ElementOf(mover.type).Has(TYPE_ENERGY))
        return false;
    return SettleEncounter({mover, index, x, y}, toX, toY, move);
}
