#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline namespace VelmoraExtensions {

/// An amount as the player reads it: "7.2", "999", "1.2K", "330pp". From 1000 on, digits are cut and not rounded.
std::string ToIdleNumber(double amount);

/// "1.2k", "35.0kk", "2.5kkk": the tenths are cut. Up to 1000, the plain number.
std::string NumberToStringKKK(std::int64_t value);

}  // namespace VelmoraExtensions

/// Two short amounts as a range, "2.2–4.4B" or "999K–1.9M": a suffix that both ends share is written once, at the end,
/// so that the range takes little more room than one amount.
std::string AmountRangeText(std::string_view low, std::string_view high);

/// Not an overload of the other, so that a float never gets this form by accident.
namespace SinglePrecision {

/// With the suffixes k, m, b, t and q, each from just above its power of a thousand. Whole numbers are rounded.
std::string ToIdleNumber(float amount);

}  // namespace SinglePrecision
