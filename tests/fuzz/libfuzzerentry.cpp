// The entry points of a libFuzzer executable, which links exactly one harness.
#include "fuzztargets.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzTargets::ensureApplication();
    if (!FuzzTargets::only())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzTargets::only()(data, size);
}
