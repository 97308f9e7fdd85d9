#pragma once

#include "engine/render/Painter.h"

/// Paints with OpenGL ES 2.0. It needs a current context for as long as it lives, and leaves its shaders and buffers
/// to go with that context.
class GlesPainter final : public Painter {
public:
    /// Throws std::runtime_error when the driver refuses a shader.
    GlesPainter();

    TextureId createTexture(int width, int height) override;
    void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override;
    void copy(TextureId from, const PixelBox& box, TextureId to, int x, int y) override;
    void destroyTexture(TextureId texture) override;
    void paint(const Pass& pass) override;
    Bitmap readScreen(int width, int height) override;

private:
    struct Program {
        explicit Program(const char* fragmentBody);

        unsigned id;
        int pixelSize;  ///< This and the following are the locations of uniforms.
        int overColor;
        int grey;
    };

    void beginPass(const Pass& pass) const;
    void apply(const Batch::State& state, const Pass& pass) const;

    Program plain;
    Program recoloured;
    Program silhouette;
    unsigned framebuffer = 0;
};
