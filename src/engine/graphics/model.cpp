/*
 * Reads models from data and turns them into meshes on demand. `Model::Load` makes one `ModelPart`
 * of each array element through `ReadPart`, which sends each member to the `options` table or,
 * failing that, to `ReadShape`. `Link` then refuses models that contain themselves, and `GetMesh`
 * builds the mesh when it is first asked for. Bad data is reported through the reader at the value
 * concerned, so the message can point to it.
 */
#include "engine/graphics/model.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/graphics/model_part.h"
#include "engine/reflect/data_reader.h"

namespace {

using Kind = ModelPart::Kind;

// A single number applies to every axis: 2 is read as (2, 2, 2) for a `Vector3`.
template <class Vector>
Vector ReadScale(const DataReader& value) {
    return value.IsNumber() ? Vector(value.As<float>()) : value.As<Vector>();
}

Vector3 ReadTurn(const DataReader& value) {
    // A single number is a turn about the vertical axis, the usual case for things that stand on
    // the ground.
    return value.IsNumber() ? Vector3(0, value.As<float>(), 0) : value.As<Vector3>();
}

int ReadCount(const DataReader& value, int least) {
    constexpr int most = 200;
    const int count = value.As<int>();
    // Both ends are allowed. The upper limit holds for each count by itself, so nested repeats can
    // still multiply to more.
    if (count < least || count > most) value.Fail(fmt::format("expected {} to {}", least, most));
    return count;
}

std::vector<Vector2> ReadPoints(const DataReader& value, std::size_t least) {
    if (value.Size() < least) value.Fail(fmt::format("expected at least {} points", least));
    return value.As<std::vector<Vector2>>();
}

const Paint* PaintNamed(const std::string& name, const DataReader& place) {
    // The lookup happens during reading, so the paint must already be among the assets. The
    // pointer returned is never null.
    const Paint* paint = place.source.assets->Find<Paint>(name);
    if (!paint) place.Fail(fmt::format("the palette has no \"{}\"", name));
    return paint;
}

ModelPart::Repeat ReadRepeat(const DataReader& reader) {
    ModelPart::Repeat repeat{.count = ReadCount(reader.Member("count"), 1)};
    reader.ForEachMember([&](const std::string& key, const DataReader& value) {
        if (key == "step") {
            value.Read(repeat.step);
        } else if (key == "turn") {
            repeat.turn = ReadTurn(value);
        } else if (key != "count") {
            // `count` was read above and is passed over here. Any other key is refused, so that a
            // misspelt one does not go unnoticed.
            value.Fail(fmt::format("a repeat has no member \"{}\"", key));
        }
    });
    return repeat;
}

/// Empty when the key names no kind of part.
std::optional<Kind> ReadShape(std::string_view key, const DataReader& value, ModelPart& part) {
    // Fills in only the fields that the shape uses. An unknown key leaves the part untouched, and
    // the caller reports it.
    if (key == "box" || key == "prism") {
        value.Read(part.size);
        return key == "box" ? Kind::Box : Kind::Prism;
    }
    if (key == "cylinder" || key == "cone" || key == "dome") {
        const auto size = value.As<Vector2>();
        // Round shapes give width and height, and the width serves for depth as well: (2, 5)
        // becomes (2, 5, 2).
        part.size = {size.x, size.y, size.x};
        return key == "cylinder" ? Kind::Cylinder : key == "cone" ? Kind::Cone : Kind::Dome;
    }
    if (key == "sphere") {
        part.size = ReadScale<Vector3>(value);
        return Kind::Sphere;
    }
    if (key == "lathe" || key == "outline") {
        part.points = ReadPoints(value, key == "lathe" ? 2 : 3);
        return key == "lathe" ? Kind::Lathe : Kind::Outline;
    }
    if (key == "beam") {
        if (value.Size() != 2) value.Fail("expected two points");
        value.Element(0).Read(part.beamStart);
        value.Element(1).Read(part.beamEnd);
        if (part.beamStart == part.beamEnd) value.Fail("a beam needs a length");
        return Kind::Beam;
    }
    if (key != "model") return std::nullopt;
    value.Read(part.model);
    // `ReadPart` tells a model from a shape by this pointer, so it must not stay null.
    if (!part.model) value.Fail("expected the name of a model");
    return Kind::Model;
}

void ReadAxis(const DataReader& value, ModelPart& part) {
    if (value.Text() != "x" && value.Text() != "z") value.Fail("expected \"x\" or \"z\"");
    part.axis = value.Text() == "x" ? ModelPart::Axis::X : ModelPart::Axis::Z;
}

void ReadMirror(const DataReader& value, ModelPart& part) {
    // "xz" sets both flags. Any other text sets neither, which is what the check below catches.
    part.mirrorX = value.Text() == "x" || value.Text() == "xz";
    part.mirrorZ = value.Text() == "z" || value.Text() == "xz";
    if (!part.mirrorX && !part.mirrorZ) value.Fail("expected \"x\", \"z\" or \"xz\"");
}

void ReadRepeats(const DataReader& value, ModelPart& part) {
    // A lone repeat may stand without an array. Several keep the order in which the data lists
    // them.
    if (!value.IsArray()) return part.repeats.push_back(ReadRepeat(value));
    for (std::size_t index = 0; index < value.Size(); ++index) part.repeats.push_back(ReadRepeat(value.Element(index)));
}

void ReadRecolor(const DataReader& value, ModelPart& part) {
    value.ForEachMember([&](const std::string& from, const DataReader& to) {
        // Both names must be in the palette. The map is keyed by the paint itself, not by its name
        // or colour.
        part.recolor[PaintNamed(from, to)] = PaintNamed(to.Text(), to);
    });
}

using OptionReader = void (*)(const DataReader& value, ModelPart& part);
// The members that may go with a shape. A new option needs only an entry here, but its name must
// differ from the shapes' keys, because this table is searched first. `height` sets just the y of
// `size`, which suits an outline, whose points leave `size` alone.
constexpr std::pair<std::string_view, OptionReader> options[] = {
    {"at", [](auto& value, auto& part) { value.Read(part.at); }},
    {"color", [](auto& value, auto& part) { part.color = PaintNamed(value.Text(), value); }},
    {"top", [](auto& value, auto& part) { part.top = PaintNamed(value.Text(), value); }},
    {"turn", [](auto& value, auto& part) { part.turn = ReadTurn(value); }},
    {"scale", [](auto& value, auto& part) { part.scale = ReadScale<Vector3>(value); }},
    {"taper", [](auto& value, auto& part) { part.taper = ReadScale<Vector2>(value); }},
    {"sides", [](auto& value, auto& part) { part.sides = ReadCount(value, 3); }},
    {"height", [](auto& value, auto& part) { value.Read(part.size.y); }},
    {"width", [](auto& value, auto& part) { value.Read(part.width); }},
    {"bevel", [](auto& value, auto& part) { value.Read(part.bevel); }},
    {"rough", [](auto& value, auto& part) { value.Read(part.rough); }},
    {"lean", [](auto& value, auto& part) { value.Read(part.lean); }},
    {"axis", ReadAxis},
    {"mirror", ReadMirror},
    {"repeat", ReadRepeats},
    {"recolor", ReadRecolor},
};

ModelPart ReadPart(const DataReader& reader) {
    ModelPart part;
    int shapes = 0;
    reader.ForEachMember([&](const std::string& key, const DataReader& value) {
        for (const auto& [name, read] : options) {
            // The return ends only this member's turn, so options never reach the shape count.
            if (name == key) return read(value, part);
        }
        const std::optional<Kind> kind = ReadShape(key, value, part);
        if (!kind) value.Fail(fmt::format("a part has no member \"{}\"", key));
        part.kind = *kind;
        ++shapes;
    });
    // A part with both a box and a cone counts two, and one with options alone counts none. Both
    // are refused.
    if (shapes != 1) reader.Fail("a part is exactly one shape or one model");
    // A nested model may go without a colour, since its own shapes have theirs.
    if (!part.model && !part.color) reader.Fail("a shape needs a color");
    return part;
}

// Walks depth first with `open` as the path from the starting model down to this one. Meeting a
// model already on the path is a loop: A holds B, which holds A.
void RejectLoops(const Model& model, std::vector<const Model*>& open) {
    if (std::ranges::find(open, &model) != open.end()) model.FailData("the model contains itself");
    open.push_back(&model);
    for (const ModelPart& part : model.parts) {
        if (part.model) RejectLoops(*part.model, open);
    }
    // Off the path again, so that a model may use the same part model twice, side by side.
    open.pop_back();
}

}  // namespace

void Paint::Load(const DataReader& reader, const TypeInfo& /*type*/) {
    reader.Read(color);
}

Model::Model() = default;
Model::~Model() = default;

void Model::Load(const DataReader& reader, const TypeInfo& /*type*/) {
    // One allocation, since each element becomes exactly one part.
    parts.reserve(reader.Size());
    for (std::size_t index = 0; index < reader.Size(); ++index) parts.push_back(ReadPart(reader.Element(index)));
}

void Model::Link(const Assets& /*assets*/) {
    // The walk follows the parts of nested models, so those must have been read by now.
    std::vector<const Model*> open;
    RejectLoops(*this, open);
}

const Mesh& Model::GetMesh() const {
    // Built once and then kept, so later changes to `parts` would not show. The identity matrix
    // leaves the model in its own space, and callers place it.
    if (!mesh) {
        mesh = std::make_unique<Mesh>();
        AddTo(*mesh, Matrix4(1));
        mesh->Finish();
    }
    return *mesh;
}
