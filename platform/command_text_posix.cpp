// The POSIX shell's part of the command text.
#include "platform/command_text.h"

bool posix_quote_word(Text& quoted, std::string_view word) {
    quoted.clear();
    if (!quoted.reserve(word.size() + 2) || !quoted.push_back('\'')) return false;
    for (char c : word) {
        if (!(c == '\'' ? quoted.append("'\\''") : quoted.push_back(c))) return false;
    }
    return quoted.push_back('\'');
}

bool posix_command_text(Text& text, std::string_view command, std::string_view host_path) {
    Text dotted, quoted;
    std::string_view word = host_path;
    if (word.substr(0, 1) == "-") {
        if (!dotted.append("./") || !dotted.append(word)) return false;
        word = dotted.view();
    }
    text.clear();
    return posix_quote_word(quoted, word) && text.append(command) && text.push_back(' ') &&
           text.append(quoted.view());
}
