#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "access/archive/object_pool.h"
#include "model/materials.h"

/// 0x00BBGGRR.
inline constexpr std::uint32_t kDefaultColour = 0xC0C0C0;

/// The colour and material of a part, body, face or component. Many of them may share one object.
class moVisualProperties_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// A registered copy of the colours, the first unstored int and the basics of the material, which lives until the
    /// restore ends.
    moVisualProperties_c* Clone() const;

    std::uint32_t colour = kDefaultColour;
    std::int32_t since212 = 0;
    std::uint32_t secondColour = kDefaultColour;
    uoMaterialProperties material;
    /// Not in the stream; a clone takes it over.
    std::int32_t notStored = 0;
    /// Not in the stream either.
    std::int32_t secondNotStored = 0;
    fakemfc::CString firstName;
    std::int32_t since2860 = 0;
    std::int32_t since2900 = 0;
    fakemfc::CString secondName;
    std::int32_t since3506 = 0;
    std::int32_t since4128 = 0;
    std::int32_t since5196 = 0;
};

/// A colour and a transparency, worked out from visual properties in rising order of precedence.
struct Appearance {
    /// Null changes nothing.
    Appearance& Override(const moVisualProperties_c* properties) {
        if (properties != nullptr) *this = {properties->colour, properties->material.transparency};
        return *this;
    }

    std::uint32_t colour = kDefaultColour;
    double transparency = 0.0;
};

/// The visual properties that the running restore has handed on. Those from an archive belong to that archive's pool
/// and clones to the registry, so releasing one is safe however many still share it.
class VisPropsRegistry {
public:
    /// Null is ignored.
    void Register(const moVisualProperties_c* properties);
    /// A new registered object that lives until `Clear`.
    moVisualProperties_c* Create();
    /// False when it was not registered.
    bool Unregister(const moVisualProperties_c* properties) { return m_registered.erase(properties) != 0; }
    void Clear() { *this = {}; }

private:
    std::unordered_set<const moVisualProperties_c*> m_registered;
    fakemfc::CObjectPool m_clones;
};

extern VisPropsRegistry g_VisPropsRegistry;

/// Reads an object slot and registers what it holds; null when that is no `moVisualProperties_c`.
moVisualProperties_c* ReadVisualProperties(fakemfc::CArchive& archive);
/// Unregisters the object and nulls the pointer; one that is not registered is left alone. The object itself ends with
/// the restore.
void ReleaseVisualProperties(moVisualProperties_c*& properties);
