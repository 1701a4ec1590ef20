/*
 * Cards added here go into the loader's catalogue and, apart from a flavour added with own set to
 * false, into the player's collection too, so a lookup on either side finds them. AddSegment
 * appends empty, pending segments to show, and Context ties the game, show, previous show and
 * merch table together for the booking code. Bind uses both: it needs the segment to exist already
 * and makes the setup that fits its type.
 */
#pragma once
// A small booking world over the booking fixture: a catalogue of named wrestlers, flavour cards and
// match, mic-spot, skit and venue cards, all owned, and a show of chosen segments to book.

#include <initializer_list>
#include <memory>
#include <string>

#include "BookingFixture.h"
#include "model/booking/MerchTable.h"
#include "model/booking/SegmentSetup.h"

namespace booking_test {

using Align = model::WrestlerBaseCard::Align;
using Status = model::WrestlerBaseCard::Status;
using SegType = model::Segment::SegmentType;
using Title = model::Segment::TitleMatchType;

class SegmentWorld : public BookingFixture {
  public:
    // The base fixture builds the player and game, so it runs first. Each test then starts with an
    // empty show and with previous still null.
    void SetUp() override {
        BookingFixture::SetUp();
        show = std::make_shared<model::Show>();
    }

    // Printed and current status and alignment get the same values, so a new wrestler starts
    // neither promoted nor turned. The card returned is the one looked up from the player by id,
    // not the local one built here.
    std::shared_ptr<model::WrestlerBaseCard> AddWrestler(int32_t id, bool male = true, int weight = 250,
                                                         Status status = Status::Midcard,
                                                         Align align = Align::Heroic) {
        auto w = Wrestler(id, male);
        w->characterWeight = weight;
        w->currentCharacterStatus = status;
        w->characterStatus = status;
        w->currentCharacterAllignment = align;
        w->characterAllignment = align;
        w->faction = "0";
        loader.wrestlers.Add(id, w);
        player->AddCard(w);
        auto owned = player->GetWrestlerCard(id);
        // Set once more on the card the player hands out, so a test gets the status and alignment
        // it asked for whatever AddCard left there.
        owned->currentCharacterStatus = status;
        owned->currentCharacterAllignment = align;
        return owned;
    }

    std::shared_ptr<model::FlavorBaseCard> AddFlavor(int32_t id, model::CardType kind, const std::string& a = "",
                                                     const std::string& b = "", bool own = true) {
        auto f = std::make_shared<model::FlavorBaseCard>();
        f->id = id;
        f->stringID = std::to_string(id);
        f->name = "Flavour " + f->stringID;
        f->cardType = kind;
        f->characterAlignment = Align::All;
        f->unlockRequirements.CardA = a;
        f->unlockRequirements.CardB = b;
        // With "0" here the card counts as a pair, and the containment checks read CardA and
        // CardB. A member list here would move those checks to the trio.
        f->unlockRequirements.CardC = "0";
        loader.flavors.Add(id, f);
        if (own)
            player->AddCard(f);
        return f;
    }

    std::shared_ptr<model::BaseCard> AddMatch(int32_t id = 226) {
        auto m = std::make_shared<model::MatchBaseCard>();
        m->id = id;
        m->stringID = std::to_string(id);
        m->name = "Match " + m->stringID;
        m->cardType = model::CardType::MATCH;
        loader.matches.Add(id, m);
        player->AddCard(m);
        return m;
    }

    std::shared_ptr<model::MicSpotBaseCard> AddMic(int32_t id, int min, int max, const std::string& block = "") {
        auto m = std::make_shared<model::MicSpotBaseCard>();
        m->id = id;
        m->stringID = std::to_string(id);
        m->name = "Mic " + m->stringID;
        m->cardType = model::CardType::MIC_SPOT;
        m->wrestlerMin = min;
        m->wrestlerMax = max;
        m->block = block;
        loader.micSpots.Add(id, m);
        player->AddCard(m);
        return m;
    }

    std::shared_ptr<model::SkitBaseCard> AddSkit(int32_t id, int min, int max) {
        auto s = std::make_shared<model::SkitBaseCard>();
        s->id = id;
        s->stringID = std::to_string(id);
        s->name = "Skit " + s->stringID;
        s->cardType = model::CardType::SKIT;
        s->wrestlerMin = min;
        s->wrestlerMax = max;
        loader.skits.Add(id, s);
        player->AddCard(s);
        return s;
    }

    std::shared_ptr<model::Segment> AddSegment(SegType type, model::CardFilter filter = model::CardFilter::ALL) {
        // The segment's number is the list size before the push, so the first gets 0 and the third
        // gets 2.
        auto seg = SegmentOf(type, static_cast<int32_t>(show->segments.size()));
        seg->segmentFilter = filter;
        seg->cards.assign(static_cast<size_t>(model::Segment::SlotCount(type)), nullptr);
        // Runs parallel to cards, one flag for each slot, so it takes its size from cards after
        // that has been filled.
        seg->programCards.assign(seg->cards.size(), false);
        seg->isPendingSetup = true;
        show->segments.push_back(seg);
        return seg;
    }

    // Uses show and previous as they are at the call, so a test that needs a previous show assigns
    // it before Context or Bind. The address of merch is handed over, so a context must not
    // outlive the fixture.
    model::booking::BookingContext Context() {
        return model::booking::BookingContext(*game, show, previous, {}, &merch);
    }

    // A setup bound to segment index i of the show.
    std::unique_ptr<model::booking::SegmentSetup> Bind(size_t i) {
        // at() throws for an index with no segment, before the unchecked access on the next line
        // is reached.
        auto setup = model::booking::MakeSegmentSetup(show->segments.at(i)->segmentType, Context());
        setup->SetData(show->segments[i], static_cast<int>(i));
        return setup;
    }

    std::shared_ptr<model::BaseCard> Card(int32_t id) const { return player->GetCard(id); }

    model::PlayerController& Player() { return *player; }

    std::shared_ptr<model::Show> show;
    std::shared_ptr<const model::Show> previous;
    model::booking::MerchTable merch;
};

}  // namespace booking_test
