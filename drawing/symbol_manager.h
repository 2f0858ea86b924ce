#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/basic_string.h"
#include "symbols/symbol_def.h"

struct qorx;

/// The id that names no symbol.
inline constexpr unsigned short kNoSymbol = 65535;

/// One slot of the catalogue; its index is the symbol's id.
struct CSLDSymbolEntry {
    /// The code with its angle brackets, such as "<MOD-DIAM>".
    mek::BasicString<wchar_t> name;
    std::unique_ptr<CSLDSymbolDef> def;
};

/// Looks up the built-in annotation symbols. Each manager builds its own catalogue at its first query.
class CSLDSymbolManager {
public:
    CSLDSymbolManager(unsigned handle, qorx* context);
    virtual ~CSLDSymbolManager();

    /// Builds the catalogue unless it is built.
    void LoadSymbols();

    /// False for a code that the catalogue lacks, with `id` set to `kNoSymbol`, and for a null or empty `name`, which
    /// leaves `id` as it is.
    bool GetSymbolId(const wchar_t* name, unsigned short& id);
    /// The slot of exactly this code, or `kNoSymbol`. Does not build the catalogue.
    unsigned short FindSymbolIndex(const wchar_t* name) const;
    /// Empty for an id that names no symbol.
    mek::BasicString<wchar_t> GetSymbolName(unsigned short id);
    /// Replaces `out` by a copy of the symbol, mirrored in the x axis on request. False, with `out` as it was, for an
    /// id that names no symbol.
    bool GetSymbolDef(unsigned short id, bool mirror, CSLDSymbolDef& out);

private:
    void BuildSymbols0To80();
    void BuildSymbols81To160();
    void BuildSymbols161To240();
    void BuildSymbols241To320();
    void BuildSymbols321To400();
    void BuildSymbols401To480();
    void BuildSymbols481To560();
    void BuildSymbols561To640();
    void BuildSymbols641To720();
    void BuildSymbols721To800();
    void BuildSymbols801To880();
    void BuildSymbols881To960();
    void BuildSymbols961To1040();
    void BuildSymbols1041To1120();
    void BuildSymbols1121To1200();
    void BuildSymbols1201To1280();
    void BuildSymbols1281To1360();
    void BuildSymbols1361To1403();
    void FillSlots(std::size_t first, std::size_t last);

    [[maybe_unused]] unsigned hostHandle;
    [[maybe_unused]] qorx* host;
    /// In ascending order of the codes.
    std::vector<CSLDSymbolEntry> entries;
    bool built = false;
};
