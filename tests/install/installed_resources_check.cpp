// Run from <prefix>/bin of an install to a prefix other than the configured one (see
// install_and_check.cmake): the resources folder and the audio module must be found under
// that prefix, and every resource the program asks for must read. Prints what it found and
// exits with 1 on any fault.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <string>

#include "framework/audio_module.h"
#include "framework/resources.h"

namespace {

int g_faults = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok   " : "FAULT", what.c_str());
  if (!ok) ++g_faults;
}

bool SameFile(const std::string& found, const QString& expected) {
  const QString canonical = QFileInfo(expected).canonicalFilePath();
  return !canonical.isEmpty() && QFileInfo(QString::fromStdString(found)).canonicalFilePath() == canonical;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString prefix = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));

  const std::string resources = ResourcesDirectory();
  Check(SameFile(resources, prefix + QStringLiteral("/" INSTALLED_RESOURCES)), "resources in " + resources);
  const std::string module = AudioModulePath();
  Check(SameFile(module, prefix + QStringLiteral("/" INSTALLED_MODULE)), "audio module at " + module);

  for (Integer id : {168, 169, 170}) {
    Check(AppResourceFork().GetPicture(id) != nullptr, "picture " + std::to_string(id));
  }
  for (Integer id : {168, 170, 172, 174}) {
    Check(AppResourceFork().GetSound(id) != nullptr, "sound " + std::to_string(id));
  }
  return g_faults == 0 ? 0 : 1;
}
