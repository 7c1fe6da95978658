#pragma once

#include <atomic>
#include <future>
#include <mutex>

#include "core/components.h"
#include "core/lifecycle/components.h"
#include "engine/base/background_runner.h"
#include "entities/registry.h"
#include "persistence/save/components.h"
#include "support/test_support.h"

/// Keeps the worker thread busy for as long as it lives, so that whatever is begun meanwhile finishes late.
class HeldWorker {
public:
    explicit HeldWorker(Engine& engine) : runner(engine.services.Get<BackgroundRunner>()) {
        runner.Run([released = release.get_future().share()] { released.wait(); });
    }
    ~HeldWorker() {
        release.set_value();
        runner.WaitUntilIdle();
    }

private:
    BackgroundRunner& runner;
    std::promise<void> release;
};

/// A store whose disk can be made to refuse every flush, for want of room or otherwise. A begun flush is written when
/// first asked, on whichever thread, as the real store's are.
class FailingStore final : public IKeyValueStore {
public:
    std::optional<std::string> Find(std::string_view key) const override {
        const auto entry = visible.find(key);
        return entry == visible.end() ? std::nullopt : std::optional(entry->second);
    }
    void SetString(std::string_view key, std::string text) override { visible[std::string(key)] = std::move(text); }
    void DeleteKey(std::string_view key) override { visible.erase(std::string(key)); }
    void DeleteAll() override { visible.clear(); }
    void Flush() override {
        if (diskIsFull || diskFails) visible = durable;
        if (diskIsFull) throw StoreFullError("the disk is full");
        if (diskFails) throw std::runtime_error("input/output error");
        durable = visible;
    }

    std::shared_ptr<Flushing> BeginFlush() override { return std::make_shared<Later>(*this); }

    bool diskIsFull = false;
    bool diskFails = false;
    std::map<std::string, std::string, std::less<>> visible;
    std::map<std::string, std::string, std::less<>> durable;

private:
    class Later final : public Flushing {
    public:
        explicit Later(FailingStore& store) : store(store) {}
        void Write() override {
            std::call_once(once, [this] {
                try {
                    store.Flush();
                } catch (...) {
                    failure = std::current_exception();
                }
                written = true;
            });
            if (failure) std::rethrow_exception(failure);
        }
        bool Written() const override { return written; }

    private:
        FailingStore& store;
        std::once_flag once;
        std::atomic<bool> written = false;
        std::exception_ptr failure;
    };
};

/// The day counter of the global entity serves these tests as the mark of one state of the world.
class SaveTest : public GameTest {
protected:
    int& Day() { return Find("GlobalComponent").Get<DayComponent>().day; }

    IKeyValueStore& Store() { return driver.Platform().services.Get<IKeyValueStore>(); }

    /// Leaves `text` as the only save of the closed game.
    void PlantSave(const std::string& text) {
        driver.Platform().gameServices.DeleteSavedGames();
        Store().DeleteAll();
        Store().SetString("save", text);
        Store().Flush();
    }

    void UseFailingStore() {
        driver.onLaunch = [this](LocalPlatform& platform) { platform.services.Provide<IKeyValueStore>(&failing); };
    }

    /// Kills the game, and tells which day the next start finds.
    int DayAfterKill() {
        Script("kill\nstart");
        return Day();
    }

    FailingStore failing;
};
