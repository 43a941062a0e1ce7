#include "shell/qt_unit_captions.h"

#include "performance/perf_window.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/qt_controls.h"
#include "shell/unit_caption_texts.h"

#include <cstring>

namespace pellucor {

namespace {
void apply_unit_captions(main_frame& frame, std::int16_t units)
{
    // Set before any window is touched: a window that loads now takes the
    // new unit for its own captions.
    frame.ctx().app_state.length_units = units;
    for (const auto& c : unit_captions) {
        QWidget& window = std::strcmp(c.window, "Perffrm") == 0 ? static_cast<QWidget&>(frame.Perffrm())
                                                                : static_cast<QWidget&>(frame.portdes());
        const int language = frame.ctx().app_state.ui_language;
        set_label_text(window, c.label, unit_caption_text(c, language, frame.ctx().app_state.length_units));
    }
}
} // namespace

void apply_metric_captions(main_frame& frame) { apply_unit_captions(frame, 1); }
void apply_inch_captions(main_frame& frame) { apply_unit_captions(frame, 2); }

} // namespace pellucor
