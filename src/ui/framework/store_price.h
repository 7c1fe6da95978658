#pragma once

#include <string>

#include "engine/ecs/entity.h"

/// The price of an entity with `ProductIdComponent`: as the store words it, or else the catalogue's, in dollars.
std::string StorePriceText(EntityHandle product);
std::string StorePriceText(const std::string& productId);
/// The name under which the store sells an entity with `ProductIdComponent`, as its purchase sheet shows it.
std::string StoreTitleText(EntityHandle product);
