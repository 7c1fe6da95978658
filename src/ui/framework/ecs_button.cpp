/*
 * On a click, finds the entity that the data names in the controller's world, or creates a new
 * one, and adds the configured component to it.
 */
#include "ui/framework/ecs_button.h"

#include "core/catalog.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "entities/identifiers.h"
#include "entities/operations.h"

void RegisterComponentButtons(Catalog& catalog) {
    catalog.AddBehaviour<ECSButton>();
}

void ECSButton::Awake() {
    if (!worldController) worldController = object.GetBehaviourInParents<WorldControllerBase>();
}

void ECSButton::OnClick() const {
    if (!worldController) return Log::Error("[ECS BUTTON] Name:{}. World Controller in null", object.Name());
    EntityWorld* world = worldController->World();
    const auto& [target, identifiers, component] = actionAddComponents;
    // The component is checked before any entity is made, so a button without one leaves no empty
    // entity behind.
    if (!world || !component) return;
    AddComponent(target ? FindByIdentifiers(*world, target.Type(), identifiers) : world->CreateEntity(), component);
}
