#pragma once
// The voices every sound is played on. Each adds one note into a track at a start time
// in seconds, with a soft attack (no voice starts on a jump) and a decay that runs
// down to silence, so notes can be stacked freely.
#include <span>

#include "sound/Noise.h"
#include "sound/Track.h"

namespace art::sound {

// Frequency of a MIDI note number (69 is A4 at 440 Hz).
double NoteHz(double midi);

// A bright struck bell (mostly harmonic partials plus a few stretched ones for shimmer).
void Chime(Track& track, double start, double freq, float gain, double decay = 1.0, double brightness = 1.0);
// A warm plucked string or kalimba tine: harmonic partials, the upper ones dying first.
void Pluck(Track& track, double start, double freq, float gain, double decay = 0.8, double brightness = 1.0);
// A soft electric piano (two-operator FM, the bite fading as the note rings).
void ElectricPiano(Track& track, double start, double freq, float gain, double decay = 0.9);
// A pad chord: one warm band-limited saw per frequency, slow attack and release, each
// note swelling gently at its own pace.
void PadChord(Track& track, double start, double length, std::span<const double> freqs, float gain,
              double attack, double release, Noise& noise);
// A round bass note: sine with a little second and third harmonic.
void BassNote(Track& track, double start, double length, double freq, float gain);
// A hard light object landing: wooden-bar modes, a body thump and a contact click.
void WoodTock(Track& track, Noise& noise, double start, double freq, float gain, double body = 1.0);
// A pitched thump gliding from f0 down to f1.
void Thump(Track& track, double start, double f0, double f1, double decay, float gain);
// A quick upward glide, like a cork or a bubble.
void Pop(Track& track, double start, double f0, double f1, double decay, float gain);
// One small metal coin: inharmonic partials with a short ring.
void CoinTink(Track& track, double start, double freq, float gain, double decay);
// A tiny high glint, the grains of a sparkle.
void Glint(Track& track, double start, double freq, float gain, double decay);
// count glints at seeded times in [start, start + span), rising in pitch over the span.
void Sparkles(Track& track, Noise& noise, double start, double span, int count, double lowHz, double highHz,
              float gain);
// Band-passed noise whose centre glides from f0 to f1: whooshes and swishes. The level
// rises to its top at peakAt (0..1 of the length) and falls away after.
void NoiseSweep(Track& track, Noise& noise, double start, double length, double f0, double f1, double q,
                float gain, double peakAt = 0.5);
// A short burst of band-passed noise: the contact part of a click.
void NoiseBurst(Track& track, Noise& noise, double start, double decay, double centre, double q, float gain);

}  // namespace art::sound
