/*
 * Gives a test a host to run against: the constructor fills a table of operations, and what those
 * operations are given is appended to or stored in a RecordingHost for later checks. The table's
 * lambdas capture nothing, so they reach the object through the handle and one shared map, in
 * which the constructor registers it and from which the destructor takes it out. Model calls grow
 * a flat list of nodes, and an explicit attach links a node below the one that is open. Drawing
 * calls are stored together with the line style, layer and link group then in force, so state
 * calls must come before the shapes that they affect. Mesh bodies are built through RecordedBody,
 * whose methods hand out ids from 1.
 */
#include "tests/support/recording_host.h"

#include <cstdlib>
#include <stdexcept>

#include "host/basic_string.h"
#include "host/file_io.h"
#include "tests/support/counting_host.h"

namespace support {
namespace {

using Shape = RecordingHost::Shape;

std::map<unsigned, RecordingHost*>& Hosts() {
    static std::map<unsigned, RecordingHost*> hosts;
    return hosts;
}

// Throws std::out_of_range for a handle whose host has been destroyed or never existed.
RecordingHost& HostOf(unsigned handle) {
    return *Hosts().at(handle);
}

// The id is the index of the new node. The node has no parent until QORX_AttachNode links it, and
// adding it may move the others, so no reference into `nodes` may be kept across this call.
long AddNode(unsigned handle, int kind, const RecordedBody* body = nullptr) {
    auto& nodes = HostOf(handle).nodes;
    nodes.push_back({kind, body});
    return static_cast<long>(nodes.size() - 1);
}

// Stamps the shape with the state of this moment, because later state calls overwrite it. The
// layer stays -1 until one is made current.
void AddShape(unsigned handle, Shape shape) {
    RecordingHost& host = HostOf(handle);
    shape.lineStyle = host.lineStyle;
    shape.layer = host.layerChanges.empty() ? -1 : host.layerChanges.back();
    shape.link = host.openLink;
    host.shapes.push_back(std::move(shape));
}

void FillModelOperations(qorx& table) {
    table.QORX_BeginNode = [](unsigned handle, long, int kind) {
        // The new id goes on the stack of open nodes, and emplace_back returns it from there.
        return HostOf(handle).openNodes.emplace_back(AddNode(handle, kind));
    };
    table.QORX_EndNode = [](unsigned handle) {
        // The stack starts with the top's id 0, so a size below 2 means that no begun node is left
        // to end. Popping the top would leave QORX_AttachNode without a parent.
        if (HostOf(handle).openNodes.size() < 2) std::abort();
        HostOf(handle).openNodes.pop_back();
    };
    table.QORX_AttachNode = [](unsigned handle, long id, const CQorTransform* placement) {
        RecordingHost& host = HostOf(handle);
        // The parent is the innermost open node, so a node must be ended before it is attached.
        // Attached while still open it would become its own child, and ChildrenOf would never
        // return.
        host.nodes.at(host.openNodes.back()).children.push_back({id, placement ? *placement : CQorTransform()});
    };
    table.QORX_InstanceBody = [](unsigned handle, long, IQorBodyBuilder* builder, int) {
        // The downcast holds only for builders that belong to a RecordedBody, as those from
        // QORX_CreateObjects do.
        return AddNode(handle, 0, static_cast<RecordedBody*>(builder));
    };
    table.QORX_SetAttribute = [](unsigned handle, long id, const char* name, const boost::any& value) {
        HostOf(handle).nodes.at(id).attributes[name] = value;
    };
    table.QORX_CreateObjects = [](unsigned handle, int kind, int, int, int, IQorObject*** objects, int* count, int) {
        RecordingHost& host = HostOf(handle);
        // A refusal returns before `objects` and `count` are written, so the caller must not read
        // them after false.
        if (host.refuseBodies || kind != kQorBodyObject) return false;
        // The host keeps ownership of the body. The deque matters: adding further bodies leaves
        // earlier addresses valid, and both the caller and the nodes hold such pointers. The array
        // handed out comes from malloc, so it has to be released with free.
        RecordedBody& body = host.bodies.emplace_back();
        // Copied once, so changing the host's flag later does not affect bodies that already
        // exist.
        body.refuseTriangles = host.refuseTriangles;
        *objects = static_cast<IQorObject**>(std::malloc(sizeof(void*)));
        **objects = &body;
        *count = 1;
        return true;
    };
    table.QORX_AddFileProperty = [](unsigned handle, const wchar_t* name, const wchar_t* value) {
        HostOf(handle).fileProperties.emplace_back(name, value);
    };
    table.QORX_InsertPMIEntity = [](unsigned handle, const CZoltPMIEntity& entity, long parent, const CQorTransform*) {
        // The parent is only noted in the entity's record. The node is not added to the parent's
        // children, so Tree shows the entity only if it is attached as well.
        const long id = AddNode(handle, entity.GetKind());
        HostOf(handle).entities.push_back({id, parent, entity});
        return id;
    };
}

void FillShapeOperations(qorx& table) {
    table.QORX_DrawLine = [](unsigned handle, const CQorPoint* from, const CQorPoint* to, QorColour colour) {
        AddShape(handle, {Shape::Kind::kLine, {*from, *to}, colour});
    };
    table.QORX_DrawWidePolyline = [](unsigned handle, const CQorPoint* points, int count, double width, double, int,
                                     int, QorColour colour, QorColour) {
        // The fill is spelled out because the width comes after it in the aggregate's order.
        AddShape(handle, {Shape::Kind::kWidePolyline, {points, points + count}, colour, kQorNoColour, width});
    };
    table.QORX_DrawPolygon = [](unsigned handle, const CQorPoint* points, int count, QorColour colour, QorColour fill) {
        AddShape(handle, {Shape::Kind::kPolygon, {points, points + count}, colour, fill});
    };
    table.QORX_DrawEllipticArc = [](unsigned handle, const CQorPoint* centre, double major, double minor, double start,
                                    double end, QorColour colour, QorColour fill, int filled, double negatedWidth,
                                    const CQorPoint* axis) {
        // The width arrives with its sign reversed: -0.5 is stored as 0.5.
        Shape arc{Shape::Kind::kArc, {*centre}, colour, fill, -negatedWidth, filled, major, minor, start, end};
        // One point therefore means that no axis was given, and two that the second is the axis.
        if (axis != nullptr) arc.points.push_back(*axis);
        AddShape(handle, std::move(arc));
    };
    table.QORX_DrawMarkers = [](unsigned handle, const CQorPoint* points, int count, int kind, int size,
                                QorColour colour, QorColour fill, int) {
        // The marker's size is kept as the width. The factor 1.0 makes it a double, since braces
        // do not allow the narrowing from int.
        AddShape(handle, {Shape::Kind::kMarker, {points, points + count}, colour, fill, 1.0 * size, kind});
    };
}

// Handles the current layer and the clip, and ignores other categories. The outline is copied from
// the pointer inside `value`; any other clip key empties the clip without reading `value`. A value
// of the wrong type makes any_cast throw.
void SetDrawState(unsigned handle, int category, int key, int /*unused*/, const boost::any* value) {
    RecordingHost& host = HostOf(handle);
    if (category == kQorLayerState && key == kQorCurrentLayer)
        host.layerChanges.push_back(boost::any_cast<int>(*value));
    if (category != kQorClipState) return;
    host.clip =
        key == kQorClipOutline ? *boost::any_cast<mek::PolyPolygon<double>*>(*value) : mek::PolyPolygon<double>{};
}

// Opening takes the address of a descriptor, copies it and returns its id; closing takes an id.
// Groups do not nest: two openings return 1 and then 2, closing 1 changes nothing and returns 2,
// and closing 2 returns 0.
std::int32_t LinkGroup(unsigned handle, std::intptr_t argument, int operation) {
    RecordingHost& host = HostOf(handle);
    if (operation == kOpenLinkGroup) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): this operation's argument is an address
        host.linkGroups.push_back(*reinterpret_cast<const CSLDLinkDescriptor*>(argument));
        host.openLink = static_cast<std::int32_t>(host.linkGroups.size());
    } else if (operation == kCloseLinkGroup && argument == host.openLink) {
        host.openLink = 0;
    }
    return host.openLink;
}

void FillSheetOperations(qorx& table) {
    // NOLINTNEXTLINE(readability-non-const-parameter)
    table.QORX_SetLineStyle = [](unsigned handle, std::int16_t* style, int, double) {
        HostOf(handle).lineStyle = *style;
    };
    table.QORX_SetDrawState = SetDrawState;
    table.QORX_SetPassFlags = [](unsigned handle, unsigned flags, SPassRecord*) {
        // The count of shapes marks where the pass starts: with passes noted at 0 and 5, shapes 0
        // to 4 belong to the first.
        HostOf(handle).passes.push_back({flags, HostOf(handle).shapes.size()});
    };
    table.QORX_SetLayers = [](unsigned handle, const std::vector<SLayerRecord>* layers, int, int) {
        HostOf(handle).layers = *layers;
    };
    table.QORX_SetViews = [](unsigned handle, const std::vector<SViewRecord>* views) { HostOf(handle).views = *views; };
    table.QORX_AddOverlay = [](unsigned handle, const mek::CQorOverlay& overlay) {
        RecordingHost& host = HostOf(handle);
        // The clip is copied with the overlay because a later clip call replaces it.
        host.overlays.push_back({overlay, host.clip});
        // Runs after the overlay is stored, so the callback already finds it in `overlays`.
        if (host.onOverlay) host.onOverlay(overlay);
        return true;
    };
    table.QORX_CreateEntity = [](unsigned handle, int, std::int32_t* id, int, int, int) {
        *id = static_cast<std::int32_t>(AddNode(handle, 0));
    };
    table.QORX_LinkGroup = LinkGroup;
    table.QORX_SetNavigationLinks = [](unsigned handle, const std::vector<SLinkRecord>* links) {
        HostOf(handle).navigationLinks = *links;
    };
}

void FillTextAndOptionOperations(qorx& table) {
    table.QORX_DrawText = [](unsigned handle, const wchar_t* face, const CQorPoint* position, const CQorPoint*,
                             const wchar_t* text, double height, double width, double angle, double, int kind,
                             unsigned style, QorColour colour, int, int) {
        RecordingHost& host = HostOf(handle);
        host.texts.push_back({text, face, *position, height, width, angle, kind, style, colour, host.openLink});
    };
    table.QORX_GetTextExtent = GetFixedTextExtent;
    // Options are found by key alone; the other strings that narrow the lookup are ignored.
    table.QORX_GetOptionString = [](unsigned handle, const char*, const char* key, const wchar_t* fallback,
                                    std::wstring* value, int, const char*) {
        const auto& options = HostOf(handle).stringOptions;
        *value = options.contains(key) ? options.at(key) : fallback;
    };
    table.QORX_GetOptionBool = [](unsigned handle, const char*, const char* key, int fallback, int) {
        const auto& options = HostOf(handle).boolOptions;
        return options.contains(key) ? options.at(key) : fallback;
    };
}

// Writes the children in the order of attachment, separated by spaces, and recurses into each that
// is not a body. A part with one body gives "Part(#)", and a node without children "Part()".
std::wstring ChildrenOf(const std::vector<RecordingHost::Node>& nodes, long id) {
    std::wstring text;
    for (const auto& child : nodes[id].children) {
        if (!text.empty()) text += L' ';
        const auto& node = nodes[child.id];
        text += node.body != nullptr ? L"#" : node.Name() + L'(' + ChildrenOf(nodes, child.id) + L')';
    }
    return text;
}

}  // namespace

// The cast picks the builder's base subobject. With two bases its address can differ from that of
// the object, and a void pointer would lose the difference.
void RecordedBody::QueryInterface(int id, void** result) {
    *result = id == kQorBodyBuilderInterface ? static_cast<IQorBodyBuilder*>(this) : nullptr;
}

// Notes the incoming range, then replaces it with the box around all vertices. Without vertices
// the range stays empty.
void RecordedBody::GetBodyRange(long /*body*/, CQorRange* range) {
    rangesGiven.push_back(*range);
    *range = CQorRange::Empty();
    for (const CQorPoint& vertex : vertices) range->Union({vertex, vertex});
}

// Applies to the face begun last, so BeginFace must have been called before.
void RecordedBody::ApplyAttribute(long /*body*/, const CQorAttribTranslucency* attribute) {
    faces.back().translucency = attribute->value;
}

// A builder holds a single body, which is why the id is constant and the other methods ignore
// theirs.
long RecordedBody::CreateBody(int /*flags*/, double /*tolerance*/) {
    return 1;
}

void RecordedBody::FinishBody(long /*body*/, int /*flags*/) {
    finished = true;
}

void RecordedBody::ReserveVertices(long /*body*/, unsigned int count) {
    reservedVertices = count;
}

void RecordedBody::ReserveTriangles(long /*body*/, unsigned int count) {
    reservedTriangles = count;
}

// The size after the insertion is the id: the first vertex gets 1 and lies at index 0.
long RecordedBody::AddVertex(long /*body*/, const CQorPoint* point) {
    vertices.push_back(*point);
    return static_cast<long>(vertices.size());
}

long RecordedBody::AddNormal(long /*body*/, const CQorPoint* normal) {
    normals.push_back(*normal);
    return static_cast<long>(normals.size());
}

long RecordedBody::AddTriangle(long /*body*/, const std::vector<long>* vertexIds,
                               const std::vector<long>* /*normalIds*/) {
    // Ids start at 1, so 0 can stand for a refused triangle.
    if (refuseTriangles) return 0;
    triangles.push_back({vertexIds->at(0), vertexIds->at(1), vertexIds->at(2)});
    return static_cast<long>(triangles.size());
}

long RecordedBody::BeginFace(long /*body*/) {
    faces.emplace_back();
    return static_cast<long>(faces.size());
}

// Face ids count from 1, hence the subtraction. Id 0 turns into a huge index, and at() throws.
void RecordedBody::AddTriangleToFace(long /*body*/, long triangle, long face) {
    faces.at(face - 1).triangles.push_back(triangle);
}

void RecordedBody::SetFaceColour(long /*body*/, long face, long colour) {
    faces.at(face - 1).colour = colour;
}

void RecordedBody::BuildTopology(long /*body*/, int /*flags*/) {
    hasTopology = true;
}

// The attribute may hold either string type. The pointer form of any_cast yields null on a
// mismatch, so the second type gets its turn; a third type throws. Without the attribute the name
// is empty.
std::wstring RecordingHost::Node::Name() const {
    const auto name = attributes.find(JORB_ATTRIB_NAME);
    if (name == attributes.end()) return {};
    if (const auto* text = boost::any_cast<std::wstring>(&name->second)) return *text;
    return boost::any_cast<mek::BasicString<wchar_t>>(name->second);
}

// Takes one more than the highest live handle: with hosts 1 and 3 alive the next is 4. The map
// stores the address, so the object must stay where it is.
RecordingHost::RecordingHost() : m_handle(Hosts().empty() ? 1 : Hosts().rbegin()->first + 1) {
    Hosts()[m_handle] = this;
    FillModelOperations(table);
    FillShapeOperations(table);
    FillSheetOperations(table);
    FillTextAndOptionOperations(table);
}

// Overlay files are kept until here so that a test can read them after the restore.
RecordingHost::~RecordingHost() {
    for (const Overlay& recorded : overlays) QorUnlinkW(recorded.overlay.GetFile().c_str());
    Hosts().erase(m_handle);
}

std::wstring RecordingHost::Tree() const {
    return ChildrenOf(nodes, 0);
}

// Searches in order of creation. The reference becomes invalid when another node is added.
const RecordingHost::Node& RecordingHost::NodeNamed(const std::wstring& name) const {
    for (const Node& node : nodes) {
        if (node.Name() == name) return node;
    }
    throw std::out_of_range("no node of that name");
}

std::vector<std::wstring> RecordingHost::AllTexts() const {
    std::vector<std::wstring> all;
    for (const Text& text : texts) all.push_back(text.text);
    for (const Entity& entity : entities) {
        for (const auto& text : entity.content.GetTexts()) all.push_back(text.text);
    }
    return all;
}

}  // namespace support
