#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "progress/DataGameSettingSaver.h"
#include "support/GameHarness.h"

namespace audio_manager_test {
namespace {

using engine::AudioCall;
using ninefold::AudioManager;
using ninefold::DataGameSettingSaver;

class AudioManagerTest : public ::testing::Test {
  protected:
    engine::Audio& audio() { return h.app().audio(); }
    DataGameSettingSaver& settings() { return *DataGameSettingSaver::Instance(); }
    bool HasSound(const std::string& clip) {
        return h.app().resources().FileExists("Sounds/" + clip + ".wav");
    }

    testing_support::GameHarness h{testing_support::MemoryOnly()};
};

TEST_F(AudioManagerTest, MusicStartsWithTheStoredSettingAndFollowsTheSwitch) {
    settings().SetGameMusic(true);
    audio().SetEffectsEnabled(false);
    AudioManager& manager = *AudioManager::Instance();
    EXPECT_TRUE(audio().EffectsEnabled()) << "both players start on";
    EXPECT_TRUE(audio().IsMusicPlaying());
    EXPECT_EQ(audio().RequestedMusic(), "music_calm");
    EXPECT_TRUE(HasSound(manager.mMusic));

    manager.SetGameMusic(false);
    EXPECT_FALSE(audio().IsMusicPlaying());
    manager.SetGameMusic(true);
    EXPECT_TRUE(audio().IsMusicPlaying());

    // The game going to the background takes the music with it.
    h.app().SetPaused(true);
    EXPECT_FALSE(audio().IsMusicPlaying());
    h.app().SetPaused(false);
    EXPECT_TRUE(audio().IsMusicPlaying());
}

TEST_F(AudioManagerTest, MusicStaysOffWhenTheStoredSettingIsOff) {
    settings().SetGameMusic(false);
    AudioManager::Instance();
    EXPECT_FALSE(audio().IsMusicPlaying());
    for (const AudioCall& call : audio().Calls()) EXPECT_NE(call.kind, "music") << call.clip;
}

TEST_F(AudioManagerTest, EveryEffectPlaysItsOwnClipOnlyWhileSoundIsOn) {
    settings().SetGameMusic(true);
    AudioManager& m = *AudioManager::Instance();
    const std::vector<std::pair<std::function<void()>, std::string>> effects = {
        {[&] { m.PlayInSwitchUI(); }, "ui_switch"},
        {[&] { m.PlayInUISlideIn(); }, "ui_switch_in"},
        {[&] { m.PlayInButtonClick(); }, "button_click"},
        {[&] { m.PlayInButtonClose(); }, "button_close"},
        {[&] { m.PlayInPlaceBlock(); }, "place_block"},
        {[&] { m.PlayInBackBlock(); }, "back_block"},
        {[&] { m.PlayInCombo(); }, "combo"},
        {[&] { m.PlayInStrike(m.mCombos.back()); }, "combo_8"},
        {[&] { m.PlayInGameOver(); }, "game_over"},
        {[&] { m.PlayInDailyChallengeWin(); }, "daily_win"},
        {[&] { m.PlayInCollectFlower(); }, "collect_item"},
        {[&] { m.PlayInBoxOpen(); }, "gift_open"},
        {[&] { m.PlayInRotation(); }, "rotate"},
        {[&] { m.PlayInRefresh(); }, "refresh"},
        {[&] { m.PlayInGetProp(); }, "get_prop"},
    };
    for (const auto& [play, clip] : effects) {
        SCOPED_TRACE(clip);
        EXPECT_TRUE(HasSound(clip));
        play();
        EXPECT_EQ(audio().Calls().back(), (AudioCall{"effect", clip}));
    }
    EXPECT_EQ(m.mCombos.size(), 8u);
    for (const std::string& clip : m.mCombos) EXPECT_TRUE(HasSound(clip)) << clip;

    // The stored switch is read by the next effect; the music does not care.
    settings().SetGameSound(false);
    for (const auto& [play, clip] : effects) {
        play();
        EXPECT_EQ(audio().Calls().back(), (AudioCall{"effect-muted", clip}));
    }
    EXPECT_TRUE(audio().IsMusicPlaying());
    settings().SetGameSound(true);
    m.PlayInPlaceBlock();
    EXPECT_EQ(audio().Calls().back(), (AudioCall{"effect", "place_block"}));
}

}  // namespace
}  // namespace audio_manager_test
