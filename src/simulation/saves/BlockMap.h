#pragma once

#include <span>
#include <vector>

/// One value for each block of a save, addressed as `map[y][x]`.
template <typename Value>
class BlockMap {
public:
    BlockMap() = default;
    BlockMap(std::size_t columns, std::size_t rows) : width(columns), values(columns * rows) {}

    std::span<Value> operator[](int y) { return std::span(values).subspan(y * width, width); }
    std::span<const Value> operator[](int y) const { return Values().subspan(y * width, width); }

    /// Row by row.
    std::span<const Value> Values() const { return values; }

private:
    std::size_t width = 0;
    std::vector<Value> values;
};
