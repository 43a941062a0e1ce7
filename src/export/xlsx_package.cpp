/*
 * Reads a packed .xlsx (a ZIP package) back from its bytes and reports the first thing that a
 * spreadsheet program would find wrong with it. packed_workbook_fault finds the end record, walks
 * every central directory entry, checks each entry's local header and data bounds, unpacks the
 * part (stored, or deflated through inflated), compares the CRC-32, and requires each XML or .rels
 * part to close its root element (whole_root). It then checks the relationships across all parts
 * and the workbook's sheet list. The helpers scan the text directly rather than parsing XML:
 * elements and attribute only find double-quoted attributes inside the first '>' of a tag.
 */
#include "export/xlsx_package.h"

#include <cstdint>
#include <map>
#include <vector>

#include <zlib.h>

#include "export/export_texts.h"

namespace pellucor {

namespace {

namespace tx = export_texts;

// Signatures of the ZIP local file header, central directory entry and end record; the sizes are
// their fixed parts, before the variable name, extra and comment fields.
constexpr std::uint32_t local_signature = 0x04034b50;
constexpr std::uint32_t central_signature = 0x02014b50;
constexpr std::uint32_t end_signature = 0x06054b50;
constexpr std::size_t local_size = 30;
constexpr std::size_t central_size = 46;
constexpr std::size_t end_size = 22;
// The only two compression methods accepted; a part packed any other way is reported as damaged.
constexpr std::uint32_t stored = 0;
constexpr std::uint32_t deflated = 8;
// Deflate cannot pack more tightly than this.
constexpr std::uint64_t deflate_ratio = 1032;

// Little-endian fields of the package; the caller checks `has` first.
struct fields {
    std::string_view data;
    // Written as a subtraction so that at + n cannot overflow: with 10 bytes, has(8, 4) compares 4
    // with the 2 bytes left and fails.
    bool has(std::size_t at, std::size_t n) const { return at <= data.size() && n <= data.size() - at; }
    std::uint32_t u8(std::size_t at) const { return static_cast<unsigned char>(data[at]); }
    // Little-endian: the bytes 0x50 0x4b give 0x4b50.
    std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
};

// Each message is export_texts' opening, then the part's name, then the matching ending.
std::string cut_short(const std::string& part) { return tx::package_part_start + part + tx::package_cut_short_end; }
std::string damaged(const std::string& part) { return tx::package_part_start + part + tx::package_damaged_end; }

// The part's bytes unpacked, exactly `size` of them; nothing otherwise.
std::optional<std::string> inflated(std::string_view packed, std::uint32_t size)
{
    // Sizes that deflate could not reach from these packed bytes are refused before any
    // allocation: 100 packed bytes allow at most 103264. UINT32_MAX is refused because its spare
    // byte would make the uInt output length wrap to 0.
    if (size > packed.size() * deflate_ratio + 64 || size == UINT32_MAX)
        return std::nullopt;
    // One byte more than announced, so that a longer part shows.
    std::string out(std::size_t{size} + 1, '\0');
    z_stream z{};
    // Negative window bits select raw deflate, without the zlib header, which is how ZIP stores a
    // part.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    // The part is whole only when the stream ended, produced exactly `size` bytes and used every
    // packed byte. A stream one byte longer fills the spare byte, so total_out is size + 1 and the
    // part is refused.
    const bool whole = r == Z_STREAM_END && z.total_out == size && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole)
        return std::nullopt;
    // Drops the spare byte, which a whole stream never touched.
    out.resize(size);
    return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The root element's name when the document ends with its closing tag (or
// the root closes itself); nothing for a document cut short.
std::optional<std::string> whole_root(std::string_view x)
{
    // Leading blanks and an XML declaration are skipped to reach the root's '<'.
    std::size_t at = 0;
    while (at < x.size() && blank(x[at]))
        ++at;
    if (x.substr(at).starts_with("<?xml")) {
        const std::size_t end = x.find("?>", at);
        if (end == std::string_view::npos)
            return std::nullopt;
        at = end + 2;
        while (at < x.size() && blank(x[at]))
            ++at;
    }
    if (at >= x.size() || x[at] != '<')
        return std::nullopt;
    const std::size_t name_end = x.find_first_of(" \t\r\n/>", at + 1);
    // A '<' directly followed by a blank, slash or '>' has no name, so the document counts as cut
    // short.
    if (name_end == std::string_view::npos || name_end == at + 1)
        return std::nullopt;
    const std::string name(x.substr(at + 1, name_end - at - 1));
    // Trailing blanks are ignored: "<worksheet ...>...</worksheet>\n" ends with "</worksheet>" and
    // gives "worksheet".
    std::size_t last = x.size();
    while (last > at && blank(x[last - 1]))
        --last;
    const std::string_view body = x.substr(0, last);
    if (body.ends_with("</" + name + ">"))
        return name;
    // A self-closing root such as "<Types/>" counts only when its first '>' is the last character
    // and a '/' precedes it.
    if (x.find('>', at) == last - 1 && x[last - 2] == '/')
        return name;
    return std::nullopt;
}

// The value of an attribute inside one element's text.
std::optional<std::string> attribute(std::string_view element, std::string_view name)
{
    // The leading blank and the "=\"" keep a name from matching a longer one. " Target=\"" does
    // not match " TargetMode=\"", and " Id=\"" does not match "r:Id".
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = at + key.size();
    const std::size_t end = element.find('"', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(element.substr(start, end - start));
}

// The texts of every element of the name ("<sheet ...>").
std::vector<std::string_view> elements(std::string_view x, std::string_view name)
{
    std::vector<std::string_view> found;
    const std::string open = "<" + std::string(name);
    // The search resumes one character after each match, so tags that follow one another are all
    // found.
    for (std::size_t at = x.find(open); at != std::string_view::npos; at = x.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        // Rejects longer names that share the prefix: looking for "sheet" skips "<sheets>" and
        // "<sheetView".
        if (after >= x.size() || !(blank(x[after]) || x[after] == '/' || x[after] == '>'))
            continue;
        const std::size_t end = x.find('>', after);
        // A tag that never closes ends the scan; what was found before it is kept.
        if (end == std::string_view::npos)
            break;
        found.push_back(x.substr(at, end - at + 1));
    }
    return found;
}

// A relationship's target as a part name: relative to the folder that holds
// the relationships' "_rels" folder, or from the package's root.
std::string resolved(const std::string& rels_part, const std::string& target)
{
    // A leading '/' names a part from the package root. Otherwise the target is joined to the
    // folder above "_rels/": "xl/_rels/workbook.xml.rels" with "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", and "_rels/.rels" adds no prefix.
    std::string path;
    if (target.starts_with('/')) {
        path = target.substr(1);
    } else {
        const std::size_t rels = rels_part.rfind("_rels/");
        path = rels_part.substr(0, rels == std::string::npos ? 0 : rels) + target;
    }
    std::vector<std::string> kept;
    std::size_t start = 0;
    // Steps are normalised: "." and empty steps are dropped, and ".." removes the step before it
    // or is dropped at the root. So "xl//./a/../b" gives "xl/b".
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (step == "..") {
            if (!kept.empty())
                kept.pop_back();
        } else if (!step.empty() && step != ".") {
            kept.push_back(step);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string name;
    for (const std::string& s : kept)
        name += (name.empty() ? "" : "/") + s;
    return name;
}

// One unpacked part; root is set only for .xml and .rels parts, which are the ones whole_root
// checks.
struct part {
    std::string bytes;
    std::optional<std::string> root; // of an XML part
};

} // namespace

std::optional<std::string> packed_workbook_fault(std::string_view package, std::size_t sheets)
{
    const fields f{package};
    // The end record, behind which only its comment may lie.
    std::optional<std::size_t> end;
    if (package.size() >= end_size) {
        // The end record's comment can be at most 0xFFFF bytes long, so only that window at the
        // tail is searched. With no comment, a 1000-byte package is first tried at offset 978.
        const std::size_t lowest = package.size() - end_size > 0xFFFF ? package.size() - end_size - 0xFFFF : 0;
        // The search runs backwards and accepts the first signature whose comment length reaches
        // exactly the end of the package.
        for (std::size_t at = package.size() - end_size + 1; at-- > lowest;)
            if (f.u32(at) == end_signature && at + end_size + f.u16(at + 20) == package.size()) {
                end = at;
                break;
            }
    }
    if (!end)
        return std::string(tx::package_cut_short);
    const std::size_t count = f.u16(*end + 10);
    const std::size_t directory_size = f.u32(*end + 12);
    const std::size_t directory = f.u32(*end + 16);
    // The package must sit on a single disk, list the same count on this disk as in total, and
    // have its directory end exactly where the end record starts.
    if (f.u16(*end + 4) != 0 || f.u16(*end + 6) != 0 || f.u16(*end + 8) != count || directory > *end ||
        directory_size != *end - directory)
        return std::string(tx::package_cut_short);

    std::map<std::string, part> parts;
    std::size_t at = directory;
    for (std::size_t k = 0; k < count; ++k) {
        if (!f.has(at, central_size) || f.u32(at) != central_signature)
            return std::string(tx::package_cut_short);
        const std::uint32_t flags = f.u16(at + 8);
        const std::uint32_t method = f.u16(at + 10);
        const std::uint32_t crc = f.u32(at + 16);
        const std::uint32_t packed_size = f.u32(at + 20);
        const std::uint32_t size = f.u32(at + 24);
        const std::size_t name_length = f.u16(at + 28);
        // Name, extra and comment lengths are each at most 0xFFFF, so their sum cannot overflow.
        const std::size_t tail = name_length + f.u16(at + 30) + f.u16(at + 32);
        const std::size_t local = f.u32(at + 42);
        // Every entry and its variable fields must end before the end record.
        if (!f.has(at + central_size, tail) || at + central_size + tail > *end)
            return std::string(tx::package_cut_short);
        const std::string name(package.substr(at + central_size, name_length));
        at += central_size + tail;

        // The part's own header, and its data before the directory.
        if (!f.has(local, local_size) || f.u32(local) != local_signature || (flags & 1) != 0 ||
            (method != stored && method != deflated))
            return damaged(name);
        // The local header has its own name and extra lengths, which may differ from the central
        // entry's, so the data's offset is computed from the local ones.
        const std::size_t data = local + local_size + f.u16(local + 26) + f.u16(local + 28);
        // The local name must equal the central one, and the data must lie wholly before the
        // directory. The size test comes after data <= directory, so the subtraction cannot wrap.
        if (package.substr(local + local_size, f.u16(local + 26)) != name || data > directory ||
            packed_size > directory - data)
            return damaged(name);
        const std::string_view packed = package.substr(data, packed_size);
        std::optional<std::string> bytes;
        if (method == stored) {
            // A stored part whose two sizes differ leaves bytes empty, which is reported as
            // damaged below.
            if (packed_size == size)
                bytes = std::string(packed);
        } else {
            bytes = inflated(packed, size);
        }
        // A CRC mismatch means the part is damaged rather than cut short.
        if (!bytes ||
            crc32(0L, reinterpret_cast<const Bytef*>(bytes->data()), static_cast<uInt>(bytes->size())) != crc)
            return damaged(name);
        part p{std::move(*bytes), std::nullopt};
        // A complete ZIP entry can still hold XML that was cut short before it was packed; that
        // case is reported as cut short.
        if (name.ends_with(".xml") || name.ends_with(".rels")) {
            p.root = whole_root(p.bytes);
            if (!p.root)
                return cut_short(name);
        }
        // A second entry with the same name counts as damage.
        if (!parts.emplace(name, std::move(p)).second)
            return damaged(name);
    }

    // The four parts that every workbook package needs.
    for (const char* name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels"})
        if (!parts.count(name))
            return tx::package_missing + std::string(name);
    // Every part a relationship names; the workbook's by their ids.
    std::map<std::string, std::string> workbook_targets;
    for (const auto& [name, p] : parts) {
        if (!name.ends_with(".rels"))
            continue;
        for (std::string_view r : elements(p.bytes, "Relationship")) {
            const std::optional<std::string> target = attribute(r, "Target");
            if (!target)
                return damaged(name);
            // External targets are not parts of the package, so they are not looked up. A missing
            // TargetMode gives nothing, which does not equal "External".
            if (attribute(r, "TargetMode") == "External")
                continue;
            const std::string target_part = resolved(name, *target);
            // Every internal target, in any .rels part, must exist in the package.
            if (!parts.count(target_part))
                return tx::package_missing + target_part;
            // Only the workbook's relationships are kept by Id, for the sheet check below. One
            // without an Id is still checked for its target.
            if (name == "xl/_rels/workbook.xml.rels")
                if (const std::optional<std::string> id = attribute(r, "Id"))
                    workbook_targets[*id] = target_part;
        }
    }
    // elements skips "<sheets>", so this counts the "<sheet" entries alone.
    const std::vector<std::string_view> listed = elements(parts.at("xl/workbook.xml").bytes, "sheet");
    if (listed.size() != sheets)
        return tx::package_sheets_start + std::to_string(listed.size()) + tx::package_sheets_middle +
               std::to_string(sheets);
    for (std::string_view s : listed) {
        // A sheet whose r:id is missing, or is not one of the workbook's relationships, makes the
        // workbook damaged.
        const std::optional<std::string> id = attribute(s, "r:id");
        const auto target = id ? workbook_targets.find(*id) : workbook_targets.end();
        if (target == workbook_targets.end())
            return damaged("xl/workbook.xml");
        // The target was found at 588, so at() finds it. A non-XML part has no root and fails like
        // a wrong root does.
        if (parts.at(target->second).root != "worksheet")
            return damaged(target->second);
    }
    return std::nullopt;
}

} // namespace pellucor
