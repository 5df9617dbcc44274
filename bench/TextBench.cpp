// Text costs a player feels: laying out a paragraph of Chinese (the dialog box and the backlog
// measure every line), and rendering new glyphs into the atlas (the first time a page shows
// characters not seen before).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Strings/Utf8.h"
#include "platform/Text/FontAsset.h"
#include "platform/Text/RichText.h"
#include "platform/Text/SystemFonts.h"

namespace {

std::shared_ptr<Platform::FontAsset> FreshFont()
{
    const Platform::FontFileLocation location = Platform::BuiltInCjkFontLocation();
    auto bytes = Platform::ReadFontFile(location.Path);
    if (!bytes)
        return nullptr;
    Platform::FontAssetCreationSettings settings;
    settings.FaceIndex = location.FaceIndex;
    return Platform::FontAsset::CreateFontAsset(std::move(*bytes), settings);
}

// A paragraph of 200 characters: Chinese with punctuation, a few Latin words and digits.
std::string Paragraph()
{
    const std::u32string source = U"放学后我们在学校门口的面馆吃了一碗牛肉面，老板说这家店已经开了二十年。Hello world 2024 ";
    std::string text;
    for (size_t i = 0; i < 200; ++i)
        Platform::AppendUtf8(text, source[i % source.size()]);
    return text;
}

// Measuring (the hidden text of the backlog and the chat) and the full layout with its mesh
// (the dialog box), once every glyph is cached.
void BM_LayOutChineseParagraph(benchmark::State& state)
{
    auto font = FreshFont();
    if (!font) {
        state.SkipWithError("no built-in font");
        return;
    }
    const std::string text = Paragraph();
    Platform::RichText measure;
    measure.SetFont(font);
    measure.SetFontSize(40);
    measure.GetPreferredValues(text, 1200);
    Platform::RichText shown;
    shown.SetFont(font);
    shown.SetFontSize(40);
    shown.SetRect({0, 0}, {1200, 400});
    shown.SetText(text);
    shown.ForceMeshUpdate();
    const bool mesh = state.range(0) != 0;
    for (auto _ : state) {
        if (mesh) {
            shown.SetText(std::string());  // a new line arrives: lay it out and build its mesh
            shown.SetText(text);
            shown.ForceMeshUpdate();
            benchmark::DoNotOptimize(shown.GetTextInfo().Characters.data());
        } else {
            benchmark::DoNotOptimize(measure.GetPreferredValues(text, 1200));
        }
    }
    state.SetLabel(mesh ? "layout + mesh" : "preferred size");
}
BENCHMARK(BM_LayOutChineseParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 500 distinct ideographs rendered as distance fields and packed into a fresh font's atlases.
void BM_Render500NewGlyphs(benchmark::State& state)
{
    std::u32string characters;
    for (char32_t c = 0x4E00; characters.size() < 500; c += 7)
        characters += c;
    for (auto _ : state) {
        state.PauseTiming();
        auto font = FreshFont();
        state.ResumeTiming();
        if (!font || !font->TryAddCharacters(characters)) {
            state.SkipWithError("the glyphs could not be rendered");
            return;
        }
        benchmark::DoNotOptimize(font->Atlases().size());
    }
}
BENCHMARK(BM_Render500NewGlyphs)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
