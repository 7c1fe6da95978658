#pragma once

#include "core/components.h"
#include "engine/ecs/world.h"
#include "engine/scene/scene_object.h"

/// The base of every view that shows one entity. Views own no game state, and their handle may be null or stale.
class EntityView : public Behaviour {
    BEHAVIOUR(EntityView, Behaviour, isShow);

    virtual void SetEntity(EntityHandle shown) { entity = shown; }
    virtual void Show() { isShow = true; }
    virtual void Hide() { isShow = false; }

    EntityHandle Entity() const { return entity; }
    bool IsShow() const { return isShow; }
    void SetIsShow(bool value) { isShow = value; }
    bool IsShowing() const { return isShowing; }
    bool IsHiding() const { return isHiding; }

protected:
    EntityHandle entity;
    bool isShowing = false;
    bool isHiding = false;

private:
    bool isShow = false;
};

/// The base of the views that show a preset, such as a reward that does not exist as an entity yet.
class EntityPresetView : public Behaviour {
    BEHAVIOUR(EntityPresetView, Behaviour);

    void SetPreset(const EntityPreset* preset) { entityPreset = preset; }
    virtual void Show() { isShow = true; }
    virtual void Hide() { isShow = false; }

    const EntityPreset* entityPreset = nullptr;

protected:
    bool isShow = false;
};
