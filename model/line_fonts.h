#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "access/archive/archive_strings.h"
#include "access/archive/collections.h"
#include "access/archive/object.h"
#include "model/dyn_array.h"

/// How wide a line is, in documents from version 4100 on.
struct uiLineFormat_c {
    void Read(fakemfc::CArchive& archive);

    /// Metres; negative when `style` decides.
    float width = 0.0F;
    /// Not in the stream.
    std::uint16_t notStored = 0;
    /// The width code: one less than the width in host units.
    std::int16_t style = 0;
};

/// The width in host units (quarters of a millimetre), or a value of 0 or less when the format has none of its own.
int RoundLineWidth(const uiLineFormat_c& format);

/// One line font: the name of a dash pattern and a width code.
class uiLFConfig_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    uiLFConfig_c(const wchar_t* fontName, std::int32_t fontStyle, std::int32_t fontFlag);
    /// Like the assignment, takes only the name and the style.
    explicit uiLFConfig_c(const uiLFConfig_c* source = nullptr);
    uiLFConfig_c(const uiLFConfig_c&) = delete;
    uiLFConfig_c& operator=(const uiLFConfig_c& other);

    void Serialize(fakemfc::CArchive& archive) override;

    fakemfc::CString name = L"Visible";
    std::int32_t style = 0;
    uiLineFormat_c format;
    std::int32_t flag = 0;
};

/// What one edge overrides of its line font.
struct gcEdgeStyle_c {
    static constexpr std::int32_t kUnset = -1;

    void Read(fakemfc::CArchive& archive);
    bool HasName() const { return !name.empty(); }

    fakemfc::CString name;
    std::int32_t style = kUnset;
    uiLineFormat_c format;
    std::int32_t colour = kUnset;
    std::int32_t visible = 1;
    /// Not in the stream.
    std::int32_t notStored = 0;
};

/// A dash pattern.
class moLineStyle_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    fakemfc::CString name;
    fakemfc::CString description;
    /// Doubles.
    DynArray dashes = DynArrayCreate(10, 10, DynArray::kGrowByStep, sizeof(double));
    std::int32_t flag = 0;
    /// One more than the sum of the dash lengths.
    double totalLength = 1.0;
};

/// A drawing's line font for each line type ("Visible", "Hidden", ...).
class uiLineFontMgr_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    /// Adds the line types that old documents lack.
    void Serialize(fakemfc::CArchive& archive) override;

    /// The entry itself, whose name can be long to copy; null for an unknown line type.
    const uiLFConfig_c* FindLineFont(std::wstring_view lineType) const;
    /// Both leave `out` alone when they give false.
    bool FindLineFont(std::wstring_view lineType, uiLFConfig_c& out) const;
    /// By position among the line types in ordinal order.
    bool GetLineFont(int index, uiLFConfig_c& out) const;

private:
    void AddMissingLineTypes(fakemfc::CArchive& archive);

    std::map<std::wstring, const uiLFConfig_c*, std::less<>> m_lineFonts;
    /// No document fills it.
    fakemfc::CMapStringToPtr m_secondMap;
};
