/*
 * Builds the symbol catalogue on demand and answers queries by code or by slot number. The public
 * queries call `LoadSymbols` first, except `FindSymbolIndex`, which searches whatever is there.
 * Each block method fills a fixed range of slots through `FillSlots`, and a slot's position is the
 * id that callers hold. The codes must therefore come in ascending order, since the search is
 * binary.
 */
#include "drawing/symbol_manager.h"

#include <algorithm>
#include <string_view>

#include "symbols/catalogue.h"

CSLDSymbolManager::CSLDSymbolManager(unsigned handle, qorx* context) : hostHandle(handle), host(context) {}

CSLDSymbolManager::~CSLDSymbolManager() = default;

void CSLDSymbolManager::LoadSymbols() {
    // The flag is set only after the last block, so a build cut short by an exception is repeated
    // in full at the next query.
    if (built) return;
    entries.resize(symbols::kSlotCount);
    BuildSymbols0To80();
    BuildSymbols81To160();
    BuildSymbols161To240();
    BuildSymbols241To320();
    BuildSymbols321To400();
    BuildSymbols401To480();
    BuildSymbols481To560();
    BuildSymbols561To640();
    BuildSymbols641To720();
    BuildSymbols721To800();
    BuildSymbols801To880();
    BuildSymbols881To960();
    BuildSymbols961To1040();
    BuildSymbols1041To1120();
    BuildSymbols1121To1200();
    BuildSymbols1201To1280();
    BuildSymbols1281To1360();
    BuildSymbols1361To1403();
    built = true;
}

bool CSLDSymbolManager::GetSymbolId(const wchar_t* name, unsigned short& id) {
    LoadSymbols();
    if (name == nullptr || *name == L'\0') return false;
    // Relies on the build above: on an empty catalogue the search finds nothing.
    id = FindSymbolIndex(name);
    return id != kNoSymbol;
}

unsigned short CSLDSymbolManager::FindSymbolIndex(const wchar_t* name) const {
    const std::wstring_view code = name;
    // Finds the first entry whose code is not below the one sought. That may be a greater code or
    // the end, hence the test for equality afterwards.
    const auto found = std::partition_point(
        entries.begin(), entries.end(), [code](const CSLDSymbolEntry& entry) { return entry.name.Compare(code) < 0; });
    if (found == entries.end() || found->name.Compare(code) != 0) return kNoSymbol;
    return static_cast<unsigned short>(found - entries.begin());
}

mek::BasicString<wchar_t> CSLDSymbolManager::GetSymbolName(unsigned short id) {
    LoadSymbols();
    // This also catches `kNoSymbol`, so the result of a failed lookup can be passed in directly.
    if (id >= entries.size()) return {};
    return entries[id].name;
}

bool CSLDSymbolManager::GetSymbolDef(unsigned short id, bool mirror, CSLDSymbolDef& out) {
    LoadSymbols();
    if (id >= entries.size() || !entries[id].def) return false;
    // Mirroring works on the copy; the catalogue's definition stays unmirrored for later callers.
    out = *entries[id].def;
    if (mirror) out.Mirror();
    return true;
}

// `last` is included, so 0 to 80 fills 81 slots. A slot beyond the resized vector makes `at`
// throw.
void CSLDSymbolManager::FillSlots(std::size_t first, std::size_t last) {
    for (std::size_t slot = first; slot <= last; ++slot) {
        CSLDSymbolEntry& entry = entries.at(slot);
        entry.def = std::make_unique<CSLDSymbolDef>(symbols::DefinitionAt(slot));
        entry.name = symbols::CodeAt(slot);
    }
}

// The ranges of the block methods have to join without gaps or overlaps: an unfilled slot would
// have no definition and would break the order of the codes.
void CSLDSymbolManager::BuildSymbols0To80() {
    FillSlots(0, 80);
}

void CSLDSymbolManager::BuildSymbols81To160() {
    FillSlots(81, 160);
}

void CSLDSymbolManager::BuildSymbols161To240() {
    FillSlots(161, 240);
}

void CSLDSymbolManager::BuildSymbols241To320() {
    FillSlots(241, 320);
}

void CSLDSymbolManager::BuildSymbols321To400() {
    FillSlots(321, 400);
}

void CSLDSymbolManager::BuildSymbols401To480() {
    FillSlots(401, 480);
}

void CSLDSymbolManager::BuildSymbols481To560() {
    FillSlots(481, 560);
}

void CSLDSymbolManager::BuildSymbols561To640() {
    FillSlots(561, 640);
}

void CSLDSymbolManager::BuildSymbols641To720() {
    FillSlots(641, 720);
}

void CSLDSymbolManager::BuildSymbols721To800() {
    FillSlots(721, 800);
}

void CSLDSymbolManager::BuildSymbols801To880() {
    FillSlots(801, 880);
}

void CSLDSymbolManager::BuildSymbols881To960() {
    FillSlots(881, 960);
}

void CSLDSymbolManager::BuildSymbols961To1040() {
    FillSlots(961, 1040);
}

void CSLDSymbolManager::BuildSymbols1041To1120() {
    FillSlots(1041, 1120);
}

void CSLDSymbolManager::BuildSymbols1121To1200() {
    FillSlots(1121, 1200);
}

void CSLDSymbolManager::BuildSymbols1201To1280() {
    FillSlots(1201, 1280);
}

void CSLDSymbolManager::BuildSymbols1281To1360() {
    FillSlots(1281, 1360);
}

// The short last block has 43 slots, which brings the total to 1404.
void CSLDSymbolManager::BuildSymbols1361To1403() {
    FillSlots(1361, 1403);
}
