#include "framework/resources.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "framework/audio/audio_output.h"
#include "framework/audio_module.h"
#include "framework/platform.h"
#include "framework/graphics.h"
#include "framework/install_folders.h"
#include "framework/qt_text.h"

namespace {

const QString* FirstExistingFolder(const QStringList& folders) {
  for (const QString& folder : folders) {
    if (QFileInfo(folder).isDir()) return &folder;
  }
  return nullptr;
}

}  // namespace

std::string ResourcesDirectory() {
  if (std::optional<std::string> folder = CurrentPlatform().ResourcesFolder()) return *folder;
  const QStringList candidates = CandidateFolders(InstalledPart::Resources);
  const QString* found = FirstExistingFolder(candidates);
  // None is there: every resource is missing, from the first place looked.
  return toStdString(found ? *found : candidates.front());
}

void ReportMissingResources() {
  if (CurrentPlatform().ResourcesFolder()) return;
  const QStringList candidates = CandidateFolders(InstalledPart::Resources);
  if (FirstExistingFolder(candidates)) return;
  std::fprintf(stderr, "vantorelle: resources not found (looked in %s)\n",
               candidates.join(QStringLiteral(", ")).toLocal8Bit().constData());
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

// The first look-up of the audio output loads the audio module, and with it Qt Multimedia,
// whose backend connects to the sound server: a good part of the start-up with no server to
// find, more with one, and as long as a server that does not answer keeps it. The program's
// first sound is asked for while its window is still being built; so the look-up waits until
// a shown window has been painted and the event loop is then idle, or a second has passed
// (for a window that never gets on screen). The sound asked for last in the meantime plays
// then. A window that is exposed is not yet painted: its paint may wait for an update
// request, and a look-up made in between keeps the first paint waiting for the module (the
// start-up benchmark times that paint).
enum class OutputState { NotLookedUp, Waiting, LookedUp };
OutputState g_outputState = OutputState::NotLookedUp;
Sound* g_waitingSound = nullptr;
std::function<void()> g_startWaitingSound;

constexpr int kLookUpBoundMs = 1000;

void LookUpAudioOutput() {
  if (g_outputState != OutputState::Waiting) return;
  g_outputState = OutputState::LookedUp;
  if (std::exchange(g_waitingSound, nullptr)) g_startWaitingSound();
}

// Sees the first paint of a shown window, then the event loop about to wait for more events,
// and looks the output up on the loop's next turn.
class FirstPaintThenIdle : public QObject {
 public:
  explicit FirstPaintThenIdle(QCoreApplication* app) : QObject(app) { app->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->isVisible()) {
      QCoreApplication::instance()->removeEventFilter(this);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FirstPaintThenIdle::whenIdle);
      }
    }
    return false;
  }

 private:
  void whenIdle() {
    // Not inside the dispatcher's own call: a timer due now wakes the loop for it.
    QTimer::singleShot(0, QCoreApplication::instance(), LookUpAudioOutput);
    deleteLater();
  }
};

void LookUpAudioOutputLater() {
  g_outputState = OutputState::Waiting;
  QCoreApplication* app = QCoreApplication::instance();
  QTimer::singleShot(kLookUpBoundMs, app, LookUpAudioOutput);
  new FirstPaintThenIdle(app);  // the application owns it until it is done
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
      // Without the module there is no output; without a server or a device its voices are
      // silent.
      audio::Output* output = LoadAudioModule();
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

std::shared_ptr<Picture> ResourceFork::GetPicture(Integer id) {
  QImageReader reader(resourcePath(id, "png"), "png");
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  // Premultiplied, as a picture keeps its pixels for drawing; converted in place.
  return std::make_shared<Picture>(std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
