#pragma once
// Qt's own texts (the file dialogs, the text boxes' context menus, the
// standard buttons) in Czech, as every text of the program is, whatever the
// system's language.

// Installs the translation on the running application; false when the
// translation files are not installed (the texts then stay in English).
bool nacistCeskePrekladyQt();
