// bench-libs: ringside_game
// The card collection with 1,000 owned cards: the carousel's frame (update and draw, software renderer,
// headless) while it scrolls, target under 4 ms; one filter run over the owned cards and the name sort,
// each well under a frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/UICards.h"
#include "bench/HeadlessApp.h"
#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "model/bundle/Bundle.h"
#include "model/cards/CardKinds.h"
#include "model/collection/CardListFilter.h"
#include "model/collection/CollectionList.h"
#include "model/store/SqliteStore.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"

namespace {

using model::CardType;

// 1,000 cards of every kind, 700 of them wrestlers of 600 characters (so some gimmicks collapse), with
// the picture names of the built art where it is at hand.
model::CardList MakeCards(const std::vector<std::string>& pictures) {
    static const char* kFirst[] = {"Ace",   "bolt", "Cara", "Dee",  "Edge",
                                   "flint", "Grim", "Hawk", "Iron", "jet"};
    static const char* kStyles[] = {"Rassler", "Specimen", "Loner", "Hulk", "Athlete", "Showman", "Bigmouth"};
    model::CardList out;
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<model::BaseCard> card;
        if (i < 700) {
            auto w = std::make_shared<model::WrestlerBaseCard>();
            w->cardType = CardType::WRESTLER;
            w->characterNumber = i % 600;
            w->gender = i % 3 != 0;
            w->characterAllignment = w->currentCharacterAllignment =
                static_cast<model::WrestlerBaseCard::Align>(i % 7);
            w->currentCharacterStatus = static_cast<model::WrestlerBaseCard::Status>(i % 6);
            w->characterWeight = 180 + i % 120;
            w->wrestlerType = kStyles[i % 7];
            card = w;
        } else {
            auto f = std::make_shared<model::FlavorBaseCard>();
            static const CardType kKinds[] = {CardType::EVENT, CardType::TAG_TEAM, CardType::SPONSOR,
                                              CardType::MERCH, CardType::FEUD};
            f->cardType = kKinds[i % 5];
            card = f;
        }
        card->id = 100000 + i;
        card->stringID =
            pictures.empty() ? std::to_string(card->id) : pictures[static_cast<size_t>(i) % pictures.size()];
        card->name = std::string(kFirst[(i * 7) % 10]) + " " + std::to_string((i * 37) % 1000);
        out.push_back(card);
    }
    return out;
}

struct Scene {
    engine::App app;
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<shell::MainScene> scene;
    std::optional<model::Bundle> bundle;
    shell::UICards* cards = nullptr;

    // pictures false: the cards stand without their art (to see what the art costs).
    bool Start(bool withPictures = true, bool openCollection = true) {
        if (!bench::StartHeadless(app))
            return false;
        store = model::SqliteStore::Open(":memory:");
        scene = std::make_unique<shell::MainScene>(app.Root(), store.get());
        std::vector<std::string> pictures;
        bundle = model::Bundle::ReadFile(std::string(RINGSIDE_BINARY_DIR) + "/bundles/Desktop/data");
        if (bundle && withPictures) {
            shell::DataPictures::SetBundle(*bundle);
            for (const auto& name : bundle->NamesUnder("cards/")) {
                if (name.find("_head") == std::string::npos && name.size() > 10)
                    pictures.push_back(name.substr(6, name.size() - 10));
            }
        }
        for (const auto& card : MakeCards(pictures))
            scene->Player().AddCard(card);
        scene->UI().Open(shell::ScreenType::MainCalendar);
        cards = scene->UI().GetScreenAs<shell::UICards>(shell::ScreenType::CardView);
        if (openCollection)
            cards->OpenCardRegular();
        app.Step(1.f / 60);
        return true;
    }
    ~Scene() {
        scene.reset();
        shell::DataPictures::Clear();
        engine::Sprites::Clear();
        app.Shutdown();
    }
};

void BM_CollectionCarouselScrolling(benchmark::State& state) {
    Scene s;
    if (!s.Start(state.range(0) != 0)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    // The screen alone, as the engine's frame bench measures one: the arena ground behind every screen
    // is measured by BM_GroundOnly.
    s.scene->Background()->SetActive(false);
    engine::ListView* list = s.cards->scroller;
    float speed = 2400;  // units per second, turning at the ends
    for (auto _ : state) {
        float next = list->ScrollPosition() + speed / 60;
        float maxPos = list->ContentSize().x - list->ViewportSize().x;
        if (next > maxPos || next < 0)
            speed = -speed;
        list->SetScrollPosition(next);
        s.app.UpdateScene(1.f / 60);
        s.app.Render();
        engine::Routines::EndOfFrame();
    }
    state.counters["entries"] = static_cast<double>(s.cards->myViewCards.size());
    state.counters["quads"] = s.app.LastQuadCount();
}

void BM_FilterOverOwnedCards(benchmark::State& state) {
    model::Session session;
    model::DataLoader catalogue;
    model::PlayerController player;
    model::GameContext context(nullptr, nullptr, session, catalogue, player);
    model::CardList owned = MakeCards({});
    for (const auto& c : owned)
        context.player.AddCard(c);
    // The good wrestlers with the counter's corrections, and the multi path of a wrestler selection.
    model::CardListFilter filter;
    filter.currentFilter = model::CardFilter::WRESTLERS_GOOD;
    model::CardListFilter multi;
    multi.currentFilter = model::CardFilter::WRESTLERS;
    multi.currentCategory = model::CardFilter::WRESTLERS_BAD;
    multi.currentStatus = model::CardFilter::WRESTLERS_MAIN_EVENT;
    multi.currentActive = model::ActiveFilter::ACTIVE;
    for (auto _ : state) {
        auto single = filter.ApplyFilter(owned, context.catalogue, &context.player);
        auto wrestlers = multi.ApplyMultiFilter(owned, context.catalogue, &context.player);
        auto entries = model::CollapseVersions(single.cards);
        benchmark::DoNotOptimize(entries);
        benchmark::DoNotOptimize(wrestlers);
    }
}

void BM_NameSort(benchmark::State& state) {
    model::CardList owned = MakeCards({});
    for (auto _ : state) {
        model::CardList copy = owned;
        model::SortByName(copy);
        benchmark::DoNotOptimize(copy);
    }
}

}  // namespace

// The frame of the arena ground behind the screens (with the calendar placeholder), for comparison.
void BM_GroundOnly(benchmark::State& state) {
    Scene s;
    if (!s.Start(true, false)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    for (auto _ : state) {
        s.app.UpdateScene(1.f / 60);
        s.app.Render();
        engine::Routines::EndOfFrame();
    }
}

// Argument 1: with the generated card art; 0: blank cards.
BENCHMARK(BM_CollectionCarouselScrolling)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GroundOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FilterOverOwnedCards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NameSort)->Unit(benchmark::kMicrosecond);
