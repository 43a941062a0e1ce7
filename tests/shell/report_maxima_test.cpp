// The printed report's maxima belong to the boxes printed beside them: they
// are printed while the grid is of the design, ports and options on screen
// and the design boxes stand as calculated, and are the zeros of a report
// before any calculation otherwise. Read back from the PDF by pdftotext.
#include "../ports_window/port_window_fixture.h"
#include "../support/pdf_text.h"
#include "../support/performance_typing.h"

#include "performance/perf_window.h"
#include "platform/qt_clipboard_printer.h"
#include "shell/qt_report.h"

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

class report_maxima_test : public port_window_test {
protected:
    int printed = 0;

    // File > Print to a PDF file: each maximum's printed value.
    std::map<std::string, std::string> print()
    {
        const std::filesystem::path pdf = folder / ("report" + std::to_string(++printed) + ".pdf");
        frame->set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
        mnufileprint_Click(*frame);
        std::map<std::string, std::string> values;
        std::istringstream lines(pdf_text(pdf));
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
};

} // namespace

TEST_F(report_maxima_test, maxima_are_printed_only_beside_the_boxes_they_were_calculated_from)
{
    calculated();
    design();
    perf_window& perf = frame->Perffrm();
    type_oil(perf);
    press(perf.calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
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

} // namespace pellucor::test
