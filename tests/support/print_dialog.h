#pragma once
// The print dialog as the user meets it: looked at as it shows, then
// cancelled.
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QString>
#include <QTimer>

namespace pellucor::test {

struct seen_print_dialog {
    bool shown = false;
    bool page_range = false;
    bool selection = false;
    bool current_page = false;
    // Qt's group of the page choices (all, a range, the selection).
    bool range_group_shown = false;
    // The file proposed for printing to a PDF file.
    QString pdf_file;
};

class cancel_print_dialog {
public:
    cancel_print_dialog()
    {
        watch_.setInterval(0);
        QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            watch_.stop();
            seen.shown = true;
            seen.page_range = d->testOption(QAbstractPrintDialog::PrintPageRange);
            seen.selection = d->testOption(QAbstractPrintDialog::PrintSelection);
            seen.current_page = d->testOption(QAbstractPrintDialog::PrintCurrentPage);
            if (auto* g = d->findChild<QGroupBox*>(QStringLiteral("gbPrintRange")))
                seen.range_group_shown = !g->isHidden();
            if (auto* f = d->findChild<QLineEdit*>(QStringLiteral("filename")))
                seen.pdf_file = f->text();
            d->reject();
        });
        watch_.start();
    }

    seen_print_dialog seen;

private:
    QTimer watch_;
};

} // namespace pellucor::test
