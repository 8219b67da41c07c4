// The audio module: plays the framework's sounds on Qt Multimedia's default audio output.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QMediaDevices>

#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/audio/audio_output.h"

namespace {

// Qt 6.4's PulseAudio sink can be called back from the server's thread after it is deleted,
// and the backend is torn down at exit before the sound caches, which are older. So a voice
// keeps its sink and starts it again, and every sink is stopped, never deleted, at the end:
// when the application goes, or at exit just before the backend goes, whichever is first.
// The list is never destroyed, since voices may go after this module's own statics.
class QtVoice;
std::vector<QtVoice*>& voicesWithSinks() {
  static auto* voices = new std::vector<QtVoice*>;
  return *voices;
}
bool g_audioEnded = false;
bool g_exitHandlerRegistered = false;

void EndAudio();

class QtVoice : public audio::Voice {
 public:
  QtVoice(const char* pcm, std::size_t bytes, int sampleRate, int channels)
      : bytes_(pcm, static_cast<qsizetype>(bytes)) {
    format_.setSampleRate(sampleRate);
    format_.setChannelCount(channels);
    format_.setSampleFormat(QAudioFormat::Int16);
  }

  ~QtVoice() override {
    if (!sink_) return;
    std::erase(voicesWithSinks(), this);
    // Once the audio has ended the backend may be gone: the stopped sink is left to the end
    // of the process.
    if (g_audioEnded) (void)sink_.release();
    else sink_->stop();
  }

  void Start() override {
    if (g_audioEnded) return;
    // Without an audio device (a server, a test run) there is nothing to play on.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format_)) return;
    Stop();
    if (sink_ && device_ != device) {
      // Another output is the default now, which is as rare as the user switching it.
      std::erase(voicesWithSinks(), this);
      sink_.reset();
    }
    if (!sink_) {
      sink_ = std::make_unique<QAudioSink>(device, format_);
      device_ = device;
      voicesWithSinks().push_back(this);
    }
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
    // The backend's playing side is made at the first start; registered after it, this
    // handler runs before it is destroyed.
    if (!std::exchange(g_exitHandlerRegistered, true)) std::atexit(EndAudio);
  }

  void Stop() override {
    if (sink_) sink_->stop();
    buffer_.reset();
  }

 private:
  QByteArray bytes_;
  QAudioFormat format_;
  QAudioDevice device_;  // the one the sink plays on
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
};

void EndAudio() {
  if (g_audioEnded) return;
  for (QtVoice* voice : voicesWithSinks()) voice->Stop();
  g_audioEnded = true;
}

class QtOutput : public audio::Output {
 public:
  QtOutput() {
    // Starts the backend, which connects to the sound server, once and here rather than at
    // the first Start.
    (void)QMediaDevices::defaultAudioOutput();
    if (QCoreApplication::instance()) qAddPostRoutine(EndAudio);
  }

  std::unique_ptr<audio::Voice> NewVoice(const char* pcm, std::size_t bytes, int sampleRate,
                                         int channels) override {
    if (sampleRate <= 0 || channels <= 0) return nullptr;
    return std::make_unique<QtVoice>(pcm, bytes, sampleRate, channels);
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) audio::Output* VantorelleAudioOutput(int interfaceVersion) {
  if (interfaceVersion != audio::kInterfaceVersion) return nullptr;
  // Lives to the end of the process, like the module, which is never unloaded.
  static auto* output = new QtOutput;
  return output;
}
