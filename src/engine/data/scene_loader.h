#pragma once

// Scene objects as data. Each file under scene/ is an array of nodes, and the files are read in the order of their
// paths. A node, every member of which is optional:
//
//     { "name": "Mill", "template": "windmill", "active": true,
//       "position": [4, 0, -2], "rotation": 90, "scale": 1.5,      // degrees about y, or [x, y, z]; likewise scale
//       "Spline": { "closed": true, "enabled": true },             // a capitalised member is a behaviour
//       "children": [ nodes ] }
//
// A node at the top of a file may name a "parent" path. A node adds to what is there already: to its template, and to
// a child of the same name that the template or a behaviour's constructor has made.

#include <deque>
#include <memory>
#include <string>

#include "engine/data/asset.h"
#include "engine/reflect/json.h"
#include "engine/scene/scene_object.h"

class DataTypes;

/// A node that the scene or the game can make copies of. The files under templates/ hold them by name.
class SceneTemplate final : public DataAsset {
    FIELDS(SceneTemplate, DataAsset);

    void Load(const DataReader& reader, const TypeInfo& type) override;

    std::shared_ptr<const Json> node;
};

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine(engine) {}

    /// Builds the scene, and tries out every template that it does not use. `dataTypes` must outlive the loader.
    void LoadScene(const DataTypes& dataTypes);

    /// A new copy, named after the template, under `parent` or at the top of the scene.
    SceneObject& Instantiate(const SceneTemplate& source, SceneObject* parent = nullptr);

    /// The `T` of a new copy.
    template <class T>
    T& Instantiate(const SceneTemplate& source, SceneObject* parent = nullptr) {
        T* behaviour = Instantiate(source, parent).GetBehaviour<T>();
        if (!behaviour) source.FailData(fmt::format("the template has no {}", TypeName<T>()));
        return *behaviour;
    }

private:
    class Builder;

    Engine& engine;
    const DataTypes* types = nullptr;
    /// Scene objects point into these.
    std::deque<std::string> fileNames;
};
