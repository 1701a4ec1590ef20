#pragma once
// Music and sound effects: the shuffled playlist with its per-track toggles, the battle track and the
// volume fades, the one-shot effects and the three settings "Music", "Audio" and "FoilPlasma".
//
// Clips come by name from the sound bundle ("music/<track>", "effects/<name>", "cards/<id>"); a clip
// that is not held answers none and nothing plays.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "shell/ScreenType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
class Toggle;
class Tween;
class Widget;
}  // namespace engine
namespace model {
class Bundle;
class KeyValueStore;
}  // namespace model

namespace shell {

class GameContext;

class SoundController {
  public:
    // Keys of the settings and the track toggles.
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kAudioKey = "Audio";
    static constexpr const char* kFoilKey = "FoilPlasma";
    static constexpr const char* kMusicIndexKey = "MusicIndex";
    // Tracks from this index on start switched off.
    static constexpr int kDefaultOnTracks = 15;
    // The track a fresh game starts with.
    static constexpr int kFirstTrack = 13;
    // Volume of a track when it starts.
    static constexpr float kMusicVolume = 0.7f;

    explicit SoundController(GameContext& context);
    ~SoundController();
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    // Makes the sound bundle the source of the clips, each under its name without ".wav" (decoded when
    // first played, music streamed), and answers the playlist's track names ("music/playlist.txt", one
    // a line).
    static std::vector<std::string> LoadBundle(const model::Bundle& bundle);
    // The track names; track i plays the clip "music/" + mLabels[i].
    void SetTracks(std::vector<std::string> labels);

    // Reads the toggles and settings from the store and starts the first track.
    void Start();
    // The frame check: a finished track is followed by a shuffled one (the same one again during the
    // playback of a show). Nothing starts while the music is off.
    void Update();

    void PlayMusic(int index);
    // A shuffled track of the playlist: every track once before any repeats.
    void PlayMusic();
    void PlayBattle();
    // Fades the music to a volume over 0.5 s, replacing any running fade.
    void TweenVolume(float value);
    // Plays a clip once on the effect source; its length in seconds (0 without a clip).
    float PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    // The same for a clip by name.
    float PlaySound(const std::string& clipName);
    void PlayAlign(int align);
    void PlayUpgrade();
    void PlayPurchase();
    // The unlock effect, then after 1 s the sound of the owned card id.
    void PlayUnlock(int id);
    // At the end of the frame the bonus fanfare, 1 s later the announcement of bonus kind id.
    void PlayBonus(int id);
    // The handler of track toggle index.
    void SwitchMusicIndex(int index);
    // Switches track toggle index off (its handler runs).
    void DisableMusicToggle(int index);
    // Sets track toggle index; the handler runs when the state changes.
    void SetToggle(int index, bool on);
    bool ToggleIsOn(int index) const;
    void SwitchMusic();
    void SwitchSound();
    void SwitchPlasma();
    void CheckPlasma();
    // The arena's spotlight drifts only behind the screens the player does not read (the main menu and
    // the loading screen), and only while the animation setting is on.
    void SetGroundScreen(ScreenType type);

    // Builds the settings: the playing track's name, the three setting buttons and the track list.
    engine::Widget* BuildSettings(engine::Widget* parent);

    // ---- state ----
    engine::Text* musicLabel = nullptr;
    engine::Text* musicSwitcher = nullptr;
    engine::Text* soundSwitcher = nullptr;
    engine::Text* foilSwitcher = nullptr;
    std::shared_ptr<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioSource> musicSource;
    // The settings: music on, effects on (the sources' enabled state).
    bool musicEnabled = true;
    bool audioEnabled = true;
    std::vector<std::string> mLabels;
    // One row per track: the toggle and its "Play" button.
    std::vector<engine::Toggle*> mToggle;
    std::vector<engine::Button*> mPlay;
    // The animated background.
    engine::Image* image = nullptr;
    int currentIndex = 0;
    std::vector<int> musicIndex;
    std::vector<int> playedIndex;

    // Clip names of the effects.
    std::string purchase = "effects/purchase", good = "effects/good", tweener = "effects/tweener",
                bad = "effects/bad", upgrade = "effects/upgrade", battle = "music/battle",
                unlock = "effects/unlock", bonus = "effects/bonus", click = "effects/click";
    std::vector<std::string> bonuses = {"effects/bonus_feud", "effects/bonus_faction_feud",
                                        "effects/bonus_power_couple", "effects/bonus_tag_team"};

    // The last clip played as a one-shot (tests and diagnostics).
    const std::string& LastEffect() const { return lastEffect; }
    bool FoilPlasma() const;
    // Whether the screen shown lets the spotlight drift.
    bool GroundMoves() const { return groundMotion; }

  private:
    bool groundMotion = true;
    GameContext& context;
    model::KeyValueStore* Store() const;
    bool ReadFlag(const std::string& key, bool def) const;
    void WriteFlag(const std::string& key, bool value) const;
    void MarkRow(int index, bool playing);
    void WriteCaptions(bool upperCase);
    // Starts or stops the drift of the ground's spotlight.
    void SetGroundAnimated(bool on);
    // (Re)makes one row per track in the settings.
    void BuildRows();
    engine::Routine CardSound(int id);
    engine::Routine BonusSounds(int id);
    std::vector<bool> toggles;
    // The last track or battle clip asked for was not in the bundle.
    bool clipMissing = false;
    engine::Widget* settingsBox = nullptr;
    // The controller whose click sound the buttons play.
    static inline SoundController* clickOwner = nullptr;
    std::shared_ptr<engine::Tween> fade;
    std::string lastEffect;
};

}  // namespace shell
