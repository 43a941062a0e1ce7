#pragma once
// A calculated design held with boxes of the test's choosing, for the tests
// of a writer or builder that reads the design window again: lengths or a
// unit no calculation of the worked design leaves in its boxes.
#include <memory>

#include "core/context.h"

namespace pellucor::test {

// The calculated design's records and serial kept, `boxes` (their `inches`
// naming the unit) as the boxes its calculation left.
inline void calculated_with_boxes(context& ctx, const design_boxes& boxes)
{
    auto held = std::make_shared<calculated_design_record>(*ctx.calculated);
    held->boxes = boxes;
    ctx.calculated = std::move(held);
}

} // namespace pellucor::test
