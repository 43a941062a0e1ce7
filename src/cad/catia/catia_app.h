#pragma once
// CATIA V5 as the builders drive it: the members they call, by CATIA's names
// and argument orders, in the unit of the document. The program's back end
// builds each Part document for real in the solid kernel; when a builder
// releases its objects, the document it made (left open in CATIA for the
// user) is written as a STEP file with its journal beside it and opened with
// the desktop's default program. Qt-free.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/cad_document_file.h"
#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::catia {

// A document, part, plane, sketch, factory, point, curve, feature or other
// CATIA object; 0 is none.
using object = int;

// Every member but the two connection calls throws cad::failure when CATIA
// refuses the call.
class application {
public:
    virtual ~application() = default;
    // GetObject of "catia.application": attach to a running CATIA.
    virtual bool GetObject() = 0;
    // CreateObject of "catia.application": start one.
    virtual bool CreateObject() = 0;

    virtual void set_Visible(bool visible) = 0;
    virtual void set_DisplayFileAlerts(bool alerts) = 0;
    // The platform's activation of the window with this title.
    virtual void AppActivate(const std::string& title) = 0;

    virtual object Documents_Add(const std::string& type) = 0;
    virtual object Part(object document) = 0;
    virtual object OriginElements_PlaneXY(object part) = 0;
    // Bodies.Item(body).Sketches.Add(plane).
    virtual object Sketches_Add(object part, std::int16_t body, object plane) = 0;
    // The sketch's 2-D factory.
    virtual object OpenEdition(object sketch) = 0;

    // In the sketch's plane, along the axes of the XY plane.
    virtual object CreateControlPoint(object factory, double x, double y) = 0;
    virtual object CreateClosedCircle(object factory, double x, double y, double radius) = 0;
    virtual object CreateSpline(object factory, const std::vector<object>& control_points) = 0;

    virtual void set_InWorkObject(object part, object o) = 0;
    virtual void UpdateObject(object part, object o) = 0;
    virtual void Update(object part) = 0;

    virtual object ShapeFactory(object part) = 0;
    // The sketch's closed curves swept from its plane along the plane's
    // normal by the signed length, added to the sketch's body.
    virtual object AddNewPad(object shape_factory, object sketch, double length) = 0;
    // The same sweep taken out of the body, but against the normal: a
    // negative length cuts along it.
    virtual object AddNewPocket(object shape_factory, object sketch, double length) = 0;

    virtual object HybridShapeFactory(object part) = 0;
    // A plane parallel to the reference plane; orientation 1 puts it on the
    // reversed side, at minus the offset along the reference plane's normal.
    virtual object AddNewPlaneOffset(object hybrid_shape_factory, object plane, double offset,
                                     std::int16_t orientation) = 0;
    virtual object HybridBodies_Add(object part) = 0;
    virtual void AppendHybridShape(object hybrid_body, object shape) = 0;

    // The end of a builder's run: every object it held is let go; never fails.
    virtual void release() = 0;
};

// The CATIA of the program: Part documents ("Part1", "Part2", ...) that live
// as long as the application, in millimetres or inches as the program says.
class kernel_application : public application {
public:
    // The documents' STEP files and journals go into cad_folder (made when
    // needed); desk opens them.
    kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan = {});
    ~kernel_application() override;

    // The unit of the lengths passed: 1 millimetres, 2 inches (CATIA's own
    // setting, which no builder touches; the program keeps it at the
    // design's unit).
    void set_document_units(int length_units) { inch_ = length_units == 2; }

    // The Part documents made so far (1 = the first).
    int documents() const;
    const cad::model& document(int n) const;
    const std::vector<std::string>& journal() const;
    // The STEP files written so far; whether the last write failed, with
    // the path and the system's reason.
    const std::vector<std::string>& files() const { return files_; }
    const std::optional<cad::publish_failure>& write_failure() const { return write_failure_; }
    // Before a build, so that what it reports is its own.
    void clear_write_failure() { write_failure_.reset(); }
    // The kernel solids of a pad or pocket's body, in the order made.
    std::vector<cad::handle> body_solids(int document) const;

    bool GetObject() override;
    bool CreateObject() override;
    void set_Visible(bool visible) override;
    void set_DisplayFileAlerts(bool alerts) override;
    void AppActivate(const std::string& title) override;
    object Documents_Add(const std::string& type) override;
    object Part(object document) override;
    object OriginElements_PlaneXY(object part) override;
    object Sketches_Add(object part, std::int16_t body, object plane) override;
    object OpenEdition(object sketch) override;
    object CreateControlPoint(object factory, double x, double y) override;
    object CreateClosedCircle(object factory, double x, double y, double radius) override;
    object CreateSpline(object factory, const std::vector<object>& control_points) override;
    void set_InWorkObject(object part, object o) override;
    void UpdateObject(object part, object o) override;
    void Update(object part) override;
    object ShapeFactory(object part) override;
    object AddNewPad(object shape_factory, object sketch, double length) override;
    object AddNewPocket(object shape_factory, object sketch, double length) override;
    object HybridShapeFactory(object part) override;
    object AddNewPlaneOffset(object hybrid_shape_factory, object plane, double offset,
                             std::int16_t orientation) override;
    object HybridBodies_Add(object part) override;
    void AppendHybridShape(object hybrid_body, object shape) override;
    void release() override;

private:
    struct state;
    std::unique_ptr<state> s_;
    desktop& desk_;
    std::string folder_;
    bool inch_ = false;
    std::vector<std::string> files_;
    std::optional<cad::publish_failure> write_failure_;
};

} // namespace pellucor::catia
