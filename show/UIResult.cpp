/*
 * Settles a show that has just been played and lays out its outcome: a header of labels and money
 * lines, then one card per segment below it. SetResultsData drives the screen: it finds the week's
 * show in the player's list, runs the after-show step if the show comes from a battle, then wipes
 * and refills the output from whatever showData holds by then. The buttons depend on the store,
 * which says whether a year-end notice is pending, so RefreshYearEnd is called again after each
 * step here that may change that.
 */
#include "show/UIResult.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/menu/Prompts.h"
#include "model/results/AfterShow.h"
#include "model/results/ResultCards.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "shell/GameController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "show/UIResultDisplay.h"

namespace shell {

namespace {

using engine::FontFace;
using engine::HAlign;
using engine::Text;
using engine::VAlign;

constexpr float kContentWidth = 1008;
constexpr const char* kNotSaved = "The show could not be saved. Your game is as it was before the show.";

}  // namespace

UIResult::UIResult(GameContext& context) : UIScreen(context, ScreenType::ShowResults, "RESULTS", ScreenType::MainCalendar) {}

void UIResult::BuildContent() {
    body->SetActive(false);
    const float top = Style::hudHeight + 10 * Style::unit;
    resultScroll = Add<engine::ScrollView>("ResultScroll");
    resultScroll->Stretch(36, top, 36, Style::buttonHeight + 6 * Style::unit);
    resultScroll->clipChildren = true;
    resultScroll->movement = engine::ScrollView::Movement::Clamped;
    engine::Widget* content = resultScroll->content;
    content->Anchors({0, 0}, {1, 0}).Pivot({0, 0});

    header = content->Add<engine::Panel>("Header");
    // The height of 900 is provisional; it is replaced once the money lines have been laid out and
    // their real extent is known.
    header->Place({0, 0}, {0, 0}, {kContentWidth, 900});
    static_cast<engine::Panel*>(header)->color = Style::panel;
    const auto label = [&](const char* name, float y, float size, FontFace face, HAlign align, float x = 36,
                           float width = kContentWidth - 72) {
        Text* t = Style::Label(header, name, face, size, Style::text);
        t->Place({0, 0}, {x, y}, {width, size + 16});
        t->hAlign = align;
        t->vAlign = VAlign::Middle;
        t->wrap = false;
        t->shrinkToFit = true;
        t->minFontSize = Style::captionSize;
        return t;
    };
    showTitle = label("ShowTitle", 24, Style::headingSize, FontFace::SansBold, HAlign::Center);
    venueName = label("VenueName", 100, Style::secondarySize, FontFace::Sans, HAlign::Center);
    ratingsValue = header->Add<StarBar>("ShowStars");
    ratingsValue->Place({0.5f, 0}, {0, 152}, {300, 64});
    auto* p4v = label("PayPerView", 152, Style::captionSize, FontFace::SansBold, HAlign::Right);
    p4v->SetText("PAY-PER-VIEW");
    p4v->color = Style::gold;
    // Widgets in this list are switched on and off together by the payPerView label flag.
    p4vObjects.push_back(p4v);
    totaldrawResult = label("TotalDraw", 232, Style::secondarySize, FontFace::Sans, HAlign::Left);
    attendanceResult = label("Attendance", 284, Style::secondarySize, FontFace::Sans, HAlign::Left);

    // The money lines: a caption on the left, the amount on the right.
    struct Row {
        const char* caption;
        // Points at the screen's own label field, so the loop below can store each label it
        // creates straight into that field.
        Text** value;
    } rows[] = {
        {"Tickets", &ticketResult},       {"Commissioner", &commishResult}, {"Sponsors", &sponsorResult},
        {"Subtotal", &subtotal1},         {"Rating", &multRating},          {"After rating", &subtotal2},
        {"Merchandise", &merchResult},    {"Venue", &venueResult},          {"Card costs", &matchesResult},
        {"Takings", &subtotal3},
    };
    // Ten rows at a step of 46 take y from 352 to 812, which puts the earnings line at 824. A new
    // row moves that line and the header's height along with it.
    float y = 352;
    for (const Row& r : rows) {
        Text* caption = label((std::string(r.caption) + "Caption").c_str(), y, Style::secondarySize, FontFace::Sans,
                              HAlign::Left, 36, 500);
        caption->SetText(r.caption);
        caption->color = Style::muted;
        // The address of the field identifies the tickets row. Its caption is the only one kept,
        // because UpdateResultsOutput recolours it.
        if (r.value == &ticketResult)
            ticketTag = caption;
        *r.value = label((std::string(r.caption) + "Value").c_str(), y, Style::secondarySize,
                         FontFace::CondensedBold, HAlign::Right, 472, 500);
        y += 46;
    }
    Text* totalCaption = label("TotalCaption", y + 12, Style::bodySize, FontFace::SansBold, HAlign::Left, 36, 500);
    totalCaption->SetText("Earnings");
    totalEarnings = label("TotalEarnings", y + 12, Style::bodySize, FontFace::CondensedBold, HAlign::Right, 472, 500);
    totalEarnings->color = Style::cash;
    header->sizeDelta.y = y + 12 + Style::bodySize + 16 + 36;

    resultAnchor = content->Add<engine::Widget>("ResultAnchor");
    // Sits 24 below the header, so it has to be placed after the header's final height is set.
    resultAnchor->Place({0, 0}, {0, header->sizeDelta.y + 24}, {kContentWidth, 0});

    done = Style::PrimaryButton(this, "Continue", "CONTINUE", Style::achieved);
    done->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {420, Style::buttonHeight});
    // A press either gives a notice or leaves, not both. The player therefore stays on this screen
    // for as long as IsYearUnlock holds.
    done->AddListener([this] {
        if (context.store && model::AfterShow::IsYearUnlock(*context.store)) {
            GiveYearUnlocks();
            return;
        }
        if (UIController* ui = Screens())
            ui->Open(ScreenType::MainCalendar, 0.15f);
    });
    yearEnd = Style::PrimaryButton(this, "YearEnd", "YEAR END", Style::gold);
    yearEnd->Place({0, 1}, {3 * Style::unit, -3 * Style::unit}, {420, Style::buttonHeight});
    yearEnd->AddListener([this] { GiveYearUnlocks(); });
    yearEnd->SetActive(false);
}

void UIResult::OnShown() {
    RefreshYearEnd();
}

void UIResult::RefreshYearEnd() {
    if (yearEnd)
        yearEnd->SetActive(context.store && model::AfterShow::IsYearUnlock(*context.store));
}

// Returns true when there was nothing to save as well, so false means only that FinishShow
// refused. Call it once per show played back with fromBattle set, since each such call runs
// FinishShow again.
bool UIResult::SetResultsData(bool fromBattle) {
    // The widgets must exist before the output is updated, because the labels are null until
    // BuildContent has made them and are then written without a check.
    Build();
    showData.reset();
    const auto& week = context.session.week;
    auto& shows = context.player.MyShows;
    // A negative or too large showID leaves showData null, which skips both the after-show step
    // and the filling of the labels.
    if (week && week->showID >= 0 && static_cast<size_t>(week->showID) < shows.size())
        showData = shows[static_cast<size_t>(week->showID)];
    // The flag is static and so shared by the whole class. It is set before the cards are made,
    // since it is also handed to each of them.
    isFromBattle = fromBattle;
    bool saved = true;
    if (fromBattle && showData && context.store) {
        UIPopUp* popUp = Screens() ? Screens()->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
        model::AfterShow::Hooks hooks;
        // Without a pop-up the gift hook stays empty.
        if (popUp) {
            hooks.gift = [popUp](const std::string& message, const std::vector<int32_t>& cards) {
                popUp->SetMessage(message);
                popUp->giftCards = cards;
                popUp->Show();
            };
        }
        hooks.upload = [this] {
            if (context.game)
                context.game->Save();
        };
        saved = model::AfterShow::FinishShow(context.player, *showData, *context.store, &context.catalogue,
                                             context.session, hooks);
        if (saved) {
            // Each played-out show of the player's counts toward the rate prompt.
            model::menu::CountRatedShow(*context.store);
        } else {
            // The show list was read back: show what the store holds for the week.
            const auto& reloaded = context.player.MyShows;
            // The id was found to be non-negative when the show was first looked up, but the list
            // may have changed length since, so the upper bound is tested again. Keeping the old
            // pointer would show the object FinishShow worked on instead of the stored one.
            showData = week && static_cast<size_t>(week->showID) < reloaded.size()
                           ? reloaded[static_cast<size_t>(week->showID)]
                           : nullptr;
            if (popUp) {
                popUp->SetMessage(kNotSaved);
                popUp->Show();
            }
        }
    }
    // Runs after the after-show step, so the labels and cards are built from the show as that step
    // left it, or from the reloaded one.
    WipeResultsOutput();
    UpdateResultsOutput();
    if (resultScroll)
        resultScroll->SetVerticalNormalizedPosition(1);
    RefreshYearEnd();
    return saved;
}

void UIResult::WipeResultsOutput() {
    for (UIResultDisplay* card : results)
        card->Destroy();
    // Emptied so that the next wipe does not destroy the same cards twice.
    results.clear();
}

void UIResult::UpdateResultsOutput() {
    if (!showData)
        return;
    const model::results::ResultsLabels l = model::results::BuildLabels(*showData, context.catalogue);
    showTitle->SetText(l.showTitle);
    venueName->SetText(l.venueName);
    totaldrawResult->SetText(l.totaldrawResult);
    attendanceResult->SetText(l.attendanceResult);
    ticketTag->color = l.ticketTagRed ? Style::loss : Style::muted;
    ticketResult->SetText(l.ticketResult);
    venueResult->SetText(l.venueResult);
    sponsorResult->SetText(l.sponsorResult);
    matchesResult->SetText(l.matchesResult);
    commishResult->SetText(l.commishResult);
    merchResult->SetText(l.merchResult);
    multRating->SetText(l.multRating);
    subtotal1->SetText(l.subtotal1);
    subtotal2->SetText(l.subtotal2);
    subtotal3->SetText(l.subtotal3);
    totalEarnings->SetText(l.totalEarnings);
    for (engine::Widget* w : p4vObjects)
        w->SetActive(l.payPerView);
    ratingsValue->SetFill(l.stars);

    float y = 0;
    for (const auto& segment : showData->segments) {
        // AddResultDisplay reads the segment's type at once, so empty places are passed over here
        // and leave no gap in the column.
        if (!segment)
            continue;
        UIResultDisplay* card = AddResultDisplay(resultAnchor, showData, segment, context.catalogue, isFromBattle);
        card->Place({0, 0}, {0, y}, card->sizeDelta);
        y += card->Height() + 24;
        results.push_back(card);
    }
    resultAnchor->sizeDelta.y = y;
    // The scrolled height is the anchor's offset plus the cards. With a header of 920 the anchor
    // is at 944, and cards of 700 and 650 make y 1398, so the content is 2342 high.
    resultScroll->content->sizeDelta = {kContentWidth, resultAnchor->anchoredPosition.y + y};
}

void UIResult::GiveYearUnlocks() {
    if (!context.store)
        return;
    UIPopUp* popUp = Screens() ? Screens()->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
    // The callback captures this function's locals by reference, so it can be used only while this
    // call is running.
    model::AfterShow::GiveYearUnlocks(context.player, *context.store, &context.catalogue,
                                      [&](const model::YearNotice& notice) {
                                          if (!popUp) {
                                              for (int32_t id : notice.cards)
                                                  context.player.AddCard(context.catalogue.GetCard(id));
                                              context.player.SaveMyCards();
                                              return;
                                          }
                                          // The pop-up's fields are filled before Show, so that it
                                          // opens with this notice's contents and not those of an
                                          // earlier one.
                                          popUp->SetMessage(notice.message);
                                          popUp->isYear = true;
                                          popUp->giftToken = notice.tokens;
                                          popUp->giftGimmick = notice.gimmickTokens;
                                          popUp->giftCards = notice.cards;
                                          popUp->Show();
                                      });
    RefreshYearEnd();
}

}  // namespace shell
