// Loading. The global world reads the local save as one of its sources; the region world then merges the chosen save
// into the entities that its presets have made. Whatever is damaged is left out, and the text is kept beside the save;
// a component of a type that this version no longer has is left out too, from a save that is sound.

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "core/catalog.h"
#include "core/handover/local_save.h"
#include "core/helpers/data_faults.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "entities/identifiers.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/save/components.h"
#include "persistence/save/restored_values.h"

namespace {

class DeviceLoadingInitSystem final : public IInitSystem {
public:
    void Init() override {
        LocalSave& local = LocalSave::Of(*engine);
        for (const EntityHandle source : sources) {
            source.Remove<SaveLoadingState>();
            const std::string text = local.Read();
            if (text.empty()) continue;
            try {
                std::string damage;
                source.Set(SaveDataComponent{FromSaveText(text, &damage)});
                if (!damage.empty()) local.KeepDamagedCopy(damage);
            } catch (const DataError& error) {
                local.KeepDamagedCopy(error.what());
            }
        }
    }

private:
    EntityFilter<LocalSaveComponent> sources{this};
    Injected<Engine> engine{this};
};

/// Whether a load takes the value of this type from the save.
bool IsRestored(const ComponentType& type) {
    return !type.marks.Has(Marks::SharedDataComponent | Marks::EventComponent | Marks::UnSavableComponent) &&
           &type != &componentType<UnSavableEntityComponent>;
}

/// A named value or, where every name stands for one bit, a set of them.
bool IsEnumValue(const TypeInfo& type, int number) {
    if (number == 0 || !type.EnumName(number).empty()) return true;
    unsigned flags = 0;
    for (const EnumValue& named : type.enumValues) {
        if (std::popcount(static_cast<unsigned>(named.value)) > 1) return false;
        flags |= named.value;
    }
    return std::popcount(flags) > 2 && (number & ~flags) == 0;
}

/// Systems switch over enumerations and index tables with them, so a number without a meaning must not reach them.
void RequireKnownEnumValues(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Enum) {
        int number = 0;
        std::memcpy(&number, value, sizeof number);
        if (!IsEnumValue(type, number)) throw DataError("", "", fmt::format("{} has no value {}", type.name, number));
    }
    for (const FieldInfo& field : type.fields) RequireKnownEnumValues(field.type(), FieldOf(value, field));
    for (std::size_t index = 0; type.elements.type && index < type.elements.size(value); ++index) {
        RequireKnownEnumValues(type.elements.type(), type.elements.at(value, index));
    }
}

/// A saved entity whose component texts have been read back.
struct LoadedEntity {
    ComponentList components;
    /// Why a component of it was left out, if one was: damaged beyond reading, of a type whose name in the table is
    /// damaged, or read as a second of a type. The systems rely on what an entity of each kind always has, so such an
    /// entity may only complete one that the presets made, never stand on its own.
    std::string loss;
    /// How many of its components were left out whatever their type was: one whose name this version does not have,
    /// whose name is damaged, or whose index is. Any of them may have been what identified the entity.
    int unknownParts = 0;
    /// The types of those left out for a damaged text.
    std::vector<const ComponentType*> lostTypes;

    bool LostAny() const { return unknownParts > 0 || !lostTypes.empty(); }
    bool Holds(const ComponentType& type) const {
        return std::ranges::any_of(components, [&type](const ComponentValue& value) { return &value.Type() == &type; });
    }
};

class SaveReader {
public:
    SaveReader(const SaveTypes& table, const Assets& assets) : table(table), source{.isSave = true, .assets = &assets} {
        if (!table.types) return;
        for (const std::string& name : *table.types) types.push_back(ComponentTypeRegistry::FindByFullName(name));
    }

    LoadedEntity Read(const SaveEntity& saved) {
        if (saved.components.empty()) NoteDamage("an entity has no components");
        LoadedEntity loaded;
        for (const SaveComponent& component : saved.components) {
            if (component.typeIndex < 0 || component.typeIndex >= std::ssize(types)) {
                NoteDamage(fmt::format("there is no type {}", component.typeIndex));
                loaded.loss = "a component of an unknown type";
                ++loaded.unknownParts;
                continue;
            }
            const ComponentTypeEntry* entry = types[component.typeIndex];
            if (!entry) {
                const std::string& name = (*table.types)[component.typeIndex];
                // Renaming or removing a type is part of a release, and the systems of the new one do without it.
                // A name that no type could have is damage, and the part that it stood for is lost.
                if (IsTypeName(name)) {
                    if (retired.insert(name).second) Log::Warning("[SAVE] There is no type {}: it is left out", name);
                    NoteLeftOut(fmt::format("there is no type {}", name));
                } else {
                    NoteDamage(fmt::format("the type name \"{}\" is damaged", name));
                    loaded.loss = fmt::format("a component of the unknown type \"{}\"", name);
                }
                ++loaded.unknownParts;
                continue;
            }
            // A damaged index may name a type that the entity holds already, or one without a value, which is saved
            // as "{}": either way the component that it stood for is lost.
            const auto isOfType = [entry](const ComponentValue& value) { return &value.Type() == entry->type; };
            if (std::ranges::any_of(loaded.components, isOfType) || (entry->type->IsTag() && HoldsFields(component))) {
                NoteDamage(fmt::format("an entity has a component that reads as its {}", entry->Name()));
                loaded.loss = fmt::format("a component that reads as its {}", entry->Name());
                ++loaded.unknownParts;
                continue;
            }
            if (ComponentValue value = ReadValue(*entry, component.value)) {
                loaded.components.push_back(std::move(value));
            } else if (entry->type->marks.Has(Marks::IdentifierComponent)) {
                return {};  // The rest would pass for another entity, or stay in the world as a nameless twin.
            } else {
                loaded.loss = fmt::format("its {}", entry->Name());
                loaded.lostTypes.push_back(entry->type);
            }
        }
        // No entity is two things at once; such a one would be merged into whichever its last main identifier names.
        const auto isMain = [](const ComponentValue& value) {
            return value.Type().marks.Has(Marks::IdentifierMainComponent);
        };
        if (std::ranges::count_if(loaded.components, isMain) > 1) {
            NoteDamage("an entity has two main identifiers");
            return {};
        }
        return loaded;
    }

    /// What was first found wrong; empty for a sound save.
    const std::string& Damage() const { return damage; }

    void NoteDamage(std::string reason) {
        if (damage.empty()) damage = std::move(reason);
    }

    /// What was first left out of a save that is not damaged; empty when everything was restored.
    const std::string& LeftOut() const { return leftOut; }

    void NoteLeftOut(std::string reason) {
        if (leftOut.empty()) leftOut = std::move(reason);
    }

private:
    /// Namespaces and a type, joined by points: "Components.MoneyComponent".
    static bool IsTypeName(std::string_view name) {
        const auto isPart = [](std::string_view part) {
            const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
            const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
            return !part.empty() && isLetter(part.front()) &&
                   std::ranges::all_of(part, [&](char c) { return isLetter(c) || isDigit(c); });
        };
        const std::size_t last = name.rfind('.');
        if (last == std::string_view::npos) return false;
        for (std::size_t begin = 0; begin <= last;) {
            const std::size_t end = name.find('.', begin);
            if (!isPart(name.substr(begin, end - begin))) return false;
            begin = end + 1;
        }
        return isPart(name.substr(last + 1));
    }

    static bool HoldsFields(const SaveComponent& component) {
        try {
            const Json json = ParseJson(component.value);
            return json.is_object() && !json.empty();
        } catch (const std::exception&) {
            return false;  // A damaged text of a type without a value loses nothing.
        }
    }

    /// Empty when the value is lost. A component that a save holds only for its type loses nothing with a damaged text.
    ComponentValue ReadValue(const ComponentTypeEntry& entry, const std::string& text) {
        ComponentValue value(*entry.type);
        const bool hasValue = IsRestored(*entry.type) && !entry.type->IsTag();
        try {
            const Json json = ParseJson(text);
            if (hasValue) {
                DataReader(json, source).Read(entry.fields(), value.Record());
                RequireKnownEnumValues(entry.fields(), value.Record());
            }
        } catch (const std::exception& error) {
            NoteDamage(fmt::format("{}: {}", entry.Name(), error.what()));
            if (hasValue) return {};
        }
        return value;
    }

    const SaveTypes& table;
    DataSource source;
    /// By type index; null for a name that this version does not know.
    std::vector<const ComponentTypeEntry*> types;
    /// The names of types that this version no longer has, each logged once.
    std::set<std::string, std::less<>> retired;
    std::string damage;
    std::string leftOut;
};

/// The kinds of entity that the game makes while it is played, as the restore can know them from the presets. An entity
/// of the save that matches none of those that the presets made at the start is made anew only as a whole of one of
/// these kinds: a half one, such as a catalogue building without its buff, would stop the systems that rely on what
/// its kind always has, and a stray part of the presets' entities, such as a second wallet, would be saved again and
/// again.
class KindsMadeInPlay {
public:
    explicit KindsMadeInPlay(const Assets& assets) {
        std::set<const EntityPreset*> archetypes;
        const std::vector<const EntityPreset*> presets = assets.All<EntityPreset>();
        for (const EntityPreset* preset : presets) {
            if (preset->archetype) archetypes.insert(preset->archetype);
        }
        for (const EntityPreset* preset : presets) {
            Template made;
            bool savable = true;
            for (const ComponentValue& value : preset->Components()) {
                const ComponentType& type = value.Type();
                onPresets.insert(&type);
                if (type.marks.Has(Marks::IdentifierMainComponent)) made.main = &type;
                if (&type == &componentType<UnSavableEntityComponent>) savable = false;
                if (!type.marks.Has(Marks::UnSavableComponent | Marks::EventComponent | Marks::RemoveInLoading)) {
                    made.saved.push_back(&type);
                }
            }
            if (made.main) presetMains.insert(made.main);
            // What a preset makes at the start is matched by its identifiers, and an archetype is never made alone;
            // the others are what the game makes of them in play.
            if (savable && !made.saved.empty() && !preset->AutoInit() && !archetypes.contains(preset)) {
                templates.push_back(std::move(made));
            }
        }
    }

    /// Whether `loaded`, which matches no entity of the presets, is whole of a kind that the game makes in play: of a
    /// preset that it makes in play, with each part of it that a save holds; or, of a kind that no preset has, one
    /// that the systems alone make, with a part that no preset has either.
    bool Holds(const LoadedEntity& loaded) const {
        const ComponentType* main = nullptr;
        for (const ComponentValue& value : loaded.components) {
            if (value.Type().marks.Has(Marks::IdentifierMainComponent)) main = &value.Type();
        }
        const bool whole = std::ranges::any_of(templates, [&](const Template& made) {
            return made.main == main &&
                   std::ranges::all_of(made.saved, [&](const ComponentType* type) { return loaded.Holds(*type); });
        });
        if (whole) return true;
        if (main && presetMains.contains(main)) return false;
        return std::ranges::any_of(loaded.components,
                                   [this](const ComponentValue& value) { return !onPresets.contains(&value.Type()); });
    }

private:
    struct Template {
        const ComponentType* main = nullptr;
        std::vector<const ComponentType*> saved;
    };

    std::vector<Template> templates;
    std::set<const ComponentType*> onPresets;
    std::set<const ComponentType*> presetMains;
};

/// Runs before the features' own load systems, which relink what a save does not hold.
class EcsWorldLoadingInitSystem final : public IInitSystem {
public:
    void Init() override {
        if (saves.Empty()) return;
        const EntityHandle carrier = saves.Entity(0);
        carrier.Set<DestroyEntityEvent>();
        const SaveGame& save = carrier.Get<SaveDataComponent>().data.snapshot;

        // Only these can be matched: two pending rewards may well look alike, and must stay two.
        std::vector<Candidate> existing;
        for (const EntityHandle entity : World().Entities()) existing.push_back(Candidate::Of(entity));

        SaveReader reader(save.types, engine->assets);
        const KindsMadeInPlay kinds(engine->assets);
        std::vector<LoadedEntity> loaded;
        loaded.reserve(save.world.entities.size());
        for (const SaveEntity& saved : save.world.entities) loaded.push_back(reader.Read(saved));
        // An entity that lost a part of its identity may still be the one that the presets made, but never one that
        // the save holds whole as well.
        std::vector<Candidate*> matches;
        for (const LoadedEntity& entity : loaded) {
            const EntityIdentity identity(entity.components);
            const auto match = std::ranges::find_if(
                existing, [&](const Candidate& other) { return identity.Matches(other.identity); });
            matches.push_back(match != existing.end() ? &*match : nullptr);
            if (match != existing.end()) match->claimed = true;
        }
        std::vector<std::string> valueFaults;
        for (std::size_t index = 0; index < loaded.size(); ++index) {
            Restore(loaded[index], matches[index], existing, kinds, reader, valueFaults);
        }
        for (const std::string& fault : valueFaults) ReportDataFault(*engine, "[SAVE] " + fault);
        if (!valueFaults.empty()) reader.NoteDamage(valueFaults.front());
        if (!reader.Damage().empty()) {
            LocalSave::Of(*engine).KeepDamagedCopy(reader.Damage());
        } else if (!reader.LeftOut().empty()) {
            LocalSave::Of(*engine).KeepCopyOfWhatIsLeftOut(reader.LeftOut());
        }
    }

private:
    struct Candidate {
        EntityHandle entity;
        EntityIdentity identity;
        /// The types of its components that a save of it would hold, but for those that a load may remove.
        std::vector<const ComponentType*> savedTypes;
        bool savable = true;
        /// A saved entity with the whole of its identity is restored into it.
        bool claimed = false;

        static Candidate Of(EntityHandle entity) {
            Candidate candidate{entity, EntityIdentity(entity), {}};
            for (const ComponentType* type : entity.ComponentTypes()) {
                if (type == &componentType<UnSavableEntityComponent>) candidate.savable = false;
                const Marks left = Marks::UnSavableComponent | Marks::EventComponent | Marks::RemoveInLoading;
                if (!type->marks.Has(left)) candidate.savedTypes.push_back(type);
            }
            return candidate;
        }
    };

    /// Whether `loaded`, which lost parts, may have been `whole` when it was saved: all that is left of its identity
    /// agrees, and each part that `whole` would have saved is there or among those lost.
    static bool MayBe(const LoadedEntity& loaded, const EntityIdentity& identity, const Candidate& whole) {
        if (!whole.savable || !whole.identity.HasMainIdentifier() || !identity.MayBePartOf(whole.identity)) {
            return false;
        }
        int unexplained = 0;
        for (const ComponentType* type : whole.savedTypes) {
            if (!loaded.Holds(*type) && std::ranges::find(loaded.lostTypes, type) == loaded.lostTypes.end()) {
                ++unexplained;
            }
        }
        return unexplained <= loaded.unknownParts;
    }

    /// The one entity of the presets that `loaded`, which lost parts, can only have been. Null when it may be none of
    /// them; and null, with the reason in `why`, when it may be several, or only one that the save holds whole.
    static Candidate* OnlyPlace(const LoadedEntity& loaded, std::vector<Candidate>& existing, std::string& why) {
        const EntityIdentity identity(loaded.components);
        Candidate* free = nullptr;
        int fits = 0;
        int freeFits = 0;
        for (Candidate& candidate : existing) {
            if (!MayBe(loaded, identity, candidate)) continue;
            ++fits;
            if (candidate.claimed) continue;
            ++freeFits;
            free = &candidate;
        }
        if (freeFits == 1) return free;
        const auto main = std::ranges::find_if(loaded.components, [](const ComponentValue& value) {
            return value.Type().marks.Has(Marks::IdentifierMainComponent);
        });
        const std::string kind = main != loaded.components.end() ? fmt::format("A saved {}", main->Type().name)
                                                                 : std::string("A saved entity");
        const std::string lost =
            loaded.loss.empty() ? std::string("a component of a type that this version does not have") : loaded.loss;
        if (freeFits > 1) {
            why = fmt::format("{} that lost {} may be any of {} entities, and is left out", kind, lost, freeFits);
        } else if (fits > 0) {
            why =
                fmt::format("{} that lost {} is left out: the entity that it may be is in the save whole", kind, lost);
        }
        return nullptr;
    }

    void Restore(const LoadedEntity& loaded, Candidate* match, std::vector<Candidate>& existing,
                 const KindsMadeInPlay& kinds, SaveReader& reader, std::vector<std::string>& valueFaults) const {
        if (!match && loaded.LostAny()) {
            std::string why;
            match = OnlyPlace(loaded, existing, why);
            if (match) {
                match->claimed = true;
            } else if (!why.empty()) {
                // Made anew, it would stand beside that entity as its twin, or without a part that its kind has.
                if (logged.insert(why).second) Log::Warning("[SAVE] {}", why);
                reader.NoteLeftOut(why);
                return;
            }
        }
        EntityHandle entity = match ? match->entity : EntityHandle::Null;
        if (entity.IsNull() && !loaded.loss.empty()) {
            reader.NoteDamage(fmt::format("an entity that lost {} is left out", loaded.loss));
            return;
        }
        if (!match && !loaded.components.empty() && !kinds.Holds(loaded)) {
            const std::string why = fmt::format(
                "A saved {} matches no entity of the presets, and is not whole of any kind "
                "that the game makes: it is left out",
                KindOf(loaded));
            if (logged.insert(why).second) Log::Warning("[SAVE] {}", why);
            reader.NoteLeftOut(why);
            return;
        }
        // One that the presets made and that lost a part takes back only what the presets gave it: what the game
        // added later comes in sets, such as a running trip and its timer, and one part alone would stop the systems.
        const bool onlyOwn = !loaded.loss.empty();
        for (const ComponentValue& value : loaded.components) {
            if (!IsRestored(value.Type())) continue;
            if (onlyOwn && !entity.Has(value.Type())) continue;
            if (entity.IsNull()) entity = World().CreateEntity();
            AddComponent(entity, InRange(entity, value, valueFaults));
        }
        if (match) RemoveWhatTheSaveLacks(entity, loaded);
    }

    /// Its main identifier's type, or the types that it holds.
    static std::string KindOf(const LoadedEntity& loaded) {
        std::string types;
        for (const ComponentValue& value : loaded.components) {
            if (value.Type().marks.Has(Marks::IdentifierMainComponent)) return std::string(value.Type().name);
            types += types.empty() ? "" : "+";
            types += value.Type().name;
        }
        return fmt::format("entity of {}", types);
    }

    /// The value with each number that the game could not have made replaced by what the presets gave the entity.
    static ComponentValue InRange(EntityHandle entity, const ComponentValue& saved, std::vector<std::string>& faults) {
        ComponentValue value = saved;
        const ComponentType& type = value.Type();
        if (type.IsTag()) return value;
        const ComponentValue defaults(type);
        KeepValuesInRange(type, value.Record(), entity.Has(type) ? entity.Get(type) : defaults.Record(), faults,
                          BoundsOn(entity));
        return value;
    }

    static void RemoveWhatTheSaveLacks(EntityHandle entity, const LoadedEntity& loaded) {
        for (const ComponentValue& own : GetComponents(entity)) {
            const ComponentType& type = own.Type();
            if (!type.marks.Has(Marks::RemoveInLoading) || type.marks.Has(Marks::EventComponent)) continue;
            if (!loaded.Holds(type)) UnsetComponent(entity, own);
        }
    }

    EntityFilter<SaveDataComponent> saves{this};
    Injected<Engine> engine{this};
    /// Each reason for leaving an entity out, logged once.
    mutable std::set<std::string, std::less<>> logged;
};

/// Without the source the game would start anew every time, and save over the player's progress.
void CheckLocalSource(const Assets& /*assets*/, const Scene& scene) {
    const EntitiesPresetsContainer& container = *scene.FindBehaviour<GlobalController>()->presetsContainer;
    if (container.GetEntityPresetByComponent<LocalSaveComponent>(container.AutoInitPresets()).empty()) {
        container.FailData("no save would be loaded without a LocalSaveComponent");
    }
}

}  // namespace

void RegisterRestore(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckLocalSource);
    catalog.systems.Add<DeviceLoadingInitSystem>(DeviceLoadSystemGroupsType::Default);
    catalog.systems.Add<EcsWorldLoadingInitSystem>(LoadingSystemGroupsType::Default);
}
