#pragma once
// The messages of the Solid Edge builders.
#include "core/texts.h"

namespace pellucor::solidedge_texts {

inline constexpr text_pair licence_needed{
    "You must have a licensed copy of Solid Edge in order to view the solid models.",
    "Sie müssen eine genehmigte Kopie des Solid Edge haben, um anzusehen, die stabilen Modelle. "};

// Followed by the status of "End" (English only).
inline constexpr text_pair profile_validation_failure{"Profile Validation failure: ", nullptr};

inline constexpr const char* prog_id = "solidedge.application";
// The hexagon sample asks for the running application by this spelling.
inline constexpr const char* sample_prog_id = "SolidEdge.Application";
inline constexpr const char* part_document = "solidedge.partdocument";

} // namespace pellucor::solidedge_texts
