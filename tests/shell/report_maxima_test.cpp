// The printed report's maxima and results window values belong to the
// boxes printed beside them: they are printed while the grid is of the
// design, ports and options on screen and the design, port and performance
// boxes read what they were made from, and are printed as in a report
// before any calculation otherwise. Read back from the PDF by pdftotext.
#include "../ports_window/port_window_fixture.h"
#include "../support/pdf_text.h"
#include "../support/performance_typing.h"

#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_texts.h"
#include "performance/perf_window.h"
#include "platform/qt_clipboard_printer.h"
#include "ports/port_texts.h"
#include "shell/qt_report.h"
#include "shell/report_texts.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <span>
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

namespace {

namespace R = report_texts;

// Every line the report may print to say why it leaves the results out.
const text_pair* const left_out_lines[] = {&R::profiles_not_calculated,
                                           &R::profiles_not_calculated_in_assist,
                                           &R::design_changed,
                                           &R::design_changed_in_assist,
                                           &R::unit_changed,
                                           &R::unit_changed_in_assist,
                                           &R::ports_not_designed,
                                           &R::ports_not_designed_profiles_first,
                                           &R::ports_not_designed_profiles_first_in_assist,
                                           &R::port_options_changed,
                                           &R::port_options_changed_since_design_ports,
                                           &R::performance_not_calculated,
                                           &R::performance_not_calculated_design_ports_first,
                                           &R::performance_not_calculated_profiles_first,
                                           &R::performance_not_calculated_profiles_first_in_assist,
                                           &R::ports_designed_again,
                                           &R::port_boxes_changed,
                                           &R::outlet_angles_changed,
                                           &R::outlet_angles_changed_design_ports_first,
                                           &R::performance_boxes_changed,
                                           &R::performance_boxes_changed_design_ports_first,
                                           &R::groove_not_designed,
                                           &R::groove_failed,
                                           &R::groove_port_box_refused,
                                           &R::groove_length_refused,
                                           &R::groove_width_refused,
                                           &R::groove_depth_refused};

// The German labels of the maxima, as maxima_labels.
const char* const german_maxima_labels[] = {"Max.kraft Hat Erfordert (",      "Max.kontaktspannung (",
                                            "Max. Volumetric Wirkungsgrad",   "Min. Volumetric Wirkungsgrad",
                                            "Max. Mechanischer Wirkungsgrad", "Min. Mechanischer Wirkungsgrad",
                                            "Max. Gesamt Wirkungsgrad",       "Min. Gesamt Wirkungsgrad"};

// The reader gives some letter pairs as one ligature.
std::string without_ligatures(std::string text)
{
    const std::pair<const char*, const char*> ligatures[] = {
        {"\uFB03", "ffi"}, {"\uFB04", "ffl"}, {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}};
    for (const auto& [joined, letters] : ligatures)
        for (std::size_t at; (at = text.find(joined)) != std::string::npos;)
            text.replace(at, std::strlen(joined), letters);
    return text;
}

// One report read back: its words one blank apart, its results rows (from
// the cutter's label) and each maximum's value.
struct read_report {
    std::string words, results;
    std::map<std::string, std::string> maxima;
    std::vector<std::string> lines;
};

class report_events_test : public report_maxima_test, public ::testing::WithParamInterface<int> {
protected:
    int lang() const { return GetParam(); }

    void SetUp() override
    {
        report_maxima_test::SetUp();
        if (lang() == 2)
            QTest::mouseClick(form->Image2, Qt::LeftButton);
    }

    read_report read() { return read(lang()); }
    read_report read(int language)
    {
        read_report r;
        const std::string text = without_ligatures(printed_text());
        r.words = joined_words(text);
        std::size_t from = std::string::npos;
        for (const char* label : {"Max tool diameter", "Max.werkzeugdurchmesser"})
            from = std::min(from, r.words.find(label));
        EXPECT_NE(from, std::string::npos) << text;
        if (from != std::string::npos)
            r.results = r.words.substr(from);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            r.lines.push_back(line);
            for (const char* label : labels(language))
                if (line.find(label) != std::string::npos) {
                    std::istringstream words(line.substr(line.find(label) + std::strlen(label)));
                    for (std::string w; words >> w;)
                        r.maxima[label] = w;
                }
        }
        return r;
    }

    std::span<const char* const> labels() const { return labels(lang()); }
    static std::span<const char* const> labels(int language)
    {
        return language == 2 ? std::span(german_maxima_labels) : std::span(maxima_labels);
    }

    // The lines saying why that the report printed.
    std::vector<const text_pair*> lines_printed(const read_report& r) const
    {
        std::vector<const text_pair*> found;
        for (const text_pair* line : left_out_lines)
            if (r.words.find(joined_words(pick(*line, lang()))) != std::string::npos)
                found.push_back(line);
        return found;
    }

    results_texts shown; // the results window after the calculation
    std::string reference_results;
    std::map<std::string, std::string> reference_maxima;
    // The results rows before any calculation, in millimetres and inches.
    std::string before_results[2];

    // The report as it prints now: the one later prints are compared with.
    void take_reference()
    {
        const read_report r = read();
        reference_results = r.results;
        reference_maxima = r.maxima;
    }

    // The grid's results printed whole: the rows of the calculation in this
    // language and every maximum, without a line saying why.
    void expect_printed()
    {
        const read_report r = read();
        EXPECT_EQ(r.results, reference_results);
        EXPECT_EQ(r.maxima, reference_maxima);
        EXPECT_TRUE(lines_printed(r).empty()) << r.words;
        EXPECT_EQ(r.words.find(lang() == 2 ? "Leistungsergebnisse ausgelassen" : "Performance results left out"),
                  std::string::npos);
    }

    // Neither the maxima nor the results window's values, and the one line
    // `why` (none before any calculation), naming first a button that can
    // be pressed: `named`.
    void expect_left_out(const text_pair* why, const QAbstractButton* named)
    {
        const read_report r = read();
        EXPECT_EQ(r.results, before_results[form->dimens2->isChecked() ? 1 : 0]);
        for (const char* label : labels())
            EXPECT_EQ(r.maxima.count(label) ? r.maxima.at(label) : "", "0") << label;
        const std::vector<const text_pair*> found = lines_printed(r);
        if (!why) {
            EXPECT_TRUE(found.empty()) << r.words;
            return;
        }
        ASSERT_EQ(found.size(), 1u) << r.words;
        EXPECT_EQ(found[0], why) << pick(*found[0], lang());
        ASSERT_NE(named, nullptr);
        EXPECT_TRUE(named->isEnabled()) << named->objectName().toStdString();
        // It is one line broken to fit the page: never cut at its edge.
        for (const std::string& line : r.lines)
            EXPECT_LT(joined_words(line).size(), joined_words(pick(*why, lang())).size());
    }
};

} // namespace

// Each event, the report read back: the grid's maxima and the results
// window's values whole or neither, and the line saying why exactly when
// they are left out after a calculation.
TEST_P(report_events_test, results_whole_or_left_out_with_the_line_saying_why)
{
    perf_window& perf = frame->Perffrm();
    before_results[0] = read().results;
    form->dimens2->setChecked(true);
    before_results[1] = read().results;
    form->dimens1->setChecked(true);
    EXPECT_NE(before_results[1], before_results[0]);
    {
        SCOPED_TRACE("before any calculation");
        expect_left_out(nullptr, nullptr);
    }
    calculated();
    {
        SCOPED_TRACE("profiles calculated");
        expect_left_out(&R::ports_not_designed, ports->design_ports);
    }
    design_with_groove();
    {
        SCOPED_TRACE("ports designed");
        expect_left_out(&R::performance_not_calculated, perf.calc_perf);
    }
    type_oil(perf);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    {
        const read_report r = read();
        reference_results = r.results;
        reference_maxima = r.maxima;
        ASSERT_EQ(reference_maxima.size(), labels().size());
        for (const auto& [label, value] : reference_maxima)
            EXPECT_GT(std::stod(value), 0) << label;
        // The results window's own captions, in the words of its language.
        shown = frame->perf_res().texts();
        for (const std::string& t : {shown.max_cutter_inner, shown.max_speed, shown.limit_label,
                                     shown.max_shaft_side_load, shown.side_load_direction, shown.ripple_label}) {
            ASSERT_FALSE(t.empty());
            EXPECT_NE(reference_results.find(joined_words(t)), std::string::npos) << t << " in " << reference_results;
        }
        expect_printed();
    }

    QLabel* const other_flag = lang() == 2 ? form->Image1 : form->Image2;
    QLabel* const own_flag = lang() == 2 ? form->Image2 : form->Image1;
    const std::string start = ports->outlet_start_inner->text().toStdString();
    const std::string inlet_end = ports->inlet_end_inner->text().toStdString();
    const std::string thick = form->thick->text().toStdString();
    const struct {
        const char* name;
        std::function<void()> event;
        const text_pair* why; // nullptr: printed whole
        QAbstractButton* named;
    } events[] = {
        {"the other language's flag and back: the results window closes",
         [&] {
             QTest::mouseClick(other_flag, Qt::LeftButton);
             QTest::mouseClick(own_flag, Qt::LeftButton);
             ASSERT_FALSE(frame->perf_res.is_loaded());
         },
         nullptr, nullptr},
        {"Design ports again", [&] { design(); }, nullptr, nullptr},
        {"Design ports stopped by a port box", [&] { type(ports->inlet_end_inner, "15O"); design(); },
         &R::port_boxes_changed, ports->design_ports},
        {"that box typed back", [&] { type(ports->inlet_end_inner, inlet_end.c_str()); }, nullptr, nullptr},
        {"Calculate Profiles again", [&] { press(form->Calc); }, nullptr, nullptr},
        {"a port box typed", [&] { type(ports->port_radii, "2"); }, &R::port_boxes_changed, ports->design_ports},
        {"typed back", [&] { type(ports->port_radii, "1"); }, nullptr, nullptr},
        {"a performance box typed", [&] { type(perf.speed_hi, "3000"); }, &R::performance_boxes_changed,
         perf.calc_perf},
        {"typed back", [&] { type(perf.speed_hi, "2000"); }, nullptr, nullptr},
        {"a port option ticked", [&] { ports->outlet_double_sided->setChecked(true); }, &R::port_options_changed,
         ports->design_ports},
        {"unticked: Calculate Performance waits for Design ports", [&] { ports->outlet_double_sided->setChecked(false); },
         nullptr, nullptr},
        {"then a performance box typed", [&] { type(perf.friction, "0.2"); },
         &R::performance_boxes_changed_design_ports_first, ports->design_ports},
        {"typed back", [&] { type(perf.friction, "0.1"); }, nullptr, nullptr},
        {"a port option ticked and Design ports", [&] { ports->shadow_ports->setChecked(true); design(); },
         &R::ports_designed_again, perf.calc_perf},
        // The shadow ports have the outlines of the others.
        {"unticked again", [&] { ports->shadow_ports->setChecked(false); }, nullptr, nullptr},
        {"Design ports of another fillet radius", [&] { type(ports->port_radii, "2"); design(); },
         &R::ports_designed_again, perf.calc_perf},
        {"a port option ticked", [&] { ports->inlet_double_sided->setChecked(true); },
         &R::port_options_changed_since_design_ports, ports->design_ports},
        {"unticked", [&] { ports->inlet_double_sided->setChecked(false); },
         &R::port_options_changed_since_design_ports, ports->design_ports},
        {"Design ports of the grid's fillet radius", [&] { type(ports->port_radii, "1"); design(); }, nullptr,
         nullptr},
        {"an outlet angle typed and Calculate Performance",
         [&] {
             type(ports->outlet_start_inner, one_more(start).c_str());
             press(perf.calc_perf);
         },
         &R::port_boxes_changed, ports->design_ports},
        {"typed back", [&] { type(ports->outlet_start_inner, start.c_str()); }, &R::outlet_angles_changed,
         perf.calc_perf},
        {"Calculate Performance", [&] { press(perf.calc_perf); }, nullptr, nullptr},
        {"inches", [&] { form->dimens2->setChecked(true); }, &R::unit_changed, form->Calc},
        {"millimetres again", [&] { form->dimens1->setChecked(true); }, nullptr, nullptr},
        {"the thickness typed", [&] { type(form->thick, "12"); }, &R::design_changed, form->Calc},
        {"typed back", [&] { type(form->thick, thick.c_str()); }, nullptr, nullptr},
        {"the assist switched on", [&] { press(form->Des_assist_check); }, nullptr, nullptr},
        {"a design box typed in assist mode", [&] { type(form->thick, "12"); }, &R::design_changed_in_assist,
         form->Des_assist_check},
        {"typed back", [&] { type(form->thick, thick.c_str()); }, nullptr, nullptr},
        {"the assist run",
         [&] {
             type(form->volumereqd, "15");
             press(form->designer);
         },
         &R::profiles_not_calculated_in_assist, form->Des_assist_check},
        {"the assist switched off", [&] { press(form->Des_assist_check); }, &R::profiles_not_calculated, form->Calc},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.name);
        e.event();
        dlg.messages.clear();
        if (e.why)
            expect_left_out(e.why, e.named);
        else
            expect_printed();
    }
}

// The language flag closes the results window and the grid stays: the
// report writes the grid's results in the new language.
TEST_P(report_events_test, the_other_language_prints_the_same_results_in_its_words)
{
    performance_calculated(true);
    const results_texts calculated = frame->perf_res().texts();
    const read_report own = read();
    const int other = lang() == 2 ? 1 : 2;
    QTest::mouseClick(other == 2 ? form->Image2 : form->Image1, Qt::LeftButton);
    ASSERT_FALSE(frame->perf_res.is_loaded());
    const read_report r = read(other);

    std::map<std::string, std::string> maxima; // by the own language's labels
    for (std::size_t k = 0; k < labels().size(); ++k)
        if (r.maxima.count(labels(other)[k]))
            maxima[labels()[k]] = r.maxima.at(labels(other)[k]);
    EXPECT_EQ(maxima, own.maxima);
    const bool tip = calculated.limit_label == pick(perf_texts::tip_limited, lang());
    ASSERT_TRUE(tip || calculated.limit_label == pick(perf_texts::port_limited, lang())) << calculated.limit_label;
    const std::string own_prefix = pick(perf_texts::ripple_prefix, lang());
    ASSERT_EQ(calculated.ripple_label.rfind(own_prefix, 0), 0u) << calculated.ripple_label;
    const std::string expected[] = {
        calculated.max_cutter_inner,
        calculated.max_speed,
        pick(tip ? perf_texts::tip_limited : perf_texts::port_limited, other),
        calculated.max_shaft_side_load,
        calculated.side_load_direction,
        pick(perf_texts::ripple_prefix, other) + calculated.ripple_label.substr(own_prefix.size())};
    std::size_t at = 0;
    for (const std::string& t : expected) {
        ASSERT_FALSE(joined_words(t).empty());
        const std::size_t found = r.results.find(joined_words(t), at);
        EXPECT_NE(found, std::string::npos) << t << " in " << r.results;
        if (found != std::string::npos)
            at = found;
    }
    EXPECT_EQ(r.words.find(lang() == 2 ? "Leistungsergebnisse" : "Performance results left out"), std::string::npos);
}

// A ticked groove that the last Design ports did not design: Calculate
// Performance refuses in the groove's words, and the report's line follows
// them; designed again, the groove gives the grid back.
TEST_P(report_events_test, a_groove_not_designed_prints_the_groove_words)
{
    perf_window& perf = frame->Perffrm();
    before_results[0] = read().results;
    performance_calculated(true);
    take_reference();
    ASSERT_EQ(reference_maxima.size(), labels().size());
    expect_printed();
    const struct {
        const char* name;
        std::function<void()> event;
        const text_pair* design_ports_says; // nullptr: the groove's box check
        const text_pair* performance_says;
        const text_pair* why;
    } rows[] = {
        {"the groove's routine failed", [&] { type(ports->groove_length, "170"); },
         &port_texts::groove_out_of_range, &output_texts::groove_failed, &R::groove_failed},
        {"the length the failure emptied", [] {}, nullptr, &output_texts::groove_length_refused,
         &R::groove_length_refused},
        {"a depth of 0", [&] { type(ports->groove_length, "10"); type(ports->groove_depth, "0"); }, nullptr,
         &output_texts::groove_depth_refused, &R::groove_depth_refused},
        {"a width of 0", [&] { type(ports->groove_depth, "2"); type(ports->groove_width, "0"); }, nullptr,
         &output_texts::groove_width_refused, &R::groove_width_refused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.event();
        dlg.messages.clear();
        design();
        ASSERT_EQ(texts().size(), 1u);
        if (row.design_ports_says) {
            EXPECT_EQ(texts()[0], pick(*row.design_ports_says, lang()));
        }
        ASSERT_FALSE(designed_ports(ctx)->groove_designed);
        expect_left_out(row.why, ports->design_ports);
        dlg.messages.clear();
        press(perf.calc_perf);
        EXPECT_EQ(texts(), std::vector<std::string>{pick(*row.performance_says, lang())});
        expect_left_out(row.why, ports->design_ports);
    }
    type(ports->groove_width, "3");
    dlg.messages.clear();
    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    expect_printed();
}

// Ticked after a Design ports without it, the groove is a changed option,
// which setting back undoes; a Design ports that stops at a port box
// before the groove says so, and typed and pressed as it says, the
// results of the groove are printed.
TEST_P(report_events_test, a_groove_ticked_since_design_ports_without_it)
{
    perf_window& perf = frame->Perffrm();
    before_results[0] = read().results;
    calculated();
    type(ports->port_radii, "1");
    design();
    type_oil(perf);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    take_reference();
    ports->metering_groove->setChecked(true);
    type(ports->groove_length, "10");
    type(ports->groove_width, "3");
    type(ports->groove_depth, "2");
    expect_left_out(&R::port_options_changed, ports->design_ports);

    const std::string inlet_end = ports->inlet_end_inner->text().toStdString();
    type(ports->inlet_end_inner, "15O");
    dlg.messages.clear();
    design();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind(pick(port_texts::not_a_number_start, lang()), 0), 0u) << texts()[0];
    expect_left_out(&R::groove_port_box_refused, ports->design_ports);
    dlg.messages.clear();
    press(perf.calc_perf);
    EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::groove_port_box_refused, lang())});

    ports->metering_groove->setChecked(false);
    type(ports->inlet_end_inner, inlet_end.c_str());
    expect_printed();

    // Stopped there again, then typed and pressed as the line says.
    ports->metering_groove->setChecked(true);
    type(ports->inlet_end_inner, "abc");
    design();
    expect_left_out(&R::groove_port_box_refused, ports->design_ports);
    type(ports->inlet_end_inner, inlet_end.c_str());
    dlg.messages.clear();
    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_TRUE(designed_ports(ctx)->groove_designed);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    const read_report r = read();
    EXPECT_TRUE(lines_printed(r).empty()) << r.words;
    ASSERT_EQ(r.maxima.size(), labels().size());
    for (const auto& [label, value] : r.maxima)
        EXPECT_GT(std::stod(value), 0) << label;
}

// A Calculate Profiles that stops greys Calculate Performance; its boxes
// typed back, a Zoom All takes the design again and designs the ports in
// its tail, which enables nothing. The line names Design ports first, in
// assist mode too (Design ports can be pressed there); pressed in that
// order, the results are printed.
TEST_P(report_events_test, a_greyed_calculate_performance_names_design_ports_first)
{
    perf_window& perf = frame->Perffrm();
    before_results[0] = read().results;
    performance_calculated(true);
    take_reference();
    const std::string minmaterial = form->minmaterial->text().toStdString();
    type(form->minmaterial, "30");
    dlg.messages.clear();
    press(form->Calc);
    ASSERT_FALSE(texts().empty());
    ASSERT_FALSE(calculated_design(ctx));
    type(form->minmaterial, minmaterial.c_str());
    dlg.messages.clear();
    press(view->zoom_all_command);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_TRUE(designed_ports(ctx));
    ASSERT_FALSE(perf.calc_perf->isEnabled());
    expect_left_out(&R::performance_not_calculated_design_ports_first, ports->design_ports);
    press(form->Des_assist_check);
    ASSERT_TRUE(ctx.app_state.assist_mode);
    expect_left_out(&R::performance_not_calculated_design_ports_first, ports->design_ports);
    press(form->Des_assist_check);

    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    expect_left_out(&R::performance_not_calculated, perf.calc_perf);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    expect_printed();
}

INSTANTIATE_TEST_SUITE_P(languages, report_events_test, ::testing::Values(1, 2));

// Each German line begins a sentence after its colon, as the English
// line's words follow its own.
TEST(report_left_out_lines, each_begins_with_its_heading_and_the_german_sentence_with_a_capital)
{
    const std::string english = "Performance results left out: ";
    const std::string german = "Leistungsergebnisse ausgelassen: ";
    for (const text_pair* line : left_out_lines) {
        SCOPED_TRACE(line->en);
        const std::string en = line->en, de = line->de;
        ASSERT_EQ(en.rfind(english, 0), 0u);
        ASSERT_EQ(de.rfind(german, 0), 0u) << de;
        const QString first = QString::fromStdString(de.substr(german.size())).left(1);
        EXPECT_TRUE(first.at(0).isUpper()) << de;
    }
}

// The German line of a grid of other outlet angles names them as the port
// design window's captions do.
TEST_F(report_maxima_test, the_german_outlet_angle_line_names_the_angles_in_the_port_windows_words)
{
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    calculated_with_groove();
    const std::string start = ports->outlet_start_inner->text().toStdString();
    type(ports->outlet_start_inner, one_more(start).c_str());
    press(frame->Perffrm().calc_perf);
    type(ports->outlet_start_inner, start.c_str());
    const std::string words = joined_words(without_ligatures(printed_text()));
    EXPECT_NE(words.find(joined_words(R::outlet_angles_changed.de)), std::string::npos) << words;

    // "Innerer Anfangwinkel", "Endwinkel Inner Radius" and "Auslaufhafen".
    const QString start_caption = ports->Label9->text(), end_caption = ports->Label7->text();
    const std::string start_angle = start_caption.split(u' ').last().toStdString();
    const std::string end_angle = end_caption.split(u' ').first().toStdString();
    const std::string outlet = ports->Frame3->title().toStdString();
    EXPECT_EQ(start_angle, "Anfangwinkel");
    EXPECT_EQ(end_angle, "Endwinkel");
    EXPECT_EQ(outlet, "Auslaufhafen");
    const std::string named = "mit anderen " + start_angle + "n und " + end_angle + "n des " + outlet + "s berechnet";
    for (const text_pair* line : {&R::outlet_angles_changed, &R::outlet_angles_changed_design_ports_first}) {
        EXPECT_NE(std::string(line->de).find(named), std::string::npos) << line->de;
        EXPECT_EQ(std::string(line->de).find("Auslass"), std::string::npos) << line->de;
    }
}

// The German refusals and lines call the ports and their boxes as the port
// design window does ("Einlasshafen", "Auslaufhafen"), never otherwise.
TEST_F(report_maxima_test, the_german_words_name_the_ports_as_the_port_window_does)
{
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    EXPECT_EQ(ports->Frame2->title().toStdString(), "Einlasshafen");
    EXPECT_EQ(ports->Frame3->title().toStdString(), "Auslaufhafen");
    const auto says = [&](const std::string& words, const char* sentence) {
        EXPECT_NE(words.find(sentence), std::string::npos) << words;
        EXPECT_EQ(words.find("Anschl"), std::string::npos) << words;
    };
    const auto report = [&] { return joined_words(without_ligatures(printed_text())); };

    calculated();
    says(report(), "Die Häfen sind nicht für diesen Rotorsatz konstruiert.");
    dlg.save_paths = {(folder / "ports.stp").string()};
    frame->mnustepports->trigger();
    dlg.save_paths.clear();
    ASSERT_EQ(texts().size(), 1u);
    says(texts()[0], "Die Häfen sind nicht für diesen Rotorsatz konstruiert.");
    dlg.messages.clear();

    type(ports->port_radii, "1");
    design();
    perf_window& perf = frame->Perffrm();
    type_oil(perf);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    type(ports->port_radii, "2");
    says(report(), "Die Hafenfelder wurden seit Zug Portiert geändert.");
    design();
    says(report(), "Die Häfen wurden seit der Berechnung der Leistung erneut konstruiert.");
}

} // namespace pellucor::test

namespace pellucor::test {

// A Zoom All as the first calculation leaves Design Ports greyed: the line
// names Calculate Profiles first.
TEST_F(report_maxima_test, while_design_ports_is_greyed_the_line_names_calculate_profiles)
{
    type_n7();
    press(view->zoom_all_command);
    ASSERT_FALSE(ports->design_ports->isEnabled());
    for (int language : {1, 2}) {
        QTest::mouseClick(language == 1 ? form->Image1 : form->Image2, Qt::LeftButton);
        const std::string words = joined_words(without_ligatures(printed_text()));
        EXPECT_NE(words.find(joined_words(pick(R::ports_not_designed_profiles_first, language))), std::string::npos)
            << words;
    }
}

} // namespace pellucor::test
