// The sound manager on the headless engine: effects by table id on pooled
// objects that come back after their clip's length in real time, the shot
// throttle, the sound and music switches, footsteps, and the two music
// tracks with their own volumes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/data/SoundManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sound/AutoDespawnSound.h"
#include "framework/sound/SoundClipAsset.h"
#include "framework/standin/GameNode.h"
#include "platform/audio/MusicSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/res/ResourcePath.h"
#include "platform/res/Resources.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Sound_soundModel.h"

namespace {

// A mono 16-bit PCM WAV of silence lasting `seconds`.
void WriteWav(const std::filesystem::path& file, float seconds) {
  // The sample count is cut to a whole number before it is doubled, so the data always holds
  // complete two-byte samples: 0.5 s gives 4000 samples and 8000 bytes.
  const uint32_t rate = 8000;
  const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
  std::vector<uint8_t> b;
  auto str = [&](const char* s) { b.insert(b.end(), s, s + 4); };
  // Writes the low `n` bytes of `v`, lowest first, as WAV wants them: 8000 (0x1F40) in four bytes
  // goes out as 40 1F 00 00.
  auto u = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
  // chunk's head, which make 36, and then the samples. The commas run left to right, so the fields
  // land in file order.
  str("RIFF"), u(36 + data, 4), str("WAVE"), str("fmt "), u(16, 4), u(1, 2), u(1, 2), u(rate, 4), u(rate * 2, 4),
      u(2, 2), u(16, 2), str("data"), u(data, 4);
  b.resize(b.size() + data, 0);
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when the function returns.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Clips come from a temporary folder, while volumes and clip names come from the shipped sound
// table, so the ids used in the tests must be real rows. Much of what SetUp changes is static and
// outlives a test, which is why TearDown puts it back.
class SoundManagerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::PlayerPrefs::SetFile({});
    TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    engine::Resources::SetContentRoot(tmp.path());
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(false);
    SoundClipAsset::RegisterLoader();
    WriteWav(tmp / "Sound/arrow_shot2005.wav", 2.0f);
    // Hit sounds use the clip's name with no id behind it: PlayHitted(2004) pools its object under
    // Sound/body_hit, while the shot sound carries its id, as in arrow_shot2005.
    WriteWav(tmp / "Sound/body_hit.wav", 0.5f);
    WriteWav(tmp / "Sound/BG/UI_Bg.wav", 3.0f);
    WriteWav(tmp / "Sound/BG/Battle_Bg.wav", 3.0f);
    for (int i = 1; i <= 7; ++i) WriteWav(tmp / ("Sound/walk/footstep0" + std::to_string(i) + ".wav"), 1.0f);
    Zek::link::GameNode::SoundNode = engine::GameObject::Create("SoundNode");
    musicObj = engine::GameObject::Create("Music");
    Zek::link::GameNode::BackgroundMusic = musicObj->AddComponent<engine::MusicSource>();
  }
  void TearDown() override {
    Zek::link::GameNode::SoundNode = nullptr;
    Zek::link::GameNode::BackgroundMusic = nullptr;
    FrameworkTest::TearDown();
    engine::Resources::Clear();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(true);
    engine::PlayerPrefs::SetFile({});
  }
  SoundManager* Place() {
    auto obj = engine::GameObject::Create("SoundManager");
    return obj->AddComponent<SoundManager>();
  }
  // The cast is unchecked; it holds because SetUp stores a MusicSource in this node, and only
  // until TearDown clears it.
  engine::MusicSource* Music() { return static_cast<engine::MusicSource*>(Zek::link::GameNode::BackgroundMusic.Get()); }

  TempFolder tmp;
  engine::Ref<engine::GameObject> musicObj;
};

TEST_F(SoundManagerTest, ShotSoundsStartAtMostOnceInFourFrames) {
  SoundManager* sm = Place();
  struct Step {
    // Frames to run since the previous step, not since the start.
    int framesBefore;
    int32_t id;
    bool legal;
  };
  // Same frame twice, three frames later, four frames later, another id.
  const std::vector<Step> steps = {{0, 2005, true}, {0, 2005, false}, {3, 2005, false},
                                   {1, 2005, true}, {0, 2004, true},  {0, 2004, false}};
  // The steps fall on frames 0, 0, 3, 4, 4 and 4. Id 2005 is accepted on frame 0 and again on
  // frame 4, so the refusals between do not restart the wait. Id 2004 has a count of its own.
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    Steps(steps[i].framesBefore);
    EXPECT_EQ(sm->IsBulletCreateAudioPlayLegal(steps[i].id), steps[i].legal);
  }
  // The last accepted 2005 was on frame 4, so four more frames open it again. PlayBulletCreate
  // passes through the same throttle, and its second call in one frame gives null.
  Steps(4);
  EXPECT_NE(sm->PlayBulletCreate(2005, {}), nullptr);
  EXPECT_EQ(sm->PlayBulletCreate(2005, {}), nullptr);
}

TEST_F(SoundManagerTest, PooledObjectComesBackAfterTheClipEvenWhilePaused) {
  SoundManager* sm = Place();
  engine::Ref<engine::GameObject> first = sm->PlayBulletCreate(2005, {1, 2, 3});
  ASSERT_NE(first, nullptr);
  // The object is named after the clip's full resource path, which is also the key of its pool in
  // soundObjDic.
  EXPECT_EQ(first->name(), "Sound/arrow_shot2005");
  auto* source = first->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  // No volume was passed, so the one from the table row applies.
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_EQ(first->transform()->position(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(first->transform()->parent(), Zek::link::GameNode::SoundNode->transform());

  // With the time scale at zero only real time moves on, so a return counted in game time would
  // never come. The clip lasts 2 s: 110 frames fall short of it, and 125 reach about 2.08 s.
  engine::Time::SetTimeScale(0);
  Steps(110);  // about 1.8 s
  EXPECT_TRUE(first->activeSelf());
  Steps(15);  // past 2 s of real time
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(sm->soundObjDic["Sound/arrow_shot2005"].size(), 1u);
  engine::Time::SetTimeScale(1);

  Steps(4);
  // The same object is taken from the pool, and its volume must be set anew or it would still play
  // at 0.7.
  engine::Ref<engine::GameObject> again = sm->PlayBulletCreate(2005, {}, 0.3f);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_FLOAT_EQ(again->GetComponent<engine::AudioSource>()->volume(), 0.3f);
}

TEST_F(SoundManagerTest, HittedVolumeRowsAndMissingClips) {
  SoundManager* sm = Place();
  struct Case {
    float volume;
    float expected;
  };
  // A negative volume means the table row's own, here 0.6; 0.2 is taken as given. Both plays fall
  // in one frame and both succeed, so hits are not held back as shots are.
  for (const Case& c : {Case{-1, 0.6f}, Case{0.2f, 0.2f}}) {
    SCOPED_TRACE(c.volume);
    auto obj = sm->PlayHitted(2004, {}, c.volume);
    ASSERT_NE(obj, nullptr);
    EXPECT_FLOAT_EQ(obj->GetComponent<engine::AudioSource>()->volume(), c.expected);
  }
  LogCapture log;
  EXPECT_EQ(sm->PlayHitted(99999, {}, 1), nullptr);  // no row
  EXPECT_EQ(sm->PlayEntityDead(2001, {}), nullptr);  // no clip: not cached
  EXPECT_EQ(sm->soundDictionary.count("Sound/hero_dead2001"), 0u);
  // Two memories could hide the new file: the manager's dictionary, which the check above shows
  // holds no entry for the miss, and the engine's list of missing files.
  WriteWav(tmp / "Sound/hero_dead2001.wav", 0.5f);
  // The engine remembers missing files until it hears the content changed.
  engine::ResourcePath::ForgetMisses();
  EXPECT_NE(sm->PlayEntityDead(2001, {}), nullptr);  // looked for again
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndStopsFootsteps) {
  SoundManager* sm = Place();
  sm->SetSound(false);
  // The default passed is the opposite of the expected answer, so false can only come from the
  // stored value.
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Sound", true));
  EXPECT_EQ(sm->PlayUI(2004), nullptr);
  EXPECT_EQ(sm->PlayAudioAttack("x", {}, 1), nullptr);
  EXPECT_EQ(sm->PlayHitted(2004, {}, 1), nullptr);
  // The switch is tested before any clip is loaded, so refused sounds leave the cache empty.
  EXPECT_TRUE(sm->soundDictionary.empty());
  sm->PlayWalk();
  Steps(60);
  EXPECT_FALSE(sm->audioSourceEffect->isPlaying());
  // ChangeSound flips the switch and returns the new state, here off to on, and stores it too.
  EXPECT_TRUE(sm->ChangeSound());
  EXPECT_TRUE(PlayerPrefsEncrypt::GetBool("Sound", false));

  // A new instance reads the stored switches.
  sm->SetSound(false);
  SoundManager* other = Place();
  EXPECT_FALSE(other->GetSound());
}

TEST_F(SoundManagerTest, FootstepsFollowTheBattleClock) {
  SoundManager* sm = Place();
  sm->PlayWalk();
  Steps(30);
  ASSERT_FALSE(sm->walk_path.empty());
  EXPECT_TRUE(sm->audioSourceEffect->isPlaying());
  // Which of the seven steps plays is not fixed, so the test checks the range and then that the
  // path agrees with the number.
  EXPECT_GE(sm->walk_walk, 1);
  EXPECT_LE(sm->walk_walk, 7);
  EXPECT_EQ(sm->walk_path, "walk/footstep0" + std::to_string(sm->walk_walk));
  EXPECT_FLOAT_EQ(sm->audioSourceEffect->volume(), 0.5f);
  sm->StopWalk();
  // After StopWalk the step clock must stand still, so the two readings are compared exactly.
  const float last = sm->walk_Time;
  Steps(60);
  EXPECT_EQ(sm->walk_Time, last);
}

TEST_F(SoundManagerTest, EachMusicTrackPlaysAtItsOwnVolume) {
  SoundManager* sm = Place();
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eMain);
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eBattle);
  EXPECT_EQ(Music()->clip()->name(), "Battle_Bg");
  EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);
  // The main track is cached now; it must not keep the battle volume.
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eMain);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);

  sm->SetMusic(false);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  // Music that is off is silenced by volume, on both ways into a track: from the cache here, and
  // after DeInit has emptied it, through a fresh load.
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eBattle);  // cached, music off
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  sm->DeInit();
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eMain);  // loaded again, music off
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  EXPECT_TRUE(sm->ChangeMusic());
  // Switching back on restores the volume of the current track, the main one, so 1.0 and not 0.5.
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);

  // The clip could still come from the file, from the engine's loaded resources or from the
  // manager's cache, so all three are emptied first.
  std::filesystem::remove(tmp / "Sound/BG/Battle_Bg.wav");
  engine::Resources::Clear();
  sm->DeInit();
  sm->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eBattle);
  EXPECT_FALSE(Music()->isPlaying());  // a missing track stops the music
}

TEST_F(SoundManagerTest, DeInitEmptiesPoolsAndDestroysSoundObjects) {
  SoundManager* sm = Place();
  auto obj = sm->PlayHitted(2004, {}, 1);
  // Forty frames are about 0.67 s, enough for the clip to end. Without the wait the pool would be
  // empty and DeInit would have no pooled object to destroy.
  Steps(40);  // the 0.5 s clip comes back to its pool
  ASSERT_EQ(sm->soundObjDic["Sound/body_hit"].size(), 1u);
  sm->DeInit();
  EXPECT_TRUE(sm->soundDictionary.empty());
  EXPECT_TRUE(sm->soundObjDic.empty());
  EXPECT_TRUE(sm->bulletCreateAudioFrameDict.empty());
  Steps(1);
  // The test never clears `obj`; it compares equal to null because the object behind it is
  // destroyed, which is checked one frame after DeInit.
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(Zek::link::GameNode::SoundNode->transform()->childCount(), 0u);
}

TEST_F(SoundManagerTest, VideoRewardCallsSubscribers) {
  SoundManager* sm = Place();
  sm->videoReward();  // nobody subscribed: nothing
  struct Window {
    int calls = 0;
    void OnReward() { ++calls; }
  } window;
  sm->VideoCallEnergyEvent.Add(engine::Callback<void()>(&window, &Window::OnReward));
  sm->videoReward();
  // One call, not two: the reward raised before anyone subscribed is not kept for later.
  EXPECT_EQ(window.calls, 1);
}

}  // namespace

namespace {

// The shipped content: every sound-table row has its clip under the name the
// id-suffixed effects look for, and both music tracks and the footsteps load.
TEST_F(SoundManagerTest, ContentHoldsEverySoundTheTableNames) {
  // Replaces the temporary folder set by SetUp, so clips now load from the shipped content.
  engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  SoundClipAsset::RegisterLoader();
  SoundManager* sm = Place();
  LogCapture log;
  auto* model = TableTool::LocalModelManager::Instance().Sound_sound();
  ASSERT_NE(model, nullptr);
  // Without this check an empty table would pass, as the loop below would have nothing to test.
  ASSERT_FALSE(model->GetAllBeans().empty());
  for (const auto& row : model->GetAllBeans()) {
    SCOPED_TRACE(row->ID);
    // PlayAtPoint takes a path below Sound/ without an ending, here the row's path with its id
    // behind it.
    EXPECT_NE(sm->PlayAtPoint(row->Path + std::to_string(row->ID), {}, row->Volumn), nullptr);
  }
  for (int i = 1; i <= 7; ++i) EXPECT_NE(sm->PlayAtPoint("walk/footstep0" + std::to_string(i), {}, 1), nullptr);
  for (auto type : {SoundManager::BackgroundMusicType::eMain, SoundManager::BackgroundMusicType::eBattle}) {
    sm->PlayBackgroundMusic(type);
    EXPECT_TRUE(Music()->isPlaying());
  }
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
}

}  // namespace
