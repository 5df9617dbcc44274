// What the graphics stack alone costs in memory, the floor under the game's memory budgets: a fresh
// process (so that its peak is its own) opens the game's window and GL context headless at
// 1920 x 1080, as the game does, and draws with plain GL calls, no code of the game's.
//   BareContext         the window and its context, nothing drawn
//   OneProgramFrame     one trivial program compiled, one quad drawn, one frame presented
//   ScreenPictureFrame  the same quad showing one 1920 x 1080 picture (uploaded a row at a time,
//                       so that no full copy of it lives in the process)
// Reports the process's peak resident memory (PeakMiB). On the software renderer most of it is
// libLLVM's pages and the first shader compilation, before any picture.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "platform/App/Window.h"
#include "platform/Gl/GlProfile.h"
#include "tests/Support/HeadlessGl.h"

namespace {

constexpr const char* c_ChildFlag = "--floor-child";
constexpr int c_Width = 1920;
constexpr int c_Height = 1080;

enum class Scene { BareContext, OneProgramFrame, ScreenPictureFrame };

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

GLuint CompileProgram()
{
    const std::string vertex = std::string(Platform::c_ShaderPrelude) +
                               "layout(location = 0) in vec2 position;\n"
                               "out vec2 uv;\n"
                               "void main() { uv = position * 0.5 + 0.5; gl_Position = vec4(position, 0.0, 1.0); }\n";
    const std::string fragment = std::string(Platform::c_ShaderPrelude) +
                                 "in vec2 uv;\n"
                                 "out vec4 colour;\n"
                                 "uniform sampler2D picture;\n"
                                 "void main() { colour = texture(picture, uv); }\n";
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, &vertex}, std::pair{GL_FRAGMENT_SHADER, &fragment}}) {
        const GLuint shader = glCreateShader(type);
        const char* text = source->c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

// A screen-sized picture, uploaded a row at a time.
GLuint UploadScreenPicture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c_Width, c_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<uint8_t> row(static_cast<size_t>(c_Width) * 4);
    for (int y = 0; y < c_Height; ++y) {
        for (int x = 0; x < c_Width; ++x) {
            uint8_t* pixel = &row[static_cast<size_t>(x) * 4];
            pixel[0] = static_cast<uint8_t>(x / 8);
            pixel[1] = static_cast<uint8_t>(y / 5);
            pixel[2] = 160;
            pixel[3] = 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, c_Width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// The child's side: makes `scene`, presents its frame and writes "<PeakMiB>" to `report`.
int RunFloorScene(Scene scene, int report)
{
    Platform::Window window(Platform::WindowSettings{"floor", {c_Width, c_Height}});
    if (scene != Scene::BareContext) {
        const GLuint program = CompileProgram();
        const GLuint picture = scene == Scene::ScreenPictureFrame ? UploadScreenPicture() : 0;
        GLuint vertexArray = 0;
        GLuint buffer = 0;
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        window.Gl().SwapBuffers();
        glFinish();
    }
    const std::string line = std::to_string(PeakMiB()) + "\n";
    return write(report, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1;
}

void FloorScene(benchmark::State& state, Scene scene)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::optional<Bench::ChildReport> report =
            Bench::SpawnForReport({self, c_ChildFlag, std::to_string(static_cast<int>(scene))});
        if (!report) {
            state.SkipWithError("the child made no frame");
            break;
        }
        state.SetIterationTime(report->Seconds);
        state.counters["PeakMiB"] = std::atof(report->Line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    TestSupport::UseHeadlessVideo();
    if (argc == 4 && std::strcmp(argv[1], c_ChildFlag) == 0)
        return RunFloorScene(static_cast<Scene>(std::atoi(argv[2])), std::atoi(argv[3]));
    const std::pair<const char*, Scene> scenes[] = {{"BareContext", Scene::BareContext},
                                                    {"OneProgramFrame", Scene::OneProgramFrame},
                                                    {"ScreenPictureFrame", Scene::ScreenPictureFrame}};
    for (const auto& [name, scene] : scenes)
        benchmark::RegisterBenchmark(name, FloorScene, scene)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
