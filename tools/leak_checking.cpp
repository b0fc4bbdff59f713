// Linked into sanitizer builds only, so that the leak report is about our code.

/// The first two keep their tables behind offsets, which the checker cannot follow; glibc loses its copy of LOCPATH.
/// A pattern matches anywhere in a name, so the last one holds for `__argz_add_sep`, as glibc's frame is called with
/// its debug symbols, and for `argz_add_sep`, as it is called without them.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus\nleak:argz_add_sep\n";
}

/// The runtime takes a dynamic TLS block that starts 16 bytes past a page boundary for one with an old glibc's header,
/// records a range that is not there and crashes scanning it at exit. The software OpenGL driver's libLLVM gets such a
/// block now and then. glibc allocates those blocks on the heap, so leaks are still found without the interception.
extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// The OpenGL driver stays loaded; otherwise all that its globals point to would look lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
