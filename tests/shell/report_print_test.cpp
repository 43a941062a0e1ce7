#include "platform/dialogs.h"
#include "platform/qt_clipboard_printer.h"
#include "shell/main_frame_window.h"
#include "shell/qt_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace pellucor;
namespace fs = std::filesystem;

namespace {
std::string pdf_text(const fs::path& pdf)
{
    std::string cmd = "pdftotext -layout '" + pdf.string() + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    return out;
}
} // namespace

TEST(ReportPrint, PdfReadsBackInBothLanguages)
{
    fs::path dir = fs::path(TEST_OUTPUT_DIR) / "shell";
    fs::create_directories(dir);
    for (int lang : {1, 2}) {
        context ctx;
        scripted_dialogs dlg;
        recording_desktop desk;
        main_frame frame(ctx, dlg, desk);
        ctx.app_state.ui_language = static_cast<std::int16_t>(lang);
        ctx.app_state.project_name = "pump";
        fs::path pdf = dir / ("report_" + std::to_string(lang) + ".pdf");
        fs::remove(pdf);
        frame.set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
        mnufileprint_Click(frame);
        ASSERT_TRUE(fs::exists(pdf));
        std::string text = pdf_text(pdf);
        EXPECT_NE(text.find("Pellucor V2021"), std::string::npos);
        EXPECT_NE(text.find(lang == 2 ? "Gerotor Entwurf Parameter" : "Gerotor Design Parameters"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("pump"), std::string::npos);
        EXPECT_TRUE(dlg.messages.empty());
    }
}
