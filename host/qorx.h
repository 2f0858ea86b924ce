#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include "host/attributes.h"
#include "host/drawing_records.h"
#include "host/geometry.h"

class CZoltPMIEntity;
class IQorBodyBuilder;
class IQorObject;

namespace mek {
class CQorOverlay;
class FontManager;
class FontSource;
}  // namespace mek

// Node kinds of `QORX_BeginNode`.
inline constexpr int kQorAssemblyNode = 2;
inline constexpr int kQorPartNode = 3;

/// The codes of `QORX_SetLineStyle`.
enum EQorLineStyle : std::int16_t {
    kQorContinuous,
    kQorHidden,
    kQorPhantom,
    kQorChain,
    kQorCenter,
    kQorStitch,
    kQorChainThick,
};

// Marker kinds of `QORX_DrawMarkers`.
inline constexpr int kQorMarkerDot = 2;
inline constexpr int kQorMarkerPlus = 5;
inline constexpr int kQorMarkerCross = 6;

// Categories of `QORX_SetDrawState`, each with its keys and what the value holds.
inline constexpr int kQorLayerState = 5;
inline constexpr int kQorCurrentLayer = 4;  // int: a row of QORX_SetLayers, or -1
inline constexpr int kQorClipState = 6;
inline constexpr int kQorBeginClip = 1;    // int 0
inline constexpr int kQorEndClip = 2;      // int 0
inline constexpr int kQorClipOutline = 4;  // mek::PolyPolygon<double>*, valid during the call

// Flags of `QORX_SetPassFlags`.
inline constexpr unsigned kQorBeginHatchPass = 0x8000;
inline constexpr unsigned kQorEndHatchPass = 0x10000;

/// The kind of `QORX_CreateEntity` that a link group belongs to.
inline constexpr int kQorLinkEntity = 2;
// Operations of `QORX_LinkGroup`.
inline constexpr int kOpenLinkGroup = 10;
inline constexpr int kCloseLinkGroup = 3;

// Kinds of `QORX_DrawText`: where the position lies on the bottom of the text's line, below its descenders.
inline constexpr int kQorTextFromStart = 8;
inline constexpr int kQorTextCentred = 14;
// Style bits of the text operations. The library always sets `kQorTextDefaults` too.
inline constexpr unsigned kQorTextBold = 1;
inline constexpr unsigned kQorTextItalic = 2;
inline constexpr unsigned kQorTextUnderline = 4;
inline constexpr unsigned kQorTextStrikeOut = 8;
inline constexpr unsigned kQorTextDefaults = 0x280A0000;

/// The host's operations. Each takes the host's document handle first; what a pointer refers to is valid during the
/// call only. An entry may be null: the library then goes on as if the host had refused. Lengths are metres, y is up,
/// and angles are radians counter-clockwise.
struct qorx {
    // The node tree. Nodes nest; `QORX_AttachNode` puts a node or an instance into the node that is open, or at the
    // top.
    long (*QORX_BeginNode)(unsigned handle, long id, int kind) = nullptr;
    void (*QORX_EndNode)(unsigned handle) = nullptr;
    void (*QORX_AttachNode)(unsigned handle, long id, const CQorTransform* placement) = nullptr;
    long (*QORX_InstanceBody)(unsigned handle, long id, IQorBodyBuilder* builder, int flags) = nullptr;
    void (*QORX_SetAttribute)(unsigned handle, long id, const char* name, const boost::any& value) = nullptr;
    /// Stores an array from `malloc`, which the library frees, and its length.
    bool (*QORX_CreateObjects)(unsigned handle, int kind, int, int, int, IQorObject*** objects, int* count,
                               int) = nullptr;
    void (*QORX_AddFileProperty)(unsigned handle, const wchar_t* name, const wchar_t* value) = nullptr;
    /// Behind `CZoltPMIEntity::Insert`; gives the entity's id.
    long (*QORX_InsertPMIEntity)(unsigned handle, const CZoltPMIEntity& entity, long parent,
                                 const CQorTransform* placement) = nullptr;

    // 2D graphics. Line widths are in quarters of a millimetre.
    void (*QORX_DrawLine)(unsigned handle, const tagQOR_Point* from, const tagQOR_Point* to,
                          QorColour colour) = nullptr;
    void (*QORX_DrawWidePolyline)(unsigned handle, const tagQOR_Point* points, int count, double startWidth,
                                  double endWidth, int, int flags, QorColour colour, QorColour secondColour) = nullptr;
    void (*QORX_DrawPolygon)(unsigned handle, const tagQOR_Point* points, int count, QorColour colour,
                             QorColour fill) = nullptr;
    /// `start` and `end` are parameters of the ellipse; a null `majorAxis` is the x axis.
    void (*QORX_DrawEllipticArc)(unsigned handle, const tagQOR_Point* centre, double majorRadius, double minorRadius,
                                 double start, double end, QorColour colour, QorColour fill, int filled,
                                 double negatedWidth, const tagQOR_Point* majorAxis) = nullptr;
    void (*QORX_DrawMarkers)(unsigned handle, const tagQOR_Point* points, int count, int kind, int size,
                             QorColour colour, QorColour fill, int) = nullptr;
    /// The host may write another code back.
    void (*QORX_SetLineStyle)(unsigned handle, std::int16_t* style, int count, double scale) = nullptr;
    void (*QORX_SetDrawState)(unsigned handle, int category, int key, int, const boost::any* value) = nullptr;
    void (*QORX_SetPassFlags)(unsigned handle, unsigned flags, SPassRecord* record) = nullptr;
    void (*QORX_SetLayers)(unsigned handle, const std::vector<SLayerRecord>* layers, int, int) = nullptr;
    void (*QORX_SetViews)(unsigned handle, const std::vector<SViewRecord>* views) = nullptr;
    /// Behind `mek::qorx::QORX_Overlay`. With true the host takes over the overlay's file.
    bool (*QORX_AddOverlay)(unsigned handle, const mek::CQorOverlay& overlay) = nullptr;

    // Links.
    void (*QORX_CreateEntity)(unsigned handle, int kind, std::int32_t* id, int, int, int) = nullptr;
    /// Opening takes the address of a `CSLDLinkDescriptor` and gives the group's id; closing takes that id.
    std::int32_t (*QORX_LinkGroup)(unsigned handle, std::intptr_t argument, int operation) = nullptr;
    void (*QORX_SetNavigationLinks)(unsigned handle, const std::vector<SLinkRecord>* links) = nullptr;

    // Text. `face` is a face name followed by "|u". A negative height comes from a size in points.
    void (*QORX_DrawText)(unsigned handle, const wchar_t* face, const tagQOR_Point* position,
                          const tagQOR_Point* offset, const wchar_t* text, double height, double characterWidth,
                          double angle, double slant, int kind, unsigned style, QorColour colour, int, int) = nullptr;
    void (*QORX_GetTextExtent)(unsigned handle, const wchar_t* face, const wchar_t* text, double height,
                               double characterWidth, unsigned style, double* textWidth, double* textHeight, int,
                               int) = nullptr;
    /// Gives 0 on failure. When present, it measures all text in place of `QORX_GetTextExtent`.
    int (*QORX_GetTextExtentById)(unsigned handle, const wchar_t* text, unsigned long fontId, int kind, double height,
                                  double spacing, const std::vector<double>& advances, double* top, double* width,
                                  double* bottom) = nullptr;
    boost::shared_ptr<mek::FontManager> (*QORX_GetFontManager)(unsigned handle) = nullptr;
    boost::shared_ptr<mek::FontSource> (*QORX_GetFontSource)(unsigned handle) = nullptr;

    // Options.
    void (*QORX_GetOptionString)(unsigned handle, const char* group, const char* key, const wchar_t* fallback,
                                 std::wstring* value, int, const char*) = nullptr;
    int (*QORX_GetOptionBool)(unsigned handle, const char* group, const char* key, int fallback, int) = nullptr;
};
