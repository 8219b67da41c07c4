#pragma once
// Whether a sound server may be reached, decided without connecting to it. Qt Multimedia
// plays on Linux through a PulseAudio server (PipeWire serves the same protocol), and a
// client finds that server by the rules below; when none of them leads anywhere there is no
// audio output, and loading Qt Multimedia only to learn that costs some megabytes and
// milliseconds. The answer errs on the side of "maybe": a socket left by a server that has
// gone, or a daemon that fails to start, makes Qt find no device, which is silence as well.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the decision reads of the process's surroundings, so that tests can give their own.
struct SoundServerSurroundings {
  // An environment variable, nullopt when unset.
  std::function<std::optional<std::string>(std::string_view name)> environment;
  // Whether something (a socket, a file) exists at the path.
  std::function<bool(const std::string& path)> exists;
  // A text file's contents, nullopt when it cannot be read.
  std::function<std::optional<std::string>(const std::string& path)> readText;
};

// True when a server is named (PULSE_SERVER, or default-server in a client.conf), when a
// server's socket exists where a client looks for it (the runtime folder, the legacy one in
// the user's configuration, the system-wide one), or when a client could start the daemon
// itself (a pulseaudio program on the PATH).
bool SoundServerMayBeReachable(const SoundServerSurroundings& surroundings);

// The process's own environment and file system.
SoundServerSurroundings ProcessSurroundings();
