#pragma once

#include <string>

namespace devhost {

// A shared library from the running program's own folder, loaded for as long as this object lives.
class SharedLibrary {
public:
    // `name` has no ending: "Quillet".
    explicit SharedLibrary(const std::string& name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Nil when the library does not export it.
    void* FindSymbol(const char* name) const;

private:
    void* handle;
};

}  // namespace devhost
