/*
 * Fetches the last calculated design or shows the refusal, and runs one save as path, build, then
 * write. Each failure ends in exactly one message naming the path.
 */
#include "platform/menu_file.h"

#include <new>
#include <optional>

#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/output_texts.h"
#include "core/texts.h"
#include "platform/ask_save_path.h"

namespace pellucor {

std::shared_ptr<const calculated_design_record> calculated_or_refuse(const context& ctx, dialogs& dlg)
{
    if (!calculated_design(ctx)) {
        dlg.message(pick(profiles_refusal(ctx), ctx.app_state.ui_language));
        return nullptr;
    }
    return ctx.calculated;
}

menu_file_status write_menu_file(dialogs& dlg, const menu_file& file,
                                 const std::function<std::vector<std::string>()>& build,
                                 const std::function<void(const std::string& path)>& chosen)
{
    const std::optional<std::string> path = ask_save_path(dlg, file.title, file.filter, file.extension);
    if (!path)
        return menu_file_status::cancelled;
    // chosen receives the path before the build runs, so it keeps the path even when the build or
    // the write fails.
    if (chosen)
        chosen(*path);
    write_result w;
    try {
        w = write_line_file(*path, build(), file.encoding);
    } catch (const file_refused& refused) {
        dlg.message(refused.message + cr + *path);
        return menu_file_status::failed;
    } catch (const file_not_built& failure) {
        w = {false, failure.reason};
    } catch (const calc_error&) {
        w = {false, {}};
    } catch (const std::bad_alloc&) {
        w = {false, file.out_of_memory};
    }
    if (w.ok)
        return menu_file_status::written;
    dlg.message(file.not_written + cr + *path + (w.error.empty() ? std::string() : cr + w.error));
    return menu_file_status::failed;
}

} // namespace pellucor
