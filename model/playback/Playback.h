#pragma once
// The playback of one computed segment as a cursor of events. The playback screen animates each event
// and waits between them; a run without drawing takes every event at once. Every decision the playback
// writes into the segment (raised zero values, the elimination draw, eliminated winners, battle-royal
// replacements, bonus additions, the finished flag) happens inside Next(), so a playback stopped after
// any number of events leaves the segment exactly as the screen leaves it when skipped at that moment.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/show/Segment.h"

namespace model {

class Show;
class WrestlerBaseCard;

namespace playback {

// Card positions on the playback table.
inline constexpr int kPositions = 17;
// Winner marks above the table.
inline constexpr int kWinnerMarks = 9;
// Battle-royal entrants shown on the table at once.
inline constexpr int kShownEntrants = 9;

// The kind of a value-label text: a move, a slow text (crowd, bonus, draw, penalty), the finisher.
enum class DisplayText { Pulse = 0, Slow = 1, Win = 2 };
// Outline colours of the bonus highlights.
enum class Outline { Yellow, Blue, Red, Black };
// The crowd's reaction clips.
enum class Crowd { Good, Mixed, Bad };
// How a wrestler acts: face, tweener, heel (All counts as heel).
enum class Side { Face, Tweener, Heel };

// Card positions of the value indices of a segment type, in value order (the step order; a singles
// match uses the triple-threat list, whose first two entries are its own).
const std::vector<int>& StepPositions(Segment::SegmentType type);
// The positions the layout fills, in value order (a singles match: 2 and 8).
const std::vector<int>& LayoutPositions(Segment::SegmentType type);
// The card slot of value index i, or -1 when the type has none.
int CardSlot(Segment::SegmentType type, int i);
// The wrestler of value index i, or null.
std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(const Segment& segment, int i);
// Face, tweener or heel by the current alignment.
Side SideOf(const WrestlerBaseCard& w);

// The move names: style ("All" for a style not in the table), face or heel, row 0 (far) to 3
// (close), column 0 or 1.
const std::string& MoveName(const std::string& style, bool face, int row, int column);
// A bonus value in its shortest form (2 for 2.0, 1.5).
std::string ShortNumber(float value);

// One card sliding at a match's finish: to horizontal offset x (x aspect), relative to its parent, or
// to the screen's centre when toCentre is set.
struct Slide {
    int position = 0;
    float x = 0;
    bool toCentre = false;
};

struct Highlight {
    int position = 0;
    Outline outline = Outline::Yellow;
};

// What the screen shows for one step of the playback.
struct Event {
    enum class Kind {
        // Music volume and the opening clip ("match", "micspot" or none) of the play routine.
        Intro,
        // A wrestler's bar moved by `amount`: move text, flash, violent clip.
        Step,
        // The wrestler at `position` blinks out (0.7 s).
        Blink,
        // A waiting battle-royal entrant takes the place at `position`.
        Replace,
        // The whole losing team is out: every bar jumps to its value.
        EndElimination,
        // The tug of war's new target (`push`).
        Push,
        // A mic-spot or skit participant speaks: highlight, own clip, crowd text and clip.
        Speak,
        // The finish: verdict or finisher text, the end slide (match-like segments).
        Finish,
        // One result bonus shown (its value already added).
        Bonus,
        // A failed mic spot or skit: "Fail Penalty:" -4.
        FailPenalty,
        // The crowd's reaction to the winners and the winner marks.
        CrowdReaction,
        // The star bar.
        Stars,
        // Nothing left; the panel closes.
        Done,
    };
    Kind kind = Kind::Done;
    // Value index of a step, blink, replacement or speaker.
    int index = -1;
    // Card position of a step, blink, replacement or speaker.
    int position = -1;
    // Value-label text and its kind.
    std::string text;
    DisplayText display = DisplayText::Slow;
    // Step: the bar's gain; Intro: the music volume (0 to 1).
    int amount = 0;
    float volume = 1;
    // Intro: "match", "micspot" or "" (then the skit card's own clip plays, unless there is none).
    std::string clip;
    // Step: the position flashed (-1 none) and the violent clip drawn (-1 none).
    int flash = -1;
    int violent = -1;
    // Replace: the card slot the newcomer sat in (it now sits in slot index + 2).
    int fromSlot = -1;
    // Push and Finish: the tug of war's target offset (already x aspect).
    float push = 0;
    // Finish: a draw verdict (clip "lose") or a win (clip "finisher"); the cards that slide.
    bool draw = false;
    bool hasWinners = false;
    std::vector<Slide> slides;
    // Speak: the participant's crowd; CrowdReaction: the winners' crowd and the marks switched on.
    Crowd crowd = Crowd::Mixed;
    bool fast = false;
    std::vector<int> marks;
    // Bonus: the outlines lit.
    std::vector<Highlight> highlights;
    // Stars: the fill 0 to 1.
    float stars = 0;
};

// The playback of one segment. Set-up happens in the constructor, as the frame driver sets a segment
// up; LayOut() makes the booked positions visible when the panel has opened.
class SegmentPlayback {
  public:
    // violentClips: how many violent clips the screen has (the step draws one of them).
    explicit SegmentPlayback(Segment& segment, int violentClips = 0, float aspect = 1);
    SegmentPlayback(const SegmentPlayback&) = delete;
    SegmentPlayback& operator=(const SegmentPlayback&) = delete;

    // Makes visible the positions whose slot holds a card that is laid out.
    void LayOut();
    // Performs the next step of the playback and says what to show; Done once nothing is left.
    Event Next();
    bool IsDone() const { return phase == Phase::Done; }
    // Events performed so far.
    int EventsDone() const { return events; }

    // The tug-of-war offset while the segment plays (isProcessed), or the end slide at the finish;
    // draws one value.
    float PushValue(std::vector<Slide>* slides = nullptr);
    // Mean of the shown values, cut to a whole number.
    int GetCurrentCombinedRating() const;

    Segment& segment;
    // The segment's own ratings array.
    std::vector<int32_t>& targetValues;
    std::vector<int32_t> currentValues;
    std::array<bool, kPositions> visible{};
    int targetOverallValue = 0;
    int toEliminate = 0;
    int toSurvive = 1;
    int pushSpeed = 20;
    float pushValue = 0;
    bool isProcessed = true;
    float aspect = 1;

  private:
    enum class Phase { Intro, Passes, Speakers, Finish, Bonuses, Fail, Crowd, Stars, Done };
    enum class Sub { Begin, Bookkeep, AfterBlink, Push };

    void EliminationDraw();
    bool PlaysPasses() const;
    // The value step of index i; false (and no draws) when it changes nothing.
    bool Step(int i, Event& ev);
    // Bookkeeping after a step; true when the wrestler blinks out.
    bool Bookkeep(int i, Event& ev);
    // After the blink: replacement or end of the elimination; false when nothing happened.
    bool AfterBlink(int i, Event& ev);
    int FlashTarget(int cn);
    Event NextPass();
    Event NextSpeaker();
    Event FinishEvent();
    Event BonusEvent(size_t k);
    void AdvanceFromFinish();

    int violentClips = 0;
    Phase phase = Phase::Intro;
    Sub sub = Sub::Begin;
    int index = 0;
    bool stepped = false;
    bool blinkWasElimination = false;
    size_t bonus = 0;
    int events = 0;
};

// Seconds the playback screen waits after an event, beside the clips it waits for by their length
// (a step's highlight, a blink, the finish, a bonus, the penalty, the crowd, the stars, the close).
float WaitAfter(const Event& ev);

// Plays every segment of the show to its end without drawing.
void PlayToEnd(Show& show, int violentClips = 0);
// Plays one segment: all its events, or only the first `limit` (limit < 0: all).
void PlaySegment(Segment& segment, int limit = -1, int violentClips = 0);

}  // namespace playback
}  // namespace model
