#pragma once
// A stage of a solid-model builder run under its package's failure path.
// Every package fails the same two ways: the package (or the kernel behind
// it) refuses a call, or a value of the design cannot be computed. What the
// package then tells and closes is its own. Qt-free.
#include <utility>

#include "cad/kernel/cad_model.h"
#include "core/checked.h"

namespace pellucor::cad {

// Runs the stage; false when it failed either way. Anything else (running
// out of memory) is not the package's failure and passes.
template <class Stage>
bool run_stage(Stage&& stage)
{
    try {
        std::forward<Stage>(stage)();
        return true;
    } catch (const failure&) {
        return false;
    } catch (const calc_error&) {
        return false;
    }
}

} // namespace pellucor::cad
