#pragma once

#include "simulation/Element.h"

#include <vector>

/// A fresh copy of the built-in definitions, by id.
std::vector<Element> BuildElementList();
