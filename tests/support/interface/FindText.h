#pragma once

#include "graphics/Canvas.h"
#include "util/Point.h"

#include <optional>

/// Where one line of text, which came out in one colour, stands on a picture of the screen.
std::optional<ui::Point> FindText(const Canvas& screen, std::string_view text);
