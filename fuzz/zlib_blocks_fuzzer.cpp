// The input is a byte of options and zlib blocks.

#include "fuzz/harness.h"

void fuzz::Run(Input input) {
    DecodeStream(L"Stream__ZLB", input);
}
