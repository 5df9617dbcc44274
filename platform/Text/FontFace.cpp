/*
 * Opens a font face from memory or from a file and turns its glyphs into metrics and
 * distance-field bitmaps. Both ways of opening end in Finish, which takes over the FreeType face,
 * rejects it when it has no outlines or no Unicode map, and fixes its pixel size once for its
 * whole life. Loading metrics and rendering both go through the face's single glyph slot, so each
 * call overwrites what the previous one loaded, and results are copied out before returning.
 */
#include "platform/Text/FontFace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Platform {
namespace {

// Without hinting, shapes are not snapped to the pixel grid of the sampling size, so they scale
// evenly to other sizes. Ignoring embedded bitmaps makes FreeType load the outline instead.
constexpr FT_Int32 c_LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// FreeType's 26.6 fixed point counts 64 units to the pixel: 96 becomes 1.5.
float FromFixed26(FT_Pos value)
{
    return static_cast<float>(value) / 64.0f;
}

// FreeType's reader of a file stream: a count of 0 is a seek (0 when it stays within the file).
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const int fd = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        // The offset is passed with each read, so nothing depends on the descriptor's file
        // position. A read may return less than asked, hence the loop; at the end of the file or
        // on an error the short count goes back to FreeType.
        const ssize_t got = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

void CloseStream(FT_Stream stream)
{
    if (stream->descriptor.value >= 0)
        close(static_cast<int>(stream->descriptor.value));
    // A closed descriptor is marked with -1, so that a repeated call does not close a number the
    // system may have given to another file.
    stream->descriptor.value = -1;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(std::vector<uint8_t> bytes, int faceIndex, int pointSize)
{
    if (bytes.empty() || faceIndex < 0 || pointSize <= 0)
        return nullptr;
    std::unique_ptr<FontFace> face(new FontFace());
    // Moved in before the face is opened, because FreeType keeps a pointer to these bytes and does
    // not copy them.
    face->m_Bytes = std::move(bytes);
    face->m_Library = FontEngine::Library();
    FT_Face raw = nullptr;
    if (FT_New_Memory_Face(face->m_Library.get(), face->m_Bytes.data(), static_cast<FT_Long>(face->m_Bytes.size()),
                           faceIndex, &raw) != 0)
        return nullptr;
    return Finish(std::move(face), raw, pointSize);
}

std::unique_ptr<FontFace> FontFace::OpenFile(const std::string& path, int faceIndex, int pointSize)
{
    if (path.empty() || faceIndex < 0 || pointSize <= 0)
        return nullptr;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->m_Library = FontEngine::Library();
    // Read, not mapped: a mapped file counts every page the kernel maps around each glyph read,
    // megabytes of a large CJK font, where reading keeps only the tables FreeType holds.
    face->m_Stream = std::make_unique<FT_StreamRec>();
    FT_StreamRec& stream = *face->m_Stream;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = fd;
    stream.read = ReadAt;
    stream.close = CloseStream;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    FT_Face raw = nullptr;
    if (FT_Open_Face(face->m_Library.get(), &arguments, faceIndex, &raw) != 0) {
        // FreeType has closed the stream already.
        return nullptr;
    }
    return Finish(std::move(face), raw, pointSize);
}

std::unique_ptr<FontFace> FontFace::Finish(std::unique_ptr<FontFace> face, FT_FaceRec_* raw, int pointSize)
{
    // Ownership passes here first, so that each early return below closes the FreeType face
    // through the destructor.
    face->m_Face = raw;
    // Distance fields need outlines, and text needs Unicode.
    if (!FT_IS_SCALABLE(raw) || FT_Select_Charmap(raw, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(raw, 0, static_cast<FT_UInt>(pointSize)) != 0)
        return nullptr;

    FaceInfo& info = face->m_Info;
    info.FamilyName = raw->family_name ? raw->family_name : "";
    info.StyleName = raw->style_name ? raw->style_name : "";
    info.PointSize = pointSize;
    // Unrounded, unlike the size's own metrics, so that layout scales smoothly from 90 pixels.
    const FT_Fixed yScale = raw->size->metrics.y_scale;
    // The scale takes font units to 26.6 pixels: with 1000 units per em at 90 pixels, an ascender
    // of 880 gives about 79.2.
    info.Ascender = FromFixed26(FT_MulFix(raw->ascender, yScale));
    info.Descender = FromFixed26(FT_MulFix(raw->descender, yScale));
    info.LineHeight = FromFixed26(FT_MulFix(raw->height, yScale));
    // Lines never sit closer than the face's own extent: ascender 80, descender -20 and height 90
    // give 100.
    if (info.LineHeight < info.Ascender - info.Descender)
        info.LineHeight = info.Ascender - info.Descender;
    info.GlyphCount = static_cast<int>(raw->num_glyphs);
    return face;
}

// The destructor body runs before the members are destroyed, so the bytes, stream and library that
// FT_Done_Face still needs are alive here.
FontFace::~FontFace()
{
    if (m_Face)
        FT_Done_Face(m_Face);
}

uint32_t FontFace::GlyphIndex(char32_t character) const
{
    return FT_Get_Char_Index(m_Face, static_cast<FT_ULong>(character));
}

bool FontFace::LoadMetrics(uint32_t glyphIndex, GlyphMetrics& metrics)
{
    if (FT_Load_Glyph(m_Face, glyphIndex, c_LoadFlags) != 0)
        return false;
    const FT_GlyphSlot slot = m_Face->glyph;
    metrics.Width = FromFixed26(slot->metrics.width);
    metrics.Height = FromFixed26(slot->metrics.height);
    metrics.BearingX = FromFixed26(slot->metrics.horiBearingX);
    metrics.BearingY = FromFixed26(slot->metrics.horiBearingY);
    // The linear advance is 16.16 fixed point and unrounded, unlike the advance in the slot's
    // metrics, which may be rounded to whole pixels.
    metrics.Advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    return true;
}

bool FontFace::RenderSdf(uint32_t glyphIndex, int padding, GlyphBitmap& bitmap)
{
    if (FT_Load_Glyph(m_Face, glyphIndex, c_LoadFlags) != 0)
        return false;
    const FT_GlyphSlot slot = m_Face->glyph;
    // A glyph such as a space has no points. It succeeds with an empty bitmap, which keeps it
    // apart from a glyph that failed.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0) {
        bitmap = {};
        return true;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    const FT_Bitmap& coverage = slot->bitmap;
    if (coverage.width == 0 || coverage.rows == 0) {
        bitmap = {};
        return true;
    }
    m_Sdf.Generate(coverage.buffer, static_cast<int>(coverage.width), static_cast<int>(coverage.rows), coverage.pitch,
                   padding, bitmap.Pixels);
    bitmap.Width = static_cast<int>(coverage.width) + 2 * padding;
    bitmap.Height = static_cast<int>(coverage.rows) + 2 * padding;
    // The padding moves the left edge left and the top edge up: with padding 9, a left of 3
    // becomes -6 and a top of 60 becomes 69.
    bitmap.Left = slot->bitmap_left - padding;
    bitmap.Top = slot->bitmap_top + padding;
    return true;
}

}  // namespace Platform
