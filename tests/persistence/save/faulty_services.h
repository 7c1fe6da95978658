/*
 * Registers itself with the platform in place of the saved games and the backend, then passes
 * calls on to the real ones. A test picks one Call and one Fault at construction. Requests that
 * can be spoiled go through Admit, which may answer by itself, delay the real answer, block the
 * worker or stay silent, and its result tells the method whether to forward. Made-up and delayed
 * answers travel through the platform's answer queue by way of Later, so the object has to outlive
 * what it has posted there.
 */
#pragma once

#include <future>

#include "platform/local/local_platform.h"

// The order counts: Admit takes what stands before LogIn for the saved games' calls and the rest
// for the backend's.
enum class Call { None, SignIn, Open, Read, Write, LogIn, Download, Upload };
// DoneBefore acts in the constructor, for SignIn and LogIn; Admit lets such calls through
// unchanged.
enum class Fault { Fails, Late, Rubbish, Hangs, DoneBefore, Stalls };

/// Stands in front of a platform's saved games and backend, and spoils one kind of call.
class FaultyServices final : public IGameServices, public IBackend {
public:
    /// Longer than the game waits for an open.
    static constexpr int lateFrames = 10 * 60;

    FaultyServices(LocalPlatform& platform, Call call, Fault fault) : real(platform), spoiled(call), fault(fault) {
        platform.services.Provide<IGameServices>(this);
        platform.services.Provide<IBackend>(this);
        // Done here because Initialize below raises the sign-in events without forwarding, and
        // Open, Read and Write still need the real service.
        real.gameServices.Initialize();
        signedIn = Is(Call::SignIn, Fault::DoneBefore);
        if (Is(Call::LogIn, Fault::DoneBefore)) real.backend.LogIn(real.device.uniqueIdentifier, [](const auto&) {});
    }

    // The platform holds the address of this object, which a copy would not share.
    FaultyServices(const FaultyServices&) = delete;
    ~FaultyServices() { release.set_value(); }

    bool IsInitialized() const override { return signedIn; }
    UserState LocalUserState() const override { return UserState::OnlineAndAway; }
    void Initialize() override {
        Later(Is(Call::SignIn, Fault::Late) ? lateFrames : 0,
              [this] { (Is(Call::SignIn, Fault::Fails) ? signInFailed : signInSucceeded)(); });
    }

    void Open(const std::string& name, Reply<SavedGame> reply) override {
        if (Admit(Call::Open, reply)) real.gameServices.Open(name, reply);
    }
    void Read(const SavedGame& game, Reply<std::string> reply) override {
        if (Admit(Call::Read, reply, rubbishBytes)) real.gameServices.Read(game, reply);
    }
    void Write(const SavedGame& game, const std::string& bytes, Reply<> reply) override {
        // Counted before Admit, so a write that is spoiled and goes no further counts too.
        ++writes;
        if (Admit(Call::Write, reply)) real.gameServices.Write(game, bytes, reply);
    }
    void DeleteSavedGames() override { real.gameServices.DeleteSavedGames(); }

    std::optional<std::string> PlayerId() const override { return real.backend.PlayerId(); }
    void LogIn(const std::string& deviceId, Reply<std::string> reply) override {
        // The rubbish has to be a std::string already, or T would be deduced in two different
        // ways.
        if (Admit(Call::LogIn, reply, std::string("../nobody"))) real.backend.LogIn(deviceId, reply);
    }
    void GetUserData(const std::string& playerId, Reply<UserData> reply) override {
        if (Admit(Call::Download, reply, rubbishData)) real.backend.GetUserData(playerId, reply);
    }
    void UpdateUserData(const UserData& changes, Reply<> reply) override {
        if (Admit(Call::Upload, reply)) real.backend.UpdateUserData(changes, reply);
    }
    void WritePlayerEvent(const std::string& name, const std::optional<EventBody>& body,
                          Reply<std::string> reply) override {
        real.backend.WritePlayerEvent(name, body, reply);
    }

    std::string rubbishBytes = "\x82\xff not a save";
    UserData rubbishData{{"save", "{\"snapshot\":"}, {"isMainSave", "true"}};
    /// Those that the game asked for, also where the real service would refuse them.
    int writes = 0;

private:
    bool Is(Call call, Fault kind) const { return spoiled == call && fault == kind; }

    // Counts down by posting itself again: with frames 2 the action takes three posts, two to
    // count and one to run. With 0 it is still posted and not called on the spot.
    void Later(int frames, const std::function<void()>& action) const {
        real.answers.Post(frames == 0 ? action : [=, this] { Later(frames - 1, action); });
    }

    /// Whether the call reaches the real service. If so, `reply` is what that should answer to.
    template <class T>
    bool Admit(Call call, Reply<T>& reply, T rubbish = {}) {
        // The folder stops answering from the first such call on, until this goes: the call waits in its worker.
        if (Is(call, Fault::Stalls) && !std::exchange(stalled, true)) {
            FileWorker& worker = call < Call::LogIn ? real.gameServices.worker : real.backend.worker;
            // The exchange lets this run once, as a promise gives out its future a single time.
            // Later calls are forwarded and queue behind the blocked job.
            worker.Run([released = release.get_future().share()] { return released.wait(), [] {}; }, [] {});
        }
        if (Is(call, Fault::Fails)) Later(0, [reply] { reply({.error = "out of order"}); });
        if (Is(call, Fault::Rubbish)) Later(0, [reply, rubbish] { reply({.value = rubbish}); });
        if (Is(call, Fault::Late)) {
            // The real call is made at once and its answer is held back. The lambda copies the old
            // reply before the assignment replaces it.
            reply = [this, reply](const Answer<T>& answer) { Later(lateFrames, [=] { reply(answer); }); };
        }
        // Fails and Rubbish have been answered above. Hangs has no branch, so its caller gets
        // neither an answer nor the real call.
        return spoiled != call || fault == Fault::Late || fault == Fault::DoneBefore || fault == Fault::Stalls;
    }

    LocalPlatform& real;
    Call spoiled;
    Fault fault;
    bool signedIn = false;
    bool stalled = false;
    std::promise<void> release;
};
