/*
 * Builds the whole line list of each STEP file from the design records: the header, one or more
 * solids at their own id bases, and the closing lines. Rotors go through append_inner_rotor (an
 * extruded solid) and append_outer_rotor (a ring). Port solids go through append_port_solid, which
 * takes the base, names, outline and z placement from one row of the porting table. Each refusal
 * checks the outline length its builder will index, so after a nullptr refusal the builder reads
 * only stored points. Within one file, outline_texts formats each port outline once and shares it
 * between that port's lower and upper solids.
 */
#include "step/step_files.h"

#include <optional>

#include "step/step_frame.h"
#include "step/step_solids.h"
#include "step/step_texts.h"

namespace pellucor {

namespace {

namespace T = step_texts;

// The smallest outline whose halves are cubic B-splines.
constexpr int min_outline_points = 6;

// Points 0 .. count-1 are stored in both arrays.
bool outline_fits(const std::vector<double>& x, const std::vector<double>& y, std::int64_t count)
{
    // Both arrays must hold count values because the builders read indices 0 .. count - 1 from
    // each. For example, count 8 fails when x holds 8 values and y only 7.
    return count >= min_outline_points && count <= static_cast<std::int64_t>(x.size()) &&
           count <= static_cast<std::int64_t>(y.size());
}

// A port outline of last index n (repeating point 0) has n points and
// writes n + 1.
bool port_outline_fits(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    // last itself must reach six, because last is the closing count the solid splits into halves.
    // last + 1 points must also be stored. So last = 5 fails even when six points are stored.
    return last >= min_outline_points && outline_fits(x, y, static_cast<std::int64_t>(last) + 1);
}

// The inner outline has as many points as steps_per_rev, and the refusal and the builder both use
// this count.
int inner_point_count(const rotor_profiles_record& p) { return static_cast<int>(p.steps_per_rev); }

std::vector<std::string> file_start(const step_stamp& stamp) { return step_header(stamp.file_title, stamp.date_time); }

// The inner rotor at base 0, its definition texts as given.
void append_inner_rotor(std::vector<std::string>& lines, const rotor_profiles_record& p,
                        const rotor_design_record& d, const step_stamp& stamp, const std::string& definition_id,
                        const std::string& definition_description)
{
    const int n = inner_point_count(p);
    // The written and closing counts are both n, because the inner outline stores no copy of point
    // 0.
    const step_outline outline = make_step_outline(p.inner_x, p.inner_y, n, n, stamp.decimal_separator);
    // The top face sits at the thickness and the bottom at a fixed zero text. vector_text, the
    // length of the side lines, is the thickness too.
    const std::string height = format_step_number(d.rotor_thickness, stamp.decimal_separator);
    extruded_solid s;
    s.base = 0;
    s.representation_name = T::gerotor;
    s.solid_name = T::inner_rotor;
    s.definition_id = definition_id;
    s.definition_description = definition_description;
    s.product_id = stamp.file_title;
    s.product_name = stamp.file_title;
    s.outline = &outline;
    s.z0 = 0;
    s.height = d.rotor_thickness;
    s.top_z_text = height;
    s.bottom_z_text = "0.0000000000000000000";
    s.vector_text = height;
    append_extruded_solid(lines, s, stamp.decimal_separator);
}

// The ring at the given base, its definition texts as given.
void append_outer_rotor(std::vector<std::string>& lines, const rotor_profiles_record& p,
                        const rotor_design_record& d, const step_stamp& stamp, std::int64_t base,
                        const std::string& definition_id, const std::string& definition_name)
{
    // outer_xy_last serves as the point count here, the same count outer_rotor_refusal checks.
    const int n = p.outer_xy_last;
    const step_outline bore = make_step_outline(p.outer_x, p.outer_y, n, n, stamp.decimal_separator);
    ring_solid r;
    r.base = base;
    r.category_name = stamp.file_title;
    r.definition_id = definition_id;
    r.definition_name = definition_name;
    r.product_id = stamp.file_title;
    r.product_name = stamp.file_title;
    r.representation_name = stamp.file_title;
    r.bore = &bore;
    // The ring is centred on x at minus the eccentricity. For example, diameter 50 and
    // eccentricity 3 give radius 25 about x = -3.
    r.ring_radius = d.max_outer_diameter / 2;
    r.ring_centre_x = d.eccentricity * -1;
    r.height = d.rotor_thickness;
    append_ring_solid(lines, r, stamp.decimal_separator);
}

enum class port_outline_kind { inlet, outlet, groove };

struct port_arrays {
    const std::vector<double>& x;
    const std::vector<double>& y;
    std::int32_t last;
};

// groove breaks out of the switch, so any value other than inlet or outlet yields the groove
// arrays.
port_arrays arrays_of(const port_design_record& pd, port_outline_kind kind)
{
    switch (kind) {
    case port_outline_kind::inlet: return {pd.inlet_x, pd.inlet_y, pd.inlet_last};
    case port_outline_kind::outlet: return {pd.outlet_x, pd.outlet_y, pd.outlet_last};
    case port_outline_kind::groove: break;
    }
    return {pd.groove_x, pd.groove_y, pd.groove_last};
}

// One port solid: below z = 0 (lower ports and groove) with its top at the
// bare 0, or from a + t upward.
struct port_solid {
    std::int64_t base;
    const char* representation; // nullptr: the file title
    const char* solid;
    const char* product;
    port_outline_kind outline;
    bool upper;
};

// The rows of the porting file in their order; each keeps its base.
constexpr port_solid inlet_lower{0, nullptr, T::porting, T::inlet_lower, port_outline_kind::inlet, false};
// The bases are 1000000 apart. An extruded solid's ids run from base + 1 to base + 90 for the
// fixed entities, then from base + 91 at four per written point. A row's ids therefore stay below
// the next base while its outline keeps under about 250000 points.
constexpr port_solid outlet_lower{1000000, nullptr, T::porting, T::outlet_lower, port_outline_kind::outlet, false};
constexpr port_solid outlet_upper{2000000, T::porting, T::outlet_upper_porting, T::outlet_upper,
                                  port_outline_kind::outlet, true};
constexpr port_solid inlet_upper{3000000, T::porting, T::inlet_upper_porting, T::inlet_upper,
                                 port_outline_kind::inlet, true};
constexpr port_solid groove_solid{4000000, T::groove_representation, T::groove_porting, T::metering_groove,
                                  port_outline_kind::groove, false};

// The outline texts, made when the first solid of an outline is written.
struct outline_texts {
    // Indexed by the value of port_outline_kind: 0 inlet, 1 outlet, 2 groove.
    std::optional<step_outline> made[3];

    const step_outline& of(const port_design_record& pd, port_outline_kind kind, char separator)
    {
        std::optional<step_outline>& o = made[static_cast<int>(kind)];
        // Only the first request for a kind formats the outline. Later requests, such as
        // inlet_upper after inlet_lower, get the same texts, so pd and the separator must not
        // change over the object's life.
        if (!o) {
            const port_arrays a = arrays_of(pd, kind);
            // last + 1 points are written, the stored copy of point 0 included, while the solid
            // closes over last. For example, last 40 writes 41 points per layer and splits 40 into
            // two halves of 20.
            o = make_step_outline(a.x, a.y, a.last + 1, a.last, separator);
        }
        return *o;
    }
};

void append_port_solid(std::vector<std::string>& lines, const port_solid& row, const step_outline& outline,
                       double depth, const rotor_design_record& d, const step_stamp& stamp)
{
    const char sep = stamp.decimal_separator;
    extruded_solid s;
    s.base = row.base;
    // A null representation falls back to the file title. The definition and product texts all
    // take the row's product name.
    s.representation_name = row.representation ? row.representation : stamp.file_title;
    s.solid_name = row.solid;
    s.definition_id = s.definition_description = s.product_id = s.product_name = row.product;
    s.outline = &outline;
    s.height = depth;
    if (row.upper) {
        // Upper solids start above the rotor and its axial clearance. For example, thickness 10,
        // clearance 0.05 and depth 2 give z from 10.05 to 12.05.
        const double start = d.axial_clearance + d.rotor_thickness;
        s.z0 = start;
        s.top_z_text = format_step_number(start + depth, sep);
        s.bottom_z_text = format_step_number(start, sep);
    } else {
        // For example, depth 5 gives z0 = -5, a bottom text of -5 and a height of 5, so the top
        // layer lands on 0, matching the top text.
        s.z0 = -depth;
        s.top_z_text = "0";
        s.bottom_z_text = format_step_number(-depth, sep);
    }
    // The vector text is the rotor thickness whatever the depth of the solid.
    s.vector_text = format_step_number(d.rotor_thickness, sep);
    append_extruded_solid(lines, s, sep);
}

// A double-sided port splits the thickness between a lower and an upper solid. For example, t = 10
// gives 5 below.
double lower_depth(double t, bool double_sided) { return double_sided ? t * 0.5 : t; }

// The shadow depth first, the double-sided one over it.
double upper_depth(double t, bool double_sided, bool shadow)
{
    // Shadow alone gives 0.2·t, which is 2 for t = 10. Double-sided replaces that with 0.5·t, so
    // both together give 5. With neither set the depth is 0, but porting_step_file never asks for
    // that case.
    double d = 0;
    if (shadow)
        d = t * 0.2;
    if (double_sided)
        d = t * 0.5;
    return d;
}

} // namespace

const text_pair* inner_rotor_refusal(const calculated_design_record* c)
{
    // A null record and a too-short inner outline give the same refusal.
    if (!c || !outline_fits(c->profiles.inner_x, c->profiles.inner_y, inner_point_count(c->profiles)))
        return &T::profiles_not_calculated;
    return nullptr;
}

const text_pair* outer_rotor_refusal(const calculated_design_record* c)
{
    if (!c || !outline_fits(c->profiles.outer_x, c->profiles.outer_y, c->profiles.outer_xy_last))
        return &T::profiles_not_calculated;
    return nullptr;
}

const text_pair* rotor_assembly_refusal(const calculated_design_record* c)
{
    // The inner rotor is checked first, so its refusal wins when both rotors fail.
    if (const text_pair* r = inner_rotor_refusal(c))
        return r;
    return outer_rotor_refusal(c);
}

const text_pair* lower_port_refusal(const calculated_design_record* c, const port_design_record* ports, bool inlet,
                                    const text_pair& no_ports)
{
    // The order decides the message: no calculated design first, then no ports, then a short
    // outline for the port asked for.
    if (!c)
        return &T::profiles_not_calculated;
    if (!ports)
        return &no_ports;
    const port_arrays a = arrays_of(*ports, inlet ? port_outline_kind::inlet : port_outline_kind::outlet);
    if (!port_outline_fits(a.x, a.y, a.last))
        return inlet ? &T::inlet_not_designed : &T::outlet_not_designed;
    return nullptr;
}

const text_pair* porting_refusal(const calculated_design_record* c, const port_design_record* ports,
                                 const porting_options& options, const text_pair& missing_groove,
                                 const text_pair& no_ports)
{
    // The inlet is checked before the outlet. The upper solids reuse these same two outlines, so
    // they need no check of their own.
    if (const text_pair* r = lower_port_refusal(c, ports, true, no_ports))
        return r;
    if (const text_pair* r = lower_port_refusal(c, ports, false, no_ports))
        return r;
    // ports is non-null here, since lower_port_refusal returns no_ports when it is null.
    const port_design_record& pd = *ports;
    // The groove is checked only when the option is set, so with the box clear no groove state can
    // refuse the file.
    const bool groove_written = pd.groove_designed && port_outline_fits(pd.groove_x, pd.groove_y, pd.groove_last);
    if (options.metering_groove && !groove_written)
        return &missing_groove;
    return nullptr;
}

std::vector<std::string> inner_rotor_step_file(const rotor_profiles_record& p, const rotor_design_record& d,
                                               const step_stamp& stamp)
{
    std::vector<std::string> lines = file_start(stamp);
    // The lone inner rotor takes the file title for both definition texts, while the assembly
    // passes fixed texts instead.
    append_inner_rotor(lines, p, d, stamp, stamp.file_title, stamp.file_title);
    append_step_closing(lines);
    return lines;
}

std::vector<std::string> outer_rotor_step_file(const rotor_profiles_record& p, const rotor_design_record& d,
                                               const step_stamp& stamp)
{
    std::vector<std::string> lines = file_start(stamp);
    append_outer_rotor(lines, p, d, stamp, 0, stamp.file_title, stamp.file_title);
    append_step_closing(lines);
    return lines;
}

std::vector<std::string> rotor_assembly_step_file(const rotor_profiles_record& p, const rotor_design_record& d,
                                                  const step_stamp& stamp)
{
    std::vector<std::string> lines = file_start(stamp);
    append_inner_rotor(lines, p, d, stamp, T::inner_definition_id, T::inner_definition_name);
    // The ring goes to base 1000000, so its ids stay apart from those of the inner rotor at base
    // 0.
    append_outer_rotor(lines, p, d, stamp, 1000000, T::outer_definition_id, T::outer_definition_name);
    append_step_closing(lines);
    return lines;
}

std::vector<std::string> porting_step_file(const port_design_record& pd, const rotor_design_record& d,
                                           const porting_options& o, const step_stamp& stamp)
{
    const double t = d.rotor_thickness;
    const char sep = stamp.decimal_separator;
    outline_texts texts;
    std::vector<std::string> lines = file_start(stamp);
    // Every solid takes its outline from texts, so a port's lower and upper solids share one
    // formatted outline.
    auto solid = [&](const port_solid& row, double depth) {
        append_port_solid(lines, row, texts.of(pd, row.outline, sep), depth, d, stamp);
    };
    solid(inlet_lower, lower_depth(t, o.inlet_double_sided));
    solid(outlet_lower, lower_depth(t, o.outlet_double_sided));
    // Outlet upper is written before inlet upper, in the order of their bases 2000000 and 3000000.
    // Each is written only when its port is double-sided or shadow ports are on.
    if (o.outlet_double_sided || o.shadow_ports)
        solid(outlet_upper, upper_depth(t, o.outlet_double_sided, o.shadow_ports));
    if (o.inlet_double_sided || o.shadow_ports)
        solid(inlet_upper, upper_depth(t, o.inlet_double_sided, o.shadow_ports));
    // The groove depth comes from the port design, not from the rotor thickness.
    if (o.metering_groove)
        solid(groove_solid, pd.metering_groove_depth);
    append_step_closing(lines);
    return lines;
}

std::vector<std::string> lower_port_step_file(const port_design_record& pd, const rotor_design_record& d,
                                              bool inlet, bool double_sided, const step_stamp& stamp)
{
    // The row keeps its base, so a lone outlet file numbers its ids from 1000000, as the porting
    // file does.
    const port_solid& row = inlet ? inlet_lower : outlet_lower;
    outline_texts texts;
    std::vector<std::string> lines = file_start(stamp);
    append_port_solid(lines, row, texts.of(pd, row.outline, stamp.decimal_separator),
                      lower_depth(d.rotor_thickness, double_sided), d, stamp);
    append_step_closing(lines);
    return lines;
}

} // namespace pellucor
