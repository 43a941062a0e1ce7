#include "cad/solid_model_dispatch.h"

namespace pellucor {

std::optional<std::string> dispatch_package(solid_model_entry entry, const std::string& cad_package,
                                            const std::function<void()>& show_chooser)
{
    // cad_package is the caller's record: the dialog changes it.
    for (const char* none : {"", "r14", "2000"})
        if (cad_package == none)
            show_chooser();
    const bool inventor = entry != solid_model_entry::assembly_and_ports;
    for (const char* code : {"acad", "SE", "SW", "CAT", "invent"})
        if (cad_package == code && (inventor || cad_package != "invent"))
            return cad_package;
    // Creo Direct has an inner-rotor builder that builds nothing.
    if (entry == solid_model_entry::inner_rotor && cad_package == "CREO")
        return cad_package;
    return std::nullopt;
}

} // namespace pellucor
