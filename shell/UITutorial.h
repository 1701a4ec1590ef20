#pragma once
// The first-play tutorial: a step machine over the tutorial table. Each step may run an event, shows
// its text in the pop-up, locks some buttons and waits for one button; a pointer follows the button
// the player is to press. Whether it runs and the step it is at are the session's `isTutorial` and
// `index` (the game context's session), so the model and every screen read the same values.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "model/tables/TutorialTable.h"
#include "shell/UISelector.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace shell {

class GameContext;
class UIPopUp;

class UITutorial : public engine::Widget {
  public:
    using CustomEvent = model::TutorialTable::CustomEvent;

    explicit UITutorial(GameContext& context);
    ~UITutorial() override;

    // Starts or resumes the tutorial (called when a played game starts); nothing once it is complete.
    void Init();
    // Begins step 0: its event, its button, its locks, its text.
    void First();
    // The current step's button was pressed: the step ends and the following one begins, or the
    // tutorial ends.
    void Next();
    // The current step's event.
    void RunCustomEvent();
    // Leaves a running tutorial without completing it (a new game starts it again from step 0): the
    // step unarmed, the pointer hidden.
    void Stop();

    // The event bodies.
    void AddFirstCards();
    void SetupShow();
    void OpenCards();
    void AddManagerCards();
    void AddMicCards();
    void AddSkitCards();
    void OpenShop();
    void CheckShop();
    void GiveToken();

    // The button that ends the current step (null while none is armed or it is gone).
    engine::Button* NextButton() const;
    // The button the pointer shows now (null while it shows none).
    engine::Button* PointerTarget() const;
    // The pointer object.
    engine::Widget* focus = nullptr;
    // The card slot the collection step shows.
    UISelector selector;
    // Where a step began on another screen than its table names ("step N began on X, not Y"); the
    // table's screens are kept true by the playthrough tests.
    std::vector<std::string> screenMismatches;

    // Finds a button by its table name ("<screen>/<object>/…", each object the one of that name nearest
    // to the one before); null when absent.
    engine::Button* Resolve(const std::string& name) const;

  protected:
    void Update(float dt) override;

  private:
    struct LiveStep {
        model::TutorialTable::Step step;
        std::vector<std::string> focus;
        // Buttons the events chose, by focus position (they are not named in the table).
        std::vector<std::weak_ptr<engine::Widget>> chosen;
        std::weak_ptr<engine::Widget> chosenNext;
    };

    GameContext& context;
    std::vector<LiveStep> steps;
    std::vector<std::string> focusBefore;
    // The armed step: its button and listener, and the buttons it locked.
    int armedStep = -1;
    std::weak_ptr<engine::Widget> armedButton;
    int armedListener = 0;
    std::vector<std::weak_ptr<engine::Widget>> locked;
    std::weak_ptr<engine::Widget> pointed;

    // Takes the table's steps (a fresh copy each start, so the events' choices never leak to the next).
    void LoadSteps();
    // Begins the step at the index: its event when asked, then its button and locks and its text.
    void Begin(bool runEvent, bool showText);
    void Arm(int step);
    // Takes the armed step's button when it exists (a step may be armed before its button is made).
    void ArmNext();
    void Unarm();
    void End();
    UIPopUp* PopUp() const;
    // Points the current step at segment tile k's button, writing it at that focus position.
    void PointAtSegment(int segment, size_t position);
    void SetSegmentInteractable(int segment, bool on);
    void Scroll(float to, float seconds);
    void PlaceFocus();
    engine::Button* FirstUsable(const std::vector<std::string>& names,
                                const std::vector<std::weak_ptr<engine::Widget>>& chosen) const;
};

}  // namespace shell
