#pragma once

class Simulation;

/// Grows each LOVE and LOLZ particle into its picture, on a grid of 9 x 9 tiles.
void GrowShapes(Simulation& sim);
