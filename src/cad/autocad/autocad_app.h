#pragma once
// AutoCAD as the builders drive it: the members they call, by AutoCAD's
// names and argument orders, in the units of the drawing. The program's back
// end builds the drawing for real in the solid kernel; the first zoom after
// a change (of the application or a viewport, where AutoCAD would show the
// drawing) writes it as a STEP file with its journal beside it and opens it
// with the desktop's default program. Qt-free.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/cad_document_file.h"
#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::autocad {

// An entity, selection set or other AutoCAD object; 0 is none.
using object = int;
using point3 = std::array<double, 3>;

// AutoCAD's Boolean operation codes.
inline constexpr int ac_union = 0;
inline constexpr int ac_intersection = 1;
inline constexpr int ac_subtraction = 2;
// SelectionSet.Select mode: every entity of the drawing.
inline constexpr int ac_selection_set_all = 5;

// Every member throws cad::failure when AutoCAD refuses the call.
class application {
public:
    virtual ~application() = default;
    // GetObject of "autocad.application": attach to a running AutoCAD.
    virtual bool get_running_object() = 0;
    // CreateObject of "autocad.application": start one.
    virtual bool create_object() = 0;

    virtual void set_Visible(bool visible) = 0;
    virtual object ActiveDocument() = 0;
    virtual void ZoomExtents() = 0;
    virtual object ModelSpace(object document) = 0;
    virtual object ActiveViewport(object document) = 0;
    virtual void viewport_ZoomExtents(object viewport) = 0;
    virtual object SelectionSets_Add(object document, const std::string& name) = 0;
    virtual void Select(object selection_set, int mode) = 0;
    virtual object selection_item(object selection_set, int index) = 0;

    virtual object AddLightWeightPolyline(object model_space, const std::vector<double>& vertices) = 0;
    virtual void set_Closed(object polyline, bool closed) = 0;
    // One region per closed curve, in the reverse order of the curves.
    virtual std::vector<object> AddRegion(object model_space, const std::vector<object>& curves) = 0;
    // From the region's plane by the height, positive toward +z.
    virtual object AddExtrudedSolid(object model_space, object region, double height, double taper_angle) = 0;
    // Centred on the centre point: reaches height/2 below and above it.
    virtual object AddCylinder(object model_space, const point3& centre, double radius, double height) = 0;
    // The result stays in solid; other is used up.
    virtual void Boolean(object solid, int operation, object other) = 0;
    // Boolean with each of others in turn, as that many calls.
    virtual void Boolean_each(object solid, int operation, const std::vector<object>& others)
    {
        for (object other : others)
            Boolean(solid, operation, other);
    }
    // The solid keeps one side of the plane through the three points; the
    // other side is returned as a new solid.
    virtual object SliceSolid(object solid, const point3& p1, const point3& p2, const point3& p3, bool negative) = 0;
    // number - 1 new copies about the centre, spread over the fill angle.
    virtual std::vector<object> ArrayPolar(object entity, int number, double fill_angle, const point3& centre) = 0;
    // Adds the mirror image in the plane through the three points.
    virtual object Mirror3D(object entity, const point3& p1, const point3& p2, const point3& p3) = 0;
    virtual void Move(object entity, const point3& from, const point3& to) = 0;
    virtual void Erase(object entity) = 0;
};

// The application of the program: a kernel drawing ("Drawing1") that lives
// as long as the application, in millimetres or inches as the program says.
class kernel_application : public application {
public:
    // The drawing's STEP files and journals go into cad_folder (made when
    // needed); desk opens them.
    kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan = {});
    ~kernel_application() override;

    // The drawing's unit: 1 millimetres, 2 inches (AutoCAD's own setting,
    // which no builder touches; the program keeps it at the design's unit).
    void set_drawing_units(int length_units) { inch_ = length_units == 2; }

    const cad::model& drawing() const;
    const std::vector<std::string>& journal() const;
    // The STEP files written so far; whether the last write failed, with
    // the path and the system's reason.
    const std::vector<std::string>& files() const { return files_; }
    const std::optional<cad::publish_failure>& write_failure() const { return write_failure_; }
    // Before a build, so that what it reports is its own.
    void clear_write_failure() { write_failure_.reset(); }
    // The kernel handle of an AutoCAD object.
    cad::handle entity_of(object o) const;

    bool get_running_object() override;
    bool create_object() override;
    void set_Visible(bool visible) override;
    object ActiveDocument() override;
    void ZoomExtents() override;
    object ModelSpace(object document) override;
    object ActiveViewport(object document) override;
    void viewport_ZoomExtents(object viewport) override;
    object SelectionSets_Add(object document, const std::string& name) override;
    void Select(object selection_set, int mode) override;
    object selection_item(object selection_set, int index) override;
    object AddLightWeightPolyline(object model_space, const std::vector<double>& vertices) override;
    void set_Closed(object polyline, bool closed) override;
    std::vector<object> AddRegion(object model_space, const std::vector<object>& curves) override;
    object AddExtrudedSolid(object model_space, object region, double height, double taper_angle) override;
    object AddCylinder(object model_space, const point3& centre, double radius, double height) override;
    void Boolean(object solid, int operation, object other) override;
    // The unions at once, in one Boolean of the kernel, each call journalled
    // and admitted as it would be alone; one by one where the kernel fails.
    void Boolean_each(object solid, int operation, const std::vector<object>& others) override;
    object SliceSolid(object solid, const point3& p1, const point3& p2, const point3& p3, bool negative) override;
    std::vector<object> ArrayPolar(object entity, int number, double fill_angle, const point3& centre) override;
    object Mirror3D(object entity, const point3& p1, const point3& p2, const point3& p3) override;
    void Move(object entity, const point3& from, const point3& to) override;
    void Erase(object entity) override;

private:
    void show_drawing();

    struct state;
    std::unique_ptr<state> s_;
    desktop& desk_;
    std::string folder_;
    bool inch_ = false;
    std::vector<std::string> files_;
    std::optional<cad::publish_failure> write_failure_;
};

} // namespace pellucor::autocad
