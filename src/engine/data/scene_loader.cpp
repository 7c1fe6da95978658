/*
 * Builds scene objects from JSON nodes, for the scene at load and for copies of templates later.
 * Both go through a builder that first makes the objects and their behaviours, queueing each
 * behaviour's fields, and then reads the queue, when a path can find any object that was made.
 * `LoadScene` must come before `Instantiate`, which uses the types it keeps. The queue holds
 * pointers into JSON and views of file names, so their owners must last until it has been read.
 */
#include "engine/data/scene_loader.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/data_types.h"
#include "engine/engine.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"

/// Builds objects in two steps, the hierarchy and then the behaviours' fields, so that paths may point anywhere.
/// The objects must stay inactive in the hierarchy until both are done.
class SceneLoader::Builder {
public:
    Builder(Engine& engine, const DataTypes& types) : engine(engine), types(types) {}

    DataSource Source(std::string_view file, SceneObject* object = nullptr) const {
        return {.file = file, .assets = &engine.assets, .phrases = &engine.phrases, .object = object};
    }

    // Looks for the parent from the root, so the path must lead to something already built: by a
    // node above in the same file, or by a file with an earlier path.
    void BuildTopLevel(const DataReader& node) {
        SceneObject* parent = &engine.scene.Root();
        if (node.Has("parent")) parent = parent->Find(node.Member("parent").Text());
        if (!parent) node.Member("parent").Fail("no earlier node has this path");
        SceneObject& object = parent->CreateChild(NameOf(node));
        object.SetActive(Build(object, node, true));
    }

    /// Returns whether the object is meant to be active.
    bool BuildTemplate(SceneObject& object, const SceneTemplate& source, bool active) {
        // `open` holds the templates now being built, outermost first. If A uses B and B uses A,
        // the second A is caught here instead of recursing without end.
        if (std::ranges::find(open, &source) != open.end()) source.FailData("the template contains itself");
        used.insert(&source);
        open.push_back(&source);
        const DataSource file = Source(source.file);
        active = Build(object, DataReader(*source.node, file, source.name), active);
        open.pop_back();
        return active;
    }

    void ReadFields() {
        // Takes the queue and leaves it empty, since `LoadScene` fills and reads it twice. Entries
        // are read in the order queued, a template's before those of the node that uses it: if the
        // template says closed is true and the node says false, false is written last and stays.
        for (const Unread& item : std::exchange(unread, {})) {
            const DataSource source = Source(item.file, &item.behaviour->object);
            DataReader(*item.json, source, item.place).ForEachMember([&](const auto& name, const DataReader& value) {
                if (name == "enabled") return item.behaviour->SetEnabled(value.As<bool>());
                const FieldInfo* field = item.type->FindField(name);
                if (!field) value.Fail(fmt::format("{} has no field \"{}\"", item.type->name, name));
                value.Read(field->type(), FieldOf(static_cast<void*>(item.behaviour), *field));
            });
        }
    }

    bool HasUsed(const SceneTemplate& source) const { return used.contains(&source); }

private:
    struct Unread {
        Behaviour* behaviour;
        const TypeInfo* type;
        const Json* json;
        std::string_view file;
        std::string place;
    };

    static bool NamesBehaviour(std::string_view key) {
        return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
    }

    static std::string NameOf(const DataReader& node) {
        for (const char* key : {"name", "template"}) {
            if (node.Has(key)) return node.Member(key).Text();
        }
        return {};
    }

    // Works from the general to the particular: the template, then the node's own members, then
    // its children. `active` comes in as the default, may be changed by the template and then by
    // the node, and is returned so that the caller can set it last.
    bool Build(SceneObject& object, const DataReader& node, bool active) {
        if (node.Has("template")) {
            // The node's own classes come first, so that the template can configure them through a base class.
            node.ForEachMember([&](const std::string& key, const DataReader& value) {
                if (NamesBehaviour(key)) TypeNamed(key, value).getOrAdd(object);
            });
            active = BuildTemplate(object, TemplateAt(node.Member("template")), active);
        }
        // Set after the template, whose own pass has put its file here.
        object.sourceFile = node.source.file;
        node.ForEachMember([&](const std::string& key, const DataReader& value) {
            if (NamesBehaviour(key)) {
                AddBehaviour(object, key, value);
            } else if (key == "active") {
                active = value.As<bool>();
            } else if (key == "position") {
                object.localPosition = value.As<Vector3>();
            } else if (key == "rotation") {
                object.localRotation =
                    EulerRotation(value.IsNumber() ? Vector3(0, value.As<float>(), 0) : value.As<Vector3>());
            } else if (key == "scale") {
                object.localScale = value.IsNumber() ? Vector3(value.As<float>()) : value.As<Vector3>();
            } else if (key != "name" && key != "template" && key != "parent" && key != "children") {
                value.Fail(fmt::format("a node has no member \"{}\"", key));
            }
        });
        // Comes last, so that children made by the template or by a behaviour's constructor are
        // there to be matched by name.
        if (node.Has("children")) BuildChildren(object, node.Member("children"));
        return active;
    }

    void BuildChildren(SceneObject& parent, const DataReader& nodes) {
        // Only children present before this list can be matched. If Wheel is there already, the
        // nodes Wheel, Door and Door extend the first and add two separate doors.
        const std::size_t inherited = parent.Children().size();
        for (std::size_t index = 0; index < nodes.Size(); ++index) {
            const DataReader node = nodes.Element(index);
            const std::string name = NameOf(node);
            SceneObject* child = nullptr;
            // A node named only by its template is always a new child.
            for (std::size_t at = 0; at < inherited && !child && node.Has("name"); ++at) {
                if (parent.Children()[at]->Name() == name) child = parent.Children()[at].get();
            }
            if (!child) child = &parent.CreateChild(name);
            // A matched child keeps its active state unless the node or its template sets another.
            child->SetActive(Build(*child, node, child->ActiveSelf()));
        }
    }

    const SceneTemplate& TemplateAt(const DataReader& name) const {
        const auto* source = name.As<const SceneTemplate*>();
        if (!source) name.Fail("expected the name of a template");
        return *source;
    }

    const DataTypes::BehaviourType& TypeNamed(std::string_view className, const DataReader& place) const {
        const auto type = std::ranges::find(types.behaviours, className, &DataTypes::BehaviourType::name);
        if (type == types.behaviours.end()) place.Fail(fmt::format("unknown behaviour \"{}\"", className));
        return *type;
    }

    void AddBehaviour(SceneObject& object, std::string_view className, const DataReader& fields) {
        const DataTypes::BehaviourType& type = TypeNamed(className, fields);
        unread.push_back({&type.getOrAdd(object), &type.fields(), &fields.json, fields.source.file,
                          object.Path() + "/" + std::string(className)});
    }

    Engine& engine;
    const DataTypes& types;
    std::vector<Unread> unread;
    std::vector<const SceneTemplate*> open;
    std::set<const SceneTemplate*> used;
};

void SceneTemplate::Load(const DataReader& reader, const TypeInfo& /*type*/) {
    // Copies the node, since the document it was read from goes away when `Assets::Load` ends.
    node = std::make_shared<const Json>(reader.json);
}

void SceneLoader::LoadScene(const DataTypes& dataTypes) {
    types = &dataTypes;
    Builder builder(engine, dataTypes);
    std::deque<Json> documents;
    ForEachDataFile(engine.assets.Folder(), "scene", [&](const std::string& file, const std::string& text) {
        // Objects and queued fields keep views of this name; growing a deque leaves its strings in
        // place.
        const DataSource source = builder.Source(fileNames.emplace_back(file));
        const DataReader nodes(documents.emplace_back(ParseJson(text, file)), source);
        for (std::size_t index = 0; index < nodes.Size(); ++index) builder.BuildTopLevel(nodes.Element(index));
    });
    // Waits for every file, so that references can point into later ones, and comes before the
    // trial objects exist, so that none can point at those.
    builder.ReadFields();

    // Builds the unused templates under an inactive parent, so that a fault in their data shows at
    // load and not at the first `Instantiate`.
    SceneObject& trial = engine.scene.Root().CreateChild("templates", false);
    for (const SceneTemplate* source : engine.assets.All<SceneTemplate>()) {
        if (!builder.HasUsed(*source)) builder.BuildTemplate(trial.CreateChild(source->name), *source, true);
    }
    builder.ReadFields();
    trial.Destroy();
}

SceneObject& SceneLoader::Instantiate(const SceneTemplate& source, SceneObject* parent) {
    Require(types != nullptr, "The scene has not been loaded");
    // Starts inactive and gets its real state only at the end, so the copy is not active while its
    // fields are unread.
    SceneObject& object = (parent ? *parent : engine.scene.Root()).CreateChild(source.name, false);
    Builder builder(engine, *types);
    const bool active = builder.BuildTemplate(object, source, true);
    builder.ReadFields();
    object.SetActive(active);
    return object;
}

namespace {

const Object& ResolvePath(const DataReader& path, std::string_view className) {
    if (!path.source.object) path.Fail("only the scene can refer to a scene object");
    // The search starts from the object that holds the field.
    const SceneObject* object = path.source.object->Find(path.Text());
    if (!object) path.Fail(fmt::format("there is no object \"{}\"", path.Text()));
    if (className == TypeName<SceneObject>()) return *object;
    // Takes the first behaviour that fits, so a reference to a base class also finds a derived
    // one.
    for (const auto& behaviour : object->Behaviours()) {
        if (behaviour->IsA(className)) return *behaviour;
    }
    path.Fail(fmt::format("\"{}\" has no {}", object->Path(), className));
}

}  // namespace

Codec reflect::SceneReferenceCodec() {
    return {.read = [](const DataReader& path, const TypeInfo& type,
                       void* field) { *static_cast<RefBase*>(field) = RefBase(&ResolvePath(path, type.name)); },
            .equals =
                [](const void* left, const void* right) {
                    return *static_cast<const RefBase*>(left) == *static_cast<const RefBase*>(right);
                }};
}
