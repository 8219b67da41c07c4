// Pictures and sounds are found by resource ID; a missing one yields nothing, silently, but
// a program that finds no resources folder at all says so once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "framework/graphics.h"
#include "framework/resources.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

namespace {

TEST(Resources, EveryIdTheProgramAsksForResolves) {
  for (Integer id : {168, 169, 170}) EXPECT_NE(AppResourceFork().GetPicture(id), nullptr) << id;
  for (Integer id : {168, 170, 172, 174}) EXPECT_NE(AppResourceFork().GetSound(id), nullptr) << id;
}

TEST(Resources, PicturesHaveTheirSizesAndPiecesReadByColour) {
  auto white = AppResourceFork().GetPicture(168);
  auto black = AppResourceFork().GetPicture(169);
  auto board = AppResourceFork().GetPicture(170);
  ASSERT_TRUE(white && black && board);
  EXPECT_EQ(white->Width(), 32);
  EXPECT_EQ(black->Height(), 32);
  EXPECT_EQ(board->Width(), 500);
  EXPECT_EQ(board->Height(), 400);
  EXPECT_EQ(qAlpha(board->image().pixel(250, 200)), 255);
  EXPECT_GT(qGray(white->image().pixel(16, 16)), 200);
  EXPECT_LT(qGray(black->image().pixel(16, 16)), 60);
  // Transparent outside the disc, so the green square shows around the piece.
  EXPECT_EQ(qAlpha(white->image().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(black->image().pixel(31, 31)), 0);
}

TEST(Resources, AMissingResourceYieldsNothing) {
  EXPECT_EQ(AppResourceFork().GetPicture(999), nullptr);
  EXPECT_EQ(AppResourceFork().GetSound(171), nullptr);
  QTemporaryDir empty;
  fake::SetResourcesDirectory(empty.path().toStdString());
  EXPECT_EQ(AppResourceFork().GetPicture(168), nullptr);
  EXPECT_EQ(AppResourceFork().GetSound(170), nullptr);
  fake::SetResourcesDirectory(std::nullopt);
}

// An executable copied away from its resources once opened a blank board without a word.
TEST(Resources, AProgramWithoutItsResourcesSaysWhereItLookedAndRunsOn) {
  if (QFileInfo(QStringLiteral(CONFIGURED_RESOURCES_DIR)).isDir()) {
    GTEST_SKIP() << "an install under the configured prefix holds resources";
  }
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QString program = bin + QStringLiteral("/vantorelle");
  ASSERT_TRUE(QFile::copy(QStringLiteral(VANTORELLE_EXECUTABLE), program));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("data")));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setReadChannel(QProcess::StandardError);
  process.start(program, {});
  ASSERT_TRUE(process.waitForStarted(10000));
  // Qt may have its own warnings to give first.
  QByteArray said;
  auto ourLine = [&said]() -> QString {
    for (const QByteArray& line : said.split('\n')) {
      if (line.startsWith("vantorelle: ") && said.contains(line + '\n')) return QString::fromLocal8Bit(line);
    }
    return {};
  };
  while (ourLine().isEmpty() && process.waitForReadyRead(10000)) said += process.readAllStandardError();
  const QString line = ourLine();
  EXPECT_TRUE(line.startsWith(QStringLiteral("vantorelle: resources not found (looked in ") + bin +
                              QStringLiteral("/resources, ")))
      << line.toStdString();
  EXPECT_TRUE(line.endsWith(root.filePath(QStringLiteral("data/vantorelle/resources")) + QLatin1Char(')')))
      << line.toStdString();
  // It goes on to open its window rather than stopping there.
  EXPECT_FALSE(process.waitForFinished(1000));
  process.kill();
  process.waitForFinished(10000);
}

TEST(Resources, BytesThatAreNoWholePngGiveNoPicture) {
  QFile shipped(QString::fromStdString(ResourcesDirectory()) + QStringLiteral("/170.png"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray whole = shipped.readAll();
  const struct {
    const char* name;
    QByteArray bytes;
  } rows[] = {
      {"empty", QByteArray()},
      {"signature alone", whole.left(8)},
      {"cut inside the pixels", whole.left(whole.size() / 2)},
      {"not a PNG", QByteArray("GIF89a............................")},
  };
  QTemporaryDir folder;
  fake::SetResourcesDirectory(folder.path().toStdString());
  for (const auto& row : rows) {
    QFile file(folder.path() + QStringLiteral("/500.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(row.bytes);
    file.close();
    EXPECT_EQ(AppResourceFork().GetPicture(500), nullptr) << row.name;
  }
  fake::SetResourcesDirectory(std::nullopt);
}

TEST(Resources, PlayingWithoutAnAudioDeviceIsSilentAndRecorded) {
  fake::ClearRecords();
  auto flip = AppResourceFork().GetSound(170);
  ASSERT_NE(flip, nullptr);
  flip->Play();
  flip->Play();
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{170, 170}));
}

// The audio module is found beside the executable and plays a sound again, stops it and
// lets it go without a device, and at exit after the backend, as the sound caches do.
TEST(Resources, SoundsPlayThroughTheAudioModule) {
  ASSERT_TRUE(support::LoadAudioModule());
  fake::ClearRecords();
  static std::shared_ptr<Sound> kept = AppResourceFork().GetSound(174);
  auto flip = AppResourceFork().GetSound(170);
  ASSERT_TRUE(kept && flip);
  kept->Play();
  flip->Play();
  support::RunEventLoopUntil([] { return false; }, 1200);
  flip->Play();
  flip->Stop();
  flip.reset();
  kept->Play();
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{174, 170, 170, 174}));
}

}  // namespace
