#include "framework/resources.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/audio/audio_output.h"
#include "framework/audio_module.h"
#include "framework/platform.h"
#include "framework/graphics.h"
#include "framework/png_reader.h"
#include "framework/qt_text.h"

std::string ResourcesDirectory() {
  if (std::optional<std::string> folder = CurrentPlatform().ResourcesFolder()) return *folder;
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
  std::unique_ptr<audio::Voice> voice;  // made at the first play on an output
};

namespace {

// The first look-up of the audio output loads the audio module and starts Qt's audio
// backend, which connects to the sound server: some milliseconds with a server, one to find
// there is none, and as long as a server that does not answer keeps it. A program's first
// sound is often asked for while its window is still being built; so the look-up waits until
// the shown windows are on screen and painted and the event loop is idle, or a second has
// passed (for a window that never gets on screen). The sound asked for last in the meantime
// plays then.
enum class OutputState { NotLookedUp, Waiting, LookedUp };
OutputState g_outputState = OutputState::NotLookedUp;
Sound* g_waitingSound = nullptr;
std::function<void()> g_startWaitingSound;

constexpr int kLookUpBoundMs = 1000;

bool WindowsAreOnScreen() {
  bool exposed = false;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible() && !window->isExposed()) return false;
    exposed = exposed || window->isExposed();
  }
  return exposed;
}

void LookUpAudioOutput() {
  if (g_outputState != OutputState::Waiting) return;
  g_outputState = OutputState::LookedUp;
  if (std::exchange(g_waitingSound, nullptr)) g_startWaitingSound();
}

void LookUpAudioOutputLater() {
  g_outputState = OutputState::Waiting;
  QCoreApplication* app = QCoreApplication::instance();
  QTimer::singleShot(kLookUpBoundMs, app, LookUpAudioOutput);
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  auto connection = std::make_shared<QMetaObject::Connection>();
  auto whenIdle = [connection, app] {
    if (g_outputState != OutputState::Waiting) {
      QObject::disconnect(*connection);
    } else if (WindowsAreOnScreen()) {
      QObject::disconnect(*connection);
      // Not inside the dispatcher's own call: a timer due now wakes the loop for it.
      QTimer::singleShot(0, app, LookUpAudioOutput);
    }
  };
  *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, app, whenIdle);
}

}  // namespace

Sound::Sound(Integer resourceId, std::vector<char> pcm, int sampleRate, int channels)
    : impl_(std::make_unique<Impl>()), id_(resourceId) {
  impl_->pcm = std::move(pcm);
  impl_->rate = sampleRate;
  impl_->channels = channels;
}

Sound::~Sound() {
  if (g_waitingSound == this) g_waitingSound = nullptr;
}

void Sound::Play() { CurrentPlatform().PlaySound(*this); }

void Sound::startOnOutput() {
  auto start = [this] {
    if (!impl_->voice) {
      // Without a sound server (a test run, a machine without sound) there is no output.
      audio::Output* output = AudioOutputIfAny();
      if (!output) return;
      impl_->voice = output->NewVoice(impl_->pcm.data(), impl_->pcm.size(), impl_->rate, impl_->channels);
      if (!impl_->voice) return;
    }
    impl_->voice->Start();
  };
  if (g_outputState == OutputState::LookedUp) {
    start();
    return;
  }
  if (!QCoreApplication::instance()) return;
  g_waitingSound = this;
  g_startWaitingSound = start;
  if (g_outputState == OutputState::NotLookedUp) LookUpAudioOutputLater();
}

void Sound::Stop() {
  if (g_waitingSound == this) g_waitingSound = nullptr;
  if (impl_->voice) impl_->voice->Stop();
}

namespace {

// A picture stored as its pixels (<id>.pix): "VPIX", its width and its height as 32-bit
// little-endian numbers, then its rows top to bottom, each pixel a 32-bit little-endian
// premultiplied ARGB value. That is the layout the picture is drawn from on this byte order,
// so the file is mapped and drawn from the mapping: nothing is decoded or copied, however
// large the picture. The answer is null when there is no such file, and empty when there is
// one whose size is not what its header says.
constexpr std::size_t kPixHeaderSize = 12;
constexpr std::uint32_t kPixLargestSide = 32767;

void unmapPixels(void* info) {
  auto* file = static_cast<std::pair<void*, std::size_t>*>(info);
  munmap(file->first, file->second);
  delete file;
}

std::optional<QImage> readPixFile(const QString& path) {
  const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  void* mapped = MAP_FAILED;
  std::size_t size = 0;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= static_cast<off_t>(kPixHeaderSize)) {
    size = static_cast<std::size_t>(status.st_size);
    mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  close(fd);
  if (mapped == MAP_FAILED) return QImage();
  const auto* bytes = static_cast<const uchar*>(mapped);
  const std::uint32_t width = qFromLittleEndian<std::uint32_t>(bytes + 4);
  const std::uint32_t height = qFromLittleEndian<std::uint32_t>(bytes + 8);
  if (std::memcmp(bytes, "VPIX", 4) != 0 || width == 0 || height == 0 || width > kPixLargestSide ||
      height > kPixLargestSide || size != kPixHeaderSize + std::size_t{width} * height * 4) {
    munmap(mapped, size);
    return QImage();
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  const qsizetype rowBytes = static_cast<qsizetype>(width) * 4;
  if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
    // The stored bytes run B, G, R, A: read as RGBA with red and blue swapped, into a copy.
    const QImage stored(bytes + kPixHeaderSize, w, h, rowBytes, QImage::Format_RGBA8888_Premultiplied);
    QImage image = stored.rgbSwapped().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    munmap(mapped, size);
    return image;
  }
  // Read-only pixels: drawing on the picture gives it a copy of its own.
  return QImage(bytes + kPixHeaderSize, w, h, rowBytes, QImage::Format_ARGB32_Premultiplied, unmapPixels,
                new std::pair<void*, std::size_t>(mapped, size));
}

}  // namespace

std::shared_ptr<Picture> ResourceFork::GetPicture(Integer id) {
  if (std::optional<QImage> stored = readPixFile(resourcePath(id, "pix"))) {
    if (stored->isNull()) return nullptr;
    return std::make_shared<Picture>(*stored);
  }
  QFile file(resourcePath(id, "png"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  // Premultiplied already, as the picture keeps its pixels.
  const QImage image = ReadPng(bytes);
  if (image.isNull()) return nullptr;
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
