/*
 * Draws one page of the activity board at a time and turns tab and arrow presses into moves on
 * that board. BuildContent creates the widgets up front, and Draw later fills, moves and shows
 * them without creating more. A press reaches SwitchFed, Forward or Backward, which move the board
 * first and then call Draw, so Draw reads the page just chosen. Draw begins with Clean, which
 * hides the optional widgets, so a page shows only what its own data turns on. The widget pointers
 * are null until BuildContent has run, so OnShown and Draw depend on it.
 */
#include "show/UIActivity.h"

#include <algorithm>
#include <string>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/core/Random.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

namespace {

using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Text;
using engine::VAlign;

constexpr float kPageWidth = 1008;
constexpr float kPageHeight = 1150;
constexpr float kPictureTop = 190;

// The header colour of each page (own pages 0 to 14; the rival pages use 0, 3, 8, 11 and 12).
const Color kHeaderColours[15] = {
    Color::Rgb(0xFFD700), Color::Rgb(0x7FD4FF), Color::Rgb(0xFF9F43), Color::Rgb(0xFF6B6B), Color::Rgb(0xC39BFF),
    Color::Rgb(0x6BE38F), Color::Rgb(0x6BE38F), Color::Rgb(0x6BE38F), Color::Rgb(0xFF7A59), Color::Rgb(0xFF7A59),
    Color::Rgb(0xFF7A59), Color::Rgb(0xFF8BD0), Color::Rgb(0x9AD0FF), Color::Rgb(0x9AD0FF), Color::Rgb(0xFF5A5A),
};

const char* const kBelts[5] = {"belts/tag", "belts/tv", "belts/world", "belts/cruiserweight", "belts/ladies"};

// Tries pictures in order of preference: a nameless entry skips its card id altogether, a battle
// picture wins over the card picture, and the card picture is the last resort. The result can
// still be null, which Draw covers with a tint.
std::shared_ptr<engine::Sprite> PictureOf(const model::rivals::PagePicture& p) {
    if (p.noName)
        return DataPictures::Get(p.female ? "pictures/femnoname" : "pictures/noname");
    if (auto battle = DataPictures::Get("battle/" + std::to_string(p.cardId)))
        return battle;
    return DataPictures::Get("cards/" + std::to_string(p.cardId));
}

}  // namespace

UIActivity::UIActivity(GameContext& context_)
    : UIScreen(context_, ScreenType::Activity, "ACTIVITY", ScreenType::Fed) {}

// The page panel has to exist before the label and linkButton helpers run, because both add their
// widgets to it. Positions given here for pictures, banners, belt and description are starting
// values that Draw overrides for the page types that need it.
void UIActivity::BuildContent() {
    body->SetActive(false);
    const float tabTop = Style::hudHeight + 11 * Style::unit;
    for (int i = 0; i < 3; ++i) {
        tabs[static_cast<size_t>(i)] = Add<engine::Button>("Tab" + std::to_string(i), [&](engine::Button& b) {
            // Tabs start at x 36, 380 and 724 and are 320 wide, which leaves 24 between
            // neighbours.
            b.Place({0, 0}, {36 + static_cast<float>(i) * 344, tabTop}, {320, 200});
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = engine::Image::Type::Sliced;
            b.color = Style::panel;
        });
        feds[static_cast<size_t>(i)] = tabs[static_cast<size_t>(i)]->Add<UIFedImage>("Fed");
        feds[static_cast<size_t>(i)]->Place({0.5f, 0.5f}, {0, 0}, {170, 170});
        // The index is captured by value, since the loop variable is gone by the time the tab is
        // pressed.
        tabs[static_cast<size_t>(i)]->AddListener([this, i] { SwitchFed(i); });
    }

    page = Add<engine::Panel>("Page", [&](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, tabTop + 224}, {kPageWidth, kPageHeight});
        p.color = Style::panel;
    });
    // Text longer than its box shrinks from the given size down to the caption size, so model text
    // of varying length can share fixed boxes.
    const auto label = [&](const char* name, FontFace face, float size, float x, float y, float w, float h,
                           HAlign align, VAlign valign = VAlign::Middle) {
        Text* t = Style::Label(page, name, face, size, Style::text);
        t->Place({0, 0}, {x, y}, {w, h});
        t->hAlign = align;
        t->vAlign = valign;
        t->shrinkToFit = true;
        t->minFontSize = Style::captionSize;
        return t;
    };
    header = label("Header", FontFace::SansBold, Style::headingSize, 36, 24, kPageWidth - 72, 150, HAlign::Center);

    for (int i = 0; i < 2; ++i) {
        wrestlers[static_cast<size_t>(i)] = page->Add<engine::Image>("Wrestler" + std::to_string(i + 1),
                                                                      [&](engine::Image& img) {
                                                                          // The x of 0 is a placeholder: Draw sets it from the
                                                                          // number of wrestlers on the page.
                                                                          img.Place({0, 0}, {0, kPictureTop},
                                                                                    {340, 476});
                                                                          img.preserveAspect = true;
                                                                      });
        heads[static_cast<size_t>(i)] = page->Add<engine::Image>("Head" + std::to_string(i + 1), [&](engine::Image& img) {
            img.Place({0, 0}, {60 + static_cast<float>(i) * 220, kPictureTop}, {200, 200});
            img.preserveAspect = true;
        });
    }
    belt = page->Add<engine::Image>("Belt", [&](engine::Image& img) {
        img.Place({0.5f, 0}, {0, kPictureTop + 500}, {400, 175});
        img.preserveAspect = true;
    });
    wnames = label("Champion", FontFace::CondensedBold, Style::bodySize, 520, kPictureTop, 452, 200, HAlign::Left);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            // Each side gets four images, and Draw indexes these vectors directly, so its limit of
            // four ids must change together with this loop.
            banners[static_cast<size_t>(side)].push_back(
                page->Add<engine::Image>("Banner" + std::to_string(side + 1) + std::to_string(i), [&](engine::Image& img) {
                    img.Place({0, 0}, {60 + static_cast<float>(i) * 230, kPictureTop + 30 + static_cast<float>(side) * 330},
                              {200, 200});
                    img.preserveAspect = true;
                }));
        }
    }
    // Fits between the two banner rows: the first row ends at 190 + 30 + 200 = 420, this label
    // spans 440 to 530, and the second row starts at 550.
    versus = label("Versus", FontFace::SansBold, Style::headingSize, 36, kPictureTop + 250, kPageWidth - 72, 90,
                   HAlign::Center);
    versus->SetText("VS");
    versus->color = Style::gold;
    description = label("Description", FontFace::Sans, Style::bodySize, 48, 700, kPageWidth - 96, 150, HAlign::Center);
    injured = label("Injured", FontFace::Sans, Style::secondarySize, 48, 190, kPageWidth - 96, 840, HAlign::Left,
                    VAlign::Top);
    pages = label("Pages", FontFace::CondensedBold, Style::secondarySize, 300, kPageHeight - 130, kPageWidth - 600,
                  110, HAlign::Center);
    pages->color = Style::muted;

    // Captions start empty and are filled by Draw. The target is captured by value because the
    // listener outlives this call, and a press does nothing while the screen has no controller.
    const auto linkButton = [&](const char* name, float y, ScreenType target) {
        engine::Button* b = Style::SecondaryButton(page, name, "");
        b->Place({0.5f, 0}, {0, y}, {900, 250});
        if (auto* caption = dynamic_cast<Text*>(b->FindPath("Label"))) {
            caption->fontSize = Style::bodySize;
            caption->wrap = true;
            caption->shrinkToFit = true;
            caption->minFontSize = Style::captionSize;
        }
        b->AddListener([this, target] {
            if (UIController* ui = Screens())
                ui->Open(target, 0.15f);
        });
        return b;
    };
    buttonSend = linkButton("ButtonSend", 190, ScreenType::Roster);
    buttonResult = linkButton("ButtonResult", 470, ScreenType::FedResults);
    buttonRoster = linkButton("ButtonRoster", 750, ScreenType::RosterList);

    backward = Style::SecondaryButton(page, "Backward", "<");
    backward->Place({0, 1}, {36, -24}, {200, Style::buttonHeight});
    backward->AddListener([this] { Backward(); });
    forward = Style::SecondaryButton(page, "Forward", ">");
    forward->Place({1, 1}, {-36, -24}, {200, Style::buttonHeight});
    forward->AddListener([this] { Forward(); });
}

// A federation number outside 0 to 3 leaves that tab's logo as it was instead of passing the
// number on to Init. The pages are drawn even when there is no controller to set up the logos.
void UIActivity::OnShown() {
    const int fed = context.player.Federation();
    if (const UIController* ui = Screens()) {
        for (int i = 0; i < 3; ++i) {
            const int shown = i == 0 ? fed : model::rivals::RivalFederation(fed, i);
            if (shown >= 0 && shown <= 3)
                feds[static_cast<size_t>(i)]->Init(context.catalogue, *ui, shown, context.player.ColorScheme());
        }
    }
    // Back on the tab last viewed, at its first page.
    SwitchFed(context.session.currentFed);
}

// The board switches before Draw runs, because Draw takes everything from the board's page. Every
// tab is recoloured each time, so the previously chosen one loses its highlight; without a
// controller the highlight falls back to a fixed style colour.
void UIActivity::SwitchFed(int fed) {
    board.SwitchFed(fed, context, model::Random::Source());
    const Color chosen = Screens() ? Screens()->CurrentScheme(0) : Style::achieved;
    for (int i = 0; i < 3; ++i)
        tabs[static_cast<size_t>(i)]->color = i == fed ? chosen : Style::secondaryButton;
    Draw();
}

// The board decides which page comes next; the screen keeps no page index of its own and just
// redraws.
void UIActivity::Forward() {
    board.Forward(context, model::Random::Source());
    Draw();
}

void UIActivity::Backward() {
    board.Backward(context, model::Random::Source());
    Draw();
}

// Resets what the last page may have left behind. The header and description texts are not cleared
// because Draw overwrites them for every page, while an optional widget left out here would stay
// visible on later pages that do not use it.
void UIActivity::Clean() {
    injured->SetText("");
    pages->SetText("");
    wnames->SetText("");
    description->hAlign = HAlign::Center;
    // The casts give the list a single element type, since it mixes images, texts and buttons.
    for (engine::Widget* w : {static_cast<engine::Widget*>(belt), static_cast<engine::Widget*>(versus),
                              static_cast<engine::Widget*>(buttonSend), static_cast<engine::Widget*>(buttonResult),
                              static_cast<engine::Widget*>(buttonRoster)})
        w->SetActive(false);
    for (auto* img : wrestlers)
        img->SetActive(false);
    for (auto* img : heads)
        img->SetActive(false);
    for (auto& side : banners) {
        for (auto* img : side)
            img->SetActive(false);
    }
}

// Runs in a fixed order: clean, texts, description layout, heads, wrestlers, belt, banners,
// buttons. The belt step must come before the check that moves the description, which asks whether
// the belt ended up visible.
void UIActivity::Draw() {
    Clean();
    const model::rivals::ActivityPage& p = board.page;
    header->SetText(p.header);
    // Clamping keeps the index inside the 15 colours: -1 takes the first and 20 takes the last.
    header->color = kHeaderColours[static_cast<size_t>(std::clamp(p.headerColor, 0, 14))];
    description->SetText(p.description);
    injured->SetText(p.injured);
    pages->SetText(p.pages);
    wnames->SetText(p.wnames);

    // The description sits below the pictures; a title page lists its contenders on the left.
    const bool titlePage = p.contenders;
    description->hAlign = p.descriptionLeft ? HAlign::Left : HAlign::Center;
    description->fontSize = titlePage ? Style::secondarySize : Style::bodySize;
    description->vAlign = titlePage ? VAlign::Top : VAlign::Middle;
    // On a title page the text runs from 460 to 980, ending above the page counter at 1020. With
    // banners it starts at 820, below the second row, which ends at 750; otherwise 700 clears the
    // wrestler pictures, which end at 666.
    description->anchoredPosition = {48, titlePage ? 460.0f : (p.banners ? 820.0f : 700.0f)};
    description->sizeDelta = {kPageWidth - 96, titlePage ? 520.0f : 150.0f};

    for (size_t i = 0; i < p.heads.size() && i < heads.size(); ++i) {
        heads[i]->sprite = DataPictures::Get("cards/" + std::to_string(p.heads[i]) + "_head");
        // A missing picture leaves a tinted block in its place. An id of 0 means no head, and the
        // image stays hidden.
        heads[i]->color = heads[i]->sprite ? Color::white : Style::secondaryButton;
        heads[i]->SetActive(p.heads[i] != 0);
    }
    // The champion's name beside one head shot, or beside both.
    const bool pair = p.heads.size() > 1;
    // One head ends at 260 and the name starts at 290; two heads end at 480 and it starts at 520.
    // Both widths end at 972. The choice goes by the list's length, so an id of 0 in second place
    // still reserves the room.
    wnames->anchoredPosition = {pair ? 520.0f : 290.0f, kPictureTop};
    wnames->sizeDelta = {pair ? 452.0f : 682.0f, 110};

    const size_t shown = std::min<size_t>(p.wrestlers.size(), 2);
    for (size_t i = 0; i < shown; ++i) {
        engine::Image* img = wrestlers[i];
        img->sprite = PictureOf(p.wrestlers[i]);
        img->color = img->sprite ? Color::white : Style::secondaryButton;
        // A single picture is centred at (1008 - 340) / 2 = 334. Two start at 150 and 518, so the
        // right one ends at 858 and both margins are 150.
        const float x = shown == 1 ? (kPageWidth - 340) / 2 : 150 + static_cast<float>(i) * 368;
        img->anchoredPosition = {x, kPictureTop};
        img->SetActive(true);
    }
    // An index outside 0 to 4 means no belt, and the image stays hidden from Clean.
    if (p.belt >= 0 && p.belt < 5) {
        belt->sprite = DataPictures::Get(kBelts[p.belt]);
        // A title page's belt sits under the champion's name, beside the head shot.
        belt->anchoredPosition =
            titlePage ? engine::Vec2{pair ? 242.0f : 126.0f, kPictureTop + 120} : engine::Vec2{0, kPictureTop + 470};
        belt->sizeDelta = titlePage ? engine::Vec2{320, 140} : engine::Vec2{400, 175};
        belt->SetActive(belt->sprite != nullptr);
        // With no wrestlers above it, the belt moves up into the place of the pictures.
        if (!shown && !titlePage)
            belt->anchoredPosition = {0, kPictureTop};
    }
    if (shown > 0 && !titlePage) {
        // Pictures with a belt: the description moves below the belt.
        if (belt->ActiveSelf())
            description->anchoredPosition = {48, kPictureTop + 655};
    }

    if (p.banners) {
        const std::vector<int32_t>* sides[2] = {&p.bannersOne, &p.bannersTwo};
        for (size_t side = 0; side < 2; ++side) {
            const auto& ids = *sides[side];
            // Centres the row: each banner takes 230 including a gap of 30, and the last gap is
            // given back. Four banners start at (1008 - 920 + 30) / 2 = 59, one at 404. Ids after
            // the fourth are not drawn.
            const float left = (kPageWidth - static_cast<float>(std::min<size_t>(ids.size(), 4)) * 230 + 30) / 2;
            for (size_t i = 0; i < ids.size() && i < 4; ++i) {
                engine::Image* img = banners[side][i];
                img->sprite = DataPictures::Get("cards/" + std::to_string(ids[i]) + "_head");
                img->color = img->sprite ? Color::white : Style::secondaryButton;
                img->anchoredPosition = {left + static_cast<float>(i) * 230, kPictureTop + 30 + static_cast<float>(side) * 330};
                img->SetActive(true);
            }
        }
        // Clean has already hidden the label, so it shows only on a banner page that asks for it.
        versus->SetActive(p.bannerThird);
    }

    if (p.buttons) {
        const Color resultColour = Style::gold;
        const auto caption = [](engine::Button* b) { return dynamic_cast<Text*>(b->FindPath("Label")); };
        if (Text* t = caption(buttonSend)) {
            t->SetText(p.rosterLabel);
            // The send button stays visible when sending is not possible; its muted caption
            // matches the interactable flag set below.
            t->color = p.sendEnabled ? Style::text : Style::muted;
        }
        if (Text* t = caption(buttonResult)) {
            t->SetText(p.resultLabel);
            t->color = resultColour;
        }
        if (Text* t = caption(buttonRoster))
            t->SetText(p.listLabel);
        buttonSend->interactable = p.sendEnabled;
        for (engine::Button* b : {buttonSend, buttonResult, buttonRoster})
            b->SetActive(true);
    }
}

}  // namespace shell
