/*
 * Finds the box colliders that touch the listener's own at each fixed step and compares them with
 * those of the step before, to report contacts as entered, staying or left.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <array>
#include <cmath>

bool Overlap(const BoxCollider& first, const BoxCollider& second) {
    const Matrix4 firstToWorld = first.object.WorldMatrix();
    const Matrix4 secondToWorld = second.object.WorldMatrix();
    std::array<Vector3, 6> halfEdges;
    for (int axis = 0; axis < 3; ++axis) {
        // A matrix column is where that axis goes, scale included, so these are half edges in
        // world space.
        halfEdges[axis] = Vector3(firstToWorld[axis]) * first.size[axis] * 0.5f;
        halfEdges[axis + 3] = Vector3(secondToWorld[axis]) * second.size[axis] * 0.5f;
    }

    // Boxes that do not touch have a gap along some direction that is square to two of their edges.
    const Vector3 between = second.WorldCenter() - first.WorldCenter();
    for (std::size_t one = 0; one < halfEdges.size(); ++one) {
        for (std::size_t other = 0; other < one; ++other) {
            // Two edges of one box give a face direction, and edges of different boxes the
            // remaining ones. Parallel edges give zero, where both sides of the test are 0 and no
            // gap is found. Boxes that just touch count as overlapping.
            const Vector3 direction = glm::cross(halfEdges[one], halfEdges[other]);
            float reach = 0;
            for (const Vector3 edge : halfEdges) reach += std::abs(glm::dot(edge, direction));
            if (std::abs(glm::dot(between, direction)) > reach) return false;
        }
    }
    return true;
}

void ContactListener::FindContacts() {
    contacts.clear();
    const BoxCollider* own = object.GetBehaviour<BoxCollider>();
    // The list stays empty here, so a listener whose collider stops running sends exits for the
    // contacts it had.
    if (!own || !own->IsRunning()) return;
    for (BoxCollider* other : BoxCollider::Running(GetEngine())) {
        if (&other->object != &object && Overlap(*own, *other)) {
            contacts.push_back({other, own->isTrigger || other->isTrigger});
        }
    }
}

// All contacts are found before the first callback, which may destroy or move colliders.
void ContactListener::FixedUpdate() {
    // `previous` takes over the last step's contacts before `FindContacts` clears the other list.
    previous.swap(contacts);
    FindContacts();
    for (const Contact& contact : previous) {
        if (std::ranges::count(contacts, contact) > 0) continue;
        contact.isTrigger ? OnTriggerExit(contact.other) : OnCollisionExit({contact.other});
    }
    for (const Contact& contact : contacts) {
        if (std::ranges::count(previous, contact) == 0) {
            contact.isTrigger ? OnTriggerEnter(contact.other) : OnCollisionEnter({contact.other});
        } else {
            contact.isTrigger ? OnTriggerStay(contact.other) : OnCollisionStay({contact.other});
        }
    }
}
