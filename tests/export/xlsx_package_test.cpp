// The packed workbook read back before it is put in place: small packages
// made here, whole and cut short in the ways a failed write leaves them.
#include "export_fixture.h"

#include "export/xlsx_file.h"
#include "export/xlsx_package.h"

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <map>

namespace pellucor::test {

namespace {

// The zip's CRC-32, bit by bit, apart from the code under test.
std::uint32_t crc_of(const std::string& bytes)
{
    // Works bit by bit from the low bit. The mask 0u - (crc & 1u) is all ones when the low bit is
    // set, so the polynomial is xored in only then. The result is inverted at the end.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Deflates the bytes without a zlib header or trailer, as zip entries of method 8 carry them.
std::string raw_deflated(const std::string& bytes)
{
    z_stream z{};
    // Negative window bits ask zlib for raw deflate.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer so that one Z_FINISH call ends the stream. The buffer is then
    // trimmed to total_out.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Appends the low `bytes` bytes of the value, least significant first. For example, le(s, 0x1234,
// 2) appends 0x34, then 0x12.
void le(std::string& to, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        to.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// One part as it goes into the package; the CRC and the unpacked size as
// the directory states them, which a case may falsify.
struct entry {
    std::string name;
    std::string bytes;
    bool deflate = false;
    std::optional<std::uint32_t> crc;
    std::optional<std::uint32_t> size;
    std::optional<std::string> packed; // in place of the packed bytes
};

std::string zip_of(const std::vector<entry>& entries)
{
    std::string out, directory;
    for (const entry& e : entries) {
        // An override replaces the packed bytes, while the CRC and the size are still taken from
        // `bytes` unless they are overridden too.
        const std::string packed = e.packed ? *e.packed : e.deflate ? raw_deflated(e.bytes) : e.bytes;
        const std::uint32_t crc = e.crc ? *e.crc : crc_of(e.bytes);
        const std::uint32_t size = e.size ? *e.size : static_cast<std::uint32_t>(e.bytes.size());
        // The directory entry must point at this local header, so its offset is taken before the
        // header is written.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        // The method follows `deflate` alone, so a packed override with deflate off is stored as
        // method 0.
        const std::uint32_t method = e.deflate ? 8 : 0;
        // The local header: signature, version, flags, method, time and date, CRC, packed size,
        // unpacked size, name length and extra length. The name and the data follow.
        le(out, 0x04034b50, 4);
        le(out, 20, 2);
        le(out, 0, 2);
        le(out, method, 2);
        le(out, 0, 4); // time and date
        le(out, crc, 4);
        le(out, static_cast<std::uint32_t>(packed.size()), 4);
        le(out, size, 4);
        le(out, static_cast<std::uint32_t>(e.name.size()), 2);
        le(out, 0, 2);
        out += e.name + packed;
        // The directory entry repeats the CRC and the sizes, so a falsified value appears in both
        // places.
        le(directory, 0x02014b50, 4);
        le(directory, 20, 2);
        le(directory, 20, 2);
        le(directory, 0, 2);
        le(directory, method, 2);
        le(directory, 0, 4);
        le(directory, crc, 4);
        le(directory, static_cast<std::uint32_t>(packed.size()), 4);
        le(directory, size, 4);
        le(directory, static_cast<std::uint32_t>(e.name.size()), 2);
        for (int field = 0; field < 4; ++field) // extra, comment, disk, internal attributes
            le(directory, 0, 2);
        le(directory, 0, 4); // external attributes
        le(directory, offset, 4);
        directory += e.name;
    }
    // The end record needs the directory's starting offset.
    const std::uint32_t at = static_cast<std::uint32_t>(out.size());
    out += directory;
    // The end record: signature, two disk numbers of zero, the entry count twice, the directory's
    // size and offset, and a comment length of zero. All fields are 32 bits at most.
    le(out, 0x06054b50, 4);
    le(out, 0, 4);
    le(out, static_cast<std::uint32_t>(entries.size()), 2);
    le(out, static_cast<std::uint32_t>(entries.size()), 2);
    le(out, static_cast<std::uint32_t>(directory.size()), 4);
    le(out, at, 4);
    le(out, 0, 2);
    return out;
}

const std::string xml_start = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// This sheet holds one cell and ends with a closing tag that a test case cuts away.
const std::string sheet_xml =
    xml_start + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>\n";

// A workbook of one sheet with its styles, as the library lays it out.
std::vector<entry> one_sheet_book()
{
    const std::string rel = "<Relationship Id=\"";
    // Builds one entry with no CRC, size or packed override.
    const auto part = [](std::string name, std::string bytes, bool deflate = false) {
        entry e;
        e.name = std::move(name);
        e.bytes = std::move(bytes);
        e.deflate = deflate;
        return e;
    };
    // Only the sheet is deflated. The workbook links rId1 to the sheet and rId2 to the styles. The
    // "whole" row accepts the external rId3, so an external target is not required as a part.
    return {
        part("[Content_Types].xml",
             xml_start + "<Types xmlns=\"t\"><Default Extension=\"rels\" ContentType=\"r\"/></Types>"),
        part("_rels/.rels", xml_start + "<Relationships xmlns=\"r\">" + rel +
                                "rId1\" Type=\"d\" Target=\"xl/workbook.xml\"/></Relationships>"),
        part("xl/workbook.xml", xml_start + "<workbook xmlns=\"w\" xmlns:r=\"r\"><sheets><sheet name=\"Sheet1\" "
                                            "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"),
        part("xl/_rels/workbook.xml.rels",
             xml_start + "<Relationships xmlns=\"r\">" + rel + "rId1\" Type=\"w\" Target=\"worksheets/sheet1.xml\"/>" +
                 rel + "rId2\" Type=\"s\" Target=\"styles.xml\"/>" + rel +
                 "rId3\" Type=\"h\" Target=\"https://example.org\" TargetMode=\"External\"/></Relationships>"),
        part("xl/worksheets/sheet1.xml", sheet_xml, true),
        part("xl/styles.xml", xml_start + "<styleSheet xmlns=\"w\"/>"),
    };
}

// Throws if no part has the name, so a case that names a part absent from the book fails at once.
entry& named(std::vector<entry>& book, const std::string& name)
{
    for (entry& e : book)
        if (e.name == name)
            return e;
    throw std::runtime_error("no part " + name);
}

const std::string sheet1 = "xl/worksheets/sheet1.xml";
// These are the exact messages that packed_workbook_fault gives for the sheet part.
const std::string sheet1_cut_short = "The packed workbook's part xl/worksheets/sheet1.xml is cut short";
const std::string sheet1_damaged = "The packed workbook's part xl/worksheets/sheet1.xml is damaged";

} // namespace

TEST(xlsx_package, a_package_cut_short_is_refused_with_what_is_wrong)
{
    // Each row changes the parts before packing, optionally cuts the packed bytes, and gives the
    // sheet count passed on. The expected message is nullopt when the package must be accepted.
    struct row {
        const char* what;
        std::function<void(std::vector<entry>&)> change;
        std::function<void(std::string&)> cut = {}; // of the packed bytes
        std::size_t sheets = 1;
        std::optional<std::string> fault;
    };
    const row rows[] = {
        {"whole", [](auto&) {}, {}, 1, std::nullopt},
        {"the sheet stored, not deflated", [](auto& b) { named(b, sheet1).deflate = false; }, {}, 1, std::nullopt},
        {"the sheet part empty", [](auto& b) { named(b, sheet1).bytes.clear(); }, {}, 1, sheet1_cut_short},
        {"the sheet part cut in half", [](auto& b) { named(b, sheet1).bytes.resize(sheet_xml.size() / 2); }, {}, 1,
         sheet1_cut_short},
        {"the sheet's closing tag cut off",
         [](auto& b) { named(b, sheet1).bytes.resize(sheet_xml.find("</worksheet>")); }, {}, 1, sheet1_cut_short},
        {"the relationships cut short",
         [](auto& b) { named(b, "xl/_rels/workbook.xml.rels").bytes.resize(80); }, {}, 1,
         "The packed workbook's part xl/_rels/workbook.xml.rels is cut short"},
        {"the sheet part missing", [](auto& b) { std::erase_if(b, [](const entry& e) { return e.name == sheet1; }); },
         {}, 1, "The packed workbook lacks its part xl/worksheets/sheet1.xml"},
        {"a part the workbook lists missing",
         [](auto& b) { std::erase_if(b, [](const entry& e) { return e.name == "xl/styles.xml"; }); }, {}, 1,
         "The packed workbook lacks its part xl/styles.xml"},
        {"no workbook", [](auto& b) { std::erase_if(b, [](const entry& e) { return e.name == "xl/workbook.xml"; }); },
         {}, 1, "The packed workbook lacks its part xl/workbook.xml"},
        {"fewer sheets listed than written", [](auto&) {}, {}, 2, "The packed workbook lists 1 sheets, not 2"},
        {"a sheet of no relationship",
         [](auto& b) {
             // The sheet then points at a relationship that the workbook's relationships do not
             // hold.
             std::string& w = named(b, "xl/workbook.xml").bytes;
             w.replace(w.find("rId1"), 4, "rId9");
         },
         {}, 1, "The packed workbook's part xl/workbook.xml is damaged"},
        {"a sheet naming the styles",
         [](auto& b) {
             std::string& w = named(b, "xl/workbook.xml").bytes;
             // The sheet then points at the styles part, and the message names that part.
             w.replace(w.find("rId1"), 4, "rId2");
         },
         {}, 1, "The packed workbook's part xl/styles.xml is damaged"},
        {"a CRC that does not match", [](auto& b) { named(b, sheet1).crc = 12345; }, {}, 1, sheet1_damaged},
        {"an unpacked size that does not match", [](auto& b) { named(b, sheet1).size = 10; }, {}, 1, sheet1_damaged},
        {"a stored size that does not match",
         [](auto& b) {
             named(b, sheet1).deflate = false;
             named(b, sheet1).size = 10;
         },
         {}, 1, sheet1_damaged},
        {"the deflated data cut short",
         [](auto& b) {
             entry& e = named(b, sheet1);
             // The CRC and the size still describe the whole sheet, while only 20 deflated bytes
             // remain.
             e.packed = raw_deflated(e.bytes).substr(0, 20);
         },
         {}, 1, sheet1_damaged},
        {"the directory's last bytes missing", [](auto&) {}, [](std::string& z) { z.resize(z.size() - 10); }, 1,
         "The packed workbook is cut short"},
        {"only the first half written", [](auto&) {}, [](std::string& z) { z.resize(z.size() / 2); }, 1,
         "The packed workbook is cut short"},
        {"nothing written", [](auto&) {}, [](std::string& z) { z.clear(); }, 1, "The packed workbook is cut short"},
    };
    for (const row& r : rows) {
        // Each row starts from a fresh book, so no change carries into the next row.
        std::vector<entry> book = one_sheet_book();
        r.change(book);
        std::string zip = zip_of(book);
        if (r.cut)
            r.cut(zip);
        EXPECT_EQ(packed_workbook_fault(zip, r.sheets), r.fault) << r.what;
    }
}

// The library's own packages of one and of several sheets with charts read
// back whole.
TEST(xlsx_package, the_librarys_workbooks_read_back_whole)
{
    const std::filesystem::path folder = test_folder();
    for (const int sheets : {1, 3}) {
        workbook_model book;
        book.number = 1;
        for (int k = 1; k <= sheets; ++k) {
            sheet_model s;
            s.id = k;
            s.name = "Sheet" + std::to_string(k);
            for (int row = 1; row <= 6; ++row) {
                s.cells[{row, 1}] = static_cast<double>(row);
                s.cells[{row, 2}] = static_cast<double>(row * row);
            }
            s.cells[{7, 1}] = std::string("text");
            chart_model c;
            // Each sheet holds one chart whose series read from that sheet's own cells.
            c.type = 73;
            c.width = 300;
            c.height = 200;
            c.series.push_back({});
            c.series[0].x_sheet = k;
            c.series[0].x = {1, 1, 6, 1};
            c.series[0].y_sheet = k;
            c.series[0].y = {1, 2, 6, 2};
            s.charts.push_back(c);
            book.sheets.push_back(s);
        }
        book.active_sheet = 1;
        const std::filesystem::path path = folder / ("Book" + std::to_string(sheets) + ".xlsx");
        const write_result w = write_xlsx_file(book, path.string(), folder.string());
        ASSERT_TRUE(w.ok) << w.error;
        const std::string zip = file_bytes(path);
        // The count the writer was given is accepted, and one more is refused. This shows that the
        // sheet count is checked against what the workbook lists.
        EXPECT_EQ(packed_workbook_fault(zip, static_cast<std::size_t>(sheets)), std::nullopt);
        EXPECT_NE(packed_workbook_fault(zip, static_cast<std::size_t>(sheets + 1)), std::nullopt);
    }
}

} // namespace pellucor::test
