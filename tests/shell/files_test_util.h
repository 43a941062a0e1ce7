/*
 * Small file helpers for the shell tests: spit writes bytes unchanged in binary mode, scratch
 * gives each caller an emptied folder under the test output directory, and crlf joins lines, each
 * ending in CR LF.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "../support/file_bytes.h"

namespace pellucor::test {

inline void spit(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::filesystem::path scratch(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "shell" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string crlf(std::initializer_list<const char*> lines)
{
    std::string s;
    for (const char* l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

} // namespace pellucor::test
