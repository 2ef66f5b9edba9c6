/*
 * Shows the desktop's open and save dialogs over the window given to setWindow, or with no parent
 * when none was set; each returns the dialog's path, empty when cancelled.
 */
#include "FileChooser.h"

#include <QFileDialog>

namespace lumeport {

QString DialogFileChooser::ChooseFile(const QString& title, const QString& startFolder,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(window_, title, startFolder, filter);
}

QString DialogFileChooser::ChooseSaveFile(const QString& title, const QString& suggestedPath,
                                          const QString& filter) {
    return QFileDialog::getSaveFileName(window_, title, suggestedPath, filter);
}

} // namespace lumeport
