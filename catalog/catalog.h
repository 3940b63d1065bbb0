// The message catalog: the localized texts of a program, with a built-in
// default for every one. catalog_open finds the catalog file for the language
// in LANG along the directories of NLSPATH and reads it; catalog_get answers
// with its text or the caller's default. At most one catalog is open.
#pragma once

#include <string_view>

// Opens the catalog `name` and makes it current. A name holding a "\" is the
// path of the file itself, read whatever LANG and NLSPATH say. Returns 1
// when a catalog file was found and read; 0 when no candidate file could be
// opened (a candidate that there is no memory to compose counts as one that
// cannot be opened); -1, touching no file, when a catalog is already open
// (which stays current), or when the name is no path and LANG or NLSPATH is
// not set.
int catalog_open(std::string_view name);

// The text of message `number` of set `set` (key "set.number") in the current
// catalog, or `default_text` when `catalog_id` is not the current catalog or
// the catalog has no text under that key. Never fails and needs no memory. A
// text of the catalog lives until catalog_close.
std::string_view catalog_get(int catalog_id, int set, int number, std::string_view default_text);

// Makes no catalog current and releases the stored texts. The id is not
// examined.
void catalog_close(int catalog_id);

// The file name extension for a language: "." and at most its first four
// characters (EN gives .EN, en-US gives .en-U), in a buffer that the next
// call overwrites. An empty language, or one that begins with ".", comes
// back whole: the text returned is then the language itself.
std::string_view catalog_lang_extension(std::string_view language);
