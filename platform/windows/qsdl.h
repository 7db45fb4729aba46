#ifndef QSDL_H
#define QSDL_H

// The run-time binding of SDL's entry points: a table of SDL function names, the table of their
// addresses in the loaded library, and the forwarding functions (qsdl_ followed by the SDL name,
// declared in the generated qsdl_forwarders.h) that call through it. Plain functions and data with
// unmangled names; only the Windows build of the platform plugin uses them.

extern "C" {

// The number of entries of both tables.
extern const int qsdl_count;
// SDL's non-variadic functions, sorted by character code; entry i names entry i of qsdl_table.
extern const char *const qsdl_names[];
// The addresses bound by qsdl_load; null before, and for names the library does not export.
extern void (*qsdl_table[])(void);

typedef void *(*qsdl_resolver)(void *handle, const char *name);

// Binds every entry through resolve and returns the number of entries left null. When firstUnbound
// is not null, the first unbound name in table order is stored there (it is left as it was when
// every name is bound).
int qsdl_load(void *handle, qsdl_resolver resolve, const char **firstUnbound);
}

#endif // QSDL_H
