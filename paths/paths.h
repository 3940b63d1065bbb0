// DOS path texts: composing a path from its parts and cutting one apart.
// Nothing here touches a file system; "." and ".." are plain names.
#pragma once

#include <string_view>

#include "text/text.h"

// Joins the parts of a path into `destination`, replacing what it held. An
// empty part is left out. The drive gives its first character and ":"; the
// directory is followed by "\" unless it ends in "\" or "/"; the extension
// is preceded by "." unless it begins with one. Nothing else changes: no
// case, no shortening, separators pass through. False when memory for the
// path ran out; `destination` is then empty.
bool path_merge(Text& destination, std::string_view drive, std::string_view directory,
                std::string_view name, std::string_view extension);

// The parts of a path, each a view of the path that was cut.
struct PathParts {
    std::string_view drive;      // "C:" or empty
    std::string_view directory;  // up to and including the last "\" or "/"
    std::string_view name;
    std::string_view extension;  // from the last "." of the last name, dot included
};

// Cuts a path into its parts, whole. The drive is the first two characters
// when the second is ":". A last name that is exactly "." or ".." stays with
// the directory.
PathParts path_components(std::string_view path);

// Cuts a path into its parts within DOS's limits: leading spaces are skipped,
// at most 80 characters are looked at, and the parts are cut to 2, 65, 8 and
// 4 characters.
PathParts path_split(std::string_view path);
