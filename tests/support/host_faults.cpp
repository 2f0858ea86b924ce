/*
 * Damages or fills in a table of host functions, so that tests can see how its callers cope.
 * `BreakOperation` finds an entry by number through `kOperations` and replaces it according to the
 * fault. `AddFonts` installs a minimal font system in which one class plays font, manager and
 * source.
 */
#include "tests/support/host_faults.h"

#include <cwchar>
#include <stdexcept>
#include <tuple>

#include <boost/make_shared.hpp>

#include "host/fonts.h"

namespace support {
namespace {

constexpr std::tuple kOperations{
    &qorx::QORX_BeginNode,          &qorx::QORX_EndNode,         &qorx::QORX_AttachNode,
    &qorx::QORX_InstanceBody,       &qorx::QORX_SetAttribute,    &qorx::QORX_CreateObjects,
    &qorx::QORX_AddFileProperty,    &qorx::QORX_InsertPMIEntity, &qorx::QORX_DrawLine,
    &qorx::QORX_DrawWidePolyline,   &qorx::QORX_DrawPolygon,     &qorx::QORX_DrawEllipticArc,
    &qorx::QORX_DrawMarkers,        &qorx::QORX_SetLineStyle,    &qorx::QORX_SetDrawState,
    &qorx::QORX_SetPassFlags,       &qorx::QORX_SetLayers,       &qorx::QORX_SetViews,
    &qorx::QORX_AddOverlay,         &qorx::QORX_CreateEntity,    &qorx::QORX_LinkGroup,
    &qorx::QORX_SetNavigationLinks, &qorx::QORX_DrawText,        &qorx::QORX_GetTextExtent,
    &qorx::QORX_GetTextExtentById,  &qorx::QORX_GetFontManager,  &qorx::QORX_GetFontSource,
    &qorx::QORX_GetOptionString,    &qorx::QORX_GetOptionBool};
// An entry added to `qorx` but not to the list stops the build here, as the numbers would no
// longer cover the table.
static_assert(std::tuple_size_v<decltype(kOperations)> == kOperationCount);

// The signature is deduced from the entry itself, so one template serves them all. The lambdas
// capture nothing and therefore convert to plain function pointers.
template <class Result, class... Parameters>
void Break(Result (*&operation)(Parameters...), HostFault fault) {
    // This alone is `kMissing`; the other two faults overwrite the null pointer.
    operation = nullptr;
    if (fault == HostFault::kRefuses) operation = [](Parameters...) { return Result(); };
    if (fault == HostFault::kThrows) operation = [](Parameters...) -> Result { throw std::runtime_error("host"); };
}

/// One object that is every font, and their manager and source too.
class Fonts final : public mek::Font, public mek::FontManager, public mek::FontSource {
public:
    using FontPointer = boost::shared_ptr<mek::Font>;

    unsigned long GetID() const override { return 1; }
    FontPointer GetSubstitute(const FontPointer& font, const mek::FontOptions&, const mek::SubstituteInfo&) override {
        return font;
    }
    FontPointer GetDefaultFont() override { return boost::make_shared<Fonts>(); }
    FontPointer FindFont(const std::wstring& name, const std::wstring&, const mek::FontRequest&,
                         const mek::FontSearchFlags&) override {
        // "Arial Bold" is found, while "Times" gives a null pointer.
        return name.starts_with(L"Arial") ? GetDefaultFont() : nullptr;
    }
};

}  // namespace

void BreakOperation(qorx& table, std::size_t operation, HostFault fault) {
    std::size_t index = 0;
    // The comma fold runs from left to right, so `index` follows the order of the list: operation
    // 3 replaces `QORX_InstanceBody`. A number past the end changes nothing.
    std::apply([&](auto... entries) { ((index++ == operation ? Break(table.*entries, fault) : void()), ...); },
               kOperations);
}

void AddFonts(qorx& table) {
    table.QORX_GetFontManager = [](unsigned) -> boost::shared_ptr<mek::FontManager> {
        return boost::make_shared<Fonts>();
    };
    table.QORX_GetFontSource = [](unsigned) -> boost::shared_ptr<mek::FontSource> {
        return boost::make_shared<Fonts>();
    };
    table.QORX_GetTextExtentById = [](unsigned, const wchar_t* text, unsigned long, int, double height, double,
                                      const std::vector<double>&, double* top, double* width, double* bottom) {
        *top = height;
        *bottom = 0.0;
        *width = 0.5 * height * static_cast<double>(std::wcslen(text));
        return 1;
    };
}

}  // namespace support
