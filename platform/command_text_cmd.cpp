// cmd.exe's part of the command text.
#include "platform/command_text.h"

bool cmd_quotable(std::string_view word) { return word.find_first_of("\"%\r\n") == std::string_view::npos; }

bool cmd_closes_quotes(std::string_view command) {
    bool quoted = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && command[i] == '^') {
            // The character after "^" is skipped unread, so a quote there leaves the state alone.
            // A "^" that ends the command moves the index past the end, and the loop stops there.
            ++i;
        }
    }
    return !quoted;
}

bool cmd_quote_word(Text& quoted, std::string_view word) {
    // For an empty word or one of backslashes alone the search gives npos, and adding 1 wraps it
    // to 0, so the whole length counts as trailing. For "a b\" it finds index 2, and 4 - 3 leaves
    // one backslash to double.
    std::size_t trailing = word.size() - (word.find_last_not_of('\\') + 1);
    quoted.clear();
    if (!quoted.push_back('"') || !quoted.append(word)) return false;
    for (std::size_t i = 0; i < trailing; ++i) {
        if (!quoted.push_back('\\')) return false;
    }
    return quoted.push_back('"');
}

bool cmd_interpreter_line(Text& line, std::string_view interpreter, std::string_view command,
                          std::string_view word) {
    Text quoted;
    line.clear();
    return cmd_quote_word(quoted, word) && line.push_back('"') && line.append(interpreter) &&
           line.append("\" /c \"") && line.append(command) && line.push_back(' ') && line.append(quoted.view()) &&
           line.push_back('"');
}

bool windows_absolute_path(std::string_view path) {
    auto separator = [](char c) { return c == '\\' || c == '/'; };
    // The letters are compared as plain ASCII ranges, so the locale has no say.
    bool letter = !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (path.size() >= 3 && letter && path[1] == ':' && separator(path[2])) return true;
    return path.size() >= 2 && separator(path[0]) && separator(path[1]);  // a network path
}
