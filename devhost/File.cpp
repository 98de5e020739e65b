/*
 * Reads a whole file into a string, unchanged, one buffer at a time.
 */
#include "devhost/File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "devhost/Error.h"

namespace devhost {

std::string ReadFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string text;
    char buffer[BUFSIZ];
    while (const size_t count = file ? std::fread(buffer, 1, sizeof buffer, file.get()) : 0) text.append(buffer, count);
    // When the open failed, the loop above read nothing. An empty file is no error and gives an
    // empty string.
    if (!file || std::ferror(file.get())) throw Error("cannot read " + path + ": " + std::strerror(errno));
    return text;
}

}  // namespace devhost
