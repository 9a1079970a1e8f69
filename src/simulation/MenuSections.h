// The menus into which elements and tools are sorted.
#pragma once

#include <array>

enum MenuSectionId : int {
    SC_WALL,
    SC_ELEC,
    SC_POWERED,
    SC_SENSOR,
    SC_FORCE,
    SC_EXPLOSIVE,
    SC_GAS,
    SC_LIQUID,
    SC_RIDUVAS,
    SC_SOLIDS,
    SC_NUCLEAR,
    SC_SPECIAL,
    SC_LIFE,
    SC_TOOL,
    SC_DECO,
    SC_QUORVEL, // this one and the next are never shown
    SC_QUORVEL2,
};

struct MenuSectionInfo {
    const char* icon; ///< one glyph
    const char* name;
};

/// The sections that are shown, by id.
inline constexpr std::array<MenuSectionInfo, SC_DECO + 1> MenuSections{{
    {"\xC1", "Walls"},
    {"\xC2", "Electronics"},
    {"\xD6", "Powered Materials"},
    {"\x99", "Sensors"},
    {"\xE2", "Force"},
    {"\xC3", "Explosives"},
    {"\xC5", "Gasses"},
    {"\xC4", "Liquids"},
    {"\xD0", "Riduvas"},
    {"\xD1", "Solids"},
    {"\xC6", "Radioactive"},
    {"\xCC", "Special"},
    {"\xD2", "Game Of Life"},
    {"\xD7", "Tools"},
    {"\xE4", "Decoration tools"},
}};

/// The sections after `SC_DECO`, whose elements no menu lists.
inline constexpr std::array<MenuSectionInfo, SC_QUORVEL2 - SC_DECO> HiddenMenuSections{{
    {"\xC8", "Quorvel"},
    {"\xC8", "Quorvel!"},
}};
