#include "model/tables/TutorialTable.h"

#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"
#include "model/tables/TableError.h"

namespace model {

namespace {

const char* kEvents[] = {
    "None",        "GiveCards", "LoadChampions", "FindTitleMatch",  "Pause",           "GiveManagerCards",
    "FindMicSpot", "FindMatch", "GiveMicCards",  "FindSkit",        "GiveSkitCards",   "FindTagMatch",
    "FindMatch2",  "Shop",      "Token",         "ChangeShowColor", "ReturnShowColor", "CheckShop",
    "OpenCards",   "Next"};
constexpr int kEventCount = int(sizeof kEvents / sizeof kEvents[0]);

using Ev = TutorialTable::CustomEvent;

// Events that point the step at a segment tile, and the focus positions they write.
int SegmentEventFocus(Ev e) {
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

}  // namespace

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
                      {"text", "event", "next", "disable", "focus"});
        Step step;
        step.text = s.Text("text");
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
        int need = SegmentEventFocus(step.cevent);
        if (need == 0 && step.next.empty())
            s.Fail("needs a \"next\" button");
        if (need > 0 && !step.next.empty())
            s.Fail("its event chooses the button; \"next\" must be empty");
        if (int(focus.buttons.size()) < need)
            s.Fail("its event needs at least " + std::to_string(need) + " focus candidates");
        out.steps.push_back(std::move(step));
        out.focuses.push_back(std::move(focus));
    }
    // The resume steps must exist, and the token step must follow the shop check.
    if (out.steps.size() <= size_t(kResumeSteps[4]))
        r.Fail("needs more steps than the last resume step");
    for (size_t k = 0; k + 1 < out.steps.size(); ++k)
        if (out.steps[k].cevent == Ev::CheckShop && out.steps[k + 1].cevent != Ev::Token)
            r.Fail("the step after step " + std::to_string(k) + " (CheckShop) must give the token");
    const auto& shows = r.Array("shows");
    if (shows.size() != 3)
        r.Fail("needs exactly 3 shows");
    for (size_t k = 0; k < shows.size(); ++k) {
        try {
            out.shows.push_back(
                ShowTemplates::ReadShow(shows[k], table + ": show " + std::to_string(k), false, knownCard));
        } catch (const ShowTemplateError& err) {
            throw TableError(err.what());
        }
    }
    return out;
}

}  // namespace model
