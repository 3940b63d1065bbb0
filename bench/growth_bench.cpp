// How HELP's cost grows with what it reads: `help /?` on inputs that each
// stress one way a read or a lookup can grow (long lines, lines in many
// pieces, long search paths, many names in one directory, one directory by
// many names), each at three sizes 4x apart. Prints the best wall time of
// three runs and the peak resident memory per size, and the ratio to the
// size before: about 4 is linear, 16 quadratic. A run stops at its CPU limit and is shown as such.
// Not a test: CI does not run it.
// Then a search through 8, 9 and 36 crowded folders in turn, and a topic
// missing from help directories of three sizes 4x apart.
// Usage: growth_bench [help program] [CPU seconds per run, default 60] [lookups]
// ("lookups": only the last two).
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Measure {
    double seconds = 0;
    long peak_kb = 0;
    bool stopped = false;  // reached its CPU limit
};

struct Setup {
    std::string lang = "EN";
    std::string nlspath = "NLS";
    std::size_t input_bytes = 0;  // of the catalog file, for the memory ratio
};

long cpu_limit = 60;
fs::path bench_root;  // the folder of all inputs, removed on every way out

// One run of `help` with `argument` in `dir` with exactly `env` as its
// environment, and HELP_PID, its own process number; its output goes to
// /dev/null. The peak memory of a child counts what it held before it
// started the program: this process is linked statically and gives back
// what it can first, so that little of it is counted.
Measure run_with(const std::string& help, const fs::path& dir, const char* argument, std::vector<std::string> env) {
    char* argv[] = {const_cast<char*>(help.c_str()), const_cast<char*>(argument), nullptr};
    ::malloc_trim(0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        env.push_back("HELP_PID=" + std::to_string(::getpid()));
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        rlimit cpu{static_cast<rlim_t>(cpu_limit), static_cast<rlim_t>(cpu_limit + 1)};
        ::setrlimit(RLIMIT_CPU, &cpu);
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage_of_child{};
    ::wait4(pid, &status, 0, &usage_of_child);
    Measure m;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m.peak_kb = usage_of_child.ru_maxrss;
    m.stopped = WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL);
    int expected = std::string_view(argument) == "/?" ? 0 : 2;
    if (!m.stopped && !(WIFEXITED(status) && WEXITSTATUS(status) == expected)) {
        std::fprintf(stderr, "help %s did not end with status %d (wait status %d)\n", argument, expected, status);
        std::error_code ignored;
        fs::remove_all(bench_root, ignored);
        std::exit(1);
    }
    return m;
}

// `help /?` with LANG and NLSPATH of `setup` and nothing else.
Measure run_once(const std::string& help, const fs::path& dir, const Setup& setup) {
    return run_with(help, dir, "/?", {"LANG=" + setup.lang, "NLSPATH=" + setup.nlspath});
}

// Best time of three; a run that takes more than ten seconds is not repeated.
template <typename Run>
Measure best_of_three(const Run& run) {
    Measure best = run();
    for (int i = 1; i < 3 && !best.stopped && best.seconds < 10; ++i) {
        Measure m = run();
        if (m.seconds < best.seconds) best.seconds = m.seconds;
        if (m.peak_kb > best.peak_kb) best.peak_kb = m.peak_kb;
    }
    return best;
}

void write_file(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The catalog HELP finds first for LANG=EN along NLSPATH=NLS.
Setup catalog_of(const fs::path& dir, const std::string& bytes) {
    write_file(dir / "NLS" / "help.EN", bytes);
    Setup setup;
    setup.input_bytes = bytes.size();
    return setup;
}

Setup one_long_line(const fs::path& dir, std::size_t size) {
    return catalog_of(dir, "0.0:" + std::string(size - 5, 'x') + "\n");
}

// Bytes without a line feed, carriage return or Ctrl-Z: one unfinished line.
Setup garbage_without_line_feed(const fs::path& dir, std::size_t size) {
    std::mt19937 random(1);
    std::string bytes(size, ' ');
    for (char& c : bytes) {
        do c = static_cast<char>(random() & 0xFF);
        while (c == '\n' || c == '\r' || c == '\x1a');
    }
    return catalog_of(dir, bytes);
}

Setup carriage_return_runs(const fs::path& dir, std::size_t size) {
    std::string bytes = "0.0:";
    while (bytes.size() + 3 <= size) bytes += "a\r";
    return catalog_of(dir, bytes + "\n");
}

Setup nul_joined_lines(const fs::path& dir, std::size_t size) {
    std::string bytes = "0.0:";
    while (bytes.size() + 4 <= size) bytes += std::string("a\0\n", 3);
    return catalog_of(dir, bytes + "\n");
}

std::string base36(std::size_t n, int width) {
    std::string s(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, n /= 36) s[static_cast<std::size_t>(i)] = "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36];
    return s;
}

// `count` directories of NLSPATH, none of which is among the `count`
// entries of the one directory they all lie in.
Setup names_missing_from_a_directory(const fs::path& dir, std::size_t count) {
    fs::create_directories(dir / "d");
    Setup setup;
    setup.nlspath.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = base36(i, 3);
        std::ofstream(dir / "d" / name.insert(0, 1, 'e'));
        if (i != 0) setup.nlspath += ';';
        setup.nlspath += "d\\m";
        setup.nlspath += base36(i, 3);
    }
    return setup;
}

// `count` elements of NLSPATH, each a link of its own to one directory of
// 100,000 entries that lacks what the search looks for: the directory is
// the same however it is named.
Setup spellings_of_one_crowded_directory(const fs::path& dir, std::size_t count) {
    fs::create_directories(dir / "d");
    for (std::size_t i = 0; i < 100000; ++i) std::ofstream(dir / "d" / base36(i, 4).insert(0, 1, 'e'));
    Setup setup;
    setup.nlspath.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::string link = base36(i, 3).insert(0, 1, 'l');
        fs::create_directory_symlink("d", dir / link);
        if (i != 0) setup.nlspath += ';';
        setup.nlspath += link;
    }
    return setup;
}

std::string components(std::size_t size) {
    std::string path = "x";
    while (path.size() + 2 <= size) path += "\\x";
    return path;
}

Setup lang_of_many_components(const fs::path& dir, std::size_t size) {
    fs::create_directories(dir / "NLS");
    Setup setup;
    setup.lang = components(size);
    return setup;
}

Setup nlspath_of_many_components(const fs::path& dir, std::size_t size) {
    fs::create_directories(dir / "NLS");
    Setup setup;
    setup.nlspath = "NLS\\" + components(size - 4);
    return setup;
}

struct Input {
    const char* name;
    Setup (*make)(const fs::path&, std::size_t);
    std::size_t smallest;
    const char* unit;  // how the size is shown
    std::size_t unit_size;
};

// An environment string holds at most 128 KB on Linux, which bounds the
// largest search path and language.
const Input kInputs[] = {
    {"catalog of one long line", one_long_line, 2u << 20, "MB", 1u << 20},
    {"garbage without line feed", garbage_without_line_feed, 2u << 20, "MB", 1u << 20},
    {"a line of 'a' CR runs", carriage_return_runs, 256u << 10, "KB", 1u << 10},
    {"NUL-joined lines", nul_joined_lines, 256u << 10, "KB", 1u << 10},
    {"NLSPATH names missing from a dir", names_missing_from_a_directory, 1000, "names", 1},
    {"NLSPATH links to one crowded dir", spellings_of_one_crowded_directory, 250, "links", 1},
    {"LANG of many components", lang_of_many_components, 8000, "bytes", 1},
    {"NLSPATH element of many components", nlspath_of_many_components, 8000, "bytes", 1},
};

// `folders` directories of 20,000 entries each, and 1,800 elements of
// NLSPATH that go through them in turn, each naming a folder its directory
// lacks: a search that kept the listings of fewer directories than it goes
// through would read each again every round.
Setup folders_in_turn(const fs::path& dir, std::size_t folders) {
    for (std::size_t f = 0; f < folders; ++f) {
        std::string name = "d";
        fs::path folder = dir / name.append(std::to_string(f));
        fs::create_directories(folder);
        for (std::size_t i = 0; i < 20000; ++i) std::ofstream(folder / base36(i, 4).insert(0, 1, 'e'));
    }
    Setup setup;
    setup.nlspath.clear();
    for (std::size_t i = 0; i < 1800; ++i) {
        if (i != 0) setup.nlspath += ';';
        setup.nlspath += 'd';
        setup.nlspath += std::to_string(i % folders);
        setup.nlspath += "\\m";
        setup.nlspath += base36(i, 3);
    }
    return setup;
}

// `help xyzzy` with a help directory of `files` entries that lacks it, the
// pager a command that records how much of memory HELP holds while it runs.
struct TopicMeasure {
    Measure run;
    long held_kb = 0;  // HELP's resident memory while the pager runs
};

TopicMeasure missing_topic(const std::string& help, const fs::path& dir) {
    TopicMeasure m;
    m.run = best_of_three([&] {
        return run_with(help, dir, "xyzzy",
                        {"COMSPEC=/bin/sh", "PAGER=grep VmRSS /proc/$HELP_PID/status >held;:", "HELPPATH=h",
                         "LANG=EN"});
    });
    std::ifstream held(dir / "held");
    std::string label;
    held >> label >> m.held_kb;
    return m;
}

void print_row(const Input& input, std::size_t size, const Measure& m, const Measure* before,
               std::size_t input_bytes) {
    std::printf("%-36s %6zu %-5s", input.name, size / input.unit_size, input.unit);
    if (m.stopped) {
        std::printf(" %8s   %9s", "stopped", "-");
    } else {
        std::printf(" %7.3fs %8.1fMB", m.seconds, m.peak_kb / 1024.0);
    }
    if (before != nullptr && !before->stopped && !m.stopped) {
        std::printf("   time x%-6.1f peak x%-5.1f", m.seconds / before->seconds,
                    static_cast<double>(m.peak_kb) / static_cast<double>(before->peak_kb));
    } else {
        std::printf("   %-13s %-11s", "", "");
    }
    if (input_bytes != 0 && !m.stopped) {
        std::printf(" peak/input %.2f", static_cast<double>(m.peak_kb) * 1024.0 / static_cast<double>(input_bytes));
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string help = fs::absolute(argc > 1 ? argv[1] : HELP_BINARY).string();  // runs elsewhere
    if (argc > 2) cpu_limit = std::atol(argv[2]);
    bool lookups_only = argc > 3 && std::string_view(argv[3]) == "lookups";
    std::string pattern = (fs::temp_directory_path() / "help-growth-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    fs::path root = bench_root = pattern;
    fs::create_directories(root / "floor" / "NLS");
    Measure floor = best_of_three([&] { return run_once(help, root / "floor", Setup{}); });
    std::printf("floor (no catalog): %.3fs %.1fMB\n", floor.seconds, floor.peak_kb / 1024.0);
    std::printf("%-36s %12s %9s %10s   %-13s %-11s\n", "input", "size", "time", "peak", "ratio", "");
    for (const Input& input : kInputs) {
        if (lookups_only) break;
        Measure previous;
        bool have_previous = false;
        for (std::size_t size = input.smallest, step = 0; step < 3; ++step, size *= 4) {
            fs::path dir = root / std::to_string(step);
            Setup setup = input.make(dir, size);
            Measure m = best_of_three([&] { return run_once(help, dir, setup); });
            print_row(input, size, m, have_previous ? &previous : nullptr, setup.input_bytes);
            previous = m;
            have_previous = true;
            fs::remove_all(dir);
        }
    }

    std::printf("\nNLSPATH of 1,800 elements through folders of 20,000 entries in turn\n");
    Measure eight;
    for (std::size_t folders : {8, 9, 36}) {
        fs::path dir = root / "turn";
        Setup setup = folders_in_turn(dir, folders);
        Measure m = best_of_three([&] { return run_once(help, dir, setup); });
        if (folders == 8) eight = m;
        std::printf("%-36s %6zu %-5s", "folders in turn", folders, "dirs");
        if (m.stopped) {
            std::printf(" %8s\n", "stopped");
        } else {
            std::printf(" %7.3fs %8.1fMB   time x%.1f of 8\n", m.seconds, m.peak_kb / 1024.0,
                        eight.stopped ? 0.0 : m.seconds / eight.seconds);
        }
        std::fflush(stdout);
        fs::remove_all(dir);
    }

    std::printf("\nhelp xyzzy, a topic the help directory lacks\n");
    Measure before;
    for (std::size_t files = 25000, step = 0; step < 3; ++step, files *= 4) {
        fs::path dir = root / "topic";
        fs::create_directories(dir / "h");
        for (std::size_t i = 0; i < files; ++i) std::ofstream(dir / "h" / base36(i, 4).insert(0, 1, 'e'));
        TopicMeasure m = missing_topic(help, dir);
        std::printf("%-36s %6zu %-5s", "missing name", files, "files");
        if (m.run.stopped) {
            std::printf(" %8s\n", "stopped");
        } else {
            std::printf(" %7.3fs %8.1fMB held while paging %.1fMB", m.run.seconds, m.run.peak_kb / 1024.0,
                        m.held_kb / 1024.0);
            if (step != 0 && !before.stopped) std::printf("   time x%.1f", m.run.seconds / before.seconds);
            std::printf("\n");
        }
        std::fflush(stdout);
        before = m.run;
        fs::remove_all(dir);
    }
    fs::remove_all(root);
    return 0;
}
