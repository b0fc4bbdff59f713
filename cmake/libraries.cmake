# Everything comes from the system; tools/install-packages names the Debian packages.

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer x11 xext epoxy pangocairo gdk-pixbuf-2.0 sqlite3 nettle libnotify)
# What the pictures' child links, a few of the above.
pkg_check_modules(PICTURES REQUIRED IMPORTED_TARGET cairo gdk-pixbuf-2.0)
# Only its headers: the library itself is loaded when a picture is first drawn.
pkg_check_modules(RSVG REQUIRED librsvg-2.0)
