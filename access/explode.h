#pragma once

/// Points `*data` at fresh input and gives its size; 0 ends the input.
using ExplodeInput = unsigned (*)(void* context, const unsigned char** data);
/// Takes decoded bytes; anything but 0 is a failure.
using ExplodeOutput = int (*)(void* context, const unsigned char* data, unsigned count);

enum EExplodeResult {
    kExplodeDone = 0,
    kExplodeOutputFailed = 1,
    kExplodeInputEnded = 2,
    kExplodeBadLiteralMode = -1,
    kExplodeBadDictionary = -2,
    kExplodeBadDistance = -3,
};

/// Decodes data of the PKWARE DCL implode method and gives an `EExplodeResult`. The output comes in blocks of 4096
/// bytes and a shorter last one, also when the data proves damaged. Input is asked for only when it is needed.
int ExplodeData(ExplodeInput input, void* inputContext, ExplodeOutput output, void* outputContext);
