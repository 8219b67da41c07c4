// The audio backend is loaded only when a sound server may be reached: every way a client
// finds its server must count, and a machine with none of them must not.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/core/sound_server.h"

namespace {

// A pretend machine, so that the outcome does not depend on the sockets, files or variables of the
// one running the tests.
struct Machine {
  std::map<std::string, std::string> environment;
  std::set<std::string> paths;                  // sockets and programs that exist
  std::map<std::string, std::string> files;     // readable text files
};

// The functions returned refer to the machine instead of copying it, so it must outlive them; here
// the case table does.
SoundServerSurroundings SurroundingsOf(const Machine& machine) {
  SoundServerSurroundings s;
  s.environment = [&machine](std::string_view name) -> std::optional<std::string> {
    auto it = machine.environment.find(std::string(name));
    // Unset and set to empty stay distinct: a missing variable gives nullopt, an empty one gives
    // "".
    if (it == machine.environment.end()) return std::nullopt;
    return it->second;
  };
  s.exists = [&machine](const std::string& path) {
    // A readable file also exists, so a case need not list it under both paths and files.
    return machine.paths.count(path) > 0 || machine.files.count(path) > 0;
  };
  s.readText = [&machine](const std::string& path) -> std::optional<std::string> {
    auto it = machine.files.find(path);
    if (it == machine.files.end()) return std::nullopt;
    return it->second;
  };
  return s;
}

// The cases lean on these values: HOME leads to the user's client.conf and the legacy folder, and
// PATH decides whether the daemon is found, in /usr/bin but not in /opt/pa/bin.
const std::map<std::string, std::string> kDesktopEnvironment = {
    {"HOME", "/home/u"}, {"PATH", "/usr/local/bin:/usr/bin:/bin"}};
// Covers both comment signs, an unrelated setting and a key without a value; none of them names a
// server.
const std::string kCommentedClientConf =
    "; default-server = tcp:elsewhere\n# default-server = tcp:elsewhere\nautospawn = yes\ndefault-server =\n";

struct Case {
  const char* name;
  Machine machine;
  bool reachable;
};

TEST(SoundServer, EveryWayToTheServerCountsAndNoneMeansNone) {
  // Copies the desktop environment and adds or replaces entries, leaving the shared map unchanged
  // for the other cases.
  auto with = [](std::map<std::string, std::string> extra) {
    auto environment = kDesktopEnvironment;
    for (auto& [key, value] : extra) environment[key] = value;
    return environment;
  };
  // Most cases add one thing to a bare desktop, so a failure points at one way of finding the
  // server. Some details matter: the machine id "abc123\n" must lose its line end to give the
  // folder abc123-runtime, and a default-server line may be indented or have no blanks around its
  // equals sign. The negative cases with a runtime path or PULSE_CLIENTCONFIG do contain a socket
  // or a server name, but in a place that the variable rules out.
  const Case cases[] = {
      {"nothing at all", {kDesktopEnvironment, {}, {}}, false},
      {"empty environment", {{}, {}, {}}, false},
      {"server named in the environment", {with({{"PULSE_SERVER", "tcp:box:4713"}}), {}, {}}, true},
      {"an empty server name names none", {with({{"PULSE_SERVER", ""}}), {}, {}}, false},
      {"socket in the runtime folder",
       {with({{"XDG_RUNTIME_DIR", "/run/user/1000"}}), {"/run/user/1000/pulse/native"}, {}}, true},
      {"socket in a folder of its own",
       {with({{"PULSE_RUNTIME_PATH", "/srv/pa"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}), {"/srv/pa/native"}, {}},
       true},
      {"the runtime folder's socket is not looked for when a folder of its own is named",
       {with({{"PULSE_RUNTIME_PATH", "/srv/pa"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}),
        {"/run/user/1000/pulse/native"}, {}},
       false},
      {"system-wide server", {kDesktopEnvironment, {"/run/pulse/native"}, {}}, true},
      {"system-wide server under /var/run", {kDesktopEnvironment, {"/var/run/pulse/native"}, {}}, true},
      {"legacy folder named after the machine, without a runtime folder",
       {kDesktopEnvironment, {"/home/u/.config/pulse/abc123-runtime/native"}, {{"/etc/machine-id", "abc123\n"}}},
       true},
      {"legacy folder under the configuration home",
       {with({{"XDG_CONFIG_HOME", "/cfg"}}), {"/cfg/pulse/abc123-runtime/native"},
        {{"/var/lib/dbus/machine-id", "abc123"}}},
       true},
      {"daemon a client may start", {kDesktopEnvironment, {"/usr/bin/pulseaudio"}, {}}, true},
      {"a daemon off the PATH cannot be started", {kDesktopEnvironment, {"/opt/pa/bin/pulseaudio"}, {}}, false},
      {"server named in the system's client.conf",
       {kDesktopEnvironment, {}, {{"/etc/pulse/client.conf", "autospawn = no\n  default-server = unix:/tmp/pa\n"}}},
       true},
      {"server named in the user's client.conf",
       {kDesktopEnvironment, {}, {{"/home/u/.config/pulse/client.conf", "default-server=tcp:box"}}}, true},
      {"client.conf given in the environment replaces the others",
       {with({{"PULSE_CLIENTCONFIG", "/tmp/mine.conf"}}), {},
        {{"/tmp/mine.conf", kCommentedClientConf}, {"/etc/pulse/client.conf", "default-server = tcp:box\n"}}},
       false},
      {"comments and an empty value name no server",
       {kDesktopEnvironment, {}, {{"/etc/pulse/client.conf", kCommentedClientConf}}}, false},
  };
  for (const Case& c : cases) {
    // The surroundings are a temporary that lives until the call returns, and the machine they
    // refer to lives in the table.
    EXPECT_EQ(SoundServerMayBeReachable(SurroundingsOf(c.machine)), c.reachable) << c.name;
  }
}

}  // namespace
