#pragma once
/* libTarvo: decodes, resamples and clips images behind a plain C interface, so that a program can
 * load the library by name at run time and look each entry point up on its own.
 *
 * An image object owns its pixels and the text of its last failure. Pixels are 8 bits per channel,
 * tightly packed, rows bottom first: the layout of a texture's raw data of the same size and format,
 * so a copy shows upright as a texture. Rectangles count from the bottom-left pixel for the same
 * reason.
 *
 * Calls that can fail return a result byte: 0 is failure, any other value success. After a failure
 * the object keeps the image it had, and tarvo_get_error_message() tells what went wrong. A null
 * handle is never dereferenced: it fails (or reads as an empty image). One object is used by one
 * thread at a time; different objects may be used on different threads at once. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TARVO_BUILDING)
#define TARVO_API __attribute__((visibility("default")))
#else
#define TARVO_API
#endif

/* One image object; opaque. */
typedef struct tarvo_image tarvo_image;

/* Pixel formats, stored in one byte. */
enum {
    TARVO_FORMAT_NONE = 0, /* no image */
    TARVO_FORMAT_RGB = 1,  /* 3 bytes a pixel: red, green, blue */
    TARVO_FORMAT_RGBA = 2  /* 4 bytes a pixel: red, green, blue, straight (not premultiplied) alpha */
};

/** A new, empty image object (0 x 0, format none); null only when memory runs out. */
TARVO_API tarvo_image* tarvo_create(void);
/** Releases the object, its pixels and its error text; null is ignored. */
TARVO_API void tarvo_free(tarvo_image* image);

/** Decodes a PNG file of `length` bytes into the object: RGBA when the file has transparency, RGB otherwise. */
TARVO_API uint8_t tarvo_load(tarvo_image* image, const uint8_t* data, uint32_t length);
/** Takes tightly packed pixels (rows bottom first) of that size and format from the first of the `length`
 *  bytes at `pixels`; bad arguments, or fewer bytes than such an image needs, leave the object empty and
 *  the reason in its error text. Reports nothing. */
TARVO_API void tarvo_load_raw(tarvo_image* image, const uint8_t* pixels, size_t length, int32_t width, int32_t height,
                              uint8_t format);

/** Width in pixels of the current image (0 when empty). */
TARVO_API int32_t tarvo_get_width(const tarvo_image* image);
/** Height in pixels of the current image (0 when empty). */
TARVO_API int32_t tarvo_get_height(const tarvo_image* image);
/** Format of the current image (TARVO_FORMAT_NONE when empty). */
TARVO_API uint8_t tarvo_get_format(const tarvo_image* image);

/** Writes width x height x bytes-per-pixel bytes at `destination`, in the object's own layout, and nothing
 *  past them; fails, writing nothing, when the image is empty or `destinationSize` bytes cannot hold it. */
TARVO_API uint8_t tarvo_copy_to_memory(tarvo_image* image, void* destination, size_t destinationSize);
/** Resamples to `width` x `height`: area averaging where a side shrinks, bilinear where it grows. */
TARVO_API uint8_t tarvo_resize(tarvo_image* image, int32_t width, int32_t height);
/** Keeps only the rectangle at (x, y) from the bottom-left pixel; it must lie wholly inside the image. */
TARVO_API uint8_t tarvo_clip(tarvo_image* image, int32_t x, int32_t y, int32_t width, int32_t height);
/** Makes the object a copy of the image held by `source` (an empty source gives an empty image). */
TARVO_API uint8_t tarvo_copy_from(tarvo_image* image, const tarvo_image* source);
/** The object's pixel buffer (width x height x bytes-per-pixel bytes); null when empty. */
TARVO_API uint8_t* tarvo_get_buffer(tarvo_image* image);
/** The message of the object's last failure ("" when none); owned by the object, valid until its next failure or free. */
TARVO_API const char* tarvo_get_error_message(const tarvo_image* image);

#ifdef __cplusplus
}
#endif
