#pragma once
// Inventor as the builders drive it: the members they call, with Inventor's
// codes and lengths in centimetres. A member that Inventor reaches only by
// its dispatch id is journalled under that id. The program's back end builds
// each new part for real in the solid kernel (in millimetres); a part whose
// view is fitted (where Inventor shows it) is written as a STEP file with its
// journal beside it and opened with the desktop's default program. Qt-free.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/cad_document_file.h"
#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::inventor {

// Any Inventor object the builders hold; 0 is none.
using object = int;

// Document type of a part (GetTemplateFile, Documents.Add).
inline constexpr int part_document = 12290;
// The part's XY work plane.
inline constexpr short xy_work_plane = 3;
// Length units: inches, millimetres; the value of the second unit setting.
inline constexpr int inch_length_unit = 11272;
inline constexpr int millimetre_length_unit = 11269;
inline constexpr int second_unit_value = 4;
// Extrusion direction along the sketch plane's normal (+z for the XY plane)
// or against it, and the operation.
inline constexpr int positive_extent = 20993;
inline constexpr int negative_extent = 20994;
inline constexpr int join_operation = 20481;
inline constexpr int cut_operation = 20482;

// The interface each object the builders meet must support.
namespace iid {
inline constexpr const char* component_definition = "{DA33F1A3-7C3F-11D3-B794-0060B0F159EF}";
inline constexpr const char* work_planes = "{46785C3B-7F4A-11D4-8DDB-0010B541CAA8}";
inline constexpr const char* work_plane = "{46785C3D-7F4A-11D4-8DDB-0010B541CAA8}";
inline constexpr const char* sketches = "{A03B2CAF-A5F8-4522-BF79-CF4D497DCF4E}";
inline constexpr const char* sketch = "{2C16787F-83FF-11D4-8DDB-0010B541CAA8}";
inline constexpr const char* geometry_factory = "{97ECB3AE-6C6E-4D8A-A91E-564314494EB8}";
inline constexpr const char* units = "{D007B6F9-71BB-48FF-B14C-EE5D633CB0C3}";
inline constexpr const char* sketch_points = "{8006A024-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* sketch_point = "{8006A022-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* point2d = "{CB69F173-558E-11D3-B793-0060B0F159EF}";
inline constexpr const char* point3d = "{CB69F172-558E-11D3-B793-0060B0F159EF}";
inline constexpr const char* sketch_lines = "{8006A018-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* sketch_line = "{8006A016-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* sketch_circles = "{8006A038-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* sketch_circle = "{8006A04C-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* profiles = "{523EF757-245A-11D5-8DEC-0010B541CAA8}";
inline constexpr const char* profile = "{8006A03A-ECC4-11D4-8DE9-0010B541CAA8}";
inline constexpr const char* extrusion_feature = "{2FD8A7F5-B548-4E12-9D65-FF47FD063F8C}";
} // namespace iid

// Every member but the two connection calls throws cad::failure when
// Inventor refuses the call. Lengths are centimetres.
class application {
public:
    virtual ~application() = default;
    // Object lookup by the class "inventor.application": attach to a
    // running Inventor; object creation from the ProgID: start one.
    virtual bool get_running_object() = 0;
    virtual bool create_object() = 0;
    // Whether the object supports the interface (QueryInterface).
    virtual bool supports(object o, const std::string& interface_id) = 0;

    virtual void set_Visible(bool visible) = 0;
    // FileManager.GetTemplateFile.
    virtual std::string GetTemplateFile(int document_type) = 0;
    // Documents.Add: a new document, which becomes the active one.
    virtual object Documents_Add(int document_type, const std::string& template_file, bool create_visible) = 0;
    virtual object ComponentDefinition(object document) = 0;
    virtual object UnitsOfMeasure(object document) = 0;
    virtual object TransientGeometry() = 0;
    // ComponentDefinition.Features.ExtrudeFeatures.AddByDistanceExtent:
    // the profile's regions swept from its sketch plane by the distance.
    virtual object AddByDistanceExtent(object document, object profile, double distance, int direction,
                                       int operation) = 0;
    // ActiveView.Fit.
    virtual void Fit() = 0;

    // 0x05000203, 0x05000207 of a component definition.
    virtual object work_planes(object definition) = 0;
    virtual object sketches(object definition) = 0;
    // The work planes' default member (indexed item).
    virtual object work_plane(object planes, short number) = 0;
    // 0x05000706: a work plane parallel to a planar entity (a work plane or
    // a sketch) at the offset along its normal.
    virtual object add_offset_work_plane(object planes, object planar_entity, double offset) = 0;
    // 0x05002401.
    virtual object add_sketch(object sketches, object plane) = 0;
    // 0x04004686 and 0x04004685 of the geometry factory.
    virtual object create_point2d(object factory, double x, double y) = 0;
    virtual object create_point(object factory, double x, double y, double z) = 0;
    // 0x03003901 and 0x03003907 of the units object (set).
    virtual void set_length_units(object units, int code) = 0;
    virtual void set_second_unit_setting(object units, int value) = 0;

    // Of a sketch: 0x0500121E (set), 0x05001203, 0x05001202, 0x0500970D,
    // 0x0500120F, 0x05009710.
    virtual void set_defer_updates(object sketch, bool defer) = 0;
    virtual object sketch_points(object sketch) = 0;
    virtual object sketch_lines(object sketch) = 0;
    virtual object model_to_sketch_space(object sketch, object point3d) = 0;
    virtual object sketch_circles(object sketch) = 0;
    virtual object profiles(object sketch) = 0;

    // 0x05002A01: sketch point n + 1 of its sketch.
    virtual void add_sketch_point(object points, object point2d, bool fixed) = 0;
    // The sketch points' default member: point number (from 1).
    virtual object sketch_point(object points, int number) = 0;
    // 0x05002801.
    virtual object add_line(object lines, object start_point, object end_point) = 0;
    // 0x05003001.
    virtual object add_circle(object circles, object centre, double radius) = 0;
    // 0x05005903: every closed loop of the sketch's lines and circles, a loop
    // inside another its hole.
    virtual object add_profile_for_solid(object profiles) = 0;
};

// The application of the program: parts in the solid kernel ("Part1",
// "Part2", ...), which live as long as the application.
class kernel_application : public application {
public:
    // The parts' STEP files and journals go into cad_folder (made when
    // needed); desk opens them.
    kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan = {});
    ~kernel_application() override;

    const std::vector<std::string>& journal() const;
    // The parts made so far, in order, with what tests read of them.
    int part_count() const;
    const cad::model& part(int index) const;
    // The part's body: 0 until its first join.
    cad::handle body(int index) const;
    int length_units(int index) const;
    struct sketch_facts {
        double z = 0; // of its plane, in millimetres
        int points = 0;
        int lines = 0;
        int circles = 0;
        bool deferred = false;
    };
    std::vector<sketch_facts> sketches_of(int index) const;
    // The STEP files written so far; whether the last write failed, with
    // the path and the system's reason.
    const std::vector<std::string>& files() const { return files_; }
    const std::optional<cad::publish_failure>& write_failure() const { return write_failure_; }
    // Before a build, so that what it reports is its own.
    void clear_write_failure() { write_failure_.reset(); }

    bool get_running_object() override;
    bool create_object() override;
    bool supports(object o, const std::string& interface_id) override;
    void set_Visible(bool visible) override;
    std::string GetTemplateFile(int document_type) override;
    object Documents_Add(int document_type, const std::string& template_file, bool create_visible) override;
    object ComponentDefinition(object document) override;
    object UnitsOfMeasure(object document) override;
    object TransientGeometry() override;
    object AddByDistanceExtent(object document, object profile, double distance, int direction,
                               int operation) override;
    void Fit() override;
    object work_planes(object definition) override;
    object sketches(object definition) override;
    object work_plane(object planes, short number) override;
    object add_offset_work_plane(object planes, object planar_entity, double offset) override;
    object add_sketch(object sketches, object plane) override;
    object create_point2d(object factory, double x, double y) override;
    object create_point(object factory, double x, double y, double z) override;
    void set_length_units(object units, int code) override;
    void set_second_unit_setting(object units, int value) override;
    void set_defer_updates(object sketch, bool defer) override;
    object sketch_points(object sketch) override;
    object sketch_lines(object sketch) override;
    object model_to_sketch_space(object sketch, object point3d) override;
    object sketch_circles(object sketch) override;
    object profiles(object sketch) override;
    void add_sketch_point(object points, object point2d, bool fixed) override;
    object sketch_point(object points, int number) override;
    object add_line(object lines, object start_point, object end_point) override;
    object add_circle(object circles, object centre, double radius) override;
    object add_profile_for_solid(object profiles) override;

private:
    struct state;
    std::unique_ptr<state> s_;
    desktop& desk_;
    std::string folder_;
    std::vector<std::string> files_;
    std::optional<cad::publish_failure> write_failure_;
};

} // namespace pellucor::inventor
