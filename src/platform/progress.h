#pragma once
// The progress window of the long-running outputs, behind an interface so
// that Qt-free builders can drive it; tests record what it was told.
#include <optional>
#include <string>
#include <vector>

namespace pellucor {

class progress_display {
public:
    virtual ~progress_display() = default;
    // Shows the window (loading it with its own texts when it is not
    // loaded), bar maximum 100; a stage text replaces its top line.
    virtual void show_progress(const std::optional<std::string>& stage) = 0;
    // The bar's value (0 to 100) and the text under it; repaint shows them at
    // once inside a long loop.
    virtual void set_progress(float value, const std::string& text, bool repaint) = 0;
    // Unloads the window; nothing when it is not loaded.
    virtual void close_progress() = 0;
};

class recording_progress : public progress_display {
public:
    // "show <stage>", "set <value> <text>" (" repaint" added), "close".
    std::vector<std::string> calls;
    bool shown = false;
    float value = 0;
    std::string text;

    void show_progress(const std::optional<std::string>& stage) override
    {
        shown = true;
        calls.push_back("show" + (stage ? " " + *stage : std::string()));
    }
    void set_progress(float v, const std::string& t, bool repaint) override
    {
        value = v;
        text = t;
        calls.push_back("set " + t + (repaint ? " repaint" : ""));
    }
    void close_progress() override
    {
        shown = false;
        calls.push_back("close");
    }
};

} // namespace pellucor
