/*
 * Turns the pictures of a sheet's sketches into bitmap files and hands each to the host as an
 * overlay. For each picture, `BitmapMaker` extracts the named stream from the document, or takes
 * it from its map, and `Raster` checks the stream's size before converting the pixels. `CornersOf`
 * then places the result on the sheet. A picture that fails at any of the conversion steps is
 * skipped, and the others go on.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "access/stream_extraction.h"
#include "drawing/builder.h"
#include "drawing/overlays.h"
#include "model/sketch_bitmap.h"

namespace {

/// Before this version a picture's stream is compressed, and its name says so.
constexpr long kPlainStreamVersion = 8000;
/// Far more than a compound file allows.
constexpr std::size_t kLongestStreamName = 255;
// The bytes before the first pixel; they are skipped and do not count as pixel data.
constexpr long kStreamHeaderSize = 6;
constexpr std::size_t kReadSize = 128 * 1024;

constexpr std::uint32_t kBitmapInfoSize = 40;
// The 14 bytes of the file header and the 40 of the info header.
constexpr std::uint32_t kBitmapHeaderSize = 54;
constexpr std::uint64_t kBitmapRowAlignment = 4;

/// The pixels of a picture: in its stream, top row first, and in the bitmap file made of them.
class Raster {
public:
    explicit Raster(const moSketchBitmapData_c& data)
        : m_width(data.width), m_height(data.height), m_pixelSize(data.hasAlpha != 0 ? 4 : 3) {}

    /// Whether there are pixels, and the extracted stream holds them all. The other operations rely on it.
    bool IsIn(const TempFile& stream) const {
        const long pixelBytes = QorFileSizeW(stream.Path().c_str()) - kStreamHeaderSize;
        // Dividing avoids a product of height and row size that could overflow, and the width is
        // tested first so that the divisor is not 0. A 100 by 50 picture without alpha has rows of
        // 300 bytes and needs 15000 bytes after the stream's header.
        return m_width > 0 && m_height > 0 && pixelBytes > 0 && m_height <= pixelBytes / StoredRowSize();
    }

    std::uint32_t BitmapDataSize() const { return static_cast<std::uint32_t>(BitmapRowSize() * m_height); }

    /// Empty when the file could not be written.
    TempFile WriteBitmap(const TempFile& stream) const {
        const ScopedFile source(stream.Path().c_str(), kQorOpenRead);
        if (QorSeekFile(source.Handle(), kStreamHeaderSize, kQorSeekSet) < 0) return {};
        TempFile bitmap = TempFile::Fresh(L".bmp");
        ScopedFile target(bitmap.Path().c_str(), kQorOpenCreate);
        WriteHeader(target);
        // Closing is part of the test, since a failed header write is reported only there.
        if (!CopyRows(source, target) || !target.Close()) return {};
        return bitmap;
    }

private:
    std::uint64_t StoredRowSize() const { return std::uint64_t{m_width} * m_pixelSize; }
    std::uint64_t BitmapRowSize() const {
        // Rounds up to a multiple of 4, as the bitmap format requires: 5 pixels of 3 bytes take 15
        // bytes in the stream and 16 in the bitmap.
        return (StoredRowSize() + kBitmapRowAlignment - 1) / kBitmapRowAlignment * kBitmapRowAlignment;
    }

    /// A failure shows when the file is closed.
    void WriteHeader(const ScopedFile& file) const {
        // Two 16-bit fields in one: the plane count in the low half and the bits per pixel in the
        // high half. Three bytes per pixel give 0x00180001.
        const std::uint32_t planesAndBits = 1U | (m_pixelSize * 8U) << 16;
        // A negative height marks a bitmap stored top row first, so the rows need no reordering. A
        // height of 2 becomes 0xFFFFFFFE, which is -2.
        const std::uint32_t topDownHeight = 0U - m_height;
        file.Write("BM", 2);
        // Thirteen fields of 4 bytes after the 2 of the signature make up the 54 bytes of the
        // header, so the order and the number of fields must stay.
        for (const std::uint32_t field :
             {kBitmapHeaderSize + BitmapDataSize(), 0U, kBitmapHeaderSize, kBitmapInfoSize, m_width, topDownHeight,
              planesAndBits, 0U, BitmapDataSize(), 0U, 0U, 0U, 0U}) {
            QorWriteIntelLong(static_cast<std::int32_t>(field), file.Handle());
        }
    }

    bool CopyRows(const ScopedFile& source, const ScopedFile& target) const {
        const auto rowSize = static_cast<std::size_t>(StoredRowSize());
        const auto padding = static_cast<std::size_t>(BitmapRowSize() - StoredRowSize());
        constexpr unsigned char kZeros[kBitmapRowAlignment] = {};
        std::vector<unsigned char> rows;
        for (std::size_t left = m_height; left > 0; left -= rows.size() / rowSize) {
            // Reads whole rows only, and at least one even if a row exceeds `kReadSize`. With
            // 300-byte rows, 1000 rows are read as 436, 436 and 128.
            rows.resize(std::clamp<std::size_t>(kReadSize / rowSize, 1, left) * rowSize);
            if (!source.Read(rows.data(), rows.size())) return false;
            // The stream has red first, a bitmap blue.
            for (std::size_t pixel = 0; pixel < rows.size(); pixel += m_pixelSize)
                std::swap(rows[pixel], rows[pixel + 2]);
            for (std::size_t row = 0; row < rows.size(); row += rowSize) {
                // The padding is at most 3 bytes, so `kZeros` covers it.
                if (!target.Write(&rows[row], rowSize) || !target.Write(kZeros, padding)) return false;
            }
        }
        return true;
    }

    std::uint32_t m_width;
    std::uint32_t m_height;
    std::uint32_t m_pixelSize;
};

/// Makes the bitmap files of a sheet's pictures. A stream that several of them name is extracted once.
class BitmapMaker {
public:
    BitmapMaker(CQorOleStorage& document, long version, ReuseBudget& reuse)
        : m_document(document), m_suffix(version < kPlainStreamVersion ? L"__ZLB" : L""), m_reuse(reuse) {}

    /// Empty when the picture's stream is missing or too short, or the file could not be written.
    TempFile Make(const moSketchBitmapData_c& data) {
        if (data.streamName.size() > kLongestStreamName) return {};
        // Names in a compound file ignore case, so spellings that differ only in case share one
        // entry. A failed extraction stays in the map as well and is not tried again.
        const auto [entry, isFirstUse] = m_streams.try_emplace(data.streamName.ToLower());
        TempFile& stream = entry->second;
        if (isFirstUse) stream = ExtractStream(m_document, L"Contents\\" + data.streamName + m_suffix);

        const Raster raster(data);
        // The size check comes first because `BitmapDataSize` relies on it, and so that a picture
        // that does not fit costs no budget. The first use of a stream is free; later ones pay for
        // their bitmap.
        if (!raster.IsIn(stream) || (!isFirstUse && !m_reuse.Spend(raster.BitmapDataSize()))) return {};
        return raster.WriteBitmap(stream);
    }

private:
    CQorOleStorage& m_document;
    const wchar_t* m_suffix;
    ReuseBudget& m_reuse;
    std::map<std::wstring, TempFile> m_streams;
};

// The caller has to make sure that `picture.data` is not null.
mek::CQorOverlay::Corners CornersOf(const moSketchBitmap_c& picture) {
    const moSketchBitmapData_c& data = *picture.data;
    mgPoint_c origin = data.origin;
    double scale = picture.scale;
    if (picture.placement) {
        // The placement acts on the origin before `toSheet` does, and its scale also enlarges the
        // picture's sides.
        origin *= *picture.placement;
        scale *= picture.placement->scale;
    }
    CQorTransform toSheet;
    toSheet.SetScale(picture.scale, picture.scale, picture.scale);
    toSheet.Translate(picture.position.x, picture.position.y, picture.position.z);

    const double cosine = std::cos(data.angle);
    const double sine = std::sin(data.angle);
    const CQorPoint corner = toSheet * CQorPoint(origin.x, origin.y, 0.0);
    // At angle 0, 200 pixels of width 0.001 at a scale of 2 give a side of 0.4 along x.
    const CQorPoint right = CQorPoint(cosine, sine, 0.0) * (data.pixelWidth * data.width * scale);
    const CQorPoint up = CQorPoint(-sine, cosine, 0.0) * (data.pixelHeight * data.height * scale);
    // Top left, top right, bottom right, bottom left, as seen in the picture's own axes.
    return {OnSheet(corner + up), OnSheet(corner + right + up), OnSheet(corner + right), OnSheet(corner)};
}

}  // namespace

bool CSLDDisplayListBuilder::BuildSketchPictureOverlays(unsigned handle, qorx* host, const std::wstring& documentPath,
                                                        const std::vector<const moSketchBitmap_c*>& pictures) {
    CQorOleStorage document;
    if (!document.OleOpenFile(documentPath)) return false;
    // Lives for the whole loop, so that its streams are shared by all the pictures of the call.
    BitmapMaker bitmaps(document, m_version, m_reuse);
    for (const moSketchBitmap_c* picture : pictures) {
        if (picture == nullptr || picture->data == nullptr) continue;
        TempFile bitmap = bitmaps.Make(*picture->data);
        if (bitmap.IsEmpty()) continue;
        mek::CQorOverlay overlay(NextOverlayName(), "", bitmap.Path(), 0, {}, kOverlayTypeValue, kUnderGraphics,
                                 kPictureOverlay);
        overlay.SetTransform(CornersOf(*picture));
        // The overlay has already been given the path, so the file can be moved away last.
        HandOverOverlay({handle, host}, overlay, std::move(bitmap));
    }
    return true;
}
