// The dialogs that lead out of the game. The player leaves the request for a review for another day, so that it never
// holds up the dialogs that wait behind it.

#include <memory>

#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "engine/controls/controls.h"

void AddServiceMoves(Moves& moves, Driver& driver) {
    Button& later = *Hands(driver).Find("ReviewAppModal/laterButton").GetBehaviour<Button>();
    moves.push_back([&later] {
        if (!IsVisible(later.object) || !later.IsInteractable()) return;
        later.OnPointerDown();
        later.OnPointerUp(true);
    });
}
