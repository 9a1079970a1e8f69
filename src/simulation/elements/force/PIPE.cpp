#include "simulation/elements/force/Force.h"

void Element_PIPE::Load(Particle& pipe, const Particle& cargo) {
    pipe.tmp = (pipe.tmp & ~0xFF) | (cargo.type & 0xFF);
    pipe.temp = cargo.temp;
    pipe.tmp2 = cargo.life;
    pipe.aux[0] = float(cargo.tmp);
    pipe.aux[1] = float(cargo.ctype);
}
