/*
 * Draws one frame of the world with OpenGL: it collects the items from the engine, clears the
 * frame, then draws opaque meshes, flattened shadows and translucent meshes in that order. A
 * mesh's data is uploaded at its first draw and used again in later frames. The passes share the
 * draw list, the uploads and a note of the mesh last bound. A current OpenGL context is needed
 * throughout.
 */
#include "platform/qt/world_renderer.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"

namespace {

enum Attribute : GLuint { Position, Normal, Colour };

// Lit per vertex: faces are flat, and software renderers pay for every instruction per pixel.
constexpr const char* litShader = R"(
    attribute highp vec3 position;
    attribute mediump vec3 normal;
    attribute lowp vec4 color;
    uniform highp mat4 toView;
    uniform mediump mat3 turn;
    uniform mediump vec3 sun;
    uniform lowp vec4 light;
    uniform lowp vec4 ambient;
    uniform lowp vec4 tint;
    varying lowp vec4 shade;
    void main() {
        mediump vec3 facing = normalize(turn * normal);
        mediump vec3 lit = ambient.rgb * (0.92 + 0.08 * facing.y) + light.rgb * max(dot(facing, sun), 0.0);
        shade = color * tint * vec4(lit, 1.0);
        gl_Position = toView * vec4(position, 1.0);
    })";

// Slides each point along the light down to the ground. With sun (0.6, 0.8, 0), ground 0 and a
// point at (1, 4, 0), the step is 4 / 0.8 = 5, which lands on (-2, 0, 0). It counts on sun.y above
// 0; a point below the ground keeps its x and z.
constexpr const char* shadowShader = R"(
    attribute highp vec3 position;
    uniform highp mat4 toView;
    uniform highp mat4 toWorld;
    uniform mediump vec3 sun;
    uniform highp float ground;
    uniform lowp vec4 tint;
    varying lowp vec4 shade;
    void main() {
        highp vec3 point = (toWorld * vec4(position, 1.0)).xyz;
        point -= sun * (max(point.y - ground, 0.0) / sun.y);
        shade = tint;
        gl_Position = toView * vec4(point.x, ground, point.z, 1.0);
    })";

constexpr const char* fillShader = R"(
    varying lowp vec4 shade;
    void main() { gl_FragColor = shade; })";

void Build(QOpenGLShaderProgram& program, const char* vertexShader) {
    program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader);
    program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, fillShader);
    // Locations take effect at the next link, so they are bound first. The shadow shader has no
    // normal or color, and OpenGL accepts such names all the same.
    program.bindAttributeLocation("position", Position);
    program.bindAttributeLocation("normal", Normal);
    program.bindAttributeLocation("color", Colour);
    const bool linked = program.link();
    Require(linked, "The graphics driver rejects a shader: {}", program.log().toStdString());
}

template <class T>
int BytesOf(const std::vector<T>& values) {
    return static_cast<int>(values.size() * sizeof(T));
}

// Either sign is enough, and an item falls to exactly one of the two DrawLit passes.
bool IsTranslucent(const DrawList::Item& item) {
    return item.mesh->translucent || item.tint.a < 1;
}

}  // namespace

class WorldRenderer::Painter : private QOpenGLFunctions {
public:
    Painter() {
        initializeOpenGLFunctions();
        Build(lit, litShader);
        Build(shadow, shadowShader);
    }

    void Render(Engine& engine, int width, int height) {
        std::erase_if(uploads, [](const auto& entry) { return !entry.second.source; });
        list.Collect(engine);
        Begin(engine.camera && engine.camera->background ? engine.camera->background->color : white, width, height);
        if (list.sun) {
            // Opaque meshes fill the depth buffer first, so that they hide the shadows and
            // translucent meshes behind them. The blended passes test depth without writing it, so
            // one translucent mesh cannot hide another.
            DrawLit(false);
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            DrawShadows();
            DrawLit(true);
        }
        End();
    }

private:
    struct Upload {
        RefBase source;
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        /// The triangles that cast shadows come first.
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    };

    void Begin(Color background, int width, int height) {
        glViewport(0, 0, width, height);
        for (const GLenum feature : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_BLEND}) glDisable(feature);
        for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(feature);
        for (const GLuint attribute : {Position, Normal, Colour}) glEnableVertexAttribArray(attribute);
        // Masks limit glClear too, so they are opened before it; with the depth mask off, the old
        // depths would stay.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glDepthFunc(GL_LEQUAL);
        glCullFace(GL_BACK);
        // Blending mixes the colours but keeps the alpha already in the frame.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glClearColor(background.r, background.g, background.b, 1);
        glClearDepthf(1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    void End() {
        for (const GLuint attribute : {Position, Normal, Colour}) glDisableVertexAttribArray(attribute);
        for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glUseProgram(0);
        glFrontFace(GL_CCW);
        glDepthMask(GL_TRUE);
        // The colours stay for whatever is drawn on top, which starts with empty depth and
        // stencil.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    void DrawLit(bool translucent) {
        Use(lit);
        Set(lit.uniformLocation("light"), list.sun->light);
        Set(lit.uniformLocation("ambient"), list.sun->ambient);
        const int toView = lit.uniformLocation("toView"), turn = lit.uniformLocation("turn");
        const int tint = lit.uniformLocation("tint");
        for (const DrawList::Item& item : list.items) {
            if (IsTranslucent(item) != translucent) continue;
            Set(toView, list.viewProjection * item.placement);
            // The inverse transpose keeps normals upright on unevenly scaled meshes: stretched by
            // (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the face. The
            // shader restores its length.
            glUniformMatrix3fv(turn, 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(glm::mat3(item.placement))));
            Set(tint, item.tint);
            Draw(item, item.mesh->highIndices.size() + item.mesh->lowIndices.size());
        }
    }

    /// The stencil lets each pixel be darkened once, however many shadows fall on it.
    void DrawShadows() {
        Use(shadow);
        Set(shadow.uniformLocation("toView"), list.viewProjection);
        Set(shadow.uniformLocation("tint"), list.sun->shadow);
        shadow.setUniformValue("ground", shadowHeight);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xff);
        // The first shadow that passes the depth test raises the pixel from 0 to 1, and later ones
        // then fail the stencil test. Black at alpha 0.4 thus leaves 0.6 of the ground's colour,
        // where two layers would leave 0.36.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        const int toWorld = shadow.uniformLocation("toWorld");
        for (const DrawList::Item& item : list.items) {
            if (!item.castsShadow) continue;
            Set(toWorld, item.placement);
            Draw(item, item.mesh->highIndices.size());
        }
        glDisable(GL_STENCIL_TEST);
    }

    void Use(QOpenGLShaderProgram& program) {
        program.bind();
        glUniform3fv(program.uniformLocation("sun"), 1, glm::value_ptr(glm::normalize(list.sun->towards)));
        // Forces the pass's first Draw to bind its mesh again, since End has unbound the buffers
        // of the frame before.
        bound = nullptr;
    }

    void Set(int uniform, Color color) { glUniform4f(uniform, color.r, color.g, color.b, color.a); }
    void Set(int uniform, const Matrix4& matrix) { glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(matrix)); }

    void Draw(const DrawList::Item& item, std::size_t indexCount) {
        if (item.mesh != bound) Bind(*item.mesh);
        // A mirrored placement, such as a scale of (-1, 1, 1), has a negative determinant and
        // turns the winding round; without the switch, culling would drop the faces that should
        // show.
        glFrontFace(glm::determinant(glm::mat3(item.placement)) < 0 ? GL_CW : GL_CCW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    }

    void Bind(const Mesh& mesh) {
        Upload& upload = uploads[&mesh];
        // Filled once, so a mesh must not change after its first draw: the index counts are still
        // read from the mesh itself.
        if (!upload.source) Fill(upload, mesh);
        upload.vertices.bind();
        upload.indices.bind();
        const auto point = [this](Attribute attribute, int count, GLenum type, std::size_t offset) {
            // The buffer is bound, so the pointer stands for an offset into it.
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Mesh::Vertex),
                                  reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        };
        point(Position, 3, GL_FLOAT, offsetof(Mesh::Vertex, position));
        point(Normal, 3, GL_FLOAT, offsetof(Mesh::Vertex, normal));
        // Bytes are normalised, so 255 reaches the shader as 1.0 and 51 as 0.2.
        point(Colour, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color));
        bound = &mesh;
    }

    static void Fill(Upload& upload, const Mesh& mesh) {
        // With 6 high and 3 low indices, shadows draw the first 6 and the lit passes all 9, from
        // one buffer.
        std::vector<std::uint32_t> indices = mesh.highIndices;
        indices.insert(indices.end(), mesh.lowIndices.begin(), mesh.lowIndices.end());
        upload.source = RefBase(&mesh);
        upload.vertices.create();
        upload.vertices.bind();
        upload.vertices.allocate(mesh.vertices.data(), BytesOf(mesh.vertices));
        upload.indices.create();
        upload.indices.bind();
        upload.indices.allocate(indices.data(), BytesOf(indices));
    }

    QOpenGLShaderProgram lit;
    QOpenGLShaderProgram shadow;
    DrawList list;
    std::unordered_map<const Mesh*, Upload> uploads;
    const Mesh* bound = nullptr;
};

WorldRenderer::WorldRenderer() = default;
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Render(Engine& engine, int pixelWidth, int pixelHeight) {
    // Made at the first frame because its constructor already compiles shaders, which needs the
    // context.
    if (!painter) painter = std::make_unique<Painter>();
    painter->Render(engine, pixelWidth, pixelHeight);
}
