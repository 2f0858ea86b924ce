// write_seeds FOLDER [--corpus]
//
// Writes the first inputs of each fuzzer into FOLDER/FUZZER, and FOLDER/dictionary. With --corpus, the real documents
// give inputs too, if this machine has them; those are not to be passed on.

#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

#include "access/archive/object.h"
#include "access/file_validator.h"
#include "access/stream_extraction.h"
#include "fuzz/restore_input.h"
#include "host/ole_storage.h"
#include "model/display_item.h"
#include "tests/support/drawing_writer.h"
#include "tests/support/files.h"
#include "tests/support/model_writer.h"
#include "tests/support/sample_documents.h"

namespace fs = std::filesystem;

namespace {

using fuzz::RestoreInput;
using support::ArchiveWriter;
using support::Bytes;
using support::Document;

constexpr unsigned kVersions[] = {629,  770,  950,  1200, 1340, 1865, 2100, 2340, 2500, 2640, 2800,
                                  3200, 3700, 3950, 4110, 4250, 4600, 5192, 6300, 7000, 8000, 9000};
// For the seeds that multiply: `WriteEveryClassAndItem` makes one for each registered class and
// two for each item type, for every version here.
constexpr unsigned kFewVersions[] = {700, 2640, 4200, 9000};
/// Mutations of a larger input seldom hit anything but coordinates.
constexpr std::size_t kLargestSeed = 128 * 1024;
/// Enough for the fields of any class or item.
constexpr std::size_t kBlankRecordSize = 600;

// Writes seeds into one folder for each fuzzer and names them by a running number. The other
// functions share one writer, so the order of their calls decides which number a seed gets.
class SeedWriter {
public:
    explicit SeedWriter(fs::path folder) : m_folder(std::move(folder)) {}

    void Write(const std::string& fuzzer, const Bytes& bytes) {
        // A seed that is too large is dropped without a message and before it takes a number, so
        // the names stay consecutive. One of exactly 128 KiB is kept.
        if (bytes.size() > kLargestSeed) return;
        fs::create_directories(m_folder / fuzzer);
        support::WriteFile(m_folder / fuzzer / std::to_string(m_counts[fuzzer]++), bytes);
    }

    void WriteEncoded(const std::string& fuzzer, const Bytes& stream) {
        // The leading byte is the one by which `DecodeStream` chooses a header. Taking the number
        // of the next seed varies it: the first seed gets 0, the third 2.
        Write(fuzzer, ArchiveWriter().Byte(m_counts[fuzzer]).Raw(stream).Data());
    }

    // Gives the same document to two fuzzers, as a compound file and in its container form. The
    // first is written to disk and read back.
    void WriteFiles(const Document& document) {
        const TempFile file = TempFile::Fresh();
        document.WriteCompoundFile(support::PathOf(file.Path()));
        Write("compound_file", support::ReadFile(support::PathOf(file.Path())));
        Write("container", document.Container());
    }

    /// The document's streams must be decoded already.
    void WriteRestore(RestoreInput::Kind kind, const Document& document, std::uint16_t options = 0) {
        // The head's fault fields are not named and stay 0, so a seed starts with a host that
        // works. Versions below 9100 come back from `FromBytes` unchanged.
        RestoreInput input{{static_cast<std::uint16_t>(document.displayListVersion), options, kind}, document.streams};
        // Only the copy in `input` loses this stream; the caller's document keeps it.
        std::erase_if(input.streams, [](const auto& stream) { return stream.first == L"Contents\\Config-0"; });
        Write("restore", input.ToBytes());
    }

private:
    fs::path m_folder;
    // For each fuzzer, how many seeds were written, which is also the name of the next one. A
    // fuzzer that is not in the map yet starts at 0.
    std::map<std::string, unsigned> m_counts;
};

void WriteSamples(SeedWriter& seeds) {
    constexpr std::uint16_t kOptions[] = {RestoreInput::kCheckAndScanFirst, RestoreInput::kHostHasFonts,
                                          RestoreInput::kProjectModels, RestoreInput::kExportOverlays};
    std::size_t turn = 0;
    for (const unsigned version : kVersions) {
        // The options go round with the versions: 629 gets the first, 1200 the fourth and 1340 the
        // first again.
        const std::uint16_t options = kOptions[turn++ % std::size(kOptions)];
        Document drawing = support::SampleDrawing(version);
        for (auto& [name, bytes] : drawing.streams) {
            // The one compressed stream is a picture's: a header and two pixels.
            if (name.ends_with(L"__ZLB")) bytes.assign(12, 1);
        }
        seeds.WriteRestore(RestoreInput::kDrawing, drawing, options);
        seeds.WriteRestore(RestoreInput::kPart, support::SamplePart(version), options);
        // This part has no display items and no options, so each version also has a plain model.
        seeds.WriteRestore(RestoreInput::kPart, support::SamplePart(version, {}));
        seeds.WriteRestore(RestoreInput::kAssembly, support::SampleAssembly(version), options);
    }
}

/// Sheets and models with the options that choose what is drawn and built, which mutations of the head seldom pair
/// with a document that has what they choose.
void WriteOptionSeeds(SeedWriter& seeds) {
    constexpr std::uint16_t kDrawingOptions[] = {RestoreInput::kDrawViewOutlines, RestoreInput::kOneView,
                                                 RestoreInput::kSecondSheet,
                                                 RestoreInput::kDrawViewOutlines | RestoreInput::kProjectModels};
    constexpr std::uint16_t kModelOptions[] = {RestoreInput::kNoTessellation, RestoreInput::kNoPlacement,
                                               RestoreInput::kDoNotAttach, RestoreInput::kWrongDimension};
    // Four versions with four drawing and four model options make 32 seeds at most, besides those
    // of `WriteSamples`.
    for (const unsigned version : kFewVersions) {
        Document drawing = support::SampleDrawing(version);
        for (auto& [name, bytes] : drawing.streams) {
            if (name.ends_with(L"__ZLB")) bytes.assign(12, 1);
        }
        for (const std::uint16_t options : kDrawingOptions)
            seeds.WriteRestore(RestoreInput::kDrawing, drawing, options);
        for (const std::uint16_t options : kModelOptions) {
            seeds.WriteRestore(RestoreInput::kAssembly, support::SampleAssembly(version), options);
        }
    }
}

/// Texts that a font wraps at their blanks, and texts that wrap anywhere.
void WriteWrappingSeeds(SeedWriter& seeds) {
    constexpr double kWrapWidth = 0.004;
    const std::wstring text = L"several words that do not fit\r\non one short line <MOD-DIAM>";
    // All three versions lie above 1327 and 2016, so the font below has both of its optional
    // numbers. 2100 lies below the 2564 of the forced text and the other two above it, so both
    // forms of that item are written.
    for (const unsigned version : {2100U, 4600U, 8000U}) {
        support::DisplayItems items;
        // Here the wrap width belongs to the font, which comes before the text and the note that
        // use it. Item 7 below brings a width of its own, with `kForceWrap`.
        items.Item(10, [](ArchiveWriter& writer) {
            writer.Double(0.005).DWord(0).Doubles({0.0, 0.0}).DWord(0).String(L"Arial");
            if (writer.Version() >= 1327) writer.Double(1.0);
            if (writer.Version() >= 2016) writer.Double(kWrapWidth);
        });
        items.Text({0.01, 0.1, 0.0}, text).Note({0.01, 0.05, 0.0}, text);
        // The callback refers to `text`, which is declared outside the loop and so outlives
        // `items`.
        items.Item(7, [&text](ArchiveWriter& writer) {
            writer.Point({0.01, 0.15, 0.0}).Doubles({0.0, 0.0}).DWords({1, 0}).String(text);
            writer.DWord(uoDisplayText_c::kForceWrap).Doubles({kWrapWidth, 0.01}).ZerosFrom(2564, 2);
        });
        const support::Drawing drawing{.sheets = {{.items = items}}};
        // `PrepareHost` adds fonts only for `kHostHasFonts`. Without the option, these texts would
        // meet a host that was given none.
        seeds.WriteRestore(RestoreInput::kDrawing,
                           {0, version, {{support::kDisplayListsName, drawing.DisplayLists(version)}}},
                           RestoreInput::kHostHasFonts);
        seeds.WriteRestore(RestoreInput::kPart, support::SamplePart(version, items), RestoreInput::kHostHasFonts);
    }
}

void WriteEveryClassAndItem(SeedWriter& seeds, unsigned version) {
    for (const auto& [className, factory] : fakemfc::CObjectRegister::GetRegistry()) {
        // The head of a part, up to its first object, which may be of any class.
        ArchiveWriter writer(version);
        writer.DWords({1, 0}).Box().ZerosFrom(4043, sizeof(double));
        // Of the versions that `main` passes, only 700 has this count. It must stand before the
        // object, or the class tag would be read at the wrong place.
        if (version < 773) writer.Count(0);
        // The zeros stand in for the fields of whatever class this is, so that reading it does not
        // end at once for want of bytes.
        writer.Object(className).Zeros(kBlankRecordSize);
        seeds.WriteRestore(RestoreInput::kPart, {0, version, {{support::kDisplayListsName, writer.Data()}}});
    }
    // Every number up to the last type gets a seed, each on a drawing's sheet and in a part. The
    // font goes first, so that an item that needs one finds it.
    for (std::int32_t type = 0; type <= kArcExItem; ++type) {
        support::DisplayItems items;
        items.Font(L"Arial", 0.005).Item(type, [](ArchiveWriter& writer) { writer.Zeros(kBlankRecordSize); });
        const support::Drawing drawing{.sheets = {{.items = items}}};
        seeds.WriteRestore(RestoreInput::kDrawing,
                           {0, version, {{support::kDisplayListsName, drawing.DisplayLists(version)}}});
        seeds.WriteRestore(RestoreInput::kPart, support::SamplePart(version, items));
    }
}

/// A stream of each kind that the dump knows.
Document DumpedStreams(unsigned version) {
    const Bytes data(300, 'd');
    // Of `kFewVersions`, 700 and 2640 are imploded, while 4200 and 9000 get zlib blocks.
    const Bytes packed = version < 2994 ? support::Imploded(data) : support::ZlibBlocks(data);
    // The zeros before the packed data grow with the version: none for 700, four bytes for 2640
    // and eight for 4200 and 9000.
    const Bytes body = ArchiveWriter(version).ZerosFrom(3400, 4).ZerosFrom(1300, 4).Raw(packed).Data();
    Document document = support::MakeDocument("moPart_c", version);
    for (const wchar_t* name :
         {L"Contents\\Config-0-Body", L"Contents\\Config-0-Body-1", L"Contents\\Config-0-Partition",
          L"Attachments\\Config-0-caBody", L"Contents\\Default", L"Contents\\CMgrHdr", L"Preview"}) {
        document.Add(name, body);
    }
    // These two streams are packed as their suffix says, whatever the version, and have no zeros
    // in front.
    return document.Add(L"Contents\\DisplayLists__Zip", support::Imploded(data))
        .Add(L"swXmlContents\\COMPINSTANCETREE__ZLB", support::ZlibBlocks(data));
}

void WriteAccessSeeds(SeedWriter& seeds) {
    for (const unsigned version : kFewVersions) {
        seeds.WriteFiles(DumpedStreams(version));
        seeds.WriteFiles(support::SampleDrawing(version));
    }
    seeds.WriteFiles(support::SampleAssembly(9000).Add(L"Contents\\CMgr", Bytes(5000)));
    // A compound file stores its streams uncompressed, so 300,000 bytes would exceed
    // `kLargestSeed` and be dropped. That is why this document is written as a container only.
    seeds.Write("container", support::SamplePart(9000).Add(L"Contents\\CMgr", Bytes(300'000)).Container());
    seeds.Write("property_set", support::SampleProperties());
    // Each content gives three `explode` seeds and two `zlib_blocks` seeds. If none is too large,
    // their leading bytes run from 0 to 8 and from 0 to 5, as no earlier call writes to these
    // fuzzers.
    for (const Bytes& data : {Bytes(1), support::SampleProperties(), Bytes(300'000)}) {
        for (const unsigned bits : {4, 5, 6}) seeds.WriteEncoded("explode", support::Imploded(data, bits));
        seeds.WriteEncoded("zlib_blocks", support::ZlibBlocks(data));
        seeds.WriteEncoded("zlib_blocks", support::ShortZlibBlocks(data));
    }
}

// Reads a stream as it is stored, still packed, whereas `ExtractStream` gives the decoded content.
// The size must be asked for while the stream is open, because it sets the length of the buffer.
Bytes StoredBytes(CQorOleStorage& storage, const std::wstring& name) {
    const int stream = storage.OleOpenStream(name);
    Bytes bytes(storage.OleStreamSize(stream));
    storage.ReadStreamBuf(stream, bytes.data(), std::ssize(bytes));
    storage.OleCloseStream(stream);
    return bytes;
}

// Makes seeds for several fuzzers from one document: the whole file, its summary streams, its
// packed display lists and a restore input of the decoded streams.
void WriteRealDocument(SeedWriter& seeds, const fs::path& path) {
    CSWFileValidator validator(support::Wide(path));
    validator.Validate();
    const TempFile converted(validator.GetSolidWorks2015DocFile());
    // Declared after `converted`, so it is destroyed first and no longer uses the converted file
    // when that object goes.
    CQorOleStorage storage;
    // This must come before `kind` is computed, as an unknown type has no counterpart there.
    if (validator.GetFileType() == eSWFileUnknown) return;
    storage.OleOpenFile(converted.IsEmpty() ? support::Wide(path) : converted.Path());
    // The streams are read from the converted file if there is one, but the seed is the original
    // file. Needing a conversion is what marks it as a container.
    seeds.Write(converted.IsEmpty() ? "compound_file" : "container", support::ReadFile(path));

    // The version of the display lists is preferred; the other serves when that is 0 or negative.
    const long version = validator.GetdlVersion() > 0 ? validator.GetdlVersion() : validator.GetmoVersion();
    // The subtraction maps `eSWFilePart` to `kPart`, which is 0. It holds only while both
    // enumerations keep the same order.
    const auto kind = static_cast<RestoreInput::Kind>(validator.GetFileType() - eSWFilePart);
    Document document{0, static_cast<unsigned>(version), {}};
    for (const std::wstring& name : storage.GetStreamNames()) {
        const Bytes decoded = support::ReadFile(support::PathOf(ExtractStream(storage, name).Path()));
        // Cuts off either suffix, so `Contents\DisplayLists__Zip` becomes `Contents\DisplayLists`.
        // Without one, `find` gives `npos` and the name stays whole.
        const std::wstring plain = name.substr(0, name.find(L"__Z"));
        if (IsSummaryStreamName(name)) seeds.Write("property_set", decoded);
        // A name that differs from its plain form had a suffix, so the stream is stored packed.
        // The decoding fuzzers need those packed bytes, not `decoded`.
        if (plain == support::kDisplayListsName && plain != name) {
            seeds.WriteEncoded(name.ends_with(L"__Zip") ? "explode" : "zlib_blocks", StoredBytes(storage, name));
        }
        if (plain == support::kDisplayListsName || plain == L"Contents\\VBLists") document.Add(plain, decoded);
        if (kind == RestoreInput::kDrawing && (name == L"Contents\\Definition" || name == L"Contents\\OleItems")) {
            // The library reads only the beginning of a definition.
            constexpr std::ptrdiff_t kKept = 4096;
            document.Add(name, {decoded.begin(), decoded.begin() + std::min(std::ssize(decoded), kKept)});
        }
    }
    seeds.WriteRestore(kind, document);
}

/// Class tags, texts and numbers that mutations would hardly find.
void WriteDictionary(const fs::path& path) {
    using Limits = std::numeric_limits<double>;
    std::vector<Bytes> words;
    // A class tag is taken as the archive writes it, with no fields after it, so a mutation can
    // place it before any bytes.
    for (const auto& entry : fakemfc::CObjectRegister::GetRegistry())
        words.push_back(ArchiveWriter().Object(entry.first).Data());
    for (const wchar_t* text :
         {L"<MOD-DIAM>", L"<C#-1>", L"\r\n", L"Arial Narrow", L"Monospac821 BT", L"HIDDEN", L"a-1@b/c-2@a"}) {
        words.push_back(ArchiveWriter().String(text).Data());
    }
    for (const double value :
         {Limits::quiet_NaN(), Limits::infinity(), Limits::lowest(), Limits::denorm_min(), 1e10, 1.0, 0.001, -1.0}) {
        words.push_back(ArchiveWriter().Double(value).Data());
    }
    // The head of an array of one 32-bit value.
    words.push_back(ArchiveWriter().DWords({4, 100, 1, 1}).Data());

    std::ofstream file(path);
    for (const Bytes& word : words) {
        file << '"' << std::hex;
        // Each byte is written as two digits, so 10 becomes `\x0a`; printing it whole would give
        // one digit below 16. The loop variable is `unsigned` because a `uint8_t` would be printed
        // as a character.
        for (const unsigned byte : word) file << "\\x" << byte / 16 << byte % 16;
        file << "\"\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A third argument other than `--corpus` leaves this false, so it leads to the usage text and
    // not to a run without the corpus.
    const bool withCorpus = argc == 3 && std::string(argv[2]) == "--corpus";
    if (argc != 2 && !withCorpus) {
        std::fputs("usage: write_seeds FOLDER [--corpus]\n", stderr);
        return 2;
    }
    SeedWriter seeds(argv[1]);
    WriteAccessSeeds(seeds);
    WriteSamples(seeds);
    WriteOptionSeeds(seeds);
    WriteWrappingSeeds(seeds);
    for (const unsigned version : kFewVersions) WriteEveryClassAndItem(seeds, version);
    // With the flag but no corpus on this machine, the real documents are passed over without an
    // error.
    if (const auto corpus = support::CorpusFolder(); corpus && withCorpus) {
        for (const fs::path& path : support::DocumentsIn(*corpus)) WriteRealDocument(seeds, path);
    }
    // An `ofstream` does not create folders, so this relies on the seeds above having created
    // FOLDER.
    WriteDictionary(fs::path(argv[1]) / "dictionary");
}
