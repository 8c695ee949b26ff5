// Helpers the clients use to name, list and read the fields of their result
// records through tables of member pointers.
#pragma once

#include "platform/XmlDocument.h"

#include <array>
#include <string>
#include <string_view>

// Appends "&name=value" to a query; an empty value adds nothing.
inline void AddParam(std::string& query, const char* name, const std::string& value)
{
    if (value.empty())
        return;
    query += '&';
    query += name;
    query += '=';
    query += value;
}

template <class Info>
struct FieldDef {
    std::string Info::*member;
    const char* defaultName;
};

template <class Info, size_t N>
void FillDefaultNames(Info& names, const std::array<FieldDef<Info>, N>& defs)
{
    for (const auto& d : defs)
        if ((names.*d.member).empty())
            names.*d.member = d.defaultName;
}

// The element names of the fields, in the given order, joined by ",".
template <class Info, size_t N>
std::string JoinNames(const Info& names, const std::array<std::string Info::*, N>& order)
{
    std::string out;
    for (size_t i = 0; i < N; ++i) {
        if (i)
            out += ',';
        out += names.*order[i];
    }
    return out;
}

// Reads each listed field from the child of `entry` named in `names`.
template <class Info, size_t N>
bool ReadFields(const platform::XmlNode& entry, const Info& names, Info& out,
                const std::array<std::string Info::*, N>& fields)
{
    for (auto member : fields)
        if (!entry.child(names.*member).text(out.*member))
            return false;
    return true;
}

// Fills the cleared items from the children of the root's `listName` child, up to the
// capacity, with readEntry(entry, item). When totalResults is set, the
// root's "total_results" text goes into that field of every filled entry.
template <class Info, size_t Cap, class ReadEntry>
bool ReadEntries(const platform::XmlNode& root, std::string_view listName, std::array<Info, Cap>& items,
                 std::string Info::*totalResults, ReadEntry readEntry)
{
    std::string total;
    if (totalResults && !root.child("total_results").text(total))
        return false;
    const auto entries = root.child(listName).children();
    for (size_t i = 0; i < entries.size() && i < Cap; ++i) {
        if (!readEntry(entries[i], items[i]))
            return false;
        if (totalResults)
            items[i].*totalResults = total;
    }
    return true;
}
