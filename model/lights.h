#pragma once

#include <array>
#include <cstdint>

#include "model/user_property.h"
#include "model/vector.h"

/// How documents before version 1064 describe a light of any kind.
struct OldLightGeometry {
    mgVector_c first;
    double length = 0.0;
    mgVector_c second;
    double firstValue = 0.0;
    double secondValue = 0.0;
    mgVector_c axis;
};

/// A light of the document's scene. No output uses lights; they are read to keep the archive in step.
class moLight_c : public moUserProperty_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    virtual void SetGeometry(const OldLightGeometry& geometry);

    /// From version 4516; each kind of light stores some of these.
    struct Rendering {
        double radius = 0.0;
        std::int32_t hasFog = 0;
        double fogDensity = 10.0;
        double fogQuality = 40.0;
        double spotSoftness = 0.0;
        double directionSoftness = 0.0;
        double brightness = 1.0;
        std::int32_t enabled = 0;
        std::int32_t hasShadows = 1;
        double shadowQuality = 16.0;
        double spotRadius = 0.0;
        double spotDensity = 100.0;
    };

    double ambient = 0.0;
    /// Neither these nor `laterNotStored` are in the stream.
    std::array<double, 3> notStored{0.0, 0.0, 1.0};
    double length = 0.0;
    double diffuse = 0.0;
    double specular = 0.0;
    std::array<double, 5> laterNotStored{0.0, 0.0, -1.0, 180.0, 0.0};
    mgVector_c axis = mgVector_c::XAxis();
    std::int32_t colour = 0xFFFFFF;
    std::int32_t tag = 0;
    std::int32_t since1064 = 0;
    /// Read from version 1064, and cleared.
    std::int32_t cleared = 0;
    std::int32_t since1106 = 1;
    std::int32_t since4502 = 0;
    std::int32_t since3330 = 0;
    fakemfc::CString name = L"UnNamed";
    /// Not in the stream.
    fakemfc::CString secondName = L"UnNamed";
    Rendering rendering;
};

class moAmbientLight_c : public moLight_c {
public:
    DECLARE_ARCHIVE_CLASS();
};

class moDirectionLight_c : public moLight_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    void SetGeometry(const OldLightGeometry& geometry) override;

    mgVector_c direction;
};

class moSpotLight_c : public moLight_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    void SetGeometry(const OldLightGeometry& geometry) override;

    mgVector_c position;
    mgVector_c target;
    double firstValue = 0.0;
    double secondValue = 0.0;
};

class moPointLight_c : public moLight_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    mgVector_c position;
};

class moEyeLight_c : public moLight_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void SetGeometry(const OldLightGeometry& geometry) override;

    mgVector_c firstPoint;
    mgVector_c secondPoint;
    double length = 0.0;
    double firstValue = 0.0;
    double secondValue = 0.0;
};
