#include "cad/cad_document_file.h"

#include <filesystem>
#include <system_error>

#include "core/line_file.h"

namespace pellucor::cad {

namespace {

namespace fs = std::filesystem;

// Any entry takes a name, a link to nowhere included: writing through a
// planted link would replace the file it points to.
bool name_taken(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string write_document(const model& document, const std::vector<std::string>& journal_lines,
                           const std::string& folder, const std::string& stem, step_cache* cache)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw publish_error({folder, ec.message()});
    std::string base;
    for (int n = 1;; ++n) {
        base = (fs::path(folder) / (stem + "_" + std::to_string(n))).string();
        if (!name_taken(base + ".step"))
            break;
    }
    const std::string step = base + ".step", journal = base + ".journal.txt";
    std::string bytes;
    try {
        bytes = cache ? document.step_text(*cache) : document.step_text();
    } catch (const failure& e) {
        throw publish_error({step, e.what()});
    }
    std::string text;
    for (const std::string& line : journal_lines)
        text += line + "\n";
    // The journal first: a program ended between the two writes then leaves
    // a journal that the next document of this name replaces, never a STEP
    // file without its journal.
    if (const write_result r = write_file_atomically(journal, text); !r.ok)
        throw publish_error({journal, r.error});
    if (const write_result r = write_file_atomically(step, bytes); !r.ok) {
        fs::remove(journal, ec);
        throw publish_error({step, r.error});
    }
    return step;
}

} // namespace

std::string publish_document(const model& document, const std::vector<std::string>& journal_lines,
                             const std::string& folder, const std::string& stem, desktop& desk, step_cache* cache)
{
    std::string step;
    try {
        step = write_document(document, journal_lines, folder, stem, cache);
    } catch (const publish_error&) {
        throw;
    } catch (const std::exception& e) {
        throw publish_error({folder, e.what()});
    }
    desk.open_document(step);
    return step;
}

} // namespace pellucor::cad
