#pragma once
// The playback screen (Show): a computed show played back segment by segment on a sliding panel.
// Each segment is set up by the frame driver and played by a timed routine that animates the events
// of the model's segment playback; the skip button cuts the segment where it stands. After the last
// segment the results screen takes over and the show is paid out.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "model/playback/Playback.h"
#include "shell/UIScreen.h"

namespace engine {
class Animator;
class Button;
class Image;
class Panel;
class Text;
class Widget;
}  // namespace engine

namespace model {
class Segment;
class Show;
}  // namespace model

namespace shell {

class StarBar;

class UIShow : public UIScreen {
  public:
    explicit UIShow(GameContext& context);

    // The show to play; set before the screen opens.
    std::shared_ptr<model::Show> show;

    // The skip button: the current segment ends where it stands, the next one follows.
    void ChangeSegment();
    // End of the show: the results screen opens and pays the show out (once per show).
    void ChangeScreen();

    // ---- State (read by tests and the gallery) ----
    int SegmentNum() const { return segmentNum; }
    // Events of the model's playback performed since the screen was shown, over all segments.
    int EventsDone() const { return eventsDone; }
    // The playback of the current segment (null before the first set-up).
    model::playback::SegmentPlayback* Playback() const { return playback.get(); }
    bool SegmentOpen() const;
    bool SegmentDone() const;

    // The panel and its table.
    engine::Animator* segmentAnim = nullptr;
    engine::Widget* segmentPanel = nullptr;
    engine::Widget* table = nullptr;
    engine::Widget* leftSide = nullptr;
    engine::Widget* rightSide = nullptr;
    engine::Panel* floor = nullptr;
    engine::Panel* rope = nullptr;
    engine::Image* segmentCardImage = nullptr;
    engine::Text* segmentTitle = nullptr;
    engine::Text* cardValues = nullptr;
    engine::Text* resultTag = nullptr;
    engine::Widget* resultOutput = nullptr;
    StarBar* ratingsImage = nullptr;
    engine::Text* versusIcon = nullptr;
    engine::Widget* spotlight = nullptr;
    engine::Button* skip = nullptr;

    // One card position of the table.
    struct CardView {
        engine::Widget* root = nullptr;
        engine::Panel* highlight = nullptr;
        engine::Image* image = nullptr;
        engine::Text* initial = nullptr;
        engine::Panel* bar = nullptr;
        engine::Panel* barFill = nullptr;
        engine::Text* value = nullptr;
        bool hasArt = false;
    };
    std::array<CardView, model::playback::kPositions> cards;
    std::array<engine::Text*, model::playback::kWinnerMarks> winnerImages{};

  protected:
    void BuildContent() override;
    void OnShown() override;
    void Update(float dt) override;
    bool HasBack() const override { return false; }

  private:
    void ResetSegment();
    void ProcessSegment(const std::shared_ptr<model::Segment>& data);
    void ShowSegment();
    void CloseSegment();
    void ShowCards();
    void ApplyVisibility();
    void SetArt(int position, const std::shared_ptr<model::BaseCard>& card);
    void RefreshBar(int index);
    void UpdateDisplay(const std::string& text, model::playback::DisplayText kind);
    void ColorCardImage(int position);
    void Highlight(int position, engine::Color outline);
    float Sound(const std::string& clip);
    engine::Routine PlaySegmentAnimations(bool isSkip);
    // ev lives in the awaiting routine's frame while this runs.
    engine::Routine AnimateEvent(const model::playback::Event& ev);
    engine::Routine HighlightDisplay(int position);
    bool Sways() const;

    std::shared_ptr<model::Segment> segment;
    std::unique_ptr<model::playback::SegmentPlayback> playback;
    std::weak_ptr<model::Show> paidOut;
    // The event the step routine animates.
    model::playback::Event currentEvent;
    // The pause after a segment's close before the next one is taken.
    const float closeWait = model::playback::WaitAfter(model::playback::Event{});
    float aspect = 1080.0f / 640.0f;
    bool valuesSet = false;
    bool showingSegment = false;
    int segmentNum = 0;
    int eventsDone = 0;
    // Counts the segments the frame driver has set up; the step routine plays each one once.
    int setupSerial = 0;
    int playedSerial = -1;
};

}  // namespace shell
