/*
 * Moves a save between its stored bytes and its expanded contents. Construction from a file and
 * Expand both go through Read, which picks the reader by the magic at the front; Expand then
 * replaces the whole object with the result. Collapsing frees the bulky parts but keeps settings,
 * signs, palette and size.
 */
#include "simulation/saves/GameSave.h"

#include "simulation/saves/SaveHeader.h"

#include <cstdio>

GameSave::GameSave(int width, int height) {
    SetSize(width, height);
}

GameSave::GameSave(Bytes file) : sourceData(std::move(file)), expanded(false) {
    try {
        // Reading everything once finds a damaged file now instead of at a later Expand, and fills
        // in what a collapsed save keeps.
        Expand();
    } catch (const ParseException& error) {
        std::puts(error.what());
        throw;
    }
    DiscardExpandedData();
}

void GameSave::Expand() {
    if (expanded)
        return;
    GameSave read = Read(sourceData);
    // Moved only now: Read works on a view of these bytes, and if it throws they must still be
    // here.
    read.sourceData = std::move(sourceData);
    *this = std::move(read);
}

void GameSave::Collapse() {
    if (!sourceData.empty())
        DiscardExpandedData();
}

Bytes GameSave::Serialise() const {
    if (expanded)
        return SerialiseOMS(*this);
    // Expanding would also undo the changes made to the settings since the save was read.
    try {
        return SerialiseOMS(Read(sourceData));
    } catch (const ParseException&) {
        return {};
    }
}

GameSave GameSave::Read(ByteView file) {
    constexpr std::size_t ShortestFile = 16;
    if (file.size() < ShortestFile)
        throw ParseException(ParseException::Code::Corrupt, "No data");

    const std::string_view magic = AsText(file.first(OmsMagic.size()));
    if (magic == OmsMagic)
        return ReadOMS(file);
    if (magic == MsvMagic || magic == FucMagic)
        return ReadLegacy(file);
    std::fprintf(stderr, "Got Magic number '%c%c%c'\n", magic[0], magic[1], magic[2]);
    throw ParseException(ParseException::Code::Corrupt, "Invalid save format");
}

void GameSave::SetSize(int width, int height) {
    blockWidth = width;
    blockHeight = height;
    wallMap = BlockMap<std::uint8_t>(width, height);
    fanMapX = fanMapY = BlockMap<float>(width, height);
}

void GameSave::DiscardExpandedData() {
    expanded = false;
    particles = std::vector<Particle>(); // unlike clear(), gives the memory back
    wallMap = {};
    fanMapX = {};
    fanMapY = {};
}
