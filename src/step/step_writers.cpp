/*
 * Turns the STEP menu commands and the GT-SUITE export into written files. Each public writer
 * pairs a refusal check with a builder lambda and hands both to one of two shared paths.
 * write_step_file either shows the refusal as a message or opens a save dialog and builds lines
 * stamped with the dialog's file title, the clock's time and the user's decimal separator.
 * write_gt_file instead writes a fixed file name into the GT-SUITE working folder, using the title
 * and date the caller supplies. In both paths the builder is reached only when the refusal is
 * null, so builders dereference the design and ports without checking them.
 */
#include "step/step_writers.h"

#include <new>

#include "core/calculated_design.h"
#include "core/constants.h"
#include "platform/menu_file.h"
#include "step/step_texts.h"

namespace pellucor {

namespace {

namespace T = step_texts;

using file_builder = std::function<std::vector<std::string>(const step_stamp&)>;

void write_step_file(context& ctx, dialogs& dlg, const text_pair* refusal, const step_clock& clock,
                     const file_builder& build)
{
    const int lang = ctx.app_state.ui_language;
    if (refusal) {
        // A refusal is shown in the words of the current mode and ends the command before any
        // dialog opens.
        dlg.message(pick(in_mode_words(*refusal, ctx), lang));
        return;
    }
    // The dialog title carries the major version, for example "Pellucor " + "5" + " - Create STEP
    // file". The last two texts are the messages write_menu_file reports on a failed write or a
    // lack of memory.
    const menu_file file{T::title_start + std::to_string(major_version) + T::title_end,
                         T::filter,
                         T::extension,
                         text_encoding::utf8,
                         pick(T::not_written, lang),
                         pick(T::out_of_memory, lang)};
    write_menu_file(dlg, file,
                    [&] { return build({dlg.last_file_title(), clock(), ctx.app_state.decimal_separator}); });
}

// The stamp's title and date as given; the separator is the user's.
write_result write_gt_file(const context& ctx, const char* file_name, const text_pair* refusal, step_stamp stamp,
                           const file_builder& build)
{
    const int lang = ctx.app_state.ui_language;
    write_result r;
    const std::string& folder = ctx.gt_model.gt_temp_folder;
    // The folder is checked before the refusal, so a missing folder is reported even when the
    // design would also be refused.
    if (folder.empty()) {
        r.error = pick(T::no_working_folder, lang);
        return r;
    }
    if (refusal) {
        r.error = pick(in_mode_words(*refusal, ctx), lang);
        return r;
    }
    try {
        // The stamp arrives by value; only its separator is replaced, and the title and date stay
        // as the caller gave them.
        stamp.decimal_separator = ctx.app_state.decimal_separator;
        // The path is the folder and the fixed name joined by '/'. A bad_alloc thrown while
        // building or writing becomes the out-of-memory message, and any other exception passes
        // through.
        return write_line_file(folder + "/" + file_name, build(stamp));
    } catch (const std::bad_alloc&) {
        r.error = pick(T::out_of_memory, lang);
    }
    return r;
}

} // namespace

void write_step_inner_rotor(context& ctx, dialogs& dlg, const step_clock& clock)
{
    write_step_file(ctx, dlg, inner_rotor_refusal(calculated_design(ctx)), clock,
                    [&](const step_stamp& s) {
                        // The builder looks up calculated_design(ctx) again when it runs instead
                        // of reusing the value given to the refusal check.
                        return inner_rotor_step_file(calculated_design(ctx)->profiles, calculated_design(ctx)->design, s);
                    });
}

void write_step_outer_rotor(context& ctx, dialogs& dlg, const step_clock& clock)
{
    write_step_file(ctx, dlg, outer_rotor_refusal(calculated_design(ctx)), clock,
                    [&](const step_stamp& s) {
                        return outer_rotor_step_file(calculated_design(ctx)->profiles, calculated_design(ctx)->design, s);
                    });
}

void write_step_rotor_assembly(context& ctx, dialogs& dlg, const step_clock& clock)
{
    write_step_file(ctx, dlg, rotor_assembly_refusal(calculated_design(ctx)), clock,
                    [&](const step_stamp& s) {
                        return rotor_assembly_step_file(calculated_design(ctx)->profiles, calculated_design(ctx)->design, s);
                    });
}

void write_step_porting(context& ctx, dialogs& dlg, const porting_options& options, const step_clock& clock)
{
    // Both held until the file is written: the save dialog's event loop
    // cannot take them away.
    const std::shared_ptr<const calculated_design_record> calculated = ctx.calculated;
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    // The refusal weighs the record, the ports and the options together with the groove and port
    // refusals of the context.
    const text_pair* refusal = porting_refusal(calculated.get(), ports.get(), options, groove_output_refusal(ctx),
                                                 ports_refusal(ctx));
    write_step_file(ctx, dlg, refusal, clock,
                    [&](const step_stamp& s) { return porting_step_file(*ports, calculated->design, options, s); });
}

write_result write_gt_step_inner_rotor(const context& ctx, const std::string& file_title,
                                       const std::string& date_time)
{
    return write_gt_file(ctx, T::gt_inner_rotor_file, inner_rotor_refusal(calculated_design(ctx)),
                         {file_title, date_time}, [&](const step_stamp& s) {
                             return inner_rotor_step_file(calculated_design(ctx)->profiles, calculated_design(ctx)->design, s);
                         });
}

write_result write_gt_step_outer_rotor(const context& ctx, const std::string& file_title,
                                       const std::string& date_time)
{
    return write_gt_file(ctx, T::gt_outer_rotor_file, outer_rotor_refusal(calculated_design(ctx)),
                         {file_title, date_time}, [&](const step_stamp& s) {
                             return outer_rotor_step_file(calculated_design(ctx)->profiles, calculated_design(ctx)->design, s);
                         });
}

namespace {

write_result write_gt_port(const context& ctx, bool inlet, const std::string& file_title,
                           const std::string& date_time, bool double_sided)
{
    // Held for the whole write, as in write_step_porting, so that the builder sees the same
    // records the refusal checked.
    const std::shared_ptr<const calculated_design_record> calculated = ctx.calculated;
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    return write_gt_file(ctx, inlet ? T::gt_inlet_port_file : T::gt_outlet_port_file,
                         lower_port_refusal(calculated.get(), ports.get(), inlet, ports_refusal(ctx)),
                         {file_title, date_time},
                         [&](const step_stamp& s) {
                             return lower_port_step_file(*ports, calculated->design, inlet, double_sided, s);
                         });
}

} // namespace

write_result write_gt_step_inlet_port(const context& ctx, const std::string& file_title,
                                      const std::string& date_time, bool inlet_double_sided)
{
    // true selects the inlet port and the in_port_GT.stp file name; the outlet writer below passes
    // false.
    return write_gt_port(ctx, true, file_title, date_time, inlet_double_sided);
}

write_result write_gt_step_outlet_port(const context& ctx, const std::string& file_title,
                                       const std::string& date_time, bool outlet_double_sided)
{
    return write_gt_port(ctx, false, file_title, date_time, outlet_double_sided);
}

} // namespace pellucor
