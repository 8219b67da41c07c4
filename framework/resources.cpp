#include "framework/resources.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMediaDevices>
#include <cstring>

#include "framework/framework_state.h"
#include "framework/graphics.h"
#include "framework/qt_text.h"

std::string ResourcesDirectory() {
  if (State().resourcesOverride) return *State().resourcesOverride;
  QString besideExecutable = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
  if (QDir(besideExecutable).exists()) return toStdString(besideExecutable);
  return VANTORELLE_SHARE_DIR "/resources";
}

namespace {

QString resourcePath(Integer id, const char* extension) {
  return toQString(ResourcesDirectory()) + QStringLiteral("/%1.%2").arg(id).arg(QLatin1String(extension));
}

std::uint32_t le32(const char* p) {
  return static_cast<std::uint8_t>(p[0]) | (static_cast<std::uint8_t>(p[1]) << 8) |
         (static_cast<std::uint8_t>(p[2]) << 16) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24);
}
std::uint16_t le16(const char* p) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | (static_cast<std::uint8_t>(p[1]) << 8));
}

// Reads a 16-bit PCM WAV file's samples; false for anything else.
bool parseWav(const QByteArray& file, std::vector<char>& pcm, int& rate, int& channels) {
  if (file.size() < 12 || std::memcmp(file.constData(), "RIFF", 4) != 0 ||
      std::memcmp(file.constData() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  qsizetype at = 12;
  while (at + 8 <= file.size()) {
    const char* chunk = file.constData() + at;
    std::uint32_t size = le32(chunk + 4);
    qsizetype body = at + 8;
    if (body + static_cast<qsizetype>(size) > file.size()) size = static_cast<std::uint32_t>(file.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      const char* fmt = file.constData() + body;
      if (le16(fmt) != 1 || le16(fmt + 14) != 16) return false;
      channels = le16(fmt + 2);
      rate = static_cast<int>(le32(fmt + 4));
      haveFormat = channels > 0 && rate > 0;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
      pcm.assign(file.constData() + body, file.constData() + body + size);
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace

struct Sound::Impl {
  std::vector<char> pcm;
  int rate = 0;
  int channels = 0;
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> buffer;
  QByteArray bytes;
};

Sound::Sound(Integer resourceId, std::vector<char> pcm, int sampleRate, int channels)
    : impl_(std::make_unique<Impl>()), id_(resourceId) {
  impl_->pcm = std::move(pcm);
  impl_->rate = sampleRate;
  impl_->channels = channels;
  impl_->bytes = QByteArray(impl_->pcm.data(), static_cast<qsizetype>(impl_->pcm.size()));
}

Sound::~Sound() {
  if (impl_->sink) impl_->sink->stop();
}

void Sound::Play() {
  State().soundLog.push_back(id_);
  // Without an audio device (a server, a test run) there is nothing to play on.
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(impl_->rate);
  format.setChannelCount(impl_->channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  Stop();
  impl_->buffer = std::make_unique<QBuffer>(&impl_->bytes);
  impl_->buffer->open(QIODevice::ReadOnly);
  impl_->sink = std::make_unique<QAudioSink>(device, format);
  impl_->sink->start(impl_->buffer.get());
}

void Sound::Stop() {
  if (impl_->sink) {
    impl_->sink->stop();
    impl_->sink.reset();
  }
  impl_->buffer.reset();
}

std::shared_ptr<Picture> ResourceFork::GetPicture(Integer id) {
  QImage image;
  if (!image.load(resourcePath(id, "png"), "PNG")) return nullptr;
  return std::make_shared<Picture>(image);
}

std::shared_ptr<Sound> ResourceFork::GetSound(Integer id) {
  QFile file(resourcePath(id, "wav"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  std::vector<char> pcm;
  int rate = 0, channels = 0;
  if (!parseWav(file.readAll(), pcm, rate, channels)) return nullptr;
  return std::make_shared<Sound>(id, std::move(pcm), rate, channels);
}

ResourceFork& AppResourceFork() {
  static ResourceFork fork;
  return fork;
}
