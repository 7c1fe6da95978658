#pragma once

#include <fmt/core.h>

#include "core/components.h"
#include "economy/trading/components.h"
#include "entities/preset.h"
#include "progression/rewards/rewards.h"
#include "support/test_support.h"

/// The tests' sources are of the two types that no feature uses, so nothing else in the game answers to them.
class RewardsTest : public GameTest {
protected:
    static constexpr RewardsSourceTypeComponent ours{RewardsSourceType::Removed};
    static constexpr RewardsSourceTypeComponent theirs{RewardsSourceType::Removed2};

    /// Adds the preset `name` for the next start: a reward of that kind, with further components as JSON members.
    void AddReward(std::string_view name, std::string_view kind, std::string_view components) {
        WriteData(fmt::format("presets/test/{}.json", name),
                  fmt::format(R"({{ "{}": {{ "archetype": "reward.{}", "components": {{ {} }} }} }})", name, kind,
                              components));
    }

    /// Adds a start entity that saves hold, and that the query `source` finds.
    void AddSavedSource(std::string_view components) {
        WriteData("presets/region/test-source.json", fmt::format(R"({{ "source": {{ "autoInit": true, "components": {{
            "AnalyticsComponent": {{}}, "IdComponent": {{ "id": -7 }},
            "RewardsSourceTypeComponent": {{ "rewardsSourceType": "Removed" }}, {} }} }} }})",
                                                                 components));
    }

    const EntityPreset* Preset(std::string_view name) { return &GetEngine().assets.Get<EntityPreset>(name); }

    template <class Account>
    Account& Wallet() {
        return Find("GlobalComponent").GetOrAdd<Account>();
    }

    template <class... Events>
    void Raise(EntityHandle entity) {
        (entity.Set<Events>(), ...);
        driver.Frame();
    }

    /// How many diamonds the frame with those events pays.
    template <class... Events>
    int DiamondsFor(EntityHandle entity) {
        Wallet<DiamondsComponent>() = {};
        Raise<Events...>(entity);
        return Wallet<DiamondsComponent>().diamonds;
    }

    const std::string source = R"(IdComponent{"id":-7})";
    const std::string ourRewards = R"(RewardComponent+RewardsSourceTypeComponent{"rewardsSourceType":"Removed"})";
};
