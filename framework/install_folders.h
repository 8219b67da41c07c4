#pragma once
// Where the parts installed beside the program are looked for. Private to the framework.

#include <QString>
#include <QStringList>

enum class InstalledPart {
  Resources,    // the folder of pictures and sounds
  AudioModule,  // the folder that holds the audio module
};

// The folders where part may be, in the order to look: beside the executable (a build tree);
// where an install puts it relative to the executable, so that the program works under any
// prefix it is installed to; under the prefix configured at build time; and, for the
// resources, the desktop's data folders. Without a QCoreApplication the executable's folder
// is unknown and only the fixed folders are given.
QStringList CandidateFolders(InstalledPart part);
