/*
 * Builds a simulation model from the grid's calculated design and opens it through the services'
 * runner. Each attempt clears a private working folder and chooses a free model base name from
 * what GT_files already holds. It writes four step files, patches the shipped template with the
 * version year and profile name, and converts it. It then reads the volumes from the profile file,
 * edits the model through a fixed chain of passes and stores the profile and model into GT_files.
 * A failed attempt is retried up to gt_attempts times; a refusal, a storage failure, a conversion
 * or opening failure, or an allocation failure each end the export with its own gt_export_end.
 */
#include "gtsuite/gt_export.h"

#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <utility>

#include "core/calculated_design.h"
#include "core/line_file.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "core/texts.h"
#include "gtsuite/gt_fluids.h"
#include "gtsuite/gt_model_edits.h"
#include "gtsuite/gt_texts.h"
#include "performance/calculate_performance.h"
#include "performance/perf_grid.h"

namespace pellucor {

namespace fs = std::filesystem;

namespace {
// Writes nothing and reports false; no_gt_step_writers fills all four slots with it.
bool no_step_file(const context&, const std::string&) { return false; }
} // namespace

gt_step_writers no_gt_step_writers() { return {no_step_file, no_step_file, no_step_file, no_step_file}; }

// ---- Names -------------------------------------------------------------------

namespace {
// The digits a name's number starts with, without leading zeros: "0042x"
// gives "42", no digits "".
std::string leading_digits(const std::string& text)
{
    std::size_t i = 0;
    // Zeros are skipped before any digit is looked for, so "000" gives "".
    while (i < text.size() && text[i] == '0')
        ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return text.substr(i, end - i);
}

bool less_number(const std::string& a, const std::string& b)
{
    // Compares digit strings with no leading zeros as numbers: the longer one is larger, so "99"
    // is less than "100", and "" is less than any number.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string plus_one(std::string digits)
{
    // Decimal increment with carry: "199" gives "200", and "99" gives "100" through the final
    // prefix.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The file name less its last four characters: its extension with the dot.
std::string stem_of(const std::string& name)
{
    // "pump-3.gtm" gives "pump-3"; a name shorter than four characters gives "".
    return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}
} // namespace

std::string gt_model_base(const std::string& project_name, const std::vector<std::string>& file_names)
{
    // The highest number after the name, and whether the plain name is
    // taken; a number-less suffix ("pumpx") never frees the plain name.
    double k = 0;
    bool plain_taken = false;
    std::set<std::string> taken;
    std::string highest_digits;
    for (const std::string& name : file_names) {
        // A plain prefix test, so every file whose name starts with the project name counts,
        // whatever its extension.
        if (name.compare(0, project_name.size(), project_name) != 0)
            continue;
        const std::string stem = stem_of(name);
        taken.insert(stem);
        const std::string s = stem.size() > project_name.size() ? stem.substr(project_name.size()) : std::string();
        if (!s.empty()) {
            // The suffix's first character (the hyphen of "pump-3") is skipped before the number
            // is read: "pump-3.gtm" gives 3.
            const double v = text_to_number_skipping_blanks(s.substr(1));
            if (v > k)
                k = v;
            const std::string digits = leading_digits(s.substr(1));
            if (less_number(highest_digits, digits))
                highest_digits = digits;
        } else {
            plain_taken = true;
        }
    }
    // With "pump.gtm" and "pump-2.gtm", k is 2 and the base is "pump-" plus box_number_text(3).
    // With "pump.gtm" alone it is "pump-1", and with no match it is "pump".
    const std::string base =
        k > 0 ? project_name + "-" + box_number_text(k + 1) : plain_taken ? project_name + "-1" : project_name;
    // Past the digits a double holds, k + 1 can name a model that is there
    // already: one above the longest run of digits is taken by no name.
    if (taken.count(base) == 0)
        return base;
    // The longest run of digits plus one: "12345678901234567890" gives "12345678901234567891".
    return project_name + "-" + plus_one(highest_digits.empty() ? "0" : highest_digits);
}

bool usable_gt_model_name(const std::string& project_name)
{
    // Keeps the name a single plain file name: no separator, NUL or "..", and not ".".
    return !project_name.empty() && project_name.find_first_of("/\\") == std::string::npos &&
           project_name.find('\0') == std::string::npos && project_name.find("..") == std::string::npos &&
           project_name != ".";
}

// Refuses the quote, '<' and '&', which have a meaning in the template's markup lines.
bool usable_gt_fluid_name(const std::string& fluid) { return fluid.find_first_of("\"<&") == std::string::npos; }

// ---- Template and profile file -------------------------------------------------

namespace {
// Whole fields are compared, so a marker only matches as a field of its own.
bool has_field(const std::string& line, const std::string& field)
{
    for (const std::string& f : line_fields(line))
        if (f == field)
            return true;
    return false;
}
} // namespace

std::vector<std::string> patch_gt_template(const std::vector<std::string>& lines, int version_year,
                                           const std::string& model_base)
{
    const std::string version_marker = "JMF    version : 2.1.1e";
    const std::string profile_marker = "<va a_id=\"986286\" text=\"&lt;OutputProfiles.txt&gt;\" unitID=\"0\"/>";
    std::vector<std::string> out;
    std::size_t i = 0;
    // A marker that never comes throws gt_attempt_error instead of reading past the end.
    const auto next = [&]() -> const std::string& {
        if (i >= lines.size())
            throw gt_attempt_error("a marker line of the template never comes");
        return lines[i++];
    };
    for (;;) {
        const std::string& l = next();
        out.push_back(l);
        if (has_field(l, version_marker))
            break;
    }
    // The line after the version marker is dropped and replaced by a header that carries
    // version_year.
    next();
    out.push_back("--><gem next_obj=\"8010\" product=\"13\" ver=\"" + std::to_string(version_year) + ".0.0\">");
    for (;;) {
        std::string l = next();
        if (has_field(l, profile_marker)) {
            // Only the first occurrence in the line is replaced; the profile file then takes the
            // model base's name.
            l.replace(l.find(profile_marker), profile_marker.size(),
                      "<va a_id=\"986286\" text=\"&lt;" + model_base + ".txt&gt;\" unitID=\"0\"/>");
            out.push_back(l);
            break;
        }
        out.push_back(l);
    }
    while (i < lines.size())
        out.push_back(lines[i++]);
    return out;
}

namespace {
// The text after a field's first blank up to the next blank.
std::string second_column(const std::string& field)
{
    // "x 123 y" gives "123"; a field with no blank gives "".
    const std::size_t blank = field.find(' ');
    if (blank == std::string::npos)
        return {};
    const std::size_t end = field.find(' ', blank + 1);
    return field.substr(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1);
}

double volume_value(const std::string& text)
{
    const std::optional<double> v = gt_whole_number(text);
    if (!v)
        throw gt_attempt_error("a volume of the profile file is no number");
    return *v;
}
} // namespace

gt_volumes read_gt_volumes(const std::string& profile_text)
{
    gt_field_reader r(profile_text);
    // The profile's first line is skipped, and the second column of the next line is the first
    // volume.
    r.next();
    gt_volumes v;
    v.first = second_column(r.next());
    v.min = v.first;
    double min_value = volume_value(v.first);
    while (!r.at_end()) {
        const std::string c = second_column(r.next());
        // An empty line, or a line without a second column, holds no volume.
        if (c.empty())
            continue;
        const double value = volume_value(c);
        // The comparison is strict, so the first of equal smallest volumes is kept, in its own
        // text.
        if (min_value > value) {
            min_value = value;
            v.min = c;
        }
    }
    return v;
}

gt_steps gt_case_steps(const gt_export_controls& c, int length_units)
{
    // With length_units 2 the pressure boxes are divided by 14.5. The speed and pressure ranges
    // are each split into five steps: speeds 1000 to 3000 give a step of 400, and pressures 0 to
    // 145 in those units give 0 and a step of 2.
    const double psi_per_bar = length_units == 2 ? 14.5 : 1;
    gt_steps s;
    s.speed_lo = text_to_number_skipping_blanks(c.boxes.speed_lo);
    s.speed_step = (text_to_number_skipping_blanks(c.boxes.speed_hi) - s.speed_lo) / 5;
    const double p_lo = text_to_number_skipping_blanks(c.boxes.pressure_lo);
    const double p_hi = text_to_number_skipping_blanks(c.boxes.pressure_hi);
    s.pressure_lo = length_units == 2 ? p_lo / psi_per_bar : p_lo;
    s.pressure_step = length_units == 2 ? (p_hi - p_lo) / psi_per_bar / 5 : (p_hi - p_lo) / 5;
    return s;
}

// ---- The export -----------------------------------------------------------------

namespace {

// The model or its profile file cannot be put into "GT_files": the export
// ends at once, since another attempt would only fail again.
struct gt_store_error {
    std::string path;
    std::string reason;
};

class gt_export {
public:
    gt_export(context& ctx, const gt_export_controls& c, gt_export_services& s) : ctx_(ctx), c_(c), s_(s) {}

    // An allocation failure anywhere ends the export as a failure does.
    gt_export_outcome run_guarded()
    {
        // A bad_alloc anywhere in run ends as a failure: the cursor and progress are reset, the
        // working folder is emptied and removed, and no model path is reported.
        try {
            return run();
        } catch (const std::bad_alloc&) {
            s_.wait_cursor(false);
            s_.progress.close_progress();
            clear_folder(true);
            s_.dlg.message(gt_texts::out_of_memory, msg_buttons::ok);
            out_.end = gt_export_end::failed;
            out_.model_path.clear();
            return out_;
        }
    }

private:
    gt_export_outcome run()
    {
        // The model is made from the design the grid was computed from, and
        // its cases from range boxes that pass the performance window's checks.
        const int lang = ctx_.app_state.ui_language;
        // The port solids are of the ports designed for that design, which
        // are the grid's, as are the options.
        if (const text_pair* refused = grid_refusal(ctx_, c_.options))
            return refuse(pick(*refused, lang));
        // Kept for edit_model, which reads the design's rotor record.
        design_ = grid_design(ctx_);
        // The range boxes are tidied and checked; the first failing check's message is shown.
        if (const std::optional<perf_check> failed = first_failed_check(tidied_boxes(c_.boxes)))
            return refuse(pick(*failed->message, lang));
        // Each pass is one attempt. The version, fluid and project name are checked again before
        // each one, and past gt_attempts the export ends with a message and the diagnostics.
        for (;;) {
            ++out_.attempts;
            if (out_.attempts > gt_attempts) {
                s_.dlg.message(gt_texts::conversion_problem, msg_buttons::ok);
                return diagnostics();
            }
            const std::optional<int> year = gt_version_year(c_.version_text);
            if (!year)
                return refuse(gt_texts::select_version);
            if (const char* m = fluid_refusal())
                return refuse(m);
            if (!usable_gt_model_name(ctx_.app_state.project_name))
                return refuse(gt_texts::unusable_project_name);
            // The model carries the fluid the box shows.
            ctx_.gt_model.gt_fluid_name = c_.fluid_text;
            year_ = *year;
            if (attempt() == attempt_end::export_ended)
                return out_;
        }
    }

    const char* fluid_refusal() const
    {
        // A typed name passes as a listed one: without GT-SUITE the list is
        // empty, and the export itself says that it is missing.
        if (c_.fluid_text == gt_texts::fluid_prompt)
            return gt_texts::select_fluid;
        if (!usable_gt_fluid_name(c_.fluid_text))
            return gt_texts::unusable_fluid_name;
        return nullptr;
    }

    gt_export_outcome refuse(const std::string& message)
    {
        s_.dlg.message(message, msg_buttons::ok);
        out_.end = gt_export_end::refused;
        return out_;
    }

    enum class attempt_end { failed, export_ended };

    // One attempt: a failed one is followed by the next.
    attempt_end attempt()
    {
        // Up to the conversion, a gt_store_error ends the export, while any other std::exception
        // only fails this attempt so that the next one runs.
        std::string base;
        try {
            prepare_folder();
            const fs::path gt_files = model_folder();
            base = gt_model_base(ctx_.app_state.project_name, listed_files(gt_files));
            // Recorded so that clear_folder also removes this base's profile file, in later
            // attempts and at the end.
            bases_.insert(base);
            s_.wait_cursor(true);
            s_.progress.show_progress(std::string(gt_texts::stage_step_files));
            s_.progress.set_progress(10, "10%", true);
            const gt_step_writers& w = s_.step_writers;
            for (const gt_step_writers::writer* writer : {&w.inner_rotor, &w.outer_rotor, &w.inlet_port, &w.outlet_port})
                write_step_file(*writer);
            patch_template(base);
            s_.progress.set_progress(25, "25%", true);
            s_.progress.show_progress(std::string(gt_texts::stage_conversion));
        } catch (const gt_store_error& e) {
            return not_stored(e);
        } catch (const std::exception&) {
            return failed_attempt();
        }

        // A conversion that cannot run is not retried: it goes straight to the diagnostics.
        const bool ran = s_.runner.convert(year_, (folder_ / gt_template_name).string());
        s_.wait_cursor(false);
        if (!ran) {
            diagnostics();
            return attempt_end::export_ended;
        }
        const gt_steps steps = gt_case_steps(c_, ctx_.app_state.length_units);
        std::error_code ec;
        const fs::path profile = folder_ / (base + ".txt");
        // The patched template names base.txt; if the conversion left no such file, the attempt
        // fails and is retried.
        if (!fs::is_regular_file(profile, ec))
            return failed_attempt();

        try {
            s_.progress.set_progress(75, "75%", true);
            s_.progress.show_progress(std::string(gt_texts::stage_build));
            const gt_volumes volumes = read_gt_volumes(read_gt_text(profile.string()));
            edit_model(steps, volumes);
            store(base);
        } catch (const gt_store_error& e) {
            return not_stored(e);
        } catch (const std::exception&) {
            return failed_attempt();
        }
        s_.progress.set_progress(100, "100%", true);
        s_.progress.show_progress(std::string(gt_texts::stage_opening));
        // out_.model_path is the stored .gtm that store sets.
        if (!s_.runner.open_model(year_, out_.model_path)) {
            diagnostics();
            return attempt_end::export_ended;
        }
        s_.progress.close_progress();
        // Only a successful open, or the diagnostics, a failure or a refusal, ends the export; on
        // success the working files and folder are removed.
        clear_folder(true);
        out_.end = gt_export_end::opened;
        return attempt_end::export_ended;
    }

    // A writer that fails ends without a word, whatever it throws; the
    // conversion then finds its file missing.
    void write_step_file(const gt_step_writers::writer& writer)
    {
        // An unset writer is skipped, and the conversion then finds its file missing.
        if (!writer)
            return;
        try {
            writer(ctx_, folder_.string());
        } catch (...) {
        }
    }

    // The folder is left for prepare_folder to clear at the next attempt.
    attempt_end failed_attempt()
    {
        s_.wait_cursor(false);
        s_.progress.close_progress();
        return attempt_end::failed;
    }

    attempt_end not_stored(const gt_store_error& e)
    {
        failed_attempt();
        // The message, the path and the reason each go on their own line.
        s_.dlg.message(std::string(gt_texts::model_not_stored) + cr + e.path + cr + e.reason, msg_buttons::ok);
        clear_folder(true);
        out_.end = gt_export_end::not_stored;
        out_.model_path.clear();
        return attempt_end::export_ended;
    }

    // The private working folder, made at the first attempt, emptied of
    // what an earlier attempt left.
    void prepare_folder()
    {
        std::error_code ec;
        // symlink_status means a link put in place of the folder is not followed; a new folder is
        // then made in the system temporary folder.
        if (folder_.empty() || !fs::is_directory(fs::symlink_status(folder_, ec))) {
            std::string pattern = (fs::temp_directory_path() / "PLR_GT_temp-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                throw gt_attempt_error("cannot make the working folder");
            folder_ = pattern;
        }
        ctx_.gt_model.gt_temp_folder = folder_.string();
        // Removes what an earlier attempt left, before anything new is written.
        clear_folder(false);
    }

    // Only the export's own files go; a link is removed, never followed.
    void clear_folder(bool remove_folder)
    {
        if (folder_.empty())
            return;
        std::error_code ec;
        std::vector<std::string> names = {gt_inner_rotor_step, gt_outer_rotor_step, gt_inlet_port_step,
                                          gt_outlet_port_step, gt_template_name,    gt_template_temp_name,
                                          gt_model_file_name,  gt_model_temp_name};
        // Every base used so far adds its profile file, since an earlier attempt may have used
        // another base.
        for (const std::string& b : bases_)
            names.push_back(b + ".txt");
        for (const std::string& n : names)
            fs::remove(folder_ / n, ec);
        if (remove_folder)
            fs::remove(folder_, ec); // only when nothing else is in it
    }

    static std::vector<std::string> listed_files(const fs::path& folder)
    {
        std::vector<std::string> names;
        // A link counts as a file, whatever it points to: its name is taken.
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            if (!fs::is_directory(e.symlink_status()))
                names.push_back(e.path().filename().string());
        return names;
    }

    void patch_template(const std::string& base)
    {
        const fs::path gem = folder_ / gt_template_name;
        const fs::path temp = folder_ / gt_template_temp_name;
        // The template is copied in, then patched into the temporary name, which replaces the
        // copy. The throwing filesystem calls make a failure here fail the attempt.
        fs::copy_file(fs::path(ctx_.program_folder) / gt_template_name, gem, fs::copy_options::overwrite_existing);
        write_gt_lines(temp.string(), patch_gt_template(read_gt_lines(gem.string()), year_, base));
        fs::remove(gem);
        fs::copy_file(temp, gem);
        fs::remove(temp);
    }

    void edit_model(const gt_steps& steps, const gt_volumes& volumes)
    {
        const std::string f = folder_.string();
        const rotor_design_record& d = design_->design;
        const perf_results_record& r = ctx_.perf_results;
        // The highest object id is read before any pass changes the model, and both
        // add_gap_objects and add_gap_parts use it.
        const long long max_object =
            find_gt_max_object_id(read_gt_lines((folder_ / gt_model_file_name).string()));
        // Each pass rewrites the model in the working folder, and the passes run in this order.
        gt_model_pass(f, edit_attribute_973742);
        gt_model_pass(f, add_template_entries);
        gt_model_pass(f, [&](const gt_lines& m) { return add_gap_objects(m, max_object, d, r); });
        gt_model_pass(f, edit_gap_object);
        gt_model_pass(f, add_volume_ports);
        gt_model_pass(f, [&](const gt_lines& m) { return edit_width_ratio(m, d); });
        gt_model_pass(f, [&](const gt_lines& m) { return edit_pump_analysis(m, r); });
        gt_model_pass(f, [&](const gt_lines& m) { return edit_pres_force_area(m, d); });
        gt_model_pass(f, [&](const gt_lines& m) { return edit_gerotor_friction(m, d, r); });
        // add_gap_parts fills parts and add_gap_links reads it, so those two passes must keep
        // their order.
        gt_part_numbers parts;
        gt_model_pass(f, [&](const gt_lines& m) { return add_gap_parts(m, max_object, parts); });
        gt_model_pass(f, [&](const gt_lines& m) { return add_gap_links(m, parts, d.num_lobes); });
        gt_model_pass(f, [&](const gt_lines& m) { return add_plot_groups(m, d.num_lobes); });
        gt_case_values cases;
        cases.speed_lo = steps.speed_lo;
        cases.speed_step = steps.speed_step;
        cases.pressure_lo = steps.pressure_lo;
        cases.pressure_step = steps.pressure_step;
        cases.volume_first = volumes.first;
        cases.volume_min = volumes.min;
        cases.fluid_name = c_.fluid_text;
        cases.shadow_ports = c_.options.shadow_ports;
        gt_model_pass(f, [&](const gt_lines& m) { return write_parameters_and_cases(m, cases, d, ctx_.perf_inputs); });
    }

    // "GT_files", made when it is missing.
    fs::path model_folder() const
    {
        const fs::path folder = fs::path(ctx_.program_folder) / gt_files_folder;
        std::error_code ec;
        // A missing folder is made. A non-folder at that path becomes not_a_directory, and any
        // error ends the export as a storage failure.
        fs::create_directories(folder, ec);
        if (!ec && !fs::is_directory(folder, ec))
            ec = std::make_error_code(std::errc::not_a_directory);
        if (ec)
            throw gt_store_error{folder.string(), ec.message()};
        return folder;
    }

    // The model and its profile file copied into "GT_files".
    void store(const std::string& base)
    {
        std::error_code ec;
        // Made canonical so that the parent of each resolved target can be compared with it
        // exactly.
        const fs::path gt_files = fs::canonical(model_folder(), ec);
        if (ec)
            throw gt_store_error{(fs::path(ctx_.program_folder) / gt_files_folder).string(), ec.message()};
        // The profile file first and the model last, so that not even a
        // program ended between the two leaves a model without the profile
        // file it names; a model that cannot be stored takes its profile
        // file with it.
        std::vector<fs::path> stored;
        const auto fail = [&](const fs::path& target, const std::string& reason) {
            // Removes what this call has stored so far, then ends the export.
            for (const fs::path& f : stored)
                fs::remove(f, ec);
            throw gt_store_error{target.string(), reason};
        };
        // Both read before either is written: a read that fails stores nothing.
        const std::pair<std::string, std::string> files[] = {
            {base + ".txt", read_gt_text((folder_ / (base + ".txt")).string())},
            {base + ".gtm", read_gt_text((folder_ / gt_model_file_name).string())}};
        for (const auto& [name, bytes] : files) {
            const fs::path target = gt_files / name;
            const fs::path resolved = fs::weakly_canonical(target, ec);
            // A target that resolves through a link to anywhere but GT_files itself is refused, so
            // nothing is written outside it.
            if (ec || resolved.parent_path() != gt_files)
                fail(target, ec ? ec.message() : gt_texts::link_out_of_folder);
            const write_result w = s_.store_file(target.string(), bytes);
            if (!w.ok)
                fail(target, w.error);
            stored.push_back(target);
        }
        // Set only after both files are stored.
        out_.model_path = (gt_files / (base + ".gtm")).string();
    }

    gt_export_outcome diagnostics()
    {
        s_.wait_cursor(false);
        s_.progress.close_progress();
        // No to the first question shows the information. Yes leads to the licence question, whose
        // Yes asks for administrator rights and whose No asks the user to make sure of the
        // licence.
        if (s_.dlg.message(gt_texts::ask_installed, msg_buttons::yes_no) == msg_answer::no) {
            s_.show_information();
        } else if (s_.dlg.message(gt_texts::ask_licence, msg_buttons::yes_no) == msg_answer::yes) {
            s_.dlg.message(gt_texts::administrator_rights, msg_buttons::ok);
        } else {
            s_.dlg.message(gt_texts::ensure_licence, msg_buttons::ok);
        }
        clear_folder(true);
        out_.end = gt_export_end::diagnostics;
        out_.model_path.clear();
        return out_;
    }

    context& ctx_;
    const gt_export_controls& c_;
    gt_export_services& s_;
    gt_export_outcome out_;
    // Set by run before the first attempt; edit_model reads it.
    const calculated_design_record* design_ = nullptr;
    int year_ = 0;
    fs::path folder_;
    // Every base chosen in any attempt, so each one's profile file is removed.
    std::set<std::string> bases_;
};

} // namespace

gt_export_outcome build_gt_model(context& ctx, const gt_export_controls& controls, gt_export_services& services)
{
    // Each call uses a fresh gt_export, so attempts and working folders are never shared between
    // exports.
    return gt_export(ctx, controls, services).run_guarded();
}

} // namespace pellucor
