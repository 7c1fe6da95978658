#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/random.h"

inline namespace ArrayExtensions {

/// A uniformly drawn element. An empty list gives the default value, and draws nothing.
template <class List>
std::ranges::range_value_t<List> RandomElement(const List& list, Random& random) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <class List, class T>
bool HasElement(const List& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// `amount` distinct elements. Nothing when the list is too short, or a draw keeps hitting elements already taken.
template <class List>
std::optional<std::vector<std::ranges::range_value_t<List>>> RandomElements(const List& list, std::size_t amount,
                                                                            Random& random) {
    if (list.size() < amount) return std::nullopt;
    std::vector<std::ranges::range_value_t<List>> taken;
    for (std::size_t redraws = 0; taken.size() < amount;) {
        auto element = RandomElement(list, random);
        if (!HasElement(taken, element)) {
            taken.push_back(std::move(element));
            redraws = 0;
        } else if (++redraws > list.size()) {
            return std::nullopt;
        }
    }
    return taken;
}

template <class List>
void Shuffle(List& list, Random& random) {
    for (auto count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[random.Range(0, count)]);
    }
}

}  // namespace ArrayExtensions

inline namespace VelmoraExtensions {

/// A uniformly drawn element of a list that must not be empty.
template <class List>
const auto& GetRandomObj(const List& list, Random& random) {
    Require(!list.empty(), "Cannot draw from an empty list");
    return list[random.Range(0, static_cast<int>(list.size()))];
}

/// Draws each element with a chance in proportion to the weight at its index.
template <class List>
const auto& GetRandomObjByWeight(const List& list, std::span<const float> weights, Random& random) {
    Require(!list.empty() && list.size() >= weights.size(), "The list is empty or shorter than its weights");
    float rest = random.Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    for (std::size_t index = 0; index < weights.size(); ++index) {
        rest -= weights[index];
        if (rest <= 0) return list[index];
    }
    return list[0];
}

}  // namespace VelmoraExtensions
