/*
 * Links the show setup to the segment, merchandise and show screens, and plays a two-part opening
 * sound: an intro chosen by week, then the show-name clip.
 */
#include "shell/screens/UIShowSetup.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "model/session/Session.h"
#include "model/show/Calendar.h"
#include "model/store/KeyValueStore.h"

namespace shell {

UIShowSetup::UIShowSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::ShowSetup, "SHOW SETUP", ScreenType::MainCalendar),
      audio(std::make_shared<engine::AudioSource>()) {}

void UIShowSetup::BuildContent() {
    body->SetText("Fill every segment, pick a venue and start the show.");
    AddLink("Match", "MATCH", ScreenType::MatchSetup);
    AddLink("TagMatch", "TAG MATCH", ScreenType::TagMatchSetup);
    AddLink("MicSpot", "MIC SPOT", ScreenType::MicSpotSetup);
    AddLink("Skit", "SKIT", ScreenType::SkitSetup);
    AddLink("BattleRoyal", "BATTLE ROYAL", ScreenType::BattleRoyalSetup);
    AddLink("AddSegment", "ADD A SEGMENT", ScreenType::AddSegment);
    AddLink("MerchTable", "MERCH TABLE", ScreenType::MerchTable);
    AddLink("StartShow", "START THE SHOW", ScreenType::Show);
}

void UIShowSetup::PlayShow() {
    model::KeyValueStore* store = context.store;
    // Sound counts as on when the setting was never stored or there is no store.
    if (store && !store->GetBool("Audio", true))
        return;
    // Cancels a show-name clip still waiting from an earlier call, which would otherwise cut into
    // the new intro.
    StopAllRoutines();
    const auto& week = context.session.week;
    int number = week ? week->number : 0;
    // Keeps the index within the four intros: week 4 or -1 plays intro 0.
    if (number < 0 || number > 3)
        number = 0;
    auto clip = engine::Audio::Clip(intro[number]);
    float length = 0;
    if (clip) {
        audio->clip = clip;
        audio->Play();
        length = clip->Length();
    }
    // Both clips share one source, so the second waits out the first: a 3-second intro delays the
    // name by 3 seconds, a missing one by 0.
    StartRoutine(ShowName(length));
}

engine::Routine UIShowSetup::ShowName(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (auto clip = engine::Audio::Clip(showNameClip)) {
        audio->clip = clip;
        audio->Play();
    }
}

}  // namespace shell
