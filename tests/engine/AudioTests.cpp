/*
 * Tests the audio player from three sides: its record of calls and its state flags in a headless
 * game, SDL_mixer's own state on a real or dummy device, and the sound files themselves. The
 * headless tests drive the harness's player and compare Calls() as an ordered list, which works
 * because gtest builds a fresh fixture, and so an empty record, for each test. The device tests
 * build their own engine::Audio and call Update() by hand, since the harness's frame loop does not
 * know that player. The last test uses no player and depends only on the sound folder.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "support/GameHarness.h"

using engine::AudioCall;
using testing_support::GameHarness;

namespace {

// NINEFOLD_TEST_RESOURCES is a macro that the build has to define as a path string; without it
// this does not compile.
const std::filesystem::path kSoundDir = std::filesystem::path(NINEFOLD_TEST_RESOURCES) / "Sounds";

// audio refers into the application held by game, so game must stay declared first: members are
// initialised in declaration order.
class AudioHeadless : public ::testing::Test {
  protected:
    GameHarness game;
    engine::Audio& audio = game.app().audio();
};

TEST_F(AudioHeadless, MusicFollowsRequestsPauseAndThePlayersSetting) {
    audio.PlayMusic("music_calm");
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicEnabled(false);
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Asked for while off: remembered, and what comes back when the player turns music on.
    audio.PlayMusic("music_calm");
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(audio.IsMusicPlaying());

    // Pauses are not counted: two calls to PauseMusic are undone by one ResumeMusic.
    audio.PauseMusic();
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());

    // A stop forgets the request, where SetMusicEnabled(false) keeps it. That is why the off and
    // on below has nothing to bring back.
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetMusicEnabled(false);
    audio.SetMusicEnabled(true);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "turning music on must not bring back a stopped track";
    EXPECT_EQ(audio.RequestedMusic(), "");

    // Ten calls give nine entries, as the second PauseMusic changes nothing and is not recorded.
    // After the stop the switches are still recorded, with an empty name because no track is
    // requested.
    const std::vector<AudioCall> expected = {
        {"music", "music_calm"},
        {"music-off", "music_calm"},
        {"music-muted", "music_calm"},
        {"music-on", "music_calm"},
        {"music-pause", "music_calm"},
        {"music-resume", "music_calm"},
        {"music-stop", "music_calm"},
        {"music-off", ""},
        {"music-on", ""},
    };
    EXPECT_EQ(audio.Calls(), expected);
}

TEST_F(AudioHeadless, EffectsAreRecordedAsPlayedOrMuted) {
    audio.PlayEffect("place_block");
    audio.SetEffectsEnabled(false);
    audio.PlayEffect("place_block");
    audio.SetEffectsEnabled(true);
    audio.PlayEffect("combo_3", 0.5f);
    audio.StopAllEffects();
    const std::vector<AudioCall> expected = {{"effect", "place_block"},       {"effects-off", ""},
                                             {"effect-muted", "place_block"}, {"effects-on", ""},
                                             {"effect", "combo_3"},           {"effects-stop", ""}};
    EXPECT_EQ(audio.Calls(), expected);
    EXPECT_EQ(audio.PlayingEffects(), 0);
    // The record does not depend on a device: place_block and combo_3 were entered as played
    // although nothing is open here.
    EXPECT_FALSE(audio.IsOpen());

    audio.ClearCalls();
    EXPECT_TRUE(audio.Calls().empty());
    // A long session keeps only the recent calls, so the record cannot grow without end.
    for (size_t i = 0; i < engine::Audio::kCallHistory + 10; ++i)
        audio.PlayEffect(i % 2 ? "rotate" : "refresh");
    // The loop made kCallHistory + 10 calls, so the limit is already passed. The size is checked
    // as an upper bound, which leaves open how many old entries are dropped at a time, but the
    // newest one must survive.
    audio.PlayEffect("reward");
    EXPECT_LE(audio.Calls().size(), engine::Audio::kCallHistory);
    EXPECT_EQ(audio.Calls().back(), (AudioCall{"effect", "reward"}));
}

// The warning is given once per name, the record is not thinned out: two requests for
// no_such_track give one log line and two music-missing entries.
TEST_F(AudioHeadless, UnknownClipsWarnOncePerNameAndPlayNothing) {
    audio.PlayMusic("music_calm");
    audio.PlayMusic("no_such_track");
    EXPECT_FALSE(audio.IsMusicPlaying()) << "an unknown track replaces the old one with silence";
    audio.PlayMusic("no_such_track");
    audio.PlayEffect("no_such_effect");
    audio.PlayEffect("no_such_effect");
    // Names are file names inside the sound folder, never paths out of it.
    audio.PlayEffect("../Sounds/place_block");

    EXPECT_EQ(game.log().Count("Unknown sound clip: no_such_track"), 1u);
    EXPECT_EQ(game.log().Count("Unknown sound clip: no_such_effect"), 1u);
    EXPECT_EQ(game.log().Count("Unknown sound clip: ../Sounds/place_block"), 1u);
    // Three distinct bad names, three warnings: the total rules out further warnings under another
    // text.
    EXPECT_EQ(game.log().Texts(engine::LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Error).empty());
    const std::vector<AudioCall> expected = {{"music", "music_calm"},
                                             {"music-missing", "no_such_track"},
                                             {"music-missing", "no_such_track"},
                                             {"effect-missing", "no_such_effect"},
                                             {"effect-missing", "no_such_effect"},
                                             {"effect-missing", "../Sounds/place_block"}};
    EXPECT_EQ(audio.Calls(), expected);
}

TEST_F(AudioHeadless, VolumesStayBetweenZeroAndOne) {
    struct Case {
        float given, kept;
    };
    // NaN has its own case because it fails ordered comparisons, so a simple clamp could let it
    // through; it has to end as 0. The expected values 0, 0.25 and 1 are exact in a float, so
    // EXPECT_EQ needs no tolerance.
    for (const Case c : {Case{0.25f, 0.25f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                         Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        // The values left by the case before are overwritten: -1 comes when the volume stands at 1
        // from the 2.0 case, so a setter that merely ignored bad input would fail.
        audio.SetMusicVolume(c.given);
        audio.SetEffectsVolume(c.given);
        EXPECT_EQ(audio.MusicVolume(), c.kept) << c.given;
        EXPECT_EQ(audio.EffectsVolume(), c.kept) << c.given;
    }
}

// ctest runs with SDL_AUDIODRIVER=dummy: a real mixer with a silent device, or no device
// at all; either way the player must behave and clean up.
TEST(AudioDevice, OpensOrStaysSilentAndPlaysGeneratedClips) {
    GameHarness game;  // captures the log lines of the audio player below
    // The second round opens a player after the first one's destructor has run, so anything the
    // first left behind in the mixer would show. The count of log lines after the loop relies on
    // these two rounds.
    for (int run = 0; run < 2; ++run) {
        engine::Audio audio(false, kSoundDir);
        audio.PlayMusic("music_calm");
        audio.PlayEffect("place_block");
        // Holds without a device too, as the player answers from its own state; the Mix_ functions
        // are asked only when IsOpen().
        EXPECT_TRUE(audio.IsMusicPlaying());
        if (audio.IsOpen()) {
            EXPECT_TRUE(Mix_PlayingMusic());
            EXPECT_TRUE(audio.IsEffectPlaying("place_block"));

            // Sixteen long effects take every voice; one more takes the oldest one's place.
            for (int i = 0; i < engine::Audio::kEffectChannels; ++i) audio.PlayEffect("combo");
            EXPECT_FALSE(audio.IsEffectPlaying("place_block")) << "the oldest effect gives way";
            // All channels are taken by combo now, so get_prop displaces one of them and the count
            // stays at the limit. This relies on the clips still sounding, so put no waits in
            // between.
            audio.PlayEffect("get_prop");
            EXPECT_EQ(audio.PlayingEffects(), engine::Audio::kEffectChannels);
            EXPECT_TRUE(audio.IsEffectPlaying("get_prop"));

            audio.PauseMusic();
            EXPECT_TRUE(Mix_PausedMusic());
            audio.PlayMusic("music_calm");
            EXPECT_TRUE(Mix_PausedMusic()) << "a track asked for in the background waits for the resume";
            audio.ResumeMusic();
            EXPECT_FALSE(Mix_PausedMusic());

            // Switching effects off also cuts those already sounding: the count falls from
            // kEffectChannels to 0 without an Update.
            audio.SetEffectsEnabled(false);
            EXPECT_EQ(audio.PlayingEffects(), 0);
        }
        audio.Update();
        // Stopping starts a fade-out; closing in the middle of it must not wait for it.
        audio.StopMusic();
        audio.Update();
        // The answer is false from the stop on, even if the mixer is still fading. The player is
        // destroyed right after this, in the middle of the fade.
        EXPECT_FALSE(audio.IsMusicPlaying());
    }
    size_t audioLines = 0;
    for (const auto& line : game.log().Lines())
        if (line.text.rfind("Sound is ", 0) == 0) ++audioLines;
    EXPECT_EQ(audioLines, 2u) << "one line for each player that was started";
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Error).empty());
}

// Changing tracks fades the old one out without blocking the frame; the loop's Update
// starts the new one once the fade is over, and notices when a track played once ends.
TEST(AudioDevice, SwitchingTracksFadesOverAndAOneShotTrackEnds) {
    GameHarness game;
    engine::Audio audio(false, kSoundDir);
    if (!audio.IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    audio.PlayMusic("music_calm");
    audio.PlayMusic("button_click", false);
    EXPECT_EQ(audio.RequestedMusic(), "button_click");
    // The request has moved on to button_click while the mixer is still fading music_calm out, so
    // the two describe different tracks until an Update makes the switch.
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);

    // The mixer runs on real time: wait for the fade and the short track, with a cap.
    const AudioCall ended{"music-end", "button_click"};
    // back() is valid because the two PlayMusic calls are already recorded. The cap is 1000 rounds
    // of at least 10 ms, about ten seconds; when it runs out, the check below fails instead of the
    // test hanging.
    for (int waited = 0; waited < 10000 && audio.Calls().back() != ended; waited += 10) {
        audio.Update();
        SDL_Delay(10);
    }
    EXPECT_EQ(audio.Calls().back(), ended);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());

    // Asking again plays it again.
    audio.PlayMusic("button_click", false);
    // No old track is fading now, so the new one starts inside PlayMusic itself and the mixer
    // plays before any Update.
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
}

// The game plays these by name; each file must exist and be clean enough not to click.
TEST(GeneratedSounds, EveryClipIsCleanPcmWav) {
    std::vector<std::string> names = {
        "ui_switch", "ui_switch_in", "button_click", "button_close", "place_block", "back_block",
        "combo",     "game_over",    "daily_win",    "collect_item", "gift_open",   "rotate",
        "refresh",   "get_prop",     "reward",       "clear",        "no_space",    "music_calm"};
    // Adds combo_1 to combo_8 beside the plain combo: 18 + 8 = 26 files.
    for (int i = 1; i <= 8; ++i) names.push_back("combo_" + std::to_string(i));

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // The name's prefix picks the limits below: two channels and 30 to 60 seconds for music,
        // one channel and 0.05 to 2.5 seconds for the rest.
        const bool music = name.rfind("music", 0) == 0;
        const auto file = kSoundDir / (name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_LT(std::filesystem::file_size(file), 10u * 1024 * 1024);

        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes), nullptr) << SDL_GetError();
        // Two bytes a sample. The conversion comes before the format check, but with another
        // format the reads still stay inside the buffer, because s is sized from bytes.
        std::vector<float> s(bytes / 2);
        for (size_t i = 0; i < s.size(); ++i) {
            Sint16 v;
            std::memcpy(&v, buffer + 2 * i, 2);
            // Maps the 16-bit range to -1 up to just under 1: -32768 gives -1 and 16384 gives 0.5.
            s[i] = v / 32768.0f;
        }
        SDL_FreeWAV(buffer);

        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        const int channels = music ? 2 : 1;
        // An ASSERT because channels is the stride of the interleaved samples below; with a wrong
        // one left and right would be mixed up.
        ASSERT_EQ(spec.channels, channels);
        const size_t frames = s.size() / channels;
        const double seconds = static_cast<double>(frames) / spec.freq;
        if (music) {
            EXPECT_GE(seconds, 30.0);
            EXPECT_LE(seconds, 60.0);
        } else {
            EXPECT_GE(seconds, 0.05);
            EXPECT_LE(seconds, 2.5);
        }
        for (int c = 0; c < channels; ++c) {
            float peak = 0, step = 0;
            double sum = 0;
            for (size_t i = 0; i < frames; ++i) {
                const float v = s[i * channels + c];
                peak = std::max(peak, std::abs(v));
                sum += v;
                if (i > 0) step += std::abs(v - s[(i - 1) * channels + c]);
            }
            EXPECT_LT(peak, 0.98f) << "clips, channel " << c;
            EXPECT_GT(peak, 0.1f) << "nearly silent, channel " << c;
            EXPECT_LT(std::abs(sum / frames), 0.005) << "DC offset, channel " << c;
            const float first = s[c], last = s[(frames - 1) * channels + c];
            EXPECT_LT(std::abs(first), 0.01f) << "starts on a click, channel " << c;
            EXPECT_LT(std::abs(last), 0.01f) << "ends on a click, channel " << c;
            if (music) {
                // The jump from the last sample to the first is measured against the track's own
                // average step over its frames - 1 differences. An average of 0.001 allows a jump
                // of 0.004; for a quiet track averaging 0.0003, four times that is 0.0012 and the
                // floor of 0.002 applies.
                const float usualStep = step / static_cast<float>(frames - 1);
                EXPECT_LT(std::abs(first - last), std::max(4 * usualStep, 0.002f))
                    << "the loop's end does not run into its start, channel " << c;
            }
        }
    }
}

}  // namespace
