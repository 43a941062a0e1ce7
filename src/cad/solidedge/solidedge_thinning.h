#pragma once
// How the Solid Edge builders reduce a sampled outline (millimetres) to the
// point list of one B-spline (interleaved x, y in metres): every c-th sample
// a candidate, a candidate dropped when its x or its y moves less than the
// tolerance from the raw sample before it, then a closing point. Qt-free.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pellucor {

struct outline_point {
    double x = 0;
    double y = 0;
    bool operator==(const outline_point&) const = default;
};

// Sample s of an outline, in millimetres.
using outline_samples = std::function<outline_point(std::size_t)>;

// strict drops a difference d with -tol < d < tol, inclusive with
// -tol <= d <= tol.
enum class drop_test { strict, inclusive };

// first_candidate closes on sample c - 1, first_stored on a copy of the
// list's first point (0, 0 when none was). Where the first candidate was
// dropped, closing on it would leave the outline open by the gap to the
// first stored point, which no profile accepts: first_candidate then closes
// on the first stored point too.
enum class closing_rule { first_candidate, first_stored };

struct thinning {
    std::size_t step = 5; // c, at least 1
    double tolerance = 0.001;
    drop_test test = drop_test::strict;
    // Subtracted from every stored x (the outer rotor's move to (-e, 0)), mm.
    double shift_x = 0;
};

// Stores (x/1000 - shift_x/1000, y/1000) at list[w], list[w + 1]; raises
// calc_error (out of range) when the list is too short.
void put_point(std::vector<double>& list, std::size_t w, outline_point p, double shift_x = 0);

// Walks samples first..last with the counter starting at 0, so the
// candidates are first + c - 1, first + 2c - 1, ...; stores the kept ones
// from w on and returns the write index after them.
std::size_t thin_walk(const outline_samples& samples, std::size_t first, std::size_t last, const thinning& rule,
                      std::vector<double>& list, std::size_t w);

// Samples 0..count - 1 walked, then the closing point by the rule; the
// point count handed to the B-spline (the stored points plus the closing one).
std::int32_t thin_profile_points(const outline_samples& samples, std::size_t count, const thinning& rule,
                                 closing_rule closing, std::vector<double>& list);

} // namespace pellucor
