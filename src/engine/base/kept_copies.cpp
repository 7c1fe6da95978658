/*
 * Plans the number for a new copy and shifts the older ones through the caller's callbacks;
 * MakeRoomForCopy must run before the copy is written.
 */
#include "engine/base/kept_copies.h"

CopyPlace PlaceCopy(const std::function<HeldCopy(int number)>& held) {
    CopyPlace place;
    int same = 0;
    for (HeldCopy copy; (copy = held(place.count + 1)) != HeldCopy::None;) {
        ++place.count;
        if (copy == HeldCopy::Same && same == 0) same = place.count;
    }
    if (same != 0) return {same, true, place.count};
    place.number = place.count < keptCopies ? place.count + 1 : keptCopies;
    return place;
}

void MakeRoomForCopy(const CopyPlace& place, const std::function<void(int from, int to)>& move) {
    if (place.held || place.count < place.number) return;
    // The copies from `first` on stay, numbered from 1.
    const int first = place.count - keptCopies + 2;
    // With three copies held, first is 2: copy 1 is dropped.
    for (int number = 1; number < first; ++number) move(number, 0);
    // Going upwards, each move lands on a number just freed: 2 to 1, then 3 to 2.
    for (int number = first; number <= place.count; ++number) move(number, number - first + 1);
}
