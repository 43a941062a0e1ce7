#pragma once
// The explanation pictures, drawn by code: the rotor set and the ports with
// their parameters labelled in the language (German for 2, else English).
// The build writes them as the JPEG files of the program folder; the
// explanation windows draw them themselves when a file is missing.
#include <QImage>
#include <QSize>

namespace pellucor {

inline constexpr QSize rotor_picture_size{620, 490};
inline constexpr QSize port_picture_size{795, 400};

QImage rotor_explanation_picture(int ui_language);
QImage port_explanation_picture(int ui_language);
// The rotor set alone, for the splash.
QImage product_picture(QSize size);

} // namespace pellucor
