#pragma once

class QApplication;

// What the program sets up before its window opens: Qt's own texts (the
// text boxes' context menu and the like) in Russian, when the translation
// is installed.
void prepareApplication(QApplication &application);
