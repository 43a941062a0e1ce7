#pragma once
// The worked design of the AutoCAD tests driven through the SolidWorks
// stand-in (or a failing one).
#include <memory>
#include <string>

#include "cad/solidworks/solidworks_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

struct solidworks_bench {
    autocad_bench base; // the design, the dialogs, the progress, the desktop
    std::unique_ptr<solidworks::kernel_application> sw;

    explicit solidworks_bench(const std::string& name, double fillet = 1, bool groove = false,
                              cad::failure_plan plan = {}, int resolution = 1)
        : base(name, fillet, groove, {}, resolution),
          sw(std::make_unique<solidworks::kernel_application>(base.desk, base.folder, std::move(plan)))
    {
    }

    context& ctx() { return base.ctx; }
    solidworks_run run(const port_options& options = {})
    {
        return solidworks_run{base.ctx, *sw, base.progress, base.dlg, base.run(options).boxes, options};
    }
    // The part of the last run.
    const cad::model& part() const { return sw->part(sw->parts() - 1); }
    std::vector<std::string> members() const { return journal_members(sw->journal()); }
};

// The point counts of the sw_create_spline calls, in order.
inline std::vector<int> spline_point_counts(const std::vector<std::string>& journal)
{
    std::vector<int> out;
    for (const std::string& l : journal)
        if (l.rfind("sw_create_spline ", 0) == 0)
            out.push_back(std::stoi(l.substr(l.find('(') + 1)));
    return out;
}

} // namespace pellucor::test
