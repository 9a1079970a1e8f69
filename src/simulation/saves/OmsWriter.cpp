/*
 * Packs a save into the bytes of the current format. SerialiseOMS first encodes walls and
 * particles into byte sections; WriteBody then lays out settings, sections, palette and signs as
 * one BSON document, which is compressed and put behind the header. Walls, particles and size come
 * from `contents`, but settings, palette and signs come from the save it is called on. OrderByCell
 * fixes the order of the particles, on which the counts, the records and the SOAP links all
 * depend.
 */
#include "simulation/Simulation.h"
#include "simulation/saves/Encoding.h"
#include "simulation/saves/OmsDocument.h"
#include "simulation/saves/ParticleRecord.h"
#include "simulation/saves/SaveHeader.h"
#include "util/Bzip2.h"
#include "util/Product.h"

#include <algorithm>
#include <bson/bson.h>
#include <cstdio>

namespace {

using Sections = oms::Sections<Bytes>;

// Not copyable, because two copies could free the same buffer in bson_destroy.
struct OwnedDocument {
    OwnedDocument() { bson_init(&bson); }
    OwnedDocument(const OwnedDocument&) = delete;
    OwnedDocument& operator=(const OwnedDocument&) = delete;
    ~OwnedDocument() { bson_destroy(&bson); }

    bson_t bson;
};

/// Appends to a BSON document or array that it borrows.
class DocumentWriter {
public:
    explicit DocumentWriter(bson_t& target) : document(&target) {}

    void Bool(const char* key, bool value) { BSON_APPEND_BOOL(document, key, value); }
    void Int(const char* key, int value) { BSON_APPEND_INT32(document, key, value); }

    void Text(const char* key, std::string_view text) {
        // The text's length is passed because a string_view need not end in a null. The -1 lets
        // libbson measure the key itself.
        bson_append_utf8(document, key, -1, text.data(), text.size());
    }

    /// An empty section is left out unless it is `required`.
    void Section(const char* key, ByteView bytes, bool required = false) {
        // An empty view may carry a null pointer, so a required empty section passes the address
        // of this byte with a length of 0.
        static constexpr std::uint8_t Nothing = 0;
        if (!bytes.empty() || required)
            BSON_APPEND_BINARY(document, key, BSON_SUBTYPE_USER,
                               bytes.empty() ? &Nothing : bytes.data(), bytes.size());
    }

    // The parent must not be appended to while the child is open, so `fill` gets a writer for the
    // child. It must not keep that writer, since the child is gone when this returns.
    void Document(const char* key, auto fill) {
        bson_t child;
        BSON_APPEND_DOCUMENT_BEGIN(document, key, &child);
        fill(DocumentWriter(child));
        bson_append_document_end(document, &child);
    }

    /// The format's arrays have names for keys, not the usual numbers.
    void Array(const char* key, auto fill) {
        bson_t child;
        BSON_APPEND_ARRAY_BEGIN(document, key, &child);
        fill(DocumentWriter(child));
        bson_append_array_end(document, &child);
    }

private:
    bson_t* document;
};

void EncodeWalls(const GameSave& save, Sections& sections) {
    const ByteView walls = save.wallMap.Values();
    if (std::ranges::any_of(walls, [](int wall) { return wall != WL_NONE; }))
        sections.wallMap.assign(walls.begin(), walls.end());

    // Column by column, as DecodeWalls reads them. Fans at x 0, y 5 and at x 1, y 2 are stored in
    // that order, although row by row the second would come first.
    for (int x = 0; x < save.blockWidth; x++) {
        for (int y = 0; y < save.blockHeight; y++) {
            if (save.wallMap[y][x] == WL_FAN) {
                sections.fanMap.push_back(FanVelocity.Encode(save.fanMapX[y][x]));
                sections.fanMap.push_back(FanVelocity.Encode(save.fanMapY[y][x]));
            }
        }
    }
}

/// Fills in the count of each cell, and gives the indices of the particles to be written: cell by
/// cell, and ascending within a cell.
std::vector<int> OrderByCell(const GameSave& save, Bytes& partsPos) {
    constexpr int EndOfList = -1;
    const ui::Point size{save.WidthInCells(), save.HeightInCells()};
    std::vector<int> firstInCell(size.X * size.Y, EndOfList);
    std::vector<int> nextInCell(save.particles.size());
    // Threads the particles of each cell into a list held in two arrays. Going backwards and
    // putting each at the front leaves the list ascending: with 2, 5 and 7 in one cell, 7 goes in
    // first, and in the end firstInCell gives 2, nextInCell[2] gives 5, nextInCell[5] gives 7 and
    // nextInCell[7] gives EndOfList.
    for (int index = int(save.particles.size()) - 1; index >= 0; index--) {
        const Particle& particle = save.particles[index];
        const ui::Point cell{particle.CellX(), particle.CellY()};
        // Empty records and particles outside the save enter no list, so they are neither counted
        // nor written.
        if (particle.type != PT_NONE && cell.IsInside({}, size))
            nextInCell[index] = std::exchange(firstInCell[cell.Y * size.X + cell.X], index);
    }

    std::vector<int> order;
    order.reserve(save.particles.size());
    partsPos.reserve(firstInCell.size() * oms::EntrySize);
    for (const int first : firstInCell) {
        const std::size_t before = order.size();
        for (int index = first; index != EndOfList; index = nextInCell[index])
            order.push_back(index);
        // Empty cells get a count of 0, since the reader takes one entry for every cell.
        AppendBigEndian(partsPos, order.size() - before, oms::EntrySize);
    }
    return order;
}

void EncodeParticles(const GameSave& save, Sections& sections) {
    const std::vector<int> order = OrderByCell(save, sections.partsPos);

    // Maps an index in the save to the place of its record, counted from 1. Particles that were
    // left out keep 0, which the reader takes as no link.
    std::vector<int> placeOf(save.particles.size());
    int written = 0;
    for (const int index : order) {
        AppendParticleRecord(sections.parts, save.particles[index]);
        placeOf[index] = ++written;
    }

    // Needs a second pass, because a partner may be written after the SOAP that links to it. If
    // the order is 4, 1 and SOAP 4 links to 1, its entry is 2, which is known only once both are
    // placed.
    for (const int index : order) {
        const Particle& soap = save.particles[index];
        if (soap.type != PT_SOAP)
            continue;
        const bool linked =
            (soap.ctype & SoapLinkedForward) && soap.tmp >= 0 && soap.tmp < std::ssize(placeOf);
        AppendBigEndian(sections.soapLinks, linked ? placeOf[soap.tmp] : 0, oms::EntrySize);
    }
}

void WriteOrigin(DocumentWriter origin) {
    origin.Int("majorVersion", product::MajorVersion);
    origin.Int("minorVersion", product::MinorVersion);
    origin.Int("buildNum", product::BuildNumber);
    origin.Int("snapshotId", product::SnapshotId);
    origin.Text("releaseType", product::ReleaseType);
    origin.Text("platform", product::Platform);
    origin.Text("builtType", product::BuildType);
}

void WriteSigns(DocumentWriter document, const GameSave& save) {
    // A copy, so that leaving out signs does not alter the save. Transform empties the text of
    // signs that fall outside, and they go here.
    std::vector<Sign> signs = save.signs;
    std::erase_if(signs, [&](const Sign& sign) {
        // Unlike a particle, a sign may sit just past the right or the bottom edge.
        const ui::Point bounds{save.WidthInCells() + 1, save.HeightInCells() + 1};
        return sign.text.empty() || !ui::Point{sign.x, sign.y}.IsInside({}, bounds);
    });
    if (signs.empty())
        return;
    document.Array("signs", [&](DocumentWriter array) {
        for (const Sign& sign : signs) {
            array.Document("sign", [&](DocumentWriter fields) {
                fields.Text("text", sign.text);
                fields.Int("justification", sign.justification);
                fields.Int("x", sign.x);
                fields.Int("y", sign.y);
            });
        }
    });
}

void WriteBody(DocumentWriter document, const GameSave& save, const Sections& sections) {
    document.Document("origin", WriteOrigin);
    for (const auto& flag : oms::Flags)
        document.Bool(flag.key, save.*flag.field);
    for (const auto& mode : oms::Modes)
        document.Int(mode.key, save.*mode.field);

    document.Section("parts", sections.parts);
    document.Section("partsPos", sections.partsPos, true); // even for a save of no cells
    document.Section("wallMap", sections.wallMap);
    document.Section("fanMap", sections.fanMap);
    document.Section("soapLinks", sections.soapLinks);

    if (!sections.parts.empty() && !save.palette.empty()) {
        document.Array("palette", [&](DocumentWriter array) {
            for (const PaletteEntry& entry : save.palette)
                array.Int(entry.identifier.c_str(), entry.id);
        });
    }
    WriteSigns(document, save);
}

} // namespace

Bytes GameSave::SerialiseOMS(const GameSave& contents) const {
    Sections sections;
    EncodeWalls(contents, sections);
    EncodeParticles(contents, sections);

    OwnedDocument body;
    WriteBody(DocumentWriter(body.bson), *this, sections);

    // The length counts the whole document, its own prefix included. It also goes into the header,
    // where the reader uses it as the limit for unpacking.
    const Bzip2Result packed = Bzip2Compress({bson_get_data(&body.bson), body.bson.len});
    // Failure shows as an empty result, not as an exception, so callers have to test for it.
    if (packed.error) {
        std::puts("Save Error\n");
        return {};
    }

    const SaveHeader header{.magic = OmsMagic,
                            .flags = '1',
                            .blockWidth = contents.blockWidth,
                            .blockHeight = contents.blockHeight,
                            .bodyLength = body.bson.len};
    Bytes file = header.Serialise();
    file.insert(file.end(), packed.data.begin(), packed.data.end());
    return file;
}
