#pragma once

#include <vector>

#include "compiler/model/ObjectLayout.h"
#include "runtime/RuntimeFault.h"

// The strings of one run. Compiled code sees only their handles, which are checked at every use, and counts its
// references to them here.
class StringTable {
public:
    // The program's constants get the handles 1, 2, 3 and so on, and a reference that is never dropped.
    explicit StringTable(const std::vector<ScriptString>& constants);

    // Valid until the next string is added.
    const ScriptString& Get(StringHandle handle) { return Find(handle).text; }

    // The handle comes with one reference.
    StringHandle Add(ScriptString text) {
        if (text.IsEmpty()) return 0;
        if (!firstFree) Grow();
        const StringHandle handle = firstFree;
        Entry& entry = entries[handle];
        firstFree = entry.nextFree;
        entry = {std::move(text), 1, 0};
        return handle;
    }

    void Lock(StringHandle handle) {
        if (handle) ++Find(handle).references;
    }

    void Unlock(StringHandle handle) {
        if (!handle) return;
        Entry& entry = Find(handle);
        if (--entry.references > 0) return;
        entry = {{}, 0, firstFree};
        firstFree = handle;
    }

    // Trades a reference to `head` for one to the two strings joined. When nothing else holds `head` it grows in place,
    // so that building a string piece by piece takes linear time.
    StringHandle Append(StringHandle head, StringHandle tail);

private:
    struct Entry {
        ScriptString text;
        uint32_t references = 0;  // 0 while the entry is free.
        StringHandle nextFree = 0;
    };

    Entry& Find(StringHandle handle) {
        if (handle >= entries.size() || entries[handle].references == 0) {
            RaiseRuntimeError(RuntimeErrorCode::InvalidAddress);
        }
        return entries[handle];
    }

    void Grow();

    std::vector<Entry> entries;
    StringHandle firstFree = 0;
};
