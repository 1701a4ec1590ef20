/*
 * Turns a scheme number into colours on screen. UIScheme lives as a child of the graphic it paints
 * and repaints it from the player's scheme whenever it is enabled; UIFedImage tints three sprites
 * of one federation; ButtonTheme swaps a button's sprite by calendar year. The first two read
 * their colours from UIController, so they need it to exist.
 */
#include "shell/widgets/SchemeWidgets.h"

#include <array>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "model/catalogue/DataLoader.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"

namespace shell {

engine::Color UIScheme::Colour(const UIController& colours, int scheme, Type type, bool transparency) {
    engine::Color c = colours.SchemeColour(scheme, static_cast<int>(type));
    c.a = transparency ? 0.85f : 1.f;
    return c;
}

UIScheme::UIScheme(const GameContext& game_) : game(game_) {
    name = "Scheme";
}

UIScheme* UIScheme::On(engine::Graphic& graphic, const GameContext& game, Type type, bool transparency) {
    auto component = std::make_shared<UIScheme>(game);
    // Taken before the move empties the shared pointer. The graphic's child list then holds the
    // component, and callers get a non-owning pointer.
    UIScheme* scheme = component.get();
    graphic.AddChild(std::move(component));
    scheme->type = type;
    scheme->transparency = transparency;
    // Type and transparency are set only after the component has joined the tree, so this paints
    // with the final values.
    scheme->Apply();
    return scheme;
}

void UIScheme::Apply() {
    // The target is whatever the component hangs under; a parent that is not a Graphic is left
    // alone.
    auto* graphic = dynamic_cast<engine::Graphic*>(Parent());
    if (!graphic || !game.ui)
        return;
    graphic->color = Colour(*game.ui, game.player.ColorScheme(), type, transparency);
    if (label)
        label->color = Style::TextOn(graphic->color);
}

UIFedImage::UIFedImage() {
    auto layer = [this](const char* n) {
        return Add<engine::Image>(n, [](engine::Image& img) {
            img.Stretch();
            img.preserveAspect = true;
            img.raycastTarget = false;
            img.SetActive(false);
        });
    };
    spriteA = layer("A");
    spriteB = layer("B");
    spriteC = layer("C");
}

std::array<engine::Color, 3> UIFedImage::Colours(const UIController& colours, int fed, int scheme,
                                                 bool transparent) {
    std::array<engine::Color, 3> c;
    // Covers -1 as well as numbers past the end, so SchemeColour is asked only for schemes that
    // exist.
    if (scheme < 0 || scheme >= colours.SchemeCount()) {
        c = {engine::Color::white, engine::Color::white,
             fed == 2 ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::black};
    } else {
        c = {colours.SchemeColour(scheme, 0), colours.SchemeColour(scheme, 1), colours.SchemeColour(scheme, 2)};
    }
    if (transparent) {
        for (auto& k : c)
            k.a = 0.4f;
    }
    return c;
}

void UIFedImage::Init(const model::DataLoader& loader, const UIController& colours, int fed, int scheme) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // federations loaded, fed 3 gives no item, three empty names and three hidden layers.
    const model::FedComItem* item =
        fed >= 0 && static_cast<size_t>(fed) < loader.federations.size() ? &loader.federations[static_cast<size_t>(fed)]
                                                                         : nullptr;
    // isTransparent is read here, so changing it later has no effect until the next Init.
    auto colour = Colours(colours, fed, scheme, isTransparent);
    engine::Image* layers[3] = {spriteA, spriteB, spriteC};
    const std::string names[3] = {item ? item->spriteA : "", item ? item->spriteB : "", item ? item->spriteC : ""};
    for (int i = 0; i < 3; ++i) {
        layers[i]->sprite = names[i].empty() ? nullptr : DataPictures::Get("pictures/" + names[i]);
        layers[i]->color = colour[static_cast<size_t>(i)];
        layers[i]->SetActive(layers[i]->sprite != nullptr);
    }
}

void ButtonTheme::Apply(engine::Image& buttonImage, int calendarYear) {
    // 1989 leaves the button untouched and 1990 restyles it. An earlier year does not undo a
    // restyle already made.
    if (!Is90s(calendarYear))
        return;
    buttonImage.sprite = engine::Sprites::RoundedRect(18);
    buttonImage.type = engine::Image::Type::Sliced;
    if (engine::Widget* shape = buttonImage.FindPath("Shape"))
        shape->Destroy();
    buttonImage.borderScale = 1;
}

}  // namespace shell
