/*
 * Builds the top bar once and afterwards only refreshes the widgets that Build stored in the
 * fields. HUDUpdate pulls the unread count, the claimable achievements and the star rating from
 * the context, so a change shows only after another call. It skips a hidden bar, which is why Open
 * activates the bar before refreshing it. The money labels are created here, but their text is
 * written elsewhere.
 */
#include "shell/HUDController.h"

#include <string>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"
#include "shell/widgets/RateUs.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::Color;
using engine::FontFace;
using engine::Image;
using engine::Text;

namespace {

// A picture of the bundle's icons, or a round shape standing in for it.
std::shared_ptr<engine::Sprite> Icon(const std::string& name) {
    if (auto s = engine::Sprites::Get("icons/" + name))
        return s;
    return engine::Sprites::RoundedRect(48);
}

bool IsIcon(const std::shared_ptr<engine::Sprite>& s) {
    return s && s->Name().rfind("icons/", 0) == 0;
}

// An icon image with a stand-in glyph when the bundle has no picture.
Image* AddIcon(engine::Widget* parent, const std::string& name, const std::string& icon, Color fallback,
               const std::string& glyph, engine::Vec2 pos, float size) {
    Image* img = parent->Add<Image>(name, [&](Image& i) {
        i.Place({0, 0}, pos, {size, size});
        i.sprite = Icon(icon);
        i.type = IsIcon(i.sprite) ? Image::Type::Simple : Image::Type::Sliced;
        i.color = IsIcon(i.sprite) ? Color::white : fallback;
        i.raycastTarget = false;
    });
    if (!IsIcon(img->sprite)) {
        // The glyph scales with the icon: a 60 unit icon gets a 33 unit letter.
        Text* t =
            Style::Label(img, "Glyph", FontFace::SansBold, size * 0.55f, Style::TextOn(fallback), glyph);
        t->Stretch();
    }
    return img;
}

}  // namespace

// The pictures are loaded before Build, which looks at `emptyInbox` to decide whether the buttons
// need glyphs.
HUDController::HUDController(GameContext& context_, engine::Widget* safeArea) : context(context_) {
    fullInbox = Icon("inbox_full");
    emptyInbox = Icon("inbox_empty");
    fullAchievements = Icon("achievements_full");
    emptyAchievements = Icon("achievements_empty");
    Build(safeArea);
}

void HUDController::Build(engine::Widget* safeArea) {
    hud = safeArea->Add<engine::Panel>("HUD", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 0}, {1080, Style::hudHeight});
        p.color = Style::panel;
        p.shadow = true;
    });
    hud->SetActive(false);
    const float u = Style::unit;

    AddIcon(hud, "CashIcon", "cash", Style::cash, "$", {2 * u, u}, 60);
    cashLabel = Style::Label(hud, "Cash", FontFace::CondensedBold, Style::bodySize, Style::cash);
    // The text starts 72 units after the icon's left edge: 60 for the icon and a gap of 12.
    cashLabel->Place({0, 0}, {2 * u + 72, u}, {288, 60});
    cashLabel->hAlign = engine::HAlign::Left;
    cashLabel->shrinkToFit = true;

    AddIcon(hud, "TokenIcon", "token", Style::gold, "T", {31 * u, u}, 60);
    tokenLabel = Style::Label(hud, "Tokens", FontFace::CondensedBold, Style::bodySize, Style::gold);
    tokenLabel->Place({0, 0}, {31 * u + 72, u}, {144, 60});
    tokenLabel->hAlign = engine::HAlign::Left;
    tokenLabel->shrinkToFit = true;

    AddIcon(hud, "GimmickIcon", "gimmick_token", Style::achieved, "G", {46 * u, u}, 60);
    gimmickLabel = Style::Label(hud, "Gimmicks", FontFace::CondensedBold, Style::bodySize, Style::text);
    gimmickLabel->Place({0, 0}, {46 * u + 72, u}, {120, 60});
    gimmickLabel->hAlign = engine::HAlign::Left;
    gimmickLabel->shrinkToFit = true;

    Text* caption =
        Style::Label(hud, "RatingCaption", FontFace::SansBold, Style::captionSize, Style::muted, "RATING");
    caption->Place({0, 0}, {2 * u, 8 * u}, {132, 48});
    caption->hAlign = engine::HAlign::Left;
    // The dark track has the same place and size as the gold bar and is added first, so it lies
    // beneath and shows the unfilled part.
    hud->Add<Image>("RatingTrack", [&](Image& i) {
        i.Place({0, 0}, {14 * u, 8 * u + 6}, {432, 36});
        i.sprite = engine::Sprites::RoundedRect(18);
        i.type = Image::Type::Sliced;
        i.color = Style::groundBottom;
        i.raycastTarget = false;
    });
    // The width stays fixed and only the fill amount changes: 0.5 covers 216 of the 432 units.
    rating = hud->Add<Image>("Rating", [&](Image& i) {
        i.Place({0, 0}, {14 * u, 8 * u + 6}, {432, 36});
        i.sprite = engine::Sprites::White();
        i.type = Image::Type::Filled;
        i.fillMethod = Image::FillMethod::Horizontal;
        i.color = Style::gold;
        i.fillAmount = 0;
        i.raycastTarget = false;
    });
    // Takes the same spot as the rating bar; HUDUpdate shows one of the two.
    Text* dud = Style::Label(hud, "DudRating", FontFace::Sans, Style::captionSize, Style::muted,
                             "No rated shows yet");
    dud->Place({0, 0}, {14 * u, 8 * u}, {432, 48});
    dudRating = dud;

    // Makes one button with its icon and badge, and stores both through the reference parameters
    // so that HUDUpdate can reach them.
    auto iconButton = [&](const std::string& name, engine::Vec2 pos, ScreenType target,
                          const std::string& glyph, Image*& icon, Text*& badge) {
        engine::Button* b = hud->Add<engine::Button>(name, [&](engine::Button& btn) {
            btn.Place({0, 0}, pos, {108, 108});
            // The button itself is invisible and only supplies the 108 unit touch area; the icon
            // on it ignores touches.
            btn.color = Color::clear;
        });
        icon = b->Add<Image>("Icon", [&](Image& i) {
            i.Stretch(6, 6, 6, 6);
            i.raycastTarget = false;
        });
        if (!IsIcon(emptyInbox)) {
            Text* t = Style::Label(icon, "Glyph", FontFace::SansBold, 52, Style::groundBottom, glyph);
            t->Stretch();
        }
        // The badge text is a child of this dot, so HUDUpdate can hide both through the text's
        // parent.
        Image* dot = b->Add<Image>("BadgeDot", [](Image& i) {
            i.Place({1, 0}, {6, -6}, {54, 46});
            i.sprite = engine::Sprites::RoundedRect(23);
            i.type = Image::Type::Sliced;
            i.color = Style::loss;
            i.raycastTarget = false;
        });
        badge = Style::Label(dot, "Badge", FontFace::CondensedBold, Style::captionSize, Style::text);
        badge->Stretch();
        // `context.ui` is read at the press because it is still null when the bar is built. The
        // handler captures `this`, so the widgets must be destroyed before this controller, as the
        // main scene does.
        b->AddListener([this, target] {
            if (UIController* ui = context.ui)
                ui->Open(target, 0.15f);
        });
        // Plain pointers that own nothing; the widget tree keeps the buttons, and Disable and
        // Enable walk this list.
        buttons.push_back(b);
    };
    iconButton("InboxButton", {64 * u, 21}, ScreenType::Inbox, "\u2709", inbox, unreadInbox);
    iconButton("AchievementsButton", {75 * u, 21}, ScreenType::Achievements, "\u2605", achievements,
               unreadAchievements);
}

void HUDController::Open() {
    hud->SetActive(true);
    HUDUpdate();
    // The bar carries the rate prompt: it opens over the calendar after enough shows.
    if (context.store)
        RateUs::RateUsPopUp(*context.store);
}

void HUDController::Close() {
    hud->SetActive(false);
}

bool HUDController::IsShown() const {
    return hud->ActiveSelf();
}

// Also called when the commissioner changes. Skipping a hidden bar loses nothing, since Open
// refreshes it again.
void HUDController::HUDUpdate() {
    if (!IsShown())
        return;
    const model::PlayerController* player = &context.player;
    const model::DataLoader* data = &context.catalogue;
    int u = data ? data->unreadCount : 0;
    int n = player ? model::AchievementProgress::NotClaimed(*player) : 0;
    // With 3 unread messages the badge reads "3" on its dot beside the full picture; with 0 the
    // text is empty, the dot is hidden and the empty picture shows.
    unreadInbox->SetText(u != 0 ? std::to_string(u) : "");
    unreadAchievements->SetText(n != 0 ? std::to_string(n) : "");
    // Without the bundle's pictures the icon's colour tells full from empty.
    auto show = [](Image* icon, const std::shared_ptr<engine::Sprite>& s, bool full) {
        icon->sprite = s;
        icon->type = IsIcon(s) ? Image::Type::Simple : Image::Type::Sliced;
        icon->color = IsIcon(s) ? Color::white : (full ? Style::gold : Style::muted);
    };
    show(inbox, u != 0 ? fullInbox : emptyInbox, u != 0);
    show(achievements, n != 0 ? fullAchievements : emptyAchievements, n != 0);
    // Badges sit on a red dot only while they hold a number.
    unreadInbox->Parent()->SetActive(u != 0);
    unreadAchievements->Parent()->SetActive(n != 0);

    float fill = player ? player->AverageStarRating() : 0;
    rating->SetFillAmount(fill);
    // An average of exactly 0 means there is nothing to show, so the caption replaces the bar; any
    // other value shows the bar.
    dudRating->SetActive(fill == 0);
    rating->SetActive(fill != 0);
}

// Changes only whether the buttons react; the bar stays visible and keeps refreshing. Calls are
// not counted, so one Enable undoes several Disable calls.
void HUDController::Disable() {
    for (engine::Button* b : buttons)
        b->interactable = false;
}

void HUDController::Enable() {
    for (engine::Button* b : buttons)
        b->interactable = true;
}

}  // namespace shell
