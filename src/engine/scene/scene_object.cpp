/*
 * Keeps the tree of scene objects, the activity of their behaviours and their poses. Changes to an
 * object's activity go through RefreshActivity, which first updates the flags of the whole subtree
 * and then lets each affected behaviour call its own hooks in Synchronise. Parents own their
 * children; a destroyed object moves to the scene's list and is freed later, so hooks may destroy
 * objects that are still being visited. Poses are stored locally and combined by climbing through
 * Carrier.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    Synchronise();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped without running a step, and the id returned
    // names none.
    return object.ActiveInHierarchy() ? object.GetScene().routines.Start(*this, std::move(routine)) : RoutineId{};
}

void Behaviour::StopRoutine(RoutineId id) {
    object.GetScene().routines.Stop(id);
}

Engine& Behaviour::GetEngine() const {
    return object.GetScene().engine;
}

// Any hook may change any activity, so each step looks at the state afresh.
void Behaviour::Synchronise() {
    // Only an inactive object stops the routines. Disabling the behaviour alone leaves them
    // running.
    if (!object.ActiveInHierarchy()) {
        object.GetScene().routines.StopAll(*this);
    } else if (!std::exchange(awake, true)) {
        Awake();
    }
    // Read after Awake on purpose. If Awake disables its own behaviour, both sides are false here
    // and OnEnable is not called.
    if (running == (enabled && object.ActiveInHierarchy())) return;
    // Flipped before the hook runs, so that a hook that comes back here finds the new state and
    // does not call itself again.
    running = !running;
    if (!running) return OnDisable();
    if (!std::exchange(everEnabled, true)) object.GetScene().unstarted.push_back(this);
    OnEnable();
}

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string_view name, bool active)
    : scene(scene),
      parent(parent),
      name(name),
      activeSelf(active),
      activeInHierarchy(active && parent && parent->activeInHierarchy) {}

// The root is left out: B below the top object A gives "A/B", with no leading slash.
std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

SceneObject* SceneObject::Parent() const {
    return parent == &scene.Root() ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent) {
    SceneObject& target = newParent ? *newParent : scene.Root();
    Require(!dying && !target.dying, "Cannot move {} to or from a destroyed object", name);
    // Starts at the target itself, so an object cannot become its own parent either. The root is
    // above everything and therefore can never be moved.
    for (const SceneObject* above = &target; above; above = above->parent) {
        Require(above != this, "Cannot put {} below itself", name);
    }
    // Detach needs the old parent, so the parent changes only afterwards. The local pose is kept,
    // which means that the object moves in the world along with its new parent.
    target.children.push_back(Detach());
    parent = &target;
    RefreshActivity();
}

SceneObject& SceneObject::CreateChild(std::string_view childName, bool active) {
    Require(!IsDestroyed(), "Cannot add {} to a destroyed object", childName);
    return *children.emplace_back(new SceneObject(scene, this, childName, active));
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    if (path[0] == '/') return scene.Root().Find(path.substr(1));
    const std::string_view step = path.substr(0, path.find('/'));
    // "A/B" splits into "A" and "B". For "A" alone the limit gives an empty rest instead of a
    // position past the end, and the empty path then ends the search.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    // Uses the real parent, so ".." from a top object reaches the root, and from the root gives
    // null.
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (const auto& child : children) {
        // Only the first child of that name is searched; a later one with the same name is not
        // tried.
        if (child->name == step) return child->Find(rest);
    }
    return nullptr;
}

// With only A present, "A/B/C" first creates B through the recursive call and then C below it.
SceneObject& SceneObject::FindOrCreate(std::string_view path) {
    if (SceneObject* existing = Find(path)) return *existing;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return CreateChild(path);
    return FindOrCreate(path.substr(0, slash)).CreateChild(path.substr(slash + 1));
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // Hooks called below may destroy this object again; the second call must do nothing.
    if (std::exchange(dying, true)) return;
    // With dying set, the subtree becomes inactive, so OnDisable comes before OnDestroy.
    RefreshActivity();
    for (Behaviour* behaviour : GetBehavioursInChildren<Behaviour>()) {
        // A behaviour that never woke gets no OnDestroy, and clearing the flag keeps it from
        // getting a second one.
        if (std::exchange(behaviour->awake, false)) behaviour->OnDestroy();
    }
    // References become empty only after the hooks, which can therefore still use them.
    ExpireTree();
    // The root has no parent and stays owned by the scene.
    if (parent) scene.destroyed.push_back(Detach());
    parent = nullptr;
}

Vector3 SceneObject::Position() const {
    Vector3 position = localPosition;
    for (const SceneObject* above = Carrier(); above; above = above->Carrier()) {
        // Applies scale, then rotation, then translation, from the nearest carrier outwards. A
        // local x of 1 below a carrier at 5 with scale 2 gives 7.
        position = above->localPosition + above->localRotation * (above->localScale * position);
    }
    return position;
}

void SceneObject::SetPosition(Vector3 position) {
    const auto toLocal = [&position](const auto& self, const SceneObject* above) -> void {
        if (!above) return;
        // The outermost carrier must be undone first, so the recursion comes before the
        // arithmetic. In the example of Position, 7 becomes (7 - 5) / 2 = 1.
        self(self, above->Carrier());
        position -= above->localPosition;
        // The conjugate is the inverse only for a unit quaternion, so rotations must be
        // normalised.
        if (above->localRotation != noRotation) position = glm::conjugate(above->localRotation) * position;
        position /= above->localScale;
    };
    toLocal(toLocal, Carrier());
    localPosition = position;
}

Quaternion SceneObject::Rotation() const {
    if (!Carrier()) return localRotation;
    return localRotation == noRotation ? parent->Rotation() : parent->Rotation() * localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    localRotation = Carrier() ? glm::conjugate(parent->Rotation()) * rotation : rotation;
}

void SceneObject::SetWorldPose(Vector3 position, Quaternion rotation) {
    if (followsParent) {
        // Takes over the scales above, axis by axis, so that the size is kept: 1 below scales of 2
        // and 3 becomes 6. Clearing the flag keeps a later call from multiplying again.
        for (const SceneObject* above = Carrier(); above; above = above->Carrier()) localScale *= above->localScale;
        followsParent = false;
    }
    localPosition = position;
    localRotation = rotation;
}

Matrix4 SceneObject::LocalMatrix() const {
    Matrix4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation makes the scale act before the rotation, as in Position.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = glm::vec4(localPosition, 1);
    return matrix;
}

Matrix4 SceneObject::WorldMatrix() const {
    return Carrier() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void SceneObject::FailData(std::string_view reason) const {
    throw DataError(sourceFile, Path(), reason);
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, const void* address) {
    // Ref casts from Object to its target type through a void pointer, which is right only if both
    // share one address.
    Require(static_cast<const Object*>(behaviour.get()) == address, "Behaviour must be the first base of a behaviour");
    Require(!IsDestroyed(), "Cannot add a behaviour to a destroyed object");
    // Stored first, so hooks that run within this call already find the behaviour on its object.
    behaviours.emplace_back(std::move(behaviour))->Synchronise();
}

// Leaves the parent pointer as it was; the callers set it afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // The list is shared and used as a stack, because hooks may come back here, and so that nothing is allocated.
    std::vector<Behaviour*>& affected = scene.affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t last = affected.size();
    const auto begin = affected.begin() + static_cast<std::ptrdiff_t>(first);
    // Checked first because stable_sort may allocate a buffer even when the order is already
    // right.
    if (!std::is_sorted(begin, affected.end(), Scene::RunsBefore))
        std::stable_sort(begin, affected.end(), Scene::RunsBefore);
    // Goes by index since a nested call may grow and move the list. It removes its own entries
    // again, so those from first to last stay in place.
    for (std::size_t index = first; index < last; ++index) affected[index]->Synchronise();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Behaviour*>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    // Where nothing changed, nothing below can have changed either, so the walk stops. The flag is
    // set before the children read it.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::ExpireTree() {
    // Descendants are marked too, so that SetParent refuses to move them out of a destroyed tree.
    dying = true;
    Expire();
    for (const auto& behaviour : behaviours) behaviour->Expire();
    for (const auto& child : children) child->ExpireTree();
}

void SceneObject::CollectBehaviours(std::vector<Behaviour*>& found) const {
    for (const auto& behaviour : behaviours) found.push_back(behaviour.get());
    for (const auto& child : children) child->CollectBehaviours(found);
}
