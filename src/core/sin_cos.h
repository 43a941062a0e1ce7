#pragma once
// Sine and cosine of one angle from one call. The C library's sincos runs
// the code of its sin and cos, so the bits are theirs (a test holds it).
#include <math.h>

namespace pellucor {

struct sine_cosine {
    double sin = 0;
    double cos = 0;
};

// Through two plain locals: a 16-byte load of the two 8-byte results that
// sincos stores cannot be forwarded from its stores and stalls the caller.
inline sine_cosine sin_cos(double angle)
{
    double s;
    double c;
    ::sincos(angle, &s, &c);
    return {s, c};
}

} // namespace pellucor
