/*
 * Builds an ordered list of places to look, those tied to the running executable first, and leaves
 * it to the caller to test which of them exist.
 */
#include "framework/install_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QStringList CandidateFolders(InstalledPart part) {
  const bool resources = part == InstalledPart::Resources;
  QStringList folders;
  if (QCoreApplication::instance()) {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    folders << (resources ? executableFolder + QStringLiteral("/resources") : executableFolder);
    // cleanPath folds any ".." in the joined path, so that it can equal one of the fixed folders
    // as text when duplicates are dropped.
    folders << QDir::cleanPath(executableFolder + QLatin1Char('/') +
                               QString::fromUtf8(resources ? VANTORELLE_RESOURCES_FROM_BINDIR
                                                           : VANTORELLE_MODULE_FROM_BINDIR));
  }
  folders << QString::fromUtf8(resources ? VANTORELLE_RESOURCES_DIR : VANTORELLE_MODULE_DIR);
  if (resources) {
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
      folders << data + QStringLiteral("/vantorelle/resources");
    }
  }
  // The configured prefix is often one of the data folders too (/usr/local/share).
  folders.removeDuplicates();
  return folders;
}
