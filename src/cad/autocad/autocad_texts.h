/*
 * Message pairs for the AutoCAD builders, English first and German second; show picks one with
 * pick and the interface language. prog_id holds the text naming the AutoCAD application as an
 * automation program identifier.
 */
#pragma once
// The messages of the AutoCAD builders.
#include "core/texts.h"

namespace pellucor::autocad_texts {

inline constexpr text_pair licence_needed{
    "You must have a licensed copy of AutoCad R14 or higher in order to view the solid models.",
    "Sie müssen eine genehmigte Kopie des AutoCad R14 oder höher haben, um anzusehen, die stabilen Modelle. "};

inline constexpr text_pair outer_rotor_error{
    "An error has occured. Check your dimensions, especially the fillet radius.",
    "Ein Fehler hat stattgefunden. Prüfen Sie Ihre Dimensionen, besonders der Filetradius. "};

inline constexpr text_pair profile_warning{
    "WARNING!! There are still some minor errors with this profile. Zoom in to rotor tips to check visually. "
    "Try to reduce the radius of the outer lobes.",
    "WARNUNG!! Es gibt noch einige kleinen Fehler mit diesem Profil. Zoomt zu Rotorspitzen heran, visuell zu "
    "prüfen. Versuch, den Radius der äußeren Läppchen zu verringern. "};

inline constexpr const char* prog_id = "autocad.application";

} // namespace pellucor::autocad_texts
