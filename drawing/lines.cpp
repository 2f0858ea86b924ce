/*
 * Turns stored style names and width codes into the host's values and sends the calls that set a
 * line style or draw a wide polyline.
 */
#include "drawing/lines.h"

namespace {

struct NamedStyle {
    std::wstring_view name;
    EQorLineStyle code;
};
constexpr NamedStyle kNamedStyles[] = {
    {L"CONTINUOUS", kQorContinuous}, {L"HIDDEN", kQorHidden}, {L"PHANTOM", kQorPhantom},        {L"CHAIN", kQorChain},
    {L"CENTER", kQorCenter},         {L"STITCH", kQorStitch}, {L"CHAIN_THICK", kQorChainThick},
};

constexpr long kLineFormatVersion = 4100;
constexpr double kDashScale = 0.001;
constexpr int kPolylineFlags = 42;

}  // namespace

bool LineStyleCodeFromName(std::wstring_view name, std::int16_t& code) {
    for (const NamedStyle& style : kNamedStyles) {
        // The match is exact, so case counts.
        if (style.name != name) continue;
        code = style.code;
        return true;
    }
    return false;
}

double StoredLineWidth(long version, std::int32_t widthCode, const uiLineFormat_c& format) {
    // Older records use their own code: 2 gives a width of 3.0.
    if (version < kLineFormatVersion) return WidthFromCode(widthCode);
    const int width = RoundLineWidth(format);
    // When the rounding gives a negative number, `format.style` is read as a width code instead.
    return width >= 0 ? width : WidthFromCode(format.style);
}

std::int16_t SendLineStyle(const HostLink& host, std::int16_t style) {
    host.Call(&qorx::QORX_SetLineStyle, &style, 1, kDashScale);
    return style;
}

void SendPolyline(const HostLink& host, std::span<const CQorPoint> points, double width, QorColour colour) {
    host.Call(&qorx::QORX_DrawWidePolyline, points.data(), static_cast<int>(points.size()), width, width, 0,
              kPolylineFlags, colour, colour);
}
