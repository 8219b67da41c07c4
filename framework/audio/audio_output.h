#pragma once
// What the framework asks of its audio module: the library that plays sounds through Qt
// Multimedia, loaded only when the first sound is to be played, so that a program that plays
// none never loads Qt Multimedia and the sound server's client. No Qt type crosses this
// interface; the framework and the module are built together, by the same compiler.

#include <cstddef>
#include <memory>

namespace audio {

// Changes whenever the classes below change, so that a module left from another build is
// refused rather than called through a wrong table.
inline constexpr int kInterfaceVersion = 1;

// One sound's samples on the audio output. Start plays them from the beginning, cutting off
// a play still going on; without a device, or with one that cannot play the format, it
// plays nothing.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class Output {
 public:
  virtual ~Output() = default;
  // A voice for 16-bit PCM samples; the voice keeps its own copy of them.
  virtual std::unique_ptr<Voice> NewVoice(const char* pcm, std::size_t bytes, int sampleRate,
                                          int channels) = 0;
};

}  // namespace audio

// The module's one entry point, looked up by this name: its output, which lives until the
// process ends, or nullptr when the module was built against another interface version.
extern "C" audio::Output* VantorelleAudioOutput(int interfaceVersion);
inline constexpr const char* kAudioOutputEntryPoint = "VantorelleAudioOutput";
