/*
 * Draws passes of textured quads with OpenGL ES 2.0, using three programs that share a vertex
 * shader and the head of the fragment shader. `paint` clears the target, uploads the vertices of
 * the whole pass, then sets the state of each batch and draws its quads. The constructor binds one
 * vertex buffer and one index buffer and leaves them bound with the attribute arrays enabled. The
 * later methods count on that, so other code in the same context must not change it. Blending
 * expects colours premultiplied by alpha.
 */
#include "engine/backend/GlesPainter.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

enum Attribute : GLuint { Position, Uv, Tint };

// Maps pixels, counted from the bottom left, to GL's range of -1 to 1: in a picture 200 wide, x =
// 50 becomes -0.5.
constexpr const char* vertexShader = R"(
    uniform vec2 pixelSize;
    attribute vec2 position;
    attribute vec2 vertexUv;
    attribute vec4 vertexTint;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        uv = vertexUv;
        tint = vertexTint;
        gl_Position = vec4(position / pixelSize * 2.0 - 1.0, 0.0, 1.0);
    })";

// Medium precision cannot address single pixels of a page, and a software renderer only emulates it, slowly.
constexpr const char* fragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D page;
    uniform vec4 overColor;
    uniform float grey;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        vec4 texel = texture2D(page, uv);)";

constexpr const char* plainBody = "gl_FragColor = texel * tint;";

// `overColor` is multiplied by the texel's alpha before the mix, so the result stays premultiplied
// and clear texels stay clear.
constexpr const char* recolouredBody = R"(
    vec4 color = texel * tint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), grey);
    gl_FragColor = vec4(mix(color.rgb, overColor.rgb * color.a, overColor.a), color.a);)";

// Soft shadows are less than half opaque, and get no outline.
constexpr const char* silhouetteBody = "gl_FragColor = tint * clamp(texel.a * 2.0 - 1.0, 0.0, 1.0);";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

void bindNewBuffer(GLenum kind) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
}

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    // Quad 1 gets 4, 5, 6, 4, 6, 7. Indices have 16 bits, so `maxQuads` must not exceed 16384.
    for (int quad = 0; quad < Batch::maxQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(4 * quad + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

// OpenGL ES 2.0 cannot add a base vertex to the indices of a draw. Moving the start of the
// attributes instead lets each batch use the same indices from 0, however long the pass is.
void readVerticesFrom(std::size_t first) {
    const auto point = [first](Attribute attribute, int count, GLenum type, std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
        const auto* start = reinterpret_cast<const void*>(first * sizeof(Vertex) + offset);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0, while floats
        // pass as they are.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), start);
    };
    point(Position, 2, GL_FLOAT, offsetof(Vertex, position));
    point(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void setEnabled(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

GlesPainter::Program::Program(const char* fragmentBody) : id(glCreateProgram()) {
    attachShader(id, GL_VERTEX_SHADER, vertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, std::string(fragmentHead) + fragmentBody + '}');
    // Locations take effect at the next link, so they are bound before it. Sharing them lets one
    // vertex layout serve all three programs.
    glBindAttribLocation(id, Position, "position");
    glBindAttribLocation(id, Uv, "vertexUv");
    glBindAttribLocation(id, Tint, "vertexTint");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // Compiling is not checked by itself, since a shader that failed to compile makes the link
    // fail too.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason.data());
    }
    pixelSize = glGetUniformLocation(id, "pixelSize");
    overColor = glGetUniformLocation(id, "overColor");
    grey = glGetUniformLocation(id, "grey");
}

GlesPainter::GlesPainter() : plain(plainBody), recoloured(recolouredBody), silhouette(silhouetteBody) {
    glGenFramebuffers(1, &framebuffer);
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadQuadIndices();
    for (const Attribute attribute : {Position, Uv, Tint})
        glEnableVertexAttribArray(attribute);
    // The source factor is one because the colours have already been multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

TextureId GlesPainter::createTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter expects mipmaps, and a texture without them would sample as black.
    // Clamping is needed too, as OpenGL ES 2.0 does not repeat textures whose sides are not powers
    // of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

void GlesPainter::upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pixels of four bytes fit GL's default row alignment at any width, so the rows need no
    // padding.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlesPainter::copy(TextureId from, const PixelBox& box, TextureId to, int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The source is read through the framebuffer, as OpenGL ES 2.0 has no direct copy between
    // textures.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, box.x, box.y, box.width, box.height);
    // An attached texture would outlive its deletion while another framebuffer is bound.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void GlesPainter::destroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlesPainter::paint(const Pass& pass) {
    beginPass(pass);
    glBufferData(GL_ARRAY_BUFFER, pass.vertices.size() * sizeof(Vertex), pass.vertices.data(), GL_STREAM_DRAW);
    std::size_t firstVertex = 0;
    for (const Batch& batch : pass.batches) {
        apply(batch.state, pass);
        readVerticesFrom(firstVertex);
        glDrawElements(GL_TRIANGLES, 6 * batch.quadCount, GL_UNSIGNED_SHORT, nullptr);
        // A quad has six indices but four vertices: a batch of 10 draws 60 indices and moves on by
        // 40 vertices.
        firstVertex += 4 * std::size_t(batch.quadCount);
    }
    // With the software driver, the pages that passes into a texture had sampled stayed in memory once deleted when a
    // few such passes ran in a row unwaited, as they do on a busy machine: 50 MB for hours. The frame on the screen is
    // waited for when it is shown; a pass into a texture is waited for here.
    if (pass.target)
        glFinish();
}

void GlesPainter::beginPass(const Pass& pass) const {
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? framebuffer : 0);
    if (pass.target)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pass.target, 0);
    const int left = roundHalfEven(pass.origin.x), bottom = roundHalfEven(pass.origin.y);
    const int width = roundHalfEven(pass.pixelSize.x), height = roundHalfEven(pass.pixelSize.y);
    // Clearing obeys the scissor box, and the last batch may have left a small one. It is off for
    // the bars, which may cover the whole target, and on again for the background, which must stay
    // inside the picture.
    glDisable(GL_SCISSOR_TEST);
    const Vec2 target = pass.targetSize == Vec2(0) ? pass.pixelSize : pass.targetSize;
    // Bars are painted only if the picture leaves some of the target bare: 1440 pixels from 240
    // end at 1680, short of a target 1920 wide.
    if (left > 0 || bottom > 0 || target.x > float(left + width) || target.y > float(bottom + height)) {
        glClearColor(pass.barColor.r, pass.barColor.g, pass.barColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, height);
    const Color clear = pass.background.withAlpha(1) * pass.background.a;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesPainter::apply(const Batch::State& state, const Pass& pass) const {
    const Shading& shading = state.shading;
    // A silhouette takes precedence over any recolouring, and default shading gets the cheapest
    // program.
    const Program& program = shading.silhouette ? silhouette : shading == Shading() ? plain : recoloured;
    glUseProgram(program.id);
    glUniform2f(program.pixelSize, pass.pixelSize.x, pass.pixelSize.y);
    // A uniform that the program does not use has location -1, and GL ignores writes to it.
    glUniform4f(program.overColor, shading.overColor.r, shading.overColor.g, shading.overColor.b, shading.overColor.a);
    glUniform1f(program.grey, shading.grey);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    setEnabled(GL_BLEND, state.blends);

    // The scissor box, unlike the viewport, is in the target's pixels.
    const Rect clip = state.clip.clippedTo({Vec2(0), pass.pixelSize});
    // Edges are rounded before the size is taken, so that neighbouring clips meet: 0 to 10.6 and
    // 10.6 to 20 become 11 and 9 pixels. The size is kept from falling below 0, which GL would
    // refuse.
    const int left = roundHalfEven(clip.min.x), bottom = roundHalfEven(clip.min.y);
    glScissor(roundHalfEven(pass.origin.x) + left, roundHalfEven(pass.origin.y) + bottom,
              std::max(roundHalfEven(clip.max.x) - left, 0), std::max(roundHalfEven(clip.max.y) - bottom, 0));
}

Bitmap GlesPainter::readScreen(int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Waits for the drawing so far, and delivers the bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}
