#pragma once
// A PDF's text as pdftotext reads it, laid out as printed.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pellucor::test {

inline std::string pdf_text(const std::filesystem::path& pdf)
{
    const std::string cmd = "pdftotext -layout '" + pdf.string() + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    return out;
}

} // namespace pellucor::test
