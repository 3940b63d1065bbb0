// Paths as DOS composes and cuts them: the merge of drive, directory, name
// and extension, and the split of the program's own path.
#include "paths/paths.h"

#include <algorithm>

// The parts must not be views of `destination`: it is emptied and rewritten while they are still
// being read.
bool path_merge(Text& destination, std::string_view drive, std::string_view directory,
                std::string_view name, std::string_view extension) {
    destination.clear();
    bool directory_slash = !directory.empty() && directory.back() != '\\' && directory.back() != '/';
    bool extension_dot = !extension.empty() && extension[0] != '.';
    // The exact final length, each flag counting as 1: "C", "DIR", "NAME", "EXT" need 2+3+1+4+1+3
    // = 14 characters, "C:DIR\NAME.EXT".
    if (!destination.reserve((drive.empty() ? 0 : 2) + directory.size() + directory_slash + name.size() +
                             extension_dot + extension.size())) {
        return false;
    }
    // The room is there: nothing below can fail.
    if (!drive.empty()) {
        destination.push_back(drive[0]);
        destination.push_back(':');
    }
    destination.append(directory);
    if (directory_slash) destination.push_back('\\');
    destination.append(name);
    if (extension_dot) destination.push_back('.');
    destination.append(extension);
    return true;
}

PathParts path_components(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    std::size_t slash = path.find_last_of("\\/");
    std::size_t last = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view tail = path.substr(last);
    // Without this exit the dot search below would cut ".." into the name "." and the extension
    // ".".
    if (tail == "." || tail == "..") {
        parts.directory = path;
        return parts;
    }
    parts.directory = path.substr(0, last);
    // With no dot rfind gives npos, and the minimum turns it into the tail's end, so the extension
    // is empty.
    std::size_t dot = std::min(tail.rfind('.'), tail.size());
    parts.name = tail.substr(0, dot);
    parts.extension = tail.substr(dot);
    return parts;
}

PathParts path_split(std::string_view path) {
    // A path of spaces alone gives its own size here, so that substr yields an empty view instead
    // of throwing.
    std::size_t lead = std::min(path.find_first_not_of(' '), path.size());
    // The 80 characters include the drive, and the cut comes before the search for separators.
    PathParts parts = path_components(path.substr(lead, 80));
    parts.drive = parts.drive.substr(0, 2);
    parts.directory = parts.directory.substr(0, 65);
    parts.name = parts.name.substr(0, 8);
    // The dot counts among the 4: ".HTML" becomes ".HTM".
    parts.extension = parts.extension.substr(0, 4);
    return parts;
}
