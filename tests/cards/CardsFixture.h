/*
 * Extends the shell fixture with a hand-made catalogue covering the card kinds and with helpers
 * that act on the card screen as a player would. SetUp only fills the catalogue; a test calls
 * OwnAll to give the player copies and then OpenCollection to show them. Choose and Centred step
 * the driver themselves, so the screen has caught up before a test reads it.
 */
#pragma once
// The main scene with a small collection of every card kind, for the card screens.

#include <memory>
#include <string>

#include "cards/CardView.h"
#include "cards/CardViewBack.h"
#include "cards/UICards.h"
#include "cards/UIFavoriteToggle.h"
#include "cards/UIList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CircularList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/ShellFixture.h"
#include "shell/UISelector.h"

namespace cardstest {

using model::CardType;
using shell::ScreenType;
using Align = model::WrestlerBaseCard::Align;
using Status = model::WrestlerBaseCard::Status;

class CardsTest : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        // Comes first because loader(), ui() and player() belong to the base fixture.
        ShellTest::SetUp();
        // Wrestlers: Ace (good man), Bolt (bad man), Cara (tweener woman), Dee (good woman), Grim and
        // Grim Reborn (two gimmicks of one character); a manager, a tag team with its foil, a feud, a
        // sponsor, a match, a mic spot, a skit.
        AddWrestler(1, "Ace", true, Align::Heroic, Status::Midcard);
        AddWrestler(2, "Bolt", true, Align::Dirty, Status::Jobber);
        AddWrestler(3, "Cara", false, Align::Tweener, Status::Opener);
        AddWrestler(4, "Dee", false, Align::Pure_Good, Status::Main_Eventer);
        AddWrestler(6, "Grim", true, Align::Despicable, Status::Legendary);
        // AddWrestler made 7 its own character; the number 6 joins it to Grim.
        AddWrestler(7, "Grim Reborn", true, Align::Heroic, Status::Legendary)->characterNumber = 6;
        AddFlavor(600, "Max the Manager", CardType::EVENT);
        auto team = AddFlavor(610, "Twin Towers", CardType::TAG_TEAM);
        // The team is tied to Ace and Bolt by their ids, and the feud further down to Cara and
        // Dee.
        team->unlockRequirements.CardA = "1";
        team->unlockRequirements.CardB = "2";
        auto foil = AddFlavor(611, "Twin Towers", CardType::TAG_TEAM);
        // Points the foil at its regular card. Its requirements are copied on the next line, so
        // those of the team have to be complete by then.
        foil->regVersion = 610;
        foil->unlockRequirements = team->unlockRequirements;
        auto feud = AddFlavor(620, "Blood Feud", CardType::FEUD);
        feud->unlockRequirements.CardA = "3";
        feud->unlockRequirements.CardB = "4";
        AddFlavor(630, "Cola", CardType::SPONSOR)->bonuses.Cash = 40;
        // Matches, mic spots and skits have their own card types and catalogue lists, so they are
        // built here without AddFlavor.
        auto match = std::make_shared<model::MatchBaseCard>();
        Fill(*match, 226, "Plain Match", CardType::MATCH);
        match->costToPlay = 500;
        loader().matches.Add(226, match);
        auto mic = std::make_shared<model::MicSpotBaseCard>();
        Fill(*mic, 310, "Promo", CardType::MIC_SPOT);
        loader().micSpots.Add(310, mic);
        auto skit = std::make_shared<model::SkitBaseCard>();
        Fill(*skit, 293, "Ambush", CardType::SKIT);
        loader().skits.Add(293, skit);
        cards = ui().GetScreenAs<shell::UICards>(ScreenType::CardView);
        ASSERT_NE(cards, nullptr);
        ui().Open(ScreenType::MainCalendar);
    }

    static void Fill(model::BaseCard& c, int32_t id, const std::string& name, CardType type) {
        c.id = id;
        c.stringID = std::to_string(id);
        c.name = name;
        c.cardType = type;
    }

    // Registers a wrestler with fixed weight, type and stats, so that tests differ only in what
    // they pass. The character number starts as the card id, which makes each card a separate
    // character. The returned pointer shares the object in the catalogue, and a caller can still
    // adjust it, as SetUp does for Grim Reborn.
    std::shared_ptr<model::WrestlerBaseCard> AddWrestler(int32_t id, const std::string& name, bool male,
                                                         Align align, Status status) {
        auto w = std::make_shared<model::WrestlerBaseCard>();
        Fill(*w, id, name, CardType::WRESTLER);
        w->characterNumber = id;
        w->gender = male;
        w->characterAllignment = align;
        w->characterStatus = status;
        w->characterWeight = 250;
        w->wrestlerType = "Rassler";
        w->faction = "0";
        w->stats = model::Stats{30, 20, 10, 3, 60, 70, 80};
        loader().wrestlers.Add(id, w);
        return w;
    }

    // Serves managers, tag teams, feuds and sponsors alike. As with AddWrestler, changes through
    // the returned pointer reach the catalogue's card.
    std::shared_ptr<model::FlavorBaseCard> AddFlavor(int32_t id, const std::string& name, CardType type) {
        auto f = std::make_shared<model::FlavorBaseCard>();
        Fill(*f, id, name, type);
        loader().flavors.Add(id, f);
        return f;
    }

    void OwnAll() {
        // The card 271 is not added in SetUp above, so the base fixture has to provide it: the
        // result of GetCard is used at once, without a null check. The player gets clones, which
        // keeps changes to owned cards out of the catalogue.
        for (int32_t id : {1, 2, 3, 4, 6, 7, 600, 610, 611, 620, 630, 226, 310, 293, 271})
            player().AddCard(loader().GetCard(id)->Clone());
    }

    std::shared_ptr<model::WrestlerBaseCard> Owned(int32_t id) { return player().GetWrestlerCard(id); }

    // The collection opened in its collection mode and settled.
    void OpenCollection() {
        cards->OpenCardRegular();
        driver.Step(3);
    }

    std::string Counter() { return cards->collection->GetText(); }

    std::vector<std::string> EntryNames() {
        // Names come in the order of the screen's entries, so tests can check sorting as well as
        // filtering.
        std::vector<std::string> out;
        for (const auto& c : cards->myViewCards)
            out.push_back(c->name);
        return out;
    }

    // Centres an entry of one of the screen's lists by its label, as the player's drag would.
    void Choose(engine::CircularList* list, const std::string& label) {
        for (int i = 0; i < static_cast<int>(list->Children().size()); ++i) {
            // The first match wins. Twin Towers is the name of both the team and its foil, so a
            // label shared by two entries reaches only the earlier one.
            if (list->LabelOf(i) == label) {
                list->CenterOn(i);
                driver.Step(2);
                return;
            }
        }
        // Records a failure without ending the test, which goes on with the list where it was.
        ADD_FAILURE() << "no entry " << label;
    }

    shell::CardView* Centred() {
        // Lets pending scrolling take effect, since the current card may still be the previous
        // one.
        driver.Step(2);
        return cards->currentCard;
    }

    // Belongs to the screen manager and is only borrowed here; it is valid as long as the base
    // fixture's scene exists.
    shell::UICards* cards = nullptr;
};

}  // namespace cardstest
