#pragma once
// File > Print: the report of the current project through the printer
// service (a printer or a PDF file).
#include <QString>

#include <string>

#include "shell/report.h"

class QLocale;
class QTime;
class QWidget;

namespace pellucor {

class main_frame;

// The long time form of a locale without its time zone: "HH:mm:ss t"
// becomes "HH:mm:ss" (quoted text is kept).
QString time_format_without_zone(const QString& format);
// The report's time: the locale's long form without the zone ("05:56:44").
std::string report_time_text(const QLocale& locale, const QTime& time);

// Reads what the design, port design, performance and results windows show.
report_inputs gather_report_inputs(main_frame& frame);
void mnufileprint_Click(main_frame& frame);


} // namespace pellucor
