#include "access/dump_headers.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kTransmitHeaderStart =
    R"text(**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************
**PARASOLID !"#$%&'()*+,-./:;<=>?@[\]^_`{|}~0123456789**************************
**PART1;
MC=unknown;
MC_MODEL=unknown;
MC_ID=unknown;
OS=unknown;
OS_RELEASE=unknown;
FRU=unknown;
APPL=Kestrom Solid Model;
SITE=unknown;
USER=unknown;
FORMAT=binary;
GUISE=)text";

constexpr std::string_view kTransmitHeaderEnd = R"text(;
KEY=unknown;
FILE=unknown;
DATE=unknown;
**PART2;
SCH=unknown;
USFLD_SIZE=0;
**PART3;
**END_OF_HEADER*****************************************************************
)text";

/// "BM", an unknown file size, two reserved words and the offset of the pixels.
constexpr unsigned char kBitmapHeader[] = {'B', 'M', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x28, 0x04, 0, 0};

std::vector<unsigned char> TransmitHeader(std::string_view guise) {
    std::vector<unsigned char> header;
    for (const std::string_view text : {kTransmitHeaderStart, guise, kTransmitHeaderEnd}) {
        header.insert(header.end(), text.begin(), text.end());
    }
    return header;
}

const std::vector<unsigned char> kTransmitHeader = TransmitHeader("transmit");
const std::vector<unsigned char> kPartitionHeader = TransmitHeader("transmit_partition");

}  // namespace

std::span<const unsigned char> DumpHeaderBytes(EDumpHeaderType header) {
    switch (header) {
        case eDumpHeaderTransmit:
            return kTransmitHeader;
        case eDumpHeaderTransmitPartition:
            return kPartitionHeader;
        case eDumpHeaderBitmap:
            return kBitmapHeader;
        default:
            return {};
    }
}
