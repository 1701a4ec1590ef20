#pragma once
// The first-play tutorial ("tutorial.json"): its steps, the pointer's candidate buttons per step and
// the three tutorial shows. Buttons are named by the screen objects that carry them.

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

    // One step: its pop-up text ("" for none), event, the button that ends it and the buttons it locks.
    struct Step {
        std::string text;
        CustomEvent cevent = CustomEvent::None;
        // Empty for the events that point the step at a segment tile themselves.
        std::string next;
        std::vector<std::string> disable;
    };

    // Candidate buttons for the pointer.
    struct Focus {
        std::vector<std::string> buttons;
    };

    // The steps a restarted tutorial resumes at.
    static constexpr int kResumeSteps[] = {2, 10, 16, 24, 34};

    std::vector<Step> steps;
    // Parallel to steps.
    std::vector<Focus> focuses;
    Focus focusBefore;
    // Weeks 0, 1 and 2 of the tutorial.
    std::vector<std::shared_ptr<Show>> shows;

    // Reads the table text; card ids of the shows are checked with knownCard when given.
    static TutorialTable Parse(const std::string& table, const std::string& text,
                               const TableReader::CardCheck& knownCard = {});
    // The member name of an event; "" for none.
    static const char* EventName(CustomEvent e);
};

}  // namespace model
