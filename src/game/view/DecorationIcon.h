#pragma once

#include "graphics/ImageBuffer.h"

/// The picture on the button of the decoration tool for a `DecoMode`, which paints in `colour`.
ImageBuffer DecorationIcon(int mode, Rgba colour);
