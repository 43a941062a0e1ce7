#pragma once
// GT-SUITE's two commands as the export runs them: the GEM3D conversion of
// a patched template and GT-ISE opened on a finished model. Each call waits
// for the command's end; false means the command could not be run at all
// (GT-SUITE not installed, its launcher missing). Exit codes are not
// examined: a conversion has worked when its profile file exists.
#include <string>
#include <vector>

namespace pellucor {

class gt_runner {
public:
    virtual ~gt_runner() = default;
    virtual bool convert(int version_year, const std::string& gem_path) = 0;
    virtual bool open_model(int version_year, const std::string& gtm_path) = 0;

    // One line per call: the command, its arguments and "ran" or "not run".
    std::vector<std::string> journal;

protected:
    bool log(const std::string& command, int version_year, const std::string& path, bool ran)
    {
        journal.push_back(command + " -v" + std::to_string(version_year) + " " + path + (ran ? " ran" : " not run"));
        return ran;
    }
};

// GT-SUITE absent: no command can be run.
class absent_gt_runner : public gt_runner {
public:
    bool convert(int year, const std::string& gem_path) override { return log("gemc", year, gem_path, false); }
    bool open_model(int year, const std::string& gtm_path) override { return log("gtise", year, gtm_path, false); }
};

} // namespace pellucor
