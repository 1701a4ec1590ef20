/*
 * Lists the month's programme choices as a column of buttons and opens a preview of the one
 * pressed. Each time the screen is shown, Fill reads the player's month and cards, has MakeOptions
 * provide enough rows, and writes names, pictures and the roster requirement into them. A row's
 * index doubles as the programme id: it positions the row, picks the entry in the month's name
 * list and is what the preview screen is given. BuildContent has to run first, because the rows
 * are added under the list it creates.
 */
#include "booking/UIP4VOptions.h"

#include "booking/BookingView.h"
#include "booking/UIShowPreview.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/booking/ProgrammeRules.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::FontFace;

namespace {
constexpr float kOptionHeight = 264;
}

UIP4VOptions::UIP4VOptions(GameContext& context)
    : UIScreen(context, ScreenType::AddP4V, "PAY-PER-VIEW", ScreenType::MainCalendar) {}

void UIP4VOptions::BuildContent() {
    body->Place({0.5f, 0}, {0, Style::hudHeight + 108}, {936, 120});
    body->SetText("Choose this month's programme: it sets all four shows and the storyline.");
    body->color = Style::muted;
    body->fontSize = Style::secondarySize;
    list = Add<engine::Widget>("Options", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, Style::hudHeight + 252}, {1008, 1400});
    });
}

// Rows are kept between fills and added only when count exceeds what exists; surplus rows are
// hidden, not removed. The vectors grow together, so one index means the same row in each. With
// five rows made, a count of three adds none and hides rows 3 and 4.
void UIP4VOptions::MakeOptions(int count) {
    while (static_cast<int>(options.size()) < count) {
        const int i = static_cast<int>(options.size());
        auto* button = list->Add<engine::Button>("Option" + std::to_string(i), [&](engine::Button& b) {
            // Rows are 264 + 24 apart, so row 2 is placed at 2 * 288 = 576.
            b.Place({0.5f, 0}, {0, static_cast<float>(i) * (kOptionHeight + 24)}, {1008, kOptionHeight});
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = engine::Image::Type::Sliced;
            b.color = Style::panel;
        });
        // i is captured by value because the listener outlives this pass of the loop.
        button->AddListener([this, i] { UIShowPreview(i); });
        auto* icon = button->Add<engine::Image>("Logo", [](engine::Image& im) {
            im.Place({0, 0.5f}, {24, 0}, {216, 216});
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
        auto* name = Style::Label(button, "Name", FontFace::SansBold, Style::bodySize, Style::text);
        name->Place({0, 0}, {264, 48}, {720, 64});
        name->Align(engine::HAlign::Left, engine::VAlign::Middle);
        name->shrinkToFit = true;
        auto* line =
            Style::Label(button, "Required", FontFace::CondensedBold, Style::secondarySize, Style::text);
        line->Place({0, 0}, {264, 128}, {720, 52});
        line->Align(engine::HAlign::Left, engine::VAlign::Middle);
        line->shrinkToFit = true;
        options.push_back(button);
        buttons.push_back(button);
        logo.push_back(icon);
        names.push_back(name);
        required.push_back(line);
    }
    for (size_t i = 0; i < options.size(); ++i)
        options[i]->SetActive(static_cast<int>(i) < count);
}

void UIP4VOptions::OnShown() {
    Fill();
}

void UIP4VOptions::Fill() {
    const model::DataLoader* loader = &context.catalogue;
    model::PlayerController* player = (&context.player);
    if (!loader || !player)
        return;
    const int count = loader->showTemplates.ProgrammeCount();
    MakeOptions(count);
    const int m = player->Month();
    titleLabel->SetText(std::string(player->MonthString()) + " PAY-PER-VIEW");
    const auto requirement = model::booking::MonthRequirement(m, player->OwnedCards());
    const auto& showNames = loader->tables.showNames.months;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        required[at]->SetText("");
        // The month indexes the names table directly. A month or programme outside the table
        // leaves entry null, and the row then gets no picture, the outline colour and a numbered
        // name, such as "Programme 3" for i = 2.
        const model::ShowNameTable::Entry* entry = nullptr;
        if (m >= 0 && static_cast<size_t>(m) < showNames.size() &&
            at < showNames[static_cast<size_t>(m)].size())
            entry = &showNames[static_cast<size_t>(m)][at];
        logo[at]->sprite = entry ? BookingLook::Picture("pictures/" + entry->icon) : nullptr;
        logo[at]->color = logo[at]->sprite ? engine::Color::white : Style::outline;
        names[at]->SetText(entry ? entry->name : "Programme " + std::to_string(i + 1));
        // The first programme has no roster requirement, so its button is never locked here; the
        // later rows share the one requirement worked out above.
        if (i == 0)
            continue;
        buttons[at]->interactable = requirement.Met();
        required[at]->SetText(requirement.Line());
        required[at]->color = requirement.Met() ? Style::text : Style::loss;
    }
}

void UIP4VOptions::UIShowPreview(int id) {
    UIController* ui = Screens();
    if (!ui)
        return;
    // The class name needs its namespace here, because inside this class the bare name means this
    // method. The preview is given its programme before it opens.
    if (auto* preview = ui->GetScreenAs<shell::UIShowPreview>(ScreenType::ShowPreview))
        preview->Setup(id);
    ui->Open(ScreenType::ShowPreview, 0.15f);
}

}  // namespace shell
