/*
 * Keeps the player's whole state in memory and mirrors it to a key-value store, one Part at a
 * time. Start reads the scalars and Init then loads the collections, in an order their
 * dependencies fix. A change goes to memory first; Persist then marks its Part in unsaved, and
 * SaveUnsaved writes every marked Part through WritePart, so a refused write stays marked and is
 * tried again at the next save. Stored text that cannot be decoded is copied to a backup key
 * before a default may replace it. Title holders are pointers to owned cards and are stored by
 * card id.
 */
#include "model/player/PlayerController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/net/GameServerClient.h"
#include "model/player/PlayerCodec.h"
#include "model/session/Session.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/store/PendingWrites.h"
#include "model/store/Transaction.h"

namespace model {

namespace keys = player_keys;

namespace {

// The default holders of the six titles: cards the tutorial gives first.
constexpr int32_t kDefaultTitleChampion = 46;
constexpr int32_t kDefaultWorldChampion = 2;
constexpr int32_t kDefaultLadiesChampion = 130;
constexpr int32_t kDefaultCruiserChampion = 49;
constexpr int32_t kDefaultTagChampion1 = 8;
constexpr int32_t kDefaultTagChampion2 = 27;

// The title slots in the order they are stored.
constexpr Segment::TitleMatchType kChampionOrder[] = {
    Segment::TitleMatchType::CONTINENTAL, Segment::TitleMatchType::WORLD, Segment::TitleMatchType::LADIES,
    Segment::TitleMatchType::CRUISERWEIGHT, Segment::TitleMatchType::TAG, Segment::TitleMatchType::TAG2};

// These must be the same keys ChampKey returns. ClearProgress deletes by this list, so a key left
// out would carry its old holder into the new game.
const char* const kChampionKeys[] = {"TitleChampion",   "WorldChampion", "LadiesChampion",
                                     "CruiserChampion", "TagChampion1",  "TagChampion2"};

// The keys whose stored texts are collections (and may get a backup).
const char* const kCollectionKeys[] = {
    keys::kCalendar,   keys::kFed1Roster, keys::kFed2Roster, keys::kMyGimmicks, keys::kFavorites,
    keys::kFavorites2, keys::kCards,      keys::kShows,      keys::kAwards,     keys::kAchievements};

// Empty slots are null and are passed over; num is compared with a character number, so a loan
// covers every card of the person.
bool HoldsCharacter(const std::vector<std::shared_ptr<Roster>>& loans, int32_t num) {
    for (const auto& loan : loans) {
        if (loan && loan->num == num)
            return true;
    }
    return false;
}

// Slots are addressed by index, so a roster without loans still has its full length, filled with
// null pointers.
std::vector<std::shared_ptr<Roster>> EmptyRoster() {
    return std::vector<std::shared_ptr<Roster>>(PlayerController::kRosterSlots);
}

// Copies every saved field of from onto to; both are of the same kind.
struct SavedFieldAddresses {
    // The addresses stand in the order Describe visits the saved fields, and SavedFieldWriter
    // counts on that order. The field types are lost here and come back only through its cast.
    std::vector<void*> addresses;
    template <class F>
    void operator()(const char*, F& field, Persist persist) {
        if (persist == Persist::Saved)
            addresses.push_back(&field);
    }
};

// Walks the target with Describe and gives its n-th saved field the value at the n-th collected
// address. The cast back to F holds only if both objects have the same class and so the same
// fields in the same order, which Refresh checks before it gets here.
struct SavedFieldWriter {
    const std::vector<void*>& addresses;
    size_t next = 0;
    template <class F>
    void operator()(const char*, F& field, Persist persist) {
        if (persist == Persist::Saved)
            field = *static_cast<F*>(addresses[next++]);
    }
};

// A fresh copy of the catalogue card carrying the saved state of the loaded one; null when the kinds
// differ.
std::shared_ptr<BaseCard> Refresh(const BaseCard& catalogueCard, BaseCard& loaded) {
    std::shared_ptr<BaseCard> fresh = catalogueCard.Clone();
    // typeid on the dereferenced objects compares their real classes, not the declared BaseCard.
    // The static_cast to T and the pairing of fields below depend on this test.
    if (!fresh || typeid(*fresh) != typeid(loaded))
        return nullptr;
    WithKind(*fresh, [&](auto& target) {
        using T = std::decay_t<decltype(target)>;
        auto& source = static_cast<T&>(loaded);
        SavedFieldAddresses addresses;
        source.Describe(addresses);
        SavedFieldWriter writer{addresses.addresses};
        // Only the saved fields are overwritten; the others keep what the clone brought from the
        // catalogue, so a changed catalogue text or rule reaches a card the player already owns.
        target.Describe(writer);
    });
    return fresh;
}

// The catalogue card of the same id in the dictionary of the card's kind.
std::shared_ptr<BaseCard> CatalogueCardFor(const DataLoader& catalogue, const BaseCard& card) {
    // The kinds from FLAVOR to FEUD share the flavors dictionary. A kind without a dictionary
    // gives null, and LoadMyCards then keeps the card as it was loaded.
    switch (card.cardType) {
        case CardType::WRESTLER:
            return catalogue.wrestlers.Get(card.id);
        case CardType::VENUE:
            return catalogue.venues.Get(card.id);
        case CardType::MATCH:
            return catalogue.matches.Get(card.id);
        case CardType::MIC_SPOT:
            return catalogue.micSpots.Get(card.id);
        case CardType::SKIT:
            return catalogue.skits.Get(card.id);
        case CardType::FLAVOR:
        case CardType::EVENT:
        case CardType::SPONSOR:
        case CardType::MERCH:
        case CardType::TAG_TEAM:
        case CardType::FEUD:
            return catalogue.flavors.Get(card.id);
        default:
            return nullptr;
    }
}

// Both tests are needed: several kinds share one class (managers, tag teams, feuds and sponsors
// are all FlavorBaseCard), so the class alone does not tell them apart, and the cast drops a card
// whose object is not a T. The result keeps the order of cards.
template <class T>
std::vector<std::shared_ptr<T>> OwnedOfType(const std::vector<std::shared_ptr<BaseCard>>& cards,
                                            CardType type) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& card : cards) {
        if (card && card->cardType == type) {
            if (auto typed = std::dynamic_pointer_cast<T>(card))
                out.push_back(std::move(typed));
        }
    }
    return out;
}

}  // namespace

// Both rosters have all their slots before any load, so code that indexes a slot finds one even on
// a new object.
PlayerController::PlayerController() : Fed1RosterCards(EmptyRoster()), Fed2RosterCards(EmptyRoster()) {}

// The result refers back to this controller through the captured pointer and the address of
// MyGimmicks, so it must not outlive it. Later changes of loans and gimmicks show through, while
// calendarYear is fixed at the time of the call.
CardUse PlayerController::UseNow() const {
    CardUse now;
    now.calendarYear = YearCurrent();
    now.onLoan = [this](int32_t character) { return IsInOtherFed(character); };
    now.gimmicks = &MyGimmicks;
    return now;
}

// Throws instead of answering null, so callers can use the reference without a test. A setter has
// already changed its field by the time this throws.
KeyValueStore& PlayerController::Store() const {
    if (storeOverride == nullptr)
        throw std::logic_error("the player state has no store to read or save");
    return *storeOverride;
}

std::shared_ptr<GameServerClient> PlayerController::Server() const {
    return serverOverride;
}

void PlayerController::Start() {
    KeyValueStore& store = Store();
    // The cached focus answers belong to what the store held before and would hide the values it
    // holds now.
    managerFocus.clear();
    // Memory follows the store again: a clearing or a scalar still waiting for a retry is dropped.
    for (Part part : {Part::ClearGame, Part::ClearProgress, Part::Year, Part::Month, Part::StartYear,
                      Part::Federation, Part::Commissioner, Part::ColorScheme, Part::Cash, Part::Tokens,
                      Part::Gimmicks})
        MarkRead(part);
    // The fields are assigned directly because the setters would write the values straight back,
    // report tokens to the server and call onCommissionerChanged. A missing federation,
    // commissioner or colour scheme reads as -1, the value a new game also gives them.
    federation = store.GetInt(keys::kFederation, -1);
    commissioner = store.GetInt(keys::kCommissioner, -1);
    colorScheme = store.GetInt(keys::kColorScheme, -1);
    cash = store.GetInt(keys::kCash, keys::kDefaultCash);
    tokens = store.GetInt(keys::kTokens, keys::kDefaultTokens);
    gimmicks = store.GetInt(keys::kGimmicks, keys::kDefaultGimmicks);
    // Init needs this value: LoadMyCalendar builds its default calendar from startYear, so Start
    // has to run first.
    startYear = store.GetInt(keys::kStartYear, keys::kDefaultStartYear);
    year = store.GetInt(keys::kYear, 0);
    month = store.GetInt(keys::kMonth, 0);
}

// ---- Scalars ----

bool PlayerController::SetYear(int32_t value) {
    // Memory takes the value even if the store refuses it. As in the other setters here, false
    // means that something is still waiting to be written, which may be a Part refused earlier and
    // not this one.
    year = value;
    return Persist(Part::Year);
}

bool PlayerController::SetMonth(int32_t value) {
    month = value;
    return Persist(Part::Month);
}

bool PlayerController::SetStartYear(int32_t value) {
    startYear = value;
    return Persist(Part::StartYear);
}

bool PlayerController::SetFederation(int32_t value) {
    federation = value;
    return Persist(Part::Federation);
}

bool PlayerController::SetCommissioner(int32_t value) {
    commissioner = value;
    // The result is held back so that the callback also runs after a refused save; by then memory
    // already has the new commissioner.
    const bool saved = Persist(Part::Commissioner);
    if (onCommissionerChanged)
        onCommissionerChanged();
    return saved;
}

bool PlayerController::SetColorScheme(int32_t value) {
    colorScheme = value;
    return Persist(Part::ColorScheme);
}

bool PlayerController::SetCash(int32_t value) {
    // An amount below zero is cut to zero: SetCash(-50) stores 0.
    cash = std::max(0, value);
    return Persist(Part::Cash);
}

bool PlayerController::SetTokens(int32_t value) {
    // Despite its name, tokensDiff holds the previous amount, and it must be taken before tokens
    // changes. Going from 10 to 4 reports -6; asking for -5 from 10 stores 0 and reports -10.
    tokensDiff = tokens;
    tokens = std::max(0, value);
    const bool saved = Persist(Part::Tokens);
    UpdateTokens();
    return saved;
}

bool PlayerController::SetGimmicks(int32_t value) {
    gimmicks = std::max(0, value);
    return Persist(Part::Gimmicks);
}

void PlayerController::UpdateTokens() {
    std::shared_ptr<GameServerClient> server = Server();
    // Without a server the report is skipped, while the new amount stays in memory and in the
    // store.
    if (!server)
        return;
    // Subtracting in 64 bits keeps the difference of two 32-bit amounts from overflowing.
    const int64_t change = int64_t{tokens} - int64_t{tokensDiff};
    Form form{{"SupportID", supportKey ? supportKey() : std::string()}, {"Token", std::to_string(change)}};
    server->PostTokenReport(form);
}

// ---- Calendar position ----

int32_t PlayerController::YearCurrent() const {
    // year is a position in the calendar, not a year number. Its sign is tested before the cast,
    // since a negative value would become a huge index. With a start year of 2000, position 2
    // falls back to 2002 when the calendar has no such entry.
    if (year >= 0 && static_cast<size_t>(year) < calendar.years.size()) {
        return calendar.years[static_cast<size_t>(year)].number;
    }
    // Before the calendar is loaded (or with a position outside it) the year follows from the start year.
    return startYear + year;
}

std::string PlayerController::YearString() const {
    // Positions start at 0 and the label at 1, so position 0 reads "Year 1". The sum is made in 64
    // bits so that the largest position does not overflow.
    return "Year " + std::to_string(int64_t{year} + 1);
}

std::string PlayerController::MonthString() const {
    // A position outside the list of names gives an empty label.
    if (month < 0 || static_cast<size_t>(month) >= months.size())
        return "";
    return months[static_cast<size_t>(month)];
}

std::shared_ptr<Week> PlayerController::GetWeek(int number) const {
    return calendar.GetWeek(year, month, number);
}

model::Month* PlayerController::GetCurrentMonth() {
    // The pointer leads into calendar itself: an edit through it changes the player's calendar and
    // still needs SaveMyCalendar. It dangles once calendar is replaced, as Init, NewGame and
    // NewGamePlus do.
    if (year < 0 || static_cast<size_t>(year) >= calendar.years.size())
        return nullptr;
    auto& monthsOfYear = calendar.years[static_cast<size_t>(year)].months;
    if (month < 0 || static_cast<size_t>(month) >= monthsOfYear.size())
        return nullptr;
    return &monthsOfYear[static_cast<size_t>(month)];
}

float PlayerController::AverageStarRating() const {
    // Without this return the division below would be by zero.
    if (MyShows.empty())
        return 0.0f;
    double sum = 0.0;
    for (const auto& show : MyShows) {
        if (show)
            sum += show->showRating;
    }
    // The raw ratings are averaged first and converted once: shows rated 60 and 80 hand 70 to
    // StarRating.
    return StarRating(static_cast<float>(sum / static_cast<double>(MyShows.size())));
}

// ---- Loading ----

bool PlayerController::KeepUnreadable(const char* key) {
    KeyValueStore& store = Store();
    // The backup sits beside the original, under the same key with a suffix. True means nothing
    // stands in the way of overwriting the original: a backup exists, there was no text, or the
    // copy was just written. Only a refused copy gives false.
    const std::string backupKey = std::string(key) + keys::kUnreadableSuffix;
    if (store.HasKey(backupKey))
        return true;  // the first damaged value is the one worth keeping
    const std::string text = store.GetString(key, "");
    if (text.empty())
        return true;
    return store.SetString(backupKey, text);
}

void PlayerController::WriteBackDefault(const char* key, Part part) {
    // The caller must already have put the default in memory, because WritePart encodes what
    // memory holds. The test order matters too: the default is written only after the backup
    // succeeded, and a refused default also undoes the backup. For Part::Cards, WritePart opens a
    // Transaction of its own inside this one, so nesting has to work.
    Transaction transaction(Store());
    // Without its backup the unreadable value stays where it is; the default lives in memory only
    // (and is not retried: only the player's next change of it replaces the unreadable value).
    if (!KeepUnreadable(key) || !WritePart(part)) {
        transaction.Rollback();
        return;
    }
    transaction.Commit();
}

void PlayerController::Init() {
    // Writes staged by a show of the state being replaced must not reach this one.
    pendingWrites.Discard();
    // Neither must a change of it still waiting for a retry.
    MarkRead(Part::ClearGame);
    MarkRead(Part::ClearProgress);
    // The order is fixed by what the loaders use. Gimmicks come before cards because LoadMyCards
    // adds missing entries to MyGimmicks, which a later LoadMyGimmicks would replace. Cards come
    // before champions because the title slots are looked up among the owned cards.
    LoadMyCalendar();
    LoadFedsCards();
    LoadMyGimmicks();
    LoadMyFavoriteCards();
    LoadMyCards();
    LoadMyShows();
    LoadMyAwards();
    LoadChampions();
    LoadMyAchievements();
}

void PlayerController::LoadMyCalendar() {
    MarkRead(Part::Calendar);
    const std::string text = Store().GetString(keys::kCalendar, "");
    if (!text.empty()) {
        // A calendar that decodes but is not well formed is treated like one that does not decode.
        if (auto loaded = player_codec::DecodeCalendar(text); loaded && loaded->IsWellFormed()) {
            calendar = std::move(*loaded);
            return;
        }
        KeepUnreadable(keys::kCalendar);
    }
    // The default stays in memory only. The old text remains under its key until the next calendar
    // save, beside the backup made above.
    calendar = model::Calendar(startYear);
}

namespace {
constexpr int32_t kLoanShows = 48;
int32_t ClampLoan(int32_t v, int32_t lo, int32_t hi) {
    return std::max(lo, std::min(v, hi));
}
}  // namespace

// Brings a roster to exactly kRosterSlots entries with each loan's fields in range, and tells
// whether anything changed. It writes nothing to the store.
bool PlayerController::NormaliseLoans(std::vector<std::shared_ptr<Roster>>& loans) {
    bool changed = false;
    if (loans.size() < static_cast<size_t>(kRosterSlots)) {
        loans.resize(kRosterSlots);
        changed = true;
    }
    // Surplus entries are taken from the back, and each loan among them moves to the first empty
    // regular slot. If none is empty, the loan is dropped. The loop runs only while the list is
    // too long, so after pop_back at least kRosterSlots entries remain and the searched range is
    // valid.
    while (loans.size() > static_cast<size_t>(kRosterSlots)) {
        auto extra = std::move(loans.back());
        loans.pop_back();
        changed = true;
        if (!extra)
            continue;
        const auto free = std::find(loans.begin(), loans.begin() + kRosterSlots, nullptr);
        if (free != loans.begin() + kRosterSlots)
            *free = std::move(extra);
    }
    for (auto& loan : loans) {
        if (!loan)
            continue;
        // The corrections are made on a copy so that comparing it with the original shows whether
        // anything was out of range. A loan with shows 60, cash -5 and mic 3 becomes 48, 0 and 1.
        Roster fixed = *loan;
        fixed.shows = ClampLoan(fixed.shows, 0, kLoanShows);
        fixed.cash = std::max(0, fixed.cash);
        fixed.mic = ClampLoan(fixed.mic, 0, 1);
        fixed.pop = ClampLoan(fixed.pop, 0, 1);
        fixed.skill = ClampLoan(fixed.skill, 0, 1);
        if (!(fixed == *loan)) {
            *loan = fixed;
            changed = true;
        }
    }
    return changed;
}

void PlayerController::LoadFedsCards() {
    MarkRead(Part::Loans);
    // Each roster is read on its own, so one unreadable text empties only that roster and leaves
    // the other intact.
    auto load = [&](const char* key) {
        const std::string text = Store().GetString(key, "");
        if (!text.empty()) {
            if (auto loaded = player_codec::DecodeRoster(text)) {
                // The roster screen addresses every one of the slots.
                NormaliseLoans(*loaded);
                return std::move(*loaded);
            }
            KeepUnreadable(key);
        }
        return EmptyRoster();
    };
    Fed1RosterCards = load(keys::kFed1Roster);
    Fed2RosterCards = load(keys::kFed2Roster);
}

void PlayerController::LoadMyGimmicks() {
    MarkRead(Part::MyGimmicks);
    const std::string text = Store().GetString(keys::kMyGimmicks, "");
    if (!text.empty()) {
        if (auto loaded = player_codec::DecodeGimmicks(text)) {
            MyGimmicks = std::move(*loaded);
            return;
        }
    }
    // Reached for a missing key as well as for unreadable text. The map must be empty before the
    // call, since that is what gets encoded and written.
    MyGimmicks.clear();
    WriteBackDefault(keys::kMyGimmicks, Part::MyGimmicks);
}

void PlayerController::LoadMyFavoriteCards() {
    MarkRead(Part::Favorites);
    // Works like the roster loader: an unreadable list is backed up and becomes empty without
    // touching the other list.
    auto load = [&](const char* key) {
        const std::string text = Store().GetString(key, "");
        if (!text.empty()) {
            if (auto loaded = player_codec::DecodeIds(text))
                return std::move(*loaded);
            KeepUnreadable(key);
        }
        return std::vector<int32_t>();
    };
    FavoriteCards = load(keys::kFavorites);
    Favorite2Cards = load(keys::kFavorites2);
    KeyValueStore& store = Store();
    Transaction transaction(store);
    // The sort option is reset only once. The flag set below is stored on every load, so a player
    // who empties both lists later keeps the chosen option.
    if (FavoriteCards.empty() && Favorite2Cards.empty() &&
        !store.GetBool(keys::kFavoriteSortOptionAdjust, false)) {
        store.SetInt(keys::kFavoriteSortOption, 0);
    }
    store.SetBool(keys::kFavoriteSortOptionAdjust, true);
    transaction.Commit();
}

void PlayerController::LoadMyCards() {
    MarkRead(Part::Cards);
    const std::string text = Store().GetString(keys::kCards, "");
    std::optional<std::vector<std::shared_ptr<BaseCard>>> loaded;
    if (!text.empty())
        loaded = player_codec::DecodeCards(text);
    // Covers both a missing key and undecodable text. The early return leaves MyGimmicks as
    // LoadMyGimmicks set it.
    if (!loaded) {
        myCards.clear();
        WriteBackDefault(keys::kCards, Part::Cards);
        return;
    }

    const DataLoader* catalogue = catalogueInUse;
    std::vector<std::shared_ptr<BaseCard>> cards;
    cards.reserve(loaded->size());
    for (auto& card : *loaded) {
        if (!card)
            continue;
        // A card the catalogue no longer has is kept as loaded, so the save never loses it.
        std::shared_ptr<BaseCard> entry = card;
        // Without a catalogue the cards stay exactly as they were decoded. With one, each card
        // becomes a clone of its catalogue entry carrying the player's saved fields, unless the
        // two classes differ.
        if (catalogue != nullptr) {
            if (auto source = CatalogueCardFor(*catalogue, *card)) {
                if (auto fresh = Refresh(*source, *card)) {
                    // After the saved fields have been copied, a few values are set again: gender
                    // and cardClass follow the catalogue whatever the save held, and a card that
                    // is no wrestler loses isExclusive. The casts on source hold because Refresh
                    // returned a card, which proves the classes equal.
                    if (auto* wrestler = dynamic_cast<WrestlerBaseCard*>(fresh.get())) {
                        wrestler->gender = static_cast<const WrestlerBaseCard&>(*source).gender;
                    } else {
                        fresh->isExclusive = false;
                    }
                    if (auto* flavor = dynamic_cast<FlavorBaseCard*>(fresh.get())) {
                        flavor->cardClass = static_cast<const FlavorBaseCard&>(*source).cardClass;
                    }
                    entry = std::move(fresh);
                }
            }
        }
        cards.push_back(std::move(entry));
    }

    // A second pass, once every entry is final, repairs what a wrestler card may lack.
    for (const auto& card : cards) {
        auto* wrestler = dynamic_cast<WrestlerBaseCard*>(card.get());
        if (wrestler == nullptr || card->cardType != CardType::WRESTLER)
            continue;
        // An injured card without an injury type gets one here; a card that already has a type
        // keeps it and uses no draw.
        if (wrestler->injured && wrestler->injureType == 0)
            wrestler->injureType = Random::RangeInclusive(1, 16);
        // Adds an entry only if the person has none, so a chosen gimmick stays. If cards 12 and 30
        // belong to one person without an entry and 12 comes first, 12 is taken. The addition is
        // in memory until the next save of MyGimmicks.
        MyGimmicks.try_emplace(wrestler->characterNumber, wrestler->id);
    }
    myCards = std::move(cards);
}

void PlayerController::LoadMyShows() {
    MarkRead(Part::Shows);
    // Another list: the record index starts again.
    Show::ResultsChanged();
    const std::string text = Store().GetString(keys::kShows, "");
    if (!text.empty()) {
        // JSON is tried first because it is the form WritePart stores. The binary form is the
        // second attempt, and only a text that neither reads is backed up.
        if (auto shows = player_codec::DecodeShowsJson(text)) {
            MyShows = std::move(*shows);
            return;
        }
        if (auto shows = player_codec::DecodeShowsBinary(text)) {
            MyShows = std::move(*shows);
            return;
        }
        KeepUnreadable(keys::kShows);
    }
    // Unlike gimmicks, cards and awards, the empty list is not written back here; the stored text
    // stays until the next save of the shows.
    MyShows.clear();
}

void PlayerController::LoadMyAwards() {
    MarkRead(Part::Awards);
    const std::string text = Store().GetString(keys::kAwards, "");
    if (!text.empty()) {
        if (auto loaded = player_codec::DecodeAwards(text)) {
            Awards = std::move(*loaded);
            return;
        }
    }
    // Emptied first because WriteBackDefault stores what memory holds.
    Awards.clear();
    WriteBackDefault(keys::kAwards, Part::Awards);
}

void PlayerController::LoadChampions() {
    MarkRead(Part::Champions);
    KeyValueStore& store = Store();
    // The stored id is looked up among the owned cards, so the slot stays null if the player does
    // not own that card. The fallback id is used only if the key is missing, and it too must be
    // owned to fill the slot.
    auto holder = [&](const char* key, int32_t fallback) {
        return GetWrestlerCard(store.GetInt(key, fallback));
    };
    titleChampion = holder("TitleChampion", kDefaultTitleChampion);
    worldChampion = holder("WorldChampion", kDefaultWorldChampion);
    ladiesChampion = holder("LadiesChampion", kDefaultLadiesChampion);
    cruiserChampion = holder("CruiserChampion", kDefaultCruiserChampion);
    tagChampions = {holder("TagChampion1", kDefaultTagChampion1),
                    holder("TagChampion2", kDefaultTagChampion2)};
}

void PlayerController::LoadMyAchievements() {
    MarkRead(Part::Achievements);
    // The new list is built aside and replaces MyAchievements only at the end.
    OrderedDictionary<AchievementType, Achievement> mine;
    const std::string text = Store().GetString(keys::kAchievements, "");
    std::optional<std::vector<Achievement>> loaded;
    if (!text.empty())
        loaded = player_codec::DecodeAchievements(text);
    if (loaded) {
        for (const auto& achievement : *loaded) {
            auto entry = std::make_shared<Achievement>(achievement);
            entry->id = static_cast<int32_t>(entry->type);  // the id is not stored; it is the type's value
            mine.Add(entry->type, entry);
        }
    } else {
        // The list is cleared because WriteBackDefault encodes MyAchievements, not mine. Loading
        // then goes on: mine is empty here and gets its entries from the catalogue below.
        MyAchievements.Clear();
        WriteBackDefault(keys::kAchievements, Part::Achievements);
    }

    const DataLoader* catalogue = catalogueInUse;
    if (catalogue != nullptr) {
        // An achievement the catalogue no longer has is removed, unlike a card, and so leaves the
        // store at the next save of the achievements.
        for (const auto& type : mine.Keys()) {
            if (!catalogue->achievements.Contains(type))
                mine.Remove(type);
        }
        for (const auto& [type, source] : catalogue->achievements) {
            if (!source)
                continue;
            std::shared_ptr<Achievement> entry = mine.Get(type);
            // Texts, goal and reward follow the catalogue, while current and claimed stay as the
            // player's save had them.
            if (entry) {
                entry->id = source->id;
                entry->name = source->name;
                entry->description = source->description;
                entry->type = source->type;
                entry->goal = source->goal;
                entry->reward = source->reward;
            } else {
                // A fresh copy: progress made in this run never leaks into the catalogue's object.
                entry = std::make_shared<Achievement>(*source);
                entry->current = 0;
                entry->claimed = false;
                mine.Add(type, entry);
            }
            // The callback runs before MyAchievements is replaced, so it has to work on the entry
            // it is given; the member still has its earlier content.
            if (achievementCheck)
                achievementCheck(*entry);
        }
    }
    MyAchievements = std::move(mine);
}

// ---- Saving ----

bool PlayerController::SaveMyCalendar() {
    return Persist(Part::Calendar);
}

bool PlayerController::SaveMyFavoriteCards() {
    return Persist(Part::Favorites);
}

bool PlayerController::SaveFedsCards() {
    return Persist(Part::Loans);
}

bool PlayerController::SaveMyGimmicks() {
    return Persist(Part::MyGimmicks);
}

bool PlayerController::SaveMyCards() {
    return Persist(Part::Cards);
}

bool PlayerController::SaveMyShows() {
    return Persist(Part::Shows);
}

bool PlayerController::SaveMyAwards() {
    return Persist(Part::Awards);
}

bool PlayerController::SaveMyAchievements() {
    return Persist(Part::Achievements);
}

bool PlayerController::Persist(Part part) {
    // The mark is set before the attempt, so a refused write needs no extra handling: the bit just
    // stays set. Each save also retries whatever was refused before.
    unsaved.set(static_cast<size_t>(part));
    return SaveUnsaved();
}

bool PlayerController::SaveUnsaved() {
    if (unsaved.none())
        return true;
    // Parts are written in the order of their enum values, so the two clearing parts need lower
    // values than the parts that must follow them.
    for (size_t i = 0; i < kParts; ++i) {
        if (!unsaved.test(i))
            continue;
        const auto part = static_cast<Part>(i);
        // A refused ordinary part does not stop the rest. If cash is refused and tokens are
        // accepted, only the cash bit stays set and the result is false. A refused clearing
        // returns at once with every later bit still set.
        if (WritePart(part)) {
            unsaved.reset(i);
        } else if (part == Part::ClearGame || part == Part::ClearProgress) {
            // The new game's values must not land on the old game's that were to be cleared.
            return false;
        }
    }
    return unsaved.none();
}

namespace {

// Writes every pair to the store in one transaction; false (and nothing written) when one is refused.
bool WriteTexts(KeyValueStore& store, std::initializer_list<std::pair<const char*, std::string>> texts) {
    // Used for paired lists: a refusal on the second key also takes back the first, so the store
    // does not end up with one new and one old list.
    Transaction transaction(store);
    for (const auto& [key, text] : texts) {
        if (!store.SetString(key, text)) {
            transaction.Rollback();
            return false;
        }
    }
    return transaction.Commit();
}

}  // namespace

bool PlayerController::WritePart(Part part) {
    KeyValueStore& store = Store();
    switch (part) {
        case Part::ClearGame: {
            // Backups of unreadable values outlive the clearing: they may be the only copy of a career.
            Transaction transaction(store);
            // The backups are read into memory before DeleteAll, which removes them with
            // everything else, and are put back inside the same transaction.
            std::vector<std::pair<std::string, std::string>> backups;
            for (const char* key : kCollectionKeys) {
                const std::string backupKey = std::string(key) + keys::kUnreadableSuffix;
                if (store.HasKey(backupKey))
                    backups.emplace_back(backupKey, store.GetString(backupKey, ""));
            }
            // This also takes the Focus_ keys, which belong to no Part; ResetMemory empties their
            // cache to match.
            bool ok = store.DeleteAll();
            for (const auto& [backupKey, text] : backups)
                ok = ok && store.SetString(backupKey, text);
            if (!ok) {
                transaction.Rollback();
                return false;
            }
            return transaction.Commit();
        }
        case Part::ClearProgress: {
            // The progress goes and the position starts again, together.
            Transaction transaction(store);
            bool ok = true;
            // Cards, gimmicks, favorites, achievements, cash, tokens and the start year are absent
            // from this list and so survive a new game plus. A new key that holds career progress
            // has to be added here.
            for (const char* key :
                 {keys::kFederation, keys::kCommissioner, keys::kYear, keys::kMonth, keys::kShows,
                  keys::kFed1Roster, keys::kFed2Roster, keys::kAwards, keys::kCalendar}) {
                ok = ok && store.DeleteKey(key);
            }
            for (const char* key : kChampionKeys)
                ok = ok && store.DeleteKey(key);
            // The values come from memory at the time of writing, so a retry after the player has
            // already picked a new federation stores that pick and not -1.
            ok = ok && store.SetInt(keys::kFederation, federation) &&
                 store.SetInt(keys::kCommissioner, commissioner) && store.SetInt(keys::kColorScheme, colorScheme) &&
                 store.SetInt(keys::kYear, year) && store.SetInt(keys::kMonth, month);
            if (!ok) {
                transaction.Rollback();
                return false;
            }
            return transaction.Commit();
        }
        case Part::Year:
            return store.SetInt(keys::kYear, year);
        case Part::Month:
            return store.SetInt(keys::kMonth, month);
        case Part::StartYear:
            return store.SetInt(keys::kStartYear, startYear);
        case Part::Federation:
            return store.SetInt(keys::kFederation, federation);
        case Part::Commissioner:
            return store.SetInt(keys::kCommissioner, commissioner);
        case Part::ColorScheme:
            return store.SetInt(keys::kColorScheme, colorScheme);
        case Part::Cash:
            return store.SetInt(keys::kCash, cash);
        case Part::Tokens:
            return store.SetInt(keys::kTokens, tokens);
        case Part::Gimmicks:
            return store.SetInt(keys::kGimmicks, gimmicks);
        case Part::Calendar:
            return store.SetString(keys::kCalendar, player_codec::EncodeCalendar(calendar));
        case Part::Favorites:
            return WriteTexts(store, {{keys::kFavorites, player_codec::EncodeIds(FavoriteCards)},
                                      {keys::kFavorites2, player_codec::EncodeIds(Favorite2Cards)}});
        case Part::Loans:
            return WriteTexts(store, {{keys::kFed1Roster, player_codec::EncodeRoster(Fed1RosterCards)},
                                      {keys::kFed2Roster, player_codec::EncodeRoster(Fed2RosterCards)}});
        case Part::MyGimmicks:
            return store.SetString(keys::kMyGimmicks, player_codec::EncodeGimmicks(MyGimmicks));
        case Part::Cards: {
            // The list and its count are written together so that the stored count always matches
            // the stored list.
            Transaction transaction(store);
            if (!store.SetString(keys::kCards, player_codec::EncodeCards(myCards)) ||
                !store.SetInt(keys::kCardsCount, static_cast<int32_t>(myCards.size()))) {
                transaction.Rollback();
                return false;
            }
            return transaction.Commit();
        }
        case Part::Shows: {
            // A simulated show's staged title and counter writes go into the store with the show list, in
            // one commit, so the saved game is wholly before or wholly after the show.
            Transaction transaction(store);
            if (!store.SetString(keys::kShows, player_codec::EncodeShowsJson(MyShows)) ||
                !pendingWrites.Commit(store)) {
                transaction.Rollback();
                return false;
            }
            return transaction.Commit();
        }
        case Part::Awards:
            return store.SetString(keys::kAwards, player_codec::EncodeAwards(Awards));
        case Part::Achievements: {
            std::vector<Achievement> list;
            list.reserve(MyAchievements.Size());
            // The values are stored without their dictionary keys; LoadMyAchievements rebuilds the
            // keys from each entry's type.
            for (const auto& [type, achievement] : MyAchievements) {
                if (achievement)
                    list.push_back(*achievement);
            }
            return store.SetString(keys::kAchievements, player_codec::EncodeAchievements(list));
        }
        case Part::Champions: {
            // The changed slots only, together; an empty slot keeps what the store has.
            Transaction transaction(store);
            // The bit number is the position in kChampionOrder, the same numbering MarkChampion
            // uses.
            for (size_t slot = 0; slot < std::size(kChampionOrder); ++slot) {
                const auto& holder = ChampSlot(kChampionOrder[slot]);
                if (championsUnsaved.test(slot) && holder &&
                    !store.SetInt(ChampKey(kChampionOrder[slot]), holder->id)) {
                    transaction.Rollback();
                    return false;
                }
            }
            if (!transaction.Commit())
                return false;
            // The marks go only after a successful commit; after a refused one they remain, and
            // the retry writes the same slots.
            championsUnsaved.reset();
            return true;
        }
        case Part::Count:
            break;
    }
    return true;
}

bool PlayerController::SetAwards(const std::vector<int32_t>& winners) {
    // Winners can be set once for each year position; a second call changes nothing. Since a
    // refused save also gives false, only AwardExists beforehand tells the two cases apart.
    if (AwardExists())
        return false;
    Awards[year] = winners;
    return SaveMyAwards();
}

bool PlayerController::AwardExists() const {
    // The key is the position year, starting at 0, not the number YearCurrent gives.
    return Awards.count(year) != 0;
}

// ---- New games ----

namespace {

std::string FocusKey(int32_t managerId, int32_t wrestlerId) {
    // Manager 5 and wrestler 12 give "Focus_5_12". The underscore between the ids keeps 1 and 12
    // apart from 11 and 2. Changing the format would orphan the settings already stored.
    return "Focus_" + std::to_string(managerId) + "_" + std::to_string(wrestlerId);
}

int64_t FocusSlot(int32_t managerId, int32_t wrestlerId) {
    // The manager id fills the upper 32 bits and the wrestler id the lower ones: 1 and 2 give
    // 4294967298. The unsigned cast stops a negative wrestler id from spreading its sign over the
    // manager's half.
    return (int64_t{managerId} << 32) | static_cast<uint32_t>(wrestlerId);
}

}  // namespace

bool PlayerController::ManagerFocus(int32_t managerId, int32_t wrestlerId) const {
    const int64_t slot = FocusSlot(managerId, wrestlerId);
    if (auto it = managerFocus.find(slot); it != managerFocus.end())
        return it->second;
    // Reached only on the first question about a pair. The answer is cached even when it is false,
    // so a missing key is not looked up again.
    const bool on = Store().GetBool(FocusKey(managerId, wrestlerId), false);
    managerFocus.emplace(slot, on);
    return on;
}

bool PlayerController::SetManagerFocus(int32_t managerId, int32_t wrestlerId, bool on) {
    // The store goes first here, the reverse of the scalar setters, because a focus has no Part
    // and so no retry: memory takes the value only once it is stored.
    if (!Store().SetBool(FocusKey(managerId, wrestlerId), on)) {
        // What the store holds is unknown now: the next read asks it again.
        managerFocus.erase(FocusSlot(managerId, wrestlerId));
        return false;
    }
    managerFocus[FocusSlot(managerId, wrestlerId)] = on;
    return true;
}

// Resets what NewGame does not set itself; federation, commissioner, colour scheme, cash and
// tokens are left to it. Dropping every unsaved mark is right only because NewGame marks ClearGame
// afterwards, which wipes the store.
void PlayerController::ResetMemory() {
    managerFocus.clear();
    unsaved.reset();
    championsUnsaved.reset();
    year = 0;
    month = 0;
    startYear = keys::kDefaultStartYear;
    gimmicks = keys::kDefaultGimmicks;
    calendar = model::Calendar();
    myCards.clear();
    MyGimmicks.clear();
    FavoriteCards.clear();
    Favorite2Cards.clear();
    Fed1RosterCards = EmptyRoster();
    Fed2RosterCards = EmptyRoster();
    MyShows.clear();
    Show::ResultsChanged();
    Awards.clear();
    MyAchievements.Clear();
    worldChampion = titleChampion = ladiesChampion = cruiserChampion = nullptr;
    tagChampions = {nullptr, nullptr};
}

bool PlayerController::NewGame() {
    // Writes staged by a show of the old game would otherwise be stored with the first show list
    // of the new one.
    pendingWrites.Discard();
    ResetMemory();
    federation = commissioner = colorScheme = -1;
    cash = keys::kDefaultCash;
    // The old amount has to be kept before the reset, since UpdateTokens below reports the change
    // from it.
    tokensDiff = tokens;
    tokens = keys::kDefaultTokens;
    // The clearing goes first; the new game's scalars follow it.
    unsaved.set(static_cast<size_t>(Part::ClearGame));
    // Only these are written explicitly. For the rest the emptied store is enough: a missing year
    // or month reads as 0, and the loaders turn missing collections into defaults.
    for (Part part : {Part::Federation, Part::Commissioner, Part::ColorScheme, Part::Cash, Part::Tokens})
        unsaved.set(static_cast<size_t>(part));
    const bool saved = SaveUnsaved();
    if (onCommissionerChanged)
        onCommissionerChanged();
    UpdateTokens();
    return saved;
}

bool PlayerController::NewGamePlus() {
    pendingWrites.Discard();
    // Starts the career again with the same collection: cards, gimmicks, favorites, achievements,
    // cash and tokens are not touched here.
    federation = commissioner = colorScheme = -1;
    year = month = 0;
    calendar = model::Calendar();
    MyShows.clear();
    Show::ResultsChanged();
    Awards.clear();
    Fed1RosterCards = EmptyRoster();
    Fed2RosterCards = EmptyRoster();
    worldChampion = titleChampion = ladiesChampion = cruiserChampion = nullptr;
    tagChampions = {nullptr, nullptr};
    // The cleared lists and holders are missing keys now, not changes to write.
    for (Part part : {Part::Federation, Part::Commissioner, Part::ColorScheme, Part::Year, Part::Month,
                      Part::Calendar, Part::Shows, Part::Awards, Part::Loans, Part::Champions})
        MarkRead(part);
    // Other parts that were still waiting, such as cash or cards, are not dropped above and are
    // retried by this same call.
    const bool saved = Persist(Part::ClearProgress);
    if (onCommissionerChanged)
        onCommissionerChanged();
    return saved;
}

// ---- The collection ----

const std::vector<BonusValue>* PlayerController::CommissionerBonuses() const {
    const DataLoader* catalogue = catalogueInUse;
    // commissioner is an index into the catalogue's list, so -1 means none chosen. The result
    // points into the catalogue and is valid only as long as that entry is.
    if (catalogue == nullptr || commissioner < 0 ||
        static_cast<size_t>(commissioner) >= catalogue->commisioners.size()) {
        return nullptr;
    }
    return &catalogue->commisioners[static_cast<size_t>(commissioner)].bonuses;
}

void PlayerController::AddCard(const std::shared_ptr<BaseCard>& card) {
    // A null card or an id already owned is ignored without any signal to the caller.
    if (!card || IsOwned(card->id))
        return;
    auto* wrestler =
        card->cardType == CardType::WRESTLER ? dynamic_cast<WrestlerBaseCard*>(card.get()) : nullptr;
    if (wrestler != nullptr) {
        // The passed object itself is changed here and later kept in myCards, so a catalogue card
        // has to be cloned by the caller first. Nothing is saved: the caller has to store the
        // cards, and the gimmicks too.
        wrestler->currentStats = wrestler->stats;
        wrestler->injured = false;
        wrestler->injureDuration = 0;
        wrestler->currentCharacterStatus = wrestler->characterStatus;
        wrestler->maxCharacterStatus = wrestler->characterStatus;
        wrestler->currentCharacterAllignment = wrestler->characterAllignment;
        // The bonuses are added into the card's current stats once, when it joins. With a POP
        // bonus of 2, a base of 60 becomes 62. CASH touches no wrestler stat here.
        if (const auto* bonuses = CommissionerBonuses()) {
            for (const auto& bonus : *bonuses) {
                switch (bonus.bonusType) {
                    case BonusValue::BonusType::POP:
                        wrestler->currentStats.PopBase += bonus.value;
                        break;
                    case BonusValue::BonusType::MIC:
                        wrestler->currentStats.MicBase += bonus.value;
                        break;
                    case BonusValue::BonusType::SKILL:
                        wrestler->currentStats.SkillBase += bonus.value;
                        break;
                    case BonusValue::BonusType::CASH:
                        break;
                }
            }
        }
        // The new card is not in myCards yet, so the loop sees only earlier ones. Another card of
        // an injured person takes over the remaining duration, which keeps the person's cards in
        // step as UpdateInjured counts them down.
        for (const auto& owned : GetWrestlers()) {
            if (owned->characterNumber == wrestler->characterNumber && owned->injured) {
                wrestler->injured = true;
                wrestler->injureDuration = owned->injureDuration;
                break;
            }
        }
        // The person's first card becomes the gimmick in use; a later one leaves the existing
        // choice alone.
        MyGimmicks.try_emplace(wrestler->characterNumber, wrestler->id);
        if (session != nullptr)
            session->isFedGenerated = false;
    }
    myCards.push_back(card);
}

std::shared_ptr<BaseCard> PlayerController::GetCard(int32_t id) const {
    for (const auto& card : myCards) {
        if (card && card->id == id)
            return card;
    }
    return nullptr;
}

std::shared_ptr<WrestlerBaseCard> PlayerController::GetWrestlerCard(int32_t id) const {
    // Null means either that the id is not owned or that the card is no wrestler.
    return std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(id));
}

std::vector<std::shared_ptr<BaseCard>> PlayerController::GetCardType(CardType type) const {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const auto& card : myCards) {
        if (card && card->cardType == type)
            out.push_back(card);
    }
    return out;
}

std::vector<std::shared_ptr<WrestlerBaseCard>> PlayerController::GetWrestlers() const {
    return OwnedOfType<WrestlerBaseCard>(myCards, CardType::WRESTLER);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetManagers() const {
    // Managers are the cards of kind EVENT.
    return OwnedOfType<FlavorBaseCard>(myCards, CardType::EVENT);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetTagTeams() const {
    return OwnedOfType<FlavorBaseCard>(myCards, CardType::TAG_TEAM);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetFeuds() const {
    return OwnedOfType<FlavorBaseCard>(myCards, CardType::FEUD);
}

std::vector<std::shared_ptr<WrestlerBaseCard>> PlayerController::GetFactionWrestlers(
    const std::string& id) const {
    const DataLoader* catalogue = catalogueInUse;
    return catalogue ? GetFactionWrestlers(*catalogue, id) : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
}

std::vector<std::shared_ptr<WrestlerBaseCard>> PlayerController::GetFactionWrestlers(const DataLoader& catalogue,
                                                                                     const std::string& id) {
    // Searches the whole catalogue, not the player's own cards, in the catalogue's order.
    std::vector<std::shared_ptr<WrestlerBaseCard>> out;
    for (const auto& [cardId, wrestler] : catalogue.wrestlers) {
        if (!wrestler || wrestler->cardType != CardType::WRESTLER)
            continue;
        // faction is a comma-separated list, and whole entries are compared, so "1" does not match
        // "12". For "3,12" and id "12", the first pass compares "3", start moves to 2, and the
        // second pass matches up to the end of the text. Spaces are not trimmed. The break keeps a
        // wrestler from being added twice.
        const std::string& text = wrestler->faction;
        size_t start = 0;
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos)
                comma = text.size();
            if (text.compare(start, comma - start, id) == 0) {
                out.push_back(wrestler);
                break;
            }
            start = comma + 1;
        }
    }
    return out;
}

// ---- Injuries ----

// ---- Title holders ----

std::shared_ptr<WrestlerBaseCard>& PlayerController::ChampSlot(Segment::TitleMatchType type) {
    using T = Segment::TitleMatchType;
    // ChampKey and MarkChampion must agree with this mapping, including that every other type
    // means the world title; otherwise a holder would be stored under another title's key. The
    // returned reference is the slot itself, so assigning to it changes the holder.
    switch (type) {
        case T::TAG:
            return tagChampions[0];
        case T::TAG2:
            return tagChampions[1];
        case T::CONTINENTAL:
            return titleChampion;
        case T::CRUISERWEIGHT:
            return cruiserChampion;
        case T::LADIES:
            return ladiesChampion;
        case T::WORLD:
        default:
            return worldChampion;
    }
}

const char* PlayerController::ChampKey(Segment::TitleMatchType type) {
    using T = Segment::TitleMatchType;
    switch (type) {
        case T::TAG:
            return "TagChampion1";
        case T::TAG2:
            return "TagChampion2";
        case T::CONTINENTAL:
            return "TitleChampion";
        case T::CRUISERWEIGHT:
            return "CruiserChampion";
        case T::LADIES:
            return "LadiesChampion";
        case T::WORLD:
        default:
            return "WorldChampion";
    }
}

std::shared_ptr<WrestlerBaseCard> PlayerController::GetChamp(Segment::TitleMatchType type) const {
    // The cast only allows reuse of ChampSlot; the slot is read and a copy of its pointer
    // returned, so nothing changes.
    return const_cast<PlayerController*>(this)->ChampSlot(type);
}

void PlayerController::MarkChampion(Segment::TitleMatchType type) {
    const auto* slot = std::find(std::begin(kChampionOrder), std::end(kChampionOrder), type);
    // A type outside the six is WORLD's slot.
    if (slot == std::end(kChampionOrder))
        slot = std::find(std::begin(kChampionOrder), std::end(kChampionOrder), Segment::TitleMatchType::WORLD);
    // CRUISERWEIGHT stands fourth in kChampionOrder and sets bit 3.
    championsUnsaved.set(static_cast<size_t>(slot - std::begin(kChampionOrder)));
}

bool PlayerController::SetChamp(Segment::TitleMatchType type, const std::shared_ptr<WrestlerBaseCard>& card) {
    ChampSlot(type) = card;
    if (!card)
        return SaveUnsaved();  // an empty slot is not stored
    // The slot has to be marked before Persist, because WritePart stores marked slots only.
    MarkChampion(type);
    return Persist(Part::Champions);
}

bool PlayerController::IsChamp(int32_t id) const {
    // An empty world title slot counts as no champions at all: the answer is false whatever the
    // other slots hold.
    if (!worldChampion)
        return false;
    for (const auto* slot : {&tagChampions[0], &tagChampions[1], &titleChampion, &worldChampion,
                             &ladiesChampion, &cruiserChampion}) {
        if (*slot && (*slot)->id == id)
            return true;
    }
    return false;
}

bool PlayerController::IsChamp(const std::string& stringID) const {
    if (!worldChampion)
        return false;
    // Same search as by id, but compares the stringID of the cards.
    for (const auto* slot : {&tagChampions[0], &tagChampions[1], &titleChampion, &worldChampion,
                             &ladiesChampion, &cruiserChampion}) {
        if (*slot && (*slot)->stringID == stringID)
            return true;
    }
    return false;
}

bool PlayerController::IsChampChar(int32_t id) const {
    if (!worldChampion)
        return false;
    const DataLoader* catalogue = catalogueInUse;
    if (catalogue == nullptr)
        return false;
    // id is a card id, resolved through the catalogue so that the card need not be owned. The
    // comparison is then by person: another card of a reigning champion also counts.
    auto wrestler = catalogue->wrestlers.Get(id);
    if (!wrestler)
        return false;
    for (const auto* slot : {&tagChampions[0], &tagChampions[1], &titleChampion, &worldChampion,
                             &ladiesChampion, &cruiserChampion}) {
        if (*slot && (*slot)->characterNumber == wrestler->characterNumber)
            return true;
    }
    return false;
}

int PlayerController::MaxChampTitles() const {
    // The four single titles must all be held for a count; the tag slots are optional.
    if (!titleChampion || !worldChampion || !ladiesChampion || !cruiserChampion)
        return 0;
    std::vector<int32_t> ids = {titleChampion->id, worldChampion->id, ladiesChampion->id,
                                cruiserChampion->id};
    for (const auto& tag : tagChampions) {
        if (tag)
            ids.push_back(tag->id);
    }
    int best = 0;
    // Counts how often each holder's card id occurs and keeps the highest. Ids 5, 9, 5, 7 and 5
    // give 3.
    for (int32_t id : ids)
        best = std::max(best, static_cast<int>(std::count(ids.begin(), ids.end(), id)));
    return best;
}

bool PlayerController::SwitchChampions(int32_t characterNumber) {
    using T = Segment::TitleMatchType;
    // The new holder is the card MyGimmicks names for the person, so a change of gimmick has to be
    // entered there before this call.
    auto gimmick = MyGimmicks.find(characterNumber);
    std::shared_ptr<WrestlerBaseCard> inUse =
        gimmick == MyGimmicks.end() ? nullptr : GetWrestlerCard(gimmick->second);
    if (!inUse)
        return SaveUnsaved();  // no playable card of the person to hand the titles to
    bool changed = false;
    // Every title the person holds moves to that card, and only those slots are marked for
    // writing.
    for (T type : kChampionOrder) {
        auto& slot = ChampSlot(type);
        if (slot && slot->characterNumber == characterNumber) {
            slot = inUse;
            MarkChampion(type);
            changed = true;
        }
    }
    // Even with no title to move, parts still waiting from earlier are tried again.
    return changed ? Persist(Part::Champions) : SaveUnsaved();
}

void PlayerController::ShuffleSponsors() {
    std::vector<int32_t> pool;
    // The pool holds 10, 20 and so on to 100, each twice: twenty values.
    for (int32_t value = 10; value <= 100; value += 10) {
        pool.push_back(value);
        pool.push_back(value);
    }
    for (const auto& sponsor : OwnedOfType<FlavorBaseCard>(myCards, CardType::SPONSOR)) {
        // Past twenty sponsors the pool is spent: the rest keep the value they have.
        if (pool.empty())
            break;
        // The index is used directly, so the upper bound of Range has to be exclusive. Each drawn
        // value leaves the pool, so no more than two sponsors receive the same one in a shuffle.
        // The cards change in memory only.
        const int index = Random::Range(0, static_cast<int>(pool.size()));
        sponsor->bonuses.Cash = pool[static_cast<size_t>(index)];
        pool.erase(pool.begin() + index);
    }
}

// ---- Loans ----

bool PlayerController::IsInOtherFed(int32_t num) const {
    // num is a character number, so a loan in either roster makes all of the person's cards
    // unavailable to UseNow's onLoan test.
    return HoldsCharacter(Fed1RosterCards, num) || HoldsCharacter(Fed2RosterCards, num);
}

}  // namespace model
