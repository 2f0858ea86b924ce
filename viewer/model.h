#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "viewer/body.h"

class CZoltPMIEntity;

namespace viewer {

/// A body at its place in the model.
struct Instance {
    const Body* body = nullptr;
    CQorTransform placement;
};

struct Node {
    int kind = 0;
    /// 0 at the top.
    std::size_t depth = 0;
    std::string name;
    Appearance appearance;
    bool visible = true;
    std::vector<Instance> instances;

    std::size_t TriangleCount() const;
};

/// A face at its place in the model, in the form that the library's writers take.
struct PlacedFace {
    const std::vector<int>& stripLengths;
    /// x, y and z of each vertex of the strips.
    const float* vertices;
    const float* normals;
    const CQorTransform& placement;
    Appearance appearance;

    int StripCount() const { return static_cast<int>(stripLengths.size()); }
};

struct Annotations {
    std::size_t entities = 0;
    std::vector<std::string> texts;
};

/// What the library delivers of a part or an assembly. All text is UTF-8.
class Model {
public:
    /// The tree in reading order: each node comes before its children. Only the leaves hold instances, placed in the
    /// coordinates of the whole model.
    const std::vector<Node>& Nodes() const { return m_nodes; }
    const std::deque<Body>& Bodies() const { return m_bodies; }
    const std::map<std::string, std::string>& Properties() const { return m_properties; }
    const Annotations& GetAnnotations() const { return m_annotations; }
    /// Of the finished bodies, each once.
    std::size_t TriangleCount() const;
    /// Of all placed vertices; empty without any.
    CQorRange Bounds() const;
    void ForEachVisibleFace(const std::function<void(const PlacedFace&)>& visit) const;

    // Behind the host's operations.
    Body& NewBody() { return m_bodies.emplace_back(); }
    long BeginNode(int kind);
    void EndNode();
    long InstanceBody(const Body& body);
    void Attach(long id, const CQorTransform* placement);
    void SetAttribute(long id, std::string_view name, const boost::any& value);
    long AddAnnotation(const CZoltPMIEntity& entity);

private:
    long NewId() { return ++m_lastId; }

    std::deque<Body> m_bodies;
    std::vector<Node> m_nodes;
    std::map<std::string, std::string> m_properties;
    Annotations m_annotations;

    long m_lastId = 0;
    std::map<long, std::size_t> m_nodeOfId;
    std::map<long, const Body*> m_bodyOfId;
    std::vector<std::size_t> m_openNodes;
};

}  // namespace viewer
