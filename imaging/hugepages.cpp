#include "imaging/hugepages.h"

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>

void *allocateInHugePages(size_t bytes)
{
    constexpr size_t hugePageSize = 2 * 1024 * 1024;
    // At least one page, so that even an empty buffer is a valid allocation.
    const size_t allocated = std::max<size_t>((bytes + hugePageSize - 1) / hugePageSize, 1)
            * hugePageSize;
    void *memory = std::aligned_alloc(hugePageSize, allocated);
    if (memory)
        madvise(memory, allocated, MADV_HUGEPAGE);
    return memory;
}
