/*
 * Opens real windows and checks them through OpenGL itself: cleared pixels are read back, small
 * shaders are compiled, and window sizes are compared across display modes. A window must exist
 * before any GL call, because the calls need its context to be current.
 */
#include "platform/Gl/GlContext.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/App/Application.h"
#include "platform/App/Window.h"

using Platform::Window;

namespace {

// Coordinates start at the bottom left, as glReadPixels counts them.
std::array<unsigned char, 4> ReadPixel(int x, int y)
{
    std::array<unsigned char, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

// Compiles one shader stage with the profile's prelude; returns the log on failure.
std::string CompileError(GLenum stage, const std::string& body)
{
    // The joined string must stay alive until glShaderSource, which copies the text it is given
    // through the pointer.
    const std::string source = std::string(Platform::c_ShaderPrelude) + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    std::string log;
    if (!ok) {
        log.resize(1024);
        GLsizei length = 0;
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
        log.resize(static_cast<size_t>(length));
        // An empty result means success to the caller, so a failure for which the driver gives no
        // text gets a message of its own.
        if (log.empty())
            log = "compile failed";
    }
    glDeleteShader(shader);
    return log;
}

}  // namespace

TEST(GlContext, AHeadlessWindowClearsToAColourThatReadsBackExactly)
{
    Window window({"GlContextTest", {64, 32}});
    EXPECT_EQ(window.DrawableSize(), glm::ivec2(64, 32));
    EXPECT_EQ(window.Size(), glm::ivec2(64, 32));

    glViewport(0, 0, 64, 32);
    // Multiples of 1/255 map to whole 8-bit values, which allows an exact comparison. Opposite
    // corners are read to show that the clear covered the full 64 by 32 area.
    glClearColor(51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(ReadPixel(0, 0), (std::array<unsigned char, 4>{51, 102, 204, 255}));
    EXPECT_EQ(ReadPixel(63, 31), (std::array<unsigned char, 4>{51, 102, 204, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Swapping comes after the reads, since the back buffer's content is undefined after a swap.
    window.Gl().SwapBuffers();
    window.Gl().MakeCurrent();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlContext, ShadersWithThePreludeCompileInTheBuildsProfile)
{
    Window window({"GlContextTest", {16, 16}});
    EXPECT_EQ(CompileError(GL_VERTEX_SHADER, "layout(location = 0) in vec2 a_Position;\n"
                                             "void main() { gl_Position = vec4(a_Position, 0.0, 1.0); }\n"),
              "");
    EXPECT_EQ(CompileError(GL_FRAGMENT_SHADER, "uniform sampler2D u_Texture;\n"
                                               "out vec4 o_Colour;\n"
                                               "void main() { o_Colour = texture(u_Texture, vec2(0.5)); }\n"),
              "");
}

TEST(WindowModes, WindowedAndFullScreenResizeTheWindow)
{
    Window window({"GlContextTest", {320, 180}});
    Platform::Application app;
    // The application is given a pointer to the window, which is declared first and so is
    // destroyed after it.
    app.AttachWindow(&window);
    EXPECT_EQ(app.Resolution(), glm::ivec2(320, 180));
    // Taken before going full screen, as the size that the full-screen window must match.
    const glm::ivec2 desktop = app.ScreenSize();
    ASSERT_GT(desktop.x, 0);

    app.SetResolution(640, 360);
    EXPECT_EQ(window.Size(), glm::ivec2(640, 360));

    app.SetFullScreenMode(Platform::FullScreenMode::FullScreenWindow);
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(window.Size(), desktop);
    // Remembered for windowed mode; the full-screen window keeps the desktop's size.
    app.SetResolution(480, 270);
    EXPECT_EQ(window.Size(), desktop);

    app.SetFullScreenMode(Platform::FullScreenMode::Windowed);
    EXPECT_FALSE(window.IsFullScreen());
    // The size requested during full screen wins over the earlier 640 by 360.
    EXPECT_EQ(window.Size(), glm::ivec2(480, 270));
}
