// HELP's driver on the fake host, as the reference that the DOS programs'
// fuzzer (fuzz/dos_fuzz.py) holds HELP.EXE to: it reads the arguments, the
// settings and the files of one run from standard input and writes what the
// driver did, once with an interpreter that starts and once with one that
// cannot, so that the fuzzer can tell what HELP.EXE must do under DOS's
// rules, which it models itself. Files are found in any case, as DOS finds
// them. Every field, in and out, is a 32-bit length, low byte first, and
// its bytes; a list is its count and its fields.
//   in:  the arguments (argument 0 first), the settings as name and value,
//        the files as DOS path and bytes
//   out: for each run, the status, the command texts run, standard output
//        and standard error
// With arguments "catalog NAME SET.NUMBER...", it opens the catalog NAME
// along those settings instead and writes the text of each message it
// holds, or an empty field and a 0 before it for one it lacks.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.h"
#include "launcher/help.h"
#include "platform/platform_fake.h"

namespace {

bool read_exactly(void* into, std::size_t size) { return std::fread(into, 1, size, stdin) == size; }

bool read_field(std::string& field) {
    std::uint8_t length[4];
    if (!read_exactly(length, sizeof length)) return false;
    std::size_t size = length[0] | length[1] << 8 | length[2] << 16 | static_cast<std::size_t>(length[3]) << 24;
    field.resize(size);
    return size == 0 || read_exactly(field.data(), size);
}

bool read_list(std::vector<std::string>& fields, std::size_t per_item) {
    std::uint8_t length[4];
    if (!read_exactly(length, sizeof length)) return false;
    std::size_t items = length[0] | length[1] << 8 | length[2] << 16 | static_cast<std::size_t>(length[3]) << 24;
    fields.resize(items * per_item);
    for (std::string& field : fields) {
        if (!read_field(field)) return false;
    }
    return true;
}

void write_number(std::size_t n) {
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                             static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
    std::fwrite(bytes, 1, sizeof bytes, stdout);
}

void write_field(const std::string& field) {
    write_number(field.size());
    std::fwrite(field.data(), 1, field.size(), stdout);
}

void run(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
         const std::vector<std::string>& files, bool interpreter_starts) {
    fake_reset();
    fake_ignore_case();
    for (std::size_t i = 0; i + 1 < settings.size(); i += 2) fake_setenv(settings[i], settings[i + 1]);
    for (std::size_t i = 0; i + 1 < files.size(); i += 2) fake_add_file(files[i], files[i + 1]);
    fake_interpreter_starts(interpreter_starts);
    std::vector<const char*> args;
    for (const std::string& a : arguments) args.push_back(a.c_str());
    int status = help_run(args);
    write_number(static_cast<std::size_t>(status));
    write_number(fake_commands().size());
    for (const std::string& c : fake_commands()) write_field(c);
    write_field(fake_written(Stream::Output));
    write_field(fake_written(Stream::Error));
}

// The texts of catalog `name` that the arguments name as SET.NUMBER.
void catalog_texts(const std::vector<std::string>& settings, const std::vector<std::string>& files,
                   const char* name, char** keys, int count) {
    fake_reset();
    fake_ignore_case();
    for (std::size_t i = 0; i + 1 < settings.size(); i += 2) fake_setenv(settings[i], settings[i + 1]);
    for (std::size_t i = 0; i + 1 < files.size(); i += 2) fake_add_file(files[i], files[i + 1]);
    int id = catalog_open(name);
    for (int i = 0; i < count; ++i) {
        char* dot = nullptr;
        long set = std::strtol(keys[i], &dot, 10);
        long number = std::strtol(dot + 1, nullptr, 10);
        // A text no catalog can hold tells a missing one.
        static const char kMissing[] = "\x01missing";
        std::string_view text = catalog_get(id, static_cast<int>(set), static_cast<int>(number), kMissing);
        bool found = text.data() != kMissing;
        write_number(found ? 1 : 0);
        write_field(found ? std::string(text) : std::string());
    }
    catalog_close(id);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments, settings, files;
    if (!read_list(arguments, 1) || !read_list(settings, 2) || !read_list(files, 2) || arguments.empty()) {
        std::fputs("help_reference: the input is not a run\n", stderr);
        return 2;
    }
    if (argc >= 3 && std::string_view(argv[1]) == "catalog") {
        catalog_texts(settings, files, argv[2], argv + 3, argc - 3);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    run(arguments, settings, files, true);
    run(arguments, settings, files, false);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
