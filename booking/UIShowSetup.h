#pragma once
// The booking of one show (ShowSetup): the week's show as segment tiles, the venue, the bonus segment
// slots and their "+" tiles, the merchandise table button, Clear and the Show button.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "booking/BookingView.h"
#include "booking/UISegment.h"
#include "engine/core/Routine.h"
#include "shell/UIScreen.h"
#include "shell/UISelector.h"

namespace engine {
class AudioSource;
class ScrollView;
}  // namespace engine
namespace model {
class Show;
class VenueBaseCard;
}  // namespace model

namespace shell {

class UIShowSetup;

// The venue's card slot: the picked venue becomes the show's.
class VenueSelector : public UISelector {
  public:
    explicit VenueSelector(UIShowSetup& setup);
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;

  private:
    UIShowSetup& setup;
};

class UIShowSetup : public UIScreen {
  public:
    explicit UIShowSetup(GameContext& context);

    // A dialog over the screen: its text, accept and cancel buttons.
    engine::Button* showButton = nullptr;
    // Books the whole show at random ("AUTOFILL"; "SHUFFLE" once paid for the show).
    engine::Button* autofillButton = nullptr;
    // 10% off the autofill price.
    bool isAutofillDiscount = false;
    engine::Button* clearButton = nullptr;
    engine::Button* addsegmentButton = nullptr;
    ConfirmDialog notEnoughCash, addnotEnoughCash, segementConfirm, addsegmentConfirm, autofillConfirm, autofillNotEnough;
    engine::Text* confirmLabel = nullptr;
    engine::Text* addconfirmLabel = nullptr;
    engine::Image* showTypeImage = nullptr;
    engine::Image* showTypeImageB = nullptr;
    engine::Image* showTypeImageC = nullptr;
    engine::Text* weekCaption = nullptr;
    engine::Image* showVenueImage = nullptr;
    engine::Button* showVenueButton = nullptr;
    engine::Button* venueChosen = nullptr;
    engine::Text* venueName = nullptr;
    VenueSelector showVenueSelector;
    engine::ScrollView* segmentArea = nullptr;
    engine::Widget* segmentContainer = nullptr;
    engine::Button* merchTableButton = nullptr;
    engine::Text* merchLabel = nullptr;
    engine::Text* merchSpots = nullptr;
    engine::Widget* bonusesLeft = nullptr;
    engine::Widget* bonusesRight = nullptr;
    std::array<engine::Button*, 4> bonus{};
    // Intro clip per week number; the weekly show's name clip per week number and federation.
    std::string intro[4] = {"effects/intro_0", "effects/intro_1", "effects/intro_2", "effects/intro_3"};
    std::string audioClips[3][4];
    // Tile i is segment i; tile (number of segments + i) the "+" tile of bonus slot i.
    std::map<int, std::shared_ptr<UISegment>> segments;
    // The price of the purchase awaiting confirmation.
    int price = 0;
    std::shared_ptr<engine::AudioSource> audio;

    // The week's show entry, or null.
    std::shared_ptr<model::Show> CurrentShow() const;
    bool CheckShowReady();
    void Clear();
    void UpdateShow(bool DuplicateSegment);
    void UpdateVenue();
    bool DuplicateVenue() const;
    bool CheckCardPlayable(const model::VenueBaseCard& venue) const;
    void CheckMerchSpot();
    bool CheckMerchShowReady() const;
    void TryToButSegment(int id);
    void BuySegment();
    void TryToAddSegment(const std::string& type);
    bool CheckTitleMatch(int title);
    void BuyAddSegment(const std::string& type);
    void AddSegment(const std::string& type);
    // The price of the first autofill of the week's show.
    int GetAutofillCost() const;
    void TryToAutofill();
    void Autofill();
    void PlayShow();
    void PlayName();
    void StartShow();
    // The logo layers of the week tile that opened the screen.
    void SetShowLogo(const engine::Image* a, const engine::Image* b, const engine::Image* c);

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    void Layout(bool hasBonuses);
    engine::Routine ShowName(float delay);
    int merchCount = 0;
};

}  // namespace shell
