#ifndef HUGEPAGES_H
#define HUGEPAGES_H

#include <cstddef>

// Allocates a large buffer in transparent huge pages where the system allows it, rounded up to
// whole huge pages; std::free() releases it, and it is null when there is no memory. Buffers that
// are written soon after they are allocated are worth it: first touching fresh memory page by page
// costs more than writing it.
void *allocateInHugePages(size_t bytes);

#endif // HUGEPAGES_H
