#pragma once

// A manager is hired for one city and waits there as its candidate. Once assigned, it carries a modifier for that city
// and collects the city's income. One that has been replaced, and has no other work, is dropped at the next start.

#include <string>
#include <vector>

#include "core/components.h"
#include "economy/trading/components.h"
#include "engine/base/color.h"
#include "engine/base/containers.h"

/// A better grade has the greater value.
enum class ManagerGrade { None, Simple, Rare, Elite, Legendary };
ENUM(ManagerGrade, None, Simple, Rare, Elite, Legendary);

enum class ManagerBonusInCityType { None, CostUpgrade, Income, SpeedTransport };
ENUM(ManagerBonusInCityType, None, CostUpgrade, Income, SpeedTransport);

enum class ManagerBonusBusinessTripType { None, BasicRewardSize, AdditionalReward, ResearchPoint, BluePrints };
ENUM(ManagerBonusBusinessTripType, None, BasicRewardSize, AdditionalReward, ResearchPoint, BluePrints);

/// The layers that go with a face: `Head` is worn over it, and `Body` lies under it.
enum class VisualPartType { None, Head, Body };
ENUM(VisualPartType, None, Head, Body);

// What managers are drawn from

template <class Value>
using ByGrade = Dictionary<ManagerGrade, Value>;

/// The names and looks of one sex.
struct ManagerVisuals {
    SharedList<TextKey> firstName;
    SharedList<TextKey> lastName;
    /// The faces. A save knows each by the number in its name.
    SharedList<const Sprite*> icons;
    Dictionary<VisualPartType, SharedList<const Sprite*>> visualParts;
};
RECORD(ManagerVisuals, firstName, lastName, icons, visualParts);

struct ManagerBonusInCity {
    ManagerBonusInCityType type = ManagerBonusInCityType::None;
    TextKey caption;
    ByGrade<float> values;

    const std::string& Caption() const { return LocalizeString(caption); }
};
RECORD(ManagerBonusInCity, type, caption, values);

struct ManagerBonusBusinessTrip {
    ManagerBonusBusinessTripType type = ManagerBonusBusinessTripType::None;
    TextKey caption;
    ByGrade<float> values;

    const std::string& Caption() const { return LocalizeString(caption); }
};
RECORD(ManagerBonusBusinessTrip, type, caption, values);

/// Bonuses are shares: 0.2 is 20 %.
struct ManagersComponent {
    ManagerVisuals visualsMale;
    ManagerVisuals visualsFemale;
    /// They sum to 1.
    ByGrade<float> gradeChances;
    ByGrade<Color> iconColors;
    ByGrade<float> bonusesResearch;
    ByGrade<float> bonusesBusinessTripTime;
    SharedList<ManagerBonusInCity> bonusesInCity;
    SharedList<ManagerBonusBusinessTrip> bonusesBusinessTrip;
    /// Each hire multiplies the price by this.
    float costMultiplier = 0;
    /// In seconds.
    float autoCollectInterval = 0;

    const ManagerVisuals& Visuals(bool isMale) const { return isMale ? visualsMale : visualsFemale; }
};
COMPONENT(ManagersComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent, visualsMale, visualsFemale,
          gradeChances, iconColors, bonusesResearch, bonusesBusinessTripTime, bonusesInCity, bonusesBusinessTrip,
          costMultiplier, autoCollectInterval);

struct ManagersInfoComponent {
    /// The price of the next hire, in whichever city.
    double cost = 0;
    int lastId = 0;
};
COMPONENT(ManagersInfoComponent, Marks::None, NOT_NEGATIVE(cost), NOT_NEGATIVE(lastId));

/// On the managers entity: asks to hire a candidate in place of the city's present one. Ignored when money is short.
struct ManagerGenerateEvent {
    TradingCityType tradingCityType = TradingCityType::None;
};
COMPONENT(ManagerGenerateEvent, Marks::EventComponent, tradingCityType);
TAG(ManagersCostChangedEvent, Marks::EventComponent);

// One manager

/// A save holds only the sprite's name; the sprite is found again at start.
struct VisualPart {
    VisualPartType visualPartType = VisualPartType::None;
    std::string visualPartName;
    const Sprite* visualPart = nullptr;
};
RECORD(VisualPart, visualPartType, visualPartName, TRANSIENT(visualPart));

/// The name stays in the language of the hire. The colour and the captions are taken from the tables at each start.
struct ManagerComponent {
    int id = 0;
    bool isMale = false;
    std::string name;
    Color iconColor;
    VisualPart icon;
    std::vector<VisualPart> visualParts;
    ManagerGrade grade = ManagerGrade::None;
    double bonusResearchValue = 0;
    ManagerBonusInCityType bonusInCityType = ManagerBonusInCityType::None;
    std::string bonusInCityCaption;
    double bonusInCityValue = 0;
    ManagerBonusBusinessTripType bonusBusinessTripType = ManagerBonusBusinessTripType::None;
    std::string bonusBusinessTripCaption;
    double bonusBusinessTripValue = 0;
    double bonusBusinessTripTime = 0;
};
COMPONENT(ManagerComponent, Marks::IdentifierMainComponent, id, isMale, name, TRANSIENT(iconColor), icon, visualParts,
          grade, bonusResearchValue, bonusInCityType, TRANSIENT(bonusInCityCaption), bonusInCityValue,
          bonusBusinessTripType, TRANSIENT(bonusBusinessTripCaption), bonusBusinessTripValue, bonusBusinessTripTime);

/// Hired, and not yet assigned.
TAG(ManagerNewState, Marks::None);
TAG(ManagerAssignedInCityState, Marks::None);
TAG(ManagerAssignedResearchState, Marks::None);
TAG(ManagerAssignedBusinessTripState, Marks::None);

/// Asks to put the manager in charge of its city, in place of the one who is.
TAG(ManagerAssignInCityEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(ManagerUnassignInCityEvent, Marks::EventComponent);
TAG(ManagerAssignResearchEvent, Marks::EventComponent);
TAG(ManagerUnassignResearchEvent, Marks::EventComponent);
