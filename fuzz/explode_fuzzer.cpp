// The input is a byte of options and imploded data.

#include "fuzz/harness.h"

void fuzz::Run(Input input) {
    DecodeStream(L"Stream__Zip", input);
}
