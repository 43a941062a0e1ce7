#pragma once
// DXF files read back by an independent reader (ezdxf, run as a process),
// and the file's bytes split into lines.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "../support/file_bytes.h"

namespace pellucor::test {

struct dxf_reading {
    std::string skip_reason; // not empty: the reader could not run
    std::string version;
    int audit_errors = -1;
    std::vector<std::string> audit_messages;
    std::vector<std::string> layers;
    struct polyline {
        std::string layer;
        int vertex_count = 0;
        bool closed = false;
        std::vector<double> x, y, z;
    };
    std::vector<polyline> polylines;
    std::vector<std::string> other_entities;
};

inline dxf_reading read_dxf_with_ezdxf(const std::filesystem::path& file)
{
    dxf_reading out;
    // Debian's python3-ezdxf lives with the system's interpreter.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string cmd =
        python + " '" TEST_DATA_DIR "/dxf_reader.py' '" + file.string() + "' 2>&1; echo \"exit $?\"";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) {
        out.skip_reason = "python3 could not be started";
        return out;
    }
    std::string text;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe.get()))
        text.append(buf, n);
    std::istringstream lines(text);
    std::string line;
    dxf_reading::polyline* current = nullptr;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "exit") {
            int code = 0;
            words >> code;
            // Any other failure of the reader shows in the checks.
            if (code == 3)
                out.skip_reason = "python3-ezdxf is not installed (tools/prepare installs it)";
        } else if (key == "version") {
            words >> out.version;
        } else if (key == "audit_errors") {
            words >> out.audit_errors;
        } else if (key == "audit_error") {
            out.audit_messages.push_back(line);
        } else if (key == "layers") {
            std::string name;
            while (words >> name)
                out.layers.push_back(name);
        } else if (key == "polyline") {
            out.polylines.emplace_back();
            current = &out.polylines.back();
            int closed = 0;
            words >> current->layer >> current->vertex_count >> closed;
            current->closed = closed != 0;
        } else if (key == "entity") {
            out.other_entities.push_back(line);
        } else if (current) {
            double x = 0, y = 0, z = 0;
            std::istringstream(line) >> x >> y >> z;
            current->x.push_back(x);
            current->y.push_back(y);
            current->z.push_back(z);
        }
    }
    if (out.version.empty() && out.skip_reason.empty())
        out.audit_messages.push_back(text); // what the reader said instead
    return out;
}

// Lines of a file whose every line ends in CR LF; false when a line does not.
inline bool split_crlf(const std::string& bytes, std::vector<std::string>& lines)
{
    lines.clear();
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            return false;
        const std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos)
            return false;
        lines.push_back(line);
        start = end + 2;
    }
    return true;
}

} // namespace pellucor::test
