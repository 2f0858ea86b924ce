/*
 * Reads materials and appearance blocks in stream order, with version checks deciding which fields
 * are there. The archive has no field markers to fall back on, so a read left out or moved shifts
 * everything after it. ReadAppearances drives the whole: each block reads its own fields, then its
 * texture and material, and the material in turn reads its optional parts.
 */
#include "model/materials.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

namespace {

/// A lower bound: the texture's and the material's doubles alone.
constexpr std::size_t kMinAppearanceSize = 19 * sizeof(double);

// The flag itself is in the stream, so call this only for versions that store it. When it is
// clear, the record stays as it was, which is null in a new material.
template <class Record>
void ReadIfPresent(fakemfc::CArchive& archive, std::unique_ptr<Record>& record) {
    if (!archive.GetFlag()) return;
    record = std::make_unique<Record>();
    archive >> *record;
}

}  // namespace

void uoMaterialTextureProperties::Read(fakemfc::CArchive& archive) {
    archive >> mapping >> angle >> fileName >> kind >> flag;
    if (VersionOf(archive) >= 3870) archive >> since3870;
}

void uoRenderMaterial::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> ids >> name >> kind >> mask >> mapping;
    if (version >= 4128) archive >> since4128 >> factor;
    // Older documents store no factor; the name, in any letter case, tells whether the initial 0.7
    // gives way to 0.
    if (version < 4128 && name.CompareNoCase(L"texture") == 0) factor = 0;
    if (version >= 4208) archive >> since4208;
    if (version >= 4238) archive >> floatsSince4238 >> since4238;
    if (version >= 4453) archive >> beforeTexture >> texturePath >> colour >> beforeImage >> imagePath >> afterImage;
    // Assigned in either case, so an older document ends with 128 and not with the member's
    // initial 0.
    since4453 = version >= 4453 ? archive.Get<std::int32_t>() : 128;
    if (version >= 4474) archive >> floatSince4474 >> since4474 >> secondMapping >> afterSecondMapping;
    if (version >= 4511) archive >> since4511;
    if (version >= 4525) archive >> since4525;
    if (version >= 5142) archive >> since5142;
    if (version >= 5154) archive >> secondName;
    if (version >= 5219) archive >> since5219;
}

void uoMaterialProperties::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    // The second name comes first in the stream.
    archive >> secondName >> firstName >> coefficients >> transparency >> lastCoefficient;
    if (version >= 2360) ReadIfPresent(archive, texture);
    if (version >= 2389) archive >> since2389;
    if (version >= 2566) archive >> thirdName;
    if (version >= 3508) archive >> since3508;
    if (version >= 3870) ReadIfPresent(archive, renderMaterial);
    ReadValues(archive);
}

void uoMaterialProperties::CopyBasics(const uoMaterialProperties& other) {
    firstName = other.firstName;
    secondName = other.secondName;
    coefficients = other.coefficients;
    transparency = other.transparency;
    lastCoefficient = other.lastCoefficient;
}

void uoAppearanceBlock::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> kind >> mapping >> scale >> name >> flag >> tag;
    ids.resize(archive.ReadIntCount(sizeof(std::uint32_t)));
    for (std::uint32_t& id : ids) archive >> id;
    archive >> texture >> material;
    // The size given is what every version stores, 4 + 12 = 16 bytes; the 16 more that version
    // 4828 brought must stay out of it.
    records.resize(archive.ReadIntCount(sizeof(Record::id) + sizeof(Record::position)));
    for (Record& record : records) {
        archive >> record.id >> record.position;
        if (version >= 4828) archive >> record.floatsSince4828 >> record.since4828;
    }
    if (version >= 4504) archive >> since4504;
    if (version >= 4540) archive >> since4540;
    if (version >= 8000) archive.Skip<std::uint32_t>(2);
}

void ReadAppearances(fakemfc::CArchive& archive, AppearanceList& appearances) {
    for (auto count = archive.ReadDWordCount(kMinAppearanceSize); count > 0; --count) {
        auto block = std::make_shared<uoAppearanceBlock>();
        archive >> *block;
        // Added only once fully read, so an exception leaves the list with complete blocks alone.
        appearances.push_back(std::move(block));
    }
}
