/*
 * Fills a scrolling two-column list with a button for each segment kind and passes the pressed
 * kind on to the show setup screen, which does the adding. Two static tables give the type keys
 * and captions; BuildContent turns each into a headed grid, with one running y carrying the layout
 * downwards. Every button ends in Choose, where the paid flag decides between adding at once and
 * moving to the show setup to ask for the price.
 */
#include "booking/UIAddSegment.h"

#include "booking/UIShowSetup.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/BonusSegments.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::FontFace;

// The type strings are keys handed unchanged to the show setup, while the captions are only for
// display. The order here is the order on screen, left to right and then down.
const std::vector<UIAddSegment::Choice>& UIAddSegment::FreeChoices() {
    static const std::vector<Choice> free = {
        {"MATCH", "Singles Match"},
        {"MATCH3", "Triple Threat"},
        {"MATCH_MIXED", "Mixed Singles"},
        {"MATCH3_MIXED", "Mixed Triple Threat"},
        {"LADIES", "Ladies Match"},
        {"TAG_MATCH", "Tag Match"},
        {"TAG3_MATCH", "Three on Three"},
        {"TAG2_MATCH", "Handicap Match"},
        {"TAG_MATCH_MIXED", "Mixed Tag Match"},
        {"TAG3_MATCH_MIXED", "Mixed Three on Three"},
        {"TAG_MATCH_ELIMINATION", "Elimination Tag"},
        {"TAG3_MATCH_ELIMINATION", "Elimination 3 on 3"},
        {"MIC_SPOT", "Mic Spot"},
        {"SKIT", "Skit"},
    };
    return free;
}

// Prices are not kept in this table: the grid looks each type up with FindPaidSegment, so a type
// here must match the key of its rule.
const std::vector<UIAddSegment::Choice>& UIAddSegment::PaidChoices() {
    static const std::vector<Choice> paid = {
        {"MATCH_TV_TITLE", "TV Title"},
        {"MATCH_TV_TITLE_3", "TV Title, 3-Way"},
        {"MATCH_WORLD_TITLE", "World Title"},
        {"MATCH_WORLD_TITLE_3", "World Title, 3-Way"},
        {"MATCH_CRUISER_TITLE", "Cruiser Title"},
        {"MATCH_CRUISER_TITLE_3", "Cruiser Title, 3-Way"},
        {"MATCH_LADIES_TITLE", "Ladies Title"},
        {"MATCH_LADIES_TITLE_3", "Ladies Title, 3-Way"},
        {"TAG_MATCH_TITLE", "Tag Title"},
        {"BATTLE_ROYAL_10", "Battle Royal of 10"},
        {"BATTLE_ROYAL_20", "Battle Royal of 20"},
        {"BATTLE_ROYAL_LADIES", "Ladies Battle Royal"},
    };
    return paid;
}

UIAddSegment::UIAddSegment(GameContext& context_)
    : UIScreen(context_, ScreenType::AddSegment, "ADD A SEGMENT", ScreenType::ShowSetup) {}

void UIAddSegment::BuildContent() {
    body->Place({0.5f, 0}, {0, Style::hudHeight + 108}, {936, 60});
    body->fontSize = Style::secondarySize;
    body->color = Style::muted;
    body->SetText("Choose the kind of the bonus segment.");
    list = Add<engine::ScrollView>("Choices", [](engine::ScrollView& s) {
        s.Place({0.5f, 0}, {0, Style::hudHeight + 192}, {1032, 1920 - Style::hudHeight - 192 - 180});
        s.clipChildren = true;
    });
    engine::Widget* content = list->content;
    constexpr float kColumn = 504;
    constexpr float kRow = Style::buttonHeight + 24;
    float y = 0;
    // Both lambdas capture y by reference and advance it. A heading is 60 high and moves y by 72,
    // which leaves a gap of 12 before the buttons.
    const auto section = [&](const std::string& name, const std::string& caption) {
        auto* heading =
            Style::Label(content, name, FontFace::SansBold, Style::secondarySize, Style::gold, caption);
        heading->Place({0, 0}, {12, y}, {1000, 60});
        heading->Align(engine::HAlign::Left, engine::VAlign::Middle);
        y += 72;
    };
    const auto grid = [&](const std::vector<Choice>& items, bool paid) {
        for (size_t i = 0; i < items.size(); ++i) {
            const Choice& c = items[i];
            std::string caption = c.caption;
            if (paid) {
                // A type without a rule keeps its plain caption, with no price shown.
                if (const auto* rule = model::booking::FindPaidSegment(c.type))
                    caption += "  <color=#FF0000>$" + std::to_string(rule->price) + "</color>";
            }
            engine::Button* b = Style::SecondaryButton(content, c.type, caption);
            // Even items start at x 0 and odd ones at 504 + 24 = 528, so the right column ends at
            // 1032, the width of the list. Item 5, for example, lands in the right column of the
            // third row.
            b->Place({0, 0},
                     {static_cast<float>(i % 2) * (kColumn + 24), y + static_cast<float>(i / 2) * kRow},
                     {kColumn, Style::buttonHeight});
            if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label"))) {
                label->fontSize = Style::secondarySize;
                label->shrinkToFit = true;
                label->minFontSize = Style::captionSize - 6;
            }
            // The type is captured as a bare pointer. It points to a string literal, so it stays
            // valid for as long as the button lives.
            b->AddListener([this, type = c.type, paid] { Choose(type, paid); });
            choices.push_back(b);
        }
        // Adding 1 before halving rounds up, so an odd last item still gets its row: 14 free kinds
        // take 7 rows, and 13 would as well.
        y += static_cast<float>((items.size() + 1) / 2) * kRow;
    };
    section("FreeHeading", "FREE");
    grid(FreeChoices(), false);
    y += 12;
    section("PaidHeading", "ONE-TIME PRICE");
    grid(PaidChoices(), true);
    // By now y has passed both sections, so it is the full height that the list has to scroll
    // over.
    content->sizeDelta = {0, y};
}

UIShowSetup* UIAddSegment::Setup() const {
    return Screens() ? Screens()->GetScreenAs<UIShowSetup>(ScreenType::ShowSetup) : nullptr;
}

void UIAddSegment::Choose(const char* type, bool paid) {
    UIShowSetup* setup = Setup();
    if (!setup)
        return;
    if (!paid) {
        setup->AddSegment(type);
        return;
    }
    // The price is confirmed on the show setup, over its list.
    if (Screens())
        Screens()->Open(ScreenType::ShowSetup, 0.15f);
    setup->TryToAddSegment(type);
}

}  // namespace shell
