/*
 * Shows what a month's programme offers before the player commits to it. Setup looks up the
 * programme by the player's month and the given id, fills in picture, name and sound, and rebuilds
 * the list of segment tiles; Select then adopts the id that Setup stored. StackTiles, the list
 * layout used here, also serves the segment and show setup screens.
 */
#include "booking/UIShowPreview.h"

#include "booking/BookingView.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/ShowBooking.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/SoundController.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::FontFace;

// Reads each tile's height from sizeDelta, so that must be set beforehand. Two tiles of 150 with
// gap g start at 0 and 150 + g, and the content becomes 300 + g high, since the gap after the last
// tile is taken off again. With no tiles that subtraction would go below zero, hence the max.
void StackTiles(engine::Widget* content, const std::vector<engine::Widget*>& tiles) {
    float y = 0;
    for (engine::Widget* tile : tiles) {
        tile->Place({0, 0}, {0, y}, tile->sizeDelta);
        y += tile->sizeDelta.y + Style::unit * 2;
    }
    content->sizeDelta = {content->sizeDelta.x, std::max(0.f, y - Style::unit * 2)};
}

UIShowPreview::UIShowPreview(GameContext& context)
    : UIScreen(context, ScreenType::ShowPreview, "PREVIEW", ScreenType::AddP4V) {}

void UIShowPreview::BuildContent() {
    body->SetActive(false);
    showTypeImage = Add<engine::Image>("ShowType", [](engine::Image& im) {
        im.Place({0, 0}, {36, Style::hudHeight + 120}, {180, 180});
        im.preserveAspect = true;
        im.raycastTarget = false;
    });
    showTypeName = Style::Label(this, "ShowTypeName", FontFace::SansBold, Style::headingSize, Style::text);
    showTypeName->Place({0, 0}, {240, Style::hudHeight + 130}, {804, 80});
    showTypeName->Align(engine::HAlign::Left, engine::VAlign::Middle);
    showTypeName->shrinkToFit = true;
    Style::Label(this, "Caption", FontFace::Sans, Style::secondarySize, Style::muted,
                 "The pay-per-view of this programme")
        ->Place({0, 0}, {240, Style::hudHeight + 214}, {804, 50});
    // Finds the label by the name given just above. The two strings must match, or the cast yields
    // null.
    dynamic_cast<engine::Text*>(FindPath("Caption"))->Align(engine::HAlign::Left, engine::VAlign::Middle);

    segmentArea = Add<engine::ScrollView>("Segments", [](engine::ScrollView& s) {
        s.Place({0.5f, 0}, {0, Style::hudHeight + 324}, {UISegment::kWidth, 1260});
        s.clipChildren = true;
    });
    segmentContainer = segmentArea->content;
    // The content stretches to the list's width; a width here would be added to it.
    segmentContainer->sizeDelta = {0, 0};

    selectShow = Style::PrimaryButton(this, "Select", "SELECT", Style::cash);
    selectShow->Place({1, 1}, {-36, -36}, {480, Style::buttonHeight});
    selectShow->AddListener([this] { Select(); });
    BookingLook::Pulse(selectShow, 1, 0.9f, 1);
}

// Accepts any id: a month or id out of range leaves entry null, and a missing template leaves the
// list empty.
void UIShowPreview::Setup(int id) {
    showTypeID = id;
    const model::DataLoader* loader = &context.catalogue;
    model::PlayerController* player = (&context.player);
    const int m = player ? player->Month() : 0;
    // 3 is the week number that the show setup screen treats as the pay-per-view.
    std::shared_ptr<model::Show> tmpl = loader ? loader->showTemplates.Find(m, id, 3) : nullptr;

    const model::ShowNameTable::Entry* entry = nullptr;
    if (loader && m >= 0 && static_cast<size_t>(m) < loader->tables.showNames.months.size()) {
        const auto& programmes = loader->tables.showNames.months[static_cast<size_t>(m)];
        if (id >= 0 && static_cast<size_t>(id) < programmes.size())
            entry = &programmes[static_cast<size_t>(id)];
    }
    showTypeImage->sprite = entry ? BookingLook::Picture("pictures/" + entry->icon) : nullptr;
    showTypeImage->color = showTypeImage->sprite ? engine::Color::white : Style::outline;
    // The name table comes first, then the template's own title, then a blank.
    showTypeName->SetText(entry ? entry->name : tmpl ? tmpl->displayTitle : "");
    if (entry) {
        if (auto clip = engine::Audio::Clip("shows/" + entry->sound)) {
            context.sound.PlaySound(clip);
        }
    }

    segmentArea->SetVerticalNormalizedPosition(1);
    // Done before the template is tested, so a programme without one does not keep the previous
    // programme's tiles.
    for (auto& [key, tile] : segments)
        tile->Destroy();
    segments.clear();
    if (!tmpl)
        return;
    std::vector<engine::Widget*> order;
    for (size_t i = 0; i < tmpl->segments.size(); ++i) {
        if (!tmpl->segments[i])
            continue;
        auto tile = MakeSegmentTile(context, static_cast<int>(tmpl->segments[i]->segmentType));
        tile->name = "Segment" + std::to_string(i);
        segmentContainer->AddChild(tile);
        // The tile keeps the segment's index in the template. Null segments are skipped without
        // renumbering: with a null at 1, the tiles are 0, 2, 3.
        tile->segmentID = static_cast<int>(i);
        // This is what makes the preview read-only.
        tile->setupButton->interactable = false;
        tile->ShowSegment(tmpl.get());
        segments[static_cast<int>(i)] = tile;
        order.push_back(tile.get());
    }
    StackTiles(segmentContainer, order);
    // Set again because stacking has changed the content's height since the first call.
    segmentArea->SetVerticalNormalizedPosition(1);
}

// showTypeID is -1 until Setup has run, so nothing can be chosen before that. If the model turns
// the programme down, the screen stays open.
void UIShowPreview::Select() {
    model::PlayerController* player = (&context.player);
    if (!player || showTypeID < 0)
        return;
    if (!model::booking::SelectProgramme(context, showTypeID))
        return;
    if (UIController* ui = Screens())
        ui->Open(ScreenType::MainCalendar, 0.15f);
}

}  // namespace shell
