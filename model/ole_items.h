#pragma once

#include <cstdint>

#include "access/archive/object.h"
#include "access/scoped_files.h"
#include "host/overlay.h"

/// An object embedded in a drawing: a picture, a metafile, a workbook.
class COleItem : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// From version 8000: a compound file of the object's own. Empty when it could not be written.
    TempFile payload;
    /// Not in the stream.
    std::int32_t notStored = 0;
    /// The N of the storage "Embedding N".
    std::uint16_t id = 0xFFFF;
    /// The two corners span the object's rectangle on the sheet.
    mek::Point2D<double> firstCorner;
    mek::Point2D<double> secondCorner;
    mek::Point2D<double> thirdPoint;
    double factor = 0.0;
    bool shown = false;
};

class CRectItem : public COleItem {
public:
    DECLARE_ARCHIVE_CLASS();
};

class CVisioItem : public COleItem {
public:
    DECLARE_ARCHIVE_CLASS();
};

class CWordRectItem : public COleItem {
public:
    DECLARE_ARCHIVE_CLASS();
};

class CEditBomItem : public COleItem {
public:
    DECLARE_ARCHIVE_CLASS();
};
