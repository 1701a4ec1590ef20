/*
 * Builds the reverse side of a card as a tree of widgets and fills it with text and pictures for a
 * given card. The factory picks a subclass by card type; its constructor lays out the widgets
 * without using the context, and UpdateBackInfo later casts the card to the model type it needs,
 * asks the model layer for ready-made texts and copies them into those widgets. A cast that fails
 * returns early and leaves the previous contents in place. The wrestler back goes further: it has
 * four pages, sliders that preview paid changes, and buttons that hand the card and the back
 * itself to the collection screen, which carries out the change.
 */
#include "cards/CardViewBack.h"

#include <cctype>
#include <cmath>
#include <tuple>

#include "cards/CardsAccess.h"
#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/collection/CardBackTexts.h"
#include "model/core/Random.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/shop/CardChanges.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UISelector.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Image;
using engine::Text;
using engine::VAlign;
using model::CardType;

namespace {

// Card size, side margin and text row height, in the units that Place uses. The layouts below are
// worked out from these, so changing one moves rows and alters the height left for the description
// at the bottom.
constexpr float kW = 400;
constexpr float kH = 560;
constexpr float kPad = 18;
constexpr float kLine = 40;

// Sets the colour on every call, in both directions, so a back reused for another card does not
// keep the loss colour from the one before.
void SetCost(Text* t, const model::CostText& cost) {
    t->SetText(cost.text);
    t->color = cost.red ? Style::loss : Style::text;
}

// The screen the collection serves, when it serves one.
UISelector* CollectionSelector(GameContext* context) {
    // Yields null when there is no controller or no CardView screen. Callers use that null as
    // information: the flavor and sponsor backs pass it on to the model as a flag.
    UIController* ui = cards::Screens(context);
    auto* screen = ui ? ui->GetScreenAs<UICards>(ScreenType::CardView) : nullptr;
    return screen ? screen->Selector() : nullptr;
}

// Makes a secondary button of the given width whose caption adapts to it. The caption is found by
// the child path "Label"; if no text stands there, the button is returned with its default
// styling.
Button* SmallButton(engine::Widget* parent, const std::string& name, const std::string& caption, float x,
                    float y, float w) {
    Button* b = Style::SecondaryButton(parent, name, caption);
    b->Place({0, 0}, {x, y}, {w, Style::buttonHeight});
    if (auto* t = dynamic_cast<Text*>(b->FindPath("Label"))) {
        t->fontSize = Style::captionSize;
        // Six units of margin on the left and right, with wrapping off, make a long caption such
        // as "CHANGE GIMMICK" shrink on one line instead of breaking.
        t->Stretch(6, 0, 6, 0);
        t->shrinkToFit = true;
        t->wrap = false;
    }
    return b;
}

}  // namespace

CardViewBack::CardViewBack() {
    Stretch();
    // A clear button as large as the card catches taps on the back and passes them to onTurnBack.
    // It is added before the other children, and its pressed scale of 1 means there is no visible
    // press effect.
    auto* face = Add<Button>("Face", [](Button& b) {
        b.Stretch();
        b.color = Color::clear;
        b.pressedScale = 1;
    });
    face->AddListener([this] {
        // Tested at the time of the tap, so the owner may set the callback after construction or
        // leave it empty.
        if (onTurnBack)
            onTurnBack();
    });
    frame = Add<engine::Panel>("Frame", [](engine::Panel& p) {
        p.Stretch();
        p.color = Style::panel;
        // The panel covers the whole card, so it must not take taps itself or they would not reach
        // the Face button.
        p.raycastTarget = false;
    });
    title = Style::Label(this, "Title", FontFace::CondensedBold, Style::secondarySize, Style::gold);
    // Centred at the top and 364 wide (400 less two margins of 18). A long card name shrinks to
    // fit on one line.
    title->Place({0.5f, 0}, {0, 10}, {kW - 2 * kPad, 48});
    title->shrinkToFit = true;
    title->wrap = false;
}

// Creates one row: an optional muted caption on the left and a bold value in the remaining width.
// The value's label is returned so that an update can fill it; the caption is fixed from here on.
// For example, x 18, width 170 and captionWidth 90 give a caption from 18 to 108 and a value from
// 108 to 188.
Text* CardViewBack::Line(engine::Widget* parent, const std::string& name, const std::string& caption, float x,
                         float y, float width, float captionWidth) {
    if (!caption.empty()) {
        Text* c = Style::Label(parent, name + "Caption", FontFace::Condensed, Style::captionSize,
                               Style::muted, caption);
        c->Place({0, 0}, {x, y}, {captionWidth, kLine});
        c->hAlign = HAlign::Left;
        c->wrap = false;
    }
    Text* v = Style::Label(parent, name, FontFace::CondensedBold, Style::captionSize, Style::text);
    v->Place({0, 0}, {x + captionWidth, y}, {width - captionWidth, kLine});
    // A value with a caption is pushed to the right edge of its row, while one without reads from
    // the left. Callers that want a captionless value on the right override hAlign afterwards.
    v->hAlign = caption.empty() ? HAlign::Left : HAlign::Right;
    v->shrinkToFit = true;
    v->minFontSize = 20;
    v->wrap = false;
    return v;
}

// Makes the free text block across the card's width. Unlike Line it does not turn wrapping off,
// and text that is too long shrinks down to size 18.
Text* CardViewBack::Body(const std::string& name, float y, float height) {
    Text* t = Style::Label(this, name, FontFace::Sans, Style::captionSize, Style::text);
    t->Place({0, 0}, {kPad, y}, {kW - 2 * kPad, height});
    t->Align(HAlign::Left, VAlign::Top);
    t->shrinkToFit = true;
    t->minFontSize = 18;
    return t;
}

Image* CardViewBack::Picture(float x, float y, float w, float h, const std::string& name) {
    // Remembers the resting place for PictureEntrance. There is one such field per back, so a
    // second call replaces the first; the flavor back, which makes two pictures, animates them
    // itself instead.
    pictureHome = {x, y};
    return Add<Image>(name, [&](Image& i) {
        i.Place({0, 0}, {x, y}, {w, h});
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

// Plays one of two entrances at random, ending at the home position, full scale and the given
// alpha. It can be called again while an earlier entrance is still running.
void CardViewBack::PictureEntrance(Image* picture, float alpha) {
    engine::Vec2 home = pictureHome;
    // Running tweens must stop before the fields are set, otherwise an earlier entrance would go
    // on writing to the same picture.
    engine::Animate::Kill(picture);
    // A slide that was cut short leaves the picture off its place, and the shrinking entrance
    // never moves it, so the position is restored here for both branches.
    picture->anchoredPosition = home;
    if (model::Random::Value() > 0.5f) {
        // From the viewer: it shrinks into place and fades in after half a second.
        picture->scale = {1.6f, 1.6f};
        picture->color = Color::white.WithAlpha(0);
        engine::Animate::Scale(picture, {1, 1}, 1);
        engine::Animate::FadeColor(picture, alpha, 1)->SetDelay(0.5f);
    } else {
        // Undoes the enlarged scale that an interrupted shrinking entrance may have left.
        picture->scale = {1, 1};
        // Starts 600 to the left, beyond the 400-wide card. A picture with its home at x 18 begins
        // at -582 and slides back in one second.
        picture->anchoredPosition = {home.x - 600, home.y};
        picture->color = Color::white.WithAlpha(alpha);
        engine::Animate::Move(picture, home, 1);
    }
}

// Chooses the back for a card type. Types that show the same facts share a class, and a type
// outside the list gives null, which the caller has to handle. Shared ownership matters here,
// because the wrestler back later calls shared_from_this.
std::shared_ptr<CardViewBack> CardViewBack::Create(CardType type) {
    switch (type) {
        case CardType::WRESTLER:
            return std::make_shared<CardViewBackWrestler>();
        case CardType::TAG_TEAM:
        case CardType::FEUD:
            return std::make_shared<CardViewBackFlavor>();
        case CardType::EVENT:
            return std::make_shared<CardViewBackManager>();
        case CardType::MATCH:
            return std::make_shared<CardViewBackMatch>();
        case CardType::MIC_SPOT:
            return std::make_shared<CardViewBackMicSpot>();
        case CardType::SKIT:
            return std::make_shared<CardViewBackSkit>();
        case CardType::SPONSOR:
        case CardType::MERCH:
            return std::make_shared<CardViewBackSponsor>();
        case CardType::VENUE:
            return std::make_shared<CardViewBackVenue>();
        default:
            return nullptr;
    }
}

// ---- Tag teams and feuds ----

CardViewBackFlavor::CardViewBackFlavor() {
    wrestler1Sprite = Picture(kPad, 64, 176, 246, "Wrestler1");
    // Measured from the right margin: 400 - 18 - 176 = 206, which leaves a gap of 12 after the
    // first picture, which ends at 194.
    wrestler2Sprite = Picture(kW - kPad - 176, 64, 176, 246, "Wrestler2");
    clap = Add<Image>("Clap", [](Image& i) {
        i.Place({0.5f, 0}, {0, 150}, {72, 72});
        i.raycastTarget = false;
    });
    float y = 320;
    // The four bonuses form a grid of two columns, at x 18 and x 206, and two rows, at y 320 and y
    // 360.
    SkillValue = Line(this, "SkillValue", "SKILL", kPad, y, 170, 90);
    MicValue = Line(this, "MicValue", "MIC", kW / 2 + 6, y, 170, 90);
    PopValue = Line(this, "PopValue", "POP", kPad, y + kLine, 170, 90);
    PushValue = Line(this, "PushValue", "PUSH", kW / 2 + 6, y + kLine, 170, 90);
    AlignmentValue = Line(this, "AlignmentValue", "", kPad, y + 2 * kLine + 4, kW - 2 * kPad, 0);
    // The description takes what is left: it starts at 320 + 120 + 12 = 452 and is 560 - 452 - 18
    // = 90 high. The same pattern sizes the bottom text on the other backs.
    cardDescription = Body("Description", y + 3 * kLine + 12, kH - (y + 3 * kLine + 12) - kPad);
}

void CardViewBackFlavor::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto f = std::dynamic_pointer_cast<model::FlavorBaseCard>(card);
    const model::DataLoader* catalogue = cards::Catalogue(context);
    // The catalogue is needed as well as the card, since the two members pictured here are
    // separate cards looked up by the model.
    if (!f || !catalogue)
        return;
    title->SetText(f->name);
    UISelector* selector = CollectionSelector(context);
    model::Session* session = cards::Session(context);
    // The texts depend on where the back is shown. Without a session the segment type falls back
    // to SKIT, and without a collection selector the option index is 0 and the flag before it is
    // false.
    model::FlavorBackTexts t =
        model::FlavorBack(*f, *catalogue, cards::Player(context),
                          session ? session->currentType : model::Segment::SegmentType::SKIT,
                          selector != nullptr, selector ? selector->optionIndex : 0);
    // Both delays are 0, so the two pictures arrive together; the delay in the tuple lets them be
    // staggered. Each shrinks from 1.6 to 1 over a second, and its fade begins half a second after
    // the shrink.
    for (auto [image, member, delay] :
         {std::tuple{wrestler1Sprite, t.wrestler1, 0.f}, std::tuple{wrestler2Sprite, t.wrestler2, 0.f}}) {
        // A member the catalogue lacks leaves an empty slot.
        image->sprite = member ? cards::Picture("cards/" + member->FrontImageName()) : nullptr;
        // An image without a sprite is hidden, and one hidden for an earlier card is shown again.
        image->SetActive(image->sprite != nullptr);
        image->color = Color::white.WithAlpha(0);
        image->scale = {1.6f, 1.6f};
        engine::Animate::Scale(image, {1, 1}, 1)->SetDelay(delay);
        engine::Animate::FadeColor(image, 1, 1)->SetDelay(delay + 0.5f);
    }
    SkillValue->SetText(t.bonuses.skill);
    MicValue->SetText(t.bonuses.mic);
    PopValue->SetText(t.bonuses.pop);
    PushValue->SetText(t.bonuses.push);
    clap->sprite = cards::Picture("icons/star");
    clap->SetActive(t.clap);
    UIController* ui = cards::Screens(context);
    // The PUSH value is highlighted together with the clap icon. Without a screen controller to
    // supply its colour, the style's gold stands in, and without the clap the value goes back to
    // white.
    PushValue->color = t.clap ? (ui ? ui->defaultA : Style::gold) : Color::white;
    cardDescription->SetText(t.description);
    AlignmentValue->SetText(t.alignment);
}

// ---- Managers ----

CardViewBackManager::CardViewBackManager() {
    float y = 80;
    Text* caption =
        Style::Label(this, "FansCaption", FontFace::Condensed, Style::captionSize, Style::muted, "FANS");
    caption->Place({0, 0}, {kPad, y}, {120, kLine});
    caption->hAlign = HAlign::Left;
    // The alignment stands on the FANS row, 120 to the right of the margin, where the separate
    // caption label ends.
    AlignmentValue = Line(this, "AlignmentValue", "", kPad + 120, y, kW - 2 * kPad - 120, 0);
    // From here y marks the top of the bonus grid: 80 + 40 + 12 = 132. The description then starts
    // at 132 + 80 + 24 = 236 and is 306 high.
    y += kLine + 12;
    SkillValue = Line(this, "SkillValue", "SKILL", kPad, y, 170, 90);
    MicValue = Line(this, "MicValue", "MIC", kW / 2 + 6, y, 170, 90);
    PopValue = Line(this, "PopValue", "POP", kPad, y + kLine, 170, 90);
    PushValue = Line(this, "PushValue", "PUSH", kW / 2 + 6, y + kLine, 170, 90);
    cardDescription = Body("Description", y + 2 * kLine + 24, kH - (y + 2 * kLine + 24) - kPad);
}

// Fills the back from the card alone; neither the catalogue nor the session is consulted.
void CardViewBackManager::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto f = std::dynamic_pointer_cast<model::FlavorBaseCard>(card);
    if (!f)
        return;
    title->SetText(f->name);
    model::ManagerBackTexts t = model::ManagerBack(*f);
    SkillValue->SetText(t.bonuses.skill);
    MicValue->SetText(t.bonuses.mic);
    PopValue->SetText(t.bonuses.pop);
    PushValue->SetText(t.bonuses.push);
    cardDescription->SetText(t.description);
    AlignmentValue->SetText(t.alignment);
}

// ---- Pictured backs ----

namespace {
// Shared frame for the backs with one picture on the left. The text column starts at 18 + 160 + 14
// = 192 and is 400 - 18 - 192 = 190 wide, and the full-width rows begin at 64 + 224 + 14 = 302,
// just under the picture.
constexpr float kPicW = 160, kPicH = 224, kPicY = 64;
constexpr float kColX = kPad + kPicW + 14;
constexpr float kColW = kW - kPad - kColX;
constexpr float kBelow = kPicY + kPicH + 14;
}  // namespace

CardViewBackMatch::CardViewBackMatch() {
    headshotSprite = Picture(kPad, kPicY, kPicW, kPicH);
    float y = kPicY;
    skillValue = Line(this, "SkillValue", "SKILL", kColX, y, kColW, 100);
    popValue = Line(this, "PopValue", "POP", kColX, y + kLine, kColW, 100);
    pushValue = Line(this, "PushValue", "PUSH", kColX, y + 2 * kLine, kColW, 100);
    micValue = Line(this, "MicValue", "MIC", kColX, y + 3 * kLine, kColW, 100);
    // The cost is set 8 below the four bonuses. It runs from 232 to 272, still beside the picture,
    // which ends at 288.
    costToPlayValue = Line(this, "CostToPlayValue", "COST", kColX, y + 4 * kLine + 8, kColW, 100);
    wrestlerType = Line(this, "WrestlerType", "", kPad, kBelow, kW - 2 * kPad, 0);
    injury = Line(this, "Injury", "", kPad, kBelow + kLine, kW - 2 * kPad, 0);
    // Starts at 302 + 80 + 8 = 390, under the two full-width rows, and is 152 high.
    flavorText = Body("FlavorText", kBelow + 2 * kLine + 8, kH - (kBelow + 2 * kLine + 8) - kPad);
}

void CardViewBackMatch::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto m = std::dynamic_pointer_cast<model::MatchBaseCard>(card);
    if (!m)
        return;
    title->SetText(m->name);
    headshotSprite->sprite = cards::Picture("cards/" + m->FrontImageName());
    // The sprite is set first, then the entrance runs. The picture settles at 85 percent opacity,
    // so the panel behind it shows through slightly.
    PictureEntrance(headshotSprite, 0.85f);
    model::MatchBackTexts t = model::MatchBack(*m);
    skillValue->SetText(t.bonuses.skill);
    popValue->SetText(t.bonuses.pop);
    pushValue->SetText(t.bonuses.push);
    micValue->SetText(t.bonuses.mic);
    injury->SetText(t.injury);
    SetCost(costToPlayValue, t.cost);
    wrestlerType->SetText(t.wrestlerType);
    flavorText->SetText(t.flavorText);
}

CardViewBackMicSpot::CardViewBackMicSpot() {
    headshotSprite = Picture(kPad, kPicY, kPicW, kPicH);
    // The long captions take 150 of the 190 units in this column, leaving 40 for the number.
    minWrestlerText = Line(this, "MinWrestlerText", "Min. Wrestlers:", kColX, kPicY, kColW, 150);
    maxWrestlerText = Line(this, "MaxWrestlerText", "Max. Wrestlers:", kColX, kPicY + kLine, kColW, 150);
    costText = Line(this, "CostText", "COST", kColX, kPicY + 2 * kLine + 8, kColW, 100);
    alignmentText = Line(this, "AlignmentText", "", kPad, kBelow, kW - 2 * kPad, 0);
    flavorText = Body("FlavorText", kBelow + kLine + 8, kH - (kBelow + kLine + 8) - kPad);
}

void CardViewBackMicSpot::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto m = std::dynamic_pointer_cast<model::MicSpotBaseCard>(card);
    if (!m)
        return;
    title->SetText(m->name);
    headshotSprite->sprite = cards::Picture("cards/" + m->FrontImageName());
    PictureEntrance(headshotSprite, 0.85f);
    model::MicSpotBackTexts t = model::MicSpotBack(*m);
    alignmentText->SetText(t.alignment);
    minWrestlerText->SetText(t.minWrestlers);
    maxWrestlerText->SetText(t.maxWrestlers);
    SetCost(costText, t.cost);
    flavorText->SetText(t.flavorText);
}

CardViewBackSkit::CardViewBackSkit() {
    headshotSprite = Picture(kPad, kPicY, kPicW, kPicH);
    // Captions for the two limits are labels of their own because their wording comes from the
    // model with each card, whereas Line fixes its caption when it is created.
    auto tag = [this](const std::string& name, float y) {
        Text* t = Style::Label(this, name, FontFace::Condensed, Style::captionSize, Style::muted);
        t->Place({0, 0}, {kColX, y}, {150, kLine});
        t->hAlign = HAlign::Left;
        t->wrap = false;
        t->shrinkToFit = true;
        return t;
    };
    minTagText = tag("MinTagText", kPicY);
    maxTagText = tag("MaxTagText", kPicY + kLine);
    minWrestlerText = Line(this, "MinWrestlerText", "", kColX + 150, kPicY, kColW - 150, 0);
    maxWrestlerText = Line(this, "MaxWrestlerText", "", kColX + 150, kPicY + kLine, kColW - 150, 0);
    // Line aligns a value without a caption to the left, so these are turned to the right to match
    // the COST row beneath them.
    minWrestlerText->hAlign = maxWrestlerText->hAlign = HAlign::Right;
    costText = Line(this, "CostText", "COST", kColX, kPicY + 2 * kLine + 8, kColW, 100);
    star = Add<engine::Widget>("Star", [](engine::Widget& w) {
        w.Place({0, 0}, {kColX, kPicY + 3 * kLine + 20}, {kColW, 56});
    });
    // The rating is two images laid over each other: a faint full row, and on top of it a Filled
    // image that shows the earned share.
    auto* empty = star->Add<Image>("Empty", [](Image& i) {
        i.Place({0, 0.5f}, {0, 0}, {56 * 5, 56});
        i.raycastTarget = false;
    });
    empty->color = Color(1, 1, 1, 0.25f);
    starRating = star->Add<Image>("Rating", [](Image& i) {
        i.Place({0, 0.5f}, {0, 0}, {56 * 5, 56});
        i.type = Image::Type::Filled;
        i.raycastTarget = false;
    });
    // The row is laid out 5 x 56 = 280 wide and then scaled by 190 / 280, about 0.68, to fit the
    // text column. Scaling the parent keeps both images in register.
    star->scale = {kColW / (56 * 5), kColW / (56 * 5)};
    wrestlerTypeText = Line(this, "WrestlerTypeText", "", kPad, kBelow, kW - 2 * kPad, 0);
    victimsText = Line(this, "VictimsText", "", kPad, kBelow + kLine, kW - 2 * kPad, 0);
    victimsText->color = Style::loss;
    flavorText = Body("FlavorText", kBelow + 2 * kLine + 8, kH - (kBelow + 2 * kLine + 8) - kPad);
}

void CardViewBackSkit::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto s = std::dynamic_pointer_cast<model::SkitBaseCard>(card);
    if (!s)
        return;
    title->SetText(s->name);
    headshotSprite->sprite = cards::Picture("cards/" + s->FrontImageName());
    PictureEntrance(headshotSprite, 0.85f);
    model::SkitBackTexts t = model::SkitBack(*s);
    wrestlerTypeText->SetText(t.wrestlerType);
    minWrestlerText->SetText(t.minWrestlers);
    maxWrestlerText->SetText(t.maxWrestlers);
    minTagText->SetText(t.minTag);
    maxTagText->SetText(t.maxTag);
    victimsText->SetText(t.victims);
    // Hiding the parent hides both layers at once on skits that have no rating.
    star->SetActive(t.star);
    auto starSprite = cards::Picture("icons/star");
    // Both layers need the same sprite, or the filled part would not cover the faint one. The path
    // "Empty" must match the name given in the constructor, as the pointer is used directly.
    for (Image* i : {dynamic_cast<Image*>(star->FindPath("Empty")), starRating})
        i->sprite = starSprite;
    starRating->SetFillAmount(t.starFill);
    SetCost(costText, t.cost);
    flavorText->SetText(t.flavorText);
}

CardViewBackSponsor::CardViewBackSponsor() {
    headshotSprite = Picture(kPad, kPicY, kPicW, kPicH);
    costText = Line(this, "CostText", "CASH", kColX, kPicY, kColW, 90);
    // Set once here and kept, because the update writes plain text to this line and does not go
    // through SetCost.
    costText->color = Style::cash;
    flavorText = Body("FlavorText", kBelow, kH - kBelow - kPad);
}

void CardViewBackSponsor::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto f = std::dynamic_pointer_cast<model::FlavorBaseCard>(card);
    if (!f)
        return;
    title->SetText(f->name);
    headshotSprite->sprite = cards::Picture("cards/" + f->FrontImageName());
    PictureEntrance(headshotSprite, 0.85f);
    // The second argument is true when no collection selector is available, so the model can word
    // the texts for a back shown elsewhere.
    model::SponsorBackTexts t = model::SponsorBack(*f, CollectionSelector(context) == nullptr);
    costText->SetText(t.cost);
    flavorText->SetText(t.flavorText);
}

CardViewBackVenue::CardViewBackVenue() {
    headshotSprite = Picture(kPad, kPicY, kPicW, kPicH);
    costText = Line(this, "CostText", "COST", kColX, kPicY, kColW, 90);
    usageType = Line(this, "UsageType", "", kColX, kPicY + kLine + 8, kColW, 0);
    // Stands until an update brings a usage of its own.
    usageType->SetText("Usage: All");
    capacityText = Line(this, "CapacityText", "", kPad, kBelow, kW - 2 * kPad, 0);
    flavorText = Body("FlavorText", kBelow + kLine + 8, kH - (kBelow + kLine + 8) - kPad);
}

void CardViewBackVenue::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto v = std::dynamic_pointer_cast<model::VenueBaseCard>(card);
    if (!v)
        return;
    title->SetText(v->name);
    headshotSprite->sprite = cards::Picture("cards/" + v->FrontImageName());
    PictureEntrance(headshotSprite, 0.85f);
    model::VenueBackTexts t = model::VenueBack(*v);
    SetCost(costText, t.cost);
    capacityText->SetText(t.capacity);
    // The usage is optional in the model's answer; when it is absent, the line keeps the text it
    // has.
    if (t.usage)
        usageType->SetText(*t.usage);
    flavorText->SetText(t.flavorText);
}

// ---- Wrestlers ----

CardViewBackWrestler::CardViewBackWrestler() {
    // Attached to the card and not to a page, so the picture stays in view while the pages change.
    // It ends at y 230, above the other pages, which start at 272.
    back = Picture(kPad, 62, 120, 168);
    statsPage = Add<engine::Widget>("StatsPage", [](engine::Widget& w) { w.Stretch(); });
    // The column beside the picture starts at 18 + 132 = 150 and is 400 - 18 - 150 = 232 wide.
    // Rows step by 36, a little less than the 40 of a text line, so that everything fits on the
    // card.
    float cx = kPad + 132, cw = kW - kPad - cx, row = 36;
    statusData = Line(statsPage, "StatusData", "", cx, 62, cw, 0);
    statusData->fontSize = Style::secondarySize;
    // Lies exactly over the status line and starts fully transparent. When an upgrade is due, the
    // two lines fade in turn.
    upgradeData = Line(statsPage, "UpgradeData", "", cx, 62, cw, 0);
    upgradeData->SetText("UPGRADE!");
    upgradeData->color = Style::gold.WithAlpha(0);
    styleData = Line(statsPage, "StyleData", "STYLE", cx, 62 + 44, cw, 90);
    klassHeader = Style::Label(statsPage, "KlassHeader", FontFace::Condensed, Style::captionSize,
                               Style::muted, "CLASS");
    klassHeader->Place({0, 0}, {cx, 62 + 44 + row}, {90, kLine});
    klassHeader->hAlign = HAlign::Left;
    klass = Line(statsPage, "Klass", "", cx + 90, 62 + 44 + row, cw - 90, 0);
    klass->hAlign = HAlign::Right;
    total = Line(statsPage, "Total", "DRAW", cx, 62 + 44 + 2 * row, cw, 90);
    total->color = Style::gold;
    hardcore = statsPage->Add<engine::Panel>("Hardcore", [&](engine::Panel& p) {
        p.Place({0, 0}, {cx, 62 + 44 + 3 * row + 4}, {150, 34});
        p.color = Style::loss;
        p.shadow = false;
        p.raycastTarget = false;
    });
    Style::Label(hardcore, "Label", FontFace::CondensedBold, 24, Color::white, "HARDCORE")->Stretch();

    float y = 240;
    // Two equal columns with a gap of 12 between them: (400 - 36 - 12) / 2 = 176 each, starting at
    // x 18 and x 206.
    float half = (kW - 2 * kPad - 12) / 2;
    // Makes a value and its maximum as two neighbouring labels so that they can be coloured
    // separately. With half at 176, the caption takes 80 and the value the next 40, right-aligned;
    // the maximum follows at once, left-aligned, so the pair reads like "7/10". The lambda
    // captures y by reference, so the row increments below apply to later calls.
    auto stat = [&](const char* name, Text*& value, Text*& max, float x) {
        value = Line(statsPage, std::string("stat") + name, name, x, y, half - 56, 80);
        max = Line(statsPage, std::string("max") + name, "", x + half - 56, y, 56, 0);
        max->hAlign = HAlign::Left;
        max->color = Style::muted;
    };
    stat("SKILL", statSkill, maxSkill, kPad);
    stat("MIC", statMic, maxMic, kPad + half + 12);
    y += row;
    stat("POP", statPop, maxPop, kPad);
    stat("PUSH", statPush, maxPush, kPad + half + 12);
    y += row;
    height = Line(statsPage, "Height", "HEIGHT", kPad, y, half, 100);
    weight = Line(statsPage, "Weight", "WEIGHT", kPad + half + 12, y, half, 100);
    y += row;
    home = Line(statsPage, "Home", "FROM", kPad, y, kW - 2 * kPad, 92);
    y += row;
    wlData = Line(statsPage, "WlData", "WINS - LOSSES", kPad, y, kW - 2 * kPad, 200);
    y += row;
    faction = Line(statsPage, "Faction", "FACTION", kPad, y, kW - 2 * kPad - 48, 120);
    factionArrow = statsPage->Add<Button>("FactionArrow", [&](Button& b) {
        b.Place({0, 0}, {kW - kPad - 40, y}, {40, 40});
        b.sprite = engine::Sprites::RoundedRect(20);
        b.type = Image::Type::Sliced;
        b.color = Style::outline;
    });
    Style::Label(factionArrow, "Label", FontFace::SansBold, 26, Style::text, ">")->Stretch();
    factionArrow->AddListener([this] { SlideFactions(); });
    // A transparent button over the faction text opens the faction's screen, while the arrow
    // beside it steps to the next name. Its width stops 48 short of the margin so that it does not
    // cover the arrow.
    auto* factionLink = statsPage->Add<Button>("FactionLink", [&](Button& b) {
        b.Place({0, 0}, {kPad, y}, {kW - 2 * kPad - 48, kLine});
        b.color = Color::clear;
    });
    factionLink->AddListener([this] { SelectFaction(); });
    y += row;
    teamHeader = Style::Label(statsPage, "TeamHeader", FontFace::Condensed, Style::captionSize, Style::muted);
    teamHeader->Place({0, 0}, {kPad, y}, {150, kLine});
    teamHeader->hAlign = HAlign::Left;
    teamHeader->wrap = false;
    teamHeader->shrinkToFit = true;
    teamName = Line(statsPage, "TeamName", "", kPad + 150, y, kW - 2 * kPad - 150 - 48, 0);
    teamName->hAlign = HAlign::Right;
    teamArrow = statsPage->Add<Button>("TeamArrow", [&](Button& b) {
        b.Place({0, 0}, {kW - kPad - 40, y}, {40, 40});
        b.sprite = engine::Sprites::RoundedRect(20);
        b.type = Image::Type::Sliced;
        b.color = Style::outline;
    });
    Style::Label(teamArrow, "Label", FontFace::SansBold, 26, Style::text, ">")->Stretch();
    teamArrow->AddListener([this] { SlideTagTeams(); });
    y += row + 6;
    cardBio = Style::Label(statsPage, "CardBio", FontFace::Sans, 24, Style::text);
    // The rows above end at y 498, so the biography gets 560 - 498 - 10 = 52 units and may shrink
    // to size 16.
    cardBio->Place({0, 0}, {kPad, y}, {kW - 2 * kPad, kH - y - 10});
    cardBio->Align(HAlign::Left, VAlign::Top);
    cardBio->shrinkToFit = true;
    cardBio->minFontSize = 16;

    // The alignment, status and gimmick pages: what the card changes offer.
    auto page = [this](const char* name) {
        auto* p = Add<engine::Widget>(name, [](engine::Widget& w) {
            w.Place({0, 0}, {0, 272}, {kW, kH - 272});
        });
        p->SetActive(false);
        return p;
    };
    alignPage = page("AlignPage");
    alignLabel = Line(alignPage, "AlignLabel", "", kPad, 0, kW - 2 * kPad, 0);
    alignLabel->SetText("FAN STATUS");
    alignDescription = Line(alignPage, "AlignDescription", "", kPad, kLine, kW - 2 * kPad, 0);
    alignSlider = alignPage->Add<engine::Slider>("AlignSlider", [](engine::Slider& s) {
        s.Place({0, 0}, {kPad, 2 * kLine + 12}, {kW - 2 * kPad, 48});
        s.minValue = 0;
        // The whole-number steps 0 to 6 are cast to and from the card's alignment value and also
        // index the controller's alignment colours, so this range has to agree with both.
        s.maxValue = 6;
        s.wholeNumbers = true;
    });
    alignPrice = Line(alignPage, "AlignPrice", "", kPad, 3 * kLine + 40, kW - 2 * kPad, 0);
    alignButton = SmallButton(alignPage, "AlignButton", "CHANGE", kW / 2 - 90, 4 * kLine + 48, 180);
    statusPage = page("StatusPage");
    statusLabel = Line(statusPage, "StatusLabel", "", kPad, 0, kW - 2 * kPad, 0);
    statusLabel->SetText("STATUS");
    statusDescription = Line(statusPage, "StatusDescription", "", kPad, kLine, kW - 2 * kPad, 0);
    statusSlider = statusPage->Add<engine::Slider>("StatusSlider", [](engine::Slider& s) {
        s.Place({0, 0}, {kPad, 2 * kLine + 12}, {kW - 2 * kPad, 48});
        s.minValue = 0;
        // The steps 0 to 5 match the numeric value of the card's status, which the update writes
        // straight into the slider.
        s.maxValue = 5;
        s.wholeNumbers = true;
    });
    statusPrice = Line(statusPage, "StatusPrice", "", kPad, 3 * kLine + 40, kW - 2 * kPad, 0);
    statusChangeButton =
        SmallButton(statusPage, "StatusChangeButton", "CHANGE", kW / 2 - 90, 4 * kLine + 48, 180);
    gimmickPage = page("GimmickPage");
    gimmickImage = gimmickPage->Add<Image>("GimmickImage", [](Image& i) {
        i.Place({0, 0}, {kPad, 0}, {128, 128});
        i.raycastTarget = false;
    });
    gimmcikInfo =
        Style::Label(gimmickPage, "GimmickInfo", FontFace::CondensedBold, Style::captionSize, Style::text);
    gimmcikInfo->Place({0, 0}, {kPad + 140, 0}, {kW - 2 * kPad - 140, 128});
    gimmcikInfo->Align(HAlign::Left, VAlign::Middle);
    // This line and the next share one position; the update shows one of them, depending on
    // whether the gimmick is owned.
    gimmickUnlock = Line(gimmickPage, "GimmickUnlock", "", kPad, 140, kW - 2 * kPad, 0);
    // The cast holds because Line creates a Text; the field itself has a more general widget type.
    static_cast<Text*>(gimmickUnlock)->SetText("Not in your collection yet");
    gimmickSwitch = Line(gimmickPage, "GimmickSwitch", "", kPad, 140, kW - 2 * kPad, 0);
    static_cast<Text*>(gimmickSwitch)->SetText("In your collection");
    gimmickBuyButton = SmallButton(gimmickPage, "GimmickBuyButton", "CHANGE GIMMICK", kW / 2 - 120, 4 * kLine + 48, 240);
    gimmickBuyButton->AddListener([this] { BuyWrestlerGimmick(); });
    // Sits on the status page although it also serves injured wrestlers; its caption and its
    // action are chosen from the card's state.
    upgradeButton = SmallButton(statusPage, "UpgradeButton", "UPGRADE", kW / 2 - 120, 4 * kLine + 48, 240);
    upgradeButton->AddListener([this] { BuyWrestlerUpgrade(); });
    // The handlers are attached after the ranges are set, and they only preview. Nothing is bought
    // until the button under the slider is pressed.
    alignSlider->onValueChanged = [this](float) { OnValueChanged(alignSlider); };
    alignButton->AddListener([this] { ChangeWrestlerAlign(alignSlider); });
    statusSlider->onValueChanged = [this](float) { OnStatusChanged(statusSlider); };
    statusChangeButton->AddListener([this] { BuyWrestlerStatus(statusSlider); });

    // The page buttons stand under the card.
    float by = kH + 60, bw = (kW - 2 * 8) / 3;
    statsButton = SmallButton(this, "StatsButton", "STATS", 0, by, bw);
    turnButton = SmallButton(this, "TurnButton", "FANS", bw + 8, by, bw);
    statusButton = SmallButton(this, "StatusButton", "STATUS", 2 * (bw + 8), by, bw);
    gimmickButton = SmallButton(this, "GimmickButton", "GIMMICK", 0, by + Style::buttonHeight + 8, bw);
    trainButton = SmallButton(this, "TrainButton", "TRAIN", bw + 8, by + Style::buttonHeight + 8, bw);
    statsLink = SmallButton(this, "RecordButton", "RECORD", 2 * (bw + 8), by + Style::buttonHeight + 8, bw);
    statsButton->AddListener([this] { ShowPage(statsPage); });
    turnButton->AddListener([this] { ShowPage(alignPage); });
    statusButton->AddListener([this] { ShowPage(statusPage); });
    gimmickButton->AddListener([this] { ShowPage(gimmickPage); });
    trainButton->AddListener([this] { SelectTrain(); });
    statsLink->AddListener([this] { OpenStats(); });
}

// Shows the given page and hides the other three, so the pages can share the same area.
void CardViewBackWrestler::ShowPage(engine::Widget* page) {
    for (engine::Widget* p : {statsPage, alignPage, statusPage, gimmickPage})
        p->SetActive(p == page);
}

// Refreshes the whole back from the card and is safe to repeat on a back already in use, as it
// resets the list positions, button states and the running fade. The order matters: general texts
// come first, and the parts for owned cards come last because they override some of the button
// states set earlier.
void CardViewBackWrestler::UpdateBackInfo(std::shared_ptr<model::BaseCard> card) {
    auto w = std::dynamic_pointer_cast<model::WrestlerBaseCard>(card);
    const model::DataLoader* catalogue = cards::Catalogue(context);
    if (!w || !catalogue)
        return;
    // Kept for the button handlers, which act on this card long after the update has returned.
    wrestler = w;
    model::PlayerController* player = cards::Player(context);
    model::WrestlerBackTexts t = model::WrestlerBack(*w, *catalogue, player);
    teams.clear();
    types.clear();
    // The positions must go back to 0 with the lists, since an index from a longer list could lie
    // beyond the end of a new one.
    currentFaction = currentTeam = 0;
    title->SetText(w->name);
    hardcore->SetActive(t.hardcore);

    UIController* ui = cards::Screens(context);
    bool onShop = ui && ui->Current() && ui->Current()->screenType == ScreenType::Shop;
    // The back offers changes unless it is the one named "Gimmick" in the dialog or the shop is
    // the current screen.
    bool open = name != "Gimmick" && !onShop;
    for (Button* b : {statusButton, turnButton, gimmickButton})
        b->interactable = open && t.owned;
    // Training also stays hidden during the tutorial.
    trainButton->SetActive(open && t.owned &&
                           !(cards::Session(context) && cards::Session(context)->isTutorial));
    // When the change pages are barred, the back returns to the stats page, so that it is not left
    // on a page belonging to an earlier card.
    if (!statusButton->interactable)
        statsButton->Click();
    // The back shown in the gimmick dialog is the card alone.
    if (name == "Gimmick") {
        for (Button* b : {statsButton, turnButton, statusButton, gimmickButton, trainButton, statsLink})
            b->SetActive(false);
    }

    back->sprite = cards::Picture("cards/" + w->FrontImageName());
    back->scale = {1, 1};
    PictureEntrance(back, 1);
    // Card 32 faces the other way.
    back->scale.x = t.mirrored ? -std::abs(back->scale.x) : std::abs(back->scale.x);

    styleData->SetText(t.style);
    // Wins and losses stand on one line here.
    std::string wl = t.winLoss;
    // The model separates the two numbers with a line break, and the first one is replaced:
    // "12\n5" becomes "12 - 5". Text without a break passes unchanged.
    if (size_t nl = wl.find('\n'); nl != std::string::npos)
        wl.replace(nl, 1, " - ");
    wlData->SetText(wl);
    Color ceiling = ui ? ui->defaultA : Style::gold;
    statSkill->SetText(t.skill);
    statMic->SetText(t.mic);
    statPop->SetText(t.pop);
    statPush->SetText(t.push);
    maxSkill->SetText("/" + t.maxSkill);
    maxMic->SetText("/" + t.maxMic);
    maxPop->SetText("/" + t.maxPop);
    maxPush->SetText("/" + t.maxPush);
    // A stat at its maximum is shown in the ceiling colour together with its limit. PUSH is not in
    // this list and keeps the colours from the constructor.
    for (auto [value, max, atMax] :
         {std::tuple{statSkill, maxSkill, t.skillAtMax}, std::tuple{statMic, maxMic, t.micAtMax},
          std::tuple{statPop, maxPop, t.popAtMax}}) {
        value->color = atMax ? ceiling : Color::white;
        max->color = atMax ? ceiling : Style::muted;
    }
    statusData->SetText(t.status);
    total->SetText(t.total);

    auto a = static_cast<size_t>(t.align);
    // A fallback by good, bad or neutral side, used when the controller is absent or its colour
    // table is too short for this alignment.
    Color alignColour = model::IsGoodAlign(t.align)  ? Color::Rgb(0x3D7BFF)
                        : model::IsBadAlign(t.align) ? Color::Rgb(0xE0403A)
                                                     : Color::Rgb(0x9A8FB3);
    // The bounds test also covers a negative value, which becomes a very large size_t and fails
    // the comparison.
    if (ui && a < ui->schemeAlign.size())
        alignColour = ui->schemeAlign[a];
    alignDescription->SetText(t.alignName);
    alignDescription->color = alignColour;
    // A Tweener gets a black button while the description keeps the alignment colour. The caption
    // colour is then derived from the fill so that it stays readable on either.
    Color turnFill = t.align == model::WrestlerBaseCard::Align::Tweener ? Color::black : alignColour;
    if (auto* fill = dynamic_cast<engine::Graphic*>(turnButton->FindPath("Fill")))
        fill->color = turnFill;
    if (auto* label = dynamic_cast<Text*>(turnButton->FindPath("Label"))) {
        label->color = Style::TextOn(turnFill);
        std::string upper = t.alignName;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        label->SetText(upper);
    }
    statusDescription->SetText(t.statusName);

    klass->SetText(t.klass);
    klassHeader->SetText(t.klassShown ? "CLASS" : "");
    home->SetText(t.home);
    height->SetText(t.height);
    weight->SetText(t.weight);
    cardBio->SetText(t.bio);

    // Two parallel lists: the entries carry the ids used to open the faction's screen, the names
    // are what is shown. The same index is used for both, so they must be replaced together.
    factions = t.factionEntries;
    factionNames = t.factionNames;
    faction->SetText(factionNames.empty() ? "None" : factionNames.front());
    // The arrow is offered when there is something to step to, that is, from two entries up.
    factionArrow->SetActive(factions.size() > 1);
    // Teams and types are parallel as well: the type at an index is the heading for the team at
    // that index.
    teams = t.teams;
    types = t.types;
    teamHeader->SetText(t.teamHeader);
    teamName->SetText(t.teamName);
    teamArrow->SetActive(teams.size() > 1);

    // The fade loops without end, so it has to be killed before the two colours are reset;
    // otherwise it would go on changing them for a card that has no upgrade.
    if (mySequence) {
        mySequence->Kill();
        mySequence.reset();
    }
    upgradeData->color = Color::white.WithAlpha(0);
    statusData->color = t.statusRed ? Style::loss : Color::white;

    // Hidden first, so that a card that is not owned, which skips the block below, does not show
    // an offer from the previous one.
    upgradeButton->SetActive(false);
    gimmickBuyButton->SetActive(false);
    if (t.owned) {
        // The sliders are moved without notification to avoid running the handlers as if the
        // player had dragged them. The previews are then called directly to fill in prices and
        // labels.
        alignSlider->SetValue(static_cast<float>(w->currentCharacterAllignment), false);
        statusSlider->SetValue(static_cast<float>(w->currentCharacterStatus), false);
        AlignPreview(false);
        StatusPreview(false);
        // Hidden after the previews, which may have shown them. The sliders stand at the card's
        // present values, so there is no change to confirm until one is moved.
        alignButton->SetActive(false);
        statusChangeButton->SetActive(false);
        bool upgrade = IsUpgrade();
        upgradeButton->SetActive(open && (upgrade || w->injured));
        // An upgrade takes precedence over an injury: a wrestler with both sees the upgrade
        // caption. BuyWrestlerUpgrade tests in the same order, so caption and action agree.
        if (auto* label = dynamic_cast<Text*>(upgradeButton->FindPath("Label")))
            label->SetText(upgrade ? "UPGRADE: 1 TOKEN" : "TO THE CLINIC");
        gimmick = t.gimmick;
        if (gimmick) {
            gimmcikInfo->SetText(t.gimmickInfo);
            gimmickImage->sprite = cards::Picture("cards/" + gimmick->HeadshotImageName());
            gimmickSwitch->SetActive(t.gimmickOwned);
            gimmickUnlock->SetActive(!t.gimmickOwned);
            gimmickBuyButton->SetActive(open);
            if (auto* label = dynamic_cast<Text*>(gimmickBuyButton->FindPath("Label")))
                label->SetText(t.gimmickOwned ? "SWITCH: $10k" : "UNLOCK: 1 GIMMICK");
        } else {
            // Without a gimmick to offer the page would have nothing to show, so its button is
            // switched off even for an owned card.
            gimmickButton->interactable = false;
        }
        if (IsUpgrade()) {
            // Overrides the state set near the top, so the status page can be reached whenever an
            // owned card has an upgrade waiting. The upgrade button on that page still follows the
            // `open` test.
            statusButton->interactable = true;
            // The status fades out over a second, then after a quarter of a second UPGRADE! fades
            // in over another. Yoyo with -1 loops plays this forwards and backwards until the
            // sequence is killed by the next update.
            mySequence = engine::Tweens::NewSequence();
            mySequence->Append(engine::Animate::FadeColor(statusData, 0, 1)
                                   ->SetEase(engine::Ease::Linear)
                                   .shared_from_this());
            mySequence->Append(engine::Animate::FadeColor(upgradeData, 1, 1)
                                   ->SetDelay(0.25f)
                                   .SetEase(engine::Ease::Linear)
                                   .shared_from_this());
            mySequence->SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void CardViewBackWrestler::SlideFactions() {
    if (factions.empty())
        return;
    // Steps forward and wraps round: with three factions the index runs 0, 1, 2 and back to 0. The
    // empty check above also prevents a division by zero.
    currentFaction = (currentFaction + 1) % static_cast<int>(factions.size());
    faction->SetText(factionNames[static_cast<size_t>(currentFaction)]);
}

void CardViewBackWrestler::SlideTagTeams() {
    if (teams.empty())
        return;
    currentTeam = (currentTeam + 1) % static_cast<int>(teams.size());
    // Heading and name change together, because successive entries may be of different types.
    teamHeader->SetText(types[static_cast<size_t>(currentTeam)]);
    teamName->SetText(teams[static_cast<size_t>(currentTeam)]);
}

void CardViewBackWrestler::OpenStats() {
    if (!wrestler)
        return;
    // The wrestler's id is placed in the session before the record screen opens, so that it is
    // already there when the screen needs to know whom to show.
    if (model::Session* session = cards::Session(context))
        session->singleId = wrestler->id;
    UIController* ui = cards::Screens(context);
    if (!ui)
        return;
    Panel* stats = ui->GetScreen(ScreenType::StatSingle);
    if (!stats)
        return;
    // The present screen is closed only after the target has been found, so a missing screen
    // leaves the player where they are.
    if (Panel* current = ui->Current())
        current->Close(0.15f);
    stats->Open(0.15f);
}

void CardViewBackWrestler::SelectFaction() {
    // Does nothing in the tutorial or without factions; the emptiness test also guards the
    // indexing below.
    if ((cards::Session(context) && cards::Session(context)->isTutorial) || factions.empty())
        return;
    const std::string& entry = factions[static_cast<size_t>(currentFaction)];
    // Takes the id of the first member from the entry the arrow has reached. An id of 0 or less
    // means there is nothing to open.
    int32_t number = model::FirstMemberId(entry);
    UIController* ui = cards::Screens(context);
    if (number <= 0 || !ui || (ui->Current() && ui->Current()->screenType == ScreenType::Shop))
        return;
    Panel* factionsScreen = ui->GetScreen(ScreenType::Factions);
    if (!factionsScreen)
        return;
    if (model::Session* session = cards::Session(context))
        session->currentFaction = number - 1;
    if (Panel* current = ui->Current())
        current->Close(0.15f);
    factionsScreen->Open(0.15f);
}

void CardViewBackWrestler::SelectTrain() {
    if (wrestler)
        cards::OpenShopTab(context, "Training", wrestler->id);
}

bool CardViewBackWrestler::IsUpgrade() const {
    // False before the first update, when no wrestler is set. The rule itself is in the model
    // function of the same name, and the namespace prefix is needed to reach it from inside this
    // member.
    return wrestler && model::IsUpgrade(*wrestler);
}

namespace {

// Finds the screen that carries out purchases. The handlers below give up silently when it returns
// null.
UICards* CollectionScreen(GameContext* context) {
    UIController* ui = cards::Screens(context);
    return ui ? ui->GetScreenAs<UICards>(ScreenType::CardView) : nullptr;
}

}  // namespace

// Shows price, label and button for the slider's position without changing the card. The flag says
// whether corrections to the slider should raise its change event: true after a drag, false during
// an update.
void CardViewBackWrestler::AlignPreview(bool notify) {
    if (!wrestler)
        return;
    bool tutorial = cards::Session(context) && cards::Session(context)->isTutorial;
    model::AlignPreview p = model::PreviewAlign(*wrestler, static_cast<int>(alignSlider->Value()), tutorial);
    // The model may refuse the chosen position and name another. With notification the slider's
    // handler runs this method again; without it the method has to call itself. Either way the
    // inner run fills in the texts, so this one returns without writing those of the refused
    // position.
    if (p.resetTo) {
        alignSlider->SetValue(static_cast<float>(*p.resetTo), notify);
        if (!notify)
            AlignPreview(false);
        return;
    }
    alignPrice->SetText(p.price);
    alignLabel->SetText(p.label);
    int v = static_cast<int>(alignSlider->Value());
    UIController* ui = cards::Screens(context);
    // The slider value is checked against the size of the colour table; outside it, or without a
    // controller, the label keeps its colour.
    if (ui && v >= 0 && static_cast<size_t>(v) < ui->schemeAlign.size())
        alignLabel->color = ui->schemeAlign[static_cast<size_t>(v)];
    alignButton->SetActive(p.buttonShown);
}

// The counterpart for status, with the same correction scheme: a silent move calls the method
// again, a notified one relies on the handler.
void CardViewBackWrestler::StatusPreview(bool notify) {
    if (!wrestler)
        return;
    // A change counts as live when it comes from the handler and the slider is actually visible.
    // The model receives this with the position and can treat a quiet refresh differently.
    bool live = notify && statusSlider->ActiveInHierarchy();
    model::StatusPreview p = model::PreviewStatus(*wrestler, static_cast<int>(statusSlider->Value()), live);
    if (p.moveTo) {
        statusSlider->SetValue(static_cast<float>(*p.moveTo), notify);
        if (!notify)
            StatusPreview(false);
    } else {
        statusPrice->SetText(p.price);
        statusLabel->SetText(p.label);
        statusChangeButton->SetActive(p.buttonShown);
    }
    // Comes after both branches, so the notice also appears when the slider has just been moved to
    // another position.
    if (p.maxOutNotice)
        cards::Notice(context, model::card_changes::kMaxOutFirst);
}

void CardViewBackWrestler::OnValueChanged(engine::Slider*) {
    AlignPreview(true);
}

void CardViewBackWrestler::OnStatusChanged(engine::Slider*) {
    StatusPreview(true);
}

// Passes the request to the collection screen, which needs three things: the card, the back to
// work with, and the chosen position as a whole number.
void CardViewBackWrestler::ChangeWrestlerAlign(engine::Slider* slider) {
    UICards* screen = CollectionScreen(context);
    if (!screen || !wrestler)
        return;
    screen->pdCard = wrestler;
    // shared_from_this requires that the back is already held by a shared_ptr, as it is when it
    // comes from Create. It returns a base type, hence the cast. Both fields are set before the
    // Try call, which takes just the new value.
    screen->pdCardBack = std::static_pointer_cast<CardViewBackWrestler>(shared_from_this());
    screen->TryToChangeAlign(static_cast<int>(slider->Value()));
}

void CardViewBackWrestler::BuyWrestlerStatus(engine::Slider* slider) {
    UICards* screen = CollectionScreen(context);
    if (!screen || !wrestler)
        return;
    screen->pdCard = wrestler;
    screen->pdCardBack = std::static_pointer_cast<CardViewBackWrestler>(shared_from_this());
    screen->TryToChangeStatus(static_cast<int>(slider->Value()));
}

void CardViewBackWrestler::BuyWrestlerUpgrade() {
    if (!wrestler)
        return;
    // Decided afresh at the press and not from the caption, since the card may have changed in the
    // meantime. An injured wrestler without an upgrade goes to the shop's "Injured" tab, which
    // needs no collection screen.
    if (IsUpgrade()) {
        UICards* screen = CollectionScreen(context);
        if (!screen)
            return;
        screen->pdCard = wrestler;
        screen->pdCardBack = std::static_pointer_cast<CardViewBackWrestler>(shared_from_this());
        screen->TryToUpgrade();
    } else if (wrestler->injured) {
        cards::OpenShopTab(context, "Injured", wrestler->id);
    }
}

void CardViewBackWrestler::BuyWrestlerGimmick() {
    model::PlayerController* player = cards::Player(context);
    UICards* screen = CollectionScreen(context);
    if (!wrestler || !gimmick || !player || !screen)
        return;
    // The conditions are checked before anything is handed over. A refusal is explained to the
    // player by a notice, and the screen's fields stay as they were.
    model::ChangeResult check = model::CheckGimmick(*player, *wrestler, *gimmick);
    if (check != model::ChangeResult::Done) {
        cards::Notice(context, model::RefusalMessage(check));
        return;
    }
    // Unlike the other purchases, the card handed over here is the gimmick on offer, made from the
    // player and the gimmick, and not the wrestler being shown.
    screen->pdCard = model::GimmickOffer(*player, gimmick);
    screen->pdCardBack = std::static_pointer_cast<CardViewBackWrestler>(shared_from_this());
    screen->TryToBuyGimmick();
}

}  // namespace shell
