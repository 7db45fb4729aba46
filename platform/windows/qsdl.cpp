/*
 * Resolves every name into the address table, going on after a failure so that the result counts
 * all gaps.
 */
#include "windows/qsdl.h"

extern "C" int qsdl_load(void *handle, qsdl_resolver resolve, const char **firstUnbound)
{
    int unbound = 0;
    for (int i = 0; i < qsdl_count; ++i) {
        void *address = resolve(handle, qsdl_names[i]);
        qsdl_table[i] = reinterpret_cast<void (*)(void)>(address);
        if (address)
            continue;
        // The count is still 0 only at the first gap.
        if (unbound == 0 && firstUnbound)
            *firstUnbound = qsdl_names[i];
        ++unbound;
    }
    return unbound;
}
