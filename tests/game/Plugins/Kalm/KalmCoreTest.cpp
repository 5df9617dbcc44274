// The multi-pass blur: its passes, radii and targets, and how a single bright pixel spreads.

#include "platform/Render/RenderTestSupport.h"

#include <cmath>

#include "game/Plugins/Kalm/KalmCore.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Shader.h"

using namespace Platform;
using Oskelt::KalmCore;

namespace {

using KalmCoreTest = RenderTest::RecordingTest;

// One recorded draw, cut down to what identifies a blur step. The radii compared through == are
// small whole numbers, which a float holds exactly.
struct BlitStep {
    int Pass;
    float Radius;
    GpuHandle Source;
    GpuHandle Target;
    bool operator==(const BlitStep&) const = default;
};

// Turns the recorded draws into steps, in drawing order, and checks on the way that they use the
// blur's shader and keyword. A draw that never set _Radius or _MainTex makes at() throw, which
// fails the test.
std::vector<BlitStep> BlurSteps(const RecordingRenderDevice& device)
{
    std::vector<BlitStep> steps;
    for (const RecordedCall* draw : device.Draws()) {
        EXPECT_EQ(draw->Shader, "Kalm");
        EXPECT_EQ(draw->Keywords, "GAMMA_CORRECTION");
        steps.push_back({draw->Pass, draw->Floats.at("_Radius"), draw->Textures.at("_MainTex"), draw->Target});
    }
    return steps;
}

// Gives the first group pushed since the calls were last cleared, or an empty string when there
// was none.
std::string GroupName(const RecordingRenderDevice& device)
{
    for (const auto& call : device.Calls)
        if (call.Kind == RecordedCallKind::PushGroup)
            return call.Name;
    return {};
}

TEST_F(KalmCoreTest, DefaultBlurRunsFourMediumIterationsWithGrowingRadiiInPlace)
{
    auto texture = std::make_shared<RenderTexture>(320, 180);
    KalmCore::Blur(texture);

    const auto steps = BlurSteps(Device);
    // Four iterations of two passes each.
    ASSERT_EQ(steps.size(), 8u);
    const GpuHandle rt = texture->NativeHandle();
    // The first draw shows which texture serves as the temporary; the later steps must keep using
    // that same one.
    const GpuHandle temporary = steps[0].Target;
    EXPECT_NE(temporary, rt);
    EXPECT_EQ(Device.TextureInfo(temporary).Width, 320);
    EXPECT_EQ(Device.TextureInfo(temporary).Height, 180);
    // An iteration draws the texture into the temporary with pass 3 and back with pass 4, both at
    // radius i + 1. For i = 2 these are steps 4 and 5, at radius 3.
    for (int i = 0; i < 4; ++i) {
        const float radius = static_cast<float>(i + 1);
        EXPECT_EQ(steps[2 * i], (BlitStep{3, radius, rt, temporary})) << i;
        EXPECT_EQ(steps[2 * i + 1], (BlitStep{4, radius, temporary, rt})) << i;
    }
    EXPECT_EQ(GroupName(Device), "Kalm(Medium, 4 iterations)");
    EXPECT_TRUE(Shader::IsKeywordEnabled("GAMMA_CORRECTION"));
    // The temporary must have gone back to the pool by the time Blur returns.
    EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
}

TEST_F(KalmCoreTest, SizeIterationsKernelAndDestinationShapeThePasses)
{
    struct Case {
        float Size;
        int Iterations;
        KalmCore::BlurKernelSize Kernel;
        bool SeparateDestination;
        // Iteration i uses Size * (i + 1), so size 0.6 gives 0.6, 1.2, 1.8 and 2.4. An empty list
        // means that no draw is expected, though the group is still pushed.
        std::vector<float> Radii;
        // Pass of the first draw in an iteration; the second uses the one after it. Small, Medium
        // and Big start at 1, 3 and 5.
        int FirstPass;
        const char* Name;
    };
    const Case cases[] = {
        {0.6f, 4, KalmCore::BlurKernelSize::Medium, false, {0.6f, 1.2f, 1.8f, 2.4f}, 3, "Kalm(Medium, 4 iterations)"},
        {1, 1, KalmCore::BlurKernelSize::Small, true, {1}, 1, "Kalm(Small, 1 iterations)"},
        {2, 2, KalmCore::BlurKernelSize::Big, true, {2, 4}, 5, "Kalm(Big, 2 iterations)"},
        {1, 0, KalmCore::BlurKernelSize::Medium, true, {}, 3, "Kalm(Medium, 0 iterations)"},
    };
    for (const Case& c : cases) {
        // Recorded calls pile up, and GroupName takes the first group it meets, so without this it
        // would answer with the previous case's name.
        Device.ClearCalls();
        auto source = std::make_shared<RenderTexture>(16, 8);
        auto destination = c.SeparateDestination ? std::make_shared<RenderTexture>(16, 8) : source;
        KalmCore::Blur(source, destination, c.Size, c.Iterations, c.Kernel);

        const auto steps = BlurSteps(Device);
        ASSERT_EQ(steps.size(), 2 * c.Radii.size()) << c.Name;
        for (size_t i = 0; i < c.Radii.size(); ++i) {
            EXPECT_FLOAT_EQ(steps[2 * i].Radius, c.Radii[i]) << c.Name;
            EXPECT_EQ(steps[2 * i].Pass, c.FirstPass) << c.Name;
            EXPECT_EQ(steps[2 * i + 1].Pass, c.FirstPass + 1) << c.Name;
            // Earlier iterations write back into the source, and the last one into the
            // destination. With two iterations step 1 targets the source and step 3 the
            // destination.
            const bool last = i + 1 == c.Radii.size();
            EXPECT_EQ(steps[2 * i + 1].Target, (last ? destination : source)->NativeHandle()) << c.Name << " " << i;
        }
        EXPECT_EQ(GroupName(Device), c.Name);
        EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
    }
}

TEST_F(KalmCoreTest, OneIterationIntoAnotherTextureLeavesTheSourceUntouched)
{
    auto source = std::make_shared<RenderTexture>(16, 8);
    auto destination = std::make_shared<RenderTexture>(16, 8);
    KalmCore::Blur(source, destination, 1, 1, KalmCore::BlurKernelSize::Small);
    // A single iteration is also the last, so its return pass goes straight to the destination and
    // the source is merely read.
    for (const RecordedCall* draw : Device.Draws())
        EXPECT_NE(draw->Target, source->NativeHandle());
    EXPECT_THROW(KalmCore::Blur(nullptr), std::invalid_argument);
}

using KalmCoreGlTest = RenderTest::GlTest;

TEST_F(KalmCoreGlTest, ASingleBrightPixelSpreadsSymmetrically)
{
    // An odd size gives the picture a true centre: texel 16, with 16 texels on either side.
    constexpr int n = 33;
    constexpr int c = n / 2;
    auto image = RenderTest::SolidTexture(n, n, {0, 0, 0, 255});
    image->SetPixel32(c, c, {255, 255, 255, 255});
    image->Apply();
    auto texture = std::make_shared<RenderTexture>(n, n);
    Graphics::Blit(image.get(), texture.get());

    // Size 1 with the default four iterations, so the radii run from 1 to 4.
    KalmCore::Blur(texture, 1);

    const auto pixels = RenderTest::ReadBack(*texture);
    auto at = [&](int x, int y) { return pixels[y * n + x].R; };
    // Up to 8 texels from the centre, every sample stays inside the picture (8 to 24). The
    // tolerance of 2 levels leaves room for rounding to 8 bits.
    for (int d = 1; d <= 8; ++d) {
        EXPECT_NEAR(at(c + d, c), at(c - d, c), 2) << d;
        EXPECT_NEAR(at(c, c + d), at(c, c - d), 2) << d;
        EXPECT_NEAR(at(c + d, c), at(c, c + d), 2) << d;  // as much along x as along y
        EXPECT_NEAR(at(c + d, c + d), at(c - d, c - d), 2) << d;
        // Not strictly less, since neighbouring texels can round to the same level, or both to 0.
        EXPECT_LE(at(c + d, c), at(c + d - 1, c)) << d;  // falling off from the centre
    }
    EXPECT_LT(at(c, c), 255);
    EXPECT_GT(at(c + 4, c), 0);  // the radii grow to 4: the light reaches well past one texel
    EXPECT_EQ(pixels[c * n + c].A, 255);
}

TEST_F(KalmCoreGlTest, BothEdgesReadTheirBorderTexelBeyondThemAlike)
{
    // A bright first column and, mirrored, a bright last one: past either edge the blur reads the
    // border texel again, so the two come out as mirror images.
    constexpr int n = 16;
    // Gives the blurred pixels of a 16 x 4 picture with one white column. All four rows start out
    // equal, so the result should differ along x alone.
    const auto blurredWithBrightColumn = [&](int column) {
        auto image = RenderTest::SolidTexture(n, 4, {0, 0, 0, 255});
        for (int y = 0; y < 4; ++y)
            image->SetPixel32(column, y, {255, 255, 255, 255});
        image->Apply();
        auto texture = std::make_shared<RenderTexture>(n, 4);
        Graphics::Blit(image.get(), texture.get());
        KalmCore::Blur(texture, 1);
        return RenderTest::ReadBack(*texture);
    };
    const auto left = blurredWithBrightColumn(0);
    const auto right = blurredWithBrightColumn(n - 1);
    // Compares row 1 of both pictures, the right one read backwards: x = 0 sets left[16] against
    // right[31].
    for (int x = 0; x < n; ++x)
        EXPECT_NEAR(left[n + x].R, right[n + n - 1 - x].R, 2) << x;
    EXPECT_GT(left[n].R, left[n + 1].R);  // the border keeps the most of its own light
}

// Light in a picture, as the blur keeps it: the sum of squared channels (the blur works in
// approximately linear light), and how far it lies from column `centre` on average.
struct Spread {
    // Counted in fully white texels: a 4 x 4 white block gives 16.
    double Energy = 0;
    // Mean squared distance from the centre column, weighted by light, in texels squared; spread
    // along y does not enter.
    double Variance = 0;
};

// Reads the red channel alone, which suffices for the grey pictures used here. At least one pixel
// must be lit, or the variance becomes 0 / 0.
Spread Measure(const std::vector<Color32>& pixels, int width, double centre)
{
    Spread spread;
    double moment = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const double light = std::pow(pixels[i].R / 255.0, 2);
        const double dx = static_cast<double>(i % width) - centre;
        spread.Energy += light;
        moment += light * dx * dx;
    }
    spread.Variance = moment / spread.Energy;
    return spread;
}

TEST_F(KalmCoreGlTest, TheBlurKeepsTheLightAndBiggerKernelsSpreadItFurther)
{
    // A 4 x 4 white block in the middle of black, far enough from the borders that nothing spills.
    constexpr int n = 48;
    auto image = RenderTest::SolidTexture(n, n, {0, 0, 0, 255});
    for (int y = 22; y < 26; ++y)
        for (int x = 22; x < 26; ++x)
            image->SetPixel32(x, y, {255, 255, 255, 255});
    image->Apply();
    auto texture = std::make_shared<RenderTexture>(n, n);
    // The blur works in place, so the image is copied in afresh before each measurement. The
    // centre 23.5 is the middle of the lit columns 22 to 25.
    const auto blurred = [&](auto blur) {
        Graphics::Blit(image.get(), texture.get());
        blur();
        return Measure(RenderTest::ReadBack(*texture), n, 23.5);
    };
    // Measured with an empty blur: the distances 1.5, 0.5, 0.5 and 1.5 give a variance of 1.25.
    const Spread original = blurred([] {});

    double previous = original.Variance;
    for (const auto kernel :
         {KalmCore::BlurKernelSize::Small, KalmCore::BlurKernelSize::Medium, KalmCore::BlurKernelSize::Big}) {
        const Spread spread = blurred([&] { KalmCore::Blur(texture, texture, 2, 1, kernel); });
        EXPECT_NEAR(spread.Energy, original.Energy, 0.02 * original.Energy) << static_cast<int>(kernel);
        // Each kernel is compared with the one before it, so the order Small, Medium, Big matters.
        EXPECT_GT(spread.Variance, previous + 0.5) << static_cast<int>(kernel);
        previous = spread.Variance;
    }
    // The default four iterations keep it too.
    const Spread four = blurred([&] { KalmCore::Blur(texture, 0.5f); });
    EXPECT_NEAR(four.Energy, original.Energy, 0.02 * original.Energy);
    EXPECT_GT(four.Variance, original.Variance + 1);

    // An even grey stays what it was.
    auto grey = RenderTest::SolidTexture(16, 16, {128, 128, 128, 255});
    auto flat = std::make_shared<RenderTexture>(16, 16);
    Graphics::Blit(grey.get(), flat.get());
    KalmCore::Blur(flat);
    for (const Color32& pixel : RenderTest::ReadBack(*flat))
        ASSERT_TRUE(RenderTest::Near(pixel, {128, 128, 128, 255}, 1)) << RenderTest::Show(pixel);
}

}  // namespace
