// Linked into sanitizer builds only, so that the leak report is about our code.

/// The first two keep their tables behind offsets, which the checker cannot follow; glibc loses its copy of LOCPATH.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus\nleak:__argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

/// The OpenGL driver stays loaded; otherwise all that its globals point to would look lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
