#pragma once
// Where a package stand-in shows a finished document: its STEP file and its
// journal in the cad folder, under the first free name
// <stem>_<n>.step / <stem>_<n>.journal.txt, the STEP file then opened with the
// desktop's default program. Qt-free.
#include <string>
#include <vector>

#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::cad {

// The STEP file's path; throws (std::exception) when a file cannot be
// written, leaving no half-written file.
std::string publish_document(const model& document, const std::vector<std::string>& journal_lines,
                             const std::string& folder, const std::string& stem, desktop& desk);

} // namespace pellucor::cad
