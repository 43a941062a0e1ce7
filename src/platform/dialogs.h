#pragma once
// Message boxes and file dialogs, behind an interface so that windows and
// writers never call a toolkit dialog directly; tests script the answers.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellucor {

enum class msg_buttons { ok, yes_no, yes_no_cancel };
enum class msg_answer { ok, yes, no, cancel };

struct file_request {
    std::string title;
    // "Description (*.ext)|*.ext|All Files (*.*)|*.*"
    std::string filter;
    int filter_index = 1; // 1-based
    std::string default_ext; // without the point
    bool overwrite_prompt = true;
    std::string initial_folder;
    std::string file_name;
};

class dialogs {
public:
    virtual ~dialogs() = default;
    // The message in the language already chosen by the caller; no title of
    // its own.
    virtual msg_answer message(const std::string& text, msg_buttons buttons = msg_buttons::ok) = 0;
    // Cancel gives no path.
    virtual std::optional<std::string> save_file(const file_request& request) = 0;
    virtual std::optional<std::string> open_file(const file_request& request) = 0;

    // The name (without its folder) of the file last chosen in a save or
    // open dialog, kept until the next choice; empty before the first.
    const std::string& last_file_title() const { return last_file_title_; }

protected:
    // Implementations pass every dialog's answer through here.
    std::optional<std::string> chosen(std::optional<std::string> path);

private:
    std::string last_file_title_;
};

// Another dialogs' save and open dialogs, started in the folder `folder`
// names at that moment where the request names none; messages pass through.
class folder_dialogs : public dialogs {
public:
    folder_dialogs(dialogs& inner, std::function<std::string()> folder)
        : inner_(inner), folder_(std::move(folder))
    {
    }
    msg_answer message(const std::string& text, msg_buttons buttons) override { return inner_.message(text, buttons); }
    std::optional<std::string> save_file(const file_request& request) override;
    std::optional<std::string> open_file(const file_request& request) override;

private:
    file_request started(file_request request) const;

    dialogs& inner_;
    std::function<std::string()> folder_;
};

// Records every text shown and answers as the test tells it.
class scripted_dialogs : public dialogs {
public:
    struct shown {
        std::string text;
        msg_buttons buttons;
    };

    std::vector<shown> messages;
    std::vector<file_request> save_requests;
    std::vector<file_request> open_requests;

    // Answers for questions, in order; when empty a question is answered
    // with the first button's "yes" (or ok).
    std::deque<msg_answer> answers;
    // Paths for save and open dialogs; nullopt cancels. When empty, cancel.
    std::deque<std::optional<std::string>> save_paths;
    std::deque<std::optional<std::string>> open_paths;

    msg_answer message(const std::string& text, msg_buttons buttons) override;
    std::optional<std::string> save_file(const file_request& request) override;
    std::optional<std::string> open_file(const file_request& request) override;

    std::string last_message() const { return messages.empty() ? std::string() : messages.back().text; }
    std::vector<std::string> texts() const;
};

} // namespace pellucor
