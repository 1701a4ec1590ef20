#pragma once
// The player's whole state for the run and its persistence in the key-value store: calendar position,
// federation, commissioner, colour scheme, the three currencies, the owned cards, the shows, the title
// holders, awards, achievements, favourites, gimmicks in use and the loans to the rival federations.
//
// Scalars are written to the store whenever they are set; collections are written by the Save
// operations after the changes that need them. Multi-key saves are atomic. A write the store refuses
// answers false and is kept in memory: the next save (or SaveUnsaved) writes it again.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/achievements/Achievement.h"
#include "model/cards/BaseCard.h"
#include "model/cards/BonusValue.h"
#include "model/cards/CardType.h"
#include "model/catalogue/CardDictionary.h"
#include "model/player/Roster.h"
#include "model/show/ResultIndex.h"
#include "model/show/Calendar.h"
#include "model/show/Segment.h"
#include "model/store/PendingWrites.h"
#include "model/store/Transaction.h"

namespace model {

class BaseCard;
class DataLoader;
class FlavorBaseCard;
class GameServerClient;
class KeyValueStore;
class Show;
class WrestlerBaseCard;
struct Session;

// The stored keys of the player state.
namespace player_keys {
inline constexpr const char* kFederation = "Federation";
inline constexpr const char* kCommissioner = "Commissioner";
inline constexpr const char* kColorScheme = "ColorScheme";
inline constexpr const char* kCash = "Cash";
inline constexpr const char* kTokens = "Tokens";
inline constexpr const char* kGimmicks = "Gimmicks";
inline constexpr const char* kStartYear = "StartYear";
inline constexpr const char* kYear = "Year";
inline constexpr const char* kMonth = "Month";
inline constexpr const char* kCalendar = "MyModernCalendar";
inline constexpr const char* kMyGimmicks = "MyGimmicks";
inline constexpr const char* kFavorites = "FavoriteCards";
inline constexpr const char* kFavorites2 = "Favorite2Cards";
inline constexpr const char* kFavoriteSortOptionAdjust = "FavoriteSortOptionAdjust";
inline constexpr const char* kFavoriteSortOption = "FavoriteSortOption";
inline constexpr const char* kCards = "MyModernCards";
inline constexpr const char* kCardsCount = "MyCardsCount";
inline constexpr const char* kShows = "MyModernShows";
// Progress flags: a game was started (the calendar was shown), the tutorial was played to its end.
inline constexpr const char* kIsGameStarted = "IsGameStarted";
inline constexpr const char* kIsTutorialComplete = "IsTutorialComplete";
inline constexpr const char* kAwards = "MyAwards";
inline constexpr const char* kAchievements = "MyAchievements";
inline constexpr const char* kFed1Roster = "Fed1RosterCards";
inline constexpr const char* kFed2Roster = "Fed2RosterCards";
// Suffix of the key that keeps a stored value that could not be read, before a default replaces it.
inline constexpr const char* kUnreadableSuffix = "_Unreadable";

inline constexpr int32_t kDefaultCash = 10000;
inline constexpr int32_t kDefaultTokens = 1;
inline constexpr int32_t kDefaultGimmicks = 1;
inline constexpr int32_t kDefaultStartYear = 1980;
}  // namespace player_keys

class PlayerController {
  public:
    // Loan slots per rival federation.
    static constexpr int kRosterSlots = 25;
    // Upper-case English month names.
    static constexpr std::array<const char*, 12> months = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                           "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                           "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

    // A player state with the start-of-game defaults; reads nothing yet (see Start).
    PlayerController();
    virtual ~PlayerController() = default;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    // Where the state is stored (the game context sets it); reading or saving without one throws
    // std::logic_error.
    void SetStore(KeyValueStore* store) {
        storeOverride = store;
        managerFocus.clear();
        unsaved.reset();
        championsUnsaved.reset();
    }
    // Where token reports go; none = nothing is sent.
    void SetServer(std::shared_ptr<GameServerClient> client) { serverOverride = std::move(client); }
    // The catalogue gained cards are refreshed from (none = cards are kept as given).
    void SetCatalogue(const DataLoader* catalogue) { catalogueInUse = catalogue; }
    // The session whose rivals a new wrestler makes stale (none = nothing to mark).
    void SetSession(Session* value) { session = value; }
    // What a card's IsActiveNow reads of this game: the calendar year, the loans, the gimmicks in use.
    CardUse UseNow() const;
    // The player's support id, sent with every token report.
    void SetSupportKeySource(std::function<std::string()> source) { supportKey = std::move(source); }
    // Called after the commissioner changes (the HUD refreshes).
    void SetCommissionerChanged(std::function<void()> callback) {
        onCommissionerChanged = std::move(callback);
    }
    // The store the state is kept in; null while none is set.
    KeyValueStore* StoreInUse() const { return storeOverride; }
    // Groups the writes made while it lives into one atomic commit on the player's store: a paid change
    // keeps it for its price and its saves, so a quit between them stores neither.
    Transaction WriteGroup() const { return Transaction(Store()); }
    // Run on every achievement LoadMyAchievements brings in (the game context installs the
    // collection-based check); none = the achievements are loaded as stored.
    void SetAchievementCheck(std::function<void(Achievement&)> check) { achievementCheck = std::move(check); }

    // Start-up read: the nine scalars from the store into their fields. Writes nothing, reports nothing.
    void Start();

    // ---- Scalars (each setter stores at once; false when the store refused the value or an earlier
    // unsaved change, which memory keeps either way) ----
    int32_t Year() const { return year; }
    bool SetYear(int32_t value);
    int32_t Month() const { return month; }
    bool SetMonth(int32_t value);
    int32_t StartYear() const { return startYear; }
    bool SetStartYear(int32_t value);
    int32_t Federation() const { return federation; }
    bool SetFederation(int32_t value);
    int32_t Commissioner() const { return commissioner; }
    bool SetCommissioner(int32_t value);
    int32_t ColorScheme() const { return colorScheme; }
    bool SetColorScheme(int32_t value);
    int32_t Cash() const { return cash; }
    // Stores max(0, value).
    bool SetCash(int32_t value);
    int32_t Tokens() const { return tokens; }
    // Stores max(0, value) and reports the change to the game server.
    bool SetTokens(int32_t value);
    int32_t Gimmicks() const { return gimmicks; }
    // Stores max(0, value).
    bool SetGimmicks(int32_t value);
    // The token count before the latest change (memory only).
    int32_t TokensDiff() const { return tokensDiff; }

    // ---- Calendar position (need Init) ----
    const model::Calendar& Calendar() const { return calendar; }
    model::Calendar& Calendar() { return calendar; }
    // The calendar year of the current year; start year + year index while outside the calendar.
    virtual int32_t YearCurrent() const;
    // "Year " and the 1-based year index.
    std::string YearString() const;
    // The month's upper-case name; "" for a month outside 0 to 11.
    std::string MonthString() const;
    // Week number (0 to 3) of the current month, or null outside the calendar.
    std::shared_ptr<Week> GetWeek(int number) const;
    // The current month of the calendar (its own week objects), or null outside the calendar.
    model::Month* GetCurrentMonth();
    // Star fraction (0 to 1) of the average rating over MyShows.
    float AverageStarRating() const;

    // ---- Collections (replace them freely; saving is explicit) ----
    // Wrestler character -> id of the card of that character in use.
    std::map<int32_t, int32_t> MyGimmicks;
    // Card ids of the first and second favourites lists.
    std::vector<int32_t> FavoriteCards;
    std::vector<int32_t> Favorite2Cards;
    // Loans to the first and second rival; an empty slot is nullptr.
    std::vector<std::shared_ptr<Roster>> Fed1RosterCards;
    std::vector<std::shared_ptr<Roster>> Fed2RosterCards;
    // The manager-focus flag "Focus_<managerId>_<wrestlerId>": read from the store the first time, then
    // from memory.
    bool ManagerFocus(int32_t managerId, int32_t wrestlerId) const;
    // The writes a show run has staged for the save of the show list (kept with the saved fields).
    PendingWrites& Pending() { return pendingWrites; }
    const PendingWrites& Pending() const { return pendingWrites; }
    // Sets a manager-focus flag in memory and in the store; false when the store refused it.
    bool SetManagerFocus(int32_t managerId, int32_t wrestlerId, bool on);
    // The player's shows by global week number; an entry may be empty.
    std::vector<std::shared_ptr<Show>> MyShows;
    // The results of MyShows per card, for the record queries (see ResultIndex for when it is rebuilt).
    ResultIndex showResults;
    // Year index -> the card ids of that year's award holders, in award order.
    std::map<int32_t, std::vector<int32_t>> Awards;
    // The player's achievements in the order they were added.
    OrderedDictionary<AchievementType, Achievement> MyAchievements;
    // The title holders; an empty slot holds no card.
    std::shared_ptr<WrestlerBaseCard> worldChampion;
    // CONTINENTAL.
    std::shared_ptr<WrestlerBaseCard> titleChampion;
    std::shared_ptr<WrestlerBaseCard> ladiesChampion;
    std::shared_ptr<WrestlerBaseCard> cruiserChampion;
    // The two holders of the TAG title (TAG and TAG2).
    std::array<std::shared_ptr<WrestlerBaseCard>, 2> tagChampions;

    // A copy of the owned-card list (sharing the cards).
    std::vector<std::shared_ptr<BaseCard>> MyCards() const { return myCards; }
    // The owned cards themselves, in the order they were gained.
    const std::vector<std::shared_ptr<BaseCard>>& OwnedCards() const { return myCards; }

    // ---- Loading ----
    // Rebuilds every collection from the store, in the fixed order.
    void Init();
    void LoadMyCalendar();
    void LoadFedsCards();
    void LoadMyGimmicks();
    void LoadMyFavoriteCards();
    void LoadMyCards();
    void LoadMyShows();
    void LoadMyAwards();
    void LoadChampions();
    void LoadMyAchievements();

    // ---- Saving (each answers false when the store refused the write, or the write of an earlier
    // change that is still unsaved; multi-key saves then leave the store as it was, and the state
    // in memory is written again by the next save) ----
    bool SaveMyCalendar();
    // Both lists together.
    bool SaveMyFavoriteCards();
    // Both loan lists together.
    bool SaveFedsCards();
    bool SaveMyGimmicks();
    // The cards and their count, together.
    bool SaveMyCards();
    // The show list as compressed JSON.
    bool SaveMyShows();
    bool SaveMyAwards();
    bool SaveMyAchievements();
    // Writes the changes the store refused before; true when nothing is left unsaved.
    bool SaveUnsaved();
    // Some change is in memory only (a write of it was refused).
    bool HasUnsaved() const { return unsaved.any(); }

    // Records the award holders of the current year index and saves the awards; false when the store
    // refused the write. A year that has its awards keeps them: a second call changes and stores
    // nothing and answers false.
    bool SetAwards(const std::vector<int32_t>& winners);
    // Awards exist for the current year index.
    bool AwardExists() const;

    // Stops a token report still under way and sends a new one for the latest change.
    void UpdateTokens();

    // ---- New games (false when the store refused the change; the next save tries it again first) ----
    // Clears the store, forgets the previous game in memory and seeds the new one.
    bool NewGame();
    // Keeps the collection, currencies, gimmicks, favourites and achievements; forgets the progress.
    bool NewGamePlus();

    // ---- The collection ----
    // Gains a card (fresh state and commissioner bonuses for a wrestler); null or owned cards are
    // ignored. Not saved.
    void AddCard(const std::shared_ptr<BaseCard>& card);
    // The owned card with this id, or null.
    std::shared_ptr<BaseCard> GetCard(int32_t id) const;
    bool IsOwned(int32_t id) const { return GetCard(id) != nullptr; }
    // The owned wrestler card with this id, or null.
    std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int32_t id) const;
    // The owned cards of one kind, in collection order.
    std::vector<std::shared_ptr<BaseCard>> GetCardType(CardType type) const;
    std::vector<std::shared_ptr<WrestlerBaseCard>> GetWrestlers() const;
    // Owned EVENT, TAG_TEAM and FEUD cards.
    std::vector<std::shared_ptr<FlavorBaseCard>> GetManagers() const;
    std::vector<std::shared_ptr<FlavorBaseCard>> GetTagTeams() const;
    std::vector<std::shared_ptr<FlavorBaseCard>> GetFeuds() const;
    // Catalogue wrestlers (owned or not) of the faction whose id in decimal is id.
    std::vector<std::shared_ptr<WrestlerBaseCard>> GetFactionWrestlers(const std::string& id) const;
    // The same from a given catalogue.
    static std::vector<std::shared_ptr<WrestlerBaseCard>> GetFactionWrestlers(const DataLoader& catalogue,
                                                                              const std::string& id);

    // ---- Title holders ----
    // The holder of the title's slot; WORLD for a type outside the six.
    std::shared_ptr<WrestlerBaseCard> GetChamp(Segment::TitleMatchType type) const;
    // Hands the title to a card and stores its id under the slot's key (a title change); false when
    // the store refused it.
    bool SetChamp(Segment::TitleMatchType type, const std::shared_ptr<WrestlerBaseCard>& card);
    // The card with this id (or text id) holds a title; false while WORLD has no holder.
    bool IsChamp(int32_t id) const;
    bool IsChamp(const std::string& stringID) const;
    // The character of catalogue wrestler id holds a title with any of its cards.
    bool IsChampChar(int32_t id) const;
    // The most titles one card holds; 0 while a singles title has no holder.
    int MaxChampTitles() const;
    // Moves the titles a character holds to its card in use and stores them; false when the store
    // refused it.
    bool SwitchChampions(int32_t characterNumber);

    // Deals new cash values to the owned sponsors.
    void ShuffleSponsors();

    // ---- Loans ----
    // A wrestler of character num is on loan to either rival.
    virtual bool IsInOtherFed(int32_t num) const;
    // Exactly kRosterSlots entries: a short list is padded with empty slots; loans beyond the last slot
    // move into free slots (none lost while one is free); counts and bonuses are brought into their
    // ranges. True when anything changed.
    static bool NormaliseLoans(std::vector<std::shared_ptr<Roster>>& loans);

  private:
    // What a save writes: the clearing of a new game, each scalar, each collection. Written in this
    // order, a clearing first.
    enum class Part {
        ClearGame,
        ClearProgress,
        Year,
        Month,
        StartYear,
        Federation,
        Commissioner,
        ColorScheme,
        Cash,
        Tokens,
        Gimmicks,
        Calendar,
        Favorites,
        Loans,
        MyGimmicks,
        Cards,
        Shows,
        Awards,
        Achievements,
        Champions,
        Count
    };
    static constexpr size_t kParts = static_cast<size_t>(Part::Count);

    // The store; throws std::logic_error when none is set.
    KeyValueStore& Store() const;
    std::shared_ptr<GameServerClient> Server() const;
    // Marks the part as changed and writes every unsaved part.
    bool Persist(Part part);
    // Writes one part from memory; false when the store refused it (the store keeps what it had).
    bool WritePart(Part part);
    // Memory holds what the store holds for the part (it was just read).
    void MarkRead(Part part) {
        unsaved.reset(static_cast<size_t>(part));
        if (part == Part::Champions)
            championsUnsaved.reset();
    }
    // Keeps an unreadable stored text under key + "_Unreadable" (unless a backup is already kept);
    // false when the backup could not be written.
    bool KeepUnreadable(const char* key);
    // Stores the default of a collection that was missing or unreadable, after its backup, atomically.
    void WriteBackDefault(const char* key, Part part);
    // The commissioner's bonuses, or none for an index outside the table.
    const std::vector<BonusValue>* CommissionerBonuses() const;
    void ResetMemory();
    // The slot of a title type (WORLD for a type outside the six) and its stored key.
    std::shared_ptr<WrestlerBaseCard>& ChampSlot(Segment::TitleMatchType type);
    static const char* ChampKey(Segment::TitleMatchType type);
    // Marks a title slot's holder to be stored.
    void MarkChampion(Segment::TitleMatchType type);

    int32_t year = 0;
    int32_t month = 0;
    int32_t startYear = player_keys::kDefaultStartYear;
    int32_t federation = -1;
    int32_t commissioner = -1;
    int32_t colorScheme = -1;
    int32_t cash = player_keys::kDefaultCash;
    int32_t tokens = player_keys::kDefaultTokens;
    int32_t gimmicks = player_keys::kDefaultGimmicks;
    int32_t tokensDiff = 0;
    model::Calendar calendar;
    std::vector<std::shared_ptr<BaseCard>> myCards;

    KeyValueStore* storeOverride = nullptr;
    // The parts whose latest change the store has not taken yet.
    std::bitset<kParts> unsaved;
    // Of Part::Champions: the title slots (in ChampionOrder) whose holder is to be stored.
    std::bitset<6> championsUnsaved;
    // The manager-focus flags read so far, by manager and wrestler id.
    mutable std::unordered_map<int64_t, bool> managerFocus;
    // The show run's title and counter writes, waiting for the show list's save.
    PendingWrites pendingWrites;
    std::shared_ptr<GameServerClient> serverOverride;
    const DataLoader* catalogueInUse = nullptr;
    Session* session = nullptr;
    std::function<std::string()> supportKey;
    std::function<void()> onCommissionerChanged;
    std::function<void(Achievement&)> achievementCheck;
};

}  // namespace model
