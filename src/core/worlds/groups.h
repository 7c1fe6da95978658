/*
 * Declares the keys under which systems are registered. SystemRegistry::Add stores the
 * enumeration's type info and the integer value in a SystemGroupKey, and GetSystemGroups makes one
 * group for each value it finds in enumValues. The integers double as sort keys, so moving an
 * enumerator changes when its systems run. A system whose enumeration is not handed to
 * GetSystemGroups is left out without an error.
 */
#pragma once

// Each value of these enumerations is a group of systems. A controller runs the enumerations in the order of its
// `IncludedSystemGroups`, and the values of each in ascending order.

#include "engine/reflect/reflect.h"

// Groups of the global world

enum class GlobalSystemGroupType { Default, Server, LoadingSystem, UI };
// Keep this list in step with the declaration: groups are made from the reflected values, and a
// system filed under a value that is absent there finds no group.
ENUM(GlobalSystemGroupType, Default, Server, LoadingSystem, UI);

enum class GameServicesSystemGroupType { Default, CloudSave, Base };
ENUM(GameServicesSystemGroupType, Default, CloudSave, Base);

enum class DeviceLoadSystemGroupsType { Default };
ENUM(DeviceLoadSystemGroupsType, Default);

// Groups of the region world

enum class EngineSystemGroupType { Default, Lifecycle, Input };
ENUM(EngineSystemGroupType, Default, Lifecycle, Input);

// Sound is 2 and Music is 4, not 3. The gap does no harm, because a group is made only for a
// listed value and sorting asks only which value is smaller.
enum class AudioSystemGroupType { Default, Audio, Sound, Music = 4 };
ENUM(AudioSystemGroupType, Default, Audio, Sound, Music);

enum class AnalyticsSystemGroupType { Default };
ENUM(AnalyticsSystemGroupType, Default);

// The values resemble bit flags but cannot be combined: SystemGroupKey compares the whole integer,
// so 3 would match neither Advertising (1) nor MobileServices (2).
enum class ServiceSystemGroupType { Default, Advertising, MobileServices, TouchInput = 4, IAP = 8, Web = 32 };
ENUM(ServiceSystemGroupType, Default, Advertising, MobileServices, TouchInput, IAP, Web);

// Counted from Default = 0, Modifiers is 3 and Boosts is 10, so the run list of Modifiers comes
// before that of Boosts. A system of Boosts marked Handler still runs after the run list of View
// (22).
enum class SystemsGroupsType {
    Default,
    Tutorial,
    Offline,
    Modifiers,
    TradingSystem,
    CityBuilder,
    SpecialProject,
    DailyRewards,
    Roulette,
    Buff,
    Boosts,
    InteractiveObjects,
    Shop,
    Drop,
    RewardsServices,
    RewardsBase,
    Rewards,
    Research,
    Collectables,
    Managers,
    BusinessTrips,
    Global,
    View
};
ENUM(SystemsGroupsType, Default, Tutorial, Offline, Modifiers, TradingSystem, CityBuilder, SpecialProject, DailyRewards,
     Roulette, Buff, Boosts, InteractiveObjects, Shop, Drop, RewardsServices, RewardsBase, Rewards, Research,
     Collectables, Managers, BusinessTrips, Global, View);

enum class CommunitySystemGroupType { Default, Channel };
ENUM(CommunitySystemGroupType, Default, Channel);

enum class SavingSystemGroupsType { Default };
ENUM(SavingSystemGroupsType, Default);

enum class RemoteSaveSystemGroupsType { Default, SaveSystem };
ENUM(RemoteSaveSystemGroupsType, Default, SaveSystem);

enum class DeviceSaveSystemGroupsType { Default, SaveSystem };
ENUM(DeviceSaveSystemGroupsType, Default, SaveSystem);

enum class LoadingSystemGroupsType { Default, GameLoading, CityBuilder, Collectables, Sound };
ENUM(LoadingSystemGroupsType, Default, GameLoading, CityBuilder, Collectables, Sound);

enum class SaveLoadAdapterSystemGroupType { Default, VRK_Old };
ENUM(SaveLoadAdapterSystemGroupType, Default, VRK_Old);

enum class UISystemGroupType { Default, CityBuilderScreen, MainMenuScreen, WorldUI = 4, UI = 8, BaseUI = 16 };
ENUM(UISystemGroupType, Default, CityBuilderScreen, MainMenuScreen, WorldUI, UI, BaseUI);

// Groups of both worlds: each world has its own instance of their systems

enum class AnalyticServiceSystemGroupType { Default };
ENUM(AnalyticServiceSystemGroupType, Default);

enum class UIBaseSystemGroupType { Default };
ENUM(UIBaseSystemGroupType, Default);

enum class LastSystemGroupsType { Default };
ENUM(LastSystemGroupsType, Default);

// Groups that neither world includes

enum class EditorUISystem { Default };
ENUM(EditorUISystem, Default);

enum class IOSGameServicesSystemGroupType { Default, CloudSave };
ENUM(IOSGameServicesSystemGroupType, Default, CloudSave);

enum class ViewSystemGroup { Default };
ENUM(ViewSystemGroup, Default);

enum class EditorSaveSystemGroupsType { Default, SaveSystem };
ENUM(EditorSaveSystemGroupsType, Default, SaveSystem);

enum class EditorLoadSystemGroupsType { Default };
ENUM(EditorLoadSystemGroupsType, Default);
