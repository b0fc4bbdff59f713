# The programs behind `make bench`; bench/run sets their results beside the budgets.

bristlow_sources(bench_sources bench/cases)
add_executable(bristlow-bench ${bench_sources})
target_link_libraries(bristlow-bench PRIVATE bristlow_workbench benchmark::benchmark_main)

add_executable(bare-window bench/bare_window.cpp)
target_link_libraries(bare-window PRIVATE PkgConfig::PLATFORM)
target_link_options(bare-window PRIVATE LINKER:--as-needed)

add_executable(window-figures bench/window_figures.cpp)
target_link_libraries(window-figures PRIVATE bristlow_workbench)

add_executable(window-watch bench/window_watch.cpp)
target_link_libraries(window-watch PRIVATE PkgConfig::PLATFORM)
target_link_options(window-watch PRIVATE LINKER:--as-needed)

add_executable(bare-player bench/bare_player.cpp)
target_link_libraries(bare-player PRIVATE PkgConfig::PLATFORM)
target_link_options(bare-player PRIVATE LINKER:--as-needed)
