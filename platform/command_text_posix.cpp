// The POSIX shell's part of the command text.
#include "platform/command_text.h"

bool posix_needs_dot_slash(std::string_view host_path) {
    // On a path of one character substr gives just that character, so "-" is compared whole.
    // "../x" does not begin with "./" and gets the prefix too.
    return !host_path.empty() && host_path.front() != '/' && host_path.substr(0, 2) != "./";
}

bool posix_pager_word(Text& word, std::string_view host_path) {
    word.clear();
    return (!posix_needs_dot_slash(host_path) || word.append("./")) && word.append(host_path);
}

bool posix_absolute_path(std::string_view path) { return path.substr(0, 1) == "/"; }

bool posix_command_script(Text& script, std::string_view command) {
    script.clear();
    // The blank goes in even after an empty command.
    return script.append(command) && script.append(" \"$1\"");
}
