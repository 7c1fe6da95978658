#pragma once

#include <string>

inline namespace VelmoraExtensions {

/// An amount as the player reads it: "7.2", "999", "1.2K", "330pp". From 1000 on, digits are cut and not rounded.
std::string ToIdleNumber(double amount);

}  // namespace VelmoraExtensions
