/*
 * Tests of the DXF Files menu driven through the port window fixture. After Calculate and Design,
 * each entry asks the stubbed save dialog for a path, writes its drawing there, and the file is
 * read back with the independent ezdxf reader to check format, layer, vertex count and
 * coordinates. The metering groove entry is shown to take the groove box's state only when the
 * menu opens. A design assist proposal is shown to keep the menu disabled until Calculate Profiles
 * is pressed again.
 */
#include "../ports_window/port_window_fixture.h"

#include "../dxf/dxf_reader.h"

#include <QAction>
#include <QMenu>

namespace pellucor::test {

namespace {

class dxf_menu_test : public port_window_test {
protected:
    // Opening the DXF Files menu.
    void open_menu() { emit frame->mnudxf->aboutToShow(); }
    // Queues the path the stubbed save dialog will answer with next, and returns it so the test
    // can read the file written there.
    std::filesystem::path answer(const char* name)
    {
        const std::filesystem::path p = folder / name;
        dlg.save_paths.push_back(p.string());
        return p;
    }
    // Ticks the box directly; the menu entry only follows it at the next open_menu.
    void groove(bool ticked) { ports->metering_groove->setChecked(ticked); }
};

} // namespace

TEST_F(dxf_menu_test, dxf_files_writes_each_drawing_through_its_save_dialog)
{
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    calculated();
    ASSERT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    type(ports->port_radii, "1");
    groove(true);
    type(ports->groove_length, "10");
    type(ports->groove_width, "3");
    type(ports->groove_depth, "2");
    EXPECT_FALSE(frame->mnudxfinletport->isEnabled());
    design();
    // The streamed message is built only when the assertion fails, so texts()[0] then exists.
    ASSERT_TRUE(texts().empty()) << texts()[0];
    EXPECT_TRUE(frame->mnudxfinletport->isEnabled());
    EXPECT_TRUE(frame->mnudxfoutletport->isEnabled());
    // Design leaves the groove entry disabled; its state is refreshed only when the menu is about
    // to show.
    EXPECT_FALSE(frame->mnudxfmetering->isEnabled());
    open_menu();
    ASSERT_TRUE(frame->mnudxfmetering->isEnabled());

    const port_design_record& pd = ctx.port_design;
    struct row {
        QAction* entry;
        const char* file;
        const char* title;
        int vertices;
    };
    // Port counts are derived from the record's last stored index plus two; the outer count is 302
    // * 7 + 2 = 2116.
    const row rows[] = {
        {frame->mnudxfinner, "inner.dxf", "Pellucor V2021 - Save Inner Rotor Profile As DXF", 3601},
        // Seven lobes without fillets.
        {frame->mnudxfouter, "outer.dxf", "Pellucor V2021 - Save Outer Rotor Profile As DXF", 302 * 7 + 2},
        {frame->mnudxfinletport, "inlet.dxf", "Pellucor V2021 - Save Inlet Port Profile As DXF", pd.inlet_last + 2},
        {frame->mnudxfoutletport, "outlet.dxf", "Pellucor V2021 - Save Outlet Port Profile As DXF",
         pd.outlet_last + 2},
        {frame->mnudxfmetering, "groove.dxf", "Pellucor V2021 - Save Metering Groove Profile As DXF",
         pd.groove_mouth_last + 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        // Cleared each round so the single request checked below belongs to this trigger.
        dlg.save_requests.clear();
        const std::filesystem::path p = answer(r.file);
        r.entry->trigger();
        EXPECT_TRUE(texts().empty());
        ASSERT_EQ(dlg.save_requests.size(), 1u);
        EXPECT_EQ(dlg.save_requests[0].title, r.title);
        EXPECT_EQ(dlg.save_requests[0].filter, "All files|*.*|DXF|*.dxf");
        EXPECT_EQ(dlg.save_requests[0].filter_index, 2);
        EXPECT_EQ(dlg.save_requests[0].default_ext, "dxf");
        // Where Open and Save As start, not the folder the program was started from.
        EXPECT_EQ(dlg.save_requests[0].initial_folder, (folder / "projects").string());
        const dxf_reading dxf = read_dxf_with_ezdxf(p);
        // Skips the rest of the whole test, already on the first row, when the reader cannot run.
        if (!dxf.skip_reason.empty())
            GTEST_SKIP() << dxf.skip_reason;
        // AC1009 is the DXF R12 version code.
        EXPECT_EQ(dxf.version, "AC1009");
        EXPECT_EQ(dxf.audit_errors, 0);
        ASSERT_EQ(dxf.polylines.size(), 1u);
        EXPECT_EQ(dxf.polylines[0].layer, "LINELAYER");
        EXPECT_EQ(dxf.polylines[0].vertex_count, r.vertices);
    }
    // After all five saves these hold the inlet and outlet port files, not the rotor files saved
    // before them.
    EXPECT_EQ(ctx.app_state.last_inner_path, (folder / "inlet.dxf").string());
    EXPECT_EQ(ctx.app_state.last_outer_path, (folder / "outlet.dxf").string());
    EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, 6);

    // The inlet file holds the stored outline below the X axis, its first
    // point three times; the groove file ends across the mouth.
    const dxf_reading inlet = read_dxf_with_ezdxf(folder / "inlet.dxf");
    const auto& in = inlet.polylines.at(0);
    const int n = in.vertex_count;
    // 5e-7 is half a unit in the sixth decimal, the machine resolution checked just above.
    EXPECT_NEAR(in.x[7], pd.inlet_x[7], 5e-7);
    EXPECT_NEAR(in.y[7], pd.inlet_y[7], 5e-7);
    // The middle vertex lies below the X axis.
    EXPECT_LT(in.y[n / 2], 0);
    EXPECT_EQ(in.x[n - 1], in.x[0]);
    EXPECT_EQ(in.x[n - 2], in.x[0]);
    EXPECT_EQ(in.y[n - 2], in.y[0]);
    const dxf_reading groove_file = read_dxf_with_ezdxf(folder / "groove.dxf");
    const auto& g = groove_file.polylines.at(0);
    const int m = g.vertex_count;
    // The second to last vertex lies on the mouth's outer x, and the last vertex returns to the
    // first x.
    EXPECT_NEAR(g.x[m - 2], pd.groove_mouth_outer_x, 5e-7);
    EXPECT_EQ(g.x[m - 1], g.x[0]);
    EXPECT_NEAR(g.x[0], pd.groove_x[0], 5e-7);
}

TEST_F(dxf_menu_test, metering_groove_entry_follows_the_box_each_time_the_menu_opens)
{
    calculated();
    groove(true);
    // Ticking the box alone does not enable the entry; the next line's open_menu does.
    EXPECT_FALSE(frame->mnudxfmetering->isEnabled());
    open_menu();
    EXPECT_TRUE(frame->mnudxfmetering->isEnabled());
    groove(false);
    EXPECT_TRUE(frame->mnudxfmetering->isEnabled());
    open_menu();
    EXPECT_FALSE(frame->mnudxfmetering->isEnabled());
    // The entries of the rotors stay enabled.
    EXPECT_TRUE(frame->mnudxfinner->isEnabled());
    EXPECT_TRUE(frame->mnudxfouter->isEnabled());
}

TEST_F(dxf_menu_test, after_a_design_assist_dxf_files_waits_for_calculate_profiles)
{
    calculated();
    ASSERT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    type(form->volumereqd, "5");
    type(form->numlobes, "5");
    type(form->maxdiameter, "100");
    press(form->Des_assist_check);
    press(form->designer);
    ASSERT_TRUE(texts().empty()) << texts()[0];
    ASSERT_NE(form->radouter->text(), "10"); // a proposal
    // A proposal from the assist leaves the menu disabled even though a calculation preceded it.
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    // Clear Values of the port design no longer brings it back.
    press(ports->clear_ports);
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    // The STEP menu stays enabled while DXF does not.
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnustep));

    press(form->Des_assist_check);
    press(form->Calc);
    // Only a new Calculate Profiles, with the assist off, enables the menu again, and Clear Values
    // then leaves it enabled.
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    press(ports->clear_ports);
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudxf));
}

} // namespace pellucor::test
