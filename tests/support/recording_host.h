#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/body_builder.h"
#include "host/overlay.h"
#include "host/pmi.h"
#include "host/qorx.h"

namespace support {

/// A mesh body as the library built it. Ids count from 1.
class RecordedBody final : public IQorObject, public IQorBodyBuilder {
public:
    struct Face {
        std::vector<long> triangles;
        long colour = kQorNoColour;
        double translucency = 1.0;
    };

    void QueryInterface(int id, void** result) override;
    void Release() override { released = true; }

    void GetBodyRange(long body, CQorRange* range) override;
    void ApplyAttribute(long body, const CQorAttribTranslucency* attribute) override;
    long CreateBody(int flags, double tolerance) override;
    void FinishBody(long body, int flags) override;
    void ReserveVertices(long body, unsigned int count) override;
    void ReserveTriangles(long body, unsigned int count) override;
    long AddVertex(long body, const CQorPoint* point) override;
    long AddNormal(long body, const CQorPoint* normal) override;
    long AddTriangle(long body, const std::vector<long>* vertexIds, const std::vector<long>* normalIds) override;
    long BeginFace(long body) override;
    void AddTriangleToFace(long body, long triangle, long face) override;
    void SetFaceColour(long body, long face, long colour) override;
    void BuildTopology(long body, int flags) override;

    bool refuseTriangles = false;
    bool released = false;
    bool hasTopology = false;
    bool finished = false;
    unsigned reservedVertices = 0;
    unsigned reservedTriangles = 0;
    std::vector<CQorPoint> vertices;
    std::vector<CQorPoint> normals;
    /// Vertex ids.
    std::vector<std::array<long, 3>> triangles;
    std::vector<Face> faces;
    /// What each range was before `GetBodyRange` filled it.
    std::vector<CQorRange> rangesGiven;
};

/// A host that keeps all it is given. Its handle is only valid while it lives. A test takes an operation away by
/// nulling its entry in `table`.
///
/// Text is measured by `GetFixedTextExtent`.
class RecordingHost {
public:
    struct Attachment {
        long id;
        CQorTransform placement;
    };
    /// A node (kinds 2 and 3), a body instance or a PMI entity. `nodes[0]` is the top, and ids are indices.
    struct Node {
        int kind = 0;
        const RecordedBody* body = nullptr;
        std::map<std::string, boost::any> attributes{};
        std::vector<Attachment> children{};

        std::wstring Name() const;
        template <class T>
        T Attribute(const char* name) const {
            return boost::any_cast<T>(attributes.at(name));
        }
    };
    struct Entity {
        long id;
        long parent;
        CZoltPMIEntity content;
    };

    /// One call of a drawing operation, with the state that the host was in.
    struct Shape {
        enum class Kind { kLine, kWidePolyline, kPolygon, kArc, kMarker };
        Kind kind;
        /// For an arc: the centre, and the major axis when one was given.
        std::vector<CQorPoint> points;
        QorColour colour;
        QorColour fill = kQorNoColour;
        double width = 0.0;
        /// An arc's filled flag or a marker's kind.
        int variant = 0;
        double majorRadius = 0.0;
        double minorRadius = 0.0;
        double start = 0.0;
        double end = 0.0;
        std::int16_t lineStyle = 0;
        int layer = -1;
        /// The open link group, or 0.
        std::int32_t link = 0;
    };
    struct Text {
        std::wstring text;
        std::wstring face;
        CQorPoint position;
        double height;
        double characterWidth;
        double angle;
        int kind;
        unsigned style;
        QorColour colour;
        std::int32_t link;
    };
    struct Overlay {
        mek::CQorOverlay overlay;
        /// Empty when no clip outline was in force.
        mek::PolyPolygon<double> clip;
    };
    struct Pass {
        unsigned flags;
        std::size_t shapesBefore;
    };

    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    /// Removes the files of the overlays.
    ~RecordingHost();

    unsigned Handle() const { return m_handle; }
    /// The tree below the top as "Root(Sub<1>(Part<1>(#)))", with "#" for a body instance.
    std::wstring Tree() const;
    /// The first node of that name; throws when there is none.
    const Node& NodeNamed(const std::wstring& name) const;
    /// The texts drawn, then those of the PMI entities.
    std::vector<std::wstring> AllTexts() const;

    qorx table;
    std::map<std::string, std::wstring> stringOptions;
    std::map<std::string, int> boolOptions;
    bool refuseBodies = false;
    bool refuseTriangles = false;
    /// Called while the restore runs.
    std::function<void(const mek::CQorOverlay&)> onOverlay;

    std::deque<RecordedBody> bodies;
    std::vector<Node> nodes{Node{}};
    /// The ids of the nodes begun and not ended, behind the top's.
    std::vector<long> openNodes{0};
    std::vector<std::pair<std::wstring, std::wstring>> fileProperties;
    std::vector<Entity> entities;

    std::vector<Shape> shapes;
    std::vector<Text> texts;
    std::vector<Overlay> overlays;
    std::vector<Pass> passes;
    std::vector<SLayerRecord> layers;
    std::vector<SViewRecord> views;
    std::vector<SLinkRecord> navigationLinks;
    /// A group's id is its position here, from 1.
    std::vector<CSLDLinkDescriptor> linkGroups;

    std::int16_t lineStyle = 0;
    /// Every layer that was made current.
    std::vector<int> layerChanges;
    std::int32_t openLink = 0;
    mek::PolyPolygon<double> clip;

private:
    unsigned m_handle;
};

}  // namespace support
