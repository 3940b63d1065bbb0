// Speed of the message catalog: loading catalogs of 10, 1,000 and 10,000
// entries (and 100,000 with --huge: far beyond any real catalog, seconds a
// load), looking texts up in them, and, as the floor a load cannot beat,
// reading the same bytes through the text-file reader without parsing.
// The catalogs lie in a temporary folder of the benchmark's own, removed at
// its end.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "platform/platform.h"

namespace {

std::filesystem::path folder;

int sets(int entries) { return entries < 100 ? 1 : entries / 100; }

// A catalog of `entries` lines "set.number:text", with a comment now and
// then and an escape in every text, as a translated catalog would have.
const std::string& catalog_file(int entries) {
    static std::map<int, std::string> made;
    auto found = made.find(entries);
    if (found != made.end()) return found->second;
    std::filesystem::path path = folder / ("help-bench-" + std::to_string(entries) + ".EN");
    std::ofstream out(path, std::ios::binary);
    int per_set = entries / sets(entries);
    for (int i = 0; i < entries; ++i) {
        if (i % 50 == 0) out << "# section " << i / 50 << "\r\n";
        out << i / per_set << '.' << i % per_set << ":Message number " << i
            << " of the catalog,\\tshown to the user\r\n";
    }
    return made[entries] = path.string();
}

void read_floor(benchmark::State& state) {
    const std::string& path = catalog_file(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        TextFile file;
        if (!platform_text_open(file, path)) state.SkipWithError("cannot open");
        Text line;
        while (platform_text_read_line(file, line)) {
            benchmark::DoNotOptimize(line.data());
            line.clear();
        }
        platform_text_close(file);
        bytes += std::filesystem::file_size(path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// A load into an empty table; emptying it again is not counted.
void load(benchmark::State& state) {
    const std::string& path = catalog_file(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (catalog_load(path) != 1) state.SkipWithError("cannot load");
        state.PauseTiming();
        message_clear();
        state.ResumeTiming();
        bytes += std::filesystem::file_size(path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void get(benchmark::State& state) {
    int entries = static_cast<int>(state.range(0));
    const std::string& path = catalog_file(entries);
    ::setenv("LANG", "EN", 1);
    ::setenv("NLSPATH", std::filesystem::path(path).parent_path().c_str(), 1);
    std::string name = path.substr(0, path.size() - 3);
    name = name.substr(name.rfind('/') + 1);
    int id = catalog_open(name);
    if (id != 1) state.SkipWithError("cannot open the catalog");
    int per_set = entries / sets(entries);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalog_get(id, i / per_set, i % per_set, "default"));
        i = (i + 7919) % entries;
    }
    catalog_close(id);
}

}  // namespace

int main(int argc, char** argv) {
    // A quarter of a second for each figure keeps the whole run within a
    // few seconds; a --benchmark_min_time given later wins.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_min_time=0.25")};
    args.insert(args.end(), argv + 1, argv + argc);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    bool huge = argc > 1 && std::string_view(argv[1]) == "--huge";
    if (argc > 1 + huge) {
        std::fprintf(stderr, "usage: catalog_bench [benchmark options] [--huge]\n");
        return 1;
    }
    std::string name = (std::filesystem::temp_directory_path() / "help-bench-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) return 1;
    folder = name;
    struct Kind {
        const char* name;
        void (*function)(benchmark::State&);
    } kinds[] = {{"read_floor", read_floor}, {"load", load}, {"get", get}};
    for (const Kind& kind : kinds) {
        benchmark::internal::Benchmark* sizes = benchmark::RegisterBenchmark(kind.name, kind.function);
        sizes->Arg(10)->Arg(1000)->Arg(10000);
        if (huge) sizes->Arg(100000);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
