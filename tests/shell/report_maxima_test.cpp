// The printed report's maxima and results window values belong to the
// boxes printed beside them: they are printed while the grid is of the
// design, ports and options on screen and the design, port and performance
// boxes read what they were made from, and are printed as in a report
// before any calculation otherwise. Read back from the PDF by pdftotext.
#include "../ports_window/port_window_fixture.h"
#include "../support/pdf_text.h"
#include "../support/performance_typing.h"

#include "performance/perf_texts.h"
#include "performance/perf_window.h"
#include "platform/qt_clipboard_printer.h"
#include "shell/qt_report.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

namespace pellucor::test {

namespace {

// The value printed after each maximum's label, in either unit (the reader
// joins "ffi" into one letter: the labels end before it).
const char* const maxima_labels[] = {"Max Power Required (", "Max Contact Stress (", "Max Volumetric E",
                                     "Min Volumetric E",       "Max Mechanical E",         "Min Mechanical E",
                                     "Max Overall E",          "Min Overall E"};

// The words of a text one blank apart.
std::string joined_words(const std::string& text)
{
    std::istringstream words(text);
    std::string out;
    for (std::string w; words >> w;)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

class report_maxima_test : public port_window_test {
protected:
    int printed = 0;

    // File > Print to a PDF file, read back.
    std::string printed_text()
    {
        const std::filesystem::path pdf = folder / ("report" + std::to_string(++printed) + ".pdf");
        frame->set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
        mnufileprint_Click(*frame);
        return pdf_text(pdf);
    }

    // Each maximum's printed value.
    std::map<std::string, std::string> print()
    {
        std::map<std::string, std::string> values;
        std::istringstream lines(printed_text());
        for (std::string line; std::getline(lines, line);)
            for (const char* label : maxima_labels)
                if (line.find(label) != std::string::npos) {
                    // The value is the last word of its line.
                    std::istringstream words(line.substr(line.find(label) + std::strlen(label)));
                    for (std::string w; words >> w;)
                        values[label] = w;
                }
        return values;
    }

    // The printed results rows, from the cutter's label to the end, the
    // words one blank apart.
    std::string printed_results()
    {
        const std::string text = printed_text();
        std::size_t from = std::string::npos;
        for (const char* label : {"Max tool diameter", "Max.werkzeugdurchmesser"})
            from = std::min(from, text.find(label));
        EXPECT_NE(from, std::string::npos) << text;
        return joined_words(from == std::string::npos ? std::string() : text.substr(from));
    }

    // The design, its ports (with the groove or without) and the oil
    // calculated.
    void performance_calculated(bool with_groove)
    {
        calculated();
        if (with_groove)
            design_with_groove();
        else
            design();
        perf_window& perf = frame->Perffrm();
        type_oil(perf);
        press(perf.calc_perf);
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
    }

    // The design, its ports with the groove and the oil calculated: the
    // results printed before any calculation and after this one.
    struct two_reports {
        std::string before, calculated;
    };
    two_reports calculated_with_groove()
    {
        two_reports r;
        r.before = printed_results();
        performance_calculated(true);
        r.calculated = printed_results();
        // The calculation's own captions, the speed and its limit included.
        const results_texts shown = frame->perf_res().texts();
        for (const std::string& t : {shown.max_cutter_inner, shown.max_speed, shown.limit_label,
                                     shown.max_shaft_side_load, shown.ripple_label})
            EXPECT_NE(r.calculated.find(joined_words(t)), std::string::npos) << t << " in " << r.calculated;
        EXPECT_NE(r.calculated, r.before);
        return r;
    }
};

// A number typed in another form that reads as the same one: "3.5" as
// "3,50", "20" as "20,0".
std::string in_another_form(const std::string& number)
{
    std::string t = number;
    const std::size_t point = t.find('.');
    if (point == std::string::npos)
        return t + ",0";
    t[point] = ',';
    return t + "0";
}

std::string one_more(const std::string& number)
{
    return QString::number(QString::fromStdString(number).toDouble() + 1, 'g', 17).toStdString();
}

} // namespace

TEST_F(report_maxima_test, maxima_are_printed_only_beside_the_boxes_they_were_calculated_from)
{
    performance_calculated(false);
    const std::map<std::string, std::string> calculated_maxima = print();
    ASSERT_EQ(calculated_maxima.size(), std::size(maxima_labels));
    for (const auto& [label, value] : calculated_maxima)
        EXPECT_GT(std::stod(value), 0) << label;
    std::map<std::string, std::string> zeros;
    for (const char* label : maxima_labels)
        zeros[label] = "0";

    const struct {
        const char* name;
        std::function<void()> change;
        bool printed; // else the zeros
    } rows[] = {
        {"lobes and eccentricity typed", [&] { type(form->numlobes, "8"); type(form->ecc, "3.3"); }, false},
        {"typed back", [&] { type(form->numlobes, "7"); type(form->ecc, "3"); }, true},
        {"a port option ticked", [&] { ports->outlet_double_sided->setChecked(true); }, false},
        {"unticked", [&] { ports->outlet_double_sided->setChecked(false); }, true},
        {"inches", [&] { form->dimens2->setChecked(true); }, false},
        {"millimetres again", [&] { form->dimens1->setChecked(true); }, true},
        {"Design Ports again with another angle",
         [&] {
             const double outer_end = ports->outlet_end_outer->text().toDouble();
             type(ports->outlet_end_outer, QString::number(outer_end - 5, 'g', 17).toUtf8().constData());
             design();
         },
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.change();
        EXPECT_EQ(print(), r.printed ? calculated_maxima : zeros);
    }
}

TEST_F(report_maxima_test, a_port_box_typed_since_design_ports_prints_the_results_as_before_any_calculation)
{
    const two_reports reports = calculated_with_groove();
    const char* const names[] = {"inlet_start_inner",  "inlet_start_outer",   "inlet_end_inner",
                                 "inlet_end_outer",    "outlet_start_inner",  "outlet_start_outer",
                                 "outlet_end_inner",   "outlet_end_outer",    "inlet_inner_radius",
                                 "inlet_outer_radius", "Outlet_inner_radius", "Outlet_outer_radius",
                                 "port_radii",         "groove_length",       "groove_width",
                                 "groove_depth"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* box = ports->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr);
        const std::string designed = box->text().toStdString();
        ASSERT_FALSE(designed.empty());
        type(box, one_more(designed).c_str());
        EXPECT_EQ(printed_results(), reports.before);
        type(box, in_another_form(designed).c_str());
        EXPECT_EQ(printed_results(), reports.calculated);
        type(box, "not a number");
        EXPECT_EQ(printed_results(), reports.before);
        type(box, designed.c_str());
        EXPECT_EQ(printed_results(), reports.calculated);
    }

    // An empty angle box and a radius box reading 0 take the defaults they
    // were designed with.
    const std::string start = ports->inlet_start_inner->text().toStdString();
    type(ports->inlet_start_inner, "");
    EXPECT_EQ(printed_results(), reports.calculated);
    type(ports->inlet_start_inner, start.c_str());
    type(ports->Outlet_outer_radius, "0");
    EXPECT_EQ(printed_results(), reports.calculated);
}

TEST_F(report_maxima_test, ports_designed_again_from_the_same_numbers_keep_the_results)
{
    const two_reports reports = calculated_with_groove();
    const std::shared_ptr<const designed_ports_record> designed = ctx.designed_ports;
    // The same ports from "1,0" instead of "1": the same record, the grid
    // and the report stay.
    type(ports->port_radii, "1,0");
    design();
    EXPECT_EQ(ctx.designed_ports, designed);
    perf_window& perf = frame->Perffrm();
    EXPECT_TRUE(perf.calc_perf->isEnabled());
    press(perf.calc_perf);
    EXPECT_EQ(printed_results(), reports.calculated);
    type(ports->port_radii, "1");
    EXPECT_EQ(printed_results(), reports.calculated);
}

TEST_F(report_maxima_test, a_performance_box_typed_since_the_calculation_prints_the_results_as_before_any_calculation)
{
    const two_reports reports = calculated_with_groove();
    perf_window& perf = frame->Perffrm();
    const struct {
        QLineEdit* box;
        const char* other; // a number of another calculation
        const char* same;  // the calculated number in another form
    } rows[] = {{perf.speed_hi, "6000", "2000,0"},
                {perf.pressure_hi, "100", "60.00"},
                {perf.fluid_density, "1000", " 850"},
                {perf.friction, "0.2", "0,10"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        const std::string calculated = r.box->text().toStdString();
        type(r.box, r.other);
        EXPECT_EQ(printed_results(), reports.before);
        type(r.box, r.same);
        EXPECT_EQ(printed_results(), reports.calculated);
        type(r.box, calculated.c_str());
        EXPECT_EQ(printed_results(), reports.calculated);
    }
    // All three typed at once, then back.
    type(perf.speed_hi, "6000");
    type(perf.pressure_hi, "100");
    type(perf.fluid_density, "1000");
    EXPECT_EQ(printed_results(), reports.before);
    type(perf.speed_hi, "2000");
    type(perf.pressure_hi, "60");
    type(perf.fluid_density, "850");
    EXPECT_EQ(printed_results(), reports.calculated);
}

TEST_F(report_maxima_test, a_grid_of_an_outlet_angle_typed_since_design_ports_prints_no_results)
{
    const two_reports reports = calculated_with_groove();
    perf_window& perf = frame->Perffrm();
    // The side load reads the outlet's inner angles as typed.
    const std::string start = ports->outlet_start_inner->text().toStdString();
    type(ports->outlet_start_inner, one_more(start).c_str());
    press(perf.calc_perf);
    EXPECT_EQ(printed_results(), reports.before);
    // Typed back, the ports are those on screen, but the grid is not.
    type(ports->outlet_start_inner, start.c_str());
    EXPECT_EQ(printed_results(), reports.before);
    press(perf.calc_perf);
    EXPECT_EQ(printed_results(), reports.calculated);
}

TEST_F(report_maxima_test, the_design_assist_prints_the_results_as_before_any_calculation_in_german)
{
    ctx.app_state.ui_language = 2;
    const two_reports reports = calculated_with_groove();
    EXPECT_NE(reports.before.find(joined_words(perf_texts::limit_caption.de)), std::string::npos) << reports.before;
    type(form->volumereqd, "15");
    press(form->Des_assist_check);
    press(form->designer);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(printed_results(), reports.before);
}

} // namespace pellucor::test
