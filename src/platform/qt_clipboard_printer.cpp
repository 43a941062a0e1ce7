#include "platform/qt_clipboard_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace pellucor {

void qt_clipboard::set_image(const QImage& image)
{
    QApplication::clipboard()->setImage(image);
}

QImage qt_clipboard::image() const { return QApplication::clipboard()->image(); }

namespace {
// The documents print every page they have, so the dialog offers no page
// choice. Told so, Qt still shows its page range for CUPS printers (to let
// the server pick pages) whenever it shows; the group is hidden after it.
class whole_document_dialog : public QPrintDialog {
public:
    explicit whole_document_dialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
    {
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        setOption(QAbstractPrintDialog::PrintSelection, false);
        setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    }
    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (auto* range = findChild<QGroupBox*>(QStringLiteral("gbPrintRange")))
            range->hide();
    }
};

// Names the PDF file the dialog proposes when the user prints to one; the
// printer chosen stays the default one.
void propose_pdf_file(QPrinter& printer, const QString& folder, const QString& title)
{
    if (folder.isEmpty())
        return;
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QPrinter::OutputFormat format = printer.outputFormat();
    // A file name ending in .pdf makes the printer a PDF writer.
    printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
}
} // namespace

bool qt_printer::print(const QString& title, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (pdf_folder_)
        propose_pdf_file(printer, QString::fromStdString(pdf_folder_()), title);
    whole_document_dialog dialog(&printer, QApplication::activeWindow());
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
