#pragma once
// Qt's own texts (its standard buttons, file, print and question dialogs)
// in the program's language.

namespace pellucor {

// German when ui_language is 2, from the translations installed with Qt;
// Qt's English otherwise. The translation is held by the application and
// installed once, however often this is asked. False when German was asked
// and no translation of Qt could be found: Qt then speaks English.
bool use_qt_language(int ui_language);

} // namespace pellucor
