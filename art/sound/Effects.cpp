/*
 * Builds short effect clips by mixing instrument voices into a Track, and hands them out as a list
 * of names with render functions. Each recipe takes one path: allocate a track of fixed length,
 * add voices at start times in seconds, put the room on with AddRoom, then call FinishEffect last,
 * since it trims the tail, fades the ends and scales the loudest sample to the given peak. Gains
 * inside a recipe thus set the balance between voices, not the final loudness. Voices sharing one
 * Noise draw from it in call order, so adding or moving a noisy voice alters those after it.
 */
#include "sound/Effects.h"

#include <array>
#include <cmath>
#include <string>

#include "sound/Instruments.h"
#include "sound/Mastering.h"

namespace art::sound {

namespace {

// Every effect is in C major, the key of the music, so anything played over it fits.
constexpr std::array<int, 8> kComboSteps = {72, 74, 76, 77, 79, 81, 83, 84};  // C5 up to C6

// The direction comes from the glide: inward falls from 2600 to 520 Hz and is loudest early, at
// 30% of its length, while outward climbs from 420 to 2300 Hz and peaks at 60%. A quieter, higher
// sweep starts slightly later in both cases and adds air.
Track Whoosh(bool inward) {
    Track t(0.95);
    Noise noise(inward ? 101 : 102);
    if (inward) {
        NoiseSweep(t, noise, 0.0, 0.42, 2600, 520, 1.3, 1.0f, 0.3);
        NoiseSweep(t, noise, 0.015, 0.34, 6000, 1800, 2.2, 0.35f, 0.3);
    } else {
        NoiseSweep(t, noise, 0.0, 0.42, 420, 2300, 1.3, 1.0f, 0.6);
        NoiseSweep(t, noise, 0.03, 0.36, 1600, 6200, 2.2, 0.35f, 0.65);
    }
    AddRoom(t, 0.55, 0.5, 0.2f);
    FinishEffect(t, 0.5f);
    return t;
}

Track Click(bool closing) {
    Track t(0.4);
    Noise noise(closing ? 111 : 112);
    if (closing) {
        Thump(t, 0.0, 760, 540, 0.014, 0.55f);
        Thump(t, 0.0, 260, 190, 0.03, 0.45f);
        NoiseBurst(t, noise, 0.0, 0.0025, 1700, 1.2, 0.25f);
    } else {
        Thump(t, 0.0, 1500, 1100, 0.012, 0.5f);
        Thump(t, 0.0, 420, 330, 0.022, 0.45f);
        NoiseBurst(t, noise, 0.0, 0.003, 3000, 1.4, 0.4f);
    }
    AddRoom(t, 0.35, 0.6, 0.1f);
    FinishEffect(t, closing ? 0.4f : 0.5f);
    return t;
}

Track PlaceBlock() {
    Track t(0.6);
    Noise noise(121);
    WoodTock(t, noise, 0.0, 560, 1.0f, 1.2);
    // A softer second contact a few milliseconds on gives the piece some weight.
    WoodTock(t, noise, 0.009, 840, 0.18f, 0.2);
    AddRoom(t, 0.4, 0.55, 0.12f);
    FinishEffect(t, 0.75f);
    return t;
}

Track BackBlock() {
    Track t(0.8);
    Noise noise(131);
    NoiseSweep(t, noise, 0.0, 0.28, 1900, 480, 0.9, 1.0f, 0.18);
    // A falling third, E5 then C5, the second note 70 ms later and a little softer.
    Pluck(t, 0.0, NoteHz(76), 0.12f, 0.12, 0.5);
    Pluck(t, 0.07, NoteHz(72), 0.1f, 0.14, 0.5);
    AddRoom(t, 0.45, 0.5, 0.15f);
    FinishEffect(t, 0.45f);
    return t;
}

// The step must be 0 to 7, because it indexes kComboSteps directly. It also picks the noise seed,
// so each step has its own sparkle pattern. Step 0 gives note 72, about 523 Hz, with its octave at
// 1047 Hz and sparkles from roughly 1570 to 2616 Hz.
Track ComboStep(int step) {
    Track t(2.4);
    Noise noise(140 + static_cast<uint64_t>(step));
    const double f = NoteHz(kComboSteps[static_cast<size_t>(step)]);
    Chime(t, 0.0, f, 0.8f, 0.6, 1.0);
    // The same note an octave up, a moment later: the "ding-ling" of a good move.
    Chime(t, 0.065, f * 2.0, 0.3f, 0.6, 0.8);
    Sparkles(t, noise, 0.04, 0.45, 6, f * 3.0, f * 5.0, 0.05f);
    AddRoom(t, 0.78, 0.35, 0.28f);
    // The last argument caps the clip at 1.6 s. If the chime still rings there, FinishEffect cuts
    // it and uses its long 0.45 s fade instead of the usual 30 ms.
    FinishEffect(t, 0.7f, 1.6);
    return t;
}

Track Combo() {
    Track t(2.8);
    Noise noise(150);
    constexpr std::array<int, 6> kRise = {72, 76, 79, 84, 88, 91};  // C E G C E G
    // Notes enter 45 ms apart, the sixth at 0.225 s, and their decay shrinks from 1.1 s to 0.7 s
    // so the top does not outlast the lower notes.
    for (size_t i = 0; i < kRise.size(); ++i)
        Chime(t, 0.045 * static_cast<double>(i), NoteHz(kRise[i]), 0.55f, 1.1 - 0.08 * static_cast<double>(i),
              1.0);
    Pluck(t, 0.0, NoteHz(60), 0.35f, 0.9, 0.6);
    NoiseSweep(t, noise, 0.05, 0.9, 3000, 9000, 1.5, 0.18f, 0.3);
    Sparkles(t, noise, 0.2, 0.9, 16, 2800, 7000, 0.07f);
    AddRoom(t, 0.82, 0.3, 0.3f);
    FinishEffect(t, 0.8f);
    return t;
}

Track GameOver() {
    Track t(3.2);
    constexpr std::array<int, 4> kFall = {79, 76, 74, 72};  // G E D C
    // With 0.3 s between notes the fourth lands at 0.9 s, the start time written out for the chord
    // below; a change of spacing has to move both.
    for (size_t i = 0; i < kFall.size(); ++i) {
        const bool last = i + 1 == kFall.size();
        ElectricPiano(t, 0.3 * static_cast<double>(i), NoteHz(kFall[i]), last ? 0.5f : 0.42f,
                      last ? 0.8 : 0.55);
    }
    // A quiet chord settles under the last note.
    for (int note : {48, 55, 64}) ElectricPiano(t, 0.9, NoteHz(note), 0.09f, 0.8);
    AddRoom(t, 0.8, 0.45, 0.25f);
    FinishEffect(t, 0.7f);
    return t;
}

Track DailyWin() {
    Track t(3.0);
    Noise noise(160);
    constexpr std::array<int, 3> kLead = {67, 72, 76};  // G C E, then the big chord
    // The pickup notes fall at 0, 0.11 and 0.22 s. The chord comes at 0.36 s rather than 0.33 s, a
    // slight hold before the arrival.
    for (size_t i = 0; i < kLead.size(); ++i) {
        Pluck(t, 0.11 * static_cast<double>(i), NoteHz(kLead[i]), 0.5f, 0.3, 1.3);
        Chime(t, 0.11 * static_cast<double>(i), NoteHz(kLead[i] + 12), 0.18f, 0.3, 0.6);
    }
    for (int note : {72, 76, 79, 84}) {
        Pluck(t, 0.36, NoteHz(note), 0.4f, 0.9, 1.2);
        Chime(t, 0.36, NoteHz(note + 12), 0.12f, 0.8, 0.7);
    }
    Pluck(t, 0.36, NoteHz(48), 0.45f, 0.8, 0.7);
    Sparkles(t, noise, 0.4, 0.8, 12, 2500, 6500, 0.06f);
    AddRoom(t, 0.8, 0.35, 0.26f);
    FinishEffect(t, 0.8f);
    return t;
}

Track CollectItem() {
    Track t(2.0);
    Noise noise(170);
    Chime(t, 0.0, NoteHz(88), 0.6f, 0.3, 1.0);     // E6
    Chime(t, 0.075, NoteHz(95), 0.6f, 0.45, 1.0);  // B6
    Sparkles(t, noise, 0.03, 0.35, 9, 3000, 8000, 0.1f);
    AddRoom(t, 0.7, 0.35, 0.24f);
    FinishEffect(t, 0.65f, 1.4);
    return t;
}

Track GiftOpen() {
    Track t(2.8);
    Noise noise(180);
    Pop(t, 0.0, 260, 980, 0.035, 0.9f);
    NoiseBurst(t, noise, 0.0, 0.008, 1300, 0.9, 0.5f);
    constexpr std::array<int, 6> kRun = {84, 86, 88, 91, 93, 96};  // a pentatonic run up from C6
    for (size_t i = 0; i < kRun.size(); ++i)
        Chime(t, 0.07 + 0.045 * static_cast<double>(i), NoteHz(kRun[i]), 0.28f, 0.5, 0.8);
    Sparkles(t, noise, 0.1, 0.7, 14, 3500, 8500, 0.07f);
    AddRoom(t, 0.78, 0.35, 0.26f);
    FinishEffect(t, 0.75f, 2.0);
    return t;
}

Track Rotate() {
    Track t(0.5);
    Noise noise(190);
    NoiseSweep(t, noise, 0.0, 0.11, 900, 3200, 1.6, 1.0f, 0.6);
    Thump(t, 0.085, 1700, 1300, 0.01, 0.12f);
    AddRoom(t, 0.4, 0.55, 0.12f);
    FinishEffect(t, 0.45f);
    return t;
}

Track Refresh() {
    Track t(1.1);
    Noise noise(200);
    // The three swishes alternate up, down, up. Each lasts 100 ms and they start 75 ms apart, so
    // neighbours overlap by 25 ms and leave no gap.
    for (int i = 0; i < 3; ++i)
        NoiseSweep(t, noise, 0.075 * i, 0.1, i % 2 ? 2600 : 1500, i % 2 ? 1500 : 2600, 1.8, 0.7f, 0.4);
    NoiseSweep(t, noise, 0.05, 0.42, 500, 3500, 1.1, 0.9f, 0.7);
    AddRoom(t, 0.5, 0.5, 0.16f);
    FinishEffect(t, 0.5f);
    return t;
}

Track GetProp() {
    Track t(2.8);
    Chime(t, 0.0, NoteHz(76), 0.35f, 0.35, 0.8);  // a grace note into the ding
    Chime(t, 0.07, NoteHz(81), 0.8f, 1.1, 1.0);   // A5
    Chime(t, 0.07, NoteHz(88), 0.25f, 0.8, 0.8);  // its fifth, E6
    AddRoom(t, 0.78, 0.35, 0.26f);
    FinishEffect(t, 0.7f, 2.0);
    return t;
}

Track Reward() {
    Track t(2.4);
    Noise noise(210);
    // Coins falling: closer together as they come, each a little different.
    double when = 0.0;
    for (int i = 0; i < 9; ++i) {
        CoinTink(t, when, noise.Range(2300, 3600), static_cast<float>(noise.Range(0.25, 0.45)),
                 noise.Range(0.07, 0.16));
        // The base gap shrinks from 85 ms after the first coin to 43 ms before the last. Jitter of
        // at most 10 ms either way cannot turn a gap negative, so the coins stay in order.
        when += 0.085 - 0.006 * i + noise.Range(-0.01, 0.01);
    }
    Chime(t, 0.0, NoteHz(84), 0.3f, 0.6, 0.8);
    Chime(t, 0.0, NoteHz(91), 0.15f, 0.5, 0.8);
    AddRoom(t, 0.6, 0.4, 0.2f);
    FinishEffect(t, 0.7f, 1.6);
    return t;
}

Track Clear() {
    Track t(1.6);
    Noise noise(220);
    NoiseSweep(t, noise, 0.0, 0.55, 1200, 7000, 1.2, 0.5f, 0.4);
    constexpr std::array<int, 10> kGliss = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    for (size_t i = 0; i < kGliss.size(); ++i)
        Glint(t, 0.03 * static_cast<double>(i), NoteHz(kGliss[i]), 0.18f, 0.18);
    AddRoom(t, 0.75, 0.35, 0.3f);
    FinishEffect(t, 0.55f);
    return t;
}

Track NoSpace() {
    Track t(0.7);
    Noise noise(230);
    Thump(t, 0.0, 150, 72, 0.11, 1.0f);
    // Phone speakers barely move below 200 Hz: this dull upper body is what they show.
    Thump(t, 0.0, 330, 220, 0.05, 0.45f);
    Thump(t, 0.004, 520, 400, 0.02, 0.12f);
    NoiseBurst(t, noise, 0.0, 0.01, 380, 0.8, 0.5f);
    AddRoom(t, 0.35, 0.7, 0.08f);
    FinishEffect(t, 0.65f);
    return t;
}

}  // namespace

std::vector<EffectRecipe> EffectRecipes() {
    std::vector<EffectRecipe> recipes = {
        {"ui_switch", [] { return Whoosh(false); }},
        {"ui_switch_in", [] { return Whoosh(true); }},
        {"button_click", [] { return Click(false); }},
        {"button_close", [] { return Click(true); }},
        {"place_block", PlaceBlock},
        {"back_block", BackBlock},
        {"combo", Combo},
        {"game_over", GameOver},
        {"daily_win", DailyWin},
        {"collect_item", CollectItem},
        {"gift_open", GiftOpen},
        {"rotate", Rotate},
        {"refresh", Refresh},
        {"get_prop", GetProp},
        {"reward", Reward},
        {"clear", Clear},
        {"no_space", NoSpace},
    };
    // The lambda copies i, since a reference would outlive the loop variable by the time render is
    // called. Names count from 1 and steps from 0, so combo_1 plays step 0 and combo_8 plays step
    // 7.
    for (int i = 0; i < static_cast<int>(kComboSteps.size()); ++i)
        recipes.push_back({"combo_" + std::to_string(i + 1), [i] { return ComboStep(i); }});
    return recipes;
}

}  // namespace art::sound
