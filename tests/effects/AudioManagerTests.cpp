/*
 * Checks music and sound effects through the engine's record of audio calls, and that the named
 * clips exist as files. The stored music setting counts when the manager is created, while the
 * sound setting counts at each effect, so the tests write settings before the step they affect. A
 * separate test reads the WAV files themselves, mixes them at the game's volumes and compares the
 * loudest sample with a ceiling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

// The manager is left for each test to create, because the first Instance() call is what starts
// the music or leaves it off.
class AudioManagerTest : public ::testing::Test {
  protected:
    engine::Audio& audio() { return h.app().audio(); }
    DataGameSettingSaver& settings() { return *DataGameSettingSaver::Instance(); }
    // Catches a clip name without a file, which the call record alone would not show.
    bool HasSound(const std::string& clip) {
        return h.app().resources().FileExists("Sounds/" + clip + ".wav");
    }

    testing_support::GameHarness h{testing_support::MemoryOnly()};
};

TEST_F(AudioManagerTest, MusicStartsWithTheStoredSettingAndFollowsTheSwitch) {
    settings().SetGameMusic(true);
    // Switched off beforehand, so the next check proves that creating the manager turns effects on
    // and does not merely find a default.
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
    // Pausing silences the music without dropping the wish for it: resuming brings it back with no
    // call to the manager.
    EXPECT_FALSE(audio().IsMusicPlaying());
    h.app().SetPaused(false);
    EXPECT_TRUE(audio().IsMusicPlaying());
}

TEST_F(AudioManagerTest, MusicStaysOffWhenTheStoredSettingIsOff) {
    settings().SetGameMusic(false);
    AudioManager::Instance();
    EXPECT_FALSE(audio().IsMusicPlaying());
    // Silence could also mean started and stopped again; the record shows that no music was asked
    // for at all.
    for (const AudioCall& call : audio().Calls()) EXPECT_NE(call.kind, "music") << call.clip;
}

TEST_F(AudioManagerTest, EveryEffectPlaysItsOwnClipOnlyWhileSoundIsOn) {
    settings().SetGameMusic(true);
    AudioManager& m = *AudioManager::Instance();
    // Pairs each call with the clip it must request. PlayInStrike is handed a clip name, here the
    // last of the chimes, combo_8.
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
        // A muted effect is still recorded, under its own kind, which tells it apart from a call
        // that did nothing.
        EXPECT_EQ(audio().Calls().back(), (AudioCall{"effect-muted", clip}));
    }
    EXPECT_TRUE(audio().IsMusicPlaying());
    settings().SetGameSound(true);
    m.PlayInPlaceBlock();
    EXPECT_EQ(audio().Calls().back(), (AudioCall{"effect", "place_block"}));
}

}  // namespace
}  // namespace audio_manager_test

namespace audio_manager_test {
namespace {

// A 16-bit PCM WAV file as samples from -1 to 1, interleaved; empty when unreadable.
std::vector<float> ReadWav(const std::filesystem::path& file, int& channels) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields no bytes and leaves at the size check below.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Low byte first: 0x34 0x12 reads as 0x1234. Each byte passes through uint8_t because char may
    // be signed, and a byte of 0x80 or more would otherwise spread its sign into the high bits.
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                     (static_cast<uint8_t>(bytes[at + 1]) << 8));
    };
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(u16(at)) | (static_cast<uint32_t>(u16(at + 2)) << 16);
    };
    std::vector<float> samples;
    // The RIFF header takes 12 bytes, and the first chunk follows it.
    if (bytes.size() < 12) return samples;
    // A chunk is a 4-byte name, a 4-byte size and then its content, so the loop goes on only while
    // a full 8-byte head is left.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const uint32_t size = u32(at + 4);
        // The channel count lies 2 bytes into the content, after the format tag, hence 8 + 2. The
        // caller's value stays if no such chunk comes before the data.
        if (id == "fmt ") channels = u16(at + 10);
        if (id == "data") {
            // The second bound stops at the end of the file when the stated size is larger, and an
            // odd last byte is dropped.
            for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                samples.push_back(static_cast<int16_t>(u16(i)) / 32768.0f);
            break;
        }
        // Chunks are padded to an even length: after 5 bytes of content the next one starts 8 + 5
        // + 1 = 14 bytes on.
        at += 8 + size + (size & 1);
    }
    return samples;
}

// Takes absolute values so that troughs count like crests. No samples give 0, which is how the mix
// test notices unreadable music.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// What the player hears at two quick clears: each plays the place sound and a clear's
// chime at once, the second while the first still rings, over the music. The mix at the
// game's own levels stays below full scale.
TEST(AudioMix, TwoQuickClearsOverTheMusicKeepHeadroom) {
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    ASSERT_NE(AudioManager::Instance(), nullptr);
    engine::Audio& audio = h.app().audio();
    const float effects = audio.EffectsVolume(), music = audio.MusicVolume();
    EXPECT_LT(effects, 1.0f);
    const std::filesystem::path sounds = std::filesystem::path(NINEFOLD_TEST_RESOURCES) / "Sounds";
    int channels = 1;
    auto load = [&](const std::string& name) {
        auto s = ReadWav(sounds / (name + ".wav"), channels);
        EXPECT_FALSE(s.empty()) << name;
        return s;
    };
    const std::vector<float> place = load("place_block");
    std::vector<std::vector<float>> chimes = {load("combo")};
    for (const auto& step : AudioManager::Instance()->mCombos) chimes.push_back(load(step));
    int musicChannels = 2;
    const float musicPeak = Peak(ReadWav(sounds / "music_calm.wav", musicChannels));
    ASSERT_GT(musicPeak, 0.0f);

    // Gaps are counted in samples, so kRate of them make one second only for one-channel clips at
    // this rate.
    constexpr int kRate = 44100;
    constexpr float kCeiling = 0.95f;
    float worst = 0;
    // Each chime comes first in turn, followed by the plain clear or the last chime, at gaps from
    // 0.25 s to just under 2 s in steps of 0.05 s.
    for (const auto& first : chimes)
        for (const auto& second : {chimes.front(), chimes.back()})
            for (int gap = kRate / 4; gap < 2 * kRate; gap += kRate / 20) {
                // Adding the first chime's length leaves room for one that rings on past the
                // second pair, so add needs no bounds check.
                std::vector<float> mix(gap + std::max(place.size(), second.size()) + first.size(), 0.0f);
                auto add = [&](const std::vector<float>& s, size_t at) {
                    for (size_t i = 0; i < s.size(); ++i) mix[at + i] += s[i] * effects;
                };
                add(place, 0);
                add(first, 0);
                add(place, gap);
                add(second, gap);
                worst = std::max(worst, Peak(mix));
            }
    // Adds the music's peak as if it fell on the loudest moment of the effects, so the two need
    // not be lined up. Effects at 0.6 with music at 0.3 would give 0.9 and pass.
    EXPECT_LE(worst + musicPeak * music, kCeiling)
        << "effects peak at " << worst << " with the music's " << musicPeak * music;
}

}  // namespace
}  // namespace audio_manager_test
