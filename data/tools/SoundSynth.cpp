/*
 * Builds sounds as buffers of float samples and can pack a buffer into the bytes of a WAV file.
 * Small generators (tones, a kick, noise bursts, crowds) each return a fresh buffer, Mix and
 * MixLoop add such buffers into a growing clip or a loop of fixed length, and Normalize then sets
 * the final peak. Tracks, effects and stings are recipes over these parts, with their variation
 * drawn from an index, an id or a name. No generator state lives between calls, so clips can be
 * made in any order.
 */
#include "data/tools/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace datatools {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRateF = static_cast<float>(SoundSynth::kRate);

// Deterministic noise in -1..1 from an index.
float Noise(std::uint64_t n) {
    n = (n ^ (n >> 33)) * 0xff51afd7ed558ccdull;
    n = (n ^ (n >> 33)) * 0xc4ceb9fe1a85ec53ull;
    n ^= n >> 33;
    // The top 24 bits, 0..16777215, fit a float exactly. Dividing by 2^23 gives 0 to just under 2,
    // so the result runs from -1 to just below 1.
    return static_cast<float>(n >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

// Mixes two numbers with wrapping 64-bit arithmetic. Callers keep one seed and vary the other
// argument to get separate choices: MakeTrack uses 1 for the chords, 2 for the lead waveform and
// 100 upward for the lead notes.
std::uint64_t Hash(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return z ^ (z >> 31);
}

// Note 69 is 440 Hz and twelve steps double the pitch, so 81 gives 880 Hz and 57 gives 220 Hz.
float MidiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void Mix(Samples& out, const Samples& in, std::size_t at, float gain) {
    // Grows the clip with silence when the new part runs past its end: 50 samples mixed at 80 into
    // a clip of 100 make it 130 long.
    if (out.size() < at + in.size())
        out.resize(at + in.size(), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i)
        out[at + i] += in[i] * gain;
}

// Mixes into a loop, wrapping past the end so that the loop stays seamless.
void MixLoop(Samples& out, const Samples& in, std::size_t at, float gain) {
    // The loop keeps its length, so it must not be empty. With 100 samples and a start of 90,
    // sample 15 of the input lands on index 5.
    for (std::size_t i = 0; i < in.size(); ++i)
        out[(at + i) % out.size()] += in[i] * gain;
}

// A tone of a waveform with an attack-decay envelope. wave: 0 sine, 1 square, 2 saw, 3 triangle.
Samples Tone(float hz, float seconds, int wave, float attack, float decay, float brightness = 1.0f) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRateF);
    Samples s(n);
    float phase = 0, low = 0;
    // At 1 the filter below passes the wave unchanged and smaller values dull it. The floor of
    // 0.02 matters because at 0 the output would never leave silence.
    const float k = std::clamp(brightness, 0.02f, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRateF;
        phase += hz / kRateF;
        // Phase counts cycles and is wrapped to 0..1, which the square, saw and triangle formulas
        // rely on.
        phase -= std::floor(phase);
        float v;
        switch (wave) {
            case 1:
                v = phase < 0.5f ? 0.7f : -0.7f;
                break;
            case 2:
                v = 2.0f * phase - 1.0f;
                break;
            case 3:
                v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            default:
                v = std::sin(2 * kPi * phase);
        }
        low += (v - low) * k;
        // A linear rise to 1, then an exponential fall that starts at 1, so the two halves meet
        // without a jump. An attack of 0 skips the division.
        float env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        // The last 10 ms, 160 samples, ramp down towards zero so that a note cut off while still
        // ringing ends without a click.
        float tail = std::min(1.0f, static_cast<float>(n - i) / (0.01f * kRateF));
        s[i] = low * env * tail;
    }
    return s;
}

// A sine whose pitch drops from 160 Hz towards 50 Hz while its level decays, which gives the thump
// of a drum.
Samples Kick() {
    const std::size_t n = static_cast<std::size_t>(0.3f * kRateF);
    Samples s(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRateF;
        phase += (50.0f + 110.0f * std::exp(-t * 30.0f)) / kRateF;
        s[i] = std::sin(2 * kPi * phase) * std::exp(-t * 9.0f);
    }
    return s;
}

// Filtered noise with an exponential fade; a body above 0 adds a sine of that frequency at half
// level. The seed is multiplied by a large step so that bursts with neighbouring seeds read
// separate stretches of Noise.
Samples NoiseBurst(std::uint64_t seed, float seconds, float decay, float brightness, float body = 0) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRateF);
    Samples s(n);
    float low = 0, prev = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRateF;
        float w = Noise(seed * 1000003ull + i);
        low += (w - low) * brightness;
        float high = low - prev * 0.0f;
        prev = low;
        float tone = body > 0 ? std::sin(2 * kPi * body * t) * 0.5f : 0.0f;
        s[i] = (high + tone) * std::exp(-t / decay);
    }
    return s;
}

Samples Crowd(std::uint64_t seed, float seconds, float swell, float pitch) {
    // Many voices: filtered noise with a slow swelling envelope and a vowel-like band.
    const std::size_t n = static_cast<std::size_t>(seconds * kRateF);
    Samples s(n);
    float a = 0, b = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRateF;
        float w = Noise(seed * 7919ull + i);
        a += (w - a) * 0.25f * pitch;
        b += (a - b) * 0.08f * pitch;
        // The difference between a faster and a slower low-pass leaves only a middle band. Pitch
        // scales both filters, so a lower value gives a darker crowd.
        float band = a - b;
        // Rises over swell seconds and falls over the last 0.3. Swell must be above zero, since
        // the first sample has t = 0.
        float env = std::min(1.0f, t / swell) * std::min(1.0f, (seconds - t) / 0.3f);
        float wobble = 1.0f + 0.3f * std::sin(2 * kPi * 0.7f * t + static_cast<float>(seed % 7));
        s[i] = band * env * wobble * 2.5f;
    }
    return s;
}

void Normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    if (m <= 0)
        return;
    for (float& v : s)
        v *= peak / m;
}

// The key is counted in semitones above C and the tempo in beats per minute.
struct TrackPlan {
    int key;
    bool minor;
    int tempo;
};

TrackPlan PlanOf(int index) {
    // Keys walk the circle of fifths and tempos spread over 84..156, so no two tracks match.
    TrackPlan p;
    // 7 and 12 share no factor, so twelve tracks in a row get twelve keys: 0, 7, 2, 9 and so on.
    // The index must not be negative.
    p.key = (index * 7) % 12;
    p.minor = (index % 3) == 1;
    p.tempo = 84 + (index * 29) % 73;
    return p;
}

// Lays pad, bass, drums and lead over four bars of eight eighth notes. Each part goes in through
// MixLoop, so whatever rings past the last bar sounds under the first when the loop repeats. The
// battle flag only adds kicks, one on each beat instead of every second one.
Samples MakeTrack(std::uint64_t seed, const TrackPlan& plan, bool battle) {
    const float beat = 60.0f / static_cast<float>(plan.tempo);
    const int bars = 4;
    // At 160 beats per minute a beat is 0.375 s, so the sixteen beats make 6 s, or 96000 samples.
    const std::size_t length = static_cast<std::size_t>(beat * 4 * bars * kRateF);
    Samples out(length, 0.0f);
    const int major[] = {0, 2, 4, 5, 7, 9, 11};
    const int minor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = plan.minor ? minor : major;
    // Chord roots as scale degrees.
    static const int progressions[][4] = {
        {0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 4}, {5, 3, 0, 4}, {0, 6, 5, 4}};
    const int* prog = progressions[Hash(seed, 1) % 5];
    const float root = 48.0f + static_cast<float>(plan.key);
    const int leadWave = static_cast<int>(Hash(seed, 2) % 3) + 1;
    // Turns a scale degree into a note, carrying whole octaves. Degree 7 is the root an octave up;
    // degree -1 rounds down to octave -1 and step 6, which in major is 11 - 12, one semitone under
    // the root.
    auto degreeNote = [&](int degree) {
        int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        int d = degree - octave * 7;
        return root + static_cast<float>(scale[d] + 12 * octave);
    };
    Samples kick = Kick();
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = prog[bar];
        const std::size_t barStart = static_cast<std::size_t>(bar * 4 * beat * kRateF);
        // Pad chord.
        for (int voice = 0; voice < 3; ++voice) {
            float note = degreeNote(chord + voice * 2) + 12;
            // The pad lasts 4.1 beats in a bar of 4, so each chord overlaps the start of the next
            // one.
            MixLoop(out, Tone(MidiHz(note), beat * 4.1f, 2, 0.08f, 2.5f, 0.08f), barStart, 0.09f);
        }
        for (int b = 0; b < 8; ++b) {
            const std::size_t at = barStart + static_cast<std::size_t>(b * beat * 0.5f * kRateF);
            // Bass on eighths: root and fifth.
            float bass = degreeNote(chord + ((b % 4 == 3) ? 4 : 0)) - 12;
            // The bass note is a little shorter than its half beat, which leaves a gap before the
            // next. Every fourth eighth takes the fifth of the chord instead of its root.
            MixLoop(out, Tone(MidiHz(bass), beat * 0.45f, 1, 0.005f, 0.18f, 0.12f), at, 0.22f);
            // Drums.
            if (b % 4 == 0 || (battle && b % 2 == 0))
                MixLoop(out, kick, at, 0.55f);
            // Eighths 2 and 6 are the second and fourth beats. Adding the position to the seed
            // gives each hit its own noise.
            if (b % 4 == 2)
                MixLoop(out,
                        NoiseBurst(seed + static_cast<std::uint64_t>(bar * 8 + b), 0.2f, 0.06f, 0.6f, 190),
                        at, 0.3f);
            MixLoop(out, NoiseBurst(seed * 3 + static_cast<std::uint64_t>(bar * 8 + b), 0.05f, 0.012f, 0.95f),
                    at, 0.08f);
            // Lead: a phrase from the chord tones and the scale.
            std::uint64_t h = Hash(seed, static_cast<std::uint64_t>(100 + (bar % 2) * 8 + b));
            // The hash takes the bar modulo 2, so bars 0 and 2 share one rhythm and set of steps,
            // and bars 1 and 3 another, each moved to its own chord. A multiple of 4 is a rest.
            if (h % 4 != 0) {
                int step = static_cast<int>(h % 5) - 1;
                float note = degreeNote(chord + step + 7) + 12;
                MixLoop(out, Tone(MidiHz(note), beat * 0.5f, leadWave, 0.01f, 0.2f, 0.25f), at, 0.1f);
            }
        }
    }
    // The summed layers can go beyond 1, so the level is settled only after the last one is in.
    Normalize(out, 0.8f);
    return out;
}

// A short rising or falling run of notes.
Samples Arpeggio(std::initializer_list<float> notes, float step, int wave, float decay, float brightness) {
    Samples out;
    std::size_t at = 0;
    for (float n : notes) {
        // Each note rings for three decay times beyond its step, so the notes overlap like a
        // strummed chord.
        Mix(out, Tone(MidiHz(n), step + decay * 3, wave, 0.004f, decay, brightness), at, 0.5f);
        at += static_cast<std::size_t>(step * kRateF);
    }
    return out;
}

}  // namespace

const std::vector<std::string>& SoundSynth::TrackNames() {
    static const std::vector<std::string> names = {
        "Opening Bell",   "Main Event",        "Title Shot",       "Steel Chair",    "Top Rope",
        "Cage Rattle",    "Heel Turn",         "Face Pop",         "Ring Rust",      "Pay Per View",
        "Tag Out",        "Ladder Climb",      "Hometown Hero",    "Squared Circle", "Spotlight",
        "Ringside Seats", "Championship Gold", "Last Man Standing"};
    return names;
}

// Every name here has a branch in Effect. A new name needs one too, unless it starts with a prefix
// handled there, or its clip comes out empty.
const std::vector<std::string>& SoundSynth::EffectNames() {
    static const std::vector<std::string> names = {"click",
                                                   "purchase",
                                                   "good",
                                                   "tweener",
                                                   "bad",
                                                   "upgrade",
                                                   "unlock",
                                                   "bonus",
                                                   "bonus_feud",
                                                   "bonus_faction_feud",
                                                   "bonus_power_couple",
                                                   "bonus_tag_team",
                                                   "bell",
                                                   "crowd",
                                                   "match",
                                                   "micspot",
                                                   "step",
                                                   "finisher",
                                                   "lose",
                                                   "mixed",
                                                   "fastGood",
                                                   "fastBad",
                                                   "fastMixed",
                                                   "transit",
                                                   "violent_0",
                                                   "violent_1",
                                                   "violent_2",
                                                   "violent_3",
                                                   "intro_0",
                                                   "intro_1",
                                                   "intro_2",
                                                   "intro_3",
                                                   "back_feud",
                                                   "back_match",
                                                   "back_micspot",
                                                   "back_skit",
                                                   "back_sponsor",
                                                   "back_venue",
                                                   "back_merch"};
    return names;
}

// Uses the same plan as Track, so the listed key and tempo match what is heard.
void SoundSynth::TrackKey(int index, int& key, bool& minor, int& tempo) {
    TrackPlan p = PlanOf(index);
    key = p.key;
    minor = p.minor;
    tempo = p.tempo;
}

Samples SoundSynth::Track(int index) {
    return MakeTrack(static_cast<std::uint64_t>(index) + 11, PlanOf(index), false);
}

// Key 9 is A, and 160 beats per minute is above the 84..156 range of the playlist.
Samples SoundSynth::BattleTrack() {
    return MakeTrack(977, TrackPlan{9, true, 160}, true);
}

// Whole names are matched first and numbered or grouped ones by prefix. The branches only set
// relative levels, because the end of the method normalizes the clip.
Samples SoundSynth::Effect(const std::string& name) {
    Samples s;
    if (name == "click") {
        s = Tone(1800, 0.05f, 3, 0.001f, 0.012f, 0.6f);
        Mix(s, NoiseBurst(1, 0.03f, 0.005f, 0.9f), 0, 0.3f);
    } else if (name == "purchase") {
        s = Arpeggio({76, 83, 88}, 0.07f, 3, 0.12f, 0.5f);
        Mix(s, NoiseBurst(2, 0.25f, 0.08f, 0.95f), 0, 0.15f);
    } else if (name == "good") {
        s = Arpeggio({72, 76, 79, 84}, 0.08f, 2, 0.15f, 0.2f);
    } else if (name == "tweener") {
        s = Arpeggio({72, 74, 72}, 0.1f, 3, 0.15f, 0.3f);
    } else if (name == "bad") {
        s = Arpeggio({60, 59, 55, 54}, 0.1f, 1, 0.15f, 0.12f);
    } else if (name == "upgrade") {
        s = Arpeggio({67, 71, 74, 79, 83, 86}, 0.05f, 2, 0.1f, 0.3f);
    } else if (name == "unlock") {
        s = Arpeggio({79, 84, 88, 91}, 0.06f, 3, 0.25f, 0.5f);
        // 0.24 s is four steps of 0.06, so the high note enters just as the run has played out.
        Mix(s, Tone(MidiHz(96), 0.6f, 0, 0.01f, 0.25f), static_cast<std::size_t>(0.24f * kRateF), 0.2f);
    } else if (name == "bonus") {
        // A short brass fanfare.
        s = Arpeggio({67, 67, 72, 76, 79}, 0.09f, 2, 0.12f, 0.15f);
        Mix(s, Tone(MidiHz(84), 0.7f, 2, 0.02f, 0.35f, 0.15f), static_cast<std::size_t>(0.45f * kRateF),
            0.4f);
    } else if (name.rfind("bonus_", 0) == 0) {
        const float base = name == "bonus_feud"           ? 55
                           : name == "bonus_faction_feud" ? 53
                           : name == "bonus_power_couple" ? 64
                                                          : 60;
        s = Arpeggio({base, base + 7, base + 12}, 0.12f, 2, 0.2f, 0.12f);
        Mix(s, Crowd(static_cast<std::uint64_t>(base), 1.0f, 0.2f, 1.0f), 0, 0.35f);
    } else if (name == "bell") {
        for (int k = 0; k < 3; ++k) {
            Samples ding;
            // The partials are not whole multiples, which makes the tone metallic. The highest is
            // 5616 Hz, under the 8000 Hz limit of the sample rate, and higher ones are quieter and
            // die sooner.
            for (float partial : {1.0f, 2.76f, 5.4f})
                Mix(ding, Tone(1040 * partial, 1.2f, 0, 0.001f, 0.35f / partial), 0, 0.4f / partial);
            Mix(s, ding, static_cast<std::size_t>(k * 0.28f * kRateF), 1.0f);
        }
    } else if (name == "crowd") {
        s = Crowd(3, 2.5f, 0.4f, 1.0f);
    } else if (name == "match") {
        s = Effect("bell");
        Mix(s, Crowd(4, 1.6f, 0.3f, 1.0f), 0, 0.4f);
    } else if (name == "micspot") {
        s = Tone(880, 0.25f, 0, 0.01f, 0.08f);
        Mix(s, Tone(1320, 0.25f, 0, 0.01f, 0.08f), static_cast<std::size_t>(0.06f * kRateF), 0.5f);
        Mix(s, NoiseBurst(5, 0.3f, 0.1f, 0.3f), 0, 0.2f);
    } else if (name == "step") {
        s = Tone(MidiHz(81), 0.12f, 3, 0.002f, 0.04f, 0.5f);
    } else if (name == "finisher") {
        s = Kick();
        Mix(s, NoiseBurst(6, 0.5f, 0.12f, 0.5f, 80), 0, 0.8f);
        Mix(s, Crowd(6, 1.5f, 0.1f, 1.2f), static_cast<std::size_t>(0.1f * kRateF), 0.6f);
    } else if (name == "lose") {
        s = Arpeggio({67, 66, 65, 64}, 0.18f, 2, 0.2f, 0.1f);
    } else if (name == "mixed") {
        s = Arpeggio({72, 67, 72}, 0.12f, 3, 0.18f, 0.3f);
        Mix(s, Crowd(7, 1.0f, 0.2f, 0.8f), 0, 0.3f);
    } else if (name == "fastGood" || name == "fastBad" || name == "fastMixed") {
        float b = name == "fastGood" ? 76 : name == "fastBad" ? 58 : 67;
        s = Arpeggio({b, b + (name == "fastBad" ? -1.0f : 5.0f)}, 0.05f, 3, 0.06f, 0.4f);
    } else if (name == "transit") {
        const std::size_t n = static_cast<std::size_t>(0.35f * kRateF);
        s.resize(n);
        float low = 0;
        for (std::size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / kRateF;
            // The filter opens as time passes, from 0.05 to 0.75 over the clip, so the whoosh
            // brightens while the half sine below fades it in and out.
            low += (Noise(i + 88) - low) * (0.05f + t * 2.0f);
            s[i] = low * std::sin(kPi * t / 0.35f);
        }
    } else if (name.rfind("violent_", 0) == 0) {
        // The last digit is the strength: 0 to 3 lengthens the decay, brightens the noise and
        // raises the body from 60 to 135 Hz.
        const int k = name.back() - '0';
        s = NoiseBurst(static_cast<std::uint64_t>(10 + k), 0.35f, 0.05f + 0.02f * k, 0.35f + 0.1f * k,
                       60.0f + 25.0f * k);
        Mix(s, Kick(), 0, 0.6f);
    } else if (name.rfind("intro_", 0) == 0) {
        const int k = name.back() - '0';
        const float b = 60.0f + static_cast<float>(k * 2);
        s = Arpeggio({b, b + 4, b + 7, b + 12}, 0.11f, 2, 0.25f, 0.15f);
        Mix(s, Effect("crowd"), static_cast<std::size_t>(0.2f * kRateF), 0.3f);
        if (k == 3)
            Mix(s, Effect("bell"), 0, 0.5f);
    } else if (name.rfind("back_", 0) == 0) {
        const std::size_t h = std::hash<std::string>{}(name);
        const float b = 64.0f + static_cast<float>(h % 12);
        s = Tone(MidiHz(b), 0.18f, 3, 0.003f, 0.06f, 0.4f);
        Mix(s, NoiseBurst(h, 0.12f, 0.03f, 0.7f), 0, 0.2f);
    }
    if (!s.empty())
        Normalize(s, 0.85f);
    return s;
}

Samples SoundSynth::CardClip(const CardInfo& card) {
    // The id passes through 32 unsigned bits first, so a negative id does not fill the upper half
    // of the seed.
    const std::uint64_t seed = Hash(static_cast<std::uint64_t>(static_cast<std::uint32_t>(card.id)), 5);
    const bool bad =
        card.alignment == "Dirty" || card.alignment == "Despicable" || card.alignment == "Pure_Evil";
    const bool good =
        card.alignment == "Pure_Good" || card.alignment == "Heroic" || card.alignment == "Honorable";
    const float base = 55.0f + static_cast<float>(seed % 12);
    const int wave = card.kind == "Wrestler" ? 2 : (card.kind == "Match" ? 1 : 3);
    Samples s;
    // A two- or three-note motif: rising for the good, falling for the bad.
    const float second = good ? 7 : (bad ? -6 : 5);
    // With a base of 55 a good card plays 67, 74, 79, a bad one 67, 61, 66 and any other alignment
    // 67, 72, 70.
    const float third = good ? 12 : (bad ? -1 : 3);
    s = Arpeggio({base + 12, base + 12 + second, base + 12 + third}, 0.08f, wave, 0.08f, 0.2f);
    if (card.kind == "Wrestler" || card.kind == "TagTeam" || card.kind == "Couple") {
        // The crowd reacts: a cheer for the good, a lower rumble of boos for the bad.
        Mix(s, Crowd(seed, 0.45f, 0.08f, bad ? 0.45f : 1.0f), static_cast<std::size_t>(0.05f * kRateF), 0.5f);
    }
    Normalize(s, 0.8f);
    return s;
}

Samples SoundSynth::ProgrammeClip(const ProgrammeArt& programme) {
    // Month times 16 plus index gives each programme its own number as long as an index stays
    // below 16.
    const std::uint64_t h = Hash(static_cast<std::uint64_t>(programme.month * 16 + programme.index), 31);
    const float b = 55.0f + static_cast<float>(h % 10);
    const bool minor = (h >> 8) % 2 == 1;
    Samples s = Arpeggio({b, b + (minor ? 3.0f : 4.0f), b + 7, b + 12, b + 7, b + 12}, 0.1f, 2, 0.18f, 0.15f);
    Mix(s, Tone(MidiHz(b - 12), 1.0f, 1, 0.01f, 0.5f, 0.1f), 0, 0.4f);
    Mix(s, Crowd(h, 1.2f, 0.3f, 1.0f), static_cast<std::size_t>(0.3f * kRateF), 0.4f);
    Normalize(s, 0.8f);
    return s;
}

Samples SoundSynth::FactionClip(int factionId) {
    // 5 and 12 share no factor, so factions 1 to 12 each get their own base note: faction 1 gets
    // 55 and faction 12 gets 50.
    const float b = 50.0f + static_cast<float>((factionId * 5) % 12);
    Samples s = Arpeggio({b, b + 3, b + 7, b + 10}, 0.1f, 1, 0.2f, 0.1f);
    Mix(s, Crowd(static_cast<std::uint64_t>(factionId) + 500, 0.8f, 0.2f, 0.7f), 0, 0.3f);
    Normalize(s, 0.8f);
    return s;
}

std::vector<std::uint8_t> SoundSynth::Wav(const Samples& samples) {
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out its own eight leading bytes, so it holds the 44-byte header less
    // 8, plus the samples.
    put(36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (float v : samples) {
        // Clamping before scaling keeps the rounded value within -32767..32767, so the cast to 16
        // bits cannot wrap a loud sample to the other sign.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(q), 2);
    }
    return out;
}

}  // namespace datatools
