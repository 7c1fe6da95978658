#include "core/handover/local_save.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/config/config.h"
#include "core/worlds/controllers.h"
#include "engine/base/background_runner.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/key_value_store.h"
#include "engine/services/saved_game.h"
#include "entities/components.h"
#include "entities/operations.h"
#include "persistence/save/components.h"

namespace {

const std::string& SaveKey() {
    return DataContainer::Instance()->saveConfig->SaveKey();
}

}  // namespace

LocalSave& LocalSave::Of(Engine& engine) {
    auto& save = engine.PerGame<LocalSave>();
    save.engine = &engine;
    save.store = &engine.services.Get<IKeyValueStore>();
    return save;
}

std::string LocalSave::Read() const {
    return store->GetString(SaveKey());
}

bool LocalSave::Write(std::string text) {
    return Commit(std::move(text));
}

void LocalSave::WriteInBackground(std::string text, BackgroundRunner& runner) {
    std::optional<Flight> flight = Begin(std::move(text));
    if (!flight) return;
    // What it throws is taken by `Collect`.
    runner.Run([flushing = flight->flushing] {
        try {
            flushing->Write();
        } catch (const std::exception&) {
        }
    });
    flights.push_back(std::move(*flight));
    Land(false);
}

void LocalSave::Collect() {
    Land(false);
}

namespace {

constexpr std::string_view damagedKind = "damaged";
constexpr std::string_view replacedKind = "replaced";
constexpr std::array copyKinds{damagedKind, replacedKind};

}  // namespace

void LocalSave::KeepDamagedCopy(std::string_view reason) {
    KeepCopy(damagedKind, Log::Level::Error, fmt::format("The save is damaged: {}", reason));
}

void LocalSave::KeepCopyOfWhatIsLeftOut(std::string_view reason) {
    KeepCopy(damagedKind, Log::Level::Warning, fmt::format("This version leaves out part of the save: {}", reason));
}

void LocalSave::KeepCopyOfReplaced(std::string_view reason) {
    KeepCopy(replacedKind, Log::Level::Warning, fmt::format("The save of this device is replaced: {}", reason));
}

void LocalSave::KeepCopy(std::string_view kind, Log::Level level, std::string_view message) {
    Copy copy{kind, Read()};
    if (copy.text.empty()) return Log::Write(level, fmt::format("[SAVE] {}", message));
    const CopyPlace place = PlaceForCopy(kind, copy.text);
    const auto held = std::ranges::find_if(uncopied, [&copy](const Copy& other) { return other.text == copy.text; });
    if (place.held || held != uncopied.end()) {
        // Every part that a load leaves out is told, but the text is kept once.
        return Log::Write(level, fmt::format("[SAVE] {}. Its text is kept already", message));
    }
    Log::Write(level, fmt::format("[SAVE] {}. Its text is kept under \"{}\"", message, KeyForCopy(kind, place.number)));
    uncopied.push_back(std::move(copy));
    Commit(std::nullopt);
}

void LocalSave::Land(bool all) {
    while (!flights.empty() && (all || flights.front().flushing->Written())) {
        Flight flight = std::move(flights.front());
        flights.pop_front();
        Finish(flight);
    }
}

bool LocalSave::Finish(Flight& flight) {
    try {
        // Writes here what the runner has not come to yet, and every earlier flush with it.
        flight.flushing->Write();
    } catch (const std::exception& error) {
        Failed(error, flight);
        return false;
    }
    std::erase_if(uncopied, [&flight](const Copy& copy) {
        return std::ranges::find(flight.copied, copy) != flight.copied.end();
    });
    if (flight.saves) saveRefused = false;
    if (flight.refused) return false;
    // Other changes that are stored do not make up for the save that is not.
    if (!saveRefused) Report(nullptr);
    for (const Attachment& attachment : flight.attachments) attachment.onStored();
    return true;
}

std::optional<LocalSave::Flight> LocalSave::Begin(std::optional<std::string> newSave) {
    bool refused = false;
    if (newSave && newSave->size() > largestSave) {
        // Written, it would be refused by the next start, and taken for damage. The last save that fits stays, and
        // the player is told as of any save that is not stored.
        const std::length_error error(fmt::format("the save would take {} bytes, more than the {} that a copy may hold",
                                                  newSave->size(), largestSave));
        Log::Error("[SAVE] The save is not stored: {}", error.what());
        Report(&error);
        newSave.reset();
        refused = saveRefused = true;
    }
    const bool saves = newSave.has_value();
    Flight flight{nullptr, saves ? std::exchange(attachments, {}) : std::vector<Attachment>{}, uncopied, refused,
                  saves};
    try {
        for (const Copy& copy : uncopied) {
            const CopyPlace place = PlaceForCopy(copy.kind, copy.text);
            MakeRoomForCopy(place, [this, &copy](int from, int to) {
                if (to != 0) store->SetString(KeyForCopy(copy.kind, to), store->GetString(KeyForCopy(copy.kind, from)));
                store->DeleteKey(KeyForCopy(copy.kind, from));
            });
            if (!place.held) store->SetString(KeyForCopy(copy.kind, place.number), copy.text);
        }
        if (newSave) {
            store->SetString(SaveKey(), std::move(*newSave));
            for (const Attachment& attachment : flight.attachments) store->SetString(attachment.key, attachment.text);
        }
        flight.flushing = store->BeginFlush();
    } catch (const std::exception& error) {
        Failed(error, flight);
        return std::nullopt;
    }
    return flight;
}

void LocalSave::Failed(const std::exception& error, Flight& flight) {
    Log::Error("[SAVE] The save could not be stored on this device: {}", Engine::Explain(error));
    Report(&error);
    // The store has dropped them with the save; the next save carries them again.
    attachments.insert(attachments.begin(), std::make_move_iterator(flight.attachments.begin()),
                       std::make_move_iterator(flight.attachments.end()));
}

/// After every write in the background, so that what becomes of each is told in order.
bool LocalSave::Commit(std::optional<std::string> newSave) {
    Land(true);
    std::optional<Flight> flight = Begin(std::move(newSave));
    return flight && Finish(*flight);
}

void LocalSave::Report(const std::exception* failure) {
    if (!region) region = engine->scene.FindBehaviour<RegionController>();
    EntityWorld* world = region ? region->World() : nullptr;
    if (!world) return;
    const EntityFilter<SaveStoreNoticeComponent> notices(*world);
    EntityHandle notice = FindEntity(notices);
    if (!failure) {
        if (notice.IsValid() && notice.Has<SaveStoreFailedState>()) {
            Log::Info("[SAVE] The save is stored again");
            notice.Remove<SaveStoreFailedState>();
            notice.Remove<SaveStoreNoticeDueState>();
        }
        return;
    }
    if (!notice.IsValid()) {
        notice = world->CreateEntity();
        notice.Set<UnSavableEntityComponent>();
        notice.Set<SaveStoreNoticeComponent>();
    }
    if (notice.Has<SaveStoreFailedState>()) return;
    notice.Set(SaveStoreFailedState{dynamic_cast<const StoreFullError*>(failure) != nullptr});
    notice.Set<SaveStoreNoticeDueState>();
}

/// A text that has a copy already keeps its key, so starting again and again on one damaged save adds nothing. One
/// kept as another kind counts too: each text is kept once.
CopyPlace LocalSave::PlaceForCopy(std::string_view kind, const std::string& text) const {
    const auto holds = [this, &text](std::string_view other, int number) {
        const auto held = store->Find(KeyForCopy(other, number));
        return !held ? HeldCopy::None : *held == text ? HeldCopy::Same : HeldCopy::Other;
    };
    for (const std::string_view other : copyKinds) {
        if (other == kind) continue;
        const CopyPlace elsewhere = PlaceCopy([&](int number) { return holds(other, number); });
        if (elsewhere.held) return {1, true, 0};
    }
    return PlaceCopy([&](int number) { return holds(kind, number); });
}

std::string LocalSave::KeyForCopy(std::string_view kind, int number) {
    return fmt::format("{}.{}-{}", SaveKey(), kind, number);
}
