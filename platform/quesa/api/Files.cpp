/*
 * Wraps bytes in storage objects and hands out, one at a time, the shapes of a 3DMF text held in
 * such storage. Opening parses the whole text into contents; reads then step through its shapes,
 * and a complaint, if there is one, comes after the last of them as a single failed read. Storage
 * must be set before opening. Closing drops the parsed contents but keeps the storage, so the file
 * can be opened again from its start.
 */
#include <utility>

#include "platform/quesa/api/Objects.h"
#include "platform/quesa/metafile/Metafile.h"

using namespace quesa;

namespace {

// References may point anywhere in the text, so all of it is read on opening, and then handed out piece by piece.
struct File : Object {
    std::shared_ptr<Storage> storage;
    std::optional<Metafile> contents;
    size_t shapesGiven = 0;

    bool HasShapeLeft() const { return contents && shapesGiven < contents->shapes.size(); }
    bool HasComplaintLeft() const { return contents && !contents->complaint.empty(); }
};

std::shared_ptr<Storage> Borrow(const void* bytes, uint32_t size) {
    Require(bytes || size == 0, "the bytes are nil");
    auto storage = std::make_shared<Storage>();
    storage->bytes = {static_cast<const uint8_t*>(bytes), size};
    return storage;
}

}  // namespace

TQ3Object Q3MemoryStorage_New(const void* bytes, uint32_t size) {
    return Create([&] {
        const auto storage = Borrow(bytes, size);
        // The span still names the caller's bytes here, so the copy has to be filled before the
        // span is turned to it.
        storage->copy.assign(storage->bytes.begin(), storage->bytes.end());
        storage->bytes = storage->copy;
        return storage;
    });
}

TQ3Object Q3MemoryStorage_NewBuffer(const void* bytes, uint32_t validSize, uint32_t bufferSize) {
    return Create([&] { return Borrow(bytes, std::min(validSize, bufferSize)); });
}

TQ3Object Q3File_New() {
    return Create(std::make_shared<File>);
}

Q3Status Q3File_SetStorage(TQ3Object file, TQ3Object storage) {
    return Attempt([&] { Get<File>(file)->storage = Get<Storage>(storage); });
}

Q3Status Q3File_OpenRead(TQ3Object handle, uint32_t* mode) {
    return Attempt([&] {
        constexpr uint32_t kTextMode = 4;
        const auto file = Get<File>(handle);
        Require(file->storage && !file->contents, "the file has no storage or is open", Q3Error::OutOfSequence);
        const std::span<const uint8_t> bytes = file->storage->bytes;
        file->contents = ReadMetafile({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        file->shapesGiven = 0;
        if (mode) *mode = kTextMode;
    });
}

Q3Boolean Q3File_IsEndOfFile(TQ3Object handle) {
    // A handle that is not of a file makes Attempt yield false, which reads as the end, so a loop
    // that reads until the end stops.
    return !Attempt([&] {
        const auto file = Get<File>(handle);
        return file->HasShapeLeft() || file->HasComplaintLeft();
    });
}

TQ3Object Q3File_ReadObject(TQ3Object handle) {
    return Create([&] {
        const auto file = Get<File>(handle);
        if (file->HasShapeLeft()) return file->contents->shapes[file->shapesGiven++];
        Require(file->HasComplaintLeft(), "the file is not open or at its end", Q3Error::OutOfSequence);
        // Taking the complaint out leaves it empty, so the next end-of-file test is true and a
        // further read fails with OutOfSequence.
        OutputDebugStringA(("3DMF " + std::exchange(file->contents->complaint, {}) + "\n").c_str());
        throw Failure{Q3Error::UnreadableMetafile, "an object cannot be read"};
    });
}

Q3Status Q3File_Close(TQ3Object file) {
    return Attempt([&] { Get<File>(file)->contents.reset(); });
}
