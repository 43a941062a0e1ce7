#pragma once
// Where a package stand-in shows a finished document: its STEP file and its
// journal in the cad folder, under the first free name
// <stem>_<n>.step / <stem>_<n>.journal.txt, the STEP file then opened with the
// desktop's default program. Qt-free.
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/kernel/cad_model.h"
#include "cad/kernel/step_cache.h"
#include "platform/desktop.h"

namespace pellucor::cad {

// A document that could not be written: the file or folder, and the
// system's reason ("Not a directory").
struct publish_failure {
    std::string path;
    std::string reason;
};

class publish_error : public std::runtime_error {
public:
    explicit publish_error(publish_failure f)
        : std::runtime_error(f.path + ": " + f.reason), failure_(std::move(f))
    {
    }
    const publish_failure& failure() const { return failure_; }

private:
    publish_failure failure_;
};

// The STEP file's path. The journal is in place before the STEP file, so
// that not even a killed program leaves a STEP file without its journal.
// Throws publish_error (and nothing else) when a file cannot be written,
// leaving neither file behind: no half-written file and no temporary.
// A document that is shown again and again keeps its entities' parts of
// the file in a cache of its own.
std::string publish_document(const model& document, const std::vector<std::string>& journal_lines,
                             const std::string& folder, const std::string& stem, desktop& desk,
                             step_cache* cache = nullptr);

} // namespace pellucor::cad
