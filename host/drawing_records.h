#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/geometry.h"

/// One view of `QORX_SetViews`. Records without a name stand for the views of other sheets.
struct SViewRecord {
    /// Among all views of the drawing, from 0.
    std::int32_t number = 0;
    std::wstring name;
    CQorRange range;
    hmatrix matrix;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::vector<std::int32_t> reserved3{};
};

/// One link of `QORX_SetNavigationLinks`: the document itself (level 0), then its sheets ("PAGE=...") and the
/// documents that it refers to ("DOC=...").
struct QOR_API SLinkRecord {
    SLinkRecord(int linkKind, const std::wstring& linkLabel, int linkLevel, std::uint8_t linkMark,
                const std::wstring& linkTarget);

    std::int32_t kind;
    std::int32_t level;
    std::uint8_t mark;
    std::wstring label;
    std::wstring target;
};

/// One row of `QORX_SetLayers`.
struct SLayerRecord {
    std::int32_t index = 0;
    std::wstring name;
    std::int32_t reserved1 = 0;
    /// 1 when the document stores a value other than 0 for the layer.
    std::uint8_t valueFlag = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t reserved4 = 1;
    std::int32_t reserved5 = 1;
};

/// Describes the link group that `QORX_LinkGroup` opens.
struct QOR_API CSLDLinkDescriptor {
    /// The range is `linkRange` for the kinds 0 and 1, and otherwise empty.
    CSLDLinkDescriptor(int linkKind, std::int32_t entity, const std::wstring& linkTarget, const std::wstring& linkLabel,
                       const CQorRange* linkRange);

    std::int32_t kind;
    std::int32_t entityId;
    CQorRange range;
    std::wstring label;
    std::wstring target;
};

/// The record of `QORX_SetPassFlags`.
struct SPassRecord {
    std::int32_t first = 0;
    std::int32_t second = 0;
};
