// The window's sound player and the "Sound" box, the sound caches, and the hidden start
// button's game start.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/checkbox.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "game/game_fixture.h"
#include "game/reversi.h"
#include "support/fake_platform.h"

namespace {

namespace fs = std::filesystem;

using SoundTest = GameTest;

TEST_F(SoundTest, SoundNumbersPickTheirEffects) {
  struct Row {
    Integer kind;
    std::vector<Integer> played;
  };
  const Row rows[] = {
      {2, {174}}, {3, {170}}, {4, {172}}, {7, {168}}, {8, {168}}, {9, {168}},
      {0, {}},    {1, {}},    {5, {}},    {6, {}},    {10, {}},   {-1, {}},  {99, {}},
  };
  for (const Row& row : rows) {
    fake::ClearRecords();
    window().MP_Sound(row.kind);
    EXPECT_EQ(fake::PlayedSounds(), row.played) << "sound number " << row.kind;
  }
}

TEST_F(SoundTest, SoundBoxSwitchesTheEffectsOffAndOn) {
  auto& box = ControlByName<CheckBox>(window(), "CheckBox1");
  ASSERT_TRUE(box.Value());

  box.SetValue(false);
  EXPECT_EQ(global::Pref->SoundCheck, 0);
  ASSERT_NO_FATAL_FAILURE(play("d3"));
  for (Integer kind : {2, 3, 4, 7}) window().MP_Sound(kind);
  EXPECT_TRUE(fake::PlayedSounds().empty());

  box.SetValue(true);
  EXPECT_EQ(global::Pref->SoundCheck, 1);
  ASSERT_NO_FATAL_FAILURE(play("c3"));
  EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{170}) << "the next flip is heard";
}

// The flip sound's cache holds what its first successful fetch found for the whole process,
// so this test needs a process in which no flip has been heard yet (CTest runs each test in
// its own).
TEST_F(SoundTest, FlipSoundIsFetchedOnceFoundAndNeverWhileSoundIsOff) {
  const fs::path folder = fs::path(testing::TempDir()) / "vantorelle-sounds";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path shipped = fs::path(ResourcesDirectory()) / "170.wav";
  fake::SetResourcesDirectory(folder.string());

  // Missing: nothing plays (unless an earlier test of this process has filled the cache).
  window().MP_Sound(3);
  if (!fake::PlayedSounds().empty()) {
    fake::SetResourcesDirectory(std::nullopt);
    GTEST_SKIP() << "the flip sound was fetched earlier in this process";
  }

  // Asked for while sound is off, a sound that is there must not be fetched: once it is gone
  // again, the next request with sound on finds nothing.
  fs::copy_file(shipped, folder / "170.wav");
  global::Pref->SoundCheck = 0;
  window().MP_Sound(3);
  fs::remove(folder / "170.wav");
  global::Pref->SoundCheck = 1;
  window().MP_Sound(3);
  EXPECT_TRUE(fake::PlayedSounds().empty()) << "sound off fetched the sound";

  fs::copy_file(shipped, folder / "170.wav");
  window().MP_Sound(3);
  EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{170}) << "a missing sound is looked for again";

  fs::remove(folder / "170.wav");
  window().MP_Sound(3);
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{170, 170})) << "a found sound is kept";

  fake::SetResourcesDirectory(std::nullopt);
  fs::remove_all(folder);
}

TEST_F(SoundTest, HiddenStartButtonStartsAGameWithRandomSides) {
  game().p_JibunName = "Me";
  game().p_aiteName = "You";
  EXPECT_TRUE(window().StartButtonCanvas_MouseDown(0, 0));

  const Integer mine = game().p_JibunPiece;
  ASSERT_TRUE(mine == 1 || mine == 2) << mine;
  EXPECT_EQ(messageLine(), std::string(mine == 2 ? "Me" : "You") + "の先番です");
  EXPECT_EQ(panelText().substr(0, 2), "\r\r") << "the game start writes the panel afresh";
  EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{174});
  EXPECT_EQ(cell(SquareIndex("d3")).PlayPieceColor, 2);
}

}  // namespace
