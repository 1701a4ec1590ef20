/*
 * Runs music and effects on two separate audio sources, so switching one off leaves the other
 * playing. The labels from LoadBundle go to SetTracks, then Start reads the stored flags and
 * begins the first track; after that Update notices when the music has ended and chooses what
 * follows. The toggles array holds the on state of each track, musicIndex lists the tracks that
 * are on and playedIndex those heard in the current round. SetToggle keeps the first two, the row
 * widget and the store in step. The settings widgets are optional, so music also runs before
 * BuildSettings.
 */
#include "shell/SoundController.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/bundle/Bundle.h"
#include "model/cards/BaseCard.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::Color;

SoundController::SoundController(GameContext& context_)
    : audioSource(std::make_shared<engine::AudioSource>()),
      musicSource(std::make_shared<engine::AudioSource>()),
      context(context_) {
    // The press handler is shared by all buttons, so the controller constructed last takes it over
    // and is remembered as its owner.
    clickOwner = this;
    engine::Button::onAnyPress = [this] { PlaySound(click); };
}

SoundController::~SoundController() {
    // Waiting routines and the press handler hold this pointer, so they must be gone before the
    // object is.
    engine::Routines::StopAll(this);
    if (fade)
        fade->Kill();
    // If a second controller was constructed meanwhile, the handler is now its own and must
    // survive this destructor.
    if (clickOwner == this) {
        clickOwner = nullptr;
        engine::Button::onAnyPress = nullptr;
    }
}

std::vector<std::string> SoundController::LoadBundle(const model::Bundle& bundle) {
    // The clips stay encoded in the (mapped) bundle; each is read and decoded when first played.
    auto shared = std::make_shared<const model::Bundle>(bundle);
    // The lambda holds its own shared Bundle object, so lookups keep working after the caller's
    // bundle is gone. Clip names carry no extension: "effects/good" is looked up as
    // "effects/good.wav".
    engine::Audio::SetClipSource(
        [shared](const std::string& name) -> std::optional<std::span<const unsigned char>> {
            auto bytes = shared->Find(name + ".wav");
            if (!bytes)
                return std::nullopt;
            return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                  bytes->size());
        });
    std::vector<std::string> labels;
    if (auto text = bundle.Text("music/playlist.txt")) {
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a CRLF file on the line, and it would become
            // part of the clip name. Blank lines are skipped and take no track index.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                labels.push_back(line);
        }
    }
    return labels;
}

// Leaves all toggles off and does not touch musicIndex; Start has to follow to load the stored
// states.
void SoundController::SetTracks(std::vector<std::string> labels) {
    mLabels = std::move(labels);
    toggles.assign(mLabels.size(), false);
    BuildRows();
}

model::KeyValueStore* SoundController::Store() const {
    return context.store;
}

bool SoundController::ReadFlag(const std::string& key, bool def) const {
    // Without a store, reads answer the default and writes do nothing, so the controller still
    // runs.
    model::KeyValueStore* store = Store();
    return store ? store->GetBool(key, def) : def;
}

void SoundController::WriteFlag(const std::string& key, bool value) const {
    if (model::KeyValueStore* store = Store())
        store->SetBool(key, value);
}

bool SoundController::FoilPlasma() const {
    return ReadFlag(kFoilKey, true);
}

void SoundController::Start() {
    musicIndex.clear();
    playedIndex.clear();
    toggles.assign(mLabels.size(), false);
    for (size_t i = 0; i < mLabels.size(); ++i) {
        // The stored key is the prefix plus the position, such as "MusicIndex3". Reordering the
        // playlist therefore attaches saved choices to other tracks. With nothing stored, tracks 0
        // to 14 are on and 15 onwards are off.
        bool on = ReadFlag(kMusicIndexKey + std::to_string(i), static_cast<int>(i) < kDefaultOnTracks);
        toggles[i] = on;
        if (i < mToggle.size() && mToggle[i])
            mToggle[i]->SetIsOn(on, false);
        if (on)
            musicIndex.push_back(static_cast<int>(i));
    }
    CheckPlasma();
    // Both settings must be read before PlayMusic below, which loads a track in any case but
    // starts it only when musicEnabled is true.
    audioEnabled = ReadFlag(kAudioKey, true);
    musicEnabled = ReadFlag(kMusicKey, true);
    if (!musicEnabled)
        musicSource->Stop();
    WriteCaptions(false);
    // The opening track is fixed unless the player switched it off or the playlist has 13 tracks
    // or fewer; then the shuffle picks one.
    bool first = ReadFlag(kMusicIndexKey + std::to_string(kFirstTrack), true);
    if (first && kFirstTrack < static_cast<int>(mLabels.size()))
        PlayMusic(kFirstTrack);
    else
        PlayMusic();
}

void SoundController::WriteCaptions(bool upperCase) {
    if (musicSwitcher)
        musicSwitcher->SetText(upperCase ? (musicEnabled ? "MUSIC ON!" : "MUSIC OFF!")
                                         : (musicEnabled ? "Music ON!" : "Music OFF!"));
    if (soundSwitcher)
        soundSwitcher->SetText(audioEnabled ? "SFX ON!" : "SFX OFF!");
}

void SoundController::Update() {
    if (!musicEnabled || musicSource->IsPlaying())
        return;
    // A track without its clip is not retried every frame: the next start or switch tries again.
    if (!musicSource->clip && clipMissing)
        return;
    UIController* ui = context.ui;
    // During a show the loaded clip is replayed, which keeps the battle track going after
    // PlayBattle. On other screens a finished clip, battle or playlist, gives way to the shuffle.
    if (ui && ui->Current() && ui->Current()->screenType == ScreenType::Show) {
        if (musicSource->clip)
            musicSource->Play();
    } else {
        PlayMusic();
    }
}

// Works on whichever widgets exist: a negative index, or one without a row, changes nothing. The
// button of the playing row is disabled, so that track cannot be restarted from the list.
void SoundController::MarkRow(int index, bool playing) {
    if (index < 0)
        return;
    auto i = static_cast<size_t>(index);
    if (i < mToggle.size() && mToggle[i]) {
        if (auto* name = dynamic_cast<engine::Text*>(mToggle[i]->FindPath("Name"))) {
            UIController* ui = context.ui;
            name->color = playing ? (ui ? ui->CurrentScheme(0) : Style::achieved) : Color::black;
        }
    }
    if (i < mPlay.size() && mPlay[i]) {
        mPlay[i]->interactable = !playing;
        if (auto* label = dynamic_cast<engine::Text*>(mPlay[i]->FindPath("Label"))) {
            label->SetText(playing ? "Playing" : "Play");
            label->color = playing ? Color::black : Color::white;
        }
    }
}

void SoundController::PlayMusic(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mLabels.size())
        return;
    // The old row is cleared before currentIndex moves. When both are the same track, the second
    // call marks it again.
    MarkRow(currentIndex, false);
    currentIndex = index;
    MarkRow(currentIndex, true);
    musicSource->clip = engine::Audio::Stream("music/" + mLabels[static_cast<size_t>(index)]);
    clipMissing = !musicSource->clip;
    if (musicLabel)
        musicLabel->SetText(musicSource->clip ? mLabels[static_cast<size_t>(index)] : "");
    // A running fade would go on changing the volume after the new track starts, so it is ended
    // before the volume is set.
    if (fade)
        fade->Kill();
    fade.reset();
    musicSource->SetVolume(kMusicVolume);
    if (musicEnabled)
        musicSource->Play();
    // Tracks chosen by hand count as heard too. Duplicates do no harm, since the list is only
    // searched for membership.
    playedIndex.push_back(index);
    // Playing a track that is off switches it on, which adds it to the shuffle and stores the
    // choice.
    if (!ToggleIsOn(index))
        SetToggle(index, true);
}

void SoundController::PlayMusic() {
    std::vector<int> candidates;
    // With tracks 0, 1 and 2 on and 2 and 0 already played, only 1 is a candidate. The call after
    // that finds none, clears the round and draws from all three, so 1 may come twice in a row.
    for (int i : musicIndex) {
        if (std::find(playedIndex.begin(), playedIndex.end(), i) == playedIndex.end())
            candidates.push_back(i);
    }
    if (candidates.empty()) {
        candidates = musicIndex;
        playedIndex.clear();
    }
    // No track is on, for example with an empty playlist; the current clip stays as it is.
    if (candidates.empty())
        return;
    int pick = model::Random::Range(0, static_cast<int>(candidates.size()));
    PlayMusic(candidates[static_cast<size_t>(pick)]);
}

// Leaves currentIndex, the marked row and playedIndex alone, as the battle clip is not part of the
// playlist.
void SoundController::PlayBattle() {
    musicSource->clip = engine::Audio::Stream(battle);
    clipMissing = !musicSource->clip;
    if (musicEnabled)
        musicSource->Play();
}

void SoundController::TweenVolume(float value) {
    if (fade)
        fade->Kill();
    fade = engine::Animate::Volume(musicSource, value, 0.5f);
}

float SoundController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return 0;
    if (audioEnabled) {
        audioSource->PlayOneShot(clip);
        lastEffect = clip->Name();
    }
    // The length is returned even with effects off, so a caller that times something by it behaves
    // the same either way.
    return clip->Length();
}

float SoundController::PlaySound(const std::string& clipName) {
    return PlaySound(engine::Audio::Clip(clipName));
}

// Alignments 0 to 2 play the good effect, 3 the tweener and 4 to 6 the bad one; other values are
// silent.
void SoundController::PlayAlign(int align) {
    if (align >= 0 && align <= 2)
        PlaySound(good);
    else if (align == 3)
        PlaySound(tweener);
    else if (align >= 4 && align <= 6)
        PlaySound(bad);
}

void SoundController::PlayUpgrade() {
    PlaySound(upgrade);
}

void SoundController::PlayPurchase() {
    PlaySound(purchase);
}

engine::Routine SoundController::CardSound(int id) {
    // The card is looked up after the wait, so one lost during that second stays silent.
    co_await engine::WaitForSeconds(1);
    model::PlayerController* player = &context.player;
    // Callers pass a card just gained; a card no longer owned has nothing to play.
    if (auto card = player->GetCard(id))
        PlaySound("cards/" + card->SoundName());
}

void SoundController::PlayUnlock(int id) {
    // Cancels a card sound or bonus announcement still waiting from an earlier call, so
    // announcements do not overlap. PlayBonus does the same.
    engine::Routines::StopAll(this);
    PlaySound(unlock);
    engine::Routines::Start(this, CardSound(id));
}

engine::Routine SoundController::BonusSounds(int id) {
    // Because PlayBonus stops earlier routines, several bonuses given in one frame produce a
    // single fanfare, with the announcement of the last.
    co_await engine::EndOfFrame();
    PlaySound(bonus);
    co_await engine::WaitForSeconds(1);
    // The default list covers ids 0 to 3; an id outside it gets the fanfare alone.
    if (id >= 0 && static_cast<size_t>(id) < bonuses.size())
        PlaySound(bonuses[static_cast<size_t>(id)]);
}

void SoundController::PlayBonus(int id) {
    engine::Routines::StopAll(this);
    engine::Routines::Start(this, BonusSounds(id));
}

bool SoundController::ToggleIsOn(int index) const {
    return index >= 0 && static_cast<size_t>(index) < toggles.size() && toggles[static_cast<size_t>(index)];
}

void SoundController::SetToggle(int index, bool on) {
    if (index < 0 || static_cast<size_t>(index) >= toggles.size())
        return;
    auto i = static_cast<size_t>(index);
    // The widget is set even when the state is unchanged, so the row shows what toggles holds.
    if (i < mToggle.size() && mToggle[i])
        mToggle[i]->SetIsOn(on, false);
    if (toggles[i] == on)
        return;
    // The new state has to be stored before the handler runs, because SwitchMusicIndex reads it
    // from toggles.
    toggles[i] = on;
    SwitchMusicIndex(index);
}

void SoundController::SwitchMusicIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= toggles.size())
        return;
    bool on = toggles[static_cast<size_t>(index)];
    auto at = std::find(musicIndex.begin(), musicIndex.end(), index);
    // Runs before anything is erased or written. Switching off the only remaining track 4 sets
    // toggles[4] back to true; the nested call finds 4 still listed and writes true, and this
    // return keeps the false from being written.
    if (!on && musicIndex.size() == 1) {
        // The last track cannot be switched off.
        SetToggle(index, true);
        return;
    }
    if (on && at == musicIndex.end())
        musicIndex.push_back(index);
    if (!on && at != musicIndex.end()) {
        // Erased before PlayMusic is called, so the shuffle cannot choose the track just switched
        // off. At least one other is left, since a list of one was handled above.
        musicIndex.erase(at);
        if (index == currentIndex)
            PlayMusic();
    }
    WriteFlag(kMusicIndexKey + std::to_string(index), on);
}

void SoundController::DisableMusicToggle(int index) {
    SetToggle(index, false);
}

void SoundController::SwitchMusic() {
    musicEnabled = !musicEnabled;
    if (!musicEnabled)
        musicSource->Stop();
    else
        clipMissing = false;
    // Nothing is started here: with music on again and the source stopped, the next Update replays
    // the clip in a show or picks a track elsewhere. Clearing clipMissing lets it try again after
    // a missing clip.
    WriteCaptions(true);
    WriteFlag(kMusicKey, musicEnabled);
}

void SoundController::SwitchSound() {
    audioEnabled = !audioEnabled;
    if (!audioEnabled)
        audioSource->Stop();
    WriteCaptions(true);
    WriteFlag(kAudioKey, audioEnabled);
}

void SoundController::SwitchPlasma() {
    // The setting has no copy in a member; it is read from the store each time, so it must be
    // written before CheckPlasma reads it.
    WriteFlag(kFoilKey, !FoilPlasma());
    CheckPlasma();
}

void SoundController::CheckPlasma() {
    bool on = FoilPlasma();
    if (foilSwitcher)
        foilSwitcher->SetText(on ? "Turn OFF Animation!" : "Turn ON Animation!");
    // The arena ground stands in for the background video: its spotlight drifts slowly while animated.
    if (image)
        SetGroundAnimated(on && groundMotion);
}

// Returns early when the answer stays the same, so going from Loading to Main does not send the
// spotlight back to its starting point.
void SoundController::SetGroundScreen(ScreenType type) {
    const bool motion = type == ScreenType::Main || type == ScreenType::Loading;
    if (motion == groundMotion)
        return;
    groundMotion = motion;
    if (image)
        SetGroundAnimated(FoilPlasma() && groundMotion);
}

// Callers check that image is set before calling this.
void SoundController::SetGroundAnimated(bool on) {
    engine::Widget* light = image->FindPath("Spotlight");
    if (!light)
        return;
    // The old endless move must end first, or two would drive the same position. Resetting the
    // position gives the drift the same left end every time and leaves a still spotlight there.
    engine::Animate::Kill(light);
    light->anchoredPosition = {-120, -240};
    if (on) {
        // Moves x from -120 to 120 in 9 s and back in another 9, without end.
        engine::Animate::Move(light, {120, -240}, 9)
            ->SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

engine::Widget* SoundController::BuildSettings(engine::Widget* parent) {
    const float u = Style::unit;
    engine::Widget* box = parent->Add<engine::Widget>("SoundSettings", [&](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 0}, {1008, 1300});
    });
    musicLabel =
        Style::Label(box, "MusicLabel", engine::FontFace::SansBold, Style::secondarySize, Style::gold);
    musicLabel->Place({0.5f, 0}, {0, 0}, {1008, 48});
    auto settingButton = [&](const std::string& name, float x, void (SoundController::*fn)()) {
        engine::Button* b = Style::SecondaryButton(box, name, "");
        b->Place({0, 0}, {x, 5 * u}, {324, Style::buttonHeight});
        b->AddListener([this, fn] { (this->*fn)(); });
        auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label"));
        label->fontSize = Style::secondarySize;
        return label;
    };
    // Three buttons 324 wide at 0, 342 and 684 leave gaps of 18 and end at 1008, the width of the
    // box.
    musicSwitcher = settingButton("MusicSwitch", 0, &SoundController::SwitchMusic);
    soundSwitcher = settingButton("SoundSwitch", 342, &SoundController::SwitchSound);
    foilSwitcher = settingButton("FoilSwitch", 684, &SoundController::SwitchPlasma);
    WriteCaptions(false);
    foilSwitcher->SetText(FoilPlasma() ? "Turn OFF Animation!" : "Turn ON Animation!");

    // Must be set before BuildRows, which does nothing without a box. Tracks set earlier get their
    // rows now, and a later SetTracks can rebuild them.
    settingsBox = box;
    BuildRows();
    MarkRow(currentIndex, true);
    if (musicLabel && musicSource->clip && static_cast<size_t>(currentIndex) < mLabels.size())
        musicLabel->SetText(mLabels[static_cast<size_t>(currentIndex)]);
    return box;
}

void SoundController::BuildRows() {
    if (!settingsBox)
        return;
    // The Play buttons are added under their toggles, so only the toggles are destroyed here. Both
    // lists are then emptied, as their pointers refer to the old rows.
    for (engine::Toggle* t : mToggle)
        t->Destroy();
    engine::Widget* box = settingsBox;
    const float u = Style::unit;
    mToggle.clear();
    mPlay.clear();
    const float rowH = 60, gap = 6, top = 17 * u;
    for (size_t i = 0; i < mLabels.size(); ++i) {
        int index = static_cast<int>(i);
        // Rows repeat every 66 units, 60 of height and 6 of gap, so track 2 sits 132 below the
        // first.
        float y = top + static_cast<float>(i) * (rowH + gap);
        engine::Toggle* t = box->Add<engine::Toggle>("Track" + std::to_string(i), [&](engine::Toggle& tg) {
            tg.Place({0, 0}, {0, y}, {1008, rowH});
            tg.sprite = engine::Sprites::RoundedRect(12);
            tg.type = engine::Image::Type::Sliced;
            tg.color = Color::Rgb(0xDDE1EA);
        });
        t->mark = t->Add<engine::Image>("Mark", [&](engine::Image& m) {
            m.Place({0, 0.5f}, {u, 0}, {36, 36});
            m.sprite = engine::Sprites::RoundedRect(8);
            m.type = engine::Image::Type::Sliced;
            m.color = Style::cash;
            m.raycastTarget = false;
        });
        // MarkRow finds this text by the name "Name"; renaming it would end the highlighting of
        // the playing track.
        engine::Text* name =
            Style::Label(t, "Name", engine::FontFace::SansBold, Style::captionSize, Color::black, mLabels[i]);
        name->Place({0, 0.5f}, {5 * u, 0}, {700, rowH});
        name->hAlign = engine::HAlign::Left;
        engine::Button* play = Style::PrimaryButton(t, "Play", "Play", Style::groundTop);
        play->Place({1, 0.5f}, {-u / 2, 0}, {200, rowH - 8});
        if (auto* label = dynamic_cast<engine::Text*>(play->FindPath("Label"))) {
            label->fontSize = Style::captionSize;
            label->color = Color::white;
        }
        // The index is captured by value, since the handler runs long after the loop has ended.
        play->AddListener([this, index] { PlayMusic(index); });
        t->SetIsOn(ToggleIsOn(index), false);
        t->onValueChanged = [this, index](bool on) { SetToggle(index, on); };
        mToggle.push_back(t);
        mPlay.push_back(play);
    }
    // Fresh rows carry no mark, so the current track is highlighted again after a rebuild.
    MarkRow(currentIndex, true);
}

}  // namespace shell
