#pragma once

// What the importers of the earlier edition's save share. That edition wrote a pair, a triple or a quadruple as an
// object with the members "Item1", "Item2" and so on, and nested its records as JSON texts.

#include <functional>
#include <string_view>

#include "engine/ecs/system.h"
#include "engine/reflect/data_reader.h"
#include "persistence/save/components.h"

/// Parses `text` and hands it to `read`. What is unreadable is logged and skipped, so `read` must take all that it
/// needs before it changes anything.
void ReadOrSkip(std::string_view text, const std::function<void(const DataReader&)>& read);

/// Whether the key holds `word` and has at most that many characters.
bool KeyMatches(std::string_view key, std::string_view word, std::size_t longest = std::string_view::npos);

/// An init system that is shown every element of a save that has been found.
class Importer : public IInitSystem {
public:
    void Init() final {
        for (auto [entity, save] : found) {
            for (const VRKOldSavedElement& element : save.savedElements) Import(element.key, element.jsonString);
            Finish();
        }
    }

private:
    virtual void Import(const std::string& key, const std::string& text) = 0;
    virtual void Finish() {}

    EntityFilter<VRKOldSaveFoundedEvent> found{this};
};
