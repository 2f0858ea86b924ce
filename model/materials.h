/*
 * Holds the material and appearance records of a document, each filled by a Read whose order
 * differs in places from the order of the members. An appearance block embeds one texture and one
 * material, and the material may own a further texture and a render material. A member that the
 * document's version does not store keeps its initial value unless Read sets another, so changing
 * an initial value also changes how older documents come out.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/user_property.h"

// Of all these records the output uses only a material's transparency. Fields whose meaning is not known are named
// after their place, or after the version that brought them.

class uoMaterialTextureProperties : public fakemfc::CObject {
public:
    void Read(fakemfc::CArchive& archive);

    // The initialiser sets the first two values to 1.0 and the other ten to 0.
    std::array<double, 12> mapping{1.0, 1.0};
    double angle = 0.0;
    fakemfc::CString fileName;
    std::uint16_t kind = 0;
    std::int32_t flag = 1;
    std::array<double, 2> since3870{};
};

struct uoRenderMaterial {
    void Read(fakemfc::CArchive& archive);

    std::array<std::int32_t, 2> ids{};
    fakemfc::CString name;
    std::uint8_t kind = 2;
    std::int32_t mask = 255;
    std::array<float, 10> mapping{1, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::int32_t since4128 = -1;
    // Documents before version 4128 keep this value, unless the material is named "texture".
    float factor = 0.7F;
    float since4208 = 0;
    std::array<float, 3> floatsSince4238{};
    std::int32_t since4238 = 0;
    std::array<float, 2> beforeTexture{};
    fakemfc::CString texturePath;
    std::int32_t colour = 0xFFFFFF;
    std::array<float, 2> beforeImage{0, 1};
    fakemfc::CString imagePath;
    std::array<float, 3> afterImage{0.02F, 0.005F, 0};
    float floatSince4474 = 0;
    float since5219 = 0;
    // Read replaces this 0 every time, with 128 for documents before version 4453.
    std::int32_t since4453 = 0;
    std::int32_t since4474 = 0;
    std::array<float, 6> secondMapping{1, 0, 0, 0, 1, 0};
    std::array<float, 2> afterSecondMapping{};
    std::array<float, 2> since4511{1, 90};
    float since4525 = 1;
    std::array<float, 2> since5142{};
    fakemfc::CString secondName;
};

class uoMaterialProperties : public moUserProperty_c {
public:
    void Read(fakemfc::CArchive& archive);
    /// Takes the first two names and the six doubles.
    void CopyBasics(const uoMaterialProperties& other);

    fakemfc::CString firstName;
    fakemfc::CString secondName;
    fakemfc::CString thirdName;
    std::array<double, 4> coefficients{1.0, 1.0, 1.0, 0.3125};
    /// From 0.0 (opaque) to 1.0.
    double transparency = 0.0;
    double lastCoefficient = 0.0;
    std::array<std::int32_t, 5> since2389{1, 0, 1, 1, 1};
    std::int32_t since3508 = 0;
    // Null when the document has no texture here or is older than version 2360. The owning
    // pointers rule out copying a material as a whole; CopyBasics carries over neither of them.
    std::unique_ptr<uoMaterialTextureProperties> texture;
    std::unique_ptr<uoRenderMaterial> renderMaterial;
};

struct uoAppearanceBlock {
    struct Record {
        std::uint32_t id = 0;
        std::array<float, 3> position{};
        std::array<float, 3> floatsSince4828{};
        std::uint32_t since4828 = 0;
    };

    void Read(fakemfc::CArchive& archive);

    std::uint8_t kind = 2;
    std::array<float, 9> mapping{1, 0, 0, 0, 1, 0, 0, 0, 0};
    float scale = 1;
    fakemfc::CString name;
    std::uint8_t flag = 0;
    std::int32_t tag = 0;
    std::vector<std::uint32_t> ids;
    uoMaterialTextureProperties texture;
    uoMaterialProperties material;
    std::int32_t since4504 = 0;
    // Stored before since4504, despite the place here.
    std::vector<Record> records;
    std::int32_t since4540 = 0;
};

/// Copies of a list share its blocks.
using AppearanceList = std::vector<std::shared_ptr<const uoAppearanceBlock>>;

/// Appends a 32-bit count of stored blocks.
void ReadAppearances(fakemfc::CArchive& archive, AppearanceList& appearances);
