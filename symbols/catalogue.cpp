/*
 * Maps a slot number to a symbol's code and geometry. The slots run through the families in table
 * order, each family taking as many as it has members. The first lookup makes both values for all
 * slots and keeps them in two parallel lists; later lookups just copy an entry. Reordering the
 * table, or changing the size of a family, therefore moves the slots behind it.
 */
#include "symbols/catalogue.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "symbols/framed_labels.h"
#include "symbols/modifier_symbols.h"
#include "symbols/tolerance_symbols.h"
#include "symbols/weld_symbols.h"

namespace symbols {
namespace {

// The name stands here and not in the family because one family can serve two names: `kIsoWelds`
// appears under both JWELD and WELD.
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

// `owner` refers into `kFamilies`, which lives as long as the program, so a member may outlast the
// call that found it.
struct Member {
    const NamedFamily& owner;
    std::size_t index;
};

// Takes off the size of each family passed until the rest falls inside one. If the first two had 3
// and 10 members, slot 5 would be index 2 of the second. A slot beyond the last family throws.
Member MemberAt(std::size_t slot) {
    for (const NamedFamily& owner : kFamilies) {
        if (slot < owner.family.Size()) return {owner, slot};
        slot -= owner.family.Size();
    }
    throw std::out_of_range("no such symbol slot");
}

std::wstring MakeCode(std::size_t slot) {
    const auto [owner, index] = MemberAt(slot);
    const std::wstring suffix = owner.family.Suffix(index);
    std::wstring code;
    // Room for the name, the suffix and the three characters around them: C# with suffix 19 takes
    // 2 + 2 + 3 = 7.
    code.reserve(owner.name.size() + suffix.size() + std::wstring_view(L"<->").size());
    code.append(L"<").append(owner.name).append(L"-").append(suffix).append(L">");
    return code;
}

/// Every slot made from the tables. Copying a symbol costs a good deal less than making it, and each symbol manager
/// takes a copy of every one.
struct Catalogue {
    // Entry i of both lists belongs to slot i.
    std::vector<std::wstring> codes;
    std::vector<CSLDSymbolDef> definitions;
};

const Catalogue& Made() {
    // Made at the first call, never changed, and never destroyed, so that it takes no work at exit.
    static const Catalogue* const catalogue = [] {
        // Owned by the pointer until complete, so an exception frees the partly made lists. The
        // static then counts as not initialised, and the next call tries again.
        auto made = std::make_unique<Catalogue>();
        made->codes.reserve(kSlotCount);
        made->definitions.reserve(kSlotCount);
        // `kSlotCount` has to equal the sum of the family sizes. If it were larger, `MemberAt`
        // would throw; if smaller, the last symbols would be left out without a sign.
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            made->codes.push_back(MakeCode(slot));
            const auto [owner, index] = MemberAt(slot);
            made->definitions.push_back(owner.family.Definition(index));
        }
        return made.release();
    }();
    return *catalogue;
}

}  // namespace

// `at` checks the slot and throws when it is past the end, which the header promises.
std::wstring CodeAt(std::size_t slot) {
    return Made().codes.at(slot);
}

CSLDSymbolDef DefinitionAt(std::size_t slot) {
    return Made().definitions.at(slot);
}

}  // namespace symbols
