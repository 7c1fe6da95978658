/*
 * Checks the building of meshes from model descriptions: geometry, recolouring and error messages.
 * Each test writes its data files first and then starts the game, because the models are built
 * from them at the start. Geometry is judged by the volume that the finished triangles enclose,
 * which shows gaps, overlaps and faces turned the wrong way in a single number.
 */
#include "engine/graphics/model.h"

#include "support/test_support.h"

namespace {

class ModelTest : public GameTest {
protected:
    const Mesh& MeshOf(const std::string& name) { return GetEngine().assets.Get<Model>(name).GetMesh(); }
};

/// Negative when the faces look inwards, and wrong when they overlap or leave a gap.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // Both lists of triangles belong to the same surface; either alone may be open and give a
    // meaningless volume.
    for (const auto* indices : {&mesh.lowIndices, &mesh.highIndices}) {
        for (std::size_t at = 0; at < indices->size(); at += 3) {
            const auto corner = [&](std::size_t index) { return mesh.vertices[(*indices)[at + index]].position; };
            // The signed volume of the tetrahedron between the triangle and the origin. Over a
            // closed surface the parts outside cancel out, so the place of the shape does not
            // matter.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // The volumes follow from the sizes. The box of 6, mirrored along two axes, gives 4 copies and
    // 24. Four sides at radius 1 make a square base of 2, so the cone has 2 * 3 / 3 = 2, and the
    // cylinder 6, repeated 2 * 3 times, 36. The first outline is 3 * 2 less a notch of 1, times 2.
    // The beam is 5 long. The two outlines run in opposite directions, and the scale of -1 would
    // turn faces inwards if left uncorrected.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3], "at": [4, 5, 6], "mirror": "xz")", 24},
        {R"("prism": [2, 1, 3], "turn": [10, 20, 30], "scale": [-1, 1, 1])", 3},
        {R"("cone": [1, 3], "sides": 4, "axis": "x")", 2},
        {R"("cylinder": [1, 3], "sides": 4, "axis": "z", "repeat": [{"count": 2, "turn": 90}, {"count": 3}])", 36},
        {R"("outline": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], "height": 2)", 10},
        {R"("outline": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "height": 1, "axis": "x")", 3},
        {R"("beam": [[1, 1, 1], [1, 4, 5]], "width": 1)", 5},
    };
    std::string file;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Joins the cases into one object: the first brings the opening brace, the others a comma,
        // and the closing brace follows when the file is written.
        file += fmt::format(R"({}"test{}": [{{ "color": "red", {} }}])", index ? "," : "{", index, cases[index].first);
    }
    WriteData("models/test.json", file + "}");
    driver.Start();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_NEAR(VolumeOf(MeshOf(fmt::format("test{}", index))), cases[index].second, 0.01) << cases[index].first;
    }
}

TEST_F(ModelTest, RecolouringAppliesFromTheInsideOut) {
    WriteData("palette/test.json", R"({ "a": "#010000", "b": "#020000", "c": "#030000" })");
    WriteData("models/test.json", R"({ "inner": [{ "box": [1, 1, 1], "color": "a" }],
        "middle": [{ "model": "inner", "recolor": { "a": "b" } }],
        "outer": [{ "model": "middle", "recolor": { "a": "red", "b": "c" } }] })");
    driver.Start();
    // The middle model turns a into b first, then the outer one turns b into c, whose red is 3.
    // From the outside in, a would have become red.
    EXPECT_EQ(MeshOf("outer").vertices[0].color[0], 3);
}

TEST_F(ModelTest, FaultsAreReportedWithTheirPlace) {
    for (const auto& [part, message] : {
             std::pair(R"("box": [1, 1, 1], "color": "puce")", "the palette has no \"puce\""),
             {R"("box": [1, 1, 1])", "a shape needs a color"},
             {R"("box": [1, 1, 1], "cone": [1, 1], "color": "red")", "exactly one shape"},
             {R"("cone": [1, 1], "colour": "red")", "no member \"colour\""},
             {R"("model": "faulty")", "the model contains itself"},
         }) {
        // Each case overwrites the same file, so only one fault is present at a time.
        WriteData("models/test.json", fmt::format(R"({{ "faulty": [{{ {} }}] }})", part));
        EXPECT_FAILS_WITH(driver.Start(), message);
    }
}

}  // namespace
