// Every package stand-in keeps the last failed write of a document for its
// caller to tell: the path and the system's reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "cad/catia/catia_builders.h"
#include "cad/inventor/inventor_builders.h"
#include "cad/solidedge/solidedge_builders.h"
#include "cad/solidworks/solidworks_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

TEST(publish_failure, each_package_says_which_path_failed_and_why)
{
    // Language 1 and the fourth-argument plan left empty, so nothing is set to fail on purpose;
    // the only failure comes from the blocked folder.
    autocad_bench b("packages_publish_failure", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // The cad folder is a file.
    const std::string folder = b.folder + "/cad";
    // A plain file at the folder's path makes every write into it fail with ENOTDIR; the file is
    // removed near the end so the same path can succeed.
    std::ofstream(folder) << "a file";
    // Only this run's boxes are used; each case makes its own run on its own package's
    // application, so each recorded failure belongs to that package.
    const autocad_run boxes = b.run();

    using failure = std::optional<cad::publish_failure>;
    // Each case pairs a package name for the trace with a lambda that draws the trochoid in a new
    // application bound to the blocked folder and returns that application's last failed write.
    struct {
        const char* package;
        std::function<failure()> trochoid_then_failure;
    } cases[] = {
        {"AutoCAD",
         [&] {
             autocad::kernel_application app(b.desk, folder);
             autocad_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes, {}};
             autocad_draw_trochoid(r);
             return app.write_failure();
         }},
        {"Inventor",
         [&] {
             inventor::kernel_application app(b.desk, folder);
             // Inventor's run takes only the coarseness box, not the whole set.
             inventor_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes.coarseness, {}};
             inventor_draw_trochoid(r);
             return app.write_failure();
         }},
        {"CATIA",
         [&] {
             catia::kernel_application app(b.desk, folder);
             catia_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes, {}};
             catia_draw_trochoid(r);
             return app.write_failure();
         }},
        {"Solid Edge",
         [&] {
             solidedge::kernel_application app(b.desk, folder);
             solidedge_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes, {}};
             solidedge_draw_trochoid(r);
             return app.write_failure();
         }},
        {"SolidWorks",
         [&] {
             solidworks::kernel_application app(b.desk, folder);
             solidworks_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes, {}};
             solidworks_draw_trochoid(r);
             return app.write_failure();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        const failure f = c.trochoid_then_failure();
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->path, folder);
        EXPECT_EQ(f->reason, std::strerror(ENOTDIR));
        // The desktop is shared by every case, so this also shows no earlier case opened a
        // document.
        EXPECT_TRUE(b.desk.opened.empty());
    }

    // The next write that works clears the failure.
    autocad::kernel_application app(b.desk, folder);
    autocad_run r{b.ctx, app, b.progress, b.dlg, boxes.boxes, {}};
    autocad_draw_trochoid(r);
    // The file is still in place, so the first draw on this application fails too.
    EXPECT_TRUE(app.write_failure().has_value());
    std::filesystem::remove(folder);
    autocad_draw_trochoid(r);
    // With the file gone the same application writes, and the recorded failure is cleared.
    EXPECT_FALSE(app.write_failure().has_value());
    // The one opened document is this write's, as every earlier write failed.
    EXPECT_EQ(b.desk.opened.size(), 1u);
}

} // namespace pellucor::test
