#pragma once
// The worked design with both ports (and the groove when asked) for the
// STEP tests, a private output folder, and helpers to read the files back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/line_file.h"
#include "step/step_files.h"
#include "step/step_frame.h"
#include "step/step_solids.h"
#include "step/step_texts.h"

#include "../performance/perf_fixture.h"

namespace pellucor::test {

inline constexpr double step_pi = 3.14159265358979323846;

// An empty folder of its own for the running test.
inline std::filesystem::path step_test_folder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(TEST_OUTPUT_DIR) / "step" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline step_stamp test_stamp(const std::string& title = "rotor.stp")
{
    return {title, "13/12/2021 22:43:10", '.'};
}

// The id of an entity line ("#123 = ..."), or 0 for a line without one.
inline long long line_id(const std::string& line)
{
    if (line.empty() || line[0] != '#')
        return 0;
    return std::stoll(line.substr(1));
}

// Every "#digits" of the data lines after the id.
inline std::vector<long long> references(const std::string& line)
{
    std::vector<long long> out;
    std::size_t start = line_id(line) ? line.find(' ') : 0;
    for (std::size_t i = line.find('#', start); i != std::string::npos; i = line.find('#', i + 1))
        out.push_back(std::stoll(line.substr(i + 1)));
    return out;
}

// The lines between "DATA;" and the last "ENDSEC;".
inline std::vector<std::string> data_lines(const std::vector<std::string>& file)
{
    const auto data = std::find(file.begin(), file.end(), "DATA;");
    return {data + 1, file.end() - 2};
}

inline std::vector<long long> ids_of(const std::vector<std::string>& lines)
{
    std::vector<long long> ids;
    for (const std::string& l : lines)
        if (long long id = line_id(l))
            ids.push_back(id);
    return ids;
}

} // namespace pellucor::test
