#pragma once
// The gallery: every screen with real content drawn headless into one PNG per screen and state.
// A screen joins it with one registration in the gallery file of its folder:
//
//     GALLERY_SCREEN(Fed, {gallery::State::Fresh, gallery::State::MidCareer}) {
//         ctx.Open(shell::ScreenType::Fed);
//     }
//
// The body runs with `ctx` (the game of that state) and leaves on screen what the picture shows; the
// picture is "<name>-<state>.png".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardType.h"
#include "shell/ScreenType.h"

namespace engine {
class TestDriver;
}
namespace model {
class BaseCard;
class DataLoader;
class KeyValueStore;
class PlayerController;
}  // namespace model
namespace shell {
class MainScene;
}

namespace gallery {

// The games the pictures are taken in.
enum class State {
    // A fresh install: an empty store, nothing chosen yet.
    Install,
    // A new game just begun: federation, scheme and commissioner chosen, no show played.
    Fresh,
    // Some years in: a collection, played shows, achievements, inbox messages and a streak.
    MidCareer,
    // Twenty years of shows played from 1980, the awards of nineteen years given; December 1999's
    // pay-per-view is next.
    Veteran,
};
const char* StateName(State s);

struct Context {
    engine::TestDriver& driver;
    shell::MainScene& scene;
    model::DataLoader& loader;
    model::KeyValueStore& store;
    model::PlayerController& player;
    // Opens a screen through the screen manager and lets it settle.
    void Open(shell::ScreenType type) const;
    // Runs frames for this long.
    void Wait(float seconds) const;
};

struct Entry {
    std::string name;
    std::vector<State> states;
    std::function<void(Context&)> show;
};

// Every registered screen, in registration order per file.
// An owned card of a kind, gained from the catalogue when the game has none yet.
std::shared_ptr<model::BaseCard> OwnedOfKind(Context& ctx, model::CardType type);

std::vector<Entry>& Registry();

// Runs once the current picture is taken: undoes what an entry changed for its picture alone, so the
// later entries of the state see the game as it was.
void AfterPicture(std::function<void()> undo);

struct Registrar {
    Registrar(std::string name, std::vector<State> states, std::function<void(Context&)> show) {
        Registry().push_back({std::move(name), std::move(states), std::move(show)});
    }
};

}  // namespace gallery

#define GALLERY_SCREEN(NAME, ...)                                                                    \
    static void GalleryShow_##NAME(gallery::Context& ctx);                                           \
    static const gallery::Registrar galleryRegistrar_##NAME(#NAME, __VA_ARGS__, GalleryShow_##NAME); \
    static void GalleryShow_##NAME([[maybe_unused]] gallery::Context& ctx)
