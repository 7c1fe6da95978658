// The wheel. A spin reads the drop's next reward first, and is then timed to stop on that sector.
//
// Angles are in degrees and count anticlockwise. The sectors lie clockwise, with the first under the pointer at rest.

#include <cmath>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/reward_views.h"
#include "ui/framework/video_button.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr float clockwiseTurn = -360;

float AreaUnder(const AnimationCurve& curve) {
    constexpr int samples = 100;
    float sum = 0;
    for (int sample = 0; sample < samples; ++sample) sum += curve.Evaluate((sample + 0.5f) / samples);
    return sum / samples;
}

class RouletteScreen final : public ScreenView {
    BEHAVIOUR(RouletteScreen, ScreenView, sectorCount, spinCountString, startSpeedCurve, endSpeedCurve, speed,
              startTime, endTime, totalRotations);

    void UpdateContent() override {
        rewards.Clear();
        for (const DropReward& sector : Sectors()) AddRewardView(rewards, sector.rewardPreset);
        OnStatus();
    }

    void OnStatus() {
        const int total = entity.Get<SpinTotalComponent>().total;
        spinCountText.text = Format(LocalizeString(spinCountString), SpinsLeft(), total);
        SetShow(spinState, SpinsLeft() > 0);
        SetShow(delayState, SpinsLeft() <= 0);
        OnDelayTimer();
        OnSpinButton();
    }

    void OnDelayTimer() {
        const auto* countdown = entity.TryGet<DelayState>();
        delayText.text = Format("{0:hh\\:mm\\:ss}", countdown ? countdown->currentDelay : TimeSpan());
    }

    void OnSpinStart() {
        if (isRun) return;
        currentTime = 0;
        totalDistance = std::fmod(totalDistance + std::exchange(currentDistance, 0), clockwiseTurn);
        // Whole turns would end on the last spin's sector, so its correction is taken back and the new one added.
        const float correction = -(static_cast<float>(NextSector()) / static_cast<float>(Sectors().size())) / speed;
        totalRunTime = RunTime() + correction - std::exchange(correctRunTime, correction);
        isRun = true;
        OnSpinButton();
    }

    /// A spin goes on, and pays, while the screen is hidden. It runs on the game's time, so it stands while the game is
    /// stopped, and pays only once the game goes on.
    void Update() override {
        if (!isRun) return;
        const float seconds = GetEngine().time.deltaTime;
        currentTime += seconds;
        if (currentTime > startTime + totalRunTime + endTime) return SpinEnd();
        // Sampled in the middle of the frame, so that slow frames leave no gap for the last one to jump.
        TurnTo(currentDistance + seconds * SpeedFactor(currentTime - seconds / 2) * speed * clockwiseTurn);
    }

    void CheckData(const DropObject& drop) const {
        if (std::ssize(drop.rewards) != sectorCount)
            drop.FailData(fmt::format("the wheel has {} sectors", sectorCount));
        for (const AnimationCurve* curve : {&startSpeedCurve, &endSpeedCurve}) {
            if (std::abs(AreaUnder(*curve) - 0.5f) > 0.001f) object.FailData("a speed curve must have an area of 0.5");
        }
        if (totalRotations != std::floor(totalRotations) || !(speed > 0 && RunTime() * speed >= 1)) {
            object.FailData("totalRotations must be whole, and leave at least one turn at full speed");
        }
    }

private:
    const std::vector<DropReward>& Sectors() const { return entity.Get<DropComponent>().dropData->rewards; }
    int SpinsLeft() const { return entity.Get<SpinCountComponent>().count; }
    /// The time at full speed of a spin that ends where it began.
    float RunTime() const { return totalRotations / speed - 0.5f * startTime - 0.5f * endTime; }

    /// Like the drop, it takes the first reward when a saved pool has no answer.
    int NextSector() const {
        const auto* drawn = entity.TryGet<DropPoolComponent>();
        if (!drawn || drawn->currentIndex < 0 || drawn->currentIndex >= std::ssize(drawn->pool)) return 0;
        const int sector = drawn->pool[drawn->currentIndex];
        return sector >= 0 && sector < std::ssize(Sectors()) ? sector : 0;
    }

    float SpeedFactor(float time) const {
        if (time <= startTime) return startSpeedCurve.Evaluate(time / startTime);
        const float braking = time - startTime - totalRunTime;
        return braking > 0 ? endSpeedCurve.Evaluate(braking / endTime) : 1;
    }

    void TurnTo(float distance) {
        currentDistance = distance;
        wheelRotate.localRotation = EulerRotation({0, 0, -(totalDistance + currentDistance)});
    }

    /// The button comes back with the next pass's status, when the spin has been counted.
    void SpinEnd() {
        TurnTo(speed * (0.5f * startTime + totalRunTime + 0.5f * endTime) * clockwiseTurn);
        isRun = false;
        if (entity.IsValid()) entity.Set<SpinEndEvent>();
    }

    void OnSpinButton() {
        const bool canSpin = !isRun && SpinsLeft() > 0;
        spinButton.SetInteractable(canSpin);
        SetShow(badgeState, canSpin);
    }

    void OnSpin() const { entity.Set<RewardedVideoRequestEvent>(); }

    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &RouletteScreen::Hide);
    Button& spinButton = Child<VideoButton>("spinButton").OnClick(*this, &RouletteScreen::OnSpin);
    CanvasGroup& badgeState = Child<CanvasGroup>("spinButton/badgeState");
    CanvasGroup& spinState = Child<CanvasGroup>("spinState");
    Text& spinCountText = Child<Text>("spinState/spinCountText");
    CanvasGroup& delayState = Child<CanvasGroup>("delayState");
    Text& delayText = Child<Text>("delayState/delayText");
    SceneObject& wheelRotate = Child("wheel");
    ChildList& rewards = Child<ChildList>("wheel/rewards");

    /// As many as the skin's picture of the wheel has.
    int sectorCount = 0;
    TextKey spinCountString;
    /// Shares of full speed, over the share of `startTime` and of `endTime` that has passed.
    AnimationCurve startSpeedCurve;
    AnimationCurve endSpeedCurve;
    /// In turns per second.
    float speed = 0;
    float startTime = 0;
    float endTime = 0;
    float totalRotations = 0;

    bool isRun = false;
    /// What the last spin's sector added to the time at full speed.
    float correctRunTime = 0;
    float totalRunTime = 0;
    float currentTime = 0;
    /// The angle turned in this spin, and that at its start.
    float currentDistance = 0;
    float totalDistance = 0;
};

using Screen = RefComponent<RouletteScreen>;

void SetIndicator(const EntityFilter<MainMenuScreenRef>& menus, bool isActive) {
    for (auto [entity, menu] : menus) menu.value->SetActiveButtonIndicator(MainActionButtons::Roulette, isActive);
}

/// Leaving the screen puts the menu's dot out, until the spins change or a session starts.
class RouletteIndicatorSystem final : public IRunSystem {
public:
    void Run() override {
        if (hidden.Any()) SetIndicator(menus, false);
        if (spinChanges.Empty() && sessionStarts.Empty()) return;
        for (auto [roulette, spins] : roulettes) SetIndicator(menus, spins.count > 0);
    }

private:
    EntityFilter<SpinCountChangedEvent> spinChanges{this};
    EntityFilter<ApplicationSessionStartEvent> sessionStarts{this};
    EntityFilter<Screen, ScreenAfterHideEvent> hidden{this};
    EntityFilter<With<Screen>, SpinCountComponent> roulettes{this};
    EntityFilter<MainMenuScreenRef> menus{this};
};

class RouletteScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [roulette, spins] : unbound) {
            auto& screen = uiSystem->GetEntityView<RouletteScreen>();
            roulette.Set(Screen{&screen});
            screen.SetEntity(roulette);
            SetIndicator(menus, spins.count > 0);
        }
        if (showEvents.Any()) Open();
        for (auto [roulette, screen] : videos) screen.Value->OnSpinStart();
        for (auto [roulette, screen, spins] : spinChanges) {
            screen.Value->OnStatus();
            SetIndicator(menus, spins.count > 0);
        }
        for (auto [roulette, screen] : ticks) screen.Value->OnDelayTimer();
    }

private:
    void Open() const {
        for (auto [roulette, screen] : screens) {
            if (!screen.Value->IsShow()) roulette.Set<ScreenShowRequest>();
        }
        SetIndicator(menus, false);
    }

    EntityFilter<RouletteComponent, SpinCountComponent, With<SpinTotalComponent, DropComponent>, Without<Screen>>
        unbound{this};
    EntityFilter<RouletteScreenShowEvent> showEvents{this};
    EntityFilter<Screen, RewardedVideoCompleteEvent> videos{this};
    EntityFilter<Screen, SpinCountComponent, SpinCountChangedEvent> spinChanges{this};
    EntityFilter<Screen, DelayTimerChangedEvent> ticks{this};
    EntityFilter<Screen> screens{this};
    EntityFilter<MainMenuScreenRef> menus{this};
    Injected<UISystem> uiSystem{this};
};

void CheckWheel(const Assets& assets, const Scene& scene) {
    const auto* screen = scene.FindBehaviour<RouletteScreen>();
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        const DropObject* drop = preset->GetComponent<DropComponent>().dropData;
        if (screen && drop && preset->HasComponent<RouletteComponent>()) screen->CheckData(*drop);
    }
}

}  // namespace

void RegisterRouletteScreen(Catalog& catalog) {
    catalog.AddBehaviour<RouletteScreen>();
    catalog.dataChecks.push_back(CheckWheel);
    catalog.systems.Add<RouletteIndicatorSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<RouletteScreenSystem>(UISystemGroupType::UI).Handler();
}
