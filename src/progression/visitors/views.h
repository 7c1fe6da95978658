#pragma once

#include "core/bridge/hybrid_entity.h"
#include "engine/controls/controls.h"

/// A visitor on the map. While a tap would do something, a marker floats over it; either takes the tap.
class VisitorView : public HybridEntity {
    BEHAVIOUR(VisitorView, HybridEntity);

    virtual void Activate() = 0;
    void LateUpdate() override;

protected:
    virtual bool CanBeTapped() const = 0;

private:
    Button& body = Child<Button>("View").OnClick(*this, &VisitorView::Activate);
    Button& marker = Child<Button>("View/Label/marker").OnClick(*this, &VisitorView::Activate);
};

class BargaView final : public VisitorView {
    BEHAVIOUR(BargaView, VisitorView);

    void Activate() override;

private:
    EntityHandle CreateEntity() override;
    bool CanBeTapped() const override;
};

class CollectorView final : public VisitorView {
    BEHAVIOUR(CollectorView, VisitorView);

    void Activate() override;
    void ActivateReward() { softCurrencyEffect.Play(); }

private:
    EntityHandle CreateEntity() override;
    bool CanBeTapped() const override;

    ParticleEffect& softCurrencyEffect = Child<ParticleEffect>("View/Label/money");
};

class CruiseShipView final : public VisitorView {
    BEHAVIOUR(CruiseShipView, VisitorView);

    /// Only announces the tap. Component buttons of the scene open the screen.
    void Activate() override;

private:
    bool CanBeTapped() const override;
};

class GyroView final : public VisitorView {
    BEHAVIOUR(GyroView, VisitorView);

    void Activate() override;
    void ActivateReward(EntityHandle reward);

private:
    EntityHandle CreateEntity() override;
    bool CanBeTapped() const override;

    ParticleEffect& softCurrencyEffect = Child<ParticleEffect>("View/Label/money");
    ParticleEffect& hardCurrencyEffect = Child<ParticleEffect>("View/Label/diamonds");
    ParticleEffect& lootBoxEffect = Child<ParticleEffect>("View/Label/briefcases");
};

/// Opens the barge's dialog. The first time in a visit, that also draws its reward.
void ShowBargeOffer(EntityHandle barge);

/// Shows a visitor that far along a path at once, ahead of the next movement.
void PlaceVisitor(EntityHandle visitor, const Spline& path, float distance);
