/*
 * Turns a font item into sizes in metres, reading it by the document's version. The basic
 * GetFontMetrics finds the height and the character size; the overload for a block starts from
 * that result and replaces only the line step. No call leaves anything behind for the next one.
 */
#include "drawing/text/text_context.h"

#include <cmath>

#include "drawing/text/font_face.h"
#include "model/display_payloads.h"

namespace {

constexpr long kFirstVersionWithWholeBlockHeight = 1009;
constexpr long kFirstVersionWithoutPixelGrid = 2800;

/// One pixel at 96 dpi.
constexpr double kPixel = 0.0254 / 96.0;
constexpr double kPixelsPerPoint = 1.333;
constexpr double kDefaultSpacing = 0.001;

/// Sizes up to 3 points shrink once more, in proportion.
double HeightOfSizeCode(int points) {
    constexpr double kSmallestUnscaled = 3.0;
    // The reduction joins smoothly at 3 points, which still count in full, while 2 points count as
    // 2 * 2/3, about 1.33.
    const double scale = points <= kSmallestUnscaled ? points / kSmallestUnscaled : 1.0;
    return points * kPixel * kPixelsPerPoint * scale;
}

// Rounds down to whole pixels, so 15.7 pixels become 15, but leaves heights under 10 pixels as
// they are.
double SizeOnPixelGrid(double height) {
    constexpr double kFewestSnapped = 10.0;
    constexpr double kEighthOfAnInch = 12.0;
    constexpr double kNoRemainder = 1e-16;

    const double pixels = std::floor(height / kPixel);
    if (pixels < kFewestSnapped) return std::abs(height);
    // Exactly 12 pixels yield 11, the same as when the division lands just below 12, so its
    // rounding cannot change the outcome. A height of 12.4 pixels still gives 12.
    if (pixels == kEighthOfAnInch && height - pixels * kPixel < kNoRemainder) return (pixels - 1.0) * kPixel;
    return pixels * kPixel;
}

double SpacingOf(const uoDisplayFont_c& font, std::size_t lineCount) {
    if (font.HasSizeCode()) return kDefaultSpacing;
    if (font.lineSpacing != 0.0) return font.lineSpacing;
    return lineCount > 1 ? kDefaultSpacing : 0.0;
}

/// Whether a stated block height is so close to the text height that it must mean a single line.
bool IsHeightOfOneLine(const uoDisplayFont_c& font, double textHeight, std::size_t lineCount, double blockHeight) {
    if (font.HasSizeCode()) return lineCount > 1 && 0.9 * textHeight <= blockHeight && blockHeight <= 1.1 * textHeight;
    // The first test takes the item's own height, before any style scaling. Three lines of text
    // height 0.005 in a block of 0.006 pass the second, as 0.006 is below 0.00665.
    return font.height == blockHeight || (lineCount > 1 && 1.33 * textHeight > blockHeight);
}

}  // namespace

CSLDTextContext::CSLDTextContext(long version, unsigned handle, qorx* host)
    : m_version(version), m_host{handle, host} {}

FontMetrics CSLDTextContext::GetFontMetrics(const uoDisplayFont_c* font) const {
    constexpr double kCondensedDivisor = 1.5;
    constexpr double kBoldArialNarrowScale = 0.7;
    constexpr double kLineStepPerHeight = 1.2;

    if (font == nullptr) return {};
    double height = font->HasSizeCode() ? -HeightOfSizeCode(font->sizeCode) : font->height;
    const bool onPixelGrid = !font->HasSizeCode() && m_version < kFirstVersionWithoutPixelGrid;
    // Only the character size is snapped; the height, and the line step made from it, stay exact.
    double size = onPixelGrid ? SizeOnPixelGrid(height) : std::abs(height);

    if ((font->styleFlags & kFontCondensed) != 0) size /= kCondensedDivisor;
    if ((font->styleFlags & kFontBold) != 0 && font->name == L"Arial Narrow") {
        height *= kBoldArialNarrowScale;
        size *= kBoldArialNarrowScale;
    }
    return {height, size, kLineStepPerHeight * std::abs(height)};
}

FontMetrics CSLDTextContext::GetFontMetrics(const uoDisplayFont_c* font, std::size_t lineCount,
                                            double blockHeight) const {
    constexpr double kLargestCredibleStep = 1.0;
    constexpr double kSameHeight = 1e-8;

    if (font == nullptr) return {};
    FontMetrics metrics = GetFontMetrics(font);
    const double height = std::abs(metrics.height);
    const double spacing = SpacingOf(*font, lineCount);

    // Before version 1009 the stated height is taken as that of one line. From then on, 0.03 for
    // three lines of height 0.008 gives a step of 0.01.
    const bool perLine =
        m_version < kFirstVersionWithWholeBlockHeight || IsHeightOfOneLine(*font, height, lineCount, blockHeight);
    double step = perLine ? blockHeight : blockHeight / static_cast<double>(lineCount);
    if (step == 0.0) step = height;
    if (step > kLargestCredibleStep)
        step = font->HasSizeCode() ? spacing + height : (spacing + kPixelsPerPoint) * height;

    // Overrides whatever the block height gave: a single line with a size code steps by that
    // code's height, before any style scaling.
    if (lineCount == 1 && font->HasSizeCode()) {
        step = HeightOfSizeCode(font->sizeCode);
    } else if (lineCount == 1 && std::abs(blockHeight - font->height) <= kSameHeight) {
        step += spacing;
    }
    metrics.lineStep = step;
    return metrics;
}
