#include "cad/cad_document_file.h"

#include <filesystem>

namespace pellucor::cad {

std::string publish_document(const model& document, const std::vector<std::string>& journal_lines,
                             const std::string& folder, const std::string& stem, desktop& desk)
{
    std::filesystem::create_directories(folder);
    std::string base;
    for (int n = 1;; ++n) {
        base = (std::filesystem::path(folder) / (stem + "_" + std::to_string(n))).string();
        if (!std::filesystem::exists(base + ".step"))
            break;
    }
    document.write_step(base + ".step");
    std::string text;
    for (const std::string& line : journal_lines)
        text += line + "\n";
    write_text_file(base + ".journal.txt", text);
    desk.open_document(base + ".step");
    return base + ".step";
}

} // namespace pellucor::cad
