#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// For an import of translations that keeps an object per phrase under one root.
class LocalizationLoader final : public Behaviour {
    BEHAVIOUR(LocalizationLoader, Behaviour, localizationRoot);

    struct LanguageCell {
        std::string language;
        std::string text;
    };

    /// A row of a translation table.
    struct LocalizationCell {
        /// The phrase's key.
        std::string tag;
        std::vector<LanguageCell> cells;
    };

    /// Destroys the root's children at once, the last first.
    void RemoveAllTranslations() {
        while (!localizationRoot->Children().empty()) localizationRoot->Children().back()->Destroy();
    }

    /// Nothing is imported at run time: the engine reads its phrases from data/text/.
    void LocalLocalization() {}

    Ref<SceneObject> localizationRoot;
};
RECORD(LocalizationLoader::LanguageCell, language, text);
RECORD(LocalizationLoader::LocalizationCell, tag, cells);
