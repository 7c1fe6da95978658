/*
 * Holds the game's settings as data assets, and two ways to reach them from code. `DataContainer`
 * is the single asset that leads to the save settings; `GlobalDataContainer` is a behaviour in the
 * scene that leads to the captions. Assets refer to each other by plain pointers that start as
 * null, so what must be set is checked in `Link` or at first use.
 */
#pragma once

#include <string>

#include "core/config/localization.h"
#include "core/helpers/singletons.h"
#include "engine/data/asset.h"

class SaveConfig final : public DataAsset {
    FIELDS(SaveConfig, DataAsset, maxSnapshotsAmount, saveKey);

    int MaxSnapshotsAmount() const { return maxSnapshotsAmount; }
    /// The key of the local save in the key-value store.
    const std::string& SaveKey() const { return saveKey; }

    // Refuses the defaults below: the amount must be at least 1 and the key must not be empty.
    void Link(const Assets& assets) override;

private:
    int maxSnapshotsAmount = 0;
    std::string saveKey;
};

enum class SavingType { KeyValueStore, JsonFile };
// Repeats the enumerators, so a new one has to be added in both lists.
ENUM(SavingType, KeyValueStore, JsonFile);

/// Where an authoring tool would put a save. The game itself always uses the key-value store.
class EditorSaveConfig final : public DataAsset {
    FIELDS(EditorSaveConfig, DataAsset, savingType, savingPath, fileNameExtention);

    ::SavingType SavingType() const { return savingType; }
    const std::string& SavingPath() const { return savingPath; }
    const std::string& FileNameExtention() const { return fileNameExtention; }

private:
    ::SavingType savingType = ::SavingType::KeyValueStore;
    std::string savingPath;
    std::string fileNameExtention;
};

class EditorDataContainer final : public DataAsset {
    FIELDS(EditorDataContainer, DataAsset, editorSaveConfig);

    const EditorSaveConfig* editorSaveConfig = nullptr;
};

class DataContainer final : public AssetSingleton<DataContainer> {
    FIELDS(DataContainer, DataAsset, saveConfig, editorDataContainer);

    // Demands `saveConfig`, and that no second container exists.
    void Link(const Assets& assets) override;

    // Not null once `Link` has passed; `LocalSave` follows it without a test each time it needs
    // the key.
    const SaveConfig* saveConfig = nullptr;
    /// Optional.
    const EditorDataContainer* editorDataContainer = nullptr;
};

/// The captions of the units of time.
class LocalizationConfig final : public DataAsset {
    FIELDS(LocalizationConfig, DataAsset, secondsShort, secondsMedium, minutesShort, minutesMedium, hoursShort,
           hoursMedium, daysShort);

    // Each getter looks its phrase up anew at every call, so keep the getter's result no longer
    // than needed: after a change of language, only a new call gives the new text.
    const std::string& SecondsShort() const { return LocalizeString(secondsShort); }
    const std::string& SecondsMedium() const { return LocalizeString(secondsMedium); }
    const std::string& MinutesShort() const { return LocalizeString(minutesShort); }
    const std::string& MinutesMedium() const { return LocalizeString(minutesMedium); }
    const std::string& HoursShort() const { return LocalizeString(hoursShort); }
    const std::string& HoursMedium() const { return LocalizeString(hoursMedium); }
    const std::string& DaysShort() const { return LocalizeString(daysShort); }

private:
    // Keys of phrases, not texts to show.
    TextKey secondsShort;
    TextKey secondsMedium;
    TextKey minutesShort;
    TextKey minutesMedium;
    TextKey hoursShort;
    TextKey hoursMedium;
    TextKey daysShort;
};

class GlobalDataContainer final : public SceneSingleton<GlobalDataContainer> {
    BEHAVIOUR(GlobalDataContainer, SceneSingleton<GlobalDataContainer>, localizationConfig);

    /// The captions of the scene's container. Throws when it has none.
    static const LocalizationConfig& Captions();

    // Set by the scene. Null is found only when `Captions` is called, not at loading.
    const LocalizationConfig* localizationConfig = nullptr;
};
