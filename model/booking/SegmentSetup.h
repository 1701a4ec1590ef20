#pragma once
// Booking one segment: the card slots of its kind, the owned cards each slot may take (the eligibility
// rules), placing a picked card with the rules that follow it (managers from tag teams, feuds placing
// their wrestlers, title holders forced in, blocked or misaligned cards dropped), the unlock gifts, the
// repeat test against last week's show, and readiness. Runs without any screen: the setup screens,
// autofill and the rival booking all drive it.

#include <functional>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/CardType.h"
#include "model/show/Segment.h"

namespace model {

class BaseCard;
class DataLoader;
class FlavorBaseCard;
class GameContext;
class PlayerController;
class Show;
class WrestlerBaseCard;

namespace booking {

class MerchTable;

// A card slot of a setup: the kind it takes (FLAVOR stands for every flavour kind), the flavour kinds it
// refuses, and the side it belongs to (1 to 3; 0 for none), which the manager and team rules read.
struct SlotSpec {
    CardType type = CardType::WRESTLER;
    std::vector<CardType> hideTypes;
    int team = 0;
};

// The slots of each segment type, by slot index.
const std::vector<SlotSpec>& SlotLayout(Segment::SegmentType type);

// Card text ids.
using Team = std::vector<std::string>;

// What a setup works on and with.
struct BookingContext {
    BookingContext(GameContext& game, std::shared_ptr<Show> show, std::shared_ptr<const Show> previous = nullptr,
                   std::function<bool(int segmentId, int slot)> programOccupied = {}, MerchTable* merch = nullptr);

    GameContext& game;
    PlayerController& player;
    const DataLoader& catalogue;
    // Who may play now (the player's loans, gimmicks in use and the year), taken when the context is made.
    CardUse use;
    // The show being booked (every "once per show" rule reads it) and the previous week's show entry.
    std::shared_ptr<Show> show;
    std::shared_ptr<const Show> previous;
    // The storyline fills this slot of the segment with this id; empty = never.
    std::function<bool(int segmentId, int slot)> programOccupied;
    // The merchandise table of the show, if one is open: drops the card tied to a wrestler who leaves.
    MerchTable* merch = nullptr;
};

// A manager made from a tag-team partner (its id is the partner's wrestler id): it suits every
// alignment, so it never drives out the wrestler it was made for.
bool IsPartnerManager(const BaseCard& card, const DataLoader& catalogue);

// The gifts a booking unlocks.
struct Unlocks {
    std::vector<int32_t> ids;
    bool feud = false;
    bool tagTeam = false;
};

class SegmentSetup {
  public:
    explicit SegmentSetup(BookingContext context);
    virtual ~SegmentSetup() = default;
    SegmentSetup(const SegmentSetup&) = delete;
    SegmentSetup& operator=(const SegmentSetup&) = delete;

    BookingContext context;

    // ---- State of the bound segment ----
    std::shared_ptr<Segment> segment;
    // The segment's index in the show.
    int segmentID = -1;
    // Per slot: its layout, the cards offered, whether its pick button can be pressed, whether it shows.
    std::vector<SlotSpec> specs;
    std::vector<std::vector<std::shared_ptr<BaseCard>>> candidates;
    std::vector<bool> pressable;
    std::vector<bool> visible;
    // Booked sides (text ids) and the unavailable wrestlers; rebuilt by SetupTagTeam.
    Team tagteam1, tagteam2, tagteam3, tagteam4;
    // True while autofill drives the setup: no refresh after a pick and no gifts.
    bool autofill = false;
    // The bonus label may be written (false when just opened from the show setup, or off-screen).
    bool announce = false;
    // The bonus label and the bonus sounds it asked for, in order (0 factions, 1 faction feud, 2 couples,
    // 3 tag teams).
    std::string feudBonus;
    bool feudBonusShown = false;
    std::vector<int> bonusSounds;
    // The book button can be pressed.
    bool ready = false;
    // Called with the gifts of a pick (outside autofill).
    std::function<void(const Unlocks&)> onUnlocks;

    // The slot cards (the segment's own array).
    std::vector<std::shared_ptr<BaseCard>>& cards();
    std::shared_ptr<BaseCard> Slot(int index) const;
    std::shared_ptr<WrestlerBaseCard> WrestlerAt(int index) const;
    int SlotCount() const { return static_cast<int>(specs.size()); }

    // Binds the setup to a segment of the show and rebuilds every slot's candidates.
    void SetData(std::shared_ptr<Segment> seg, int index);
    // Rebuilds for the bound segment.
    void Refresh();
    // Puts a picked card into a slot (a tag-team card in a manager slot becomes the partner as manager).
    void UpdateOption(int index, std::shared_ptr<BaseCard> card);
    // Empties a slot.
    void ClearCard(int index);
    // Books the segment: its Duplicate is the repeat test; not pending. Answers the repeat test.
    bool BookSegment();

    // The segment repeats a segment of the previous week's show.
    bool DuplicateSegment() const;
    // The unowned tag-team and feud cards the booked sides unlock.
    Unlocks CheckUnlocks() const;
    // Removes a card (and the tag teams and feuds naming it) from every segment of the show.
    void ClearSegments(int32_t id, int32_t protectID);

    // May the card be offered in the slot.
    bool CheckCardPlayable(const BaseCard& card, int slot) const;
    // The two feuds whose sides are matched the other way round in a handicap match.
    bool isRevertFeud(int32_t id) const;

    // Rebuilds the booked sides; the unavailable wrestlers too when asked (they change only with the
    // player's state, not with the booking).
    void SetupTagTeam(bool unavailable = true);
    // The owned cards of the wrestler's person.
    std::vector<std::shared_ptr<WrestlerBaseCard>> PersonCards(int32_t characterNumber) const;
    // The first owned wrestler named by an id of the list that may be booked now.
    std::shared_ptr<WrestlerBaseCard> FirstUsable(const std::string& ids) const;
    // Takes every card of the person out of the show, keeping keep.
    void ClearPerson(int32_t characterNumber, int32_t keep);

    // ---- Per kind ----
    virtual bool CheckReady() { return true; }
    virtual void CheckCardCompatibility(int /*index*/) {}
    virtual void SetTitleCards() {}
    virtual void SetWrestlerButtons() {}
    virtual void ResetWrestlerButtons() {}

  protected:
    void Empty(int index);
    std::shared_ptr<FlavorBaseCard> FlavorAt(int index) const;
    std::shared_ptr<BaseCard> GetTagTeamManager(const std::shared_ptr<BaseCard>& wcard, const FlavorBaseCard& flavor);
    // Sounds and label of the bonus announcement.
    void Bonus(int sound);
    // The mic spot's and skit's rules after a change: a blocking or misaligned manager, and the card's
    // block list, over the wrestler slots 1 to lastWrestler and the flavour slot.
    void TalkCompatibility(int index, const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                           int lastWrestler, int flavour);

  private:
    // Where each person and card first appears in the show, for building every slot's list at once.
    struct Occupancy;
    bool CheckTagFeudPlayable(const FlavorBaseCard& card, int slot) const;
    bool CheckManagerPlayable(const FlavorBaseCard& card, int slot) const;
    bool OncePerShow(const BaseCard& card, int slot) const;
    bool OncePerShowIndexed(const BaseCard& card, int slot) const;
    const Occupancy* occupancy = nullptr;
    void CheckButtons();
};

// The setup of a segment type.
std::unique_ptr<SegmentSetup> MakeSegmentSetup(Segment::SegmentType type, BookingContext context);

// Singles and triple threats.
class MatchSegmentSetup : public SegmentSetup {
  public:
    using SegmentSetup::SegmentSetup;
    // The third wrestler's slots show; the belt shown (index into the belt pictures, -1 none).
    bool team3 = false;
    int belt = -1;

    bool CheckReady() override;
    void CheckCardCompatibility(int index) override;
    void SetTitleCards() override;

  private:
    void WrestlerStep(int w, bool wrestlerPlaced);
    void FeudPlacement();
    void FeudCheck();
    void FactionComparison();
};

// Tag, three-on-three and handicap matches.
class TagMatchSegmentSetup : public SegmentSetup {
  public:
    using SegmentSetup::SegmentSetup;
    bool belt = false;

    bool CheckReady() override;
    void CheckCardCompatibility(int index) override;
    void SetTitleCards() override;
    void CheckTagTeam(int w1, int w2, int f, bool isFlavor);
    void CheckTag3Team(int w1, int w2, int w3, int f, bool isFlavor);

  private:
    void SideStep(int index);
    void FeudPlacement();
    void FeudCheck();
    void BonusLabel();
    Team Ids(std::initializer_list<int> slots) const;
};

// Mic spots.
class MicSpotSegmentSetup : public SegmentSetup {
  public:
    using SegmentSetup::SegmentSetup;
    bool CheckReady() override;
    void CheckCardCompatibility(int index) override;
    void SetWrestlerButtons() override;
    void ResetWrestlerButtons() override;
};

// Skits; the attack skits 292 to 296 run their wrestler slots in reverse with a divider label.
class SkitSegmentSetup : public SegmentSetup {
  public:
    using SegmentSetup::SegmentSetup;
    // Label between attackers and attacked ("Optional:" on an ordinary skit) and its position among
    // the slot objects; the position of each wrestler slot (index 1 to 6); the feature heading and the
    // flavour slot show.
    std::string optionalLabel = "Optional:";
    int optionalPosition = 8;
    std::vector<int> positions = std::vector<int>(7, 0);
    bool featureShown = true;

    bool IsAttack() const;
    bool CheckReady() override;
    void CheckCardCompatibility(int index) override;
    void SetWrestlerButtons() override;
    void ResetWrestlerButtons() override;
    bool CheckWrestler(int wrestlerIndex);
};

// Battle royals of ten and twenty.
class BattleRoyalSegmentSetup : public SegmentSetup {
  public:
    using SegmentSetup::SegmentSetup;
    bool team20 = false;
    bool CheckReady() override;
};

// Comma pieces of a list of ids.
std::vector<std::string> SplitIds(const std::string& text);

}  // namespace booking
}  // namespace model
