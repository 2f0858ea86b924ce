/*
 * Gives the text tests a recording host, a font item and a style that ties them together, along
 * with lookups for symbol ids and definitions.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drawing/symbol_manager.h"
#include "drawing/text/text_style.h"
#include "model/display_payloads.h"
#include "tests/support/recording_host.h"

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return (arg - CQorPoint(x, y, z)).Length() < 1e-9;
}

/// In its font every character is 1 wide, and lines are 2.4 apart.
class TextFixture : public testing::Test {
protected:
    using Texts = std::vector<std::wstring>;
    static constexpr long kVersion = 5000;
    static constexpr QorColour kColour = 0x123456;

    unsigned short IdOf(const wchar_t* code) {
        // An unknown code is reported as a failure, but the test goes on with whatever id this
        // holds.
        unsigned short id = kNoSymbol;
        EXPECT_TRUE(symbols.GetSymbolId(code, id));
        return id;
    }

    CSLDSymbolDef DefinitionOf(const wchar_t* code) {
        CSLDSymbolDef definition;
        symbols.GetSymbolDef(IdOf(code), false, definition);
        return definition;
    }

    // The order matters: the context and the symbols take the host's table, and the style takes
    // pointers to the members before it.
    support::RecordingHost host;
    CSLDTextContext context{kVersion, host.Handle(), &host.table};
    CSLDSymbolManager symbols{host.Handle(), &host.table};
    uoDisplayFont_c font{.height = 2.0, .name = L"Arial"};
    TextStyle style{&context, &symbols, &font, kColour};
};
