/*
 * Answers the compiler's questions about classes by linear search through the document's lists;
 * two of the lookups also consult the ActionScript 3 tables when there are any. Inheritance is
 * found by walking from name to name, so no links need resolving beforehand. The lists are matched
 * by exact, case-sensitive name, and a failed search gives false or an empty string.
 */
#include "script/compiler/ScriptDocument.h"

#include "script/abc/AbcTraits.h"

#include <algorithm>

bool SimpleScriptDocument::IsClassDerivedFrom(std::string_view name, std::string_view base) const {
    // The tables know the player classes and the classes compiled so far.
    if (as3Tables && as3Tables->IsClassDerivedFrom(std::string(name), std::string(base))) return true;
    // Base classes and implemented interfaces (and theirs) are all ways to
    // reach `base`. Bounded: a cycle in the names must not hang a compile.
    std::vector<std::string> pending{std::string(name)};
    std::vector<std::string> seen;
    // Each pass takes one name, repeats included, so at most 101 are examined; a base not reached
    // by then counts as unrelated.
    for (int step = 0; step <= 100 && !pending.empty(); ++step) {
        std::string current = std::move(pending.back());
        pending.pop_back();
        if (current == base) return true;
        if (std::find(seen.begin(), seen.end(), current) != seen.end()) continue;
        seen.push_back(current);
        // A name listed in baseClasses is followed through that list alone; the hierarchy records,
        // and so their interfaces, are read just for names it lacks.
        bool found = false;
        for (const auto& [cls, parent] : baseClasses)
            if (cls == current) {
                pending.push_back(parent);
                found = true;
            }
        // The classes and interfaces the ActionScript 3 files declare,
        // helpers included.
        if (!found && as3Tables)
            for (const auto& record : as3Tables->m_ClassHierarchy) {
                if (!record || record->m_strClassName != current) continue;
                pending.insert(pending.end(), record->m_InterfaceNames.begin(), record->m_InterfaceNames.end());
                // Pushed last, so the base class is popped and followed before the interfaces.
                if (!record->m_strBaseClassName.empty()) pending.push_back(record->m_strBaseClassName);
            }
    }
    return false;
}

bool SimpleScriptDocument::IsClassFileName(std::string_view name) const {
    for (const auto& file : classFileNames)
        if (file == name) return true;
    return as3Tables && as3Tables->IsUserClassName(std::string(name));
}

bool ScriptDocument::IsSymbolClassName(std::string_view name) const {
    for (const ScriptLibraryClass& item : GetLibraryClasses()) {
        // For "a.b.Foo" the last dot is at 3 and the name compared starts at 4, "Foo"; without a
        // dot the whole name is compared.
        const size_t dot = item.className.rfind('.');
        if (std::string_view(item.className).substr(dot == std::string::npos ? 0 : dot + 1) == name) return true;
    }
    return false;
}

bool SimpleScriptDocument::HasClassHierarchy(std::string_view name, std::string_view package) const {
    for (const auto& record : classHierarchy)
        if (record.name == name && record.package == package) return true;
    return false;
}

void SimpleScriptDocument::AddClassHierarchy(std::string_view name, std::string_view package,
                                             std::string_view baseName, std::string_view basePackage) {
    // Appends without looking for an equal record; a caller wanting one per class asks
    // HasClassHierarchy first.
    classHierarchy.push_back({std::string(name), std::string(package), std::string(baseName),
                              std::string(basePackage)});
}

std::string SimpleScriptDocument::GetPlayerClassPackage(std::string_view name) const {
    for (const auto& [className, package] : classPackages)
        if (className == name) return package;
    return {};
}
