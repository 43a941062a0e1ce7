#include "dxf/dxf_writers.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "cnc/outer_rotor_files.h"
#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/line_file.h"
#include "core/output_texts.h"
#include "platform/menu_file.h"
#include "design/calculate_profiles.h"
#include "design/outer_profile.h"
#include "dxf/dxf_profile_file.h"
#include "dxf/dxf_texts.h"

namespace pellucor {

namespace {

namespace T = dxf_texts;

struct dxf_writer {
    const char* title_suffix;
    std::string app_state_record::*path_slot; // nullptr: the path is kept nowhere
    bool sets_port_resolution;
    // The vertices in millimetres, from the calculated design and the
    // shared records; raises file_not_built.
    std::function<std::vector<dxf_vertex>(const calculated_design_record&, const context&)> vertices;
};

void write_drawing(context& ctx, dialogs& dlg, const calculated_design_record& calculated, const dxf_writer& w)
{
    const int lang = ctx.app_state.ui_language;
    const menu_file file{T::title_start + std::to_string(major_version) + w.title_suffix,
                         T::filter,
                         T::extension,
                         text_encoding::windows1252,
                         pick(T::not_written, lang),
                         pick(T::out_of_memory, lang)};
    write_menu_file(
        dlg, file,
        [&] { return dxf_profile_lines(w.vertices(calculated, ctx), ctx.app_state.length_units == 2); },
        [&](const std::string& path) {
            // Both stay in force whatever happens to the file.
            if (w.path_slot)
                ctx.app_state.*w.path_slot = path;
            if (w.sets_port_resolution)
                ctx.cnc_settings.machine_res_decimals = 6;
        });
}

// A command of the menu: the guard (the design held until the command
// ends), then the command; an allocation that fails anywhere in it is told
// and the program goes on.
void dxf_command(context& ctx, dialogs& dlg, const std::function<void(const calculated_design_record&)>& command)
{
    try {
        if (const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg))
            command(*calculated);
    } catch (const std::bad_alloc&) {
        dlg.message(pick(T::out_of_memory, ctx.app_state.ui_language));
    }
}

// The drawings made from the calculated design and the shared records alone.
void write_profile_dxf(context& ctx, dialogs& dlg, const dxf_writer& w)
{
    dxf_command(ctx, dlg, [&](const calculated_design_record& c) { write_drawing(ctx, dlg, c, w); });
}

std::vector<dxf_vertex> walked(std::optional<std::vector<dxf_vertex>> vertices, const context& c)
{
    if (!vertices)
        throw file_not_built{pick(T::outline_without_end, c.app_state.ui_language)};
    return std::move(*vertices);
}

using port_outline = std::function<std::optional<std::vector<dxf_vertex>>(const port_design_record&)>;

// The port drawings: the ports designed for the calculated design, held
// with it until the drawing is written; without them the ports message and
// no dialog. The groove's drawing needs a groove of their own Design Ports.
void write_port_dxf(context& ctx, dialogs& dlg, const char* title_suffix, std::string app_state_record::*path_slot,
                    const port_outline& outline, bool of_groove = false)
{
    dxf_command(ctx, dlg, [&](const calculated_design_record& calculated) {
        const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
        if (!ports) {
            dlg.message(pick(ports_refusal(ctx), ctx.app_state.ui_language));
            return;
        }
        if (of_groove && !ports->groove_designed) {
            dlg.message(pick(groove_output_refusal(ctx), ctx.app_state.ui_language));
            return;
        }
        write_drawing(ctx, dlg, calculated,
                      {title_suffix, path_slot, true, [&](const calculated_design_record&, const context& c) {
                           return walked(outline(*ports), c);
                       }});
    });
}

} // namespace

void write_inner_rotor_dxf(context& ctx, dialogs& dlg)
{
    write_profile_dxf(ctx, dlg, {T::inner_rotor_title, &app_state_record::last_inner_path, false,
                                 [](const calculated_design_record& c, const context&) {
                                     return inner_rotor_vertices(c.profiles);
                                 }});
}

void write_outer_rotor_dxf(context& ctx, dialogs& dlg, const design_boxes& boxes)
{
    // The radii and the arcs are formed before the dialog, from the design
    // window read into a copy of the calculated design: inputs no rotor can
    // be formed from are told there, as the outer rotor's CNC files tell them.
    dxf_command(ctx, dlg, [&](const calculated_design_record& calculated) {
        const bool inches = ctx.app_state.length_units == 2;
        // A box typed since the calculation never meets its design.
        if (const std::optional<std::string> refused =
                reread_refusal(ctx, &calculated, boxes, inches, reread_form::outer_rotor)) {
            dlg.message(*refused);
            return;
        }
        const std::optional<design_copy> copy = outer_rotor_copy(calculated, boxes, inches, reread_form::outer_rotor);
        if (!copy) {
            dlg.message(pick(T::outer_rotor_impossible, ctx.app_state.ui_language));
            return;
        }
        write_drawing(ctx, dlg, calculated,
                      {T::outer_rotor_title, &app_state_record::last_outer_path, false,
                       [&copy](const calculated_design_record&, const context& c) {
                           try {
                               return outer_rotor_vertices(copy->design, copy->profiles);
                           } catch (const calc_error&) {
                               throw file_not_built{pick(T::outer_rotor_impossible, c.app_state.ui_language)};
                           }
                       }});
    });
}

void write_inlet_port_dxf(context& ctx, dialogs& dlg)
{
    write_port_dxf(ctx, dlg, T::inlet_port_title, &app_state_record::last_inner_path,
                   [](const port_design_record& p) { return port_outline_vertices(p.inlet_x, p.inlet_y); });
}

void write_outlet_port_dxf(context& ctx, dialogs& dlg)
{
    write_port_dxf(ctx, dlg, T::outlet_port_title, &app_state_record::last_outer_path,
                   [](const port_design_record& p) { return port_outline_vertices(p.outlet_x, p.outlet_y); });
}

void write_metering_groove_dxf(context& ctx, dialogs& dlg)
{
    write_port_dxf(
        ctx, dlg, T::metering_groove_title, nullptr,
        [](const port_design_record& p) { return groove_outline_vertices(p); }, true);
}

std::optional<bool> metering_groove_entry_enabled(std::int16_t groove_box_value)
{
    if (groove_box_value == 1)
        return true;
    if (groove_box_value == 0)
        return false;
    return std::nullopt;
}

} // namespace pellucor
