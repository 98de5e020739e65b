/*
 * Fills the table with the program's constants, joins strings in place or into a new entry, and
 * adds a free entry when none is left.
 */
#include "runtime/StringTable.h"

StringTable::StringTable(const std::vector<ScriptString>& constants) {
    // Entry 0 keeps its reference, so handle 0 passes Find.
    entries.push_back({ScriptString(), 1});
    for (const ScriptString& constant : constants) entries.push_back({constant, 1});
}

StringHandle StringTable::Append(StringHandle head, StringHandle tail) {
    Entry& entry = Find(head);
    if (head && entry.references == 1) {
        StringAppend(entry.text, Get(tail));
        return head;
    }
    // The text is joined before Add, which may move the entries and leave this reference dangling.
    const StringHandle joined = Add(StringConcat(entry.text, Get(tail)));
    Unlock(head);
    return joined;
}

void StringTable::Grow() {
    entries.emplace_back();
    firstFree = static_cast<StringHandle>(entries.size() - 1);
}
