/*
 * Holds the DXF writers' fixed texts. A save dialog's title joins title_start, the major version
 * number and one of the five title suffixes. The failure messages are text_pairs holding an
 * English and a German text, picked by the user's interface language.
 */
#pragma once
// Texts of the DXF writers. The dialog titles are English in both languages.
#include "core/texts.h"

namespace pellucor::dxf_texts {

inline constexpr const char* title_start = "Pellucor V";
inline constexpr const char* inner_rotor_title = " - Save Inner Rotor Profile As DXF";
inline constexpr const char* outer_rotor_title = " - Save Outer Rotor Profile As DXF";
inline constexpr const char* inlet_port_title = " - Save Inlet Port Profile As DXF";
inline constexpr const char* outlet_port_title = " - Save Outlet Port Profile As DXF";
inline constexpr const char* metering_groove_title = " - Save Metering Groove Profile As DXF";
// Description and pattern alternate between the bars: "All files" shows *.* and "DXF" shows *.dxf.
inline constexpr const char* filter = "All files|*.*|DXF|*.dxf";
inline constexpr const char* extension = "dxf";

// First line of a failure message; the path and the reason follow.
inline constexpr text_pair not_written{"The DXF file could not be written:",
                                       "Die DXF-Datei konnte nicht geschrieben werden:"};
// Thrown as file_not_built when a port or groove walk finds no end point within its array.
inline constexpr text_pair outline_without_end{
    "The outline has no end point in its array.",
    "Die Kontur hat in ihrem Feld keinen Endpunkt."};
// Shown when no design copy can be formed from the boxes, and thrown in place of the calc_error
// that outer_rotor_vertices raises.
inline constexpr text_pair outer_rotor_impossible{
    "The outer rotor cannot be built from the values in the design window.",
    "Der äußere Rotor lässt sich aus den Werten im Konstruktionsfenster nicht bilden."};
inline constexpr text_pair out_of_memory{"There is not enough memory for the drawing.",
                                         "Für die Zeichnung reicht der Speicher nicht."};

} // namespace pellucor::dxf_texts
