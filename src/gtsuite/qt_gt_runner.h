#pragma once
// GT-SUITE's launchers under its home folder (the GTIHOME environment
// variable, read at every call), run as processes with an argument list and
// awaited. GTIHOME unset or not absolute: GT-SUITE is not installed.
#include "gtsuite/gt_runner.h"

namespace pellucor {

class qt_gt_runner : public gt_runner {
public:
    bool convert(int version_year, const std::string& gem_path) override;
    bool open_model(int version_year, const std::string& gtm_path) override;

private:
    bool run(const char* launcher, int version_year, const std::string& path);
};

} // namespace pellucor
