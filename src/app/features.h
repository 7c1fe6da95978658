#pragma once

#include "core/catalog.h"

/// Every system, behaviour, asset class and data check of the game, with the systems in their order.
Catalog MakeCatalog();
