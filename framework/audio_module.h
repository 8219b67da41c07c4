#pragma once
// Loading the audio module (framework/audio/), which links Qt Multimedia. Private to the
// framework.

#include <string>

namespace audio {
class Output;
}

// The audio module's output, loaded at the first call and kept. nullptr when the module
// cannot be loaded, which is not tried again. Without a sound server or a device the output
// is there and plays nothing.
audio::Output* LoadAudioModule();

// The module's path: the first of the candidate folders (install_folders.h) that holds it,
// else where it would be in the first of them.
std::string AudioModulePath();
