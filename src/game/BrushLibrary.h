#pragma once

#include "simulation/Brush.h"

#include <memory>

/// The three built-in shapes, and then one for each usable file in the folder "Brushes". The other
/// files are reported on standard output.
std::vector<std::unique_ptr<Brush>> LoadBrushes();
