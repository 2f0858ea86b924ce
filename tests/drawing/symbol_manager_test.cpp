/*
 * Checks how the symbol manager turns codes such as <MOD-DEG> into ids, and ids back into codes
 * and drawable definitions. An id is the symbol's slot in the catalogue, from 0 to 1403. Each test
 * starts with a fresh manager whose catalogue is not built yet, which the test of the first query
 * relies on.
 */
#include "drawing/symbol_manager.h"

#include <gmock/gmock.h>

#include "symbols/catalogue.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SymbolManagerTest : public testing::Test {
protected:
    CSLDSymbolManager m_manager{0, nullptr};
};

TEST_F(SymbolManagerTest, FindsEveryCodeAtItsSlot) {
    for (unsigned short slot = 0; slot < 1404; ++slot) {
        const std::wstring code = symbols::CodeAt(slot);
        unsigned short id = kNoSymbol;
        ASSERT_TRUE(m_manager.GetSymbolId(code.c_str(), id)) << slot;
        ASSERT_EQ(id, slot);
        ASSERT_EQ(m_manager.GetSymbolName(slot), code);
    }
}

TEST_F(SymbolManagerTest, OnlyQueriesBuildTheCatalogue) {
    // This lookup does not build the catalogue, so it finds nothing until GetSymbolName has done
    // so.
    EXPECT_EQ(m_manager.FindSymbolIndex(L"<Key-Key>"), kNoSymbol);
    EXPECT_EQ(m_manager.GetSymbolName(602), L"<Key-Key>");
    EXPECT_EQ(m_manager.FindSymbolIndex(L"<Key-Key>"), 602);
}

TEST_F(SymbolManagerTest, MatchesCodesExactly) {
    // The codes differ from real ones in case, brackets, a trailing space or the number, and two
    // sort before and after anything that starts with an angle bracket. A failed search overwrites
    // the id, whereas a null or empty code leaves it alone.
    for (const wchar_t* code : {L"<KEY-KEY>", L"MOD-DIAM", L"<MOD-DIAM", L"<MOD-DIAM> ", L"<C#-0>", L"<C#-01>",
                                L"<C#-100>", L"<FlagNotes# az-Flag-27>", L"<IGTOL-BETW>", L"!", L"\xFFFF"}) {
        unsigned short id = 7;
        EXPECT_FALSE(m_manager.GetSymbolId(code, id)) << code;
        EXPECT_EQ(id, kNoSymbol) << code;
    }
}

TEST_F(SymbolManagerTest, NullOrEmptyCodeLeavesTheId) {
    unsigned short id = 7;
    EXPECT_FALSE(m_manager.GetSymbolId(nullptr, id));
    EXPECT_FALSE(m_manager.GetSymbolId(L"", id));
    EXPECT_EQ(id, 7);
}

TEST_F(SymbolManagerTest, IdPastTheCatalogueGivesNothing) {
    CSLDSymbolDef def;
    ASSERT_TRUE(m_manager.GetSymbolDef(1403, false, def));
    for (const unsigned short id : std::initializer_list<unsigned short>{1404, kNoSymbol}) {
        EXPECT_THAT(m_manager.GetSymbolName(id), IsEmpty());
        EXPECT_FALSE(m_manager.GetSymbolDef(id, true, def));
        // The definition still holds the one polyline of slot 1403, so a failed call must not
        // touch it.
        EXPECT_THAT(def.polylines, SizeIs(1));
    }
}

TEST_F(SymbolManagerTest, MirrorsTheCopyAndNotTheCatalogue) {
    unsigned short id = kNoSymbol;
    ASSERT_TRUE(m_manager.GetSymbolId(L"<MOD-DEG>", id));
    CSLDSymbolDef def;
    // Mirroring comes first: had it changed the catalogue, the second round would read -0.8. A
    // single arc in that round also shows that the definition is replaced and not added to.
    for (const bool mirror : {true, false}) {
        ASSERT_TRUE(m_manager.GetSymbolDef(id, mirror, def));
        ASSERT_THAT(def.arcs, SizeIs(1));
        EXPECT_EQ(def.arcs[0].centre.y, mirror ? -0.8 : 0.8);
    }
}

}  // namespace
