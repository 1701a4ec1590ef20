// Pictures of the card screens with the game's own catalogue and art, for looking at them: set
// RINGSIDE_CARDS_PREVIEW to a folder (skipped otherwise).

#include <cstdlib>
#include <filesystem>

#include "CardsFixture.h"
#include "engine/gfx/Sprites.h"
#include "model/bundle/Bundle.h"
#include "shell/boot/DataPictures.h"

namespace cardstest {
namespace {

// Built on ShellTest and not on CardsTest, because the catalogue comes from the game's bundle and
// not from the small made-up one.
class Preview : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        const char* dir = std::getenv("RINGSIDE_CARDS_PREVIEW");
        // An unset and an empty variable both skip. GTEST_SKIP returns from SetUp before the base
        // has run, and googletest still calls TearDown afterwards, so TearDown has to cope with a
        // fixture that was never set up.
        if (!dir || !*dir)
            GTEST_SKIP();
        out = dir;
        ShellTest::SetUp();
        auto bundle = model::Bundle::ReadFile(std::string(RINGSIDE_BINARY_DIR) + "/bundles/Desktop/data");
        // The bundle must have been read before it is dereferenced below; a fatal failure here
        // also keeps the test body from running.
        ASSERT_TRUE(bundle);
        shell::DataPictures::SetBundle(*bundle);
        auto files = bundle->XmlFiles();
        // try_emplace adds the empty achievements document if the bundle has none and leaves an
        // existing one as it is.
        files.try_emplace("achievements.xml", "<?xml version=\"1.0\"?>\n<data-set/>\n");
        loader().LoadCatalogue(files);
    }
    void TearDown() override {
        ShellTest::TearDown();
        // Pictures and sprites are held statically, so without these calls they would stay loaded
        // for the tests that follow.
        shell::DataPictures::Clear();
        engine::Sprites::Clear();
    }
    std::string out;
};

TEST_F(Preview, Collection) {
    // Wrestlers are limited to ids below 60, while the other kinds are added whole.
    for (const auto& [id, w] : loader().wrestlers)
        if (id < 60)
            player().AddCard(w->Clone());
    for (const auto& [id, f] : loader().flavors)
        player().AddCard(f->Clone());
    for (const auto& [id, m] : loader().matches)
        player().AddCard(m->Clone());
    for (const auto& [id, m] : loader().micSpots)
        player().AddCard(m->Clone());
    for (const auto& [id, m] : loader().skits)
        player().AddCard(m->Clone());
    for (const auto& [id, m] : loader().venues)
        player().AddCard(m->Clone());
    ui().Open(shell::ScreenType::MainCalendar);
    auto* cards = ui().GetScreenAs<shell::UICards>(shell::ScreenType::CardView);
    cards->OpenCardRegular();
    driver.Advance(1);
    driver.Screenshot(out + "/collection.png");
    std::vector<std::pair<std::string, int>> kinds;
    for (auto t :
         {model::CardType::WRESTLER, model::CardType::TAG_TEAM, model::CardType::FEUD, model::CardType::EVENT,
          model::CardType::SPONSOR, model::CardType::MERCH, model::CardType::MATCH, model::CardType::MIC_SPOT,
          model::CardType::SKIT, model::CardType::VENUE}) {
        // The first owned card of a kind stands for it. A kind without an owned card adds nothing
        // and gets no pictures.
        for (const auto& c : player().OwnedCards()) {
            if (c->cardType == t) {
                kinds.emplace_back(model::ToName(t), c->id);
                break;
            }
        }
    }
    for (auto [name, id] : kinds) {
        cards->SwitchToSelected(id);
        driver.Advance(0.5f);
        driver.Screenshot(out + "/front_" + name + ".png");
        // currentCard can be null when nothing is centred, so both turns are guarded.
        if (cards->currentCard)
            cards->currentCard->ManualFlip();
        driver.Advance(1.5f);
        driver.Screenshot(out + "/back_" + name + ".png");
        if (cards->currentCard)
            cards->currentCard->ManualBack();
        // The card is turned back and given time to finish, because the side is shared: otherwise
        // the next card would show its back in its front picture.
        driver.Advance(0.6f);
    }
    // Select mode of a wrestler slot.
    ui().Open(shell::ScreenType::ShowSetup);
    shell::UISelector slot;
    slot.type = model::CardType::WRESTLER;
    for (const auto& w : player().GetWrestlers())
        slot.cards.push_back(w);
    // Without a favourites list in force, the picture shows the active wrestlers in full.
    store->SetInt("FavoriteSortOption", 0);
    cards->OpenCardSelect(&slot);
    driver.Advance(1);
    driver.Screenshot(out + "/select_wrestler.png");
    ui().Open(shell::ScreenType::ShowSetup);
    shell::UISelector venues;
    venues.type = model::CardType::VENUE;
    venues.cards = player().GetCardType(model::CardType::VENUE);
    cards->OpenCardSelect(&venues);
    driver.Advance(1);
    driver.Screenshot(out + "/select_venue.png");
    ui().Open(shell::ScreenType::ShowSetup);
    ui().Open(shell::ScreenType::CheckList);
    driver.Advance(0.5f);
    driver.Screenshot(out + "/checklist.png");
}

}  // namespace
}  // namespace cardstest
