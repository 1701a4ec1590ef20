/*
 * Sets up a booked-ready game for the booking tests and offers a way round the setup screens.
 * SetUp fills the loader's catalogue, starts a new game for federation 0 and then hands the player
 * the cards, which are looked up in that catalogue. BookInData writes cards straight into a show's
 * pending segments, for tests that need a finished booking but not the screens that make one.
 * Derived fixtures call this SetUp first and add their own cards to the same loader and player.
 */
#pragma once
// The whole scene over a new game with a roster able to book the fixture's shows: 30 wrestlers
// (1 to 30, odd ids men), the plain match card 226, a mic spot, a skit and three venues.

#include <memory>
#include <string>

#include "model/cards/CardKinds.h"
#include "model/show/ShowTemplates.h"
#include "shell/ShellFixture.h"

namespace bookingtest {

class BookingScene : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        FillCatalogue(loader());
        player().NewGame();
        player().SetFederation(0);
        player().SetColorScheme(0);
        player().Start();
        player().Init();
        for (const auto& [id, w] : loader().wrestlers)
            player().AddCard(w);
        // FillCatalogue makes 226, 400 and 410; 271 and 300 are not among its cards, so the loader
        // has to hold them already.
        for (int id : {226, 400, 410, 271, 300})
            player().AddCard(loader().GetCard(id));
        player().SaveMyCards();
    }

    static void FillCatalogue(model::DataLoader& c) {
        c.showTemplates = model::ShowTemplates::LoadFile(std::string(RINGSIDE_SOURCE_DIR) +
                                                         "/tests/fixtures/tables/show_templates.json");
        for (int32_t id = 1; id <= 30; ++id) {
            auto w = std::make_shared<model::WrestlerBaseCard>();
            w->id = id;
            w->stringID = std::to_string(id);
            w->name = "Wrestler " + w->stringID;
            w->cardType = model::CardType::WRESTLER;
            w->characterNumber = 2000 + id;
            // Odd ids give 15 men and 15 women. BookingFlowTest counts on this for its "15/20 Men
            // Wrestlers Required" text, so a change to the roster changes that test too.
            w->gender = id % 2 == 1;
            // Spreads the weights over 180 to 319 without random numbers: id 1 gives 217, id 4
            // gives 180 + 148 % 140 = 188.
            w->characterWeight = 180 + (id * 37) % 140;
            w->stats = model::Stats{12 + id % 17, 8 + id % 13, 9 + id % 11, 2 + id % 9,
                                    30 + id % 10, 25 + id % 9, 26 + id % 8};
            w->currentStats = w->stats;
            c.wrestlers.Add(id, w);
        }
        auto match = std::make_shared<model::MatchBaseCard>();
        match->id = 226;
        match->stringID = "226";
        match->name = "Plain Match";
        match->cardType = model::CardType::MATCH;
        match->costToPlay = 100;
        c.matches.Add(226, match);
        auto mic = std::make_shared<model::MicSpotBaseCard>();
        mic->id = 400;
        mic->stringID = "400";
        mic->name = "Promo";
        mic->cardType = model::CardType::MIC_SPOT;
        mic->passCheck = "MEDIUM";
        c.micSpots.Add(400, mic);
        auto skit = std::make_shared<model::SkitBaseCard>();
        skit->id = 410;
        skit->stringID = "410";
        skit->name = "Backstage Brawl";
        skit->cardType = model::CardType::SKIT;
        c.skits.Add(410, skit);
    }

    // Books every pending segment of the show in data: the type's card in slot 0 and wrestlers in
    // its wrestler slots, different ones for each segment.
    void BookInData(model::Show& show) {
        // The counter is local, so each call deals the same sequence: 1 % 30 + 1 = 2 first, then 3
        // up to 30, then 1. Wrestlers repeat only after 30 filled slots.
        int next = 1;
        const auto wrestler = [&] { return loader().GetCard(next++ % 30 + 1); };
        using T = model::Segment::SegmentType;
        for (auto& seg : show.segments) {
            if (!seg->isPendingSetup)
                continue;
            // Runs before the slots are written, so the cards chosen below have the last word.
            seg->ProcessCardIDs([this](int32_t id) { return player().GetCard(id); });
            auto& cards = seg->cards;
            std::vector<size_t> slots;
            switch (seg->segmentType) {
                case T::MATCH:
                    cards[0] = loader().GetCard(226);
                    slots = {2, 4};
                    break;
                case T::MATCH3:
                    cards[0] = loader().GetCard(226);
                    slots = {2, 4, 6};
                    break;
                case T::TAG_MATCH:
                    cards[0] = loader().GetCard(226);
                    slots = {2, 3, 6, 7};
                    break;
                case T::MIC_SPOT:
                    cards[0] = loader().GetCard(400);
                    slots = {1, 2};
                    break;
                case T::SKIT:
                    cards[0] = loader().GetCard(410);
                    slots = {1, 2};
                    break;
                default:
                    cards[0] = loader().GetCard(226);
                    slots = {2, 3, 4, 5};
                    break;
            }
            // The slot numbers must fit the segment's layout: at() throws when cards is shorter
            // than the switch assumes.
            for (size_t slot : slots)
                cards.at(slot) = wrestler();
            // Cleared directly, without the setups' rules: gender filters, title holders and
            // alignments are not looked at here.
            seg->isPendingSetup = false;
        }
    }
};

}  // namespace bookingtest
