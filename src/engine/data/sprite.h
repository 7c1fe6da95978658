#pragma once

#include "engine/data/asset.h"

/// A picture for the interface: an SVG file under icons/, named by its path from there without the extension.
class Sprite final : public DataAsset {
    FIELDS(Sprite, DataAsset);
};
