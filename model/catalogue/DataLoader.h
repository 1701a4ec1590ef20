#pragma once
// The catalogue of the run and its lookups. Later steps add the editor-set tables, the server time
// and the inbox here as further public fields.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/achievements/Achievement.h"
#include "model/cards/BaseFaction.h"
#include "model/cards/CardKinds.h"
#include "model/cards/FedComItem.h"
#include "model/catalogue/AchievementCollection.h"
#include "model/catalogue/CardDictionary.h"
#include "model/catalogue/Inbox.h"
#include "model/core/CardFilter.h"
#include "model/tables/RivalNames.h"
#include "model/show/ShowTemplates.h"
#include "model/tables/EditorTables.h"

namespace model {

class GameContext;
struct Session;

class DataLoader {
  public:
    // Tag teams, couples, sponsors and managers (and feuds and merchandise when present).
    CardDictionary<FlavorBaseCard> flavors;
    CardDictionary<MatchBaseCard> matches;
    CardDictionary<MicSpotBaseCard> micSpots;
    CardDictionary<SkitBaseCard> skits;
    CardDictionary<VenueBaseCard> venues;
    // Male wrestlers, then female ones.
    CardDictionary<WrestlerBaseCard> wrestlers;
    // In file order; faction i has id i + 1.
    std::vector<BaseFaction> factions;
    // The tips, in file order.
    std::vector<std::string> nyks;
    AchievementDictionary achievements;
    // The federations and the commissioners to choose from, indexed by the stored choices.
    std::vector<FedComItem> federations;
    std::vector<FedComItem> commisioners;
    // The editor-set show templates, by month, programme and week.
    ShowTemplates showTemplates;
    // Every editor-set table as read at boot (showTemplates, federations and commisioners are copied
    // out of it).
    EditorTables tables;

    // Server Unix time minus the whole seconds since start at the moment the time reply arrived.
    int64_t serverTime = 0;
    // The inbox fetched at boot, in reply order, and how many of its messages are unread.
    std::vector<Inbox> inbox;
    int32_t unreadCount = 0;
    // Seconds since the application started (the boot installs the engine's real-time clock).
    static double (*realtimeClock)();
    // The server's current Unix time: serverTime plus the whole seconds since start.
    int64_t ServerTime() const { return serverTime + static_cast<int64_t>(realtimeClock()); }

    // The placeholder names of the rivals' no-name wrestlers (filled by the boot).
    RivalNames rivalNames;
    // The session whose rival view GetCard answers generated wrestlers for (set by the game context;
    // none = no rival is viewed).
    const Session* session = nullptr;

    // Reads the catalogue from its files (name -> whole text) in the fixed order. "feuds.xml" and
    // "merch.xml" are optional, every other file is required. On any failure throws CatalogueError
    // and leaves the current catalogue as it was.
    void LoadCatalogue(const std::map<std::string, std::string>& files);

    // The catalogue card with that id (flavours, matches, mic spots, skits, venues, wrestlers in
    // that order); for a generated rival id while a rival is viewed a new no-name wrestler; else
    // nullptr.
    std::shared_ptr<BaseCard> GetCard(int32_t id) const;
    // The generated no-name wrestler for id of the rival currently viewed, or nullptr.
    std::shared_ptr<WrestlerBaseCard> GenerateNoName(int32_t id) const;
    // A new invented wrestler card of rival 1 or 2 for a generated id (1000000 to 1000014 male, 1000015
    // to 1000019 female), named from rivalNames; nullptr for any other rival or id.
    std::shared_ptr<WrestlerBaseCard> NoName(int32_t rival, int32_t id) const;

    // Number of cards of all six dictionaries.
    int32_t CardsCount() const;
    // Number of catalogue cards a collection filter can show; gender is WRESTLERS_MEN,
    // WRESTLERS_LADIES or anything else for both.
    // favorites and favorites2 are the player's two favourites lists (none: nothing counted).
    int32_t CardTypeCount(CardFilter type, CardFilter gender, const std::vector<int32_t>* favorites = nullptr,
                          const std::vector<int32_t>* favorites2 = nullptr) const;

    // True for the attack skits 292 to 296.
    static bool CheckMinMaxIDs(int32_t id);
    static bool CheckFlavorIDs(int32_t id);
};

}  // namespace model
