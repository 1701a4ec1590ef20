#pragma once
// The activity board: three tabs (the player's federation and the two rivals), each a ring of pages
// flipped forward and back, a page with nothing to say skipped. The pages are built here as data; the
// screen draws them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model {

class DataLoader;
class GameContext;
class KeyValueStore;
class PlayerController;
class RandomSource;
struct Session;
class WrestlerBaseCard;

namespace rivals {

class RivalState;

// A picture of one wrestler on a page: a card's full picture, or the male or female no-name picture.
struct PagePicture {
    int32_t cardId = 0;
    bool noName = false;
    bool female = false;
    bool operator==(const PagePicture&) const = default;
};

// What one page shows.
struct ActivityPage {
    std::string header;
    // Index into the screen's header colours.
    int headerColor = 0;
    std::string description;
    // The description is aligned middle left (the title pages), else centred.
    bool descriptionLeft = false;
    // The page counter ("1/5", "2/3"; empty for none).
    std::string pages;
    // Champion names and their head shots (the title pages).
    std::string wnames;
    std::vector<int32_t> heads;
    bool tagBelt = false;
    bool contenders = false;
    // The belt: 0 Tag, 1 TV, 2 World, 3 Cruiserweight, 4 Ladies; -1 none.
    int belt = -1;
    // One or two full pictures.
    std::vector<PagePicture> wrestlers;
    // Member logos (card ids) of the two sides of a feud, or of a trio; the banner group's third child.
    std::vector<int32_t> bannersOne;
    std::vector<int32_t> bannersTwo;
    bool banners = false;
    bool bannerThird = false;
    // The injury report's body.
    std::string injured;
    // Rival page 0: the three buttons and their texts.
    bool buttons = false;
    bool sendEnabled = false;
    std::string rosterLabel;
    std::string resultLabel;
    std::string listLabel;
};

// Own pages 0 to 14 and rival pages 0 to 8.
inline constexpr int kOwnPages = 15;
inline constexpr int kRivalPages = 9;

// The title contenders of the player's last count shows, best first, one card per character.
std::vector<std::shared_ptr<WrestlerBaseCard>> GetContenders(const GameContext& game, int count);

// Own page n, or none when it has nothing to show.
std::optional<ActivityPage> OwnPage(int page, const GameContext& game);
// Page n of rival 1 or 2, or none; the title page draws which title it features from random.
std::optional<ActivityPage> RivalPage(int page, const GameContext& game, int rival, RandomSource& random);

// The acronym of rival 1 or 2 of the player.
std::string RivalAcronym(const DataLoader& catalogue, const PlayerController& player, int rival);

// The board's navigation: the tab in view is the session's currentFed, the page in view the board's own.
class ActivityBoard {
  public:
    // 100 right after a tab switch.
    int currentPage = 100;
    // The page on screen.
    ActivityPage page;

    // Switches to tab 0, 1 or 2 (a rival tab generates the rivals first when their state is stale) and
    // shows its first page.
    void SwitchFed(int fed, GameContext& game, RandomSource& random);
    // The next or the previous page with content, wrapping around the tab's ring.
    void Forward(const GameContext& game, RandomSource& random);
    void Backward(const GameContext& game, RandomSource& random);

  private:
    void Step(int direction, const GameContext& game, RandomSource& random);
};

}  // namespace rivals
}  // namespace model
