#pragma once
// The kernel's STEP writing: OpenCASCADE's text of a shape, and the same
// text of a compound put together from the parts a step_cache keeps for
// the children that did not change. Kernel-internal (OpenCASCADE types).
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cad/kernel/cad_model.h"
#include "cad/kernel/step_cache.h"

namespace pellucor::cad {

// The STEP AP203 text in millimetres that OpenCASCADE writes for a shape.
std::string occt_step_text(const TopoDS_Shape& shape);

// Text whose entity numbers and a few names are filled in where it is put.
struct step_piece {
    enum class mark_kind : std::uint8_t {
        own,        // an entity of the piece: its offset
        pre,        // a head entity before the placements: its offset
        post,       // a head entity after the placements: its offset
        top_axis,   // the compound's own placement
        own_axis,   // the placement of the child the piece belongs to
        axis_list,  // the compound's list of placements
        child_name, // the child's product name
        usage_id,   // the id of an assembly usage
        tolerance,  // the compound's uncertainty
    };
    struct mark {
        std::size_t at;
        mark_kind kind;
        std::int64_t value;
    };
    std::string text;
    std::vector<mark> marks;
    std::int64_t entities = 0;
};

// Tolerances as the writer averages them: faces, edges, vertices.
struct tolerance_sum {
    struct kind {
        std::int64_t count = 0;
        double sum = 0, least = 0, greatest = 0;
    };
    kind faces, edges, vertices;
};

struct step_cache::impl {
    struct child {
        TopoDS_Shape shape;                        // as it was translated
        std::vector<const void*> vertices;          // its vertices' TShapes, sorted
        step_piece block, axis;
        tolerance_sum tolerances;
    };
    std::map<handle, child> children;
    // The entity kinds of the head the children were cut from.
    std::vector<std::string> head_kinds;
    int translated = 0; // by the last text
};

// The STEP text of the compound of the shapes, in their order, as
// occt_step_text writes it; only the children the cache does not hold as
// they are now are translated.
std::string spliced_step_text(step_cache::impl& cache, const std::vector<std::pair<handle, TopoDS_Shape>>& shapes);

} // namespace pellucor::cad
