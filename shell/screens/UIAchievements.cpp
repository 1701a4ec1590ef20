/*
 * Shows the player's achievements as a list whose rows differ in height. OnShown measures every
 * text into data, then reloads the list, which asks this screen for the count, the heights and the
 * cells. Rows find their achievement by position, so data and the player's collection must stay in
 * the same order. A claim goes from the row's button to the pop-up, then to the saved state and
 * the HUD.
 */
#include "shell/screens/UIAchievements.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/achievements/Achievement.h"
#include "model/menu/Prompts.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"

namespace shell {

namespace {
constexpr float kTextWidth = 700;
constexpr float kPadding = 24;
}  // namespace

UIAchievement::UIAchievement(GameContext& context_) : context(context_) {
    // Spans the list's width; both vertical anchors are 0, so the height comes from sizeDelta.y
    // alone.
    anchorMin = {0, 0};
    anchorMax = {1, 0};
    pivot = {0.5f, 0};
    frame = Add<engine::Panel>("Frame", [](engine::Panel& p) {
        p.Stretch(0, 0, 0, 12);
        p.color = Style::panel;
        p.shadow = false;
    });
    label = Style::Label(this, "Label", engine::FontFace::Sans, Style::bodySize, Style::text);
    label->anchorMin = label->anchorMax = label->pivot = {0, 0};
    label->anchoredPosition = {36, kPadding};
    label->sizeDelta = {kTextWidth, 100};
    label->hAlign = engine::HAlign::Left;
    label->vAlign = engine::VAlign::Top;
    claim = Style::PrimaryButton(this, "Claim", "CLAIM", Style::cash);
    claim->Place({1, 0.5f}, {-36, -6}, {220, Style::buttonHeight});
    claim->AddListener([this] { Claim(); });
}

// The row's height has to be set before this call, because the label's height is taken from it: a
// row of 160 leaves 160 - 48 - 12 = 100.
void UIAchievement::Init(model::Achievement& a) {
    achievement = &a;
    label->SetText(model::menu::AchievementLabel(a));
    label->sizeDelta.y = RectSize().y - 2 * kPadding - 12;
    claim->SetActive(model::menu::ShowsClaim(a));
}

// Makes the same test that shows the button, so a call for a row with nothing to claim changes
// nothing. The reward is handed to the pop-up as giftCash; no cash is added here.
void UIAchievement::Claim() {
    if (!achievement || !model::menu::ShowsClaim(*achievement))
        return;
    if (UIPopUp* popUp = context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr) {
        popUp->SetMessage(model::menu::AchievementClaimMessage(*achievement));
        popUp->giftCash = achievement->reward;
        popUp->Show();
    }
    // Set before the row is refreshed and the achievements are saved, so that both work with the
    // claimed state.
    achievement->claimed = true;
    Init(*achievement);
    context.player.SaveMyAchievements();
    if (context.game)
        context.game->SaveManagerFocus();
    context.sound.PlayPurchase();
    if (context.hud)
        context.hud->HUDUpdate();
}

UIAchievements::UIAchievements(GameContext& context_)
    : UIScreen(context_, ScreenType::Achievements, "ACHIEVEMENTS", ScreenType::MainCalendar) {}

void UIAchievements::BuildContent() {
    body->SetActive(false);
    // Never shown, only measured. Its font, size and width must match the row's label, or the
    // measured heights would not fit the text.
    templateText = Style::Label(this, "Template", engine::FontFace::Sans, Style::bodySize, Style::text);
    templateText->Place({0, 0}, {0, 0}, {kTextWidth, 100});
    templateText->hAlign = engine::HAlign::Left;
    templateText->SetActive(false);
    scroller = Add<engine::ListView>("Scroller", [](engine::ListView& l) {
        l.Stretch(36, Style::hudHeight + 10 * Style::unit, 36, Style::buttonHeight + 6 * Style::unit);
        l.spacing = 0;
    });
    scroller->RegisterTemplate("row", [this] { return std::make_shared<UIAchievement>(context); });
    scroller->delegate = this;
}

// Walks the collection and counts entries, null ones included, which keeps the index in step with
// data. Gives null for an index out of range.
model::Achievement* UIAchievements::At(int i) const {
    int n = 0;
    for (auto& [type, a] : context.player.MyAchievements) {
        if (n++ == i)
            return a.get();
    }
    return nullptr;
}

int UIAchievements::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(data.size());
}

float UIAchievements::GetCellViewSize(engine::ListView&, int i) {
    return i >= 0 && static_cast<size_t>(i) < data.size() ? data[static_cast<size_t>(i)] : 0;
}

engine::ListCell* UIAchievements::GetCellView(engine::ListView& list, int i, int) {
    auto* row = list.GetCell<UIAchievement>("row");
    if (!row)
        return nullptr;
    row->name = "Cell " + std::to_string(i);
    // Has to come before Init, which sizes the label from the row's height.
    row->sizeDelta.y = GetCellViewSize(list, i);
    if (model::Achievement* a = At(i))
        row->Init(*a);
    return row;
}

// Adds one height per entry: the text plus 60 for padding and gap, and more when a claim button
// shows. A text 90 high without a button gives 150, unless the minimum that fits a button is
// larger.
void UIAchievements::Measure() {
    data.clear();
    for (auto& [type, a] : context.player.MyAchievements) {
        if (!a) {
            // A null entry still takes a place, with no height, so the later rows keep their
            // index.
            data.push_back(0);
            continue;
        }
        templateText->SetText(model::menu::AchievementMeasureText(*a));
        float h = templateText->PreferredHeight() + 2 * kPadding + 12;
        if (model::menu::ShowsClaim(*a))
            h += model::menu::kClaimRowExtra;
        data.push_back(std::max(h, Style::buttonHeight + 2 * kPadding + 12));
    }
}

void UIAchievements::OnShown() {
    // Must come before the reload, which reads the count and heights from data.
    Measure();
    scroller->ReloadData(0);
}

}  // namespace shell
