/*
 * Lets the library call back into the viewer through one table of operations, shared by every
 * document. Each call carries a handle, which is looked up in a map from handles to living hosts;
 * what the call brings then goes, little changed, to that host's model, recorder or typesetter. A
 * host enters itself in the map when it is constructed and leaves it when it is destroyed, so it
 * must outlive the library's work with its handle.
 */
#include "viewer/host.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <string_view>

#include "access/string_conversion.h"
#include "viewer/typesetter.h"

namespace viewer {
namespace {

/// The width of what the library draws without naming one.
constexpr double kThinLine = 0.0;

/// The library takes the handle 0 for "none".
unsigned g_lastHandle = 0;
// Owns nothing: the pointers are those of hosts that live elsewhere. A copied host would share its
// handle and take the entry away with it, hence the deleted copy operations.
std::map<unsigned, Host*> g_hosts;

// A handle without a living host, 0 included, makes `at` throw `std::out_of_range`, so a late call
// cannot reach a destroyed host.
Host& HostOf(unsigned handle) {
    return *g_hosts.at(handle);
}

Model& ModelOf(unsigned handle) {
    return HostOf(handle).model;
}

// Throws `std::bad_optional_access` while the host has no recorder, so every drawing and sheet
// operation needs one to be set beforehand.
SheetRecorder& RecorderOf(unsigned handle) {
    return HostOf(handle).recorder.value();
}

// Takes one "|u" off the end of the face name, so "Arial|u" becomes "Arial"; a name without it
// stays as it is. The name is a copy, which may be shortened in place. Callers pass a plain
// pointer for it, which must not be null.
Font MakeFont(std::wstring face, double height, double characterWidth, unsigned style) {
    constexpr std::wstring_view kFaceSuffix = L"|u";
    if (face.ends_with(kFaceSuffix)) face.resize(face.size() - kFaceSuffix.size());
    return {wstring2string(face), height, characterWidth, style};
}

// Offers bodies only; for another kind it gives false and leaves `objects` and `count` alone. The
// body stays the property of the model, while the array of one pointer comes from `malloc` and
// passes to the caller.
bool CreateObjects(unsigned handle, int kind, int, int, int, IQorObject*** objects, int* count, int) {
    if (kind != kQorBodyObject) return false;
    IQorObject* body = &ModelOf(handle).NewBody();
    *objects = static_cast<IQorObject**>(std::malloc(sizeof(void*)));
    if (*objects == nullptr) return false;
    **objects = body;
    *count = 1;
    return true;
}

// The lambdas capture nothing, so the handle is their only way to a document. The ids that they
// return are the ones by which later calls name a node or a body.
void AddModelOperations(qorx& host) {
    host.QORX_CreateObjects = CreateObjects;
    host.QORX_BeginNode = [](unsigned handle, long, int kind) { return ModelOf(handle).BeginNode(kind); };
    host.QORX_EndNode = [](unsigned handle) { ModelOf(handle).EndNode(); };
    // The cast is unchecked: the builder has to be a `Body`, such as `CreateObjects` hands out,
    // and the model keeps its address.
    host.QORX_InstanceBody = [](unsigned handle, long, IQorBodyBuilder* builder, int) {
        return ModelOf(handle).InstanceBody(*static_cast<Body*>(builder));
    };
    host.QORX_AttachNode = [](unsigned handle, long id, const CQorTransform* placement) {
        ModelOf(handle).Attach(id, placement);
    };
    host.QORX_SetAttribute = [](unsigned handle, long id, const char* name, const boost::any& value) {
        ModelOf(handle).SetAttribute(id, name, value);
    };
    host.QORX_InsertPMIEntity = [](unsigned handle, const CZoltPMIEntity& entity, long, const CQorTransform*) {
        return ModelOf(handle).AddAnnotation(entity);
    };
}

void AddGraphicsOperations(qorx& host) {
    host.QORX_DrawLine = [](unsigned handle, const CQorPoint* from, const CQorPoint* to, QorColour colour) {
        // The recorder takes a run of adjacent points, so the two separate ends are copied into an
        // array first.
        const CQorPoint ends[] = {*from, *to};
        RecorderOf(handle).AddLine(ends, kThinLine, colour, kQorNoColour);
    };
    host.QORX_DrawWidePolyline = [](unsigned handle, const CQorPoint* points, int count, double width, double, int, int,
                                    QorColour colour, QorColour) {
        RecorderOf(handle).AddLine(std::span(points, count), width, colour, kQorNoColour);
    };
    // The points go on as they come; no closing point is added here for an outline that ends away
    // from its start.
    host.QORX_DrawPolygon = [](unsigned handle, const CQorPoint* points, int count, QorColour colour, QorColour fill) {
        RecorderOf(handle).AddLine(std::span(points, count), kThinLine, colour, fill);
    };
    host.QORX_DrawEllipticArc = [](unsigned handle, const CQorPoint* centre, double majorRadius, double minorRadius,
                                   double start, double end, QorColour colour, QorColour fill, int filled,
                                   double negatedWidth, const CQorPoint* majorAxis) {
        // The direction of the major axis, in radians from the x axis: an axis of (0, 1) gives
        // about 1.571. Without an axis the ellipse is not turned.
        const double angle = majorAxis != nullptr ? std::atan2(majorAxis->y, majorAxis->x) : 0.0;
        // The width arrives with its sign reversed, so -0.5 is recorded as 0.5. The fill colour
        // counts only when `filled` is not 0, since the library passes one in either case.
        RecorderOf(handle).AddArc({{centre->x, centre->y}, majorRadius, minorRadius, angle}, start, end, -negatedWidth,
                                  colour, filled != 0 ? fill : kQorNoColour);
    };
    host.QORX_DrawMarkers = [](unsigned handle, const CQorPoint* points, int count, int kind, int size,
                               QorColour colour, QorColour fill, int) {
        // Each point becomes a marker of its own with the same look; a count of 0 records nothing.
        for (const CQorPoint& point : std::span(points, count)) {
            RecorderOf(handle).AddMarker(point, kind, size, colour, fill);
        }
    };
    host.QORX_AddOverlay = [](unsigned handle, const mek::CQorOverlay& overlay) {
        RecorderOf(handle).AddOverlay(overlay);
        return true;
    };
}

void AddSheetOperations(qorx& host) {
    // Only the first style behind the pointer is read.
    host.QORX_SetLineStyle = [](unsigned handle, std::int16_t* style, int, double) {
        RecorderOf(handle).SetLineStyle(*style);
    };
    host.QORX_SetDrawState = [](unsigned handle, int category, int key, int, const boost::any* value) {
        RecorderOf(handle).SetDrawState(category, key, *value);
    };
    host.QORX_SetLayers = [](unsigned handle, const std::vector<SLayerRecord>* layers, int, int) {
        RecorderOf(handle).SetLayers(*layers);
    };
    host.QORX_SetViews = [](unsigned handle, const std::vector<SViewRecord>* views) {
        RecorderOf(handle).SetViews(*views);
    };
    host.QORX_SetNavigationLinks = [](unsigned handle, const std::vector<SLinkRecord>* links) {
        RecorderOf(handle).SetLinks(*links);
    };
}

void AddTextOperations(qorx& host) {
    host.QORX_DrawText = [](unsigned handle, const wchar_t* face, const CQorPoint* position, const CQorPoint*,
                            const wchar_t* text, double height, double characterWidth, double angle, double, int kind,
                            unsigned style, QorColour colour, int, int) {
        RecorderOf(handle).AddText({.text = wstring2string(text),
                                    .font = MakeFont(face, height, characterWidth, style),
                                    .position = {position->x, position->y},
                                    .centred = kind == kQorTextCentred,
                                    .angle = angle,
                                    .colour = colour});
    };
    // Builds its font with `MakeFont`, just as `QORX_DrawText` does, so that text is measured in
    // the font in which it will be drawn. The height depends on the font alone, not on the text.
    // The host's typesetter must be set.
    host.QORX_GetTextExtent = [](unsigned handle, const wchar_t* face, const wchar_t* text, double height,
                                 double characterWidth, unsigned style, double* textWidth, double* textHeight, int,
                                 int) {
        const Font font = MakeFont(face, height, characterWidth, style);
        *textWidth = HostOf(handle).typesetter->Width(wstring2string(text), font);
        *textHeight = LineHeight(font);
    };
}

void AddOptionOperations(qorx& host) {
    // One key is answered from the host, even when its dump folder is empty; every other key gets
    // the caller's fallback. Comparing with a `string_view` compares the characters, not the
    // addresses.
    host.QORX_GetOptionString = [](unsigned handle, const char*, const char* key, const wchar_t* fallback,
                                   std::wstring* value, int, const char*) {
        *value = key == std::string_view("SWDUMPSTREAMS") ? HostOf(handle).dumpFolder : fallback;
    };
    host.QORX_GetOptionBool = [](unsigned, const char*, const char*, int fallback, int) { return fallback; };
}

/// The entries that stay null are those that the viewer has no use for.
qorx MakeOperations() {
    qorx host;
    AddModelOperations(host);
    AddGraphicsOperations(host);
    AddSheetOperations(host);
    AddTextOperations(host);
    AddOptionOperations(host);
    return host;
}

}  // namespace

// Handles count up from 1 and are not given out again after a host has gone, so an old handle
// cannot come to mean a newer document.
Host::Host() : m_handle(++g_lastHandle) {
    g_hosts.emplace(m_handle, this);
}

Host::~Host() {
    g_hosts.erase(m_handle);
}

// The table is built at the first call and lasts until the program ends. All callers get the same
// object, so a change made through the pointer would affect every host.
qorx* Host::Operations() {
    static qorx operations = MakeOperations();
    return &operations;
}

}  // namespace viewer
