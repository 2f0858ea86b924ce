/*
 * Reads lights field by field, in the order that the document's version dictates. The part common
 * to all lights comes first; the kinds with a `Serialize` of their own call the one in `moLight_c`
 * and then read their fields. Before version 1064 one geometry record lies inside the common part,
 * and `SetGeometry` lets a kind take what it needs from it.
 */
#include "model/lights.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

REGISTER_ARCHIVE_CLASS(moLight_c);
REGISTER_ARCHIVE_CLASS(moAmbientLight_c);
REGISTER_ARCHIVE_CLASS(moDirectionLight_c);
REGISTER_ARCHIVE_CLASS(moSpotLight_c);
REGISTER_ARCHIVE_CLASS(moPointLight_c);
REGISTER_ARCHIVE_CLASS(moEyeLight_c);

void moLight_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 1064) {
        archive >> ambient >> diffuse >> specular >> colour >> tag >> since1064 >> cleared;
        cleared = 0;
    } else {
        OldLightGeometry old;
        archive >> ambient >> old.length >> diffuse >> specular >> old.firstValue >> old.secondValue;
        archive >> old.first >> old.second >> old.axis >> colour >> tag;
        // A virtual call, so the light's own class fills its fields before its own `Serialize`
        // goes on.
        SetGeometry(old);
    }
    if (version >= 1106) archive >> since1106;
    if (version >= 381) archive >> name;
    // Present in versions 381 to 1030 and again from 1108; skipping it in any other version would
    // shift all later reads.
    if ((version >= 381 && version < 1031) || version >= 1108) SkipString(archive);
    if (version >= 3265 && version < 4502) SkipDWord(archive);
    if (version >= 4502) archive >> since4502;
    if (version >= 3330) archive >> since3330;
    if (version >= 4516)
        archive >> rendering.enabled >> rendering.brightness >> rendering.hasShadows >> rendering.shadowQuality;
    // These values lie between the rendering fields and a last word, so this call cannot move.
    ReadValues(archive);
    if (version >= 4598) SkipDWord(archive);
}

void moLight_c::SetGeometry(const OldLightGeometry& /*geometry*/) {}

void moDirectionLight_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    moLight_c::Serialize(archive);
    if (version >= 1064) archive >> direction;
    if (version >= 4516) archive >> rendering.directionSoftness;
}

void moDirectionLight_c::SetGeometry(const OldLightGeometry& geometry) {
    direction = geometry.first;
}

void moSpotLight_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    moLight_c::Serialize(archive);
    if (version >= 1064) archive >> position >> target >> firstValue;
    if (version >= 1087) archive >> secondValue >> axis >> length;
    if (version >= 4516) {
        archive >> rendering.spotSoftness >> rendering.spotRadius;
        archive >> rendering.hasFog >> rendering.spotDensity >> rendering.fogQuality;
    }
}

void moSpotLight_c::SetGeometry(const OldLightGeometry& geometry) {
    length = geometry.length;
    firstValue = geometry.firstValue;
    secondValue = geometry.secondValue;
    axis = geometry.axis;
    // Both vectors are scaled by the length, and the target is relative to the position: length 2,
    // first (1, 0, 0) and second (0, 0, -1) give (2, 0, 0) and (2, 0, -2).
    position = mgVector_c::Scaled(length, geometry.first);
    target = mgVector_c::Scaled(length, geometry.second);
    target += position;
}

void moPointLight_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    moLight_c::Serialize(archive);
    if (version >= 1064) archive >> position;
    if (version >= 4516)
        archive >> rendering.radius >> rendering.hasFog >> rendering.fogDensity >> rendering.fogQuality;
}

void moEyeLight_c::SetGeometry(const OldLightGeometry& geometry) {
    firstPoint = geometry.first;
    secondPoint = geometry.second;
    // This class's own `length`, which hides the one in `moLight_c`.
    length = geometry.length;
    firstValue = geometry.firstValue;
    secondValue = geometry.secondValue;
}
