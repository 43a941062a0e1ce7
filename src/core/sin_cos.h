#pragma once
// Sine and cosine of one angle from one call. The C library's sincos runs
// the code of its sin and cos, so the bits are theirs (a test holds it).
#include <math.h>

namespace pellucor {

struct sine_cosine {
    double sin = 0;
    double cos = 0;
};

inline sine_cosine sin_cos(double angle)
{
    sine_cosine r;
    ::sincos(angle, &r.sin, &r.cos);
    return r;
}

} // namespace pellucor
