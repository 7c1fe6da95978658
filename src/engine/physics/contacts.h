#pragma once

#include <vector>

#include "engine/input/picking.h"

struct Collision {
    /// The other one. Empty when it has been destroyed.
    Ref<BoxCollider> collider;
};

/// Whether the two boxes share a point.
bool Overlap(const BoxCollider& first, const BoxCollider& second);

/// Hears, once per fixed step, which other colliders touch the one of its object. Nothing is pushed apart. A contact is
/// a collision unless either collider is a trigger. Only listeners look for contacts, so a scene without one pays
/// nothing.
class ContactListener : public Behaviour {
    BEHAVIOUR(ContactListener, Behaviour);

    void FixedUpdate() final;

protected:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(const Ref<BoxCollider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<BoxCollider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<BoxCollider>& /*other*/) {}

private:
    struct Contact {
        Ref<BoxCollider> other;
        bool isTrigger;

        bool operator==(const Contact&) const = default;
    };

    void FindContacts();

    std::vector<Contact> contacts;
    std::vector<Contact> previous;
};
