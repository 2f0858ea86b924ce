#include "symbols/catalogue.h"

#include <stdexcept>
#include <string_view>

#include "symbols/framed_labels.h"
#include "symbols/modifier_symbols.h"
#include "symbols/tolerance_symbols.h"
#include "symbols/weld_symbols.h"

namespace symbols {
namespace {

struct NamedFamily {
    std::wstring_view name;
    const Family& family;
};

/// In the order of the codes, which lookups rely on.
constexpr NamedFamily kFamilies[] = {
    {L"ASPC", kAnsiSpacers},
    {L"AWLD", kAnsiWelds},
    {L"C#", kCircleNumbers},
    {L"C#P", kCircleNumbersWithPeriod},
    {L"CL", kCircleLetters},
    {L"CLP", kCircleLettersWithPeriod},
    {L"FlagNotes# az-Flag", kFlagLettersWithPeriod},
    {L"FlagNotes#NPer-Flag", kFlagNumbers},
    {L"FlagNotes#noper-Flag", kFlagLetters},
    {L"FlagNotes-Flag", kFlagNumbersWithPeriod},
    {L"GGTOL", kGostTolerances},
    {L"GTOL", kAnsiTolerances},
    {L"GWLD", kGostWelds},
    {L"HOLE", kHoles},
    {L"IGTOL", kIsoTolerances},
    {L"JWELD", kIsoWelds},
    {L"Key", kKeys},
    {L"LAY", kLays},
    {L"MOD", kModifiers},
    {L"S#", kSquareNumbers},
    {L"S#P", kSquareNumbersWithPeriod},
    {L"SC#", kSquareCircleNumbers},
    {L"SC#P", kSquareCircleNumbersWithPeriod},
    {L"SCL", kSquareCircleLetters},
    {L"SCLP", kSquareCircleLettersWithPeriod},
    {L"SL", kSquareLetters},
    {L"SLP", kSquareLettersWithPeriod},
    {L"T#", kTriangleNumbers},
    {L"T#P", kTriangleNumbersWithPeriod},
    {L"TL", kTriangleLetters},
    {L"TLP", kTriangleLettersWithPeriod},
    {L"WELD", kIsoWelds},
    {L"WLDSA", kAnsiWeldContours},
    {L"WLDSI", kIsoWeldContours},
};

struct Member {
    const NamedFamily& owner;
    std::size_t index;
};

Member MemberAt(std::size_t slot) {
    for (const NamedFamily& owner : kFamilies) {
        if (slot < owner.family.Size()) return {owner, slot};
        slot -= owner.family.Size();
    }
    throw std::out_of_range("no such symbol slot");
}

}  // namespace

std::wstring CodeAt(std::size_t slot) {
    const auto [owner, index] = MemberAt(slot);
    const std::wstring suffix = owner.family.Suffix(index);
    std::wstring code;
    code.reserve(owner.name.size() + suffix.size() + std::wstring_view(L"<->").size());
    code.append(L"<").append(owner.name).append(L"-").append(suffix).append(L">");
    return code;
}

CSLDSymbolDef DefinitionAt(std::size_t slot) {
    const auto [owner, index] = MemberAt(slot);
    return owner.family.Definition(index);
}

}  // namespace symbols
