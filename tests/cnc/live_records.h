#pragma once
// The three live design records as bytes, so that a test can show an
// output left them exactly as they were.
#include <string>

#include "../support/design_bits.h"

namespace pellucor::test {

inline std::string live_records_bytes(const context& ctx) { return design_bits(ctx); }

// Compared with EXPECT_TRUE(same_live_records(before, ctx)): the bytes are
// too many to print.
inline bool same_live_records(const std::string& before, const context& ctx)
{
    return before == live_records_bytes(ctx);
}

} // namespace pellucor::test
