// The groove outputs over ports that were designed without the groove: the
// groove of rotor set A, then rotor set B calculated with the groove unticked
// (its tail designs B's ports without one), then the groove ticked again.
#include "../ports_window/port_window_fixture.h"

#include "../dxf/dxf_reader.h"
#include "../support/file_bytes.h"

#include "cnc/cnc_dialog.h"
#include "core/calculated_design.h"
#include "core/line_file.h"
#include "core/output_texts.h"

#include <QAction>
#include <QMenu>

#include <charconv>
#include <functional>

namespace pellucor::test {

namespace {

// One groove output as the user reaches it through the main frame.
struct groove_output {
    const char* name;
    const char* file;
    // Runs it once, offering `path` to a save dialog.
    std::function<void(const std::filesystem::path& path)> run;
    // The groove's part of what it wrote.
    std::function<std::string(const std::filesystem::path& path)> groove;
};

class groove_source_test : public port_window_test {
protected:
    // From the groove's heading to the first empty line after it.
    static std::string groove_section(const std::filesystem::path& p)
    {
        const auto lines = read_line_file(p.string());
        std::string out;
        bool in = false;
        for (const std::string& l : lines.value_or(std::vector<std::string>{})) {
            if (l.rfind("//Section 2: Metering groove", 0) == 0)
                in = true;
            else if (in && l.empty())
                break;
            if (in)
                out += l + "\n";
        }
        return out;
    }
    // The CNC dialog with one file ticked, a tool, the groove tool and four
    // decimals; OK pressed.
    void cnc_ok(QCheckBox* cnc_dialog::*box, const char* groove_tool, const std::filesystem::path& path)
    {
        dlg.save_paths.push_back(path.string());
        cnc_dialog& d = frame->Form3();
        (d.*box)->setChecked(true);
        type(d.toolsize, "1");
        if (d.groovetooltext->isEnabled())
            type(d.groovetooltext, groove_tool);
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
    }
    std::vector<groove_output> outputs()
    {
        auto cnc = [this](QCheckBox* cnc_dialog::*box, const char* groove_tool) {
            return [this, box, groove_tool](const std::filesystem::path& p) { cnc_ok(box, groove_tool, p); };
        };
        return {
            {"DXF Metering Groove", "groove.dxf",
             [this](const std::filesystem::path& p) {
                 dlg.save_paths.push_back(p.string());
                 emit frame->mnudxf->aboutToShow();
                 frame->mnudxfmetering->trigger();
             },
             [](const std::filesystem::path& p) { return file_bytes(p); }},
            {"CNC outlet X/Y", "outlet_xy.cnc", cnc(&cnc_dialog::outlet_port_xy_checkbox, ""), groove_section},
            {"outlet pocket milling", "outlet_pocket.cnc", cnc(&cnc_dialog::outlet_port_xy_tool_checkbox, "1"),
             groove_section},
            {"outlet G-code", "outlet_gcode.cnc", cnc(&cnc_dialog::outlet_port_gcode_checkbox, ""), groove_section},
            // A groove tool for A's 3 mm groove, too wide for B's 2.5 mm one.
            {"groove-tool check", "groove_tool.cnc", cnc(&cnc_dialog::outlet_port_xy_tool_checkbox, "2.6"),
             groove_section},
        };
    }
    // Runs `o` with nothing shown or asked before, offering a file named
    // with `prefix`: its path.
    std::filesystem::path run_afresh(const groove_output& o, const char* prefix)
    {
        dlg.messages.clear();
        dlg.save_requests.clear();
        dlg.save_paths.clear();
        const std::filesystem::path p = folder / (prefix + std::string(o.file));
        o.run(p);
        return p;
    }
    // Four decimals, as the resolution 0.0001 writes them.
    static std::string fixed4(double v)
    {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
        return std::string(buf, r.ptr);
    }
};

} // namespace

TEST_F(groove_source_test, groove_outputs_refuse_ports_designed_without_the_groove_until_design_ports)
{
    // Rotor set A with its groove, and every groove output written from it.
    calculated();
    design_with_groove();
    ASSERT_TRUE(texts().empty()) << texts()[0];
    const port_design_record a = *designed_ports(ctx);
    ASSERT_TRUE(a.groove_designed);
    std::vector<std::string> a_groove;
    for (const groove_output& o : outputs()) {
        SCOPED_TRACE(o.name);
        const std::filesystem::path p = folder / (std::string("a_") + o.file);
        o.run(p);
        ASSERT_TRUE(texts().empty()) << texts()[0];
        ASSERT_FALSE(frame->Form3.is_loaded());
        a_groove.push_back(o.groove(p));
        ASSERT_FALSE(a_groove.back().empty());
    }

    // Rotor set B: its ports designed without the groove, which is then
    // ticked again and made narrower without Design Ports.
    ports->metering_groove->setChecked(false);
    type(form->ecc, "3.3");
    press(form->Calc);
    dlg.messages.clear();
    ASSERT_NE(designed_ports(ctx), nullptr);
    EXPECT_FALSE(designed_ports(ctx)->groove_designed);
    ports->metering_groove->setChecked(true);
    type(ports->groove_width, "2.5");

    std::vector<groove_output> rows = outputs();
    for (const groove_output& o : rows) {
        SCOPED_TRACE(o.name);
        const std::filesystem::path p = run_afresh(o, "refused_");
        EXPECT_EQ(texts(), std::vector<std::string>{output_texts::groove_not_designed.en});
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_FALSE(std::filesystem::exists(p));
        EXPECT_FALSE(frame->Form3.is_loaded());
    }

    // Design Ports with the groove: B's groove, not A's.
    dlg.messages.clear();
    design();
    ASSERT_TRUE(texts().empty()) << texts()[0];
    const port_design_record b = *designed_ports(ctx);
    ASSERT_TRUE(b.groove_designed);
    ASSERT_NE(b.groove_x[0], a.groove_x[0]);
    const std::string b_mouth = "X" + fixed4(b.groove_x[0]) + "Y" + fixed4(b.groove_y[0]);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const groove_output& o = rows[k];
        SCOPED_TRACE(o.name);
        const std::filesystem::path p = run_afresh(o, "b_");
        if (std::string(o.name) == "groove-tool check") {
            // Held against B's width, before any save dialog.
            EXPECT_EQ(texts(), std::vector<std::string>{"Max tool size to cut the designed metering groove is "
                                                        "2.5mm.\rSelect a suitable tool size"});
            EXPECT_TRUE(dlg.save_requests.empty());
            EXPECT_FALSE(std::filesystem::exists(p));
            EXPECT_TRUE(frame->Form3.is_loaded());
            frame->Form3.unload();
            continue;
        }
        EXPECT_TRUE(texts().empty()) << texts()[0];
        ASSERT_EQ(dlg.save_requests.size(), 1u);
        const std::string groove = o.groove(p);
        ASSERT_FALSE(groove.empty());
        EXPECT_NE(groove, a_groove[k]);
        if (o.file == std::string("outlet_xy.cnc")) {
            EXPECT_NE(groove.find("\n" + b_mouth + "\n"), std::string::npos) << b_mouth;
        }
        if (o.file == std::string("outlet_gcode.cnc")) {
            EXPECT_NE(groove.find("\nG01" + b_mouth + "\n"), std::string::npos) << b_mouth;
        }
    }
    // The drawing, read back by ezdxf, holds B's groove proper closed across the mouth.
    const dxf_reading dxf = read_dxf_with_ezdxf(folder / "b_groove.dxf");
    if (!dxf.skip_reason.empty())
        GTEST_SKIP() << dxf.skip_reason;
    ASSERT_EQ(dxf.polylines.size(), 1u);
    const auto& g = dxf.polylines[0];
    ASSERT_EQ(g.vertex_count, b.groove_mouth_last + 2);
    for (int i = 0; i <= b.groove_mouth_last; ++i) {
        EXPECT_NEAR(g.x[i], b.groove_x[i], 5e-7) << i;
        EXPECT_NEAR(g.y[i], b.groove_y[i], 5e-7) << i;
    }
    EXPECT_NEAR(g.x[b.groove_mouth_last + 1], b.groove_x[0], 5e-7);
}

} // namespace pellucor::test
