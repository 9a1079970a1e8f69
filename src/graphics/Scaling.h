// The ways of scaling a picture. Each yields none for an empty source, for a side below 1, and for
// a size too large to hold.
#pragma once

#include "graphics/ImageBuffer.h"

#include <optional>

std::optional<ImageBuffer> ScaleNearest(const Canvas& source, int width, int height);

/// A reduction by about a power of two is made in several gentle passes, since a single one would
/// only pick pixels. Such a reduction yields none if it leaves one side as it is.
std::optional<ImageBuffer> ScaleBilinear(const Canvas& source, int width, int height);

/// A Lanczos filter of twelve lobes, narrowed to keep thumbnails crisp.
std::optional<ImageBuffer> ScaleLanczos(const Canvas& source, int width, int height);
