// The pictures that the stand-in server hands out.
#pragma once

#include "graphics/ImageBuffer.h"

#include <string>

inline constexpr int ThumbnailWidth = FieldWidth / 3;
inline constexpr int ThumbnailHeight = FieldHeight / 3;
inline constexpr Pixel PlainThumbnailColour = 0x3060A0;

std::string EncodeMLi(const Canvas& image);

ImageBuffer PlainThumbnail();

/// A mirrored pattern that is the same whenever the name is.
ImageBuffer DrawAvatar(std::string_view userName);
