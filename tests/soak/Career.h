#pragma once
// A whole career played headless through the model operations the screens call: the programme
// choice, autofill, the simulation, the playback run to its end, the after-show bookkeeping, the
// year-end awards and gifts, loans, shop purchases and the rival weekly shows, with a restart from the
// store at every month's end. After every week it checks that the saved game is whole.
//
// Each week draws from one seeded generator, seeded afresh from the career's seed and the week, so a
// career resumed from its store after a kill between two weeks plays on exactly as one that never
// stopped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace model {
class PlayerController;
}

namespace soak {

// The weeks of the career, 1980 to 1999.
inline constexpr int kCareerWeeks = 960;

struct Options {
    // The SQLite file of the saved game; created (a new game) when it holds no game.
    std::string path;
    uint64_t seed = 1980;
    // Plays until this many weeks of the career are done (at most kCareerWeeks).
    int weeks = kCareerWeeks;
    // Checks the saved game after every week (off: only the timings, for the benchmark).
    bool checks = true;
    // Told 'B' before the first write of a week and 'E' after its last (the kill mode's markers).
    std::function<void(char mark, int week)> progress;
    // Told when a week, its checks and its restart are done.
    std::function<void(int week)> weekDone;
};

// Where the time of the weeks went, in seconds, and what autofill was given.
struct Figures {
    int weeks = 0;
    double simulation = 0;   // the simulation and the playback
    double bookkeeping = 0;  // the after-show bookkeeping and the year-end gifts, less their store writes
    double save = 0;         // store writes and commits of the bookkeeping
    double total = 0;        // the whole week, checks included
    int64_t cashGiven = 0;   // cash the driver gave itself so autofill could run
    int autofillsGiven = 0;  // weeks it had to
    // What the career did besides its shows.
    int purchases = 0, loansSent = 0, loansReturned = 0, rivalShows = 0, awardYears = 0, yearGifts = 0;
    int programmes = 0, otherProgrammes = 0, restarts = 0;
};

// Every saved field of a player state, by name (a collection in its stored form, a show list one
// entry per show), to compare two states.
std::map<std::string, std::string> SavedFields(const model::PlayerController& player);
// The first field where two states differ ("" when they are equal).
std::string FirstDifference(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b);

class Career {
  public:
    explicit Career(Options options);
    ~Career();
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;

    // Opens the saved game (a new game when it holds none) and plays on from where it stands until
    // options.weeks are done. "" when every week passed its checks, else the first failure, naming
    // its week.
    std::string Play();
    // The same up to a number of weeks (a career played on in steps keeps its timings).
    std::string PlayTo(int weeks);
    // The weeks done according to the store.
    int WeeksDone() const;
    const Figures& Timings() const { return figures; }
    // The player state of the game now open (null before Play).
    const model::PlayerController* Player() const;

  private:
    struct Game;
    void Open();
    void Close();
    void NewGame();
    std::string PlayWeek(int week);
    std::string AfterWeek(int week);
    std::string Check(int week);

    Options options;
    Figures figures;
    std::unique_ptr<Game> game;
};

}  // namespace soak
