#pragma once

// The cards of the shop. Each stays bound to its pack while the shop is closed, and its buttons add events to it.

#include "ui/framework/extensions.h"
#include "ui/framework/reward_views.h"
#include "ui/framework/video_button.h"

/// The controls for what the pack lacks are switched off, so a skin need not show them.
class BaseShopPackView : public EntityView {
    BEHAVIOUR(BaseShopPackView, EntityView, showsRewards);

    void Show() override;
    virtual void OnStatus() = 0;

    /// With it, money reads as what it would pay now; without it, as minutes of production.
    EntityHandle GlobalEntity;

private:
    void ShowRewards();

    /// Off where the name and the picture say it all.
    bool showsRewards = true;
    Text& nameText = Child<Text>("nameText");
    Text& descriptionText = Child<Text>("descriptionText");
    Image& icon = Child<Image>("icon");
    RewardPresetView& reward = Child<RewardPresetView>("reward");
    ChildList& rewards = Child<ChildList>("rewards");
};

/// A pack that costs diamonds.
class ShopCostPackView final : public BaseShopPackView {
    BEHAVIOUR(ShopCostPackView, BaseShopPackView, costString);

    void Show() override;
    void OnStatus() override;
    void OnDiamonds();
    void OnBuy();

private:
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &ShopCostPackView::OnBuy);
    Text& costText = Child<Text>("buyButton/costText");
    ParticleEffect& coins = Child<ParticleEffect>("coins");
    std::string costString;
};

/// A pack that the store sells.
class ShopProductPackView : public BaseShopPackView {
    BEHAVIOUR(ShopProductPackView, BaseShopPackView);

    void Show() override;
    void OnStatus() override;
    void OnReceive() const;

private:
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &ShopProductPackView::OnReceive);
    Text& costText = Child<Text>("buyButton/costText");
    CanvasGroup& buyButtonState = Child<CanvasGroup>("buyButton");
    CanvasGroup& buyedState = Child<CanvasGroup>("buyedState");
};

/// A store pack with an old price and a countdown.
class ShopSpecialOfferPackView final : public ShopProductPackView {
    BEHAVIOUR(ShopSpecialOfferPackView, ShopProductPackView, capImage, badgeOffString, timeLeftString);

    void Show() override;
    void OnDelayTimer();
    void OnInfo() const;

private:
    Text& badgeOffText = Child<Text>("badgeOffText");
    Text& lastCostText = Child<Text>("lastCostText");
    Text& timeLeftText = Child<Text>("timeLeftText");
    Button& infoButton = Child<Button>("infoButton").OnClick(*this, &ShopSpecialOfferPackView::OnInfo);
    /// Optional.
    Ref<Image> capImage;
    TextKey badgeOffString;
    TextKey timeLeftString;
};

/// A video button that gives way to a countdown while its entity's delay runs.
class VideoCooldownView final : public EntityView {
    BEHAVIOUR(VideoCooldownView, EntityView);

    void OnStatus();
    void OnDelayTimer();
    void OnWatch() const;

private:
    Button& watchButton = Child<VideoButton>("watchButton").OnClick(*this, &VideoCooldownView::OnWatch);
    CanvasGroup& watchButtonState = Child<CanvasGroup>("watchButton");
    CanvasGroup& disableButtonState = Child<CanvasGroup>("disableButtonState");
    Text& delayText = Child<Text>("disableButtonState/delayText");
};

/// A pack that costs a video.
class ShopWatchPackView final : public BaseShopPackView {
    BEHAVIOUR(ShopWatchPackView, BaseShopPackView);

    void Show() override;
    void OnStatus() override;
    void OnDelayTimer() { video.OnDelayTimer(); }

private:
    VideoCooldownView& video = Child<VideoCooldownView>("video");
};

/// It has three faces: briefcases to open, one for diamonds, and one for a video.
class BriefcaseView final : public EntityView {
    BEHAVIOUR(BriefcaseView, EntityView, costString);

    void Show() override;
    void OnStatus();
    void OnDiamonds();
    void OnDelayTimer() { video.OnDelayTimer(); }
    void OnOpen() const;
    void OnBuy() const;
    void OnInfo() const;

    EntityHandle globalEntity;

private:
    Text& titleText = Child<Text>("titleText");
    CanvasGroup& amountCanvasGroup = Child<CanvasGroup>("amount");
    Text& amountText = Child<Text>("amount/amountText");
    Button& infoButton = Child<Button>("infoButton").OnClick(*this, &BriefcaseView::OnInfo);
    Button& openButton = Child<Button>("openButton").OnClick(*this, &BriefcaseView::OnOpen);
    CanvasGroup& availableState = Child<CanvasGroup>("openButton");
    CanvasGroup& notAvailableState = Child<CanvasGroup>("empty");
    Button& buyButton = Child<Button>("empty/buyButton").OnClick(*this, &BriefcaseView::OnBuy);
    CanvasGroup& buyState = Child<CanvasGroup>("empty/buyButton");
    Text& costText = Child<Text>("empty/buyButton/costText");
    VideoCooldownView& video = Child<VideoCooldownView>("empty/video");
    CanvasGroup& watchAndGetState = Child<CanvasGroup>("empty/video");
    std::string costString;
};
