/*
 * Translates between the twelve header bytes and a SaveHeader, with the fields in the same order
 * both ways.
 */
#include "simulation/saves/SaveHeader.h"

#include "simulation/saves/ByteReader.h"
#include "simulation/saves/Encoding.h"

SaveHeader SaveHeader::Parse(ByteView file) {
    ByteReader reader(file);
    // Braces evaluate their initialisers from left to right, so the reads follow the file's
    // layout.
    const SaveHeader header{
        .magic = AsText(reader.Take(OmsMagic.size())),
        .flags = reader.Byte(),
        .version = reader.Byte(),
        .cellSize = reader.Byte(),
        .blockWidth = reader.Byte(),
        .blockHeight = reader.Byte(),
        .bodyLength = reader.LittleEndian(4),
    };
    if (header.version > SaveVersion)
        throw ParseException(ParseException::Code::NewerVersion, "Save from newer version");
    return header;
}

Bytes SaveHeader::Serialise() const {
    Bytes bytes(magic.begin(), magic.end());
    // Three letters, these five bytes and the length's four make up Size.
    for (const int field : {flags, version, cellSize, blockWidth, blockHeight})
        bytes.push_back(field);
    AppendLittleEndian(bytes, bodyLength, 4);
    return bytes;
}
