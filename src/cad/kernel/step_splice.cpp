/*
 * Writes the model's shapes as one STEP text and, through a step_cache, reuses the text of
 * children that have not changed. spliced_step_text translates only new or changed children (and
 * any sharing a vertex with them) as a compound, and cut_text splits that text into a head and,
 * per child, a block and a placement whose references become marks. Blocks are stored by handle;
 * render rebuilds the file from the fresh head and every stored block under new numbers, the
 * compound's uncertainty recomputed. Text without the expected layout, tolerance or head is
 * translated whole instead.
 */
#include "cad/kernel/step_splice.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_FloatWriter.hxx>
#include <Interface_MSG.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace pellucor::cad {

step_cache::step_cache() : impl_(std::make_unique<impl>()) {}
step_cache::~step_cache() = default;
// Assigning a fresh impl drops every kept child and the head kinds, so the next splice translates
// everything.
void step_cache::clear() { *impl_ = impl{}; }
int step_cache::translated() const { return impl_->translated; }

std::string occt_step_text(const TopoDS_Shape& shape)
{
    // Interface_Static is process-wide: set it at every write.
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("write.step.schema", "AP203");
    Interface_Static::SetCVal("write.step.unit", "MM");
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
        throw failure("the STEP file could not be made");
    // The model as text, without the writer's session pass over the whole
    // entity graph and its checks, which only repeat what the transfer made.
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(writer.WS()->Protocol());
    if (protocol.IsNull())
        throw failure("the STEP file could not be made");
    // The writer's model is printed directly with its work session's protocol; a null protocol or
    // a failed print is a failure like a failed transfer.
    StepData_StepWriter text(writer.Model());
    text.SendModel(protocol);
    std::ostringstream out;
    if (!text.Print(out))
        throw failure("the STEP file could not be made");
    return out.str();
}

namespace {

// How the writer lays out a compound of two or more children: a head (the
// compound's product, its representation listing one placement for itself
// and one per child, its context and the file's approvals), then one block
// per child (its product, representation, geometry and the usage that
// places it in the compound). A block refers to nothing of another block,
// only to its own entities and to the head, so a child's block can be kept
// and renumbered. Whatever does not look like that is not cut: the
// compound is then written whole.

using mark_kind = step_piece::mark_kind;
constexpr std::size_t npos = std::string_view::npos;

// refs lists every #n after the keyword in order, strings skipped; the entity's own number is not
// among them, while begin points at its leading '#'.
struct entity {
    std::size_t begin = 0, end = 0; // its text, with the blanks after it
    std::string_view keyword;
    std::vector<std::int64_t> refs;
};

struct step_file {
    std::string_view text;
    std::size_t data_begin = 0, data_end = 0;
    std::vector<entity> entities; // entity i is #(i + 1)
    // at does not check its range; parse has already made every reference pass has, so references
    // can be given to it directly.
    const entity& at(std::int64_t id) const { return entities[static_cast<std::size_t>(id - 1)]; }
    bool has(std::int64_t id) const { return id >= 1 && id <= static_cast<std::int64_t>(entities.size()); }
};

bool name_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Past the closing quote of the string that opens at i ('' is a quote).
std::size_t string_end(std::string_view t, std::size_t i)
{
    for (++i; i < t.size(); ++i) {
        if (t[i] != '\'')
            continue;
        // A doubled quote is an escaped quote inside the string; e.g. 'a''b' ends after its fourth
        // quote.
        if (i + 1 < t.size() && t[i + 1] == '\'')
            ++i;
        else
            return i + 1;
    }
    return npos;
}

// The number after the '#' at i, and where it ends.
std::pair<std::int64_t, std::size_t> number_at(std::string_view t, std::size_t i)
{
    std::int64_t n = 0;
    // No digits, a number of zero or below, or one too large for int64 all give npos.
    const auto r = std::from_chars(t.data() + i + 1, t.data() + t.size(), n);
    if (r.ec != std::errc() || n <= 0)
        return {0, npos};
    return {n, static_cast<std::size_t>(r.ptr - t.data())};
}

// Accepts only entities numbered #1, #2, ... without gaps, and stops at the first place after an
// entity that is not a '#', where data_end is set.
std::optional<step_file> parse(std::string_view t)
{
    step_file f;
    f.text = t;
    const std::size_t data = t.find("\nDATA;");
    if (data == npos)
        return {};
    std::size_t i = t.find('#', data);
    if (i == npos)
        return {};
    f.data_begin = i;
    while (i < t.size() && t[i] == '#') {
        entity e;
        e.begin = i;
        const auto [id, after] = number_at(t, i);
        if (after == npos || id != static_cast<std::int64_t>(f.entities.size()) + 1)
            return {};
        i = after;
        while (i < t.size() && blank(t[i]))
            ++i;
        if (i >= t.size() || t[i] != '=')
            return {};
        ++i;
        // A leading '(' is skipped so a complex instance takes the keyword of its first part.
        while (i < t.size() && (blank(t[i]) || t[i] == '('))
            ++i;
        const std::size_t k = i;
        while (i < t.size() && name_char(t[i]))
            ++i;
        e.keyword = t.substr(k, i - k);
        while (i < t.size() && t[i] != ';') {
            // Strings are skipped whole so a '#' or ';' inside one is neither a reference nor the
            // end.
            if (t[i] == '\'') {
                i = string_end(t, i);
                if (i == npos)
                    return {};
            } else if (t[i] == '#') {
                const auto [r, end] = number_at(t, i);
                if (end == npos)
                    return {};
                e.refs.push_back(r);
                i = end;
            } else {
                ++i;
            }
        }
        if (i >= t.size())
            return {};
        ++i;
        while (i < t.size() && blank(t[i]))
            ++i;
        e.end = i;
        f.entities.push_back(std::move(e));
    }
    f.data_end = i;
    // A reference outside 1..n rejects the whole file.
    for (const entity& e : f.entities)
        for (std::int64_t r : e.refs)
            if (!f.has(r))
                return {};
    return f;
}

// A reference seen from a piece: what it stands for, or nothing when the
// piece may not refer to it.
using mark_of = std::optional<step_piece::mark>;

// Cuts the entities first..last into piece. classify gives each reference
// its mark; names gives a quoted string's mark and how much of its content
// the mark stands for (the rest is kept).
template <class Classify, class Names>
bool cut(const step_file& f, std::int64_t first, std::int64_t last, step_piece& piece, Classify&& classify,
         Names&& names, bool head = false)
{
    const std::string_view t = f.text;
    for (std::int64_t id = first; id <= last; ++id) {
        const entity& e = f.at(id);
        const bool uncertainty = head && e.keyword == "UNCERTAINTY_MEASURE_WITH_UNIT";
        // Every '#n' of the entity, its own number at begin included, is dropped and replaced by a
        // mark at that place, the text between marks copied as is; e.g. with own marks relative to
        // #40, '#41=DIRECTION(...);' becomes a mark of value 1 followed by '=DIRECTION(...);'.
        std::size_t from = e.begin, i = e.begin;
        int strings = 0;
        auto take = [&](std::size_t to) { piece.text.append(t.substr(from, to - from)); };
        while (i < e.end) {
            const char c = t[i];
            if (c == '\'') {
                const std::size_t end = string_end(t, i);
                const std::string_view content = t.substr(i + 1, end - i - 2);
                // When names claims a string, the mark goes just after the opening quote and the
                // first `second` characters of its content are dropped, the rest kept; strings
                // counts the entity's strings from 0.
                if (const auto named = names(e, content, strings++)) {
                    take(i + 1);
                    piece.marks.push_back({piece.text.size(), named->first, 0});
                    from = i + 1 + named->second;
                }
                i = end;
            } else if (c == '#') {
                const auto [r, end] = number_at(t, i);
                mark_of m = classify(r);
                // A reference the classifier refuses fails this cut and with it the whole cut of
                // the text.
                if (!m)
                    return false;
                take(i);
                m->at = piece.text.size();
                piece.marks.push_back(*m);
                from = i = end;
            } else if (uncertainty && t.compare(i, 15, "LENGTH_MEASURE(") == 0) {
                i += 15;
                take(i);
                piece.marks.push_back({piece.text.size(), mark_kind::tolerance, 0});
                while (i < e.end && t[i] != ')')
                    ++i;
                from = i;
            } else {
                ++i;
            }
        }
        take(e.end);
    }
    // entities is what render adds to place the numbers of whatever follows the piece.
    piece.entities += last - first + 1;
    return true;
}

auto no_names = [](const entity&, std::string_view, int) -> std::optional<std::pair<mark_kind, std::size_t>> {
    return {};
};

// prefix is the file before the first entity and suffix the rest after the last; pre holds the
// entities before the compound's placements, post those after them up to the first block,
// blocks[j] and axes[j] child j's entities and placement.
struct cut_compound {
    std::string_view prefix, suffix;
    step_piece pre, top_axis, post;
    std::vector<step_piece> blocks, axes;
    std::vector<std::string> head_kinds;
    std::string top_name;
    std::string tolerance; // as the head writes it
};

// The head and the blocks of a compound of `children` children.
std::optional<cut_compound> cut_text(std::string_view text, std::size_t children)
{
    const std::optional<step_file> parsed = parse(text);
    if (!parsed || children < 2)
        return {};
    const step_file& f = *parsed;
    const auto n = static_cast<std::int64_t>(f.entities.size());
    auto first_of = [&](std::string_view keyword) -> std::int64_t {
        for (std::int64_t id = 1; id <= n; ++id)
            if (f.at(id).keyword == keyword)
                return id;
        return 0;
    };
    // The compound: its definition, product definition and representation.
    const std::int64_t sdr = first_of("SHAPE_DEFINITION_REPRESENTATION");
    // The first shape definition representation is taken as the compound's: it must name a product
    // definition shape of one product definition, then a shape representation.
    if (!sdr || f.at(sdr).refs.size() != 2)
        return {};
    const entity& pds = f.at(f.at(sdr).refs[0]);
    if (pds.keyword != "PRODUCT_DEFINITION_SHAPE" || pds.refs.size() != 1)
        return {};
    const std::int64_t pd = pds.refs[0];
    const entity& sr = f.at(f.at(sdr).refs[1]);
    // The representation names children + 1 placements, the compound's own first, then one
    // context, which the slice below leaves out.
    if (sr.keyword != "SHAPE_REPRESENTATION" || sr.refs.size() != children + 2)
        return {};
    // The placements, each an axis with its point and directions after it.
    const std::vector<std::int64_t> axes(sr.refs.begin(), sr.refs.end() - 1);
    std::vector<std::int64_t> axis_end;
    // Each placement must follow the one before directly, with its referenced entities right after
    // it in order and referring to nothing; e.g. an axis #10 naming #11, #12, #13 ends at #13, so
    // the next must be #14.
    for (std::size_t j = 0; j < axes.size(); ++j) {
        const entity& a = f.at(axes[j]);
        if (a.keyword != "AXIS2_PLACEMENT_3D" || (j > 0 && axes[j] != axis_end.back() + 1))
            return {};
        std::int64_t last = axes[j];
        for (std::int64_t r : a.refs) {
            if (r != last + 1 || !f.at(r).refs.empty())
                return {};
            last = r;
        }
        axis_end.push_back(last);
    }
    const std::int64_t pre_count = axes.front() - 1, post_begin = axis_end.back() + 1;
    // The children's blocks, from each child's definition on.
    std::vector<std::int64_t> used; // the children's product definitions
    // Usages whose first reference is the compound's product definition name, in their second, the
    // children's definitions; each block starts at the shape definition representation of one of
    // them.
    for (const entity& u : f.entities)
        if (u.keyword == "NEXT_ASSEMBLY_USAGE_OCCURRENCE" && u.refs.size() == 2 && u.refs[0] == pd)
            used.push_back(u.refs[1]);
    std::sort(used.begin(), used.end());
    std::vector<std::int64_t> starts;
    for (std::int64_t id = 1; id <= n; ++id) {
        const entity& e = f.at(id);
        if (e.keyword != "SHAPE_DEFINITION_REPRESENTATION" || e.refs.size() != 2)
            continue;
        const entity& p = f.at(e.refs[0]);
        if (p.keyword == "PRODUCT_DEFINITION_SHAPE" && p.refs.size() == 1 &&
            std::binary_search(used.begin(), used.end(), p.refs[0]))
            starts.push_back(id);
    }
    // Exactly one block start per child, all after the placements; n + 1 closes the list so block
    // j runs from starts[j] to starts[j + 1] - 1.
    if (starts.size() != children || starts.front() <= post_begin)
        return {};
    starts.push_back(n + 1);

    cut_compound c;
    c.prefix = text.substr(0, f.data_begin);
    c.suffix = text.substr(f.data_end);
    // The head's keywords outside the placements, kept so a later head can be checked to match the
    // one stored blocks were cut against.
    for (std::int64_t id = 1; id < starts.front(); ++id)
        if (id < axes.front() || id >= post_begin)
            c.head_kinds.emplace_back(f.at(id).keyword);
    // top_name is the content of the first string of the first product before the placements; an
    // empty one refuses the cut, since child names are found through it.
    for (std::int64_t id = 1; id < axes.front() && c.top_name.empty(); ++id)
        if (f.at(id).keyword == "PRODUCT") {
            const std::size_t q = f.text.find('\'', f.at(id).begin);
            c.top_name = std::string(f.text.substr(q + 1, string_end(f.text, q) - q - 2));
        }
    if (c.top_name.empty())
        return {};

    // Entities before the placements keep their number (stored as r - 1), those after are stored
    // relative to post_begin; placements and blocks are refused.
    auto head_ref = [&](std::int64_t r) -> mark_of {
        if (r <= pre_count)
            return step_piece::mark{0, mark_kind::pre, r - 1};
        if (r >= post_begin && r < starts.front())
            return step_piece::mark{0, mark_kind::post, r - post_begin};
        return {};
    };
    // The head: every placement it names is in the compound's list.
    auto in_head = [&](std::int64_t r) -> mark_of {
        for (std::size_t j = 0; j < axes.size(); ++j)
            if (r == axes[j])
                return step_piece::mark{0, mark_kind::axis_list, static_cast<std::int64_t>(j)};
        return head_ref(r);
    };
    // The head may name each placement's first entity, but not its points or directions.
    if (!cut(f, 1, pre_count, c.pre, in_head, no_names, true) ||
        !cut(f, post_begin, starts.front() - 1, c.post, in_head, no_names, true))
        return {};
    {
        // The list becomes one mark.
        auto& m = c.pre.marks;
        // The placements must appear in pre as consecutive marks of values 0..children; the
        // separators between them are erased, leaving one axis_list mark that render expands for
        // any child count. e.g. '(#10,#14,#18)' cut to '(' mark ',' mark ',' mark ')' loses its
        // two commas.
        auto first = std::find_if(m.begin(), m.end(), [](const auto& k) { return k.kind == mark_kind::axis_list; });
        if (first == m.end() || m.end() - first < static_cast<std::ptrdiff_t>(axes.size()))
            return {};
        for (std::size_t j = 0; j < axes.size(); ++j)
            if (first[static_cast<std::ptrdiff_t>(j)].kind != mark_kind::axis_list ||
                first[static_cast<std::ptrdiff_t>(j)].value != static_cast<std::int64_t>(j))
                return {};
        const auto last = first + static_cast<std::ptrdiff_t>(axes.size()) - 1;
        const std::size_t cut_from = first->at, cut_length = last->at - first->at;
        c.pre.text.erase(cut_from, cut_length);
        for (auto k = last + 1; k != m.end(); ++k)
            k->at -= cut_length;
        first->value = 0;
        m.erase(first + 1, last + 1);
        // Any other placement reference left in pre or post refuses the cut.
        for (const auto& k : m)
            if (k.kind == mark_kind::axis_list && &k != &*first)
                return {};
        for (const auto& k : c.post.marks)
            if (k.kind == mark_kind::axis_list)
                return {};
    }
    // The compound's uncertainty, the one the head holds.
    const std::int64_t uncertainty = first_of("UNCERTAINTY_MEASURE_WITH_UNIT");
    std::size_t tolerances = 0;
    for (const step_piece* p : {&c.pre, &c.post})
        tolerances += static_cast<std::size_t>(std::count_if(
            p->marks.begin(), p->marks.end(), [](const auto& k) { return k.kind == mark_kind::tolerance; }));
    // Exactly one tolerance mark, from the first uncertainty entity, which must lie in the head;
    // its text is kept to compare with compound_tolerance.
    if (tolerances != 1 || uncertainty == 0 || uncertainty >= starts.front())
        return {};
    const std::size_t at = text.find("LENGTH_MEASURE(", f.at(uncertainty).begin) + 15;
    c.tolerance = std::string(text.substr(at, text.find(')', at) - at));

    // axis_of(j) allows only references within placement j, stored relative to its first entity.
    auto axis_of = [&](std::size_t j) {
        return [&, j](std::int64_t r) -> mark_of {
            if (r >= axes[j] && r <= axis_end[j])
                return step_piece::mark{0, mark_kind::own, r - axes[j]};
            return {};
        };
    };
    if (!cut(f, axes[0], axis_end[0], c.top_axis, axis_of(0), no_names))
        return {};
    for (std::size_t j = 0; j < children; ++j) {
        const std::int64_t begin = starts[j], end = starts[j + 1] - 1;
        // A block may refer to its own entities (relative to begin), the compound's placement, its
        // own placement and head entities; a reference to another child or placement refuses the
        // cut.
        auto in_block = [&](std::int64_t r) -> mark_of {
            if (r >= begin && r <= end)
                return step_piece::mark{0, mark_kind::own, r - begin};
            if (r == axes[0])
                return step_piece::mark{0, mark_kind::top_axis, 0};
            if (r == axes[j + 1])
                return step_piece::mark{0, mark_kind::own_axis, 0};
            return head_ref(r);
        };
        // The child's product is named after the compound's with its place.
        const std::string own_name = c.top_name + "." + std::to_string(j + 1);
        // A usage's first string is replaced whole and renumbered on render; a string equal to
        // own_name, or starting with it and '.', has that prefix replaced, e.g. with top_name A
        // the second child's 'A.2.1' keeps '.1'.
        auto names = [&](const entity& e, std::string_view s,
                         int index) -> std::optional<std::pair<mark_kind, std::size_t>> {
            if (e.keyword == "NEXT_ASSEMBLY_USAGE_OCCURRENCE" && index == 0)
                return std::pair{mark_kind::usage_id, s.size()};
            if (s.starts_with(own_name) && (s.size() == own_name.size() || s[own_name.size()] == '.'))
                return std::pair{mark_kind::child_name, own_name.size()};
            return {};
        };
        c.blocks.emplace_back();
        c.axes.emplace_back();
        if (!cut(f, begin, end, c.blocks.back(), in_block, names) ||
            !cut(f, axes[j + 1], axis_end[j + 1], c.axes.back(), axis_of(j + 1), no_names))
            return {};
    }
    return c;
}

// Per kind, the count, least, greatest and sum of the tolerances the explorer visits, so
// compound_tolerance can combine any set of children without walking their shapes again.
tolerance_sum tolerances_of(const TopoDS_Shape& s)
{
    tolerance_sum t;
    auto add = [](tolerance_sum::kind& k, double tol) {
        if (k.count++ == 0) {
            k.least = k.greatest = tol;
        } else {
            k.least = std::min(k.least, tol);
            k.greatest = std::max(k.greatest, tol);
        }
        k.sum += tol;
    };
    for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next())
        add(t.faces, BRep_Tool::Tolerance(TopoDS::Face(ex.Current())));
    for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next())
        add(t.edges, BRep_Tool::Tolerance(TopoDS::Edge(ex.Current())));
    for (TopExp_Explorer ex(s, TopAbs_VERTEX); ex.More(); ex.Next())
        add(t.vertices, BRep_Tool::Tolerance(TopoDS::Vertex(ex.Current())));
    return t;
}

// The uncertainty the writer gives a compound of these children: the
// average of every face, edge and vertex tolerance (faces of all children
// first, then edges, then vertices), rounded to 1, 2 or 5 of a decade.
std::string compound_tolerance(const std::vector<const tolerance_sum*>& children)
{
    // Mode 2 with a positive write.precision.val takes that value; otherwise the children's sums
    // decide: the least for a negative mode, the greatest for a positive one, else the least when
    // all are equal and the average when not.
    const int mode = Interface_Static::IVal("write.precision.mode");
    double tol = mode == 2 ? Interface_Static::RVal("write.precision.val") : 0;
    if (tol <= 0) {
        std::int64_t count = 0;
        double sum = 0, least = 0, greatest = 0;
        auto take = [&](const tolerance_sum::kind& k) {
            if (k.count == 0)
                return;
            least = count == 0 ? k.least : std::min(least, k.least);
            greatest = count == 0 ? k.greatest : std::max(greatest, k.greatest);
            count += k.count;
            sum += k.sum;
        };
        // Adding in the writer's order keeps the floating sum, and so the text compared with it,
        // the same.
        for (const tolerance_sum* c : children)
            take(c->faces);
        for (const tolerance_sum* c : children)
            take(c->edges);
        for (const tolerance_sum* c : children)
            take(c->vertices);
        double value = 0;
        if (count > 0 && mode < 0)
            value = least;
        else if (count > 0 && (mode > 0 || least == greatest))
            value = mode > 0 ? greatest : least;
        else if (count > 0)
            value = sum / static_cast<double>(count);
        // e.g. every tolerance 1e-7 with mode 0 gives 1.5e-7 before Intervalled rounds it.
        tol = Interface_MSG::Intervalled(value * 1.5);
    }
    if (tol == 0)
        tol = 1.e-07;
    char text[64] = {};
    // Formatted by the interface's float writer so it compares equal to the text the writer
    // printed.
    const int length = Interface_FloatWriter(12).Write(tol, text);
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

// The distinct addresses of a shape's vertex TShapes, sorted, so children sharing a vertex can be
// found by pointer.
std::vector<const void*> vertices_of(const TopoDS_Shape& s)
{
    std::vector<const void*> v;
    for (TopExp_Explorer ex(s, TopAbs_VERTEX); ex.More(); ex.Next())
        v.push_back(ex.Current().TShape().get());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

TopoDS_Compound compound_of(const std::vector<TopoDS_Shape>& shapes)
{
    TopoDS_Compound all;
    BRep_Builder b;
    b.MakeCompound(all);
    for (const TopoDS_Shape& s : shapes)
        b.Add(all, s);
    return all;
}

void append_number(std::string& out, std::int64_t n)
{
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, r.ptr);
}

// The final file's numbers for post_begin, the compound's placement and each child's placement,
// plus the running count of usage ids.
struct layout {
    std::int64_t post_begin = 0, top_axis = 0;
    std::vector<std::int64_t> axes; // each child's placement
    std::string_view top_name, tolerance;
    std::int64_t usages = 0;
};

// Copies the piece's text and writes at each mark what it stands for: own marks as own_begin +
// value, pre marks back to their number, post marks after post_begin, the axis list as the
// compound's placement then each child's, child names as top_name.child.
void render(const step_piece& p, std::int64_t own_begin, std::int64_t own_axis, std::size_t child, layout& l,
            std::string& out)
{
    std::size_t from = 0;
    for (const step_piece::mark& m : p.marks) {
        out.append(p.text, from, m.at - from);
        from = m.at;
        switch (m.kind) {
        case mark_kind::own: out += '#'; append_number(out, own_begin + m.value); break;
        case mark_kind::pre: out += '#'; append_number(out, m.value + 1); break;
        case mark_kind::post: out += '#'; append_number(out, l.post_begin + m.value); break;
        case mark_kind::top_axis: out += '#'; append_number(out, l.top_axis); break;
        case mark_kind::own_axis: out += '#'; append_number(out, own_axis); break;
        case mark_kind::axis_list:
            out += '#';
            append_number(out, l.top_axis);
            for (std::size_t i = 0; i < l.axes.size(); ++i) {
                // A line break precedes every eighth child placement in the list.
                out += (i + 1) % 8 == 0 ? ",\n    #" : ",#";
                append_number(out, l.axes[i]);
            }
            break;
        case mark_kind::child_name:
            out += l.top_name;
            out += '.';
            append_number(out, static_cast<std::int64_t>(child));
            break;
        // Usage ids run 1, 2, ... over the whole render, in the order blocks are written.
        case mark_kind::usage_id: append_number(out, ++l.usages); break;
        case mark_kind::tolerance: out += l.tolerance; break;
        }
    }
    out.append(p.text, from);
}

// A tiny edge that makes a compound of one changed child (or none) a
// compound the writer lays out as it lays out the whole drawing.
TopoDS_Shape filler() { return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge(); }

// Keeps the children of a translation in the cache: its child j is
// shapes[translated[j]].
void keep(step_cache::impl& cache, cut_compound& c, const std::vector<std::pair<handle, TopoDS_Shape>>& shapes,
          const std::vector<std::size_t>& translated, const std::vector<tolerance_sum>& tolerances)
{
    // Child j of c belongs to shapes[translated[j]]; blocks past translated.size(), the padding's,
    // are dropped. Blocks are moved out of c.
    for (std::size_t j = 0; j < translated.size(); ++j) {
        const auto& [h, shape] = shapes[translated[j]];
        step_cache::impl::child& child = cache.children[h];
        child.shape = shape;
        child.vertices = vertices_of(shape);
        child.block = std::move(c.blocks[j]);
        child.axis = std::move(c.axes[j]);
        child.tolerances = tolerances[j];
    }
    cache.head_kinds = c.head_kinds;
}

} // namespace

std::string spliced_step_text(step_cache::impl& cache, const std::vector<std::pair<handle, TopoDS_Shape>>& shapes)
{
    std::vector<TopoDS_Shape> all;
    for (const auto& [h, s] : shapes)
        all.push_back(s);
    // Fewer than two shapes give no compound layout to cut, so the cache is emptied and the text
    // written directly.
    if (shapes.size() < 2) {
        cache = {};
        cache.translated = static_cast<int>(shapes.size());
        return occt_step_text(compound_of(all));
    }
    // The children to translate: new or changed ones, and those that share
    // a vertex with one of them (the work that made it may have touched
    // what they share).
    std::vector<std::size_t> fresh, kept;
    // A child is kept only when its handle is cached and its shape IsEqual to the cached one (same
    // underlying shape, location and orientation).
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto it = cache.children.find(shapes[i].first);
        (it != cache.children.end() && it->second.shape.IsEqual(shapes[i].second) ? kept : fresh).push_back(i);
    }
    if (!fresh.empty() && !kept.empty()) {
        std::unordered_set<const void*> touched;
        for (std::size_t i : fresh)
            for (const void* v : vertices_of(shapes[i].second))
                touched.insert(v);
        std::vector<std::size_t> still;
        for (std::size_t i : kept) {
            const auto& vs = cache.children.at(shapes[i].first).vertices;
            const bool shares = std::any_of(vs.begin(), vs.end(), [&](const void* v) { return touched.contains(v); });
            (shares ? fresh : still).push_back(i);
        }
        kept = std::move(still);
        // Sorting restores the order of shapes, so changed children are translated, and kept, in
        // model order.
        std::sort(fresh.begin(), fresh.end());
    }

    // The cache keeps only the kept children; entries of erased handles and of children to
    // translate are dropped here.
    std::map<handle, step_cache::impl::child> previous;
    previous.swap(cache.children);
    for (std::size_t i : kept)
        cache.children.insert(previous.extract(shapes[i].first));
    previous.clear();

    // Every child changed: the text of the whole compound, whose parts are
    // kept for the next time.
    auto whole = [&] {
        std::string text = occt_step_text(compound_of(all));
        cache.children.clear();
        std::vector<std::size_t> every(shapes.size());
        for (std::size_t i = 0; i < every.size(); ++i)
            every[i] = i;
        std::vector<tolerance_sum> tolerances;
        std::vector<const tolerance_sum*> each;
        for (const TopoDS_Shape& s : all)
            tolerances.push_back(tolerances_of(s));
        for (const tolerance_sum& t : tolerances)
            each.push_back(&t);
        // Parts of the whole text are kept only when its cut succeeds and its tolerance equals the
        // recomputed one; otherwise the cache is emptied and only this text returned.
        if (std::optional<cut_compound> c = cut_text(text, shapes.size());
            c && c->tolerance == compound_tolerance(each))
            keep(cache, *c, shapes, every, tolerances);
        else
            cache = {};
        cache.translated = static_cast<int>(shapes.size());
        return text;
    };
    // Nothing to reuse: every child is new or changed.
    if (kept.empty())
        return whole();

    std::vector<TopoDS_Shape> changed;
    std::vector<tolerance_sum> tolerances;
    for (std::size_t i : fresh)
        changed.push_back(shapes[i].second);
    while (changed.size() < 2)
        changed.push_back(filler());
    std::vector<const tolerance_sum*> each;
    for (const TopoDS_Shape& s : changed)
        tolerances.push_back(tolerances_of(s));
    for (const tolerance_sum& t : tolerances)
        each.push_back(&t);
    const std::string text = occt_step_text(compound_of(changed));
    std::optional<cut_compound> c = cut_text(text, changed.size());
    // The changed set's head must have the cached head's kinds and its tolerance the computed one,
    // or the splice falls back to the whole compound.
    if (!c || c->tolerance != compound_tolerance(each) || c->head_kinds != cache.head_kinds)
        return whole();
    keep(cache, *c, shapes, fresh, tolerances);
    cache.translated = static_cast<int>(fresh.size());

    // The compound of every child: this translation's head with a
    // placement for each child, then the children's blocks in order.
    std::vector<const step_cache::impl::child*> children;
    std::vector<const tolerance_sum*> every;
    for (const auto& [h, s] : shapes) {
        children.push_back(&cache.children.at(h));
        every.push_back(&children.back()->tolerances);
    }
    // The final uncertainty is recomputed over every child's stored sums, as the writer would give
    // the whole compound.
    const std::string tolerance = compound_tolerance(every);
    layout l;
    l.top_name = c->top_name;
    l.tolerance = tolerance;
    // Final numbering: pre keeps its numbers, then the compound's placement, each child's
    // placement, post and the blocks; e.g. 9 pre entities, a 4-entity compound placement and three
    // 4-entity child placements put them at #10, #14, #18, #22, post at #26 and, with 5 post
    // entities, the first block at #31.
    l.top_axis = c->pre.entities + 1;
    std::int64_t next = l.top_axis + c->top_axis.entities;
    std::size_t size = c->prefix.size() + c->pre.text.size() + c->post.text.size() + c->suffix.size();
    for (const auto* child : children) {
        l.axes.push_back(next);
        next += child->axis.entities;
        // An estimate for reserve, allowing 8 characters per renumbered mark and 64 per child.
        size += child->block.text.size() + child->block.marks.size() * 8 + child->axis.text.size() + 64;
    }
    l.post_begin = next;
    next += c->post.entities;
    std::string out;
    out.reserve(size + size / 8);
    out.append(c->prefix);
    // Rendered in the numbering order above, so each entity's number matches its place in the
    // text.
    render(c->pre, 0, 0, 0, l, out);
    render(c->top_axis, l.top_axis, 0, 0, l, out);
    for (std::size_t i = 0; i < children.size(); ++i)
        render(children[i]->axis, l.axes[i], 0, 0, l, out);
    render(c->post, 0, 0, 0, l, out);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each block's own entities start at next, and it names child i + 1 and its own placement
        // l.axes[i].
        render(children[i]->block, next, l.axes[i], i + 1, l, out);
        next += children[i]->block.entities;
    }
    out.append(c->suffix);
    return out;
}

} // namespace pellucor::cad
