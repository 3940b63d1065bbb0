// Runs the whole HELP command on the fake host with what the fuzzer's bytes
// give: the arguments (as words, or as a raw command tail split by DOS's
// rules), the settings, the files of a small catalog tree and an allocation
// from which on memory runs out. Checks what must hold for every input:
// one outcome only, with its status; a command for the interpreter that
// fits and names the help file the settings name; every text written from
// the catalog files or the built-in texts. Then composes what each real
// host hands its interpreter for that command, and reads it back by that
// interpreter's own rules, with readers written apart from the quoting,
// from the start of the pager's text, whatever quotes it leaves open: the
// help file's path is never read as the interpreter's own text, and is the
// one word after the pager's text when the pager's text closes its quotes,
// or the host refuses it for a character or a pager its interpreter cannot
// be handed the path literally with.
//
// The input: fields separated by NUL bytes.
//   control   byte 0: bit 0 the arguments are a command tail; bits 1-5 set
//             COMSPEC, PAGER, HELPPATH, LANG, NLSPATH; bit 6 the interpreter
//             cannot start. Byte 1: 0, or 1 + the allocations that succeed.
//   program   argument 0, the program's path
//   arguments words separated by \x01 (none when empty), or the tail
//   COMSPEC, PAGER, HELPPATH, LANG, NLSPATH   the values of those set
//   then pairs of fields: a file's DOS path, its bytes (\x01 stands for NUL)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "launcher/help.h"
#include "platform/command_line.h"
#include "platform/command_text.h"
#include "platform/platform_fake.h"
#include "tests/expected_texts.h"
#include "tests/shared/failing_allocator.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

struct Input {
    bool tail = false;
    bool interpreter_fails = false;
    long allocations = -1;  // that succeed; -1 for all
    std::string program;
    std::string arguments;
    std::optional<std::string> settings[5];  // COMSPEC, PAGER, HELPPATH, LANG, NLSPATH
    std::vector<std::pair<std::string, std::string>> files;
};

constexpr const char* kSettingNames[5] = {"COMSPEC", "PAGER", "HELPPATH", "LANG", "NLSPATH"};

std::vector<std::string> split(std::string_view bytes, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        std::size_t end = bytes.find(separator);
        parts.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) return parts;
        bytes.remove_prefix(end + 1);
    }
}

Input parse(std::string_view bytes) {
    std::vector<std::string> fields = split(bytes, '\0');
    fields.resize(std::max<std::size_t>(fields.size(), 8));
    Input input;
    const std::string& control = fields[0];
    unsigned flags = control.empty() ? 0 : static_cast<unsigned char>(control[0]);
    input.tail = flags & 1;
    input.interpreter_fails = flags & 64;
    if (control.size() > 1 && control[1] != 0) input.allocations = static_cast<unsigned char>(control[1]) - 1;
    input.program = fields[1];
    input.arguments = fields[2];
    for (int i = 0; i < 5; ++i) {
        if (flags & (2u << i)) input.settings[i] = fields[3 + static_cast<std::size_t>(i)];
    }
    for (std::size_t i = 8; i + 1 < fields.size(); i += 2) {
        std::string content = fields[i + 1];
        for (char& c : content) {
            if (c == '\x01') c = '\0';
        }
        input.files.emplace_back(fields[i], content);
    }
    return input;
}

// The words HELP is given after its program path.
std::vector<std::string> words_of(const Input& input) {
    if (!input.tail) {
        if (input.arguments.empty()) return {};
        return split(input.arguments, '\x01');
    }
    std::string line = input.arguments;
    std::vector<const char*> starts(command_line_max_words(line.size()) + 1);
    std::size_t count = command_line_split(line.data(), starts.data());
    return {starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The help directory beside the program, composed here on its own.
std::string default_dir(const std::string& program) {
    if (program.empty()) return "C:\\VELT\\HELP";
    std::string_view rest = program;
    std::string drive;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = std::string(rest.substr(0, 2));
        rest.remove_prefix(2);
    }
    std::size_t slash = rest.find_last_of("\\/");
    std::size_t cut = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view last = rest.substr(cut);
    std::string directory(last == "." || last == ".." ? rest : rest.substr(0, cut));
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
    return drive + directory + "..\\HELP\\";
}

// The help file that the settings and the topic name.
std::string help_file(const Input& input, const std::optional<std::string>& topic) {
    if (topic && topic->find('\\') != std::string::npos) return *topic;
    std::string directory = input.settings[2] ? *input.settings[2] : default_dir(input.program);
    std::string language = input.settings[3] ? *input.settings[3] : "EN";
    std::string path = directory;
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') path += '\\';
    path += topic ? *topic : "INDEX";
    if (!language.empty() && language[0] != '.') path += '.';
    return path + language;
}

// The text of `key` in the catalog at `path` read on its own, if any.
void add_text_of(const std::string& path, const std::string& key, std::vector<std::string>& texts) {
    message_clear();
    catalog_load(path);
    if (const MessageNode* node = message_lookup(key); node != nullptr && node->text) {
        texts.emplace_back(node->text->view());
    }
    message_clear();
}

// The texts a message may show: its default, or what one of the files
// holds under its key when read as a catalog on its own. A read that
// memory cut short may have left an earlier text of a key that the file
// gives twice: `thorough` adds the texts of every part of a file up to a
// line feed.
std::vector<std::string> texts_for(const Input& input, const std::string& key, const std::string& text,
                                   bool thorough) {
    std::vector<std::string> texts = {text};
    const std::string part_path("\0part", 5);  // no path of the input holds a NUL
    for (const auto& [path, content] : input.files) {
        add_text_of(path, key, texts);
        for (std::size_t end = 0; thorough && (end = content.find('\n', end)) != std::string::npos;) {
            fake_add_file(part_path, content.substr(0, ++end));
            add_text_of(part_path, key, texts);
        }
    }
    return texts;
}

struct Line {
    std::string before;
    std::vector<std::string> texts;
    std::string after;
};

// Whether `written` from `at` on is the lines from `index` on, each with one
// of its texts.
bool matches(const std::string& written, std::size_t at, const std::vector<Line>& lines, std::size_t index) {
    if (index == lines.size()) return at == written.size();
    const Line& line = lines[index];
    for (const std::string& text : line.texts) {
        std::string whole = line.before + text + line.after;
        if (written.compare(at, whole.size(), whole) == 0 && matches(written, at + whole.size(), lines, index + 1)) {
            return true;
        }
    }
    return false;
}

bool usage_screen(const Input& input, const std::string& written, bool thorough) {
    std::vector<Line> lines;
    for (const ExpectedUsageLine& line : kUsageLines) {
        lines.push_back({std::string(line.before),
                         texts_for(input, "0." + std::to_string(line.number), std::string(line.default_text), thorough),
                         std::string(line.after)});
    }
    return matches(written, 0, lines, 0);
}

bool failure_shown(const Input& input, const std::string& pager, const std::string& written, bool thorough) {
    std::string key = std::to_string(kFailureSet) + "." + std::to_string(kFailureNumber);
    std::vector<Line> lines = {{std::string(kFailureBefore) + pager + std::string(kFailureMiddle),
                                texts_for(input, key, kFailureText, thorough), std::string(kFailureAfter)}};
    return matches(written, 0, lines, 0);
}

bool one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// What `text` holds after `pager` and a blank, if it begins with them.
std::optional<std::string_view> after_pager(std::string_view text, const std::string& pager) {
    if (text.size() <= pager.size() || text.substr(0, pager.size()) != pager || text[pager.size()] != ' ') {
        return std::nullopt;
    }
    return text.substr(pager.size() + 1);
}

// The readers below give the one word that an interpreter reads from `text`,
// the part of a command text after the pager's text and its blank, read
// from where a word may start; nothing when it reads anything else: more or
// fewer words, or a word it would not take literally. Each refuses more than
// it needs to where the host's composition never goes.

// Where a POSIX shell's reading of a text stands at its end: outside any
// quote, after a backslash, in single or in double quotes, or in something
// this reader does not follow (a substitution, a comment).
enum class ShState { Plain, Escaped, Single, Double, Other };

ShState sh_state_after(std::string_view text) {
    ShState state = ShState::Plain;
    bool word_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
            case ShState::Plain:
                if (c == '\\') state = ShState::Escaped;
                else if (c == '\'') state = ShState::Single;
                else if (c == '"') state = ShState::Double;
                else if (c == '`' || (c == '$' && one_of(next, "({'")) || (c == '#' && word_start)) {
                    return ShState::Other;
                }
                word_start = one_of(c, " \t\n;&|()<>");
                break;
            case ShState::Escaped:
                state = ShState::Plain;
                word_start = false;
                break;
            case ShState::Single:
                if (c == '\'') state = ShState::Plain;
                break;
            case ShState::Double:
                if (c == '"') state = ShState::Plain;
                else if (c == '\\' && one_of(next, "$`\"\\\n")) ++i;
                else if (c == '`' || (c == '$' && (next == '(' || next == '{'))) return ShState::Other;
                break;
            case ShState::Other:
                break;
        }
    }
    return state;
}

// The script a POSIX shell is handed: the pager's text, then a part that
// must hold the first parameter in double quotes as one word of its own
// (none of the path, which is that parameter), whatever the pager leaves:
// read on from outside quotes, blanks and exactly "$1" or "${1}"; from a
// backslash, which makes the blank the word's, the same glued to it; from
// single quotes, no quote that closes them; from double quotes, an end
// still inside them. In the last two the shell refuses the whole script.
bool sh_script_safe(std::string_view script, const std::string& pager) {
    std::optional<std::string_view> rest = after_pager(script, pager);
    if (!rest) return false;
    std::string_view word = rest->substr(std::min(rest->find_first_not_of(" \t"), rest->size()));
    switch (sh_state_after(pager)) {
        case ShState::Plain:
        case ShState::Escaped:
        case ShState::Other:
            return word == "\"$1\"" || word == "\"${1}\"";
        case ShState::Single:
            return rest->find('\'') == std::string_view::npos;
        case ShState::Double:
            return sh_state_after("\"" + std::string(*rest)) == ShState::Double;
    }
    return false;
}

// The command text that cmd.exe runs for its command line `line`: what
// follows "/c" and its blanks, of which a leading quote and the last quote
// of the line are stripped (where exactly two quotes would be kept or not
// by what the file system holds, nothing).
std::optional<std::string> cmd_text(std::string_view line) {
    std::size_t at = 0;
    if (line.substr(0, 1) == "\"") {
        at = line.find('"', 1);
        if (at == std::string_view::npos) return std::nullopt;
        ++at;
    } else {
        at = std::min(line.find_first_of(" \t"), line.size());
    }
    at = std::min(line.find_first_not_of(" \t", at), line.size());
    if (line.substr(at, 2) != "/c" && line.substr(at, 2) != "/C") return std::nullopt;
    at = std::min(line.find_first_not_of(" \t", at + 2), line.size());
    std::string text(line.substr(at));
    std::size_t quotes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '"'));
    if (quotes == 2) return std::nullopt;
    if (text.substr(0, 1) == "\"") {
        text.erase(0, 1);
        if (std::size_t last = text.rfind('"'); last != std::string::npos) text.erase(last, 1);
    }
    return text;
}

// The program's C runtime groups its command line into words by quotes:
// 2n backslashes before a quote are n and the quote groups, 2n + 1 are n
// and a literal quote; other backslashes are literal. The one word of
// `passed`, if it holds one.
std::optional<std::string> crt_word(std::string_view passed) {
    std::string word;
    bool started = false, ended = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i < passed.size(); ++i) {
        char c = passed[i];
        if (!in_quotes && (c == ' ' || c == '\t')) {
            ended = started;
            continue;
        }
        if (ended) return std::nullopt;
        started = true;
        if (c == '\\') {
            std::size_t stop = std::min(passed.find_first_not_of('\\', i), passed.size());
            std::size_t run = stop - i;
            bool before_quote = stop < passed.size() && passed[stop] == '"';
            word.append(before_quote ? run / 2 : run, '\\');
            i += run - 1;
            if (before_quote && run % 2 == 1) {
                word += '"';
                ++i;
            }
        } else if (c == '"') {
            in_quotes = !in_quotes;
        } else {
            word += c;
        }
    }
    if (!started || in_quotes) return std::nullopt;
    return word;
}


// Whether the C runtime's reading of `passed` ends inside quotes.
bool crt_left_open(std::string_view passed) {
    bool in_quotes = false;
    for (std::size_t i = 0; i < passed.size(); ++i) {
        if (passed[i] == '\\') {
            std::size_t stop = std::min(passed.find_first_not_of('\\', i), passed.size());
            if (stop < passed.size() && passed[stop] == '"' && (stop - i) % 2 == 1) {
                i = stop;  // a literal quote
                continue;
            }
            i = stop - 1;
        } else if (passed[i] == '"') {
            in_quotes = !in_quotes;
        }
    }
    return in_quotes;
}

// cmd.exe's reading of the command text `text`, whose part from `from` on is
// the path's, read from the start of the pager's text. cmd.exe expands "%"
// anywhere and ends the command at a line break; outside quotes it reads
// "^" as making the next character ordinary, a quote too, and & | < > ( )
// as operators, each of which starts what the next program is passed.
struct CmdReading {
    bool left_open = false;  // a quote of the pager's is open where the path's part begins
    bool inert = true;       // no byte of the path's part is cmd.exe's own
    // The path's part as the last program's C runtime reads it, one word;
    // nothing when it is more or less, or when that reading of the pager's
    // text leaves a quote open (the pager's business: a pager's argument
    // is no command).
    std::optional<std::string> word;
};

CmdReading cmd_read(std::string_view text, std::size_t from) {
    CmdReading reading;
    std::string passed;
    std::size_t passed_from = std::string::npos;
    bool in_quotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (passed_from == std::string::npos && i >= from) {
            reading.left_open = in_quotes;
            passed_from = passed.size();
        }
        bool path_part = i >= from;
        char c = text[i];
        if (path_part && one_of(c, std::string_view("%\r\n\0", 4))) reading.inert = false;
        if (!in_quotes && c == '^') {
            if (path_part) reading.inert = false;
            if (++i == text.size()) break;
            passed += text[i];
            continue;
        }
        if (c == '"') {
            in_quotes = !in_quotes;
        } else if (!in_quotes && one_of(c, "&|<>()")) {
            if (path_part) {
                reading.inert = false;
            } else {
                passed.clear();
                continue;
            }
        }
        passed += c;
    }
    if (passed_from == std::string::npos) {
        reading.inert = false;  // no part of the path's at all
        return reading;
    }
    std::string_view all = passed;
    if (!crt_left_open(all.substr(0, passed_from))) reading.word = crt_word(all.substr(passed_from));
    return reading;
}

// The command text in COMMAND.COM's command tail: after the length byte, the
// switch "/c" and a blank, up to the carriage return the length points at.
std::optional<std::string> dos_text(const char (&tail)[kDosTailSize]) {
    std::size_t length = static_cast<unsigned char>(tail[0]);
    if (length + 1 >= kDosTailSize || tail[length + 1] != '\r') return std::nullopt;
    std::string_view body(tail + 1, length);
    if (body.substr(0, 3) != "/c ") return std::nullopt;
    return std::string(body.substr(3));
}

// COMMAND.COM: no quoting. It reads | < > as pipes and redirections and "%"
// as a variable wherever they stand, a line break ends the tail, a double
// quote opens quoting in the pager's own reading, and blanks and tabs
// separate words.
std::optional<std::string> dos_word(std::string_view text) {
    if (text.find_first_of(std::string_view("|<>%\"\r\n\0", 8)) != std::string_view::npos) return std::nullopt;
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    if (text.find_first_not_of(" \t", end) != std::string_view::npos) return std::nullopt;
    return std::string(text.substr(start, end - start));
}

// The command text that the fake host recorded, as each real host would hand
// it to its interpreter (the POSIX host hands on the path after its
// case-blind lookup, which maps names, not quoting: the path here is taken
// as found).
void check_hosts(const std::string& comspec, const std::string& pager, const std::string& path) {
    // A POSIX shell: the pager's text and the first parameter, the path,
    // handed apart from the script ("./" before a relative one, so that no
    // pager takes it for an option or a command of its own).
    Text script, word;
    check(posix_command_script(script, pager));
    check(sh_script_safe(script.view(), pager));
    check(posix_pager_word(word, path));
    bool relative = !path.empty() && path[0] != '/' && path.substr(0, 2) != "./";
    check(word.view() == (relative ? "./" + path : path));

    // cmd.exe: refused for a double quote, "%" or a line break in the path,
    // and for a pager whose quotes cmd.exe reads as left open. A COMSPEC
    // holding a quote names no file Windows could start.
    bool cmd_literal = path.find_first_of("\"%\r\n") == std::string::npos;
    check(cmd_quotable(path) == cmd_literal);
    if (cmd_literal && comspec.find('"') == std::string::npos) {
        Text line;
        check(cmd_interpreter_line(line, comspec, pager, path));
        std::optional<std::string> run = cmd_text(line.view());
        check(run && after_pager(*run, pager));
        CmdReading reading = cmd_read(*run, pager.size() + 1);
        check(cmd_closes_quotes(pager) == !reading.left_open);
        if (!reading.left_open) {
            check(reading.inert);
            check(!reading.word || *reading.word == path);
            // A pager without quotes or carets leaves nothing open.
            check(reading.word || pager.find_first_of("\"^") != std::string::npos);
        }
    }

    // COMMAND.COM: refused for | < > % " blank, tab or line break; else the
    // text stands in the tail as it is, at most 123 characters.
    bool dos_literal = path.find_first_of("|<>%\" \t\r\n") == std::string::npos;
    check(dos_passable(path) == dos_literal);
    if (dos_literal) {
        char tail[kDosTailSize];
        check(dos_command_tail(tail, '/', pager, path));
        std::optional<std::string> run = dos_text(tail);
        check(run && run->size() <= kCommandTextLimit);
        std::optional<std::string_view> rest = after_pager(*run, pager);
        check(rest && dos_word(*rest) == path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> words = words_of(input);

    fake_reset();
    for (int i = 0; i < 5; ++i) {
        if (input.settings[i]) fake_setenv(kSettingNames[i], *input.settings[i]);
    }
    for (const auto& [path, content] : input.files) fake_add_file(path, content);
    fake_interpreter_starts(!input.interpreter_fails);

    std::vector<const char*> args = {input.program.c_str()};
    for (const std::string& word : words) args.push_back(word.c_str());
    // HELP takes its memory through the nothrow allocator, which fails once
    // the allocations the input grants have been made.
    failing_allocator_arm(input.allocations >= 0 ? input.allocations : kAnyCount);
    int status = help_run(args);
    failing_allocator_disarm();

    const std::string out = fake_written(Stream::Output);
    const std::string err = fake_written(Stream::Error);
    const std::vector<std::string> commands = fake_commands();

    bool asks_usage = false;
    for (const std::string& word : words) asks_usage = asks_usage || word.compare(0, 2, "/?") == 0;
    if (asks_usage || words.size() > 1) {
        // The usage screen and nothing else.
        check(status == (asks_usage ? 0 : 1));
        check(commands.empty() && out.empty());
        check(usage_screen(input, err, false) || usage_screen(input, err, true));
        return 0;
    }
    check(status == 2);
    check(err.empty());
    std::optional<std::string> topic;
    if (!words.empty()) topic = words[0];
    const std::string pager = input.settings[1] ? *input.settings[1] : "MORE";
    const std::string path = help_file(input, topic);
    bool fits = pager.size() + 1 + path.size() <= kCommandTextLimit;
    if (commands.empty()) {
        // The failure line, and only for one of its causes.
        check(failure_shown(input, pager, out, false) || failure_shown(input, pager, out, true));
        check(!input.settings[0] || !fits || input.interpreter_fails || failing_allocator_refused() != 0);
    } else {
        // The interpreter called once, with the help file as its one word.
        check(commands.size() == 1 && out.empty());
        check(commands[0].size() <= kCommandTextLimit);
        check(commands[0] == pager + ' ' + path);
        check(input.settings[0] && fits && !input.interpreter_fails);
        check_hosts(*input.settings[0], pager, path);
    }
    return 0;
}
