/*
 * Turns the bytes of a save in the current format into a GameSave. ReadOMS checks the header,
 * unpacks the body and has ReadDocument walk its BSON once, storing settings, signs and palette
 * and noting where the binary sections lie. Walls, particles and SOAP links are decoded after that
 * walk, so the keys may come in any order. The sections are views into the unpacked body, which
 * must outlive them. Values of the wrong type are skipped, while broken BSON, or a wall map or
 * count table too short for the save's size, throws ParseException.
 */
#include "simulation/Simulation.h"
#include "simulation/saves/Encoding.h"
#include "simulation/saves/OldVersions.h"
#include "simulation/saves/OmsDocument.h"
#include "simulation/saves/ParticleRecord.h"
#include "simulation/saves/SaveHeader.h"
#include "util/Bzip2.h"
#include "util/Text.h"

#include <bson/bson.h>
#include <cstdio>

namespace {

using Code = ParseException::Code;
using Sections = oms::Sections<ByteView>;

constexpr int LongestSignText = 255;

/// A key and its value in a BSON document.
class Entry {
public:
    // Keeps just a pointer, so an Entry is valid only during the visit it was made for; the
    // iterator moves on afterwards.
    explicit Entry(const bson_iter_t& position) : at(&position) {}

    const char* Key() const { return bson_iter_key(at); }
    bool HasKey(std::string_view key) const { return key == Key(); }
    bson_type_t Type() const { return bson_iter_type(at); }

    /// Complains when the value has another type.
    bool Expect(bson_type_t type) const {
        if (Type() != type)
            std::fprintf(stderr, "Wrong type for %s\n", Key());
        return Type() == type;
    }

    bool Bool() const { return bson_iter_bool(at); }
    int Int() const { return bson_iter_int32(at); }

    std::string_view Text() const {
        std::uint32_t length = 0;
        const char* text = bson_iter_utf8(at, &length);
        return {text, length};
    }

    /// The bytes of a document or an array.
    ByteView Nested() const {
        std::uint32_t length = 0;
        const std::uint8_t* data = nullptr;
        (Type() == BSON_TYPE_ARRAY ? bson_iter_array : bson_iter_document)(at, &length, &data);
        return {data, length};
    }

    /// Leaves `section` as it is, and complains, unless the value is a usable binary section.
    void TakeSection(ByteView& section, const char* description) const {
        // For a value that is not binary libbson reports a length of 0, so the one test below
        // rejects wrong types too.
        bson_subtype_t subtype = BSON_SUBTYPE_BINARY;
        std::uint32_t length = 0;
        const std::uint8_t* data = nullptr;
        bson_iter_binary(at, &subtype, &length, &data);
        if (subtype == BSON_SUBTYPE_USER && length > 0) {
            section = {data, length};
            return;
        }
        std::fprintf(stderr, "Invalid datatype of %s: %d[%d] %d[%d] %d[%d]\n", description, Type(),
                     Type() == BSON_TYPE_BINARY, subtype, subtype == BSON_SUBTYPE_USER, int(length),
                     length > 0);
    }

private:
    const bson_iter_t* at;
};

[[noreturn]] void ThrowCorrupt() {
    throw ParseException(Code::Corrupt, CorruptSaveMessage);
}

/// Walks the document with which `bytes` begin.
void ForEachEntry(ByteView bytes, auto visit) {
    // A BSON document starts with its own length, four little-endian bytes that count themselves,
    // so the view ends where the document does and bytes after it are ignored.
    const ByteView document = ByteReader(bytes).Take(ByteReader(bytes).LittleEndian(4));
    bson_iter_t position;
    // The order of the two tests matters: libbson refuses fewer than five bytes, so back() never
    // sees an empty view.
    if (!bson_iter_init_from_data(&position, document.data(), document.size()) ||
        document.back() != 0)
        ThrowCorrupt();
    while (bson_iter_next(&position))
        visit(Entry(position));
    if (position.err_off != 0) // damage ends the loop just as the last entry does
        ThrowCorrupt();
}

// Starts from an empty, left-justified text at 0,0. A sign with missing or mistyped properties
// still comes back, with these defaults in their place.
Sign ReadSign(ByteView document) {
    Sign sign("", 0, 0, Sign::Left);
    ForEachEntry(document, [&](Entry entry) {
        const bool isInt = entry.Type() == BSON_TYPE_INT32;
        if (entry.HasKey("text") && entry.Type() == BSON_TYPE_UTF8)
            sign.text = CleanStringToLength(entry.Text(), LongestSignText);
        else if (entry.HasKey("justification") && isInt)
            sign.justification = entry.Int();
        else if (entry.HasKey("x") && isInt)
            sign.x = entry.Int();
        else if (entry.HasKey("y") && isInt)
            sign.y = entry.Int();
        else
            std::fprintf(stderr, "Unknown sign property %s\n", entry.Key());
    });
    return sign;
}

void ReadSigns(Entry array, std::vector<Sign>& signs) {
    if (!array.Expect(BSON_TYPE_ARRAY))
        return;
    ForEachEntry(array.Nested(), [&](Entry entry) {
        if (!entry.HasKey("sign") || !entry.Expect(BSON_TYPE_DOCUMENT))
            return;
        // Parsed even when the list is full, so damage inside a surplus sign still throws. The
        // sign itself is then dropped.
        Sign sign = ReadSign(entry.Nested());
        if (signs.size() < MaxSigns)
            signs.push_back(std::move(sign));
    });
}

// The key is the identifier and the value the id, as WriteBody stores them. Entries of another
// type are dropped without a complaint, and a value that is no array gives an empty palette.
std::vector<PaletteEntry> ReadPalette(Entry array) {
    std::vector<PaletteEntry> palette;
    if (array.Type() == BSON_TYPE_ARRAY) {
        ForEachEntry(array.Nested(), [&](Entry entry) {
            if (entry.Type() == BSON_TYPE_INT32)
                palette.push_back({entry.Key(), entry.Int()});
        });
    }
    return palette;
}

// Looks the key up in the tables shared with the writer, so a setting added there needs no change
// here. A key in neither table, such as the writer's "origin", is ignored.
void ReadSetting(Entry entry, GameSave& save) {
    for (const auto& flag : oms::Flags) {
        if (entry.HasKey(flag.key) && entry.Expect(BSON_TYPE_BOOL))
            save.*flag.field = entry.Bool();
    }
    for (const auto& mode : oms::Modes) {
        if (entry.HasKey(mode.key) && entry.Expect(BSON_TYPE_INT32))
            save.*mode.field = entry.Int();
    }
}

/// Stores the settings, signs and palette in `save`, and finds the sections.
Sections ReadDocument(ByteView body, GameSave& save) {
    Sections sections;
    ForEachEntry(body, [&](Entry entry) {
        if (entry.HasKey("parts"))
            entry.TakeSection(sections.parts, "particle data");
        else if (entry.HasKey("partsPos"))
            entry.TakeSection(sections.partsPos, "particle position data");
        else if (entry.HasKey("wallMap"))
            entry.TakeSection(sections.wallMap, "wall data");
        else if (entry.HasKey("fanMap"))
            entry.TakeSection(sections.fanMap, "fan data");
        else if (entry.HasKey("soapLinks"))
            entry.TakeSection(sections.soapLinks, "soap data");
        else if (entry.HasKey("signs"))
            ReadSigns(entry, save.signs);
        else if (entry.HasKey("palette"))
            save.palette = ReadPalette(entry);
        else
            ReadSetting(entry, save);
    });
    return sections;
}

void RequireSize(ByteView section, int size, const char* complaint) {
    if (std::ssize(section) < size) {
        std::fputs(complaint, stderr);
        ThrowCorrupt();
    }
}

// Goes column by column because fanMap is stored that way, while wallMap is row by row and is
// indexed directly. The fan reader advances two bytes per fan, so swapping the loops would give
// fans each other's velocities.
void DecodeWalls(const Sections& sections, GameSave& save) {
    RequireSize(sections.wallMap, save.blockWidth * save.blockHeight, "Not enough wall data\n");
    ByteReader fans(sections.fanMap);
    for (int x = 0; x < save.blockWidth; x++) {
        for (int y = 0; y < save.blockHeight; y++) {
            save.wallMap[y][x] = TranslateWall(sections.wallMap[y * save.blockWidth + x]);
            if (save.wallMap[y][x] != WL_FAN || sections.fanMap.empty())
                continue;
            // Short fan data is not fatal: the fan keeps the velocities the save was built with,
            // and the remaining walls are still read.
            if (fans.Remaining() < 2) {
                std::fputs("Not enough fan data\n", stderr);
                continue;
            }
            save.fanMapX[y][x] = FanVelocity.Decode(fans.Byte());
            save.fanMapY[y][x] = FanVelocity.Decode(fans.Byte());
        }
    }
}

void UpgradeParticle(Particle& particle, int version) {
    ConvertOldSpark(particle, version);

    // A PSTN from version 86 that holds 236 gets a life of 1 here and SPC_AIR below. At version 87
    // only the second step applies, at 88 neither.
    if (particle.type == PT_PSTN && version <= 86 && particle.ctype != 0)
        particle.life = 1;

    constexpr int OldAirId = 236;
    const bool canHoldAir = IsFigure(particle.type) || particle.type == PT_PSTN;
    if (canHoldAir && version <= 87 && particle.ctype == OldAirId)
        particle.ctype = SPC_AIR;
}

// Particles end up in the order of their records, starting at index 0. LinkSoap relies on this
// when it turns places into indices.
void DecodeParticles(const Sections& sections, int version, GameSave& save) {
    const int cells = save.WidthInCells() * save.HeightInCells();
    RequireSize(sections.partsPos, cells * oms::EntrySize, "Not enough particle position data\n");
    ByteReader counts(sections.partsPos);
    ByteReader records(sections.parts);
    for (int y = 0; y < save.HeightInCells(); y++) {
        for (int x = 0; x < save.WidthInCells(); x++) {
            for (int count = counts.BigEndian(oms::EntrySize); count > 0; count--) {
                // Three bytes let one cell claim up to 16,777,215 particles, so the limit is
                // tested before each one is added.
                if (save.particles.size() == MaxParticles)
                    ThrowCorrupt();
                Particle& particle = save.particles.emplace_back(ReadParticleRecord(records));
                particle.x = x;
                particle.y = y;
                UpgradeParticle(particle, version);
                // LinkSoap sets these bits again, but only for links that it has checked.
                if (particle.type == PT_SOAP) // its links are in a section of their own
                    particle.ctype &= ~(SoapLinkedForward | SoapLinkedBack);
            }
        }
    }
}

// The section has one entry for each SOAP, in particle order, so an entry is used up even when it
// holds 0. An entry of 3 for the SOAP at index 0 sets its tmp to 2 and the tmp2 of particle 2 to
// 0, provided that particle is SOAP too.
void LinkSoap(ByteView section, std::vector<Particle>& particles) {
    ByteReader links(section);
    for (std::size_t index = 0; index < particles.size(); index++) {
        Particle& soap = particles[index];
        if (soap.type != PT_SOAP || links.Remaining() < oms::EntrySize)
            continue;
        const std::size_t place = links.BigEndian(oms::EntrySize);
        if (place == 0 || place > particles.size() || particles[place - 1].type != PT_SOAP)
            continue;
        Particle& partner = particles[place - 1];
        soap.ctype |= SoapLinkedForward;
        soap.tmp = place - 1;
        partner.ctype |= SoapLinkedBack;
        partner.tmp2 = index;
    }
}

} // namespace

GameSave GameSave::ReadOMS(ByteView file) {
    const SaveHeader header = SaveHeader::Parse(file);
    if (header.cellSize > BlockSize)
        throw ParseException(Code::InvalidDimensions, "Incorrect CELL size");
    if (!header.FitsField())
        throw ParseException(Code::InvalidDimensions, "Save too large");
    if (!header.HasPlausibleLength())
        throw ParseException(Code::OutOfMemory, "Unable to allocate memory");
    // The declared length caps the output, so a body that unpacks to more than it declares ends in
    // an error instead of filling memory.
    const Bzip2Result body = Bzip2Decompress(file.subspan(SaveHeader::Size), header.bodyLength);
    if (body.error)
        throw ParseException(Code::Corrupt, "Unable to decompress");

    GameSave save(header.blockWidth, header.blockHeight);
    const Sections sections = ReadDocument(body.data, save);
    if (!sections.wallMap.empty())
        DecodeWalls(sections, save);
    // Records cannot be placed without the counts, so either section alone is ignored.
    if (!sections.parts.empty() && !sections.partsPos.empty())
        DecodeParticles(sections, header.version, save);
    LinkSoap(sections.soapLinks, save.particles);
    return save;
}
