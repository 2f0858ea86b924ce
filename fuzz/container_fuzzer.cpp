// The input is a 2015+ container.

#include "fuzz/harness.h"

void fuzz::Run(Input input) {
    ValidateAndDump(WriteInput(input));
}
