/*
 * Shows message boxes and file dialogs and opens documents with the desktop. Each call first moves
 * itself to the GUI thread and waits there for the answer. Before a dialog is built,
 * use_qt_language sets Qt's own texts to the language that language_ reports. The file dialogs
 * share make_dialog, which turns a file_request and its "|"-separated filter into Qt settings.
 */
#include "platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "platform/dialog_texts.h"
#include "platform/qt_gui_thread.h"
#include "platform/qt_translations.h"

namespace pellucor {

msg_answer qt_dialogs::message(const std::string& text, msg_buttons buttons)
{
    // From another thread the same call runs again on the GUI thread and blocks this one until the
    // box closes, so capturing text and buttons by reference holds.
    if (!in_gui_thread())
        return on_gui_thread([&] { return message(text, buttons); });
    QString t = QString::fromStdString(text);
    // "\r\n" is replaced first, so a Windows line break becomes one break rather than two.
    t.replace("\r\n", "\n").replace('\r', '\n');
    // Qt's own texts in the language of the message, before the box makes
    // its buttons; our names for them only where Qt has no translation.
    const int lang = language_ ? language_() : 0;
    const bool qt_speaks = use_qt_language(lang);
    // parent_ is a QPointer, so a deleted parent reads as null and the box falls back to the
    // active window.
    QMessageBox box(parent_ ? parent_.data() : QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(t);
    switch (buttons) {
    case msg_buttons::ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case msg_buttons::yes_no:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        break;
    case msg_buttons::yes_no_cancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    }
    // Buttons the chosen set lacks come back null from button() and are skipped, so naming Cancel
    // on a yes/no box does nothing.
    auto name = [&](QMessageBox::StandardButton which, const text_pair& text) {
        if (QAbstractButton* b = box.button(which))
            b->setText(QString::fromUtf8(pick(text, lang).c_str()));
    };
    // Only language 2 has its own button names here, used when use_qt_language could not install
    // Qt's translation.
    if (lang == 2 && !qt_speaks) {
        name(QMessageBox::Yes, dialog_texts::yes);
        name(QMessageBox::No, dialog_texts::no);
        name(QMessageBox::Cancel, dialog_texts::cancel);
    }
    int r = box.exec();
    // exec returns the standard button pressed; any other value, Ok included, is reported as ok.
    if (r == QMessageBox::Yes)
        return msg_answer::yes;
    if (r == QMessageBox::No)
        return msg_answer::no;
    if (r == QMessageBox::Cancel)
        return msg_answer::cancel;
    return msg_answer::ok;
}

QStringList qt_dialogs::qt_filters(const std::string& filter)
{
    // Parts pair up as description then pattern: "Pictures|*.png;*.bmp" gives "Pictures (*.png
    // *.bmp)". A description that already has a bracket is kept as it is, and a last unpaired part
    // is dropped.
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(';', ' ');
        if (!desc.contains('('))
            desc += " (" + pattern + ")";
        out << desc;
    }
    // With no complete pair the dialog still needs one filter.
    if (out.isEmpty())
        out << "All Files (*)";
    return out;
}

namespace {
QFileDialog* make_dialog(QWidget* parent, const file_request& r, bool save)
{
    auto* d = new QFileDialog(parent, QString::fromStdString(r.title));
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = qt_dialogs::qt_filters(r.filter);
    d->setNameFilters(filters);
    // filter_index counts from 1; 0 or an index past the list leaves Qt's default selection.
    int idx = r.filter_index - 1;
    if (idx >= 0 && idx < filters.size())
        d->selectNameFilter(filters[idx]);
    if (!r.default_ext.empty())
        d->setDefaultSuffix(QString::fromStdString(r.default_ext));
    if (!r.overwrite_prompt)
        d->setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.initial_folder.empty())
        d->setDirectory(QString::fromStdString(r.initial_folder));
    if (!r.file_name.empty())
        d->selectFile(QString::fromStdString(r.file_name));
    return d;
}
} // namespace

std::optional<std::string> qt_dialogs::save_file(const file_request& request)
{
    if (!in_gui_thread())
        return on_gui_thread([&] { return save_file(request); });
    (void)use_qt_language(language_ ? language_() : 0);
    std::unique_ptr<QFileDialog> d(make_dialog(parent_, request, true));
    // Cancelling, or accepting with nothing selected, gives nullopt; the unique_ptr deletes the
    // dialog either way.
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(d->selectedFiles().first().toStdString());
}

std::optional<std::string> qt_dialogs::open_file(const file_request& request)
{
    if (!in_gui_thread())
        return on_gui_thread([&] { return open_file(request); });
    (void)use_qt_language(language_ ? language_() : 0);
    std::unique_ptr<QFileDialog> d(make_dialog(parent_, request, false));
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(d->selectedFiles().first().toStdString());
}

bool qt_desktop::open_document(const std::string& path)
{
    if (!in_gui_thread())
        return on_gui_thread([&] { return open_document(path); });
    QString p = QString::fromStdString(path);
    // A missing file gives false without asking the desktop. Otherwise the result is whether the
    // desktop could open it, with a relative path made absolute for the file URL.
    if (!QFileInfo::exists(p))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()));
}

} // namespace pellucor
