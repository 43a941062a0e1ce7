/*
 * Every path answer from the subclasses passes through chosen, which keeps the name of the latest
 * chosen file. folder_dialogs fills in a start folder before handing off to another dialogs.
 * scripted_dialogs records each message and request and replays queued answers and paths.
 */
#include "platform/dialogs.h"

namespace pellucor {

std::optional<std::string> dialogs::chosen(std::optional<std::string> path)
{
    // A cancelled or empty answer leaves the last title as it was. The cut is at the last slash of
    // either kind, so "dir\sub/run.txt" keeps "run.txt".
    if (path && !path->empty()) {
        const std::size_t slash = path->find_last_of("/\\");
        last_file_title_ = slash == std::string::npos ? *path : path->substr(slash + 1);
    }
    return path;
}

file_request folder_dialogs::started(file_request request) const
{
    if (request.initial_folder.empty())
        request.initial_folder = folder_();
    return request;
}

std::optional<std::string> folder_dialogs::save_file(const file_request& request)
{
    return chosen(inner_.save_file(started(request)));
}

std::optional<std::string> folder_dialogs::open_file(const file_request& request)
{
    return chosen(inner_.open_file(started(request)));
}

msg_answer scripted_dialogs::message(const std::string& text, msg_buttons buttons)
{
    messages.push_back({text, buttons});
    // An ok-only message never uses up a scripted answer, and a question asked after the queue
    // runs out gets yes.
    if (buttons == msg_buttons::ok)
        return msg_answer::ok;
    if (answers.empty())
        return msg_answer::yes;
    msg_answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> scripted_dialogs::save_file(const file_request& request)
{
    save_requests.push_back(request);
    if (save_paths.empty())
        return std::nullopt;
    auto p = save_paths.front();
    save_paths.pop_front();
    return chosen(p);
}

std::optional<std::string> scripted_dialogs::open_file(const file_request& request)
{
    open_requests.push_back(request);
    if (open_paths.empty())
        return std::nullopt;
    auto p = open_paths.front();
    open_paths.pop_front();
    return chosen(p);
}

std::vector<std::string> scripted_dialogs::texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages)
        out.push_back(m.text);
    return out;
}

} // namespace pellucor
