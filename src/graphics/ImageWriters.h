// The files that screenshots and recordings are written as.
#pragma once

#include "util/Bytes.h"

#include <optional>

class Canvas;

/// None for an empty image, or when compression fails.
std::optional<Bytes> EncodePng(const Canvas& image);
Bytes EncodePpm(const Canvas& image);
