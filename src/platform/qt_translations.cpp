/*
 * Installs or removes a German Qt translation on the application and finds it again by object
 * name, so repeated calls never stack translators.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace pellucor {

namespace {
const char* const translator_name = "pellucor_qt_translations";
} // namespace

bool use_qt_language(int ui_language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto* installed = app->findChild<QTranslator*>(QString::fromLatin1(translator_name), Qt::FindDirectChildrenOnly);
    // Any language other than 2 removes the translation; deleting null does nothing.
    if (ui_language != 2) {
        // A translator removes itself from the application as it goes.
        delete installed;
        return true;
    }
    if (installed)
        return true;
    auto german = std::make_unique<QTranslator>(app);
    german->setObjectName(QString::fromLatin1(translator_name));
    // On a failed load the unique_ptr deletes the translator, and false tells the caller that Qt's
    // texts stay untranslated.
    if (!german->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(german.release());
    return true;
}

} // namespace pellucor
