/*
 * Shows a message with optional gifts, and hands the gifts over at the moment it appears. A caller
 * sets the message, the amounts, the card ids and the flags first and then calls Show. OnShown
 * copies the amounts into the rows before PayGifts credits the player and clears them, so a second
 * showing pays nothing twice. The cards given stay in selector, from which Okay opens the card
 * select.
 */
#include "shell/UIPopUp.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UITutorial.h"

namespace shell {

using engine::Color;
using engine::FontFace;
using engine::Image;
using engine::Text;

namespace {

constexpr int kShopSlots = 5;

// A sum of a total and a gift kept inside the 32-bit range (the setters then clamp at 0).
int32_t AddClamped(int32_t total, int32_t gift) {
    // Adding in 64 bits avoids signed overflow: 2,000,000,000 + 500,000,000 is cut to
    // 2,147,483,647 instead of wrapping.
    int64_t sum = int64_t{total} + int64_t{gift};
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(sum);
}

std::string WithApostrophes(std::string text) {
    const std::string quote = "\xE2\x80\x99";  // U+2019
    // The quote is three bytes in UTF-8 and its replacement one, so the search resumes one byte
    // after the match, just past the new apostrophe.
    for (size_t at = text.find(quote); at != std::string::npos; at = text.find(quote, at + 1))
        text.replace(at, quote.size(), "'");
    return text;
}

}  // namespace

UIPopUp::UIPopUp(GameContext& context_) : UIScreen(context_, ScreenType::PopUp, "", ScreenType::Main) {}

void UIPopUp::BuildContent() {
    const float u = Style::unit;
    Add<Image>("Backdrop", [](Image& i) {
        i.Stretch();
        i.sprite = engine::Sprites::White();
        i.color = Color(0, 0, 0, 0.6f);
    });
    dialog = Add<engine::Panel>("Dialog", [](engine::Panel& p) {
        p.Place({0.5f, 0.5f}, {0, 0}, {936, 1020});
        p.color = Style::panel;
    });
    tv = dialog->Add<engine::Panel>("TV", [&](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 3 * u}, {420, 96});
        p.color = Style::gold;
        p.shadow = false;
    });
    Style::Label(tv, "Caption", FontFace::SansBold, Style::secondarySize, Style::TextOn(Style::gold),
                 "TV RATINGS")
        ->Stretch();
    tv->SetActive(false);

    message = Style::Label(dialog, "Message", FontFace::Sans, Style::bodySize, Style::text);
    // Down the 1020-high dialog the message spans 48 to 528, the gift panel 540 to 828 and the OK
    // button 852 to 972, so changing one height means moving its neighbours.
    message->Place({0.5f, 0}, {0, 4 * u}, {840, 480});
    message->shrinkToFit = true;
    message->minFontSize = Style::captionSize;

    gift = dialog->Add<engine::Panel>("Gift", [&](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 45 * u}, {840, 288});
        p.color = Style::groundBottom;
        p.shadow = false;
    });
    // Builds one gift row and hands its amount text back through label. Rows start at 12, 100 and
    // 188, so the third ends at 272, inside the 288-high gift panel.
    auto row = [&](const std::string& name, int i, const std::string& icon, Color colour,
                   const std::string& glyph, engine::Text*& label) {
        engine::Widget* r = gift->Add<engine::Widget>(name, [&](engine::Widget& w) {
            w.Place({0.5f, 0}, {0, u + static_cast<float>(i) * 88}, {600, 84});
        });
        Image* img = r->Add<Image>("Icon", [&](Image& im) {
            im.Place({0, 0.5f}, {0, 0}, {72, 72});
            im.raycastTarget = false;
            im.sprite = engine::Sprites::Get("icons/" + icon);
            // Without an icon picture the row gets a coloured disc: radius 36 is half of the
            // 72-pixel icon. The Sliced type set here is also what tells the code below to add the
            // glyph.
            if (!im.sprite) {
                im.sprite = engine::Sprites::RoundedRect(36);
                im.type = Image::Type::Sliced;
                im.color = colour;
            }
        });
        if (img->type == Image::Type::Sliced)
            Style::Label(img, "Glyph", FontFace::SansBold, 40, Style::TextOn(colour), glyph)->Stretch();
        label = Style::Label(r, "Amount", FontFace::CondensedBold, Style::headingSize, colour);
        label->Place({0, 0.5f}, {96, 0}, {504, 84});
        label->hAlign = engine::HAlign::Left;
        return r;
    };
    giftCashObject = row("GiftCash", 0, "cash", Style::cash, "$", giftCashLabel);
    giftTokenObject = row("GiftToken", 1, "token", Style::gold, "T", giftTokenLabel);
    giftGimmickObject = row("GiftGimmick", 2, "gimmick_token", Style::achieved, "G", giftGimmickLabel);
    gift->SetActive(false);

    // The screen manager may not exist yet at this point, so the button can start in a stand-by
    // colour; OnShown sets the scheme's colour again.
    UIController* ui = Screens();
    okay = Style::PrimaryButton(dialog, "Okay", "OK", ui ? ui->CurrentScheme(0) : Style::achieved);
    okay->Place({0.5f, 1}, {0, -4 * u}, {480, Style::buttonHeight});
    okay->AddListener([this] { Okay(); });

    close = Style::SecondaryButton(dialog, "Close", "\u2715");
    close->Place({1, 0}, {-2 * u, 2 * u}, {Style::buttonHeight, Style::buttonHeight});
    close->AddListener([this] { CloseAll(); });
}

void UIPopUp::SetMessage(const std::string& text) {
    // message is null until the widgets are built, and a text set before that is dropped.
    if (message)
        message->SetText(text);
}

void UIPopUp::Show() {
    SetActive(true);
}

void UIPopUp::Hide() {
    SetActive(false);
}

void UIPopUp::OnShown() {
    // Before the build there are no rows to fill; returning here also leaves the gifts unpaid and
    // pending.
    if (!IsBuilt())
        return;
    tv->SetActive(false);
    gift->SetActive(giftCash > 0 || giftToken > 0 || giftGimmick > 0);
    giftCashObject->SetActive(giftCash > 0);
    giftTokenObject->SetActive(giftToken > 0);
    giftGimmickObject->SetActive(giftGimmick > 0);
    giftCashLabel->SetText(std::to_string(giftCash));
    giftTokenLabel->SetText(std::to_string(giftToken));
    giftGimmickLabel->SetText(std::to_string(giftGimmick));
    message->SetText(WithApostrophes(message->GetText()));
    if (UIController* ui = Screens()) {
        okay->color = ui->CurrentScheme(0);
        if (auto* l = dynamic_cast<Text*>(okay->FindPath("Label")))
            l->color = Style::TextOn(okay->color);
    }
    // Must come after the labels are filled, because it resets the amounts to 0.
    PayGifts();
    // Scale in from 0.85.
    engine::Animate::Kill(dialog);
    dialog->scale = {0.85f, 0.85f};
    // OutBack overshoots full size slightly before settling on it.
    engine::Animate::Scale(dialog, {1, 1}, 0.2f)->SetEase(engine::Ease::OutBack);
}

void UIPopUp::PayGifts() {
    model::PlayerController* player = &context.player;
    // The year-end notice skips only the amounts; its cards are still given below.
    if (player && !isYear) {
        player->SetCash(AddClamped(player->Cash(), giftCash));
        player->SetTokens(AddClamped(player->Tokens(), giftToken));
        player->SetGimmicks(AddClamped(player->Gimmicks(), giftGimmick));
    }
    giftCash = 0;
    giftToken = 0;
    giftGimmick = 0;
    // Emptied on each payment, so Okay offers only the cards of the latest showing.
    selector.cards.clear();
    if (!giftCards || giftCards->empty())
        return;

    model::KeyValueStore* store = context.store;
    int32_t slots[kShopSlots];
    // A slot with nothing stored reads as -1.
    for (int i = 0; i < kShopSlots; ++i)
        slots[i] = store ? store->GetInt("StoreIDs" + std::to_string(i), -1) : -1;
    std::vector<uint8_t> purchases =
        store ? store->GetBytes("StorePurchases", std::vector<uint8_t>(kShopSlots, 0))
              : std::vector<uint8_t>(kShopSlots, 0);
    // A stored array shorter than the slots is read as not bought for the missing ones.
    if (purchases.size() < kShopSlots)
        purchases.resize(kShopSlots, 0);

    const model::DataLoader* data = &context.catalogue;
    for (int32_t id : *giftCards) {
        std::shared_ptr<model::BaseCard> card = data ? data->GetCard(id) : nullptr;
        // An id the catalogue does not know is skipped, so selector can end up with fewer cards
        // than giftCards had ids.
        if (!card)
            continue;
        selector.cards.push_back(card);
        if (player)
            player->AddCard(card);
        // Marks the first shop slot holding the card as bought: with slots 12, 40, 7, -1, -1 a
        // gift of 7 sets purchases[2] to 1. A redeemed card leaves the purchases alone and resets
        // ShopTimer instead.
        if (!isReedem) {
            for (int i = 0; i < kShopSlots; ++i) {
                if (slots[i] == id) {
                    purchases[static_cast<size_t>(i)] = 1;
                    break;
                }
            }
        }
    }
    if (store) {
        if (isReedem)
            store->SetInt("ShopTimer", 0);
        else
            store->SetBytes("StorePurchases", purchases);
    }
    if (player) {
        // Saving and the achievement check wait until the loop has added the whole set of cards.
        player->SaveMyCards();
        model::AchievementProgress(*player).CheckAchievements();
    }
    // Dropping the ids keeps the next showing from giving the same cards again.
    giftCards.reset();
    isReedem = false;
}

// Closes the pop-up when there are no cards or CardView is already active. Otherwise it opens the
// card select, and a year-end notice after year 0 first stays up with a second message.
void UIPopUp::Okay() {
    UIController* ui = Screens();
    Panel* cardView = ui ? ui->GetScreen(ScreenType::CardView) : nullptr;
    if (selector.cards.empty() || (cardView && cardView->ActiveSelf())) {
        Hide();
        return;
    }
    // The cast gives null when CardView is missing or is not a CardSelect; the card select is then
    // simply not opened.
    auto* cards = dynamic_cast<CardSelect*>(cardView);
    if (!isYear) {
        Hide();
        if (cards)
            cards->OpenCardSelect(&selector);
        return;
    }
    // In the first year there is no year-unlock line to add: the notice simply closes.
    model::PlayerController* player = &context.player;
    if (player->Year() == 0) {
        Hide();
        return;
    }
    // The empty case has returned above, so fewer than 2 means exactly one card.
    message->SetText(
        selector.cards.size() < 2
            ? "Also, here is a new <color=#00ff00>Sponsor</color> for your shows!"
            : "Also, here is a new <color=#ff44d3>Venue</color> and <color=#00ff00>Sponsor</color> "
              "for your shows!");
    if (cards)
        cards->OpenCardSelect(&selector);
    gift->SetActive(false);
    // With the flag cleared, the next press of OK takes the ordinary path and hides the pop-up.
    isYear = false;
}

void UIPopUp::CloseAll() {
    if (message && message->GetText().empty())
        Hide();
}

void UIPopUp::OnDisable() {
    UIScreen::OnDisable();
    // Clearing the flag on hiding lets the next showing pay its amounts, unless its caller sets
    // isYear again.
    isYear = false;
    // At index 3 of the tutorial, dismissing the pop-up is what triggers playBookedShow, if one is
    // set.
    if (context.session.isTutorial && context.session.index == 3) {
        if (context.playBookedShow)
            context.playBookedShow();
    }
}

}  // namespace shell
