// The activity board (every page kind of the own and the rival tabs), a rival's weekly show, the loans
// screen and a rival's roster list in the gallery.

#include <string>

#include "Gallery.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerController.h"
#include "model/rivals/Loans.h"
#include "model/rivals/RivalState.h"
#include "model/rivals/RivalText.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "show/UIActivity.h"

using gallery::State;
using shell::ScreenType;

namespace {

// Fetched anew at each use; the screen has to be opened by ShowPage before its board is turned.
shell::UIActivity* Activity(gallery::Context& ctx) {
    return ctx.scene.UI().GetScreenAs<shell::UIActivity>(ScreenType::Activity);
}

// The rivals' news with every item filled (a generation leaves an item as it was when nothing fits).
void FillNews(gallery::Context& ctx, int rival) {
    auto& game = ctx.scene.Context();
    // Rivals are numbered from 1 and the list from 0, so rival 2 is otherFeds[1]. Tab 0 is the
    // player's own and must not be passed in.
    auto& fed = game.rivals.otherFeds[static_cast<size_t>(rival - 1)];
    for (const auto& [id, card] : ctx.loader.flavors) {
        if (card->regVersion != 0)
            continue;
        // An id of 0 marks an empty item. Only empty items are filled, so news the game has
        // generated is kept, and the first fitting card is taken. The manager's sentence is
        // written together with the id so that the two agree.
        if (fed.manager == 0 && card->cardType == model::CardType::EVENT) {
            fed.manager = id;
            fed.managerLabel = model::rivals::ManagerSentence(card->name, "the champion", true);
        }
        if (fed.feud == 0 && card->cardType == model::CardType::FEUD)
            fed.feud = id;
        if (card->cardType == model::CardType::TAG_TEAM) {
            // A tag team card counts as a trio when its CardC list has three or more parts. A
            // shorter one is used only if its class is Couples, so an ordinary pair fills neither
            // item.
            const bool trio = model::rivals::SplitList(card->unlockRequirements.CardC).size() >= 3;
            if (fed.trio == 0 && trio)
                fed.trio = id;
            if (fed.couple == 0 && !trio && card->cardClass == "Couples")
                fed.couple = id;
        }
    }
    // Takes the catalogue wrestler whose characterNumber is the first in the rival's list. With an
    // empty list the item stays 0.
    if (fed.shop == 0) {
        for (const auto& [id, w] : ctx.loader.wrestlers) {
            if (!fed.charNumbers.empty() && w->characterNumber == fed.charNumbers.front()) {
                fed.shop = id;
                break;
            }
        }
    }
}

// The activity board on tab fed at page, reached with the forward arrow.
void ShowPage(gallery::Context& ctx, int fed, int page) {
    // The tab is put into the session before the board opens.
    ctx.scene.Context().session.currentFed = fed;
    ctx.Open(ScreenType::Activity);
    // Tab 0 needs no rival news. For the others the news is filled before the switch, so that the
    // tab is shown with the filled items.
    if (fed != 0) {
        FillNews(ctx, fed);
        if (fed == 1)
            Activity(ctx)->SwitchFedOne();
        else
            Activity(ctx)->SwitchFedTwo();
    }
    // Steps forward until the page comes up, since a page may not follow directly on the one
    // before it. The limit of 16 steps keeps a page that never appears from looping without end;
    // the picture then shows the page reached.
    for (int tries = 0; tries < 16 && Activity(ctx)->Board().currentPage != page; ++tries)
        Activity(ctx)->Forward();
    ctx.Wait(0.2f);
}

// A few shows of history for the own pages: winners, a feud played, someone hurt.
void OwnHistory(gallery::Context& ctx) {
    // Hurts the second wrestler of the list, passing 3 to SetSkitInjured. A roster of fewer than
    // two is left as it is.
    auto wrestlers = ctx.player.GetWrestlers();
    if (wrestlers.size() >= 2)
        model::Injuries(ctx.player).SetSkitInjured(wrestlers[1]->characterNumber, 3);
}

// Two loans: one just begun, one done and ready to return.
void Lend(gallery::Context& ctx) {
    auto& game = ctx.scene.Context();
    game.session.currentFed = 1;
    // A fixed seed of its own makes the loans the same in each run.
    model::SeededRandom random(7);
    // Turns rival number 1 into a federation id, which depends on the federation the player has
    // chosen.
    const int fed = model::rivals::RivalFederation(ctx.player.Federation(), 1);
    int slot = 0;
    // Wrestlers who may not be lent are passed over without using up a slot, so the loop ends
    // after two loans or at the end of the roster.
    for (const auto& w : ctx.player.GetWrestlers()) {
        if (slot == 2)
            break;
        if (!model::rivals::CheckCardPlayable(*w, ctx.player, 1))
            continue;
        model::rivals::AddRoster(ctx.player, 1, fed, slot, *w, random);
        // The 48 updates run between the two loans, so only the first one ages. The second is
        // added afterwards and is still new when the roster is shown.
        if (slot == 0) {
            for (int show = 0; show < 48; ++show)
                model::rivals::UpdateOtherFeds(ctx.player);
        }
        ++slot;
    }
}

}  // namespace

GALLERY_SCREEN(ActivityTitle, {State::Fresh, State::MidCareer}) {
    // The first number is the tab, 0 for the player's own and 1 or 2 for a rival; the second is
    // the page on that tab. The same page number means a different page on the own and the rival
    // tabs.
    ShowPage(ctx, 0, 0);
}
GALLERY_SCREEN(ActivityTag, {State::MidCareer}) {
    ShowPage(ctx, 0, 4);
}
GALLERY_SCREEN(ActivityRise, {State::MidCareer}) {
    ShowPage(ctx, 0, 5);
}
GALLERY_SCREEN(ActivityFeuds, {State::MidCareer}) {
    ShowPage(ctx, 0, 8);
}
GALLERY_SCREEN(ActivityFresh, {State::Fresh, State::MidCareer}) {
    ShowPage(ctx, 0, 11);
}
GALLERY_SCREEN(ActivityInjury, {State::MidCareer}) {
    // The injury is set before the board opens, so that the injury page has someone to show.
    OwnHistory(ctx);
    ShowPage(ctx, 0, 14);
}
GALLERY_SCREEN(ActivityRivalSend, {State::Fresh, State::MidCareer}) {
    ShowPage(ctx, 1, 0);
}
GALLERY_SCREEN(ActivityRivalChamp, {State::MidCareer}) {
    ShowPage(ctx, 2, 1);
}
GALLERY_SCREEN(ActivityRivalManager, {State::MidCareer}) {
    ShowPage(ctx, 1, 2);
}
GALLERY_SCREEN(ActivityRivalFeud, {State::MidCareer}) {
    ShowPage(ctx, 1, 3);
}
GALLERY_SCREEN(ActivityRivalCouple, {State::MidCareer}) {
    ShowPage(ctx, 1, 4);
}
GALLERY_SCREEN(ActivityRivalTrio, {State::MidCareer}) {
    ShowPage(ctx, 1, 5);
}
GALLERY_SCREEN(ActivityRivalLeave, {State::MidCareer}) {
    ShowPage(ctx, 1, 6);
}
GALLERY_SCREEN(ActivityRivalMic, {State::MidCareer}) {
    ShowPage(ctx, 2, 7);
}
GALLERY_SCREEN(ActivityRivalSkit, {State::MidCareer}) {
    ShowPage(ctx, 1, 8);
}

GALLERY_SCREEN(FedResults, {State::Fresh, State::MidCareer}) {
    // The board is shown first to put rival 1 into the session and fill its news; the results
    // screen is then opened on top of it.
    ShowPage(ctx, 1, 0);
    ctx.Open(ScreenType::FedResults);
}

GALLERY_SCREEN(Roster, {State::Fresh, State::MidCareer}) {
    ShowPage(ctx, 1, 0);
    // The loans are made after the board has been shown and before the roster opens, so the roster
    // finds both of them.
    Lend(ctx);
    ctx.Open(ScreenType::Roster);
}

GALLERY_SCREEN(RosterList, {State::MidCareer}) {
    // Makes rival 2 the current one before its roster list is opened.
    ShowPage(ctx, 2, 0);
    ctx.Open(ScreenType::RosterList);
}
