/*
 * Rewrites the text of a converted GT-SUITE model held as a list of lines. Each edit function runs
 * one line_pass that copies lines through up to fixed marker lines, replaces or inserts lines
 * there, and returns the whole new list; gt_model_pass applies one such edit to the model file in
 * a folder. Markers are matched by exact text or by text at a fixed 1-based column, so the
 * indentation written here must match the model's. A marker that never comes, a non-finite number,
 * an overlong id or a list line without a list throws gt_attempt_error. add_gap_objects and
 * add_gap_parts must get the same find_gt_max_object_id value, and add_gap_links needs the part
 * numbers that add_gap_parts fills.
 */
#include "gtsuite/gt_model_edits.h"

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "core/number_text.h"

namespace pellucor {

namespace fs = std::filesystem;

std::string gt_number_text(double x)
{
    // A NaN or infinite value ends the attempt instead of being written into the model.
    if (!std::isfinite(x))
        throw gt_attempt_error("a value of the model has no number");
    return box_number_text(x);
}

void gt_model_pass(const std::string& folder, const std::function<gt_lines(const gt_lines&)>& rule)
{
    const fs::path model = fs::path(folder) / gt_model_file_name;
    const fs::path temp = fs::path(folder) / gt_model_temp_name;
    // The whole edited text is written to the temporary file first, so a rule that throws leaves
    // the model file unchanged.
    write_gt_lines(temp.string(), rule(read_gt_lines(model.string())));
    std::error_code ec;
    // Remove, copy, remove: each step runs only if the one before it set no error, and the first
    // error's system message is thrown. After a failed copy the model file is gone and the edit
    // exists only in the temporary file.
    fs::remove(model, ec);
    if (!ec)
        fs::copy_file(temp, model, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::remove(temp, ec);
    if (ec)
        throw gt_attempt_error("cannot replace the model file: " + ec.message());
}

namespace {

using marker = std::function<bool(const std::string&)>;

// The characters that begin at position `pos` (counting from 1) are `text`.
bool chars_at(const std::string& line, std::size_t pos, std::string_view text)
{
    // pos counts from 1, so pos 35 tests the characters from index 34 on; a line too short never
    // matches.
    return line.size() >= pos - 1 + text.size() && std::string_view(line).substr(pos - 1, text.size()) == text;
}

marker at(std::size_t pos, std::string text)
{
    return [pos, text = std::move(text)](const std::string& l) { return chars_at(l, pos, text); };
}

marker whole(std::string text)
{
    return [text = std::move(text)](const std::string& l) { return l == text; };
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The digits that begin at `from` (0-based), whole: ids are compared by the
// value of their whole digit run.
std::string digit_run(const std::string& line, std::size_t from)
{
    std::size_t end = from;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    // A start at or past the end gives an empty run, which id_value reads as 0.
    return from < line.size() ? line.substr(from, end - from) : std::string();
}

long long id_value(const std::string& digits)
{
    // Leading zeros are dropped, so "0042" is 42 and "", "0" or "000" are 0. More than 15
    // significant digits throw before stoll is reached.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    if (digits.size() - first > 15)
        throw gt_attempt_error("an id of the model is too long");
    return std::stoll(digits.substr(first));
}

std::string whole_text(long long v) { return std::to_string(v); }

// The three moves on the current line of one pass.
class line_pass {
public:
    // A pass reads its input once from the top and moves its output out at the end, so each
    // line_pass serves a single edit.
    explicit line_pass(const gt_lines& in) : in_(in) {}

    // Reads lines up to one that matches: it becomes the current line and
    // is not written. From the current line: the current line is tested
    // first and written when it does not match.
    void copy_to(const marker& m, bool from_current = false)
    {
        if (from_current) {
            if (m(current_))
                return;
            out_.push_back(current_);
        }
        for (;;) {
            read();
            if (m(current_))
                return;
            out_.push_back(current_);
        }
    }
    // Reads lines without writing them up to one that matches.
    void skip_to(const marker& m)
    {
        for (;;) {
            read();
            if (m(current_))
                return;
        }
    }
    void read()
    {
        // Running off the end of the model is how a missing marker surfaces, and the whole edit
        // fails with it.
        if (next_ >= in_.size())
            throw gt_attempt_error("a marker line of the model never comes");
        current_ = in_[next_++];
    }
    void write(std::string line) { out_.push_back(std::move(line)); }
    // Replaces the current line in place, so the next copy_to from the current line, or copy_rest,
    // writes the replacement where the old line stood.
    void hold(std::string line) { current_ = std::move(line); }
    const std::string& current() const { return current_; }
    // The current line, then every remaining line.
    gt_lines copy_rest()
    {
        out_.push_back(current_);
        return copy_rest_after();
    }
    // Every line after the current one.
    gt_lines copy_rest_after()
    {
        while (next_ < in_.size())
            out_.push_back(in_[next_++]);
        return std::move(out_);
    }

private:
    const gt_lines& in_;
    std::size_t next_ = 0;
    std::string current_;
    gt_lines out_;
};

std::string va(const std::string& id, const std::string& text, const std::string& unit)
{
    // Builds an attribute line at the 16-blank indent of object values, which puts the id at
    // column 27, where the at(27, ...) markers look.
    return blanks(16) + "<va a_id=\"" + id + "\" text=\"" + text + "\" unitID=\"" + unit + "\"/>";
}

} // namespace

long long find_gt_max_object_id(const gt_lines& model)
{
    // Stays 0 when the model has no object lines. An object's id starts at index 21, right after
    // eight blanks and <object id="o, and its whole digit run is compared by value.
    long long max_id = 0;
    for (const std::string& l : model)
        if (chars_at(l, 9, "<object id="))
            max_id = std::max(max_id, id_value(digit_run(l, 21)));
    return max_id;
}

gt_lines edit_attribute_973742(const gt_lines& model)
{
    line_pass p(model);
    // Only this exact line, with empty text and unit 0, is changed: its first occurrence is
    // dropped and the on="true" version is written in its place.
    p.copy_to(whole(blanks(16) + "<va a_id=\"973742\" text=\"\" unitID=\"0\"/>"));
    p.write(blanks(16) + "<va a_id=\"973742\" on=\"true\" text=\"\" unitID=\"0\"/>");
    return p.copy_rest_after();
}

gt_lines add_template_entries(const gt_lines& model)
{
    line_pass p(model);
    // The two entries go just before the closing line, which copy_rest then writes.
    p.copy_to(whole(blanks(4) + "</template_table>"));
    p.write(blanks(8) + "<tt id=\"106\"/>");
    p.write(blanks(8) + "<tt id=\"114701\"/>");
    return p.copy_rest();
}

gt_lines add_gap_objects(const gt_lines& model, long long max_object_id, const rotor_design_record& design,
                         const perf_results_record& results)
{
    // Truncated, not rounded: a width sum of 0.0123456 gives 12345.6, floored to 12345, so 12.345.
    const double width = std::floor((results.face_leak_width_b + results.face_leak_width_a +
                                     results.face_leak_width_shaft) * 1000 * 1000) / 1000;
    const double land = design.inner_root_radius - design.shaft_diameter / 2;
    // The sum of the outer and inner friction radii, times pi over 60000, truncated to seven
    // decimals. Radii 20 and 10 give 0.00157079635, written as 0.0015707, so the speed text
    // becomes =0.0015707*[RPM].
    const double speed = std::floor((results.outer_friction_radius + results.inner_friction_radius) * 10000000 *
                                    3.1415927 / 60000) / 10000000;
    // The texts are made before the pass, so a non-finite value throws before any line is copied.
    const std::string width_text = gt_number_text(width);
    const std::string land_text = gt_number_text(land);
    const std::string speed_text = gt_number_text(speed);

    line_pass p(model);
    p.copy_to(whole(blanks(4) + "<object_table>"));
    // The matched <object_table> line is written first, so the two new objects become the table's
    // first entries.
    p.write(p.current());
    struct gap {
        long long id;
        const char* name;
        const char* clearance;
    };
    // Ids max+1 and max+2 must match the o_id values that add_gap_parts writes from the same
    // max_object_id.
    for (const gap& g : {gap{max_object_id + 1, "Axial_Gap_Upper", "=[Shadow_Port_Enable]*[axial_clearance_each_side]"},
                         gap{max_object_id + 2, "Axial_Gap_Lower",
                             "=(2-[Shadow_Port_Enable])*[axial_clearance_each_side]"}}) {
        p.write(blanks(8) + "<object id=\"o" + whole_text(g.id) + "\" name=\"" + g.name + "\" t_id=\"331097\">");
        p.write(blanks(12) + "<value>");
        p.write(va("331255", width_text, "3"));
        p.write(va("331286", g.clearance, "6"));
        p.write(va("331337", land_text, "3"));
        p.write(va("331368", "=" + speed_text + "*[RPM]", "41"));
        p.write(va("331399", "def", "32"));
        p.write(va("897757", "def", "0"));
        p.write(va("967237", "def", "0"));
        p.write(va("978687", "h969428", "0"));
        p.write(va("978897", "def", "0"));
        p.write(va("978898", "def", "0"));
        p.write(va("978899", "h969573", "0"));
        p.write(va("978900", "def", "36"));
        p.write(blanks(12) + "</value>");
        p.write(blanks(8) + "</object>");
    }
    // The opening line was already written, so the rest is copied without writing the current line
    // a second time.
    return p.copy_rest_after();
}

gt_lines edit_gap_object(const gt_lines& model)
{
    line_pass p(model);
    // The first line with "gap" at column 35 starts the object. Its 331286 and 331337 attributes
    // must follow in that order, because each search only moves forward.
    p.copy_to(at(35, "gap"));
    p.copy_to(at(27, "331286"), true);
    p.hold(va("331286", "[Tip_Clearance]", "6"));
    p.copy_to(at(27, "331337"), true);
    // Each held line takes the matched line's place; copy_rest writes the last held line before
    // the remaining lines.
    p.hold(va("331337", "=max(1,1.5*(6.55-55.55*[Tip_Clearance]/1000))", "3"));
    return p.copy_rest();
}

namespace {

// A list line: its head (before the first "]" after the first character),
// its entry count and its last entry.
struct list_line {
    std::string head;
    long long count = 0;
    std::string last;
};

list_line read_list_line(const std::string& line)
{
    // The head ends at the first ']' after the first character. The ]]></va> and anything after it
    // are dropped, and the caller writes them anew.
    const std::size_t close = line.size() > 1 ? line.find(']', 1) : std::string::npos;
    if (close == std::string::npos)
        throw gt_attempt_error("a volume line holds no list");
    list_line r;
    r.head = line.substr(0, close);
    long long bars = 0;
    for (std::size_t k = 1; k < r.head.size(); ++k)
        bars += r.head[k] == '|';
    // The entry count is the number of bars in the head plus one, so "x<![CDATA[1|2|3" counts 3,
    // with last entry 3.
    r.count = bars + 1;
    const std::size_t bar = r.head.rfind('|');
    // A single entry is the one after the list's opening bracket.
    const std::size_t from = bar != std::string::npos && bar >= 1 ? bar : r.head.rfind('[');
    r.last = from == std::string::npos ? r.head : r.head.substr(from + 1);
    return r;
}

// The six lines from the current one on, edited; the sixth stays current.
void edit_volume_lists(line_pass& p)
{
    for (int k = 1; k <= 6; ++k) {
        if (k > 1)
            p.read();
        const list_line l = read_list_line(p.current());
        std::string edited;
        switch (k) {
        case 1:
            edited = l.head + "|" + whole_text(l.count + 1) + "|" + whole_text(l.count + 2);
            break;
        case 2:
        case 4:
            edited = l.head + "|90.0|90.0";
            break;
        case 3:
            edited = l.head + "|0.0|0.0";
            break;
        default:
            edited = l.head + "|" + l.last + "|" + l.last;
            break;
        }
        edited += "]]></va>";
        // The sixth line is held rather than written, so the caller's next search from the current
        // line, or copy_rest, writes it exactly once.
        if (k < 6)
            p.write(edited);
        else
            p.hold(edited);
    }
}

} // namespace

gt_lines add_volume_ports(const gt_lines& model)
{
    line_pass p(model);
    p.copy_to(at(35, "InletVol"));
    // The first CDATA at column 46, at or after the volume's name line, starts its six list lines.
    // OutletVol must come after InletVol.
    p.copy_to(at(46, "CDATA"), true);
    edit_volume_lists(p);
    p.copy_to(at(35, "OutletVol"), true);
    p.copy_to(at(46, "CDATA"), true);
    edit_volume_lists(p);
    return p.copy_rest();
}

namespace {
std::string width_ratio_line(const rotor_design_record& design)
{
    // Rotor_Width divided by the design's rotor thickness, followed by a $$UNITS suffix for
    // Rotor_Width.
    return va("876981", "=[Rotor_Width]/" + gt_number_text(design.rotor_thickness) + "$$UNITS:Rotor_Width=3", "0");
}

gt_lines replace_width_ratio(const gt_lines& model, const marker& object, const rotor_design_record& design)
{
    line_pass p(model);
    p.copy_to(object);
    p.copy_to(at(27, "876981"), true);
    // The old 876981 line stays current and copy_rest_after skips it, so only the new line is
    // kept.
    p.write(width_ratio_line(design));
    return p.copy_rest_after();
}
} // namespace

gt_lines edit_width_ratio(const gt_lines& model, const rotor_design_record& design)
{
    // Column 21 is where an object line's id text begins, so this matches the object written as
    // <object id="o60015".
    return replace_width_ratio(model, at(21, "o60015"), design);
}

gt_lines edit_pump_analysis(const gt_lines& model, const perf_results_record& r)
{
    // Bands are circle-area differences over 2000000, with the outer rim band over 1000000. Each
    // torque is the summed bands × 101300 × outlet span/360 × friction radius/1000, so bands
    // 0.0005, span 180 and radius 10 give 0.25325.
    const double inner_lobe_band = (r.tip_circle_area - r.inner_root_circle_area) / 2000000;
    const double inner_land_band = (r.inner_root_circle_area - r.shaft_circle_area) / 2000000;
    const double outer_lobe_band = (r.outer_root_circle_area - r.outer_lobe_tip_circle_area) / 2000000;
    const double outer_rim_band = (r.outer_od_circle_area - r.outer_root_circle_area) / 1000000;
    const double inner_torque =
        (inner_lobe_band + inner_land_band) * 101300 * (r.outlet_span_angle / 360) * (r.inner_friction_radius / 1000);
    const double outer_torque =
        (outer_lobe_band + outer_rim_band) * 101300 * (r.outlet_span_angle / 360) * (r.outer_friction_radius / 1000);
    const std::string term = "(1-[Shadow_Port_Enable])*[DesiredPressureDrop-bar]*[Coefficient_Friction]*";
    // The formula is 1E-10 plus one term per rotor, and both terms are zero when
    // [Shadow_Port_Enable] is 1.
    const std::string formula = "1E-10+(" + term + gt_number_text(inner_torque) + ")+(" + term +
                                gt_number_text(outer_torque) +
                                ")$$UNITS:RPM=139:axial_clearance_each_side=6:radial_clearance=6:fluid_density=66:"
                                "fluid_viscosity=412";

    line_pass p(model);
    p.copy_to(at(35, "PumpAnalysis"));
    // Inside PumpAnalysis, 951169 must come before 951188; each found line is replaced by the held
    // one.
    p.copy_to(at(27, "951169"), true);
    p.hold(va("951169", "=" + formula, "0"));
    p.copy_to(at(27, "951188"), true);
    p.hold(va("951188", "h950355", "0"));
    return p.copy_rest();
}

gt_lines edit_pres_force_area(const gt_lines& model, const rotor_design_record& design)
{
    return replace_width_ratio(model, at(35, "PresForceArea"), design);
}

gt_lines edit_gerotor_friction(const gt_lines& model, const rotor_design_record& design,
                               const perf_results_record& results)
{
    // m lies midway between the inner root radius and the tip radius, and mean_radius midway
    // between the shaft radius and m. Shaft 10, root 20 and tip 30 give m 25 and a mean radius of
    // 15.
    const double m = design.inner_root_radius + (results.tip_radius - design.inner_root_radius) / 2;
    const double mean_radius = design.shaft_diameter / 2 + (m - design.shaft_diameter / 2) / 2;

    line_pass p(model);
    p.copy_to(at(35, "GerotorFriction"));
    // Keys are matched as prefixes at the id column and in file order: "5" takes the first id
    // beginning with 5 after the previous replacement.
    const auto replace = [&](const char* key, const std::string& line) {
        p.copy_to(at(27, key), true);
        p.hold(line);
    };
    replace("5", va("5", "=[fluid_viscosity]*[fluid_density]/1000000", "352"));
    p.copy_to(at(27, "12"), true);
    {
        const std::string& l = p.current();
        // For a two-digit id, the text value starts at index 36, right after text="; it runs to
        // the next quote or to the end of the line.
        const std::size_t close = l.size() > 36 ? l.find('"', 36) : std::string::npos;
        const std::string text = l.size() > 36 ? l.substr(36, close == std::string::npos ? std::string::npos : close - 36)
                                               : std::string();
        const std::optional<double> area = gt_whole_number(text);
        if (!area)
            throw gt_attempt_error("the friction face area is no number");
        const double half_shaft = design.shaft_diameter / 2;
        // The face area loses the shaft's circle, pi × (shaft diameter/2)²: an area of 500 and a
        // shaft of 10 give 421.4601825.
        p.hold(va("12", gt_number_text(*area - half_shaft * half_shaft * 3.1415927), "9"));
    }
    replace("14", va("14", gt_number_text(mean_radius), "3"));
    replace("15", va("15", "[Axial_Clearance_Each_Side]", "6"));
    replace("17", va("17", "[Axial_Clearance_Each_Side]", "6"));
    replace("19", va("19", "[Rotor_Width]", "3"));
    replace("20", va("20", "[Radial_Clearance]", "6"));
    replace("21", va("21", "[Rotor_Diameter]", "3"));
    replace("24", va("24", "[shaft_bearing_clearance]", "6"));
    replace("25", va("25", gt_number_text(design.shaft_diameter), "3"));
    replace("26", va("26", "[shaft_bearing_length]", "3"));
    // The first id beginning with 107 is replaced by a line whose id is 1073741823.
    replace("107", va("1073741823", "on", "0"));
    return p.copy_rest();
}

namespace {
// Copies a map table's opening line and its rows, each row shown to `scan`;
// the table's closing line stays current.
void copy_table(line_pass& p, const std::string& table, const std::function<void(const std::string&)>& scan)
{
    // The opening tag must stand alone with 12 blanks of indent.
    p.copy_to(whole(blanks(12) + "<" + table + ">"));
    p.write(p.current());
    const std::string end = blanks(12) + "</" + table + ">";
    for (;;) {
        p.read();
        // A table that is never closed makes read throw, which fails the attempt.
        if (p.current() == end)
            return;
        p.write(p.current());
        scan(p.current());
    }
}
} // namespace

gt_lines add_gap_parts(const gt_lines& model, long long max_object_id, gt_part_numbers& found)
{
    // Reset first, so numbers from an earlier call never carry into this one.
    found = {};
    line_pass p(model);
    copy_table(p, "part_table", [&](const std::string& l) {
        const std::size_t id = l.find("id=\"p");
        if (id == std::string::npos)
            return;
        // Part numbers are kept as written, leading zeros included, for the link ids; the maximum
        // is taken by value.
        const std::string number = digit_run(l, id + 5);
        found.max_part = std::max(found.max_part, id_value(number));
        const std::size_t inlet = l.find("InletVol", id);
        const std::size_t outlet = l.find("OutletVol", id);
        // A row naming both volumes counts as the one named first, and a row naming neither only
        // raises the maximum. A volume no row names leaves its number empty.
        if (inlet != std::string::npos && (outlet == std::string::npos || inlet < outlet))
            found.inlet = number;
        else if (outlet != std::string::npos)
            found.outlet = number;
    });
    struct gap {
        long long part, object;
        const char* y;
        const char* name;
    };
    // Parts max+1 and max+2 point at objects max_object_id+1 and +2, the gap objects from
    // add_gap_objects, and are placed before the table's closing line.
    for (const gap& g : {gap{found.max_part + 1, max_object_id + 1, "350", "Axial_Gap_Upper"},
                         gap{found.max_part + 2, max_object_id + 2, "250", "Axial_Gap_Lower"}}) {
        p.write(blanks(16) + "<part center_x=\"660\" center_y=\"" + g.y + "\" id=\"p" + whole_text(g.part) +
                "\" name=\"" + g.name + "\" o_id=\"" + whole_text(g.object) +
                "\" size_x=\"42\" size_y=\"42\" t_id=\"331097\">");
        p.write(blanks(20) + "<value/>");
        p.write(blanks(16) + "</part>");
    }
    return p.copy_rest();
}

gt_lines add_gap_links(const gt_lines& model, const gt_part_numbers& parts, int num_lobes)
{
    line_pass p(model);
    long long max_link = 0;
    copy_table(p, "port_link_table", [&](const std::string& l) {
        const std::size_t id = l.find("id=\"l");
        if (id != std::string::npos)
            max_link = std::max(max_link, id_value(digit_run(l, id + 5)));
    });
    // Recomputed from the same max_part, so parts must come from add_gap_parts run on this same
    // model.
    const std::string upper = whole_text(parts.max_part + 1);
    const std::string lower = whole_text(parts.max_part + 2);
    struct link {
        std::string end;
        long long number;
        bool named_start;
        long long port;
        const char* points;
        std::string start;
    };
    // Each gap joins the outlet volume to the inlet volume through two links, outlet to gap and
    // gap to inlet. The upper gap uses port num_lobes+2 and the lower one num_lobes+3, so 7 lobes
    // give 9 and 10.
    const link links[] = {
        {upper, max_link + 1, true, num_lobes + 2, "(1025,350)", parts.outlet},
        {parts.inlet, max_link + 2, false, num_lobes + 2, "(375,350)", upper},
        {lower, max_link + 3, true, num_lobes + 3, "(1100,250)", parts.outlet},
        {parts.inlet, max_link + 4, false, num_lobes + 3, "(300,250)", lower},
    };
    // On links ending at a gap, named_start puts the port number in name_start; on the others it
    // goes in name_end.
    for (const link& k : links)
        p.write(blanks(16) + "<link end_id=\"" + k.end + "\" id=\"l" + whole_text(k.number) +
                (k.named_start ? "\" name_start=\"" : "\" name_end=\"") + whole_text(k.port) + "\" points=\"" +
                k.points + "\" start_id=\"" + k.start + "\" type=\"1\"/>");
    return p.copy_rest();
}

namespace {
constexpr int plots_a[] = {126,    175024, 817760, 406816, 122,    175393, 175282, 873230, 123,
                           873231, 124,    175153, 896869, 904572, 125,    175120, 175188};
constexpr int plots_b[] = {892773, 1110, 10047, 10096, 10048, 891307, 890930, 891308, 1109, 891309, 10046};
constexpr int plots_c[] = {9, 11, 23, 7, 13, 19};
constexpr int plots_d[] = {331128, 331133, 500647, 880038, 331129, 331134, 880039,
                           331130, 331131, 817768, 331127, 331132, 896732, 898346};

template <std::size_t N>
void write_plots(line_pass& p, const int (&ids)[N])
{
    // Only plot 904572 gets loc="def".
    for (int id : ids)
        p.write(blanks(12) + "<plot folder_id=\"1\" id=\"" + std::to_string(id) +
                (id == 904572 ? "\" loc=\"def\"/>" : "\"/>"));
}

template <std::size_t N>
void write_group(line_pass& p, long long group, const int (&ids)[N])
{
    p.write(blanks(8) + "<group id=\"" + whole_text(group) + "\">");
    write_plots(p, ids);
    p.write(blanks(8) + "</group>");
}
} // namespace

gt_lines add_plot_groups(const gt_lines& model, int num_lobes)
{
    line_pass p(model);
    // The line beginning with four blanks and <plots axis opens the plots; group 65542 is inserted
    // right after it, ahead of any existing group.
    p.copy_to(at(1, "    <plots axis"));
    p.write(p.current());
    write_group(p, 65542, plots_a);
    p.copy_to(whole(blanks(8) + "<group id=\"65544\">"));
    p.write(p.current());
    // The line after group 65544's opening is copied too, so the plots_b ids follow it.
    p.read();
    p.write(p.current());
    write_plots(p, plots_b);
    p.copy_to(whole(blanks(4) + "</plots>"));
    // The last three group ids rise by 5 for each lobe above one: 7 lobes give a shift of 30 and
    // ids 65588, 65593 and 65594, all placed just before </plots>.
    const long long shift = 5LL * (num_lobes - 1);
    write_group(p, 65558 + shift, plots_c);
    write_group(p, 65563 + shift, plots_d);
    write_group(p, 65564 + shift, plots_d);
    return p.copy_rest();
}

namespace {
struct gt_parameter {
    const char* name;
    const char* order;
    const char* unit;
};
constexpr gt_parameter gt_parameters[] = {
    {"DesiredPressureDrop-bar", "-1", "25"}, {"ExpectedFlow-LPM", "-1", "75"}, {"OutletRestrictArea", "-1", "9"},
    {"RPM", "-1", "139"},                    {"FLUID", "0", "0"},              {"Tip_Clearance", "1", "6"},
    {"TEMP", "2", "32"},                     {"WALLTEMP", "2", "32"},          {"Fluid_Density", "3", "66"},
    {"Fluid_Viscosity", "3", "412"},         {"Axial_Clearance_Each_Side", "3", "6"},
    {"Radial_Clearance", "3", "6"},          {"Rotor_Width", "4", "3"},        {"Rotor_Diameter", "4", "3"},
    {"Shaft_Bearing_Length", "4", "3"},      {"Shaft_Bearing_Clearance", "4", "6"},
    {"Coefficient_Friction", "4", "0"},
};

std::string item(const char* parameter, const std::string& text)
{
    return std::string("<item parameter=\"") + parameter + "\" text=\"" + text + "\"/>";
}
} // namespace

gt_lines write_parameters_and_cases(const gt_lines& model, const gt_case_values& c,
                                    const rotor_design_record& d, const perf_inputs_record& in)
{
    line_pass p(model);
    p.copy_to(whole(blanks(4) + "<parameter_table>"));
    p.write(p.current());
    // All parameters are written anew without indent, 17 from the table plus Shadow_Port_Enable,
    // and the old rows are skipped up to the table's closing line.
    for (const gt_parameter& k : gt_parameters) {
        p.write(std::string("<parameter folder=\"1\" name=\"") + k.name + "\" order=\"" + k.order +
                "\" solver_unit_id=\"" + k.unit + "\" unitID=\"" + k.unit + "\">");
        p.write("<aa id=\"9\"/>");
        p.write("</parameter>");
    }
    p.write("<parameter desc=\"Shadow Port ON = 1; Shadow Port OFF =0\" folder=\"1\" name=\"Shadow_Port_Enable\" "
            "order=\"5\" solver_unit_id=\"0\" unitID=\"0\">");
    p.write("<aa id=\"9\"/>");
    p.write("</parameter>");
    p.skip_to(whole(blanks(4) + "</parameter_table>"));
    // The closing </parameter_table> is current and does not match, so it is written before the
    // lines up to <cases>.
    p.copy_to(whole(blanks(4) + "<cases>"), true);
    // The shared flow text below is (first − min volume) × Rotor_Width / rotor thickness / 1000 ×
    // (lobes − 1) × rpm / 1000, with the volume texts inserted as given.
    p.write(p.current());

    // The texts every case shares.
    const std::string flow = "=((" + c.volume_first + "-" + c.volume_min + ")*[Rotor_Width]/" +
                             gt_number_text(d.rotor_thickness) + ")/1000*" + whole_text(d.num_lobes - 1LL) +
                             "*[rpm]/1000$$UNITS:RPM=139";
    const std::string tip = gt_number_text(d.half_tip_clearance * 2000);
    const std::string density = gt_number_text(in.density);
    const std::string viscosity = gt_number_text(in.kin_viscosity);
    const std::string axial = gt_number_text(d.axial_clearance * 1000 / 2);
    const std::string radial = gt_number_text(d.radial_clearance * 1000);
    const std::string width = gt_number_text(d.rotor_thickness);
    const std::string diameter = gt_number_text(d.max_outer_diameter);
    const std::string bearing_length = gt_number_text(d.shaft_diameter / 2);
    const std::string bearing_clearance = gt_number_text(d.shaft_diameter);
    const std::string friction = gt_number_text(in.friction_coeff);
    const std::string shadow = c.shadow_ports ? "1" : "0";
    // There are 36 cases, six speeds by six pressures with speed as the outer loop: speed_lo 1000
    // and step 500 give 1000 to 3500 rpm, each paired with all six pressures.
    for (int s = 0; s <= 5; ++s) {
        const std::string speed = gt_number_text(c.speed_lo + s * c.speed_step);
        for (int q = 0; q <= 5; ++q) {
            p.write("<case label=\"[rpm] RPM : [desiredpressuredrop-bar] bar\">");
            p.write(item("DesiredPressureDrop-bar", gt_number_text(c.pressure_lo + q * c.pressure_step)));
            p.write(item("ExpectedFlow-LPM", flow));
            p.write(item("FLUID", c.fluid_name));
            p.write(item("Tip_Clearance", tip));
            p.write(item("OutletRestrictArea",
                         "=[ExpectedFlow-LPM]/60000/sqrt(2*[desiredpressuredrop-bar]*101300/[fluid_density])*1e6"));
            p.write(item("RPM", speed));
            p.write(item("TEMP", "303"));
            p.write(item("WALLTEMP", "303"));
            p.write(item("Fluid_Density", density));
            p.write(item("Fluid_Viscosity", viscosity));
            p.write(item("Axial_Clearance_Each_Side", axial));
            p.write(item("Radial_Clearance", radial));
            p.write(item("Rotor_Width", width));
            p.write(item("Rotor_Diameter", diameter));
            p.write(item("Shaft_Bearing_Length", bearing_length));
            p.write(item("Shaft_Bearing_Clearance", bearing_clearance));
            p.write(item("Coefficient_Friction", friction));
            p.write(item("Shadow_Port_Enable", shadow));
            p.write("</case>");
        }
    }
    // Old cases are dropped up to </cases>, which copy_rest then writes after the new ones.
    p.skip_to(whole(blanks(4) + "</cases>"));
    return p.copy_rest();
}

} // namespace pellucor
