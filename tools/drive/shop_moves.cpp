// What the shop gives away: the briefcases that the player owns. Nothing is bought and no advert is watched.

#include <array>
#include <memory>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "economy/trading/components.h"
#include "engine/controls/controls.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/offers.h"

namespace {

// Gives a driver one repeatable move in the shop, deciding afresh from the region world and the
// screen on each call. A call does at most one thing: it presses a visible close button or, with
// none showing, opens one owned briefcase. The filters and buttons are found once, at
// construction, so both must outlive the shopper.
class WindowShopper {
public:
    explicit WindowShopper(Driver& driver)
        : globals(driver.Region()),
          briefcases(driver.Region()),
          shopButton(FindButton(driver, "MainMenuScreen/bottomButtons/shopButton")),
          closeButtons{&FindButton(driver, "LootBoxModal/closeButton"),
                       &FindButton(driver, "SpecialOfferScreen/closeButton")} {}

    void Act() const {
        // The loot box dialog comes first; if both dialogs show, the second waits for the next
        // call.
        for (Button* button : closeButtons) {
            if (!IsVisible(button->object)) continue;
            button->OnPointerDown();
            return button->OnPointerUp(true);
        }
        // Money from a briefcase is minutes of production.
        if (!shopButton.Interactable() || globals.Entity(0).Get<ProductionComponent>().production <= 0) return;
        for (auto [box, owned] : briefcases) {
            // With 0, 3 and 2 owned of three kinds, only the second gets the event in this call.
            if (owned.value <= 0) continue;
            box.Set<LootBoxOpenEvent>();
            return;
        }
    }

private:
    static Button& FindButton(Driver& driver, std::string_view path) {
        return *Hands(driver).Find(path).GetBehaviour<Button>();
    }

    EntityFilter<GlobalComponent> globals;
    EntityFilter<ShopPackComponent, AmountIntComponent, With<DropComponent>> briefcases;
    Button& shopButton;
    std::array<Button*, 2> closeButtons;
};

}  // namespace

void AddShopMoves(Moves& moves, Driver& driver) {
    // Copies of the lambda share the one shopper through the pointer.
    moves.push_back([shopper = std::make_shared<WindowShopper>(driver)] { shopper->Act(); });
}
