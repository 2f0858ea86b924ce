#pragma once

#include <cstddef>
#include <vector>

#include "access/export.h"
#include "access/host_link.h"
#include "host/attributes.h"
#include "host/basic_string.h"
#include "host/geometry.h"

class mgXform_c;

/// A new body builder, which the host owns; null when the host gives none.
IQorBodyBuilder* CreateBodyBuilder(unsigned handle, qorx* host);

/// Hands triangle meshes to the host as bodies, and puts those into its node tree.
///
/// A body is `StartBody`, `AddFaceTess` for each face and `EndBody`. The bodies of a part are followed by `ClosePart`,
/// or by `AddPartToAssembly` and, after the last component, `CloseAssembly`. Whatever the host refuses is left out.
/// The nodes follow the options of the running restore and are reported to them; outside a restore the defaults hold.
/// Colours are 0x00BBGGRR, and a transparency of 0.0 is opaque.
class DREVANOX_API CSLD3DMeshRenderer {
public:
    /// `properties` may be null, and must otherwise outlive the renderer.
    CSLD3DMeshRenderer(unsigned handle, qorx* host, bool buildTopology, bool setColour,
                       const QorProperties* properties);
    CSLD3DMeshRenderer(const CSLD3DMeshRenderer& other);
    CSLD3DMeshRenderer& operator=(const CSLD3DMeshRenderer& other);
    virtual ~CSLD3DMeshRenderer();

    /// Does nothing while a body is open. The counts let the host reserve room.
    void StartBody(unsigned vertexCount, unsigned triangleCount);
    /// `vertices` and `normals` hold three floats for each vertex of the strips. A strip of fewer than three vertices
    /// has none there.
    void AddFaceTess(const float* vertices, const float* normals, const int* stripLengths, int stripCount, long colour,
                     double transparency, bool hasColour);
    void EndBody();
    /// Of the finished bodies that `AddPartToAssembly` has not taken; without any, both corners are the origin.
    CQorRange GetBoundingBox() const;

    /// Makes a node of the finished bodies, named after the document.
    void ClosePart(unsigned long colour, double transparency);
    /// Places a component, whose path runs from the root down, and gives the ids of its body instances. They are those
    /// in `instances` or, when that is null, new ones of the finished bodies. A null placement is the identity.
    std::vector<long> AddPartToAssembly(const std::vector<mek::BasicString<wchar_t>>& componentPath,
                                        const mek::BasicString<wchar_t>& configuration, const mgXform_c* placement,
                                        unsigned long colour, double transparency, bool hasDisplayMode,
                                        unsigned displayMode, bool visible, const std::vector<long>* instances);
    void CloseAssembly();

private:
    struct Body {
        IQorBodyBuilder* builder = nullptr;
        long id = 0;
    };
    /// A node of the assembly that has been begun and not ended.
    struct Level {
        /// As in the component's path.
        mek::BasicString<wchar_t> name;
        long node = 0;
    };

    void AddStrip(long face, const float* vertices, const float* normals, int length);

    long InstanceBody(const Body& body) const;
    void Attach(long id, const CQorTransform* placement = nullptr) const;
    void SetAttribute(long id, const char* name, const boost::any& value) const;
    std::size_t CountSharedLevels(const std::vector<mek::BasicString<wchar_t>>& componentPath) const;
    void OpenLevel(const mek::BasicString<wchar_t>& name, int kind, const mek::BasicString<wchar_t>& configuration);
    void CloseLevelsFrom(std::size_t first);
    /// Throws `boost::bad_any_cast` for a property that is not text.
    void SetNativeProperties(long id) const;
    /// Turns "Part-2" into "Part<2> (configuration)".
    static mek::BasicString<wchar_t>& formatSWCompName(mek::BasicString<wchar_t>& name,
                                                       const mek::BasicString<wchar_t>& configuration);

    HostLink m_host;
    std::vector<Body> m_finishedBodies;
    Body m_body;
    std::vector<Level> m_openLevels;
    /// The ids of the triangle being sent. They are members to spare every face two allocations.
    std::vector<long> m_triangleVertices;
    std::vector<long> m_triangleNormals;
    bool m_buildTopology;
    bool m_setColour;
    const QorProperties* m_properties;
};
