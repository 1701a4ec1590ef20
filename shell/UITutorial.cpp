/*
 * Drives the first-play tutorial from a table of steps. Init loads the steps and settles the
 * session's index, Begin runs that step's event and arms its button, and a press of the button
 * leads through Next to the following step or to End. Events may move the index, choose the step's
 * button or leave gifts on the pop-up, so they run before the step is armed and its text shown.
 * Beside this, Update takes up buttons that did not exist when their step was armed and moves the
 * arrow. Buttons are held by weak pointers, as their screens may drop them.
 */
#include "shell/UITutorial.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "model/tutorial/Tutorial.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/ScreenType.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"

namespace shell {

namespace tut = model::tutorial;
using Ev = model::TutorialTable::CustomEvent;

namespace {

// The show setup's tile buttons and list are reached by their object names.
std::string SegmentButton(int segment) {
    return std::string(ToName(ScreenType::ShowSetup)) + "/Segment" + std::to_string(segment) + "/Setup";
}

// The descendant of that name nearest to the root (a screen's own back button before a card's
// "Back" face deep in a list).
engine::Widget* Shallowest(engine::Widget& root, const std::string& name) {
    // Searches breadth first, so a whole level is compared before the one below it, and on one
    // level the first in child order wins. The root itself is not compared. Activity is not
    // checked, so a caller that needs a pressable button must test the result with Usable.
    std::vector<engine::Widget*> level{&root};
    while (!level.empty()) {
        std::vector<engine::Widget*> below;
        for (engine::Widget* w : level) {
            for (const auto& child : w->Children()) {
                if (child->name == name)
                    return child.get();
                below.push_back(child.get());
            }
        }
        level = std::move(below);
    }
    return nullptr;
}

bool Usable(const engine::Button* b) {
    return b && b->ActiveInHierarchy() && b->IsInteractable();
}

}  // namespace

UITutorial::UITutorial(GameContext& context_) : engine::Widget("Tutorial"), context(context_) {
    Stretch();
    // Stretched over its parent, the widget would otherwise catch presses meant for the screens
    // under it.
    blocksRaycasts = false;
    // A gold arrow whose tip touches the button it shows.
    focus = Add<engine::Widget>("Focus", [](engine::Widget& w) {
        w.Place({0.5f, 1}, {0, 0}, {120, 120});
        w.blocksRaycasts = false;
    });
    engine::Text* shadow = Style::Label(focus, "Shadow", engine::FontFace::SansBold, 112,
                                        engine::Color(0, 0, 0, 0.55f), "\u25BC");
    shadow->Stretch(6, 6, -6, -6);
    engine::Text* arrow = Style::Label(focus, "Arrow", engine::FontFace::SansBold, 104, Style::gold, "\u25BC");
    arrow->Stretch();
    shadow->raycastTarget = false;
    arrow->raycastTarget = false;
    focus->SetActive(false);
}

UITutorial::~UITutorial() {
    // The listener on the armed button captures this object, and the button may outlive it, so it
    // has to be taken off here.
    Unarm();
}

UIPopUp* UITutorial::PopUp() const {
    return context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
}

// Walks the name part by part: for "HUD/Bar/Play" it starts at the HUD's root, takes the nearest
// "Bar" below it, then the nearest "Play" below that. A part that is not found stops the walk with
// null. A name without a slash gives null, as does a last object that is not a button.
engine::Button* UITutorial::Resolve(const std::string& name) const {
    const size_t slash = name.find('/');
    const std::string screen = name.substr(0, slash);
    engine::Widget* node = nullptr;
    if (screen == "HUD")
        node = context.hud ? context.hud->hud : nullptr;
    else if (auto type = ScreenTypeFromName(screen); type && context.ui)
        node = context.ui->GetScreen(*type);
    size_t at = slash;
    while (node && at != std::string::npos) {
        const size_t end = name.find('/', at + 1);
        const std::string part = name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        engine::Widget* found = Shallowest(*node, part);
        node = found;
        at = end;
    }
    return slash == std::string::npos ? nullptr : dynamic_cast<engine::Button*>(node);
}

void UITutorial::LoadSteps() {
    const model::TutorialTable& table = context.catalogue.tables.tutorial;
    steps.clear();
    for (size_t i = 0; i < table.steps.size(); ++i) {
        LiveStep s;
        s.step = table.steps[i];
        if (i < table.focuses.size())
            s.focus = table.focuses[i].buttons;
        // One empty place per focus name, so that an event can later put a button at the same
        // position.
        s.chosen.resize(s.focus.size());
        steps.push_back(std::move(s));
    }
    focusBefore = table.focusBefore.buttons;
}

void UITutorial::Init() {
    model::KeyValueStore* store = context.store;
    if (!store || tut::IsComplete(*store))
        return;
    LoadSteps();
    if (steps.empty())
        return;
    model::Session& session = context.session;
    session.index = tut::ResumeStep(context.player, session.index);
    if (session.index < 0 || session.index >= static_cast<int>(steps.size()))
        session.index = 0;
    session.isTutorial = true;
    // Step 0 begins in full. A resumed step is armed without its event or text, so resuming hands
    // out no gift and moves no index.
    if (session.index == 0)
        First();
    else
        Begin(false, false);
}

void UITutorial::First() {
    context.session.index = 0;
    Begin(true, true);
}

// Begins the step at the session's index. That index is read again after the event, which may have
// moved it; past the last step the tutorial ends here and nothing is armed.
void UITutorial::Begin(bool runEvent, bool showText) {
    model::Session& session = context.session;
    const int began = session.index;
    if (runEvent)
        RunCustomEvent();
    if (session.index >= static_cast<int>(steps.size())) {
        End();
        return;
    }
    const LiveStep& s = steps[static_cast<size_t>(session.index)];
    // Skipped when the event moved the index, as the screen would then be compared with another
    // step's entry. A mismatch is recorded and the step goes on.
    if (runEvent && session.index == began && context.ui && context.ui->Current()) {
        const std::string shown(ToName(context.ui->Current()->screenType));
        if (!s.step.screen.empty() && shown != s.step.screen)
            screenMismatches.push_back("step " + std::to_string(began) + " began on " + shown + ", not " +
                                       s.step.screen);
    }
    Arm(session.index);
    if (showText && !s.step.text.empty()) {
        if (UIPopUp* popUp = PopUp()) {
            popUp->SetMessage(s.step.text);
            popUp->Show();
        }
    }
}

void UITutorial::Next() {
    // The old step's locks are lifted before the next event runs. The other way round, they would
    // be lifted after it and could undo a tile lock which that event had just made.
    Unarm();
    if (engine::Time::TimeScale() == 0)
        engine::Time::SetTimeScale(1);
    ++context.session.index;
    if (context.session.index < static_cast<int>(steps.size()))
        Begin(true, true);
    else
        End();
}

void UITutorial::Arm(int index) {
    Unarm();
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return;
    // The step counts as armed even if its button is not there yet; Update keeps trying through
    // ArmNext while this equals the session's index.
    armedStep = index;
    ArmNext();
    const LiveStep& s = steps[static_cast<size_t>(index)];
    for (const std::string& name : s.step.disable) {
        // A button that is already off is not recorded, so Unarm will not switch on one that
        // something else had disabled.
        if (engine::Button* b = Resolve(name); b && b->interactable) {
            b->interactable = false;
            locked.push_back(b->shared_from_this());
        }
    }
}

void UITutorial::ArmNext() {
    // A live armed button ends the call at once, so Update can call this each frame without adding
    // a second listener. Once that button is destroyed its weak pointer is empty, and a rebuilt
    // one of the same name is taken instead.
    if (armedStep < 0 || armedStep >= static_cast<int>(steps.size()) || NextButton())
        return;
    const LiveStep& s = steps[static_cast<size_t>(armedStep)];
    engine::Button* next = nullptr;
    if (auto chosen = s.chosenNext.lock())
        next = dynamic_cast<engine::Button*>(chosen.get());
    else if (!s.step.next.empty())
        next = Resolve(s.step.next);
    if (next) {
        armedButton = next->shared_from_this();
        armedListener = next->AddListener([this] { Next(); });
    }
}

void UITutorial::Unarm() {
    if (auto b = armedButton.lock())
        static_cast<engine::Button*>(b.get())->RemoveListener(armedListener);
    armedButton.reset();
    armedListener = 0;
    for (const auto& w : locked) {
        if (auto b = w.lock())
            b->interactable = true;
    }
    locked.clear();
    armedStep = -1;
}

engine::Button* UITutorial::NextButton() const {
    auto b = armedButton.lock();
    return b ? static_cast<engine::Button*>(b.get()) : nullptr;
}

// Reached from Begin or Next once the index has passed the last step. The completion flag is set
// before Save is called. The login hint comes last and uses the same pop-up as the steps.
void UITutorial::End() {
    Unarm();
    context.session.isTutorial = false;
    focus->SetActive(false);
    pointed.reset();
    if (model::KeyValueStore* store = context.store)
        store->SetBool(model::player_keys::kIsTutorialComplete, true);
    if (context.game)
        context.game->Save();
    const std::string lastAccount = context.game ? context.game->LastAccount() : "";
    const std::string account = context.game ? context.game->AccountName() : "";
    if (tut::ShowsLoginHint(lastAccount, account)) {
        if (UIPopUp* popUp = PopUp()) {
            popUp->SetMessage(tut::LoginHint(engine::Platform::PlatformName()));
            popUp->Show();
        }
    }
}

void UITutorial::Stop() {
    Unarm();
    context.session.isTutorial = false;
    context.session.index = 0;
    focus->SetActive(false);
    pointed.reset();
}

// ---- Events ----

void UITutorial::RunCustomEvent() {
    const int index = context.session.index;
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return;
    const CustomEvent event = steps[static_cast<size_t>(index)].step.cevent;
    // Segment events are described by data and handled together here; the others go through the
    // switch. Unlocking follows locking, so a tile in both lists ends up interactable.
    if (const auto segment = tut::SegmentEventOf(event)) {
        for (int k : segment->lock)
            SetSegmentInteractable(k, false);
        for (int k : segment->unlock)
            SetSegmentInteractable(k, true);
        PointAtSegment(segment->segment, segment->position);
        Scroll(segment->scrollTo, segment->scrollSeconds);
        if (segment->intro && context.playBookedShow)
            context.playBookedShow();
        return;
    }
    switch (event) {
        case Ev::GiveCards:
            AddFirstCards();
            SetupShow();
            break;
        case Ev::LoadChampions:
            context.player.LoadChampions();
            break;
        case Ev::Pause:
            engine::Time::SetTimeScale(0);
            break;
        case Ev::GiveManagerCards:
            AddManagerCards();
            break;
        case Ev::GiveMicCards:
            AddMicCards();
            break;
        case Ev::GiveSkitCards:
            AddSkitCards();
            break;
        case Ev::Shop:
            OpenShop();
            break;
        case Ev::Token:
            GiveToken();
            break;
        case Ev::CheckShop:
            CheckShop();
            break;
        case Ev::OpenCards:
            OpenCards();
            break;
        case Ev::Next:
            // With this event at step 7 the index is 8 when Begin goes on, so step 8 is armed and
            // shows its text, while step 8's own event does not run.
            ++context.session.index;
            break;
        default:
            // None, ChangeShowColor, ReturnShowColor.
            break;
    }
}

// Makes the tile both the button that ends the step and one the arrow can show. The lists grow to
// reach the position: position 2 in a step with one focus name gives three entries, and
// FirstUsable passes over the added empty names.
void UITutorial::PointAtSegment(int segment, size_t position) {
    LiveStep& s = steps[static_cast<size_t>(context.session.index)];
    engine::Button* b = Resolve(SegmentButton(segment));
    if (!b)
        return;
    s.chosenNext = b->shared_from_this();
    if (s.chosen.size() <= position)
        s.chosen.resize(position + 1);
    if (s.focus.size() <= position)
        s.focus.resize(position + 1);
    s.chosen[position] = b->shared_from_this();
}

// A tile switched here is not noted among the locked buttons, so Unarm leaves it alone and its
// state lasts beyond the step, until something else changes it.
void UITutorial::SetSegmentInteractable(int segment, bool on) {
    if (engine::Button* b = Resolve(SegmentButton(segment)))
        b->interactable = on;
}

void UITutorial::Scroll(float to, float seconds) {
    Panel* setup = context.ui ? context.ui->GetScreen(ScreenType::ShowSetup) : nullptr;
    auto* list = setup ? dynamic_cast<engine::ScrollView*>(setup->FindDescendant("Segments")) : nullptr;
    if (list)
        engine::Animate::ScrollVertical(list, to, seconds)->SetDelay(tut::kScrollDelay);
}

// The pop-up gets the cards as its gift, and the player is given them here as well, without
// waiting for it. The manager, mic and skit cards below go to the pop-up alone.
void UITutorial::AddFirstCards() {
    if (UIPopUp* popUp = PopUp())
        popUp->giftCards = tut::FirstCards();
    tut::AddFirstCardsAtOnce(context.player, context.catalogue);
}

void UITutorial::SetupShow() {
    tut::SetupShows(context.player, context.catalogue.tables.tutorial.shows);
}

void UITutorial::AddManagerCards() {
    if (UIPopUp* popUp = PopUp())
        popUp->giftCards = tut::ManagerCards();
}

void UITutorial::AddMicCards() {
    if (UIPopUp* popUp = PopUp())
        popUp->giftCards = tut::MicCards();
}

void UITutorial::AddSkitCards() {
    if (UIPopUp* popUp = PopUp())
        popUp->giftCards = tut::SkitCards();
}

// An amount of 0 leaves the pop-up's gift as it was. The shop is opened and the sound played even
// when there is nothing to give.
void UITutorial::OpenShop() {
    if (model::KeyValueStore* store = context.store) {
        const int32_t cash = tut::TakeShopCash(*store);
        if (UIPopUp* popUp = PopUp(); popUp && cash > 0)
            popUp->giftCash = cash;
    }
    if (context.ui)
        context.ui->Open(ScreenType::Shop);
    context.sound.PlayPurchase();
}

void UITutorial::GiveToken() {
    if (model::KeyValueStore* store = context.store) {
        const int32_t token = tut::TakeShopToken(*store);
        if (UIPopUp* popUp = PopUp(); popUp && token > 0)
            popUp->giftToken = token;
    }
    context.sound.PlayPurchase();
}

void UITutorial::CheckShop() {
    model::KeyValueStore* store = context.store;
    if (!store)
        return;
    const tut::ShopCheck check = tut::CheckShop(context.player, *store);
    context.session.index += check.advance;
    if (check.giveToken)
        GiveToken();
}

void UITutorial::OpenCards() {
    // The screen is handed the address of this member, which stays valid after the call. Starting
    // from a new slot drops an earlier pick. If the player lacks the card, the slot is passed on
    // with no candidates.
    selector = UISelector{};
    selector.cards.clear();
    if (auto card = context.player.GetCard(tut::kCollectionCard))
        selector.cards.push_back(card);
    auto* cards = context.ui ? dynamic_cast<CardSelect*>(context.ui->GetScreen(ScreenType::CardView)) : nullptr;
    if (cards)
        cards->OpenCardSelect(&selector);
}

// ---- The pointer ----

engine::Button* UITutorial::FirstUsable(const std::vector<std::string>& names,
                                        const std::vector<std::weak_ptr<engine::Widget>>& chosen) const {
    // The two lists are matched by position and may differ in length. At each position a live
    // chosen button goes before the name; if it cannot be pressed now, the name there is not tried
    // and the search moves on to the next position.
    const size_t n = std::max(names.size(), chosen.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Button* b = nullptr;
        if (i < chosen.size()) {
            if (auto w = chosen[i].lock())
                b = dynamic_cast<engine::Button*>(w.get());
        }
        if (!b && i < names.size() && !names[i].empty())
            b = Resolve(names[i]);
        if (Usable(b))
            return b;
    }
    return nullptr;
}

engine::Button* UITutorial::PointerTarget() const {
    // The arrow may still stand on a button that has since been locked; the answer is then null.
    auto w = pointed.lock();
    auto* b = w ? dynamic_cast<engine::Button*>(w.get()) : nullptr;
    return focus->ActiveSelf() && Usable(b) ? b : nullptr;
}

void UITutorial::PlaceFocus() {
    // The general list gives a first target, which the running step's own button replaces. It
    // therefore decides when no tutorial is running or the step has nothing to press.
    engine::Button* target = FirstUsable(focusBefore, {});
    const int index = context.session.index;
    if (context.session.isTutorial && index >= 0 && index < static_cast<int>(steps.size())) {
        const LiveStep& s = steps[static_cast<size_t>(index)];
        if (engine::Button* b = FirstUsable(s.focus, s.chosen))
            target = b;
    }
    if (!target) {
        // The pointer stays where it was, unless its button is gone.
        auto w = pointed.lock();
        // A button that is merely locked keeps the arrow; a destroyed or inactive one hides it.
        auto* old = w ? dynamic_cast<engine::Button*>(w.get()) : nullptr;
        if (!old || !old->ActiveInHierarchy())
            focus->SetActive(false);
        return;
    }
    pointed = target->shared_from_this();
    focus->SetActive(true);
    // The tip touches the top edge of the button, centred.
    const engine::Rect r = target->CanvasBounds();
    const engine::Vec2 tip = CanvasToLocal({r.x + r.w / 2, r.y});
    focus->anchorMin = focus->anchorMax = {0, 0};
    focus->pivot = {0.5f, 1};
    // The local point is measured from this widget's pivot, but anchors at 0 measure from its
    // corner, so size times pivot is added. With a size of 1000 by 800 and a pivot of 0.5, 0.5,
    // the point (-100, 50) becomes (400, 450).
    focus->anchoredPosition = {tip.x + RectSize().x * pivot.x, tip.y + RectSize().y * pivot.y};
    // Over everything, the pop-up included.
    if (Parent() && !Parent()->Children().empty() && Parent()->Children().back().get() != this)
        SetAsLastSibling();
}

void UITutorial::Update(float dt) {
    engine::Widget::Update(dt);
    model::KeyValueStore* store = context.store;
    if (!store || tut::IsComplete(*store)) {
        if (focus->ActiveSelf())
            focus->SetActive(false);
        return;
    }
    // A step armed before its button existed takes it once it does.
    if (context.session.isTutorial && armedStep == context.session.index)
        ArmNext();
    // Placed anew each frame, so the arrow follows a button that scrolls or a change of screen.
    PlaceFocus();
}

}  // namespace shell
