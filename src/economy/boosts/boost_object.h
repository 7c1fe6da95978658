/*
 * Describes a boost as a data asset that offers point to, with its texts held as keys and looked
 * up at each call.
 */
#pragma once

#include <string>

#include "core/config/localization.h"
#include "engine/data/asset.h"
#include "engine/data/sprite.h"

enum class BoostType { None, Consumption, FactoryLines, TransportSpeed, ProductionTimer };
ENUM(BoostType, None, Consumption, FactoryLines, TransportSpeed, ProductionTimer);

/// One kind of boost.
class BoostObject final : public DataAsset {
    FIELDS(BoostObject, DataAsset, boostType, icon, title, description, duration, multiplier);

    const std::string& Title() const { return LocalizeString(title); }
    const std::string& Description() const { return LocalizeString(description); }

    BoostType boostType = BoostType::None;
    const Sprite* icon = nullptr;
    TextKey title;
    TextKey description;
    /// In seconds.
    float duration = 0;
    // Becomes the MultiplicativeValue of the stat's modifier on activation. CheckBoosts refuses
    // the default of 0.
    float multiplier = 0;
};
