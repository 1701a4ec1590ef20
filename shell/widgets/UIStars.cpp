/*
 * Shows the login streak as thirty stars with three rewards to claim. The panel is built once and
 * starts hidden; when it is shown, OnEnable counts the login if this object has not done so yet,
 * refreshes the tiles and draws the stars. The streak lives in the key-value store, which the
 * tiles and Draw read anew each time. A claim therefore passes nothing back: UIReward::Claim hands
 * the store to ClaimReward and calls onClaimed, on which the panel refreshes its three tiles and
 * redraws. Update turns the newest star.
 */
#include "shell/widgets/UIStars.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/menu/LoginStreak.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/boot/DataPictures.h"

namespace shell {

namespace {

// Asks for the picture at each call, so a star drawn with the plain rounded rectangle gets its
// picture at a later Draw, once there is one.
std::shared_ptr<engine::Sprite> StarSprite(bool lit) {
    auto s = DataPictures::Get(lit ? "icons/star" : "icons/star_empty");
    return s ? s : engine::Sprites::RoundedRect(40);
}

// The amounts are caption text alone; what a claim gives comes from ClaimReward, so a change of
// reward has to be made in both places. Of the three tiles, the 30-day one takes the default.
const char* RewardCaption(int days) {
    switch (days) {
        case 5:
            return "<color=#00BA46>$15,000</color>";
        case 15:
            return "<color=#00BA46>$50,000</color>";
        default:
            return "<color=#FFD700>1 TOKEN</color>";
    }
}

}  // namespace

UIReward::UIReward(GameContext& context_, int days_) : days(days_), context(context_) {
    sizeDelta = {272, 330};
    Add<engine::Panel>("Frame", [](engine::Panel& p) {
        p.Stretch();
        p.color = Style::secondaryButton;
        p.shadow = false;
    });
    label = Style::Label(this, "Label", engine::FontFace::SansBold, Style::captionSize, Style::text);
    label->Place({0.5f, 0}, {0, 18}, {248, 110});
    engine::Image* track = Add<engine::Image>("Track", [](engine::Image& img) {
        img.Place({0.5f, 0}, {0, 140}, {224, 16});
        img.sprite = engine::Sprites::RoundedRect(8);
        img.type = engine::Image::Type::Sliced;
        img.color = Style::outline;
    });
    progress = track->Add<engine::Image>("Fill", [](engine::Image& img) {
        img.Stretch();
        img.sprite = engine::Sprites::White();
        img.type = engine::Image::Type::Filled;
        img.color = Style::gold;
    });
    claim = Style::PrimaryButton(this, "Claim", "CLAIM", Style::cash);
    claim->Place({0.5f, 1}, {0, -24}, {232, Style::buttonHeight});
    claim->AddListener([this] { Claim(); });
    // Stands on the same spot as the claim button; Refresh shows at most one of the two.
    claimed = Style::Label(this, "Claimed", engine::FontFace::SansBold, Style::secondarySize, Style::achieved,
                           "CLAIMED");
    claimed->Place({0.5f, 1}, {0, -24}, {232, Style::buttonHeight});
}

void UIReward::Refresh() {
    if (!context.store)
        return;
    const model::menu::RewardTile tile = model::menu::RefreshReward(*context.store, days, days);
    label->SetText(std::string(RewardCaption(days)) + "\n" + std::to_string(std::min(tile.litStars, days)) + " / " +
                   std::to_string(days) + " DAYS");
    // Both counts are cast first, as a division of whole numbers would drop the fraction: 3 of 5
    // days must give 0.6, not 0.
    progress->SetFillAmount(static_cast<float>(tile.litStars) / static_cast<float>(days));
    claim->SetActive(tile.claimShown && !tile.claimedShown);
    claim->interactable = tile.claimUsable;
    claimed->SetActive(tile.claimedShown);
}

// Does nothing without a store or while the button cannot be used, so a second press during a
// claim has no effect.
void UIReward::Claim() {
    if (!context.store || !claim->IsInteractable())
        return;
    // Switched off before the reward is taken; the refresh at the end sets the button again from
    // what the store then says.
    claim->interactable = false;
    claimed->SetActive(true);
    const model::menu::RewardGift gift = model::menu::ClaimReward(*context.store, days);
    // The screen is looked up at each claim and may be absent; the tile is then still refreshed
    // below. The message and both amounts are set before the pop-up shows.
    if (UIPopUp* popUp = context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr) {
        popUp->SetMessage(gift.message);
        popUp->giftCash = gift.cash;
        popUp->giftToken = gift.token;
        popUp->Show();
    }
    // The owner's callback has to refresh this tile too, because the tile refreshes itself just
    // when no callback is set.
    if (onClaimed)
        onClaimed();
    else
        Refresh();
}

UIStars::UIStars(GameContext& context_) : context(context_) {
    Stretch();
    Add<engine::Image>("Dim", [](engine::Image& img) {
        img.Stretch();
        img.sprite = engine::Sprites::White();
        img.color = engine::Color(0.02f, 0.03f, 0.08f, 0.72f);
    });
    back = Add<engine::Panel>("Back", [](engine::Panel& p) {
        p.Place({0.5f, 0.5f}, {0, 0}, {984, 1420});
        p.color = Style::panel;
    });
    Style::Label(back, "Title", engine::FontFace::SansBold, Style::headingSize, Style::gold, "LOGIN STREAK")
        ->Place({0.5f, 0}, {0, 36}, {900, 80});
    days = Style::Label(back, "Days", engine::FontFace::Sans, Style::secondarySize, Style::text);
    days->Place({0.5f, 0}, {0, 120}, {900, 56});
    // Five rows of six stars.
    const float cell = 120;
    for (int i = 0; i < kStars; ++i) {
        // Columns are centred on the panel, 120 apart from -300 to 300. Day 15 has i = 14, so it
        // stands in column 2 of row 2, at x = -60 and y = 440.
        const float x = (static_cast<float>(i % 6) - 2.5f) * cell;
        const float y = 200 + static_cast<float>(i / 6) * cell;
        if (model::menu::IsCheckpoint(i + 1)) {
            // A reward day stands on a disc of the checkpoint colour.
            discs.push_back(back->Add<engine::Image>("Disc" + std::to_string(i + 1), [&](engine::Image& img) {
                img.Place({0.5f, 0}, {x, y - 6}, {112, 112});
                img.sprite = engine::Sprites::RoundedRect(56);
                img.type = engine::Image::Type::Sliced;
                img.raycastTarget = false;
            }));
        }
        stars.push_back(back->Add<engine::Image>("Star" + std::to_string(i + 1), [&](engine::Image& img) {
            // Pivoted at its centre, so that the newest star turns in place.
            img.Place({0.5f, 0}, {x, y + 48}, {96, 96});
            img.pivot = {0.5f, 0.5f};
            img.preserveAspect = true;
            img.raycastTarget = false;
        }));
    }
    glow = back->Add<engine::Image>("Glow", [](engine::Image& img) {
        img.Place({0.5f, 0}, {0, 0}, {132, 132});
        img.sprite = engine::Sprites::SoftShadow(60);
        img.raycastTarget = false;
        img.SetActive(false);
    });
    // Moved to the front of the children, so that the glow lies beneath the discs and stars added
    // before it.
    glow->SetSiblingIndex(0);
    claim = Style::Label(back, "Claim", engine::FontFace::SansBold, Style::secondarySize, Style::cash,
                         "A reward is waiting for you!");
    claim->Place({0.5f, 0}, {0, 812}, {900, 50});
    const int rewardDays[3] = {5, 15, 30};
    for (int i = 0; i < 3; ++i) {
        UIReward* r = back->Add<UIReward>("Reward" + std::to_string(rewardDays[i]), context, rewardDays[i]);
        r->Place({0.5f, 0}, {(static_cast<float>(i) - 1) * 296, 880}, {272, 330});
        // Every tile is refreshed, not just the one claimed, since a claim can change the streak
        // they all read. It runs after construction, when the rewards array is full.
        r->onClaimed = [this] {
            for (UIReward* t : rewards)
                t->Refresh();
            Draw();
        };
        rewards[static_cast<size_t>(i)] = r;
    }
    close = Style::SecondaryButton(back, "Close", "CLOSE");
    close->Place({0.5f, 1}, {0, -36}, {360, Style::buttonHeight});
    close->AddListener([this] { Hide(); });
    SetActive(false);
}

void UIStars::Show() {
    SetActive(true);
}

void UIStars::Hide() {
    SetActive(false);
}

void UIStars::OnEnable() {
    // Guards against counting again when the panel is closed and reopened. Without a store the
    // flag stays false, so a later showing can still count.
    if (!countedThisRun && context.store) {
        countedThisRun = true;
        counted = model::menu::CountLoginDay(*context.store, context.catalogue.ServerTime());
    }
    for (UIReward* r : rewards)
        r->Refresh();
    Draw();
}

void UIStars::Draw() {
    // The store comes before the count taken at the first showing, as a claim may have changed the
    // streak since then.
    const int c = context.store ? context.store->GetInt(model::menu::kStreakDays, 0) : counted;
    days->SetText(c == 1 ? "1 day in a row" : std::to_string(c) + " days in a row");
    engine::Color checkpoint = Style::achieved;
    size_t disc = 0;
    spinning = nullptr;
    for (int i = 0; i < kStars; ++i) {
        engine::Image* s = stars[static_cast<size_t>(i)];
        const int day = i + 1;
        s->sprite = StarSprite(day <= c);
        // The star that was turning keeps its angle until it is set upright here; without this it
        // would stay tilted once another star is the newest.
        s->rotation = 0;
        s->color = engine::Color::white;
        if (model::menu::IsCheckpoint(day) && disc < discs.size()) {
            // Discs of days not yet reached are drawn faint. With a streak of 7, day 5 has alpha 1
            // and days 15 and 30 have 0.35.
            checkpoint.a = day <= c ? 1.f : 0.35f;
            discs[disc++]->color = checkpoint;
        }
    }
    // A streak may be longer than the row of stars: at 34 days the newest star is the thirtieth,
    // index 29. At 0 there is none, so the glow hides and spinning stays null, which stops Update.
    const int newest = std::min(c, kStars);
    glow->SetActive(newest > 0);
    if (newest > 0) {
        spinning = stars[static_cast<size_t>(newest - 1)];
        // The star is placed by its centre and the glow by its top edge, so the glow moves up by
        // half its height of 132.
        glow->anchoredPosition = spinning->anchoredPosition + engine::Vec2{0, -66};
        glow->color = model::menu::IsCheckpoint(newest) ? Style::achieved : Style::gold;
        glow->color.a = 0.6f;
    }
    claim->SetActive(model::menu::OffersClaim(c));
}

void UIStars::Update(float dt) {
    // The newest star turns by 15 degrees every tenth of a second.
    if (!spinning)
        return;
    spin += dt;
    // A long frame makes up the turns it missed, and the remainder is carried over: 0.25 s from
    // zero turns the star twice, by 30 degrees, and leaves 0.05 s.
    while (spin >= 0.1f) {
        spin -= 0.1f;
        spinning->rotation += 15;
    }
    // The loop may sleep until the next turn.
    if (engine::Time::TimeScale() > 0)
        engine::Time::RequestFrameIn((0.1f - spin) / engine::Time::TimeScale());
}

}  // namespace shell
