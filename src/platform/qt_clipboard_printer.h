#pragma once
// Clipboard and printer, behind interfaces so that the windows can be tested
// without a desktop. The Qt versions use the system clipboard and QPrinter
// (a PDF file is one of the printer choices).
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

namespace pellucor {

class clipboard_service {
public:
    virtual ~clipboard_service() = default;
    virtual void set_image(const QImage& image) = 0;
    // What the clipboard holds as a bitmap; a null image when it holds none.
    virtual QImage image() const = 0;
};

class qt_clipboard : public clipboard_service {
public:
    void set_image(const QImage& image) override;
    QImage image() const override;
};

// A clipboard of the program's own, for tests.
class memory_clipboard : public clipboard_service {
public:
    void set_image(const QImage& image) override { image_ = image; }
    QImage image() const override { return image_; }

private:
    QImage image_;
};

class printer_service {
public:
    virtual ~printer_service() = default;
    // Asks for a printer (or a PDF file) and paints the document page by
    // page; false when the user cancelled. `paint` gets the printer and
    // returns after drawing every page (calling newPage between pages).
    virtual bool print(const QString& title, const std::function<void(QPrinter&)>& paint) = 0;
    // The same on the default printer, without asking; false when there is
    // none. Printers that never ask print as print() does.
    virtual bool print_without_dialog(const QString& title, const std::function<void(QPrinter&)>& paint)
    {
        return print(title, paint);
    }
};

// The print dialog offers no page range (the documents print every page
// they have) and proposes a PDF file named after the title in the folder
// `pdf_folder` gives at that moment (none: the dialog's own choice).
class qt_printer : public printer_service {
public:
    explicit qt_printer(std::function<std::string()> pdf_folder = {}) : pdf_folder_(std::move(pdf_folder)) {}
    bool print(const QString& title, const std::function<void(QPrinter&)>& paint) override;
    bool print_without_dialog(const QString& title, const std::function<void(QPrinter&)>& paint) override;

private:
    std::function<std::string()> pdf_folder_;
};

// Prints straight to a PDF file, no dialog: for tests and for "print to file".
class pdf_printer : public printer_service {
public:
    explicit pdf_printer(QString path) : path_(std::move(path)) {}
    bool print(const QString& title, const std::function<void(QPrinter&)>& paint) override;

private:
    QString path_;
};

} // namespace pellucor
