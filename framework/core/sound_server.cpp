#include "framework/core/sound_server.h"

#include <sys/stat.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::optional<std::string> nonEmpty(const SoundServerSurroundings& s, std::string_view name) {
  auto value = s.environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::string firstLine(const std::string& text) {
  const auto end = text.find_first_of("\r\n");
  std::string line = text.substr(0, end);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// The client's own configuration folder: PULSE_CONFIG_PATH, else "pulse" in the user's
// configuration home; empty when neither can be told.
std::string configFolder(const SoundServerSurroundings& s) {
  if (auto path = nonEmpty(s, "PULSE_CONFIG_PATH")) return *path;
  if (auto home = nonEmpty(s, "XDG_CONFIG_HOME")) return *home + "/pulse";
  if (auto home = nonEmpty(s, "HOME")) return *home + "/.config/pulse";
  return {};
}

// Where a server of this user puts its socket: PULSE_RUNTIME_PATH, else "pulse" in the
// runtime folder, else (no runtime folder) a folder named after the machine in the
// client's configuration folder.
std::string runtimeFolder(const SoundServerSurroundings& s) {
  if (auto path = nonEmpty(s, "PULSE_RUNTIME_PATH")) return *path;
  if (auto path = nonEmpty(s, "XDG_RUNTIME_DIR")) return *path + "/pulse";
  const std::string config = configFolder(s);
  if (config.empty()) return {};
  for (const char* idFile : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = s.readText(idFile)) {
      const std::string id = firstLine(*text);
      if (!id.empty()) return config + "/" + id + "-runtime";
    }
  }
  return {};
}

// A "default-server = ..." line with a value, outside comments.
bool namesDefaultServer(const std::string& text) {
  std::size_t next = 0;
  while (next < text.size()) {
    const std::size_t end = std::min(text.find('\n', next), text.size());
    const std::string line = text.substr(next, end - next);
    next = end + 1;
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == ';' || line[start] == '#') continue;
    const auto equals = line.find('=', start);
    if (equals == std::string::npos) continue;
    std::string key = line.substr(start, equals - start);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    if (key != "default-server") continue;
    if (line.find_first_not_of(" \t\r", equals + 1) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

bool SoundServerMayBeReachable(const SoundServerSurroundings& s) {
  if (nonEmpty(s, "PULSE_SERVER")) return true;

  std::vector<std::string> configs;
  if (auto path = nonEmpty(s, "PULSE_CLIENTCONFIG")) {
    configs.push_back(*path);
  } else {
    configs.push_back("/etc/pulse/client.conf");
    if (const std::string folder = configFolder(s); !folder.empty()) configs.push_back(folder + "/client.conf");
  }
  for (const auto& path : configs) {
    if (auto text = s.readText(path); text && namesDefaultServer(*text)) return true;
  }

  std::vector<std::string> sockets = {"/run/pulse/native", "/var/run/pulse/native"};
  if (const std::string folder = runtimeFolder(s); !folder.empty()) sockets.insert(sockets.begin(), folder + "/native");
  for (const auto& socket : sockets) {
    if (s.exists(socket)) return true;
  }

  if (auto path = nonEmpty(s, "PATH")) {
    std::size_t start = 0;
    while (start <= path->size()) {
      const auto end = path->find(':', start);
      const std::string folder = path->substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!folder.empty() && s.exists(folder + "/pulseaudio")) return true;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return false;
}

SoundServerSurroundings ProcessSurroundings() {
  SoundServerSurroundings s;
  s.environment = [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
  s.exists = [](const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
  };
  // C streams rather than C++ ones: this runs in every process that plays a sound, and the
  // C++ streams' locale set-up alone keeps some hundred kilobytes of the library resident.
  s.readText = [](const std::string& path) -> std::optional<std::string> {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
  };
  return s;
}
