// Linked into sanitizer builds only, so that the leak report is about our code.

/// Both keep their tables behind offsets and tagged pointers, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus\n";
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
