/*
 * Reads the tutorial script: a list of steps with their events and buttons, a focus list beside
 * each step, and three shows. Parse checks each step by itself, then Validate checks how
 * neighbouring steps fit together and whether the tutorial can be picked up again at the positions
 * in kResumeSteps. The shows are read last, through ShowTemplates. Steps are addressed by index
 * throughout, so inserting or removing one shifts all later steps against kResumeSteps.
 */
#include "model/tables/TutorialTable.h"

#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"
#include "model/tables/TableError.h"

namespace model {

namespace {

// The order must match CustomEvent: Parse casts the index of the matching name to the enum, and
// EventName uses the enum value as index.
const char* kEvents[] = {
    "None",        "GiveCards", "LoadChampions", "FindTitleMatch",  "Pause",           "GiveManagerCards",
    "FindMicSpot", "FindMatch", "GiveMicCards",  "FindSkit",        "GiveSkitCards",   "FindTagMatch",
    "FindMatch2",  "Shop",      "Token",         "ChangeShowColor", "ReturnShowColor", "CheckShop",
    "OpenCards",   "Next"};
constexpr int kEventCount = int(sizeof kEvents / sizeof kEvents[0]);

using Ev = TutorialTable::CustomEvent;

// The screen part of a button's name ("Shop" of "Shop/BuyButton").
std::string ScreenOf(const std::string& button) {
    // Without a slash, find returns npos and substr yields the whole text; an empty button gives
    // an empty screen.
    return button.substr(0, button.find('/'));
}

[[noreturn]] void StepFault(const std::string& table, size_t step, const std::string& what) {
    throw TableError(table + ": step " + std::to_string(step) + ": " + what);
}

}  // namespace

// Serves two checks. Parse uses zero or non-zero to decide whether the step must name its own
// button, and Validate uses the number as the minimum length of the focus list. A new event that
// points at tiles needs a case here, or it falls under the default and is made to name a button.
int TutorialTable::FocusNeeded(CustomEvent e) {
    // The events that point the step at a segment tile, and the focus positions they write.
    switch (e) {
        case Ev::FindTitleMatch:
            return 4;
        case Ev::FindMicSpot:
        case Ev::FindMatch:
        case Ev::FindSkit:
        case Ev::FindTagMatch:
        case Ev::FindMatch2:
            return 3;
        default:
            return 0;
    }
}

// Gives an empty text, not a null pointer, for a value outside the table, so callers can build a
// std::string from it.
const char* TutorialTable::EventName(CustomEvent e) {
    int i = int(e);
    return i >= 0 && i < kEventCount ? kEvents[i] : "";
}

TutorialTable TutorialTable::Parse(const std::string& table, const std::string& text,
                                   const TableReader::CardCheck& knownCard) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "focusBefore", "steps", "shows"});
    TutorialTable out;
    out.focusBefore.buttons = r.TextList("focusBefore");
    int i = 0;
    for (const auto& j : r.Array("steps")) {
        TableReader s(j, table + ": step " + std::to_string(i++),
                      {"text", "screen", "event", "next", "disable", "focus"});
        Step step;
        step.text = s.Text("text");
        step.screen = s.Text("screen", "");
        int e = -1;
        for (int k = 0; k < kEventCount; ++k)
            if (s.Text("event") == kEvents[k])
                e = k;
        if (e < 0)
            s.Fail("unknown event \"" + s.Text("event") + "\"");
        step.cevent = CustomEvent(e);
        step.next = s.Text("next");
        step.disable = s.TextList("disable");
        Focus focus{s.TextList("focus")};
        const int need = FocusNeeded(step.cevent);
        // Exactly one side chooses the button: an event that needs focus positions must leave
        // "next" empty, and any other event must fill it. A FindMatch step with a "next" is
        // refused, as is a Pause step without one.
        if (need == 0 && step.next.empty())
            s.Fail("needs a \"next\" button");
        if (need > 0 && !step.next.empty())
            s.Fail("its event chooses the button; \"next\" must be empty");
        // Steps and focuses grow together, so focuses[k] belongs to steps[k].
        out.steps.push_back(std::move(step));
        out.focuses.push_back(std::move(focus));
    }
    out.Validate(table);
    const auto& shows = r.Array("shows");
    if (shows.size() != 3)
        r.Fail("needs exactly 3 shows");
    for (size_t k = 0; k < shows.size(); ++k) {
        try {
            out.shows.push_back(
                ShowTemplates::ReadShow(shows[k], table + ": show " + std::to_string(k), false, knownCard));
        } catch (const ShowTemplateError& err) {
            // Rethrown as TableError so that a fault in a show reaches callers of Parse as the
            // same type as a fault in a step.
            throw TableError(err.what());
        }
    }
    return out;
}

// Walks the steps once and throws at the first that breaks a rule. The size checks come first
// because the loop indexes focuses by step and looks ahead to the following step.
void TutorialTable::Validate(const std::string& table) const {
    const size_t last = size_t(kResumeSteps[4]);
    if (steps.size() <= last)
        throw TableError(table + ": needs more than " + std::to_string(last) + " steps (it resumes at step " +
                         std::to_string(last) + ")");
    if (focuses.size() != steps.size())
        throw TableError(table + ": needs one focus entry per step");
    // Number of steps so far whose button leads to the results screen, the current one included,
    // as it is raised before the resume checks use it.
    size_t results = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const int need = FocusNeeded(step.cevent);
        if (need > 0 && step.screen != kShowSetup)
            StepFault(table, k,
                      std::string(EventName(step.cevent)) + " points at segment tiles and must begin on the " +
                          kShowSetup + " screen, not \"" + step.screen + "\"");
        if (int(focuses[k].buttons.size()) < need)
            StepFault(table, k,
                      std::string(EventName(step.cevent)) + " needs at least " + std::to_string(need) +
                          " focus candidates");
        // The bounds test stands first, so steps[k + 1] is read only when it exists; a shop check
        // as the last step is refused.
        if (step.cevent == Ev::CheckShop && (k + 1 >= steps.size() || steps[k + 1].cevent != Ev::Token))
            StepFault(table, k, "the step after the shop check must give the token");
        if (step.cevent == Ev::Next && k + 1 >= steps.size())
            StepFault(table, k, "skips to a following step that does not exist");
        if (ScreenOf(step.next) == kResults)
            ++results;
        // A resumed step is armed without its event or text: it needs a button of its own on a screen.
        for (int resume : kResumeSteps) {
            // An empty "next" is refused here, and Parse demands an empty one for events that
            // choose their button, so those events cannot stand at a resume position.
            if (int(k) == resume && (step.next.empty() || ScreenOf(step.next) == "PopUp"))
                StepFault(table, k, "is a resume step and needs a button outside the pop-up");
        }
        // What must have happened just before each resume step.
        const int next = int(k) + 1;
        // The rule falls on the step before the resume position: if kResumeSteps[0] were 5, step 4
        // would have to give the cards.
        if (next == kResumeSteps[0] && step.cevent != Ev::GiveCards)
            StepFault(table, k, "must give the starting cards (the tutorial resumes at the step after it)");
        for (size_t show = 1; show <= 3; ++show) {
            if (next != kResumeSteps[show])
                continue;
            // Both parts are needed: the step must itself end on the results, and it must be the
            // right one in order. Before kResumeSteps[2] it has to be the second such step; an
            // extra visit to the results earlier would make the count 3 and fail.
            if (ScreenOf(step.next) != kResults || results != show)
                StepFault(table, k,
                          "must end on the results of tutorial show " + std::to_string(show) +
                              " (the tutorial resumes at the step after it)");
        }
        if (next == kResumeSteps[4]) {
            if (ScreenOf(step.next) != kShop)
                StepFault(table, k, "must end with the shop purchase (the tutorial resumes at the step after it)");
            // The index is valid because k + 1 equals `last`, which the size check at the top
            // guarantees. Together with the shop check rule above, this also demands a Token step
            // at last + 1, so an accepted table holds at least last + 2 steps.
            if (steps[k + 1].cevent != Ev::CheckShop)
                StepFault(table, k + 1, "must check the shop purchase");
        }
    }
}

}  // namespace model
