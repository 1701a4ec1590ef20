#pragma once
// Synthesizes the game's music loops, effect clips and card stings as 16-bit mono WAV.

#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datatools {

// A sound in samples at kRate.
using Samples = std::vector<float>;

// The synthesizer; every sound is a pure function of its inputs.
class SoundSynth {
  public:
    static constexpr int kRate = 16000;

    // Names of the playlist tracks, in playlist order (at least 17).
    static const std::vector<std::string>& TrackNames();
    // Names of the effect clips.
    static const std::vector<std::string>& EffectNames();

    // Playlist track i: a seamless loop of a few bars, each track in its own key and tempo.
    static Samples Track(int index);
    // The battle track that plays under show playback.
    static Samples BattleTrack();
    // An effect clip by name (see EffectNames); empty for an unknown name.
    static Samples Effect(const std::string& name);
    // The sting of one card, from its id, kind and alignment.
    static Samples CardClip(const CardInfo& card);
    // The announcement sting of a pay-per-view programme.
    static Samples ProgrammeClip(const ProgrammeArt& programme);
    // The clip of a faction (faction screen).
    static Samples FactionClip(int factionId);

    // Encodes samples (clipped to -1..1) as a 16-bit mono PCM WAV file.
    static std::vector<std::uint8_t> Wav(const Samples& samples);
    // The key (0 = C .. 11 = B), minor flag and tempo of a track, for listing.
    static void TrackKey(int index, int& key, bool& minor, int& tempo);
};

}  // namespace datatools
