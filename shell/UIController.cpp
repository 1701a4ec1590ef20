/*
 * Keeps one screen current among the panels found under "SafeArea" and moves between them. A
 * switch goes through Open, which finds the target, sets the HUD, closes the old screen and opens
 * the new one, remembering the old one as previous. The colour schemes are parallel lists that
 * SetSchemes replaces and SchemeColour reads by the player's scheme index, with fallback colours
 * until they are filled.
 */
#include "shell/UIController.h"

#include <algorithm>
#include <functional>

#include "engine/app/App.h"
#include "model/player/PlayerController.h"
#include "model/tables/ColourSchemeTable.h"
#include "shell/GameContext.h"
#include "shell/HUDController.h"

namespace shell {

namespace {

// Walks depth first and goes on below a panel it has found, so nested panels are collected too.
// GetScreen returns the first match in this order.
void CollectPanels(engine::Widget* w, std::vector<Panel*>& out) {
    for (const auto& child : w->Children()) {
        if (auto* p = dynamic_cast<Panel*>(child.get()))
            out.push_back(p);
        CollectPanels(child.get(), out);
    }
}

engine::Color ToColor(const model::SchemeColour& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

UIController::UIController(GameContext& context_, engine::Widget* sceneRoot) : context(context_) {
    safeAreaTransform = sceneRoot ? sceneRoot->FindDescendant("SafeArea") : nullptr;
    if (safeAreaTransform)
        CollectPanels(safeAreaTransform, screens);
    // Only marks Loading as current, without calling its Open; current stays null when there is no
    // such screen.
    current = GetScreen(ScreenType::Loading);
    if (engine::App* app = engine::App::Current())
        UpdateSafeArea(app->SafeArea(), {engine::App::kCanvasWidth, engine::App::kCanvasHeight});
}

void UIController::SetSchemes(const model::ColourSchemeTable& table) {
    defaultA = ToColor(table.defaultA);
    schemeA.clear();
    schemeB.clear();
    schemeC.clear();
    schemeNames.clear();
    for (const auto& s : table.schemes) {
        schemeNames.push_back(s.name);
        schemeA.push_back(ToColor(s.a));
        schemeB.push_back(ToColor(s.b));
        schemeC.push_back(ToColor(s.c));
    }
    schemeAlign.clear();
    for (const auto& c : table.alignments)
        schemeAlign.push_back(ToColor(c));
}

bool UIController::Open(ScreenType type, float) {
    // If CardView was opened from Shop, a request for Roster goes back to Shop: the type is
    // replaced before the lookup.
    if (current && current->screenType == ScreenType::CardView && previous)
        type = previous->screenType;
    Panel* next = GetScreen(type);
    if (!next)
        return false;
    CheckHUD(type);
    // previous and current are both up to date before the new screen's Open runs, so code run by
    // it can rely on them. Reopening the current screen makes previous the same panel as current.
    previous = current;
    if (current)
        current->Close();
    current = next;
    context.sound.SetGroundScreen(type);
    current->Open();
    return true;
}

bool UIController::Open(const std::string& type) {
    auto member = ScreenTypeFromName(type);
    if (!member)
        return false;
    return Open(*member, 0.15f);
}

Panel* UIController::GetScreen(ScreenType type) const {
    for (Panel* p : screens) {
        if (p->screenType == type)
            return p;
    }
    return nullptr;
}

bool UIController::ShowsHUD(ScreenType type) {
    return type == ScreenType::FedSelect || type == ScreenType::CommishSelect ||
           type == ScreenType::MainCalendar || type == ScreenType::SchemeSelect;
}

void UIController::CheckHUD(ScreenType type) {
    HUDController* hud = context.hud;
    if (!hud)
        return;
    if (ShowsHUD(type))
        hud->Open();
    else
        hud->Close();
}

engine::Color UIController::CurrentScheme(int type) const {
    return SchemeColour(context.player.ColorScheme(), type);
}

engine::Color UIController::SchemeColour(int s, int type) const {
    // A stored scheme that the tables do not hold counts as no scheme chosen.
    auto holds = [s](const std::vector<engine::Color>& v) { return static_cast<size_t>(s) < v.size(); };
    // With 4 schemes, an index of 4 or -1 gives defaultA for part 0 and white for other parts. All
    // three lists must hold the index, because the switch below reads them unchecked.
    if (s < 0 || !holds(schemeA) || !holds(schemeB) || !holds(schemeC))
        return type == 0 ? defaultA : engine::Color::white;
    switch (type) {
        case 0:
            return schemeA[static_cast<size_t>(s)];
        case 1:
            return schemeB[static_cast<size_t>(s)];
        case 2:
            return schemeC[static_cast<size_t>(s)];
        default:
            return engine::Color::black;
    }
}

int UIController::SchemeCount() const {
    // The shortest list decides, so 0 to count - 1 are exactly the indices SchemeColour accepts.
    return static_cast<int>(std::min({schemeA.size(), schemeB.size(), schemeC.size()}));
}

void UIController::UpdateSafeArea(engine::Rect safeArea, engine::Vec2 screen) {
    if (!safeAreaTransform || screen.x <= 0 || screen.y <= 0)
        return;
    // Anchors are fractions of the screen: with a height of 2000, a safe area at y 100 and 1800
    // high gives 0.05 and 0.95.
    safeAreaTransform->anchorMin = {safeArea.x / screen.x, safeArea.y / screen.y};
    safeAreaTransform->anchorMax = {(safeArea.x + safeArea.w) / screen.x,
                                    (safeArea.y + safeArea.h) / screen.y};
    safeAreaTransform->sizeDelta = {0, 0};
    safeAreaTransform->anchoredPosition = {0, 0};
}

}  // namespace shell
