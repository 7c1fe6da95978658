#pragma once

#include "core/helpers/component_target.h"
#include "engine/controls/controls.h"

class WorldControllerBase;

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
