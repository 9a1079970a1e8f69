#pragma once

#include "util/Dimensions.h"

#include <array>
#include <span>

/// A fixed rectangle of values, row by row from the top and indexed [y][x]. It starts zeroed.
template <typename T, int Width, int Height>
class Grid {
public:
    using Row = std::span<T, Width>;
    using ConstRow = std::span<const T, Width>;

    Row operator[](int y) { return Row(&values[y * Width], Width); }
    ConstRow operator[](int y) const { return ConstRow(&values[y * Width], Width); }

    /// The entry that covers a cell of the field.
    T& AtCell(int x, int y) { return (*this)[Scaled(y)][Scaled(x)]; }
    const T& AtCell(int x, int y) const { return (*this)[Scaled(y)][Scaled(x)]; }

    /// All rows as one run.
    std::span<T, Width * Height> Values() { return values; }
    std::span<const T, Width * Height> Values() const { return values; }

    void Fill(T value) { values.fill(value); }

    bool operator==(const Grid&) const = default;

private:
    // Unsigned, so that the division is a plain shift.
    static constexpr unsigned Scaled(unsigned coordinate) {
        return coordinate / (FieldWidth / Width);
    }

    std::array<T, Width * Height> values{};
};

/// One value for each block: air, walls and gravity.
template <typename T>
using BlockGrid = Grid<T, BlocksWide, BlocksHigh>;

/// One value for each cell. Too large for a stack.
template <typename T>
using CellGrid = Grid<T, FieldWidth, FieldHeight>;
