#pragma once

#include "engine/controls/controls.h"
#include "engine/ecs/entity.h"

class WorldControllerBase;

/// A component to add, and where.
struct TargetAddComponent {
    /// Its type selects the entities to search. When empty, the component goes on a new entity.
    ComponentValue target;
    /// The first of those entities that matches these is taken.
    ComponentList identifiers;
    ComponentValue addComponent;
};
RECORD(TargetAddComponent, target, identifiers, addComponent);

/// Makes the button on its object, which it adds if there is none, add a component that the data names.
class ECSButton final : public Behaviour {
    BEHAVIOUR(ECSButton, Behaviour, worldController, actionAddComponents);

    void Awake() override;

private:
    void OnClick() const;

    /// When not set, the nearest controller above the object.
    Ref<WorldControllerBase> worldController;
    Button& targetButton = object.GetOrAddBehaviour<Button>().OnClick(*this, &ECSButton::OnClick);
    TargetAddComponent actionAddComponents;
};
