#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pellucor::test {

inline std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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
