// From the field into a save, and back.
#include "simulation/Simulation.h"
#include "simulation/elements/special/Special.h"
#include "simulation/saves/GameSave.h"
#include "util/Numbers.h"

#include <algorithm>
#include <numeric>

namespace {

// Stands in an index map for a particle that wasn't copied. It is negative, so it can't be
// mistaken for a real index.
constexpr int LeftOut = -1;

/// SOAP names its partners by index, so copying particles from one list to another breaks its
/// links. `copyOf` tells where each of `originals` went. A link to anything but copied SOAP is
/// cleared.
void RenumberSoapLinks(std::span<const Particle> originals, std::span<const int> copyOf,
                       std::span<Particle> copies) {
    // A link read from a file may be negative or too large, so it is tested against `copyOf`
    // before use. The type looked at is that of the copy, since pasting can turn one element id
    // into another.
    const auto copiedSoap = [&](int index) {
        const bool copied = index >= 0 && index < std::ssize(copyOf) && copyOf[index] != LeftOut;
        return copied && copies[copyOf[index]].type == PT_SOAP;
    };
    for (int index = 0; index < std::ssize(copyOf); index++) {
        if (!copiedSoap(index))
            continue;
        const Particle& original = originals[index];
        Particle& copy = copies[copyOf[index]];
        copy.ctype = original.ctype;
        // Say SOAP 3 was copied to 0 and its forward partner 7 to 1: the copy's tmp goes from 7 to
        // 1. Had 7 been left out, the copy would lose the forward bit instead.
        const auto renumber = [&](int bit, int Particle::*link) {
            if ((original.ctype & bit) && copiedSoap(original.*link))
                copy.*link = copyOf[original.*link];
            else
                copy.ctype &= ~bit;
        };
        renumber(SoapLinkedForward, &Particle::tmp);
        renumber(SoapLinkedBack, &Particle::tmp2);
    }
}

/// For each element id in a save, the id here. Those of elements that scripts added go by their
/// identifier, and become NONE when no element has it.
std::array<int, PT_NUM> MatchElements(const Simulation& sim, const GameSave& save) {
    std::array<int, PT_NUM> ids;
    std::iota(ids.begin(), ids.end(), 0);
    for (const PaletteEntry& entry : save.palette) {
        // Built-in ids mean the same in each save, so a palette can't redirect them. The upper
        // bound keeps `entry.id` inside the array.
        if (entry.id < BuiltInElementCount || entry.id >= PT_NUM)
            continue;
        ids[entry.id] = PT_NONE;
        for (int id = 0; id < PT_NUM; id++) {
            if (sim.elements[id].Enabled && sim.elements[id].Identifier == entry.identifier)
                ids[entry.id] = id;
        }
    }
    return ids;
}

// Spawn sets `spawned` as soon as a figure is pasted, so a second STKM in the same save is refused
// as well.
bool CanAdmit(const Simulation& sim, int type) {
    return sim.elements[type].Enabled && !(type == PT_STKM && sim.stickman1.spawned) &&
           !(type == PT_STKM2 && sim.stickman2.spawned);
}

void Spawn(StickmanState& figure, const Particle& head) {
    Element_STKM::ResetLimbs(figure, head);
    figure.spawned = true;
    figure.element = PT_DUST;
}

/// A save holds only the head of a figure.
void GiveBody(Simulation& sim, Particle& head) {
    if (head.type == PT_FIGH) {
        const auto slots = std::span(sim.fighters).first(MaxFighters);
        const auto free = std::ranges::find(slots, false, &StickmanState::spawned);
        if (free == slots.end())
            return;
        sim.fighterCount++;
        // Ties the head to its slot by number. This has to happen before the caller stores the
        // head in `parts`.
        head.tmp = free - slots.begin();
        Spawn(*free, head);
    } else {
        StickmanState& figure = head.type == PT_STKM ? sim.stickman1 : sim.stickman2;
        Spawn(figure, head);
        figure.flying = false;
    }
}

/// A sign read from a file may stand anywhere, even where moving it would overflow.
void AppendSign(std::vector<Sign>& signs, const Sign& sign, ui::Point offset) {
    // 0LL makes the sum 64 bits wide: x = 2147483647 with an offset of 8 ends at 2147483647
    // instead of overflowing. Signs without text or beyond MaxSigns are dropped.
    if (!sign.text.empty() && signs.size() < MaxSigns)
        signs.emplace_back(sign.text, SaturateToInt(0LL + sign.x + offset.X),
                           SaturateToInt(0LL + sign.y + offset.Y), sign.justification);
}

void PasteWalls(Simulation& sim, const GameSave& save, ui::Point firstBlock) {
    for (int y = 0; y < save.blockHeight; y++) {
        for (int x = 0; x < save.blockWidth; x++) {
            const ui::Point to = firstBlock + ui::Point{x, y};
            // Blocks without a wall leave the field's own wall standing, and what falls outside
            // the grid is cropped.
            if (save.wallMap[y][x] == WL_NONE || !InBlockGrid(to.X, to.Y))
                continue;
            sim.wallMap[to.Y][to.X] = save.wallMap[y][x];
            sim.fanVx[to.Y][to.X] = save.fanMapX[y][x];
            sim.fanVy[to.Y][to.X] = save.fanMapY[y][x];
        }
    }
}

/// A rectangle of cells in the field. Its save reaches out to whole blocks.
struct Region {
    ui::Point first;
    ui::Point last;

    bool Holds(int x, int y) const {
        return x >= first.X && x <= last.X && y >= first.Y && y <= last.Y;
    }
    ui::Point FirstBlock() const { return first / BlockSize; }
    // Both end blocks count, hence the added one. If blocks had 4 cells, cells 3 to 8 would lie in
    // blocks 0 to 2, giving a width of 3 blocks and an origin at cell 0.
    ui::Point SizeInBlocks() const { return last / BlockSize - FirstBlock() + ui::Point{1, 1}; }
    ui::Point Origin() const { return FirstBlock() * BlockSize; }
};

ui::Point NearestCell(int x, int y) {
    return {std::clamp(x, 0, FieldWidth - 1), std::clamp(y, 0, FieldHeight - 1)};
}

void CopyParticles(const Simulation& sim, Region region, GameSave& save) {
    std::vector<int> copyOf(MaxParticles, LeftOut);
    std::array<bool, PT_NUM> present{};
    for (int index = 0; index < MaxParticles; index++) {
        const Particle& particle = sim.parts[index];
        if (!sim.IsEnabledElement(particle.type) ||
            !region.Holds(particle.CellX(), particle.CellY()))
            continue;
        // The length before appending is the index the copy is about to get.
        copyOf[index] = save.particles.size();
        Particle& copy = save.particles.emplace_back(particle);
        copy.x -= region.Origin().X;
        copy.y -= region.Origin().Y;
        present[particle.type] = true;
    }
    RenumberSoapLinks(sim.parts, copyOf, save.particles);

    // Built-in ids need no entry, since MatchElements leaves them alone. Of the others, only those
    // present in the region are named.
    for (int id = BuiltInElementCount; id < PT_NUM; id++) {
        if (present[id])
            save.palette.push_back({sim.elements[id].Identifier, id});
    }
}

void CopyWalls(const Simulation& sim, ui::Point firstBlock, GameSave& save) {
    for (int y = 0; y < save.blockHeight; y++) {
        for (int x = 0; x < save.blockWidth; x++) {
            const ui::Point from = firstBlock + ui::Point{x, y};
            if (sim.wallMap[from.Y][from.X] == WL_NONE)
                continue;
            save.wallMap[y][x] = sim.wallMap[from.Y][from.X];
            save.fanMapX[y][x] = sim.fanVx[from.Y][from.X];
            save.fanMapY[y][x] = sim.fanVy[from.Y][from.X];
        }
    }
}

} // namespace

int Simulation::LoadGameSaveAt(int x, int y, GameSave* save) {
    if (!save)
        return 1;
    // Expanding can throw, so it comes before the first change to the field.
    save->Expand();

    // Walls can't sit between blocks, so the whole save is moved to a block's corner. If blocks
    // had 4 cells, x = 10 would become block 2, cell 8.
    const ui::Point firstBlock = ui::Point{x, y} / BlockSize;
    PasteParticles(*save, firstBlock * BlockSize);
    for (const Sign& sign : save->signs)
        AppendSign(signs, sign, firstBlock * BlockSize);
    PasteWalls(*this, *save, firstBlock);

    // Raised to the last slot, so that it can't lie below one that was just filled.
    lastActiveIndex = MaxParticles - 1;
    forceOvercrowdingCheck = true;
    ppipChanged = true;
    gravityWallsChanged = true;
    return 0;
}

void Simulation::PasteParticles(const GameSave& save, ui::Point offset) {
    const std::array<int, PT_NUM> ids = MatchElements(*this, save);
    // Records past MaxParticles aren't looked at. RenumberSoapLinks finds a link to one of them
    // out of range and clears it.
    std::vector<int> slotOf(std::min<std::size_t>(save.particles.size(), MaxParticles), LeftOut);
    for (std::size_t index = 0; index < slotOf.size(); index++) {
        Particle particle = save.particles[index];
        // Must come before `ids` is indexed, as the type is whatever the file held.
        if (!IsElementId(particle.type))
            continue;
        particle.type = ids[particle.type];
        particle.x += offset.X;
        particle.y += offset.Y;
        particle.aux[0] = particle.aux[1] = 0;
        if (!CanAdmit(*this, particle.type) || !InField(particle.CellX(), particle.CellY()))
            continue;

        const int slot = ClaimSlotAt(particle.CellX(), particle.CellY());
        // With no slot left the rest of the save is skipped, but what was pasted stays. Links to
        // skipped SOAP are cleared below.
        if (slot < 0)
            break;
        if (IsFigure(particle.type))
            GiveBody(*this, particle);
        parts[slot] = particle;
        elementCount[particle.type]++;
        slotOf[index] = slot;
    }
    RenumberSoapLinks(save.particles, slotOf, parts);
}

/// Evicts the cell's occupant, or else takes a free slot. Pasted particles stay out of the maps, so
/// those that share a cell in the save never evict each other.
int Simulation::ClaimSlotAt(int x, int y) {
    const MapEntry occupant = std::exchange(pmap[y][x], {});
    if (!occupant || !IsElementId(parts[occupant.Index()].type))
        return TakeFreeSlot();
    // The caller overwrites the slot, so the old particle's attachments and its share of
    // `elementCount` are given up here, while its type can still be read.
    ReleaseAttachments(occupant.Index());
    elementCount[parts[occupant.Index()].type]--;
    return occupant.Index();
}

std::unique_ptr<GameSave> Simulation::SaveRegion(int x1, int y1, int x2, int y2) const {
    // The corners may come in any order and lie outside the field: (50, 9) and (10, 30) become
    // (10, 9) and (50, 30).
    const Region region{NearestCell(std::min(x1, x2), std::min(y1, y2)),
                        NearestCell(std::max(x1, x2), std::max(y1, y2))};
    auto save = std::make_unique<GameSave>(region.SizeInBlocks().X, region.SizeInBlocks().Y);
    CopyParticles(*this, region, *save);
    for (const Sign& sign : std::span(signs).first(std::min<std::size_t>(signs.size(), MaxSigns))) {
        // Signs and particles are cut at the region's own cells, while walls come along for whole
        // blocks.
        if (region.Holds(sign.x, sign.y))
            AppendSign(save->signs, sign, -region.Origin());
    }
    CopyWalls(*this, region.FirstBlock(), *save);
    return save;
}

std::unique_ptr<GameSave> Simulation::SaveWhole() const {
    return SaveRegion(0, 0, FieldWidth - 1, FieldHeight - 1);
}
