#pragma once

#include <cstdint>
#include <functional>

#include "host/body_builder.h"
#include "host/overlay.h"
#include "host/qorx.h"

namespace support {

/// Text metrics that need no font: a character is half as wide as the character width, and as high as asked.
void GetFixedTextExtent(unsigned handle, const wchar_t* face, const wchar_t* text, double height, double characterWidth,
                        unsigned style, double* textWidth, double* textHeight, int, int);

/// A host that has every drawing and model operation, keeps nothing and only counts. It removes the file of each
/// overlay at once. One may exist at a time.
class CountingHost final : private IQorObject, private IQorBodyBuilder {
public:
    struct Counts {
        std::uint64_t bodies = 0;
        std::uint64_t triangles = 0;
        /// Every other call of an operation.
        std::uint64_t calls = 0;
    };

    CountingHost();
    CountingHost(const CountingHost&) = delete;
    CountingHost& operator=(const CountingHost&) = delete;
    ~CountingHost();

    unsigned Handle() const { return 1; }

    qorx table;
    Counts counts;
    /// Called while the restore runs, before the overlay's file is removed.
    std::function<void(const mek::CQorOverlay&)> onOverlay;

private:
    long Count() { return static_cast<long>(++counts.calls & 0xFFFFFFF) + 1; }

    void QueryInterface(int /*id*/, void** result) override { *result = static_cast<IQorBodyBuilder*>(this); }
    void Release() override {}

    void GetBodyRange(long /*body*/, CQorRange* range) override { *range = {}; }
    void ApplyAttribute(long /*body*/, const CQorAttribTranslucency* /*attribute*/) override { Count(); }
    long CreateBody(int /*flags*/, double /*tolerance*/) override { return Count(); }
    void FinishBody(long /*body*/, int /*flags*/) override { ++counts.bodies; }
    void ReserveVertices(long /*body*/, unsigned int /*count*/) override { Count(); }
    void ReserveTriangles(long /*body*/, unsigned int /*count*/) override { Count(); }
    long AddVertex(long /*body*/, const CQorPoint* /*point*/) override { return Count(); }
    long AddNormal(long /*body*/, const CQorPoint* /*normal*/) override { return Count(); }
    long AddTriangle(long /*body*/, const std::vector<long>* /*vertices*/,
                     const std::vector<long>* /*normals*/) override {
        return Count();
    }
    long BeginFace(long /*body*/) override { return Count(); }
    void AddTriangleToFace(long /*body*/, long /*triangle*/, long /*face*/) override { ++counts.triangles; }
    void SetFaceColour(long /*body*/, long /*face*/, long /*colour*/) override { Count(); }
    void BuildTopology(long /*body*/, int /*flags*/) override { Count(); }
};

}  // namespace support
