vantel_add_bench(bench_records SOURCES RecordsBench.cpp)
