#pragma once
// Loading the audio module (framework/audio/), which links Qt Multimedia. Private to the
// framework.

#include <string>

namespace audio {
class Output;
}

// The audio module's output. It is loaded at the first call that finds that a sound server
// may be reached, and kept; until then every call looks again (a server may start later),
// and nullptr is returned. A module that cannot be loaded is not tried again.
audio::Output* AudioOutputIfAny();

// Loads the module whatever the sound server (for tests); nullptr when it cannot be loaded.
audio::Output* LoadAudioModule();

// Where the module is looked for: beside the executable first, then in the installed
// library folder.
std::string AudioModulePath();
