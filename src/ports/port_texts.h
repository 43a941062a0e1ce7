/*
 * Each message is a text_pair that pick chooses from by UI language, English first and German
 * second. The routines push the chosen texts into the outcome's message list in the order they are
 * shown. Some are shown alone, and others are joined with cr or built from pieces around a box
 * caption.
 */
#pragma once
// Messages of the port and groove routines.
#include "core/texts.h"

namespace pellucor::port_texts {

// One text per corner, chosen by search_text; the box it names is emptied and takes the focus.
inline constexpr text_pair si_search_failed{
    "Error with the Start Angle Inner Radius, please enter a different value",
    "Fehler mit dem Anfangwinkel Innerem Radius, trägt bitte einen verschiedenen Wert ein"};
inline constexpr text_pair so_search_failed{
    "Error with the Start Angle Outer Radius, please enter a different value",
    "Fehler mit dem Anfangwinkel Äußerem Radius, trägt bitte einen verschiedenen Wert ein"};
inline constexpr text_pair ei_search_failed{
    "Error with the End Angle Inner Radius, please enter a different value",
    "Fehler mit dem Endwinkel Innerem Radius, trägt bitte einen verschiedenen Wert ein"};
inline constexpr text_pair eo_search_failed{
    "Error with the End Angle Outer Radius, please enter a different value",
    "Fehler mit dem Endwinkel Äußerem Radius, trägt bitte einen verschiedenen Wert ein"};

// Chosen by side when a corner lands out of range; no box is emptied.
inline constexpr text_pair inlet_out_of_range{
    "Port extends too far into 'Outlet' region of pump",
    "Hafen dehnt zu weit in „Auslauf“ Gebiet der Pumpe aus"};
inline constexpr text_pair outlet_out_of_range{
    "Port extends too far into 'Inlet' region of pump",
    "Hafen dehnt zu weit in „Einlass“ Gebiet der Pumpe aus"};

// Followed after cr by smaller_radius in the same message box, before the routine restarts or
// ends.
inline constexpr text_pair inlet_radius_too_large{
    "The specified port radius is too large for the Inlet Port",
    "Der angegebene Hafenradius ist zu groß für den Einlasshafen."};
inline constexpr text_pair outlet_radius_too_large{
    "The specified port radius is too large for the Outlet Port",
    "Der angegebene Hafenradius ist zu groß für den Auslaufhafen."};
inline constexpr text_pair smaller_radius{
    "Please enter a smaller port radius",
    "Bitte tragen Sie einen kleineren Hafenradius ein"};

// The groove's counterparts of the search and range failures; groove_out_of_range reads the same
// as outlet_out_of_range.
inline constexpr text_pair groove_search_failed{
    "Error with the Metering Port Angle, please enter a different value",
    "Fehler mit dem Messenden Hafenwinkel, trägt bitte einen verschiedenen Wert ein"};
inline constexpr text_pair groove_out_of_range{
    "Port extends too far into 'Inlet' region of pump",
    "Hafen dehnt zu weit in „Einlass“ Gebiet der Pumpe aus"};

// Values for which the geometry has no answer (a zero divisor, no crossing).
inline constexpr text_pair port_geometry_failed{
    "The port cannot be designed with these values, please enter different values",
    "Der Hafen kann mit diesen Werten nicht entworfen werden, tragen Sie bitte andere Werte ein"};
// The groove's form of port_geometry_failed.
inline constexpr text_pair groove_geometry_failed{
    "The Metering Groove cannot be designed with these values, please enter different values",
    "Die Messende Rille kann mit diesen Werten nicht entworfen werden, tragen Sie bitte andere Werte ein"};

// Followed on lines of their own by the file's path and the system's reason.
inline constexpr text_pair coordinates_file_failed{
    "The file port_radius_coordinates.txt could not be written:",
    "Die Datei port_radius_coordinates.txt konnte nicht geschrieben werden:"};

// Design Ports refuses a box whose text is not a number: the first part,
// the box's caption, the port or groove it belongs to (none for the fillet
// radius) and the end.
inline constexpr text_pair not_a_number_start{"Enter a number for \"", "Tragen Sie eine Zahl für \""};
// A plain string, the same in both languages, that closes the quoted caption.
inline constexpr const char* caption_quote = "\"";
// Empty in English, where the sentence ends with the port or groove part; the German verb ending
// comes last.
inline constexpr text_pair not_a_number_end{"", " ein"};
// Only one of these three follows the caption, by the box's port or groove; the fillet radius box
// uses none.
inline constexpr text_pair of_inlet{" of the Inlet Port", " des Einlasshafens"};
inline constexpr text_pair of_outlet{" of the Outlet Port", " des Auslaufhafens"};
inline constexpr text_pair of_groove{" of the Metering Groove", " der Messenrille"};
// The captions of the boxes.
inline constexpr text_pair start_inner_caption{"Start Angle Inner Radius", "Innerer Anfangwinkel"};
inline constexpr text_pair start_outer_caption{"Start Angle Outer Radius", "Äußerer Anfangwinkel"};
inline constexpr text_pair end_inner_caption{"End Angle Inner Radius", "Endwinkel Inner Radius"};
inline constexpr text_pair end_outer_caption{"End Angle Outer Radius", "Endwinkel Äußer Radius"};
inline constexpr text_pair inner_radius_caption{"Inner Radius", "Inner Radius"};
inline constexpr text_pair outer_radius_caption{"Outer Radius", "Äußer Radius"};
inline constexpr text_pair port_radii_caption{"Port Fillet Radii", "Portieren Sie Filet Radien"};
inline constexpr text_pair groove_length_caption{"Length (°)", "Länge (°)"};
inline constexpr text_pair groove_width_caption{"Width", "Breite"};
inline constexpr text_pair groove_depth_caption{"Depth", "Tiefe"};

// Design Ports refuses a groove box that reads 0.
inline constexpr text_pair groove_length_missing{
    "Enter a value for the length of the Metering Groove",
    "Tragen Sie einen Wert für die Länge der Messenden Rille ein"};
inline constexpr text_pair groove_width_missing{
    "Enter a value for the width of the Metering Groove",
    "Tragen Sie einen Wert für die Breite der Messenden Rille ein"};
inline constexpr text_pair groove_depth_missing{
    "Enter a value for the depth of the Metering Groove",
    "Tragen Sie einen Wert für die DEPTH der Messenden Rille ein"};

} // namespace pellucor::port_texts
