#pragma once

class Canvas;
class Simulation;
struct Sign;

/// The sign's box, what it shows at this moment, and the stem that points at its cell.
void DrawSign(Canvas& target, const Sign& sign, const Simulation& sim);
