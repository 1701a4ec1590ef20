#pragma once
// The first-play tutorial ("tutorial.json"): its steps, the pointer's candidate buttons per step and
// the three tutorial shows. A button is named "<screen>/<object>/…": the screen that carries it (a
// screen type's name, "HUD" or "PopUp"), then the names of objects below it, each searched anywhere
// under the one before.

#include <memory>
#include <string>
#include <vector>

#include "model/tables/TableReader.h"

namespace model {

class Show;

class TutorialTable {
  public:
    // The fixed events a step can run when it begins.
    enum class CustomEvent {
        None = 0,
        GiveCards,
        LoadChampions,
        FindTitleMatch,
        Pause,
        GiveManagerCards,
        FindMicSpot,
        FindMatch,
        GiveMicCards,
        FindSkit,
        GiveSkitCards,
        FindTagMatch,
        FindMatch2,
        Shop,
        Token,
        ChangeShowColor,
        ReturnShowColor,
        CheckShop,
        OpenCards,
        Next,
    };

    // One step: its pop-up text ("" for none), event, the button that ends it and the buttons it locks,
    // and the screen shown when it begins.
    struct Step {
        std::string text;
        std::string screen;
        CustomEvent cevent = CustomEvent::None;
        // Empty for the events that point the step at a segment tile themselves.
        std::string next;
        std::vector<std::string> disable;
    };

    // Candidate buttons for the pointer.
    struct Focus {
        std::vector<std::string> buttons;
    };

    // The steps a restarted tutorial resumes at: after the starting cards, the first, second and third
    // shows, and the shop purchase of the tutorial wrestler.
    static constexpr int kResumeSteps[] = {2, 10, 16, 24, 34};
    // The screens the layout checks name.
    static constexpr const char* kShowSetup = "ShowSetup";
    static constexpr const char* kResults = "ShowResults";
    static constexpr const char* kShop = "Shop";

    std::vector<Step> steps;
    // Parallel to steps.
    std::vector<Focus> focuses;
    Focus focusBefore;
    // Weeks 0, 1 and 2 of the tutorial.
    std::vector<std::shared_ptr<Show>> shows;

    // Reads the table text; card ids of the shows are checked with knownCard when given. Refuses, naming
    // the step, a table whose steps break the layout the tutorial relies on (see Validate).
    static TutorialTable Parse(const std::string& table, const std::string& text,
                               const TableReader::CardCheck& knownCard = {});
    // Fails (TableError naming the table and the step) unless: the step before each resume step is, in
    // order, the starting-cards gift, the steps ended on the results of the first, second and third
    // shows, and a step ended on the shop (the purchase; the shop check is then the resume step
    // itself); the token step follows every shop check; a step that points at segment tiles begins on
    // the show setup with enough focus candidates; a step whose event skips to the following one has one.
    void Validate(const std::string& table) const;
    // How many focus candidates an event's step needs (0 for an event that writes none).
    static int FocusNeeded(CustomEvent e);
    // The member name of an event; "" for none.
    static const char* EventName(CustomEvent e);
};

}  // namespace model
