// The POSIX shell's part of the command text.
#include "platform/command_text.h"

bool posix_quote_word(Text& quoted, std::string_view word) {
    quoted.clear();
    // The reservation covers a word without single quotes. Each of those takes four characters
    // instead of one, so every later step can still need memory and is checked.
    if (!quoted.reserve(word.size() + 2) || !quoted.push_back('\'')) return false;
    for (char c : word) {
        if (!(c == '\'' ? quoted.append("'\\''") : quoted.push_back(c))) return false;
    }
    return quoted.push_back('\'');
}

bool posix_needs_dot_slash(std::string_view host_path) {
    return !host_path.empty() && host_path.front() != '/' && host_path.substr(0, 2) != "./";
}

// substr of an empty path is empty, where front() would be undefined.
bool posix_absolute_path(std::string_view path) { return path.substr(0, 1) == "/"; }

bool posix_command_text(Text& text, std::string_view command, std::string_view host_path) {
    // `word` may become a view of `dotted`, which must stay unchanged until the word is quoted.
    Text dotted, quoted;
    std::string_view word = host_path;
    if (posix_needs_dot_slash(word)) {
        if (!dotted.append("./") || !dotted.append(word)) return false;
        word = dotted.view();
    }
    text.clear();
    return posix_quote_word(quoted, word) && text.append(command) && text.push_back(' ') &&
           text.append(quoted.view());
}
