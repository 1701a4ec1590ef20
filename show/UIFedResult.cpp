/*
 * Fills a screen with one rival federation's show, as a title and logo over a scrolling column of
 * result cards. Each time the screen is shown, the rival chosen in the session decides which show
 * is fetched, then the title is set, the old cards are replaced by new ones and the scroll returns
 * to the top. The widgets come from BuildContent, which must have run first because they are used
 * unchecked.
 */
#include "show/UIFedResult.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/core/Random.h"
#include "model/rivals/RivalState.h"
#include "model/rivalshows/RivalShow.h"
#include "model/show/Show.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/widgets/SchemeWidgets.h"
#include "show/UIResultDisplay.h"

namespace shell {

namespace {
constexpr float kContentWidth = 1008;
}

UIFedResult::UIFedResult(GameContext& context_)
    : UIScreen(context_, ScreenType::FedResults, "RIVAL SHOW", ScreenType::Activity) {}

void UIFedResult::BuildContent() {
    body->SetActive(false);
    const float top = Style::hudHeight + 11 * Style::unit;
    fedImage = Add<UIFedImage>("FedImage");
    fedImage->Place({0, 0}, {36, top}, {180, 180});
    weekLabel = Style::Label(this, "WeekLabel", engine::FontFace::SansBold, Style::headingSize, Style::text);
    weekLabel->Place({0, 0}, {240, top}, {804, 180});
    weekLabel->hAlign = engine::HAlign::Left;
    weekLabel->shrinkToFit = true;
    weekLabel->minFontSize = Style::secondarySize;

    resultScroll = Add<engine::ScrollView>("ResultScroll");
    resultScroll->Stretch(36, top + 204, 36, Style::buttonHeight + 6 * Style::unit);
    resultScroll->clipChildren = true;
    resultScroll->movement = engine::ScrollView::Movement::Clamped;
    resultScroll->content->Anchors({0, 0}, {1, 0}).Pivot({0, 0});
    resultAnchor = resultScroll->content->Add<engine::Widget>("ResultAnchor");
    resultAnchor->Place({0, 0}, {0, 0}, {kContentWidth, 0});
}

void UIFedResult::OnShown() {
    const int rival = context.session.currentFed;
    const int fed = model::rivals::RivalFederation(context.player.Federation(), rival);
    if (const UIController* ui = Screens(); ui && fed >= 0)
        fedImage->Init(context.catalogue, *ui, fed, context.player.ColorScheme());
    showData = model::rivals::WeeklyShow(context, rival, model::Random::Source());
    const auto& cached = context.rivals.weeklyShows;
    // The cached weeks are indexed from rival 1, so rival 2 reads entry 1. Any other number would
    // miss the two known rivals and gets the no-show title.
    if (showData && (rival == 1 || rival == 2))
        weekLabel->SetText("WEEK " + std::to_string(cached[static_cast<size_t>(rival - 1)].week) + " RESULTS");
    else
        weekLabel->SetText("NO SHOW THIS WEEK");
    WipeResultsOutput();
    UpdateResultsOutput();
    resultScroll->SetVerticalNormalizedPosition(1);
}

void UIFedResult::WipeResultsOutput() {
    for (UIResultDisplay* card : results)
        card->Destroy();
    // The list holds bare pointers to the cards just destroyed, so it must not outlive them.
    results.clear();
}

void UIFedResult::UpdateResultsOutput() {
    float y = 0;
    if (showData) {
        for (const auto& segment : showData->segments) {
            if (!segment)
                continue;
            // The card comes back already filled, so its height is known here. Cards 700 and 650
            // high are placed at 0 and 724, and y ends at 1398.
            UIResultDisplay* card = AddResultDisplay(resultAnchor, showData, segment, context.catalogue, false);
            card->Place({0, 0}, {0, y}, card->sizeDelta);
            y += card->Height() + 24;
            results.push_back(card);
        }
    }
    resultAnchor->sizeDelta.y = y;
    resultScroll->content->sizeDelta = {kContentWidth, y};
}

}  // namespace shell
