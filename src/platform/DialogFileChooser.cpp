#include "FileChooser.h"

#include <QFileDialog>

namespace lumeport {

QString DialogFileChooser::ChooseFile(const QString& title, const QString& startFolder,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(window_, title, startFolder, filter);
}

} // namespace lumeport
