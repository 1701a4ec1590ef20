/*
 * Shows one faction at a time: its name, text, feud, row of logos and list of members. The chosen
 * faction is kept in the session; Forward and Backward change it there and call UpdateFaction,
 * which builds a fresh page and fills the widgets from it. The list gets its rows by calling back
 * into this class, and those callbacks read the same stored page, so the page must be replaced
 * before the list reloads.
 */
#include "show/UIFactions.h"

#include <string>

#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/SmallWidgets.h"

namespace shell {

namespace {

using engine::FontFace;
namespace factions = model::factions;

// The vertical positions build on one another: the feud line ends at kTop + 392, the logos start
// at kTop + 408 and the list at kTop + 594. Moving kTop moves them all.
constexpr float kTop = Style::hudHeight + 12 * Style::unit;
constexpr float kLogo = 150;
constexpr float kLogoGap = 18;
constexpr float kLogosTop = kTop + 408;
constexpr float kListTop = kLogosTop + kLogo + 36;
// A member row: a button of the least touch height and the gap under it.
constexpr float kCellHeight = Style::buttonHeight + Style::unit;

}  // namespace

UIFactions::UIFactions(GameContext& context_)
    : UIScreen(context_, ScreenType::Factions, "FACTIONS", ScreenType::Fed) {}

int UIFactions::CurrentFaction() const {
    return context.session.currentFaction;
}

void UIFactions::BuildContent() {
    body->SetActive(false);
    backwardButton = Style::SecondaryButton(this, "Backward", "<");
    backwardButton->Place({0, 0}, {36, kTop}, {Style::buttonHeight, Style::buttonHeight});
    backwardButton->AddListener([this] { Backward(); });
    forwardButton = Style::SecondaryButton(this, "Forward", ">");
    forwardButton->Place({1, 0}, {-36, kTop}, {Style::buttonHeight, Style::buttonHeight});
    forwardButton->AddListener([this] { Forward(); });

    header = Style::Label(this, "Header", FontFace::SansBold, Style::headingSize, Style::gold);
    // Leaves room on both sides for the 36 margin, an arrow button and a gap of 24.
    header->Place({0.5f, 0}, {0, kTop}, {1080 - 2 * (36 + Style::buttonHeight + 24), Style::buttonHeight});
    header->shrinkToFit = true;
    header->minFontSize = Style::secondarySize;
    header->wrap = false;

    description = Style::Label(this, "Description", FontFace::Sans, Style::secondarySize, Style::text);
    description->Place({0.5f, 0}, {0, kTop + 156}, {1008, 168});
    description->shrinkToFit = true;
    description->minFontSize = Style::captionSize;

    feud = Style::Label(this, "Feud", FontFace::SansBold, Style::secondarySize, Style::muted);
    feud->Place({0.5f, 0}, {0, kTop + 336}, {1008, 56});
    feud->shrinkToFit = true;
    feud->wrap = false;

    // There is one gap fewer than there are places, which keeps the row centred; five places, for
    // example, would take 750 + 72 = 822 and start at 129.
    const float logosWidth = factions::kLogoPlaces * kLogo + (factions::kLogoPlaces - 1) * kLogoGap;
    for (int i = 0; i < factions::kLogoPlaces; ++i) {
        logos[static_cast<size_t>(i)] = Add<engine::Image>("Logo" + std::to_string(i), [&](engine::Image& im) {
            im.Place({0, 0}, {(1080 - logosWidth) / 2 + static_cast<float>(i) * (kLogo + kLogoGap), kLogosTop},
                     {kLogo, kLogo});
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
    }

    scroller = Add<engine::ListView>("Scroller", [](engine::ListView& l) {
        l.Stretch(36, kListTop, 36, Style::buttonHeight + 6 * Style::unit);
    });
    // The name must match the one GetCellView asks for.
    scroller->RegisterTemplate("member", [this] { return std::make_shared<FactionMember>(context); });
    scroller->delegate = this;
}

// Back first tries to close whatever lies over this screen, and leaves the screen only when there
// was nothing to close.
void UIFactions::OnBack() {
    if (!CloseOverCurrent())
        UIScreen::OnBack();
}

void UIFactions::OnShown() {
    UpdateFaction();
}

// Refills every widget from a newly built page, so changes in ownership appear the next time the
// screen is shown or flipped.
void UIFactions::UpdateFaction() {
    page = factions::BuildPage(context.catalogue, context.player, CurrentFaction());
    for (size_t i = 0; i < logos.size(); ++i) {
        // Places beyond the end of the faction's logo list count as id 0 and are hidden.
        const int32_t id = i < page.logos.size() ? page.logos[i] : 0;
        engine::Image* logo = logos[i];
        logo->SetActive(id != 0);
        if (id == 0)
            continue;
        auto head = DataPictures::Get("cards/" + std::to_string(id) + "_head");
        // A card without a head picture gets a rounded block. Sprite, type and colour are set
        // together because the image is reused, and settings from the last faction would otherwise
        // carry over.
        logo->sprite = head ? head : engine::Sprites::RoundedRect(24);
        logo->type = head ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
        logo->color = head ? engine::Color::white : Style::outline;
        // The owned flags run parallel to the logos. Only ids taken from the logo list get this
        // far, so the flags must be at least as long as that list.
        logo->look = page.logoOwned[i] ? engine::Look::Normal : engine::Look::Grey;
        logo->alpha = page.logoOwned[i] ? 1.0f : 0.55f;
    }
    header->SetText(page.name);
    description->SetText(page.flavor);
    feud->SetText(page.feud);
    if (page.valid)
        context.sound.PlaySound("factions/" + std::to_string(page.id));
    // Comes last, because the list's callbacks take the row count and contents from the new page.
    scroller->ReloadData(0);
}

void UIFactions::Forward() {
    // The new index must be stored before UpdateFaction, which reads it back from the session.
    context.session.currentFaction = factions::Step(CurrentFaction(), true, context.catalogue.factions.size());
    UpdateFaction();
}

void UIFactions::Backward() {
    context.session.currentFaction = factions::Step(CurrentFaction(), false, context.catalogue.factions.size());
    UpdateFaction();
}

int UIFactions::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(page.members.size());
}

float UIFactions::GetCellViewSize(engine::ListView&, int) {
    return kCellHeight;
}

// Cells can be reused for other rows, so everything that differs between members is set each time,
// for owned and unowned alike. An index outside the members returns the cell unfilled.
engine::ListCell* UIFactions::GetCellView(engine::ListView& list, int index, int) {
    auto* cell = list.GetCell<FactionMember>("member");
    if (!cell || index < 0 || static_cast<size_t>(index) >= page.members.size())
        return cell;
    const factions::Member& m = page.members[static_cast<size_t>(index)];
    cell->name = "Cell " + std::to_string(index);
    cell->sizeDelta.y = kCellHeight;
    // The bottom inset of one unit leaves the button at the full button height and forms the gap
    // to the next row.
    cell->wrestler->Stretch(0, 0, 0, Style::unit);
    cell->id = m.card->id;
    cell->label->SetText(m.card->name);
    // Members the player does not own are still listed, but muted and not pressable.
    cell->wrestler->interactable = m.owned;
    cell->label->color = m.owned ? engine::Color::white : Style::muted;
    UIController* ui = Screens();
    // Takes a copy of the controller pointer and the id at the time of the press, so it does not
    // depend on the row's index. Without a controller or card screen, a press does nothing.
    cell->switchToSelected = [ui](int32_t id) {
        if (auto* cards = ui ? ui->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
            cards->SwitchToSelected(id);
    };
    return cell;
}

}  // namespace shell
