#pragma once
// Solid Edge as the builders drive it: the operations they call, by Solid
// Edge's dispatch ids and member names, lengths in metres. The program's back
// end builds each part document for real in the solid kernel; when a builder
// lets go of its objects at the end of its run, every part document it
// touched is written as a STEP file with the journal beside it and opened
// with the desktop's default program, as Solid Edge would show it. Qt-free.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cad/cad_document_file.h"
#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::solidedge {

// A Solid Edge object (collection, document, plane, profile, model, ...);
// 0 is none.
using object = int;

// Profiles handed to an extrusion or a cut: slots 1 and 2 (index 0 and 1).
using profile_array = std::array<object, 2>;

// How an extrusion's or cut's four values are passed; the member receives
// the same arguments either way.
enum class arguments { by_position, named };

// The two side codes of offset planes and extrusions: side 2 is the side
// the first reference plane's normal points to.
inline constexpr std::int32_t side_1 = 1;
inline constexpr std::int32_t side_2 = 2;

// The status "End" gives a profile that is no closed, non-crossing outline.
inline constexpr std::int32_t profile_not_closed = 1;

// Every member throws cad::failure when Solid Edge refuses the call.
class application {
public:
    virtual ~application() = default;
    // GetObject of a ProgID: attach to a running Solid Edge; false when none.
    virtual bool get_running_object(const std::string& prog_id) = 0;
    // CreateObject of a ProgID: start one; false when it cannot start.
    virtual bool create_object(const std::string& prog_id) = 0;

    // By dispatch id.
    virtual void se_set_property_59(bool value) = 0;
    virtual void se_set_application_flag(bool value) = 0;
    virtual object se_documents() = 0;
    virtual object se_add_part_document(object documents, const std::string& type) = 0;
    virtual object se_reference_planes(object part) = 0;
    virtual object se_reference_plane(object planes, std::int16_t index) = 0;
    virtual object se_add_offset_plane(object planes, object plane, double distance, std::int32_t side) = 0;
    virtual object se_profile_sets(object part) = 0;
    virtual object se_add_profile_set(object profile_sets) = 0;
    // "Profiles", then "Add".
    virtual object se_add_profile(object profile_set, object plane) = 0;
    // "BSplineCurves2d".
    virtual object se_bspline_curves(object profile) = 0;
    // The first `count` points of the interleaved x, y list.
    virtual void se_add_bspline(object curves, std::int32_t order, std::int32_t count,
                                const std::vector<double>& points) = 0;
    // "Circles2d".
    virtual object se_circles(object profile) = 0;
    virtual void se_add_circle(object circles, double x, double y, double radius) = 0;
    // "End": 0 when the profile is valid.
    virtual std::int32_t se_end_profile(object profile, std::int32_t mode) = 0;
    virtual object se_models(object part) = 0;
    // A new body: the first `count` profiles swept from their planes by the
    // depth toward the side.
    virtual object se_add_extrusion(object models, std::int32_t count, const profile_array& profiles,
                                    std::int32_t side, double depth, arguments form = arguments::by_position) = 0;
    virtual object se_model_cuts(object model) = 0;
    // The swept profiles taken away from the model's body.
    virtual void se_add_cut(object cuts, std::int32_t count, const profile_array& profiles, std::int32_t side,
                            double depth, arguments form = arguments::by_position) = 0;

    // By member name.
    virtual object ActiveDocument() = 0;
    virtual object RefPlanes(object document, std::int16_t index) = 0;
    virtual object ProfileSets_Add(object document) = 0;
    // The point's co-ordinates in the profile's plane.
    virtual std::pair<double, double> Convert3DCoordinate(object profile, double x3d, double y3d, double z3d) = 0;
    virtual object Lines2d(object profile) = 0;
    virtual object Relations2d(object profile) = 0;
    virtual object AddBy2Points(object lines, double x1, double y1, double x2, double y2) = 0;
    // A keypoint relation between two lines; the keypoints may be empty.
    virtual void AddKeypoint(object relations, object line1, std::optional<std::int32_t> keypoint1, object line2,
                             std::optional<std::int32_t> keypoint2) = 0;
    virtual object Models(object document, std::int16_t index) = 0;
    virtual object ExtrudedProtrusions(object model) = 0;
    // The profile swept toward the plane side by the depth, joined to the model.
    virtual object AddFinite(object protrusions, object profile, std::int32_t profile_side,
                             std::int32_t profile_plane_side, double depth) = 0;

    // The program lets go of every object it holds (the end of a run);
    // Solid Edge keeps running with its documents.
    virtual void release() = 0;
};

// The Solid Edge of the program: part documents in the kernel, living as
// long as the application.
class kernel_application : public application {
public:
    // The documents' STEP files and journals go into cad_folder (made when
    // needed); desk opens them.
    kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan = {});
    ~kernel_application() override;

    const std::vector<std::string>& journal() const;
    // The part documents made so far, in order ("Part1", "Part2", ...).
    std::size_t document_count() const;
    const cad::model& document(std::size_t index) const;
    const std::string& document_name(std::size_t index) const;
    // The kernel solids of a model (body).
    std::vector<cad::handle> solids_of(object model) const;
    // The STEP files written so far; whether the last write failed, with
    // the path and the system's reason.
    const std::vector<std::string>& files() const { return files_; }
    const std::optional<cad::publish_failure>& write_failure() const { return write_failure_; }
    // Before a build, so that what it reports is its own.
    void clear_write_failure() { write_failure_.reset(); }

    bool get_running_object(const std::string& prog_id) override;
    bool create_object(const std::string& prog_id) override;
    void se_set_property_59(bool value) override;
    void se_set_application_flag(bool value) override;
    object se_documents() override;
    object se_add_part_document(object documents, const std::string& type) override;
    object se_reference_planes(object part) override;
    object se_reference_plane(object planes, std::int16_t index) override;
    object se_add_offset_plane(object planes, object plane, double distance, std::int32_t side) override;
    object se_profile_sets(object part) override;
    object se_add_profile_set(object profile_sets) override;
    object se_add_profile(object profile_set, object plane) override;
    object se_bspline_curves(object profile) override;
    void se_add_bspline(object curves, std::int32_t order, std::int32_t count,
                        const std::vector<double>& points) override;
    object se_circles(object profile) override;
    void se_add_circle(object circles, double x, double y, double radius) override;
    std::int32_t se_end_profile(object profile, std::int32_t mode) override;
    object se_models(object part) override;
    object se_add_extrusion(object models, std::int32_t count, const profile_array& profiles, std::int32_t side,
                            double depth, arguments form) override;
    object se_model_cuts(object model) override;
    void se_add_cut(object cuts, std::int32_t count, const profile_array& profiles, std::int32_t side, double depth,
                    arguments form) override;
    object ActiveDocument() override;
    object RefPlanes(object document, std::int16_t index) override;
    object ProfileSets_Add(object document) override;
    std::pair<double, double> Convert3DCoordinate(object profile, double x3d, double y3d, double z3d) override;
    object Lines2d(object profile) override;
    object Relations2d(object profile) override;
    object AddBy2Points(object lines, double x1, double y1, double x2, double y2) override;
    void AddKeypoint(object relations, object line1, std::optional<std::int32_t> keypoint1, object line2,
                     std::optional<std::int32_t> keypoint2) override;
    object Models(object document, std::int16_t index) override;
    object ExtrudedProtrusions(object model) override;
    object AddFinite(object protrusions, object profile, std::int32_t profile_side, std::int32_t profile_plane_side,
                     double depth) override;
    void release() override;

private:
    struct state;
    std::unique_ptr<state> s_;
    desktop& desk_;
    std::string folder_;
    std::vector<std::string> files_;
    std::optional<cad::publish_failure> write_failure_;
};

} // namespace pellucor::solidedge
