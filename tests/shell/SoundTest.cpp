// Music and sound: the stored track toggles, the shuffle, the battle track, the settings and the
// one-shots, with and without clips.

#include <algorithm>
#include <set>

#include "ShellFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"
#include "model/core/Random.h"
#include "shell/screens/UINews.h"

using namespace shell;
using shelltest::ShellTest;

namespace {

// Playlist length used by most tests, so valid indices run from 0 to 16. A fresh store enables
// only 0 to 14, which leaves 15 and 16 as tracks that are off by default.
constexpr int kTracks = 17;

// Adds playlist helpers to the shell fixture. Loading clips and starting the controller are
// separate calls, so a test can run the full playlist logic with no clip registered at all.
class SoundTest : public ShellTest {
  protected:
    // The number in each label equals its playlist index, so a clip name such as "music/Track 4"
    // tells directly which index was chosen.
    std::vector<std::string> Labels() {
        std::vector<std::string> names;
        for (int i = 0; i < kTracks; ++i)
            names.push_back("Track " + std::to_string(i));
        return names;
    }
    // Registers one clip per label under the "music/" prefix. Call it before StartSound when music
    // should play, because Start picks its first track at once and leaves the source without a
    // clip if none is registered.
    void LoadTrackClips(float seconds = 30) {
        for (const auto& n : Labels())
            engine::Audio::LoadClip("music/" + n, shelltest::Wav(seconds));
    }
    // The order matters: Start builds the enabled list and picks the first track from whatever
    // SetTracks gave it.
    void StartSound() {
        sound().SetTracks(Labels());
        sound().Start();
    }
    // Names the clip held by the music source, or gives an empty string when it holds none. It
    // does not tell whether the clip is running, so tests check IsPlaying separately.
    std::string Playing() { return sound().musicSource->clip ? sound().musicSource->clip->Name() : ""; }
};

}  // namespace

TEST_F(SoundTest, AFreshStoreHasTheFirstFifteenTracksOnAndStartsWithTrack13) {
    LoadTrackClips();
    StartSound();
    std::vector<int> expected;
    for (int i = 0; i < 15; ++i)
        expected.push_back(i);
    EXPECT_EQ(sound().musicIndex, expected);
    EXPECT_FALSE(sound().ToggleIsOn(15));
    EXPECT_FALSE(sound().ToggleIsOn(16));
    EXPECT_EQ(sound().currentIndex, 13);
    EXPECT_EQ(Playing(), "music/Track 13");
    // The opening track already counts as played, so the next shuffle draws from the other
    // fourteen.
    EXPECT_EQ(sound().playedIndex, std::vector<int>{13});
    EXPECT_FLOAT_EQ(sound().musicSource->Volume(), 0.7f);
    EXPECT_TRUE(sound().musicSource->IsPlaying());
}

TEST_F(SoundTest, StoredTogglesAreReadAndWithoutTrack13TheFirstPickIsShuffled) {
    for (int i = 0; i < kTracks; ++i)
        store->SetBool("MusicIndex" + std::to_string(i), i == 2 || i == 5 || i == 16);
    auto script = std::make_shared<model::ScriptedRandom>();
    script->Int(0, 3, 2);  // one of the three enabled tracks
    // The script has to be in place before StartSound, since with track 13 off the start itself
    // draws.
    model::ScopedRandom scoped(script);
    StartSound();
    EXPECT_EQ(sound().musicIndex, (std::vector<int>{2, 5, 16}));
    // The scripted 2 is a position in the enabled list, not a track number: position 2 of {2, 5,
    // 16} is track 16.
    EXPECT_EQ(sound().currentIndex, 16);
    ASSERT_EQ(script->Log().size(), 1u);
    EXPECT_EQ(script->Log()[0].maxExclusive, 3);
}

TEST_F(SoundTest, TheLastTrackCannotBeSwitchedOffAndNewTracksAreStored) {
    for (int i = 0; i < kTracks; ++i)
        store->SetBool("MusicIndex" + std::to_string(i), i == 5);
    auto script = std::make_shared<model::ScriptedRandom>();
    script->Int(0, 1, 0);  // the one enabled track
    model::ScopedRandom scoped(script);
    StartSound();
    ASSERT_EQ(sound().musicIndex, std::vector<int>{5});

    // Track 5 is the only enabled one, so the request is refused and the toggle, the list and the
    // stored value all stay on.
    sound().SetToggle(5, false);
    EXPECT_TRUE(sound().ToggleIsOn(5));
    EXPECT_EQ(sound().musicIndex, std::vector<int>{5});
    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check too.
    EXPECT_TRUE(store->GetBool("MusicIndex5", false));

    sound().SetToggle(8, true);
    EXPECT_EQ(sound().musicIndex, (std::vector<int>{5, 8}));
    EXPECT_TRUE(store->GetBool("MusicIndex8", false));

    // Here switching off succeeds, because track 5 is still enabled and the list does not become
    // empty.
    sound().DisableMusicToggle(8);
    EXPECT_EQ(sound().musicIndex, std::vector<int>{5});
    EXPECT_FALSE(store->GetBool("MusicIndex8", true));
    EXPECT_EQ(script->Remaining(), 0u);  // only the start drew; a further draw would have thrown
}

TEST_F(SoundTest, SwitchingOffThePlayingTrackMovesToAShuffledOneAtOnce) {
    LoadTrackClips();
    StartSound();
    auto script = std::make_shared<model::ScriptedRandom>();
    script->Int(0, 14, 4);
    // Installed after StartSound, so the log below holds just the draw caused by the toggle.
    model::ScopedRandom scoped(script);
    // No frame is stepped after this call: the replacement track must be chosen and playing when
    // it returns.
    sound().SetToggle(13, false);
    // Candidates are the unplayed tracks in playlist order: 0..12, 14; pick 4 is track 4.
    EXPECT_EQ(sound().currentIndex, 4);
    EXPECT_EQ(Playing(), "music/Track 4");
    EXPECT_FALSE(store->GetBool("MusicIndex13", true));
    ASSERT_EQ(script->Log().size(), 1u);
    // Fifteen enabled tracks less the one switched off leave fourteen candidates.
    EXPECT_EQ(script->Log()[0].maxExclusive, 14);
}

TEST_F(SoundTest, EveryEnabledTrackPlaysOnceBeforeAnyRepeats) {
    StartSound();
    auto script = std::make_shared<model::ScriptedRandom>();
    // 15 tracks, 13 already played: 14 picks drain the rest, then a reset draws from all 15.
    for (int left = 14; left > 0; --left)
        script->Int(0, left, 0);
    // The script supplies position 14 of the full list, which is track 14 because the enabled list
    // is 0 to 14.
    script->Int(0, 15, 14);
    model::ScopedRandom scoped(script);
    // Track 13 was played by the start, so a later pick of it would count as a repeat.
    std::set<int> seen = {13};
    for (int i = 0; i < 14; ++i) {
        // Each draw returns 0, the first unplayed track, so the loop plays 0 to 12 and then 14.
        sound().PlayMusic();
        EXPECT_TRUE(seen.insert(sound().currentIndex).second) << "repeat of " << sound().currentIndex;
    }
    EXPECT_EQ(seen.size(), 15u);
    sound().PlayMusic();
    // Track 14 was also the last one of the previous round. The reset puts every enabled track
    // back among the candidates, including the one just played, so the same track can come twice
    // in a row.
    EXPECT_EQ(sound().currentIndex, 14);
    // Only the new pick is listed, which shows that the played list was cleared before the new
    // round began.
    EXPECT_EQ(sound().playedIndex, std::vector<int>{14});
    // The upper bounds must run 14, 13, down to 1, and then 15 for the draw after the reset.
    for (size_t i = 0; i < script->Log().size(); ++i)
        EXPECT_EQ(script->Log()[i].maxExclusive, i < 14 ? static_cast<int>(14 - i) : 15) << i;
}

TEST_F(SoundTest, PlayingAnOffTrackSwitchesItOn) {
    StartSound();
    // A direct request bypasses the shuffle and also enables the track, both in the list and in
    // the store.
    sound().PlayMusic(16);
    EXPECT_TRUE(sound().ToggleIsOn(16));
    EXPECT_NE(std::find(sound().musicIndex.begin(), sound().musicIndex.end(), 16), sound().musicIndex.end());
    EXPECT_TRUE(store->GetBool("MusicIndex16", false));
    // Out-of-range indices are ignored.
    sound().PlayMusic(kTracks);
    // 17 is one past the last index and -1 one before the first; neither may change the current
    // track.
    sound().PlayMusic(-1);
    EXPECT_EQ(sound().currentIndex, 16);
}

TEST_F(SoundTest, TheBattleTrackRestartsDuringPlaybackAndTheResultsGetAShuffledTrack) {
    LoadTrackClips();
    engine::Audio::LoadClip("music/battle", shelltest::Wav(30));
    StartSound();
    // The repeat depends on the open screen: an ended battle track restarts while Show is up,
    // whereas on the results screen a shuffled track follows.
    ui().Open(ScreenType::Show);
    sound().PlayBattle();
    EXPECT_EQ(Playing(), "music/battle");
    sound().musicSource->Stop();  // the clip has ended
    // The frame check notices the stopped source and starts the clip again.
    driver.Step();
    EXPECT_EQ(Playing(), "music/battle");
    EXPECT_TRUE(sound().musicSource->IsPlaying());

    auto script = std::make_shared<model::ScriptedRandom>();
    script->Int(0, 14, 0);  // the unplayed tracks but the default first one
    model::ScopedRandom scoped(script);
    ui().Open(ScreenType::ShowResults);
    sound().musicSource->Stop();
    // The source is stopped with ShowResults already open, so this frame has to choose from the
    // playlist instead of repeating the battle clip.
    driver.Step();
    EXPECT_EQ(Playing(), "music/Track 0");
    EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(SoundTest, MusicOffStopsAndStartsNothingUntilSwitchedOnAgain) {
    LoadTrackClips();
    StartSound();
    sound().SwitchMusic();
    EXPECT_FALSE(sound().musicEnabled);
    EXPECT_FALSE(sound().musicSource->IsPlaying());
    EXPECT_FALSE(store->GetBool("Music", true));
    auto script = std::make_shared<model::ScriptedRandom>();  // any draw would throw
    {
        // The inner block removes the empty script before the next one is installed.
        model::ScopedRandom scoped(script);
        // The source is stopped just as it is when a clip ends, so these frames prove that the
        // frame check respects the setting and does not shuffle on.
        driver.Step(5);
        sound().PlayBattle();
        EXPECT_FALSE(sound().musicSource->IsPlaying());
    }
    script = std::make_shared<model::ScriptedRandom>();
    // Track 13 stays marked as played while the music is off, so fourteen candidates remain.
    script->Int(0, 14, 0);
    model::ScopedRandom scoped(script);
    sound().SwitchMusic();
    EXPECT_TRUE(store->GetBool("Music", false));
    driver.Step();
    EXPECT_TRUE(sound().musicSource->IsPlaying());

    // A new start reads the setting.
    store->SetBool("Music", false);
    // Music was playing until here; Start has to stop it as well as read the stored value.
    sound().Start();
    EXPECT_FALSE(sound().musicEnabled);
    EXPECT_FALSE(sound().musicSource->IsPlaying());
}

TEST_F(SoundTest, StoredSettingsHoldFromTheStartEvenWithoutASoundBundle) {
    store->SetBool("Music", false);
    store->SetBool("Audio", false);
    store->SetBool("FoilPlasma", false);
    // The old scene is destroyed first. Assigning the new one directly would build it while the
    // old one still existed on the same root and store.
    scene.reset();
    scene = std::make_unique<MainScene>(driver.Root(), store.get());
    // Neither SetTracks nor Start was called by the test, so the settings and captions must come
    // from building the scene.
    EXPECT_FALSE(sound().musicEnabled);
    EXPECT_FALSE(sound().audioEnabled);
    EXPECT_EQ(sound().musicSwitcher->GetText(), "Music OFF!");
    EXPECT_EQ(sound().soundSwitcher->GetText(), "SFX OFF!");
    EXPECT_EQ(sound().foilSwitcher->GetText(), "Turn ON Animation!");
    // With the click clip registered, the silence checked below can only come from the setting and
    // not from a missing clip.
    engine::Audio::LoadClip("effects/click", shelltest::Wav(0.1f));
    ui().Open(ScreenType::Main);
    driver.Step(2);
    auto* credits = dynamic_cast<engine::Button*>(ui().Current()->FindPath("Links/Credits"));
    ASSERT_NE(credits, nullptr);
    ASSERT_TRUE(driver.Press(credits));
    EXPECT_EQ(sound().LastEffect(), "");  // effects off: no click
}

TEST_F(SoundTest, OneShotsByAlignmentAndAudioOffSilencesThemButRoutinesRun) {
    for (const char* n : {"effects/good", "effects/tweener", "effects/bad", "effects/unlock", "effects/bonus",
                          "effects/bonus_tag_team", "effects/purchase", "effects/upgrade", "cards/300"})
        engine::Audio::LoadClip(n, shelltest::Wav(0.1f));
    StartSound();
    struct Case {
        int align;
        std::string clip;
    };
    // The values cover both ends of the good group (0 and 2) and of the bad group (4 and 6), with
    // 3 alone between them.
    for (const Case& c : {Case{0, "effects/good"}, Case{2, "effects/good"}, Case{3, "effects/tweener"},
                          Case{4, "effects/bad"}, Case{6, "effects/bad"}}) {
        sound().PlaySound(std::shared_ptr<engine::AudioClip>());  // clears nothing
        sound().PlayAlign(c.align);
        EXPECT_EQ(sound().LastEffect(), c.clip) << c.align;
    }
    // The purchase sound gives LastEffect a value that no alignment uses, so the check fails if 7
    // or -1 plays anything.
    sound().PlayPurchase();
    sound().PlayAlign(7);
    sound().PlayAlign(-1);
    EXPECT_EQ(sound().LastEffect(), "effects/purchase");
    // PlaySound returns the length of the clip in seconds, and 0 for a name that is not
    // registered.
    EXPECT_NEAR(sound().PlaySound("effects/upgrade"), 0.1f, 0.01f);
    EXPECT_EQ(sound().PlaySound("effects/not_there"), 0);

    // The unlock plays the card's own sound one second later, for an owned card.
    player().AddCard(loader().GetCard(300));
    sound().PlayUnlock(300);
    EXPECT_EQ(sound().LastEffect(), "effects/unlock");
    // Slightly more than the one second delay, so the card's own sound has started.
    driver.Advance(1.1f);
    EXPECT_EQ(sound().LastEffect(), "cards/300");

    // A bonus cancels a pending card sound; the fanfare waits for the end of the frame.
    sound().PlayUnlock(300);
    sound().PlayBonus(3);
    // PlayBonus has been called, but its fanfare has not sounded yet, so the unlock effect is
    // still the last one.
    EXPECT_EQ(sound().LastEffect(), "effects/unlock");
    driver.Step();
    EXPECT_EQ(sound().LastEffect(), "effects/bonus");
    // Long enough for the announcement of bonus 3 to follow the fanfare.
    driver.Advance(1.2f);
    EXPECT_EQ(sound().LastEffect(), "effects/bonus_tag_team");
    sound().PlayBonus(9);  // no such announcement
    driver.Advance(1.2f);
    // The last effect was the tag team announcement, so its return to the fanfare shows that
    // PlayBonus(9) played the fanfare and then nothing more.
    EXPECT_EQ(sound().LastEffect(), "effects/bonus");

    // Effects off: silent, but the routines still run to their end.
    sound().SwitchSound();
    EXPECT_FALSE(store->GetBool("Audio", true));
    sound().PlayPurchase();
    EXPECT_EQ(sound().LastEffect(), "effects/bonus");
    sound().PlayBonus(3);
    // The bonus routine exists although it makes no sound; after its full time the count drops to
    // zero.
    EXPECT_EQ(engine::Routines::Count(&sound()), 1u);
    driver.Advance(1.2f);
    EXPECT_EQ(engine::Routines::Count(&sound()), 0u);
    EXPECT_EQ(sound().LastEffect(), "effects/bonus");
}

TEST_F(SoundTest, WithoutAnyClipsNothingPlaysAndNothingBreaks) {
    StartSound();
    EXPECT_EQ(sound().musicSource->clip, nullptr);
    driver.Step(10);  // the frame check starts nothing without a clip
    // Track 13 was selected and marked as played although it has no clip, and the ten frames added
    // no further pick.
    EXPECT_EQ(sound().playedIndex, std::vector<int>{13});
    sound().PlayBattle();
    sound().PlayAlign(1);
    sound().PlayUnlock(12345);  // not owned either
    sound().PlayBonus(0);
    // The fade works on the source's volume and needs no clip.
    sound().TweenVolume(0.35f);
    driver.Advance(1.5f);
    EXPECT_EQ(sound().LastEffect(), "");
    EXPECT_NEAR(sound().musicSource->Volume(), 0.35f, 0.01f);

    // No tracks at all: no draws, no crash.
    sound().SetTracks({});
    sound().Start();
    sound().PlayMusic();
    EXPECT_TRUE(sound().musicIndex.empty());
}

TEST_F(SoundTest, VolumeFadesReplaceEachOtherAndANewTrackResetsTheVolume) {
    LoadTrackClips();
    StartSound();
    sound().TweenVolume(0);
    driver.Advance(0.25f);
    // Replaces the fade to 0 partway. If both kept running, the volume would not settle at 0.35.
    sound().TweenVolume(0.35f);
    driver.Advance(0.6f);
    EXPECT_NEAR(sound().musicSource->Volume(), 0.35f, 0.01f);
    sound().TweenVolume(0);
    // Starting a track must drop the fade begun just before. The following 0.6 seconds would let a
    // surviving fade pull the volume away from 0.7.
    sound().PlayMusic(2);
    driver.Advance(0.6f);
    EXPECT_FLOAT_EQ(sound().musicSource->Volume(), 0.7f);
}

TEST_F(SoundTest, AnimationSettingSwitchesTheCaptionAndTheGroundsLight) {
    UINews* news = ui().GetScreenAs<UINews>(ScreenType::News);
    ASSERT_NE(news->soundSettings, nullptr);
    StartSound();
    EXPECT_EQ(sound().foilSwitcher->GetText(), "Turn OFF Animation!");
    engine::Widget* light = scene->Background()->FindPath("Spotlight");
    ASSERT_NE(light, nullptr);
    driver.Advance(1);
    // -120 is the light's resting position, to which it returns when the animation is switched
    // off.
    EXPECT_NE(light->anchoredPosition.x, -120);  // drifting
    sound().SwitchPlasma();
    EXPECT_FALSE(store->GetBool("FoilPlasma", true));
    // This caption names what a press will do, so it reads "Turn ON" while the animation is off.
    // The music and effects captions name the current state instead.
    EXPECT_EQ(sound().foilSwitcher->GetText(), "Turn ON Animation!");
    driver.Advance(1);
    EXPECT_EQ(light->anchoredPosition.x, -120);  // still
    // Start writes mixed-case captions, the switches upper case.
    EXPECT_EQ(sound().musicSwitcher->GetText(), "Music ON!");
    EXPECT_EQ(sound().soundSwitcher->GetText(), "SFX ON!");
    sound().SwitchMusic();
    EXPECT_EQ(sound().musicSwitcher->GetText(), "MUSIC OFF!");
    sound().SwitchSound();
    EXPECT_EQ(sound().soundSwitcher->GetText(), "SFX OFF!");
}

TEST_F(SoundTest, TheTrackListRowsFollowThePlayerAndTheirToggles) {
    LoadTrackClips();
    StartSound();
    ASSERT_EQ(sound().mToggle.size(), static_cast<size_t>(kTracks));
    EXPECT_EQ(sound().musicLabel->GetText(), "Track 13");
    EXPECT_EQ(driver.TextOf(sound().mPlay[13]), "Playing");
    // The row of the playing track cannot be pressed, so it cannot restart itself.
    EXPECT_FALSE(sound().mPlay[13]->interactable);
    EXPECT_EQ(driver.TextOf(sound().mPlay[0]), "Play");
    EXPECT_TRUE(sound().mToggle[0]->IsOn());
    EXPECT_FALSE(sound().mToggle[15]->IsOn());

    ui().Open(ScreenType::News);
    // The track list lies below the support and redemption parts of the screen.
    UINews* news = ui().GetScreenAs<UINews>(ScreenType::News);
    news->scroll->SetOffset({0, news->soundSettings->anchoredPosition.y});
    driver.Step(2);
    ASSERT_TRUE(driver.Press(sound().mPlay[2]));
    EXPECT_EQ(sound().currentIndex, 2);
    // The change must reach both rows: the old one becomes pressable again and the new one takes
    // over the "Playing" caption.
    EXPECT_EQ(driver.TextOf(sound().mPlay[13]), "Play");
    EXPECT_TRUE(sound().mPlay[13]->interactable);
    EXPECT_EQ(driver.TextOf(sound().mPlay[2]), "Playing");

    // Clicking a toggle row switches the track in the playlist.
    ASSERT_TRUE(driver.Press(sound().mToggle[15]));
    EXPECT_TRUE(sound().ToggleIsOn(15));
    EXPECT_TRUE(store->GetBool("MusicIndex15", false));
}

TEST_F(SoundTest, ABundleRegistersItsClipsAndItsPlaylist) {
    model::BundleWriter w;
    // Mixed line endings and an empty line: the names must come back without carriage returns and
    // without an empty entry.
    ASSERT_TRUE(w.AddText("music/playlist.txt", "Opening Bell\r\nMain Event\n\nLast Call\n"));
    // Long enough not to end (on the real clock) while the test runs, however slow the machine.
    ASSERT_TRUE(w.Add("music/Main Event.wav", shelltest::Wav(60)));
    ASSERT_TRUE(w.Add("effects/click.wav", shelltest::Wav(0.2f)));
    ASSERT_TRUE(w.AddText("readme.txt", "not a sound"));
    auto bundle = model::Bundle::Read(w.Finish());
    ASSERT_TRUE(bundle);
    auto tracks = SoundController::LoadBundle(*bundle);
    // Only "Main Event" has a clip in the bundle, yet all three names are returned: the playlist
    // does not depend on the clips.
    EXPECT_EQ(tracks, (std::vector<std::string>{"Opening Bell", "Main Event", "Last Call"}));
    EXPECT_NE(engine::Audio::Clip("music/Main Event"), nullptr);
    // Clips are registered under their path in the bundle without the ".wav" ending.
    EXPECT_NE(engine::Audio::Clip("effects/click"), nullptr);
    EXPECT_EQ(engine::Audio::Clip("readme"), nullptr);

    // Fewer tracks than the default first one: a shuffled start.
    {
        auto script = std::make_shared<model::ScriptedRandom>();
        // Index 13 does not exist among three tracks, so the start draws. Position 1 is "Main
        // Event", the one track with a clip to check.
        script->Int(0, 3, 1);
        model::ScopedRandom scoped(script);
        // Does the whole job in one call: it registers the clips, sets the playlist, builds the
        // rows and starts the music.
        scene->LoadSounds(*bundle);
        EXPECT_EQ(script->Remaining(), 0u);
    }
    EXPECT_EQ(sound().currentIndex, 1);
    EXPECT_EQ(Playing(), "music/Main Event");
    EXPECT_EQ(sound().mToggle.size(), 3u);

    // Every button press clicks.
    ui().Open(ScreenType::Main);
    driver.Step(2);
    auto* credits = dynamic_cast<engine::Button*>(ui().Current()->FindPath("Links/Credits"));
    ASSERT_NE(credits, nullptr);
    ASSERT_TRUE(driver.Press(credits));
    EXPECT_EQ(sound().LastEffect(), "effects/click");
}
