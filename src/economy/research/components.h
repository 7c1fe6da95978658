#pragma once

#include "engine/ecs/component.h"

TAG(CollectResearchPointEvent, Marks::EventComponent);
TAG(LevelUpResearchCargoEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(ResearchPointBankChangedEvent, Marks::EventComponent);
TAG(UpgradeResearchCargoEvent, Marks::EventComponent);
TAG(ResearchBoostLevelsComponent, Marks::SharedDataComponent);
TAG(ResearchCargoComponent, Marks::IdentifierMainComponent);
TAG(ResearchComponent, Marks::IdentifierMainComponent);
TAG(ResearchCostLevelsComponent, Marks::SharedDataComponent);
TAG(ResearchPointBankComponent, Marks::None);
