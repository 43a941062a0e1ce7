#include "platform/qt_clipboard_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace pellucor {

void qt_clipboard::set_image(const QImage& image)
{
    QApplication::clipboard()->setImage(image);
}

QImage qt_clipboard::image() const { return QApplication::clipboard()->image(); }

bool qt_printer::print(const QString& title, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer);
    return true;
}

bool qt_printer::print_without_dialog(const QString& title, const std::function<void(QPrinter&)>& paint)
{
    // Without a printer QPrinter would quietly become a PDF writer with no file.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    paint(printer);
    return true;
}

bool pdf_printer::print(const QString& title, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    paint(printer);
    return true;
}

} // namespace pellucor
