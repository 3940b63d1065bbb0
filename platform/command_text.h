// How each host hands its command interpreter the command text, a command, a
// blank and the help file's path, so that the path reaches the command as one
// literal word: the quoting of a POSIX shell and of cmd.exe, the command line
// of cmd.exe and the command tail of COMMAND.COM, and the paths that cmd.exe
// and COMMAND.COM cannot be handed literally. Pure text rules, built and
// tested on every host; the host files call them. Functions that build a text
// return false when memory ran out.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"
#include "text/text.h"

// True when the pager's word for `host_path` needs "./" in front: a relative
// path, which a pager could take for an option ("-x") or a command of its
// own ("+cmd"), and which an empty command would run as a program looked up
// on PATH. "./" names the same file; a path already so written, an absolute
// one and the empty one stay as they are.
bool posix_needs_dot_slash(std::string_view host_path);

// The pager's word for the file at `host_path`: the path, "./" in front
// where it needs one.
bool posix_pager_word(Text& word, std::string_view host_path);

// The script for "sh -c": `command`, a blank and "$1". The pager's word
// follows the script as the shell's first positional parameter, so that the
// shell never reads a byte of it as script: whatever `command` holds, the
// word is not code, and a command whose quotes do not close makes the shell
// refuse the script in its own words. In double quotes the parameter is one
// word, neither split at blanks nor taken as a pattern, even where the
// command is empty and the word is the command itself.
bool posix_command_script(Text& script, std::string_view command);

// An interpreter named without its folder would be looked for in the current
// folder or along PATH: COMSPEC must name its file by an absolute path, one
// that begins with "/" on POSIX, and on Windows with a drive and a "\" or
// "/" (C:\, C:/), or with two of them (a network path).
bool posix_absolute_path(std::string_view path);
bool windows_absolute_path(std::string_view path);

// cmd.exe takes a word in double quotes literally, but for these: a double
// quote ends the quotes, "%" still expands variables, and a line break ends
// the command. True when `word` holds none of them.
bool cmd_quotable(std::string_view word);

// True when cmd.exe reads `command` as closing every double quote it opens:
// a quote opens or closes, and outside quotes "^" takes the next character
// as it is, a quote too. Where one is left open, the quotes around the
// word that follows would close it instead, and the word would stand
// outside quotes, its "&" or "|" read as cmd.exe's own.
bool cmd_closes_quotes(std::string_view command);

// `word` in double quotes for cmd.exe. cmd.exe passes the quotes on; the
// program's C runtime then reads a backslash before the closing quote as
// escaping it, so the backslashes that end the word are doubled.
bool cmd_quote_word(Text& quoted, std::string_view word);

// The command line of the interpreter at `interpreter` for `command`, a blank
// and the quotable `word` in double quotes:
//     "interpreter" /c "command "word""
// cmd.exe skips the blanks after "/c" and, when the text then begins with a
// quote, strips that quote and the last of the line; the outer pair is there
// for it to strip, whatever the command begins with. (It keeps the quotes
// only for a line of exactly two, and the text holds the quoted word: never
// fewer than four.)
bool cmd_interpreter_line(Text& line, std::string_view interpreter, std::string_view command,
                          std::string_view word);

// COMMAND.COM has no quoting: it reads a pipe, a redirection or a variable
// in a command tail whatever stands around it, and a blank or a tab ends a
// word, so that a path holding one reaches the pager as two words (a switch,
// even). A double quote would open quoting in the pager's own reading, and a
// line break ends the tail. True when `path` holds none of these; no DOS
// file name holds any.
inline bool dos_passable(std::string_view path) {
    return path.find_first_of("|<>%\" \t\r\n") == std::string_view::npos;
}

// The bytes of a command tail: a length, at most 126 characters, a CR. The
// length byte, the switch character, "c", a blank and the CR leave room for
// a command text of DOS's limit.
inline constexpr std::size_t kDosTailSize = 128;
static_assert(kDosTailSize - 5 == kCommandTextLimit);

// The command tail with which COMMAND.COM runs `command`, a blank and
// `argument`: its length, the switch character, "c ", the text and a
// carriage return (which the length does not count). False, with `tail`
// untouched, when the text is longer than kCommandTextLimit characters.
inline bool dos_command_tail(char (&tail)[kDosTailSize], char switch_character, std::string_view command,
                             std::string_view argument) {
    if (!platform_command_fits(command, argument)) return false;
    std::size_t n = 1;
    tail[n++] = switch_character;
    tail[n++] = 'c';
    tail[n++] = ' ';
    for (char c : command) tail[n++] = c;
    tail[n++] = ' ';
    for (char c : argument) tail[n++] = c;
    tail[0] = static_cast<char>(n - 1);
    tail[n] = '\r';
    return true;
}
