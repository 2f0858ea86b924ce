/*
 * Decodes BMP files through gdk-pixbuf into premultiplied pixels. LoadBitmap feeds the loader,
 * whose size signal lets RefuseFalseSize step in before the pixels are allocated. ToBitmap then
 * takes the colours from the decoded picture but the opacity from the file's own bytes, where
 * PixelsWithAlpha finds them.
 */
#include "viewer/bitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "viewer/owned.h"

namespace viewer {
namespace {

/// Cairo's limit.
constexpr int kMostPixelsPerSide = 32767;

double Limited(double value) {
    // NaN fails the comparison and so becomes 0.
    return value > 0.0 ? std::min(value, 1.0) : 0.0;
}

/// Stops the loader before it allocates a picture that the file is too short for, even at one bit per pixel.
void RefuseFalseSize(GdkPixbufLoader* loader, int width, int height, const std::string* bytes) {
    // A file of 100 bytes may claim 800 pixels at most. The product is taken in 64 bits, as two
    // large sides would overflow an int.
    if (std::max(width, height) > kMostPixelsPerSide || std::int64_t{width} * height > std::ssize(*bytes) * CHAR_BIT) {
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

/// The library's bitmaps of 32 bits have each pixel's opacity in its fourth byte, which gdk-pixbuf passes over. Gives
/// their pixels, and nothing for any other file.
std::string_view PixelsWithAlpha(std::string_view file, std::size_t pixelCount) {
    constexpr std::size_t kHeaderSize = 54;
    constexpr std::size_t kTopByteOfHeight = 25;
    // The height is a signed little-endian number, negative when the top row comes first: -2 is
    // stored as FE FF FF FF. The length check comes first, so that both header bytes exist.
    const bool isTopDown = file.size() > kHeaderSize && file[kTopByteOfHeight] == '\xFF';
    constexpr std::size_t kBitsPerPixel = 28;
    const bool hasAlpha = isTopDown && file[kBitsPerPixel] == 32 && file.size() == kHeaderSize + 4 * pixelCount;
    return hasAlpha ? file.substr(kHeaderSize) : std::string_view();
}

Bitmap ToBitmap(const GdkPixbuf* picture, std::string_view file) {
    Bitmap bitmap{gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture), {}};
    const std::string_view stored = PixelsWithAlpha(file, bitmap.width * bitmap.height);
    const auto share = [](unsigned char value) { return static_cast<double>(value) / kFullChannel; };
    const int channels = gdk_pixbuf_get_n_channels(picture);
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so each start is worked out from the row stride.
        const guint8* pixel = gdk_pixbuf_read_pixels(picture) + row * gdk_pixbuf_get_rowstride(picture);
        for (int column = 0; column < bitmap.width; ++column, pixel += channels) {
            // The number of pixels made so far is also the index of this one, since both pictures
            // run from the top row down.
            const double opacity = stored.empty() ? 1.0 : share(stored[4 * bitmap.pixels.size() + 3]);
            bitmap.pixels.push_back(ToPixel({share(pixel[0]), share(pixel[1]), share(pixel[2])}, opacity));
        }
    }
    return bitmap;
}

}  // namespace

std::uint32_t ToPixel(const Rgb& colour, double opacity) {
    std::uint32_t pixel = 0;
    // The leading 1.0 yields the alpha. Pure red at opacity 0.5 gives 0x80800000, as 127.5 rounds
    // to 128.
    for (const double channel : {1.0, colour.red, colour.green, colour.blue}) {
        const long value = std::lrint(Limited(channel) * Limited(opacity) * kFullChannel);
        pixel = pixel << CHAR_BIT | static_cast<std::uint32_t>(value);
    }
    return pixel;
}

Bitmap LoadBitmap(const std::string& bytes) {
    if (!bytes.starts_with("BM")) return {};
    const Owned<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new_with_type("bmp", nullptr));
    if (!loader) return {};
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseFalseSize), const_cast<std::string*>(&bytes));
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    // The loader has to be closed before its last reference goes, so this call stands first and
    // runs even after a failed write.
    const bool whole = gdk_pixbuf_loader_close(loader.get(), nullptr) && written;
    const GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return whole && picture != nullptr ? ToBitmap(picture, bytes) : Bitmap();
}

}  // namespace viewer
