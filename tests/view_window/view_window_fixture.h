#pragma once
#include "../support/typing.h"
#include "ports/port_window.h"
// A fresh program for every test with a calculated rotor set in a design
// view of 6000 twips, and ports drawn into the view from the port routines.
#include "design/design_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_picture_box.h"
#include "ports/design_ports.h"
#include "shell/main_frame_window.h"
#include "view/rotor_redraw.h"
#include "view/view_window.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace pellucor::test {

class view_window_test : public ::testing::Test {
protected:
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    design_window* w = nullptr;
    view_window* view = nullptr;

    void SetUp() override
    {
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        w = &frame->Form1();
        view = &frame->viewwinfrm();
        // 6000 + 1185 twips tall: a picture of 6000 twips.
        frame->viewwinfrm.frame()->resize(frame->viewwinfrm.frame()->width(), 7185 / 15);
        view->apply_resize_rule();
        ASSERT_EQ(ctx.view_state.view_size, 6000);
        std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "view_window";
        std::filesystem::create_directories(dir);
        ctx.program_folder = dir.string();
    }
    void TearDown() override { frame.reset(); }

    static void type(QLineEdit* box, const char* text) { test::type(box, text); }

    // A valid design of seven lobes in millimetres, calculated.
    void calculate_n7(const char* fillet = "0")
    {
        test::type_n7(*w, fillet);
        QTest::mouseClick(w->Calc, Qt::LeftButton);
        ASSERT_EQ(ctx.design_results.profiles_ready, -1);
        ASSERT_GT(view->Line1->count(), 1);
    }

    // Both ports and the metering groove designed with the port routines at
    // the view's present mapping and shown in the view as Design Ports does.
    void draw_ports()
    {
        port_boxes boxes;
        boxes.port_radii = "1";
        boxes.groove_width = "1";
        boxes.groove_length = "8";
        boxes.groove_depth = "0.5";
        port_session session;
        session.reread_design_inputs = [this] { w->reread_design_inputs(); };
        design_ports_outcome r = run_port_routines(ctx, boxes, session, true);
        ASSERT_TRUE(r.inlet.inlet_drawing && r.outlet.outlet_drawing);
        ASSERT_TRUE(r.groove && r.groove->completed && r.groove->drawing) << dlg.last_message();
        view->show_port(port_side::inlet, *r.inlet.inlet_drawing);
        view->show_port(port_side::outlet, *r.outlet.outlet_drawing);
        view->show_groove(*r.groove->drawing);
    }

    // The outer rotor as the view draws it now.
    std::vector<view_arc> outer_arcs() const
    {
        const rotor_design_record& d = ctx.rotor_design;
        const view_state_record& v = ctx.view_state;
        outer_rotor_shape g{d.num_lobes, d.inner_root_radius + d.eccentricity + d.outer_lobe_radius,
                            d.outer_lobe_radius, d.outer_root_radius, d.outer_fillet_radius};
        auto arcs = turned_outer_arcs(g, v.outer_angle, v.view_centre_x, v.view_centre_y, v.view_scale);
        return arcs ? *arcs : std::vector<view_arc>{};
    }

    std::vector<line_item> elements(const line_array& lines) const
    {
        std::vector<line_item> out;
        lines.for_each([&](int, const line_item& l) { out.push_back(l); });
        return out;
    }

    void enter_angle(const char* text)
    {
        type(view->rotated_angle, text);
        QTest::keyClick(view->rotated_angle, Qt::Key_Return);
    }
};

} // namespace pellucor::test
