#pragma once

#include <functional>

/// Copies of what was found damaged are numbered from 1 up, oldest first, and only the newest few are kept, so that
/// something damaged anew at every start can never fill the disk.
inline constexpr int keptCopies = 3;

/// What copy number n holds, told of a new copy that is to be kept.
enum class HeldCopy { None, Same, Other };

/// Where a new copy goes.
struct CopyPlace {
    int number = 1;
    /// Copy `number` holds the same already: nothing is to be written.
    bool held = false;
    /// How many copies there are, from 1 up without a gap.
    int count = 0;
};

/// `held(n)` tells what copy n holds.
CopyPlace PlaceCopy(const std::function<HeldCopy(int number)>& held);

/// Frees `place.number` where all numbers are taken: the oldest copies are dropped, `move(from, 0)`, and the newest
/// moved down, `move(from, to)`.
void MakeRoomForCopy(const CopyPlace& place, const std::function<void(int from, int to)>& move);
