#pragma once

#include <memory>

class Engine;

/// Draws the world as the engine's camera sees it. It serves one OpenGL context, on the thread that runs the engine,
/// and may outlive any number of games.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    /// Fills the current framebuffer, which needs depth and stencil bits, and leaves those two cleared.
    void Render(Engine& engine, int pixelWidth, int pixelHeight);

private:
    class Painter;

    /// Made on the first frame, when a context is current.
    std::unique_ptr<Painter> painter;
};
