#pragma once

#include "engine/ecs/component.h"

TAG(AnalyticsAdsSessionCount, Marks::None);
TAG(AnalyticsComponent, Marks::IdentifierMainComponent);
TAG(EventDictionaryValueComponent, Marks::None);
TAG(EventIntValueComponent, Marks::None);
TAG(EventNameComponent, Marks::None);
TAG(EventTypeComponent, Marks::None);
