# `make bench`: the budgets, measured.

bristlow_sources(bench_sources bench/cases)
if(bench_sources)
    add_executable(bristlow-bench ${bench_sources})
    target_include_directories(bristlow-bench PRIVATE bench)
    target_link_libraries(bristlow-bench PRIVATE bristlow_workbench benchmark::benchmark_main)
endif()
