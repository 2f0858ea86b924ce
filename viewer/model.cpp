/*
 * Gathers a model from a sequence of calls and answers questions about the result. `BeginNode` and
 * `EndNode` keep a stack of open nodes; `InstanceBody` gives a body an id, and `Attach` places
 * that body in the innermost open node. Nodes, bodies and annotations draw their ids from one
 * counter, so no id has two meanings.
 */
#include "viewer/model.h"

#include "access/string_conversion.h"
#include "host/basic_string.h"
#include "host/conversions.h"
#include "host/pmi.h"
#include "viewer/colour.h"

namespace viewer {
namespace {

/// Text in code page 0 may hold bytes that are not UTF-8.
std::string ToUtf8(const std::string& text) {
    return wstring2string(string2wstring(text));
}

// The pointer form of `any_cast` gives null for another type, which allows the second attempt; the
// reference form throws when that fails too.
std::string NameIn(const boost::any& value) {
    if (const auto* name = boost::any_cast<std::wstring>(&value)) return wstring2string(*name);
    return wstring2string(boost::any_cast<const mek::BasicString<wchar_t>&>(value));
}

}  // namespace

// Counts a body once for each instance: one of 12 triangles placed twice gives 24 here, but 12 in
// `Model::TriangleCount`.
std::size_t Node::TriangleCount() const {
    std::size_t count = 0;
    for (const Instance& instance : instances) count += instance.body->TriangleCount();
    return count;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Body& body : m_bodies) count += body.IsFinished() ? body.TriangleCount() : 0;
    return count;
}

// Hidden nodes count as well, unlike in `ForEachVisibleFace`.
CQorRange Model::Bounds() const {
    CQorRange bounds = CQorRange::Empty();
    for (const Node& node : m_nodes) {
        for (const Instance& instance : node.instances) bounds.Union(instance.body->Bounds(instance.placement));
    }
    return bounds;
}

// The visitor gets references into the model, so it must not keep them beyond a change to the
// model. A face's own appearance goes before that of its node.
void Model::ForEachVisibleFace(const std::function<void(const PlacedFace&)>& visit) const {
    for (const Node& node : m_nodes) {
        if (!node.visible) continue;
        for (const auto& [body, placement] : node.instances) {
            for (const Body::Face& face : body->Faces()) {
                if (face.stripLengths.empty()) continue;
                visit({face.stripLengths, &body->Vertices()[face.firstCoordinate],
                       &body->Normals()[face.firstCoordinate], placement, face.appearance.value_or(node.appearance)});
            }
        }
    }
}

// Nodes are remembered by index because a growing vector moves them. The depth is taken before the
// node itself is pushed: 0 for a top node, 1 for its child.
long Model::BeginNode(int kind) {
    const std::size_t index = m_nodes.size();
    Node& node = m_nodes.emplace_back();
    node.kind = kind;
    node.depth = m_openNodes.size();
    m_openNodes.push_back(index);
    return m_nodeOfId.emplace(NewId(), index).first->first;
}

// A surplus call is ignored.
void Model::EndNode() {
    if (!m_openNodes.empty()) m_openNodes.pop_back();
}

// Keeps only the address, which stays good for the model's own bodies because a deque does not
// move its elements when it grows at the end.
long Model::InstanceBody(const Body& body) {
    return m_bodyOfId.emplace(NewId(), &body).first->first;
}

void Model::Attach(long id, const CQorTransform* placement) {
    // A node is attached, unmoved, to the node that was open when it began, so it is in its place already.
    const auto found = m_bodyOfId.find(id);
    if (found == m_bodyOfId.end() || m_openNodes.empty()) return;
    m_nodes[m_openNodes.back()].instances.push_back({found->second, placement ? *placement : CQorTransform()});
}

// Ids that are not a node's and unknown names are ignored, but a known name with a value of an
// unexpected type throws.
void Model::SetAttribute(long id, std::string_view name, const boost::any& value) {
    const auto found = m_nodeOfId.find(id);
    if (found == m_nodeOfId.end()) return;
    Node& node = m_nodes[found->second];
    if (name == JORB_ATTRIB_NAME) {
        node.name = NameIn(value);
    } else if (name == JORB_ATTRIB_COLOUR) {
        node.appearance.colour = ToColour(boost::any_cast<mek::Color>(value));
    } else if (name == JORB_ATTRIB_TRANSLUCENCY) {
        node.appearance.opacity = boost::any_cast<double>(value);
    } else if (name == JORB_ATTRIB_VISIBLE) {
        node.visible = boost::any_cast<bool>(value);
    } else if (name == JORB_ATTRIB_FILE_PROPERTIES) {
        for (const auto& [key, text] : boost::any_cast<const QorProperties&>(value)) {
            m_properties[ToUtf8(key)] = ToUtf8(QorAny::ToString(text));
        }
    }
}

// The texts of a container are kept although it is not counted. The new id is entered in neither
// map, so `Attach` and `SetAttribute` ignore it.
long Model::AddAnnotation(const CZoltPMIEntity& entity) {
    if (!entity.IsContainer()) ++m_annotations.entities;
    for (const CZoltPMIEntity::Text& text : entity.GetTexts()) m_annotations.texts.push_back(wstring2string(text.text));
    return NewId();
}

}  // namespace viewer
