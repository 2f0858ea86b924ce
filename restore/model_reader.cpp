/*
 * Reads the stream of a part or an assembly and has the builder render it in 3D. Both kinds share
 * a head with the configurations, annotations and a flag for tessellation, and a check ends there.
 * After it come the lights, the document's visual properties, the tessellation and a short tail,
 * each read in full before anything is built from it. Names, placements and colours also go into
 * the entries of the process-wide options, for whoever supplied them.
 */
#include <optional>

#include "model/restore_state.h"
#include "model/shapes.h"
#include "model/visual_properties.h"
#include "parts/assembly_tessellation.h"
#include "parts/part_tessellation.h"
#include "restore/disp_lists_doc.h"
#include "restore/document_archive.h"

namespace {

using fakemfc::CArchive;

/// Of an assembly's entries; a part's is `kDefaultColour`.
constexpr std::uint32_t kDefaultComponentColour = 0xFFFF;
/// The least that a named view or a configuration holds.
constexpr std::size_t kTwoPlacements = 2 * mgXform_c::kMinStreamSize;

void SkipCamera(CArchive& archive) {
    SkipString(archive);
    SkipXform(archive, 2);
    SkipString(archive);
}

void SkipThumbnail(CArchive& archive) {
    // A width of 0 stands alone: no other field of the thumbnail follows it.
    if (archive.Get<std::uint32_t>() == 0) return;  // width
    const auto height = archive.Get<std::uint32_t>();
    const auto rowSize = archive.Get<std::uint32_t>();
    archive.Skip<std::uint16_t>(2);
    // Multiplies in 64 bits, because 70000 rows of 70000 bytes would already overflow 32.
    archive.Skip<std::uint8_t>(std::uint64_t{height} * rowSize);
}

void SkipSectionView(CArchive& archive) {
    // The size of a plane depends on the version: three planes take 180 bytes before version 8800
    // and 228 from then on.
    const std::size_t planeSize = VersionOf(archive) >= 8800 ? 76 : 60;
    SkipCamera(archive);
    archive.Skip<std::uint8_t>(archive.ReadDWordCount(planeSize) * planeSize);
}

void SkipCapturedView(CArchive& archive) {
    SkipCamera(archive);
    SkipThumbnail(archive);
    SkipString(archive);
    archive.Skip<std::uint32_t>(2);
}

void SkipAnnotationView(CArchive& archive) {
    SkipString(archive);
    archive.Skip<std::uint32_t>(4);
    SkipCamera(archive);
    SkipThumbnail(archive);
}

void SkipNamedViews(CArchive& archive) {
    // The three groups follow in this fixed order, each with its own count. Every entry contains a
    // camera, and with it the two placements used as the least size.
    for (const auto skipView : {SkipSectionView, SkipCapturedView, SkipAnnotationView}) {
        const auto count = archive.ReadDWordCount(kTwoPlacements);
        for (std::uint32_t i = 0; i < count; ++i) skipView(archive);
        // The extra bytes follow the whole group, not each view, and an empty group has none.
        if (count > 0 && VersionOf(archive) >= 8800) archive.Skip<std::uint8_t>(8);
    }
}

/// What parts and assemblies store before their tessellation.
struct ModelHead {
    void Read(CArchive& archive);

    /// Both are those of the last configuration.
    std::optional<CQorTransform> view;
    double scale = 1.0;
    std::vector<const DisplayList*> annotations;
    bool hasTessellation = false;

private:
    void ReadConfiguration(CArchive& archive);
    void ReadAnnotations(CArchive& archive);
};

void ModelHead::Read(CArchive& archive) {
    const auto version = VersionOf(archive);
    // The count stands well before the configurations themselves, which are read further down.
    const auto configurationCount = archive.ReadIntCount(kTwoPlacements);
    mgBox_c().Read(archive);
    if (version >= 4043) archive.Skip<double>();
    // Older documents hold one list of annotations here. From version 773 each configuration
    // brings its own, so no version reads both.
    if (version < 773) ReadAnnotations(archive);
    archive.ReadObject();
    if (version >= 767) archive.ReadObject();
    if (version >= 3229) SkipXform(archive);
    if (version >= 8000) SkipNamedViews(archive);
    for (std::uint32_t i = 0; i < configurationCount; ++i) ReadConfiguration(archive);
    hasTessellation = archive.GetFlag();
    RequireComplete(archive);
}

void ModelHead::ReadConfiguration(CArchive& archive) {
    const auto version = VersionOf(archive);
    mgXform_c viewPlacement;
    mgXform_c scaling;
    SkipDWord(archive);
    archive >> viewPlacement >> scaling;
    if (version >= 2999) SkipString(archive);
    archive.Skip<std::uint32_t>(2);
    if (version >= 2375) SkipDWord(archive);
    archive.ReadObject();
    if (version >= 773) ReadAnnotations(archive);

    // Replaces the view of the configuration before. With no configuration at all it stays empty,
    // and the builder is given neither view nor scale.
    viewPlacement.GetQorTransform(view.emplace());
    scale = scaling.scale;
}

void ModelHead::ReadAnnotations(CArchive& archive) {
    // Made in the archive's pool, since the head keeps only pointers and the builder uses the
    // lists after reading.
    auto* const list = archive.GetPool().Create<DisplayList>();
    list->Serialize(archive);
    annotations.push_back(list);
}

/// Reads up to the tessellation and hands the builder what it finds. Gives whether the document holds tessellation, or
/// nothing when the stream holds no model at all.
std::optional<bool> ReadHead(CSLDDisplayListBuilder& builder, unsigned handle, qorx* host, CArchive& archive,
                             bool check) {
    // Comes before the flag, so a stream without a model still gets its renderer. A check creates
    // none.
    if (!check) builder.Create3DRenderer(handle, host);
    if (!archive.GetFlag()) return std::nullopt;
    ModelHead head;
    head.Read(archive);
    // Set during a check as well, which asks the builder for this transform afterwards.
    if (head.view) builder.SetViewTransform(*head.view);
    if (head.view && builder.GetDocumentKind() == eSWFilePart) builder.SetModelScale(head.scale);
    if (!check && RestoreOptions().buildAnnotations) builder.BuildAnnotations(handle, host, head.annotations);
    return head.hasTessellation;
}

/// The lights, then the document's own visual properties, which may be null.
moVisualProperties_c* ReadScene(CArchive& archive) {
    // The lights are read only to reach the properties behind them.
    suObArray* lights = nullptr;
    suObArray::ReadOptional(archive, &lights);
    return ReadVisualProperties(archive);
}

void ReadTail(CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 1900) SkipDWord(archive);
    if (version >= 4590) SkipDWord(archive);
    RequireComplete(archive);
}

CSLDOptionEntry EntryOf(const uoTempAssemblySHDData_c& record, const moVisualProperties_c* documentProperties) {
    const moViewerComponentData_c& component = record.component;
    // Goes from the general to the particular: the default, the document, the part and last the
    // component, so that the closest setting has the final word.
    Appearance look{kDefaultComponentColour};
    look.Override(documentProperties);
    if (record.part != nullptr) look.Override(record.part->GetEffectiveVizProp());
    look.Override(component.visualProperties);
    CQorTransform placement;
    // Model "Gear" in configuration "Large" gives "Gear::Large".
    return {component.GetModelName() + L"::" + component.GetConfigurationName(),
            component.placement.GetQorTransform(placement), component.GetName(), look.colour, look.transparency};
}

}  // namespace

bool CDispListsDoc::ReadPart(unsigned handle, qorx* host, CArchive& archive, int check) {
    const std::optional<bool> hasTessellation = ReadHead(m_builder, handle, host, archive, check != 0);
    // A stream without a model counts as one without tessellation. A check returns the flag and
    // reads no further.
    if (!hasTessellation || check != 0) return hasTessellation.value_or(false);
    // When tessellation is not wanted, the rest of the stream stays unread and no entry is added.
    if (!RestoreOptions().buildTessellation) return true;
    if (!*hasTessellation) return false;

    moVisualProperties_c* properties = ReadScene(archive);
    uoTempPartTessData_c part;
    part.Serialize(archive);
    // Throws if the stream ended early, before an entry is added or anything is rendered.
    ReadTail(archive);

    const Appearance look = Appearance().Override(properties).Override(part.GetEffectiveVizProp());
    // A part has a single entry, without names and with a default placement.
    g_pRestoreOptions->entries.push_back({{}, CQorTransform(), {}, look.colour, look.transparency});
    part.Build(m_builder.Get3DRenderer(), properties);
    // Released only now, because building still uses them.
    ReleaseVisualProperties(properties);
    part.cleanUpPartTessellationData();
    return true;
}

// Unlike a part, an assembly without tessellation is read on, since its components still give
// entries. Only the tail and the building depend on the flag.
bool CDispListsDoc::ReadAssembly(unsigned handle, qorx* host, CArchive& archive, int check) {
    const std::optional<bool> hasTessellation = ReadHead(m_builder, handle, host, archive, check != 0);
    if (!hasTessellation || check != 0) return hasTessellation.value_or(false);
    if (!RestoreOptions().buildTessellation) return true;

    moVisualProperties_c* properties = ReadScene(archive);
    uoTempAssemblySHDDataArray_c assembly;
    assembly.Serialize(archive);
    if (*hasTessellation) ReadTail(archive);
    // Covers the assembly without tessellation, for which no tail has been read and checked.
    RequireComplete(archive);

    std::vector<CSLDOptionEntry>& entries = g_pRestoreOptions->entries;
    entries.reserve(entries.size() + assembly.GetSize());
    for (const uoTempAssemblySHDData_c* record : assembly.GetComponents()) {
        // Components with a negative level get no entry.
        if (record->component.level >= 0) entries.push_back(EntryOf(*record, properties));
    }
    if (*hasTessellation) assembly.Build(m_builder.Get3DRenderer(), properties, nullptr, true);
    ReleaseVisualProperties(properties);
    return *hasTessellation;
}
