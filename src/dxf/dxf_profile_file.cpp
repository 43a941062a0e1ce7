/*
 * Produces a DXF profile drawing as a list of text lines, plus the vertex lists that go into it.
 * head_lines writes the fixed head: empty header, a layer table, empty blocks, and an entities
 * section opened by a POLYLINE on LINELAYER. dxf_profile_lines then adds ten lines per vertex and
 * the tail. The vertex builders return millimetre points: the inner rotor from its stored profile,
 * the outer rotor sampled between a repeated tangent point, and port and groove outlines walked up
 * to an end marker, or nothing when the walk finds none.
 */
#include "dxf/dxf_profile_file.h"

#include <algorithm>
#include <charconv>

#include "core/checked.h"
#include "core/constants.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {

constexpr const char* zero_coord = "0.000000";

// The layer table's entries after layer "0", all with colour 30.
constexpr const char* drawing_layers[] = {"POINTLAYER", "LINELAYER", "CODELAYER", "DESCSLAYER",
                                          "COORDSLAYER"};

void add_layer(std::vector<std::string>& out, const char* name, const char* colour)
{
    out.insert(out.end(), {" 0", "LAYER", " 2", name, " 70", "64", " 62", colour, " 6", "CONTINUOUS"});
}

std::vector<std::string> head_lines()
{
    // The " 70" value 6 after LAYER counts the table's entries: layer "0" and the five drawing
    // layers, each written as ten lines by add_layer.
    std::vector<std::string> out{" 0", "SECTION", " 2", "HEADER", " 0", "ENDSEC",
                                 " 0", "SECTION", " 2", "TABLES",
                                 " 0", "TABLE",   " 2", "LAYER",  " 70", "6"};
    add_layer(out, "0", "7");
    for (const char* layer : drawing_layers)
        add_layer(out, layer, "30");
    // The head stops on a bare " 0" group code, so each vertex block opens with its "VERTEX" value
    // and closes with the next " 0". The head is 16 + 6 × 10 + 29 = 105 lines, the count
    // dxf_head_lines states.
    out.insert(out.end(), {" 0", "ENDTAB", " 0", "ENDSEC",
                           " 0", "SECTION", " 2", "BLOCKS", " 0", "ENDSEC",
                           " 0", "SECTION", " 2", "ENTITIES",
                           " 0", "POLYLINE", " 8", "LINELAYER", " 70", "0", " 66", "1",
                           " 10", zero_coord, " 20", zero_coord, " 30", zero_coord,
                           " 0"});
    return out;
}

// The walk's last index within an array.
std::size_t walk_end(const std::vector<double>& x, const std::vector<double>& y)
{
    // E.g. arrays of 30000 and 25000 points give 21601; arrays of 100 and 90 points give 90. The
    // walks read only the indexes below this.
    return std::min({x.size(), y.size(), static_cast<std::size_t>(dxf_walk_last) + 1});
}

} // namespace

std::string format_dxf_coord(double value)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string text(buf, r.ptr);
    // A value that rounds to zero from below, such as -0.0000004, comes out as "-0.000000" and is
    // written without its sign.
    if (text == "-0.000000")
        return zero_coord;
    return text;
}

std::vector<std::string> dxf_profile_lines(const std::vector<dxf_vertex>& vertices, bool inches)
{
    std::vector<std::string> out = head_lines();
    // Ten lines per vertex, plus the five lines of the tail.
    out.reserve(out.size() + 10 * vertices.size() + 5);
    for (const dxf_vertex& v : vertices) {
        // With inches, 25.4 mm is written as 1.000000.
        const double x = inches ? v.x / mm_per_inch : v.x;
        const double y = inches ? v.y / mm_per_inch : v.y;
        out.insert(out.end(), {"VERTEX", " 8", "LINELAYER", " 10", format_dxf_coord(x), " 20", format_dxf_coord(y),
                               " 30", zero_coord, " 0"});
    }
    out.insert(out.end(), {"SEQEND", " 0", "ENDSEC", " 0", "EOF"});
    return out;
}

std::vector<dxf_vertex> inner_rotor_vertices(const rotor_profiles_record& profiles)
{
    // One point per 0.1 degree, whatever the steps per revolution.
    constexpr int points = 3600;
    std::vector<dxf_vertex> out;
    out.reserve(points + 1);
    // The profile arrays must hold at least 3600 points. Point 0 is repeated after them to close
    // the polyline, which gives 3601 vertices.
    for (int i = 0; i < points; ++i)
        out.push_back({profiles.inner_x[i], profiles.inner_y[i]});
    out.push_back(out.front());
    return out;
}

std::vector<dxf_vertex> outer_rotor_vertices(const rotor_design_record& d, const rotor_profiles_record& profiles)
{
    // The lobe counter of the walk is 16 bits wide.
    if (d.num_lobes > 32768)
        raise_calc_error(calc_fault::overflow);
    const outer_arc_values arcs = outer_arc_geometry(d, profiles);
    // The first lobe's side-1 root tangent point, placed as the sampler
    // places it.
    const sine_cosine fp = sin_cos(arcs.lobe_pitch - arcs.fillet_centre_angle);
    const dxf_vertex first{d.outer_root_radius * fp.cos, d.outer_root_radius * fp.sin};

    outer_profile_settings settings;
    settings.fillet_steps = 100;
    // These settings give the sampling the header promises: the bore about its own centre, and
    // every arc from its own start point.
    settings.outer_centred = true;
    settings.repeat_arc_starts = true;
    settings.design_arrays = false;
    const std::vector<double> samples = sample_outer_profile(d, profiles, settings);

    std::vector<dxf_vertex> out;
    out.reserve(samples.size() / 2 + 2);
    out.push_back(first);
    // The samples are flat x, y pairs, and a trailing odd value is not read, so 7 samples give 3
    // vertices.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2)
        out.push_back({samples[i], samples[i + 1]});
    // The same tangent point opens and closes the outline.
    out.push_back(first);
    return out;
}

std::optional<std::vector<dxf_vertex>> port_outline_vertices(const std::vector<double>& x,
                                                             const std::vector<double>& y)
{
    const std::size_t end = walk_end(x, y);
    std::vector<dxf_vertex> out;
    for (std::size_t i = 0; i < end; ++i) {
        // E.g. x = {5, 4, 3, 0, ...} gives points 0, 1 and 2, then point 0 again. When x[0] is 0
        // the outline is point 0 alone.
        if (x[i] == 0) {
            out.push_back({x[0], y[0]});
            return out;
        }
        out.push_back({x[i], y[i]});
    }
    // Also reached for empty arrays.
    return std::nullopt;
}

std::optional<std::vector<dxf_vertex>> groove_outline_vertices(const port_design_record& ports)
{
    const std::vector<double>& x = ports.groove_x;
    const std::vector<double>& y = ports.groove_y;
    const std::size_t end = walk_end(x, y);
    std::vector<dxf_vertex> out;
    for (std::size_t i = 0; i < end; ++i) {
        out.push_back({x[i], y[i]});
        // The comparison is exact. The matching point has already been taken, so point 0 follows
        // it. When x[0] itself matches, point 0 appears twice.
        if (x[i] == ports.groove_mouth_outer_x) {
            out.push_back({x[0], y[0]});
            return out;
        }
    }
    return std::nullopt;
}

} // namespace pellucor
