#pragma once
// SolidWorks as the builders drive it: the methods they call by their entries
// in SolidWorks' interfaces, each returning a COM status the caller tests,
// Booleans as COM's -1 and 0, lengths in metres. The program's back end
// builds each new part for real in the solid kernel; when the builder lets go
// of the application at the end of its run, each part made meanwhile is
// written as a STEP file with the journal beside it and opened with the
// desktop's default program, where SolidWorks would show it. Qt-free.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/cad_document_file.h"
#include "cad/kernel/cad_model.h"
#include "platform/desktop.h"

namespace pellucor::solidworks {

// An object a method hands back; 0 is none.
using object = int;
using hresult = std::int32_t;
// VARIANT_BOOL.
using vbool = std::int16_t;

inline constexpr vbool vb_true = -1;
inline constexpr vbool vb_false = 0;

inline constexpr hresult s_ok = 0;
inline constexpr hresult e_fail = static_cast<hresult>(0x80004005u);
inline constexpr hresult e_invalidarg = static_cast<hresult>(0x80070057u);
inline constexpr hresult e_nointerface = static_cast<hresult>(0x80004002u);
inline constexpr hresult e_notimpl = static_cast<hresult>(0x80004001u);
inline bool failed(hresult status) { return status < 0; }

// The interfaces the results are taken as.
namespace iid {
inline constexpr const char* application = "{83A33D22-27C5-11CE-BFD4-00400513BB57}";
inline constexpr const char* new_part = "{83A33D73-27C5-11CE-BFD4-00400513BB57}";
inline constexpr const char* utility = "{F7D97F80-162E-11D4-AEAB-00C04FA0AC51}";
inline constexpr const char* aux_object = "{83A33D32-27C5-11CE-BFD4-00400513BB57}";
inline constexpr const char* document = "{B90793FB-EF3D-4B80-A5C4-99959CDB6CEB}";
inline constexpr const char* vector = "{F7D97F86-162E-11D4-AEAB-00C04FA0AC51}";
inline constexpr const char* feature_manager = "{6B39655E-381B-4BD0-89F5-640D48593F15}";
inline constexpr const char* feature = "{83A33D38-27C5-11CE-BFD4-00400513BB57}";
} // namespace iid

// Start conditions of an extrusion from an offset.
inline constexpr std::int32_t start_sketch_plane = 0;
inline constexpr std::int32_t start_offset = 3;

// The argument words of an extrusion after its depth.
using extrude_words = std::array<std::int32_t, 17>;

class application {
public:
    virtual ~application() = default;
    // GetObject / CreateObject of "sldworks.application": attach to a
    // running SolidWorks, start one. Until one succeeds every method fails.
    virtual bool get_active_object() = 0;
    virtual bool create_object() = 0;

    // application entry 34
    virtual hresult sw_set_visible(vbool visible) = 0;
    // application entry 42: a new empty part, the document of entry 7
    virtual hresult sw_new_part(object& part) = 0;
    // application entries 141, 18, 7
    virtual hresult sw_get_utility(object& utility) = 0;
    virtual hresult sw_get_aux_object(object& aux) = 0;
    virtual hresult sw_get_document(object& document) = 0;
    // utility entry 13: a vector of three doubles
    virtual hresult sw_make_vector(object utility, const std::vector<double>& xyz, object& vector) = 0;
    // document entry 558: a spline through x, y, z triplets on the plane
    // z = 0; a list whose last point repeats its first is closed
    virtual hresult sw_create_spline(object document, const std::vector<double>& points, object& segment) = 0;
    // document entry 550
    virtual hresult sw_create_circle(object document, double x, double y, double z, double radius,
                                     object& segment) = 0;
    // document entry 796
    virtual hresult sw_get_feature_manager(object document, object& manager) = 0;
    // feature manager entry 10: a solid of the closed outlines sketched
    // since the previous feature (an outline inside another bounds a hole),
    // from the sketch plane along +z by the depth, along -z when `reverse`.
    // Only one-directional, blind extrusions (end conditions 0) with every
    // further word 0 are known.
    virtual hresult sw_extrude(object manager, vbool single_direction, vbool flip_side, vbool reverse,
                               std::int32_t end_condition1, std::int32_t end_condition2, double depth,
                               const extrude_words& further, object& feature) = 0;
    // feature manager entry 110: as entry 10, starting at the offset from the
    // sketch plane (start condition 3; 0 starts on the sketch plane), the
    // offset turned to the other side by flip_offset.
    virtual hresult sw_extrude_offset(object manager, vbool single_direction, vbool flip_side, vbool reverse,
                                      std::int32_t end_condition1, std::int32_t end_condition2, double depth,
                                      const extrude_words& further, std::int32_t start_condition, double offset,
                                      vbool flip_offset, object& feature) = 0;
    // document entry 240
    virtual hresult sw_after_feature(object document, vbool value) = 0;
    // IUnknown entry 2 of the application: the builder lets it go.
    virtual void release() = 0;
};

// The SolidWorks of the program: a kernel document per new part, kept as
// long as this object (a SolidWorks that stays running between runs).
class kernel_application : public application {
public:
    kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan = {});
    ~kernel_application() override;

    const std::vector<std::string>& journal() const;
    // The parts made so far, from the first.
    int parts() const;
    const cad::model& part(int index) const;
    // The STEP files written so far; whether the last write failed, with
    // the path and the system's reason.
    const std::vector<std::string>& files() const { return files_; }
    const std::optional<cad::publish_failure>& write_failure() const { return write_failure_; }
    // Before a build, so that what it reports is its own.
    void clear_write_failure() { write_failure_.reset(); }

    bool get_active_object() override;
    bool create_object() override;
    hresult sw_set_visible(vbool visible) override;
    hresult sw_new_part(object& part) override;
    hresult sw_get_utility(object& utility) override;
    hresult sw_get_aux_object(object& aux) override;
    hresult sw_get_document(object& document) override;
    hresult sw_make_vector(object utility, const std::vector<double>& xyz, object& vector) override;
    hresult sw_create_spline(object document, const std::vector<double>& points, object& segment) override;
    hresult sw_create_circle(object document, double x, double y, double z, double radius, object& segment) override;
    hresult sw_get_feature_manager(object document, object& manager) override;
    hresult sw_extrude(object manager, vbool single_direction, vbool flip_side, vbool reverse,
                       std::int32_t end_condition1, std::int32_t end_condition2, double depth,
                       const extrude_words& further, object& feature) override;
    hresult sw_extrude_offset(object manager, vbool single_direction, vbool flip_side, vbool reverse,
                              std::int32_t end_condition1, std::int32_t end_condition2, double depth,
                              const extrude_words& further, std::int32_t start_condition, double offset,
                              vbool flip_offset, object& feature) override;
    hresult sw_after_feature(object document, vbool value) override;
    void release() override;

private:
    struct state;
    std::unique_ptr<state> s_;
    desktop& desk_;
    std::string folder_;
    std::vector<std::string> files_;
    std::optional<cad::publish_failure> write_failure_;
};

} // namespace pellucor::solidworks
