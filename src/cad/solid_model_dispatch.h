#pragma once
// The Solid Model menu's dispatch: which package's builder an entry runs,
// after asking for a package when none has been chosen yet. Qt-free.
#include <functional>
#include <optional>
#include <string>

namespace pellucor {

enum class solid_model_entry { trochoid, inner_rotor, outer_rotor, assembly, porting, assembly_and_ports };

// Asks through show_chooser (the package dialog, modal) while the code is
// "", then "r14", then "2000", each test reading the code afresh; then the
// package code whose builder the entry runs, or nothing (a foreign code, a
// dialog closed without a choice, or a package without that entry).
std::optional<std::string> dispatch_package(solid_model_entry entry, const std::string& cad_package,
                                            const std::function<void()>& show_chooser);

} // namespace pellucor
