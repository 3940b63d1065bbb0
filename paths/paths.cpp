#include "paths/paths.h"

#include <algorithm>

std::string path_merge(std::string_view drive, std::string_view directory, std::string_view name,
                       std::string_view extension) {
    std::string path;
    path.reserve(drive.size() + directory.size() + name.size() + extension.size() + 3);
    if (!drive.empty()) {
        path += drive[0];
        path += ':';
    }
    if (!directory.empty()) {
        path += directory;
        if (directory.back() != '\\' && directory.back() != '/') path += '\\';
    }
    path += name;
    if (!extension.empty()) {
        if (extension[0] != '.') path += '.';
        path += extension;
    }
    return path;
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
    if (tail == "." || tail == "..") {
        parts.directory = path;
        return parts;
    }
    parts.directory = path.substr(0, last);
    std::size_t dot = tail.rfind('.');
    if (dot == std::string_view::npos) dot = tail.size();
    parts.name = tail.substr(0, dot);
    parts.extension = tail.substr(dot);
    return parts;
}

PathParts path_split(std::string_view path) {
    std::size_t lead = std::min(path.find_first_not_of(' '), path.size());
    PathParts parts = path_components(path.substr(lead, 80));
    auto cut = [](std::string& part, std::size_t limit) {
        if (part.size() > limit) part.resize(limit);
    };
    cut(parts.drive, 2);
    cut(parts.directory, 65);
    cut(parts.name, 8);
    cut(parts.extension, 4);
    return parts;
}
