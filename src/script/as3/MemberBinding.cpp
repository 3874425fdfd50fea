/*
 * Answers how a member name on a typed object binds, from two sources. For player classes, fixed
 * name tables say whether a member binds at compile time; for classes compiled here, the holder's
 * member record is paired with the trait that carries its real namespace, kind and constness. The
 * second part climbs the base classes through the hierarchy records in CAs3Tables and stops where
 * the player's own classes begin. That same climb tells which player class a compiled class
 * finally rests on, and so whether it is a Proxy with its own getProperty.
 */
#include "script/as3/MemberBinding.h"

#include "script/abc/AbcOpcodes.h"
#include "script/abc/AbcTraits.h"
#include "script/as3/As3Tables.h"
#include "script/as3/SymbolHolder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <initializer_list>
#include <string_view>

namespace {

using Names = std::initializer_list<std::string_view>;

// Two overloads are needed because a named array does not convert to an initializer_list: this one
// takes the lists written inline, the template takes the shared tables. Both compare whole names,
// case included.
bool In(Names names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }
template <std::size_t N>
bool In(const std::string_view (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Serves DisplayObject and Shape. It is not a subset of the Sprite table: "scenes" is listed here
// but not there, so the lists cannot be merged without changing which members bind.
const std::string_view kDisplayObject[] = {"accessibilityProperties", "alpha", "blendMode", "cacheAsBitmap", "filters",
                                  "height", "hitArea", "loaderInfo", "mask", "mouseChildren", "mouseEnabled",
                                  "mouseX", "mouseY", "name", "numChildren", "opaqueBackground", "parent",
                                  "prototype", "root", "rotation", "scale9Grid", "scaleX", "scaleY", "scenes",
                                  "scrollRect", "stage", "transform", "visible", "width", "x", "y"};
const std::string_view kSprite[] = {"accessibilityImplementation", "accessibilityProperties", "alpha", "blendMode",
                           "buttonMode", "cacheAsBitmap", "contextMenu", "doubleClickEnabled", "dropTarget",
                           "filters", "focusRect", "graphics", "height", "hitArea", "loaderInfo", "mask",
                           "mouseChildren", "mouseEnabled", "mouseX", "mouseY", "name", "numChildren",
                           "opaqueBackground", "parent", "prototype", "root", "rotation", "scale9Grid", "scaleX",
                           "scaleY", "scrollRect", "soundTransform", "stage", "tabChildren", "tabEnabled",
                           "tabIndex", "textSnapshot", "transform", "useHandCursor", "visible", "width", "x", "y"};
// Checked in addition to the Sprite table, so a MovieClip binds "width" through that one and
// "currentFrame" through this one.
const std::string_view kMovieClipOwn[] = {"currentFrame", "currentLabel", "currentLabels", "currentScene", "enabled",
                                 "framesLoaded", "scenes", "totalFrames", "trackAsMenu"};
const std::string_view kErrorMembers[] = {"errorID", "message", "name", "prototype"};
const std::string_view kEventSpecial[] = {"constructor", "currentTarget", "prototype", "target"};

// The package decides which names count: "IOError" qualifies only in flash.errors and "TypeError"
// only in the unnamed package. The same class name in another package is not an error class.
bool IsErrorClass(const std::string& package, const std::string& name) {
    if (package.empty())
        return In({"ArgumentError", "DefinitionError", "Error", "EvalError", "RangeError", "ReferenceError",
                   "SecurityError", "SyntaxError", "TypeError", "URIError", "VerifyError"},
                  name);
    return package == "flash.errors" &&
           In({"EOFError", "IOError", "IllegalOperationError", "InvalidSWFError", "MemoryError",
               "ScriptTimeoutError", "StackOverflowError"},
              name);
}

}  // namespace

// The first class or package that fits gives the final answer, and base classes are not consulted:
// each table must itself list the inherited members that should bind. For example, "buttonMode"
// binds on a Sprite but not on a Shape, and "graphics" binds on both.
bool IsCompileTimeMember(const std::string& package, const std::string& c, const std::string& m, bool objectIsName) {
    if (IsErrorClass(package, c)) return In(kErrorMembers, m);
    if (package == "flash.events") {
        // The special names bind when the object is a plain name; any other
        // object reaches them through a member typed Object.
        if (c == "Event") return In({"bubbles", "cancelable", "eventPhase", "type"}, m) || (In(kEventSpecial, m) && objectIsName);
        if (c == "FullScreenEvent")
            return In({"bubbles", "cancelable", "eventPhase", "fullScreen", "type"}, m) ||
                   (In(kEventSpecial, m) && objectIsName);
        if (c == "NetStatusEvent") return m == "info" && objectIsName;
        return false;
    }
    if (package.empty()) {
        if (c == "Array")
            return In({"length", "prototype", "concat", "every", "filter", "forEach", "indexOf", "join",
                       "lastIndexOf", "map", "pop", "push", "reverse", "shift", "slice", "some", "sort", "sortOn",
                       "splice", "toLocaleString", "toString", "unshift"},
                      m);
        if (c == "Date")
            return In({"date", "dateUTC", "day", "dayUTC", "fullYear", "fullYearUTC", "hours", "hoursUTC",
                       "milliseconds", "millisecondsUTC", "minutes", "minutesUTC", "month", "monthUTC", "prototype",
                       "seconds", "secondsUTC", "time", "timezoneOffset"},
                      m);
        if (c == "Function") return In({"length", "prototype"}, m);
        if (c == "RegExp")
            return In({"dotall", "extended", "global", "ignoreCase", "lastIndex", "multiline", "prototype", "source"},
                      m);
        if (c == "Object") return In({"prototype", "constructor"}, m) && objectIsName;
        return false;
    }
    if (package == "flash.utils" && c == "Dictionary") return m == "prototype";
    if (package == "flash.net" && c == "URLVariables") return m == "prototype";
    if (package == "flash.external" && c == "ExternalInterface") return In({"available", "objectID"}, m);
    if (package == "flash.media" && c == "ID3Info")
        return In({"album", "artist", "comment", "genre", "prototype", "songName", "track", "year"}, m);
    if (package == "flash.text" && c == "StyleSheet") return In({"prototype", "styleNames"}, m);
    if (package == "flash.display") {
        if (c == "DisplayObject") return In(kDisplayObject, m);
        if (c == "Shape") return m == "graphics" || In(kDisplayObject, m);
        if (c == "Sprite") return In(kSprite, m);
        if (c == "MovieClip") return In(kSprite, m) || In(kMovieClipOwn, m);
    }
    return false;
}

namespace {

// Bounds the climbs through base classes, so a chain of records that loops back on itself ends as
// "not found" instead of running forever.
constexpr int kMaxBaseSteps = 100;

// Steps to the next base compiled here. Null means the climb is over: there is no base record, the
// base is the player's, or its holder is not a CSymbolHolder.
const CSymbolHolder* BaseHolder(const CAs3Tables& tables, const CSymbolHolder& holder) {
    const CClassHierarchy* record = holder.m_pClassHierarchy;
    const CClassHierarchy* base = record ? tables.GetBaseRecord(*record) : nullptr;
    if (!base || base->m_bBuiltIn) return nullptr;
    return dynamic_cast<const CSymbolHolder*>(base->m_pHolder);
}

// The trait of the member in the holder's own class, none when it has none.
const CMemberInfoAS3* OwnTrait(const CSymbolHolder& holder, const CClassVariable& member) {
    // Slot 0 holds the instance traits and slot 1 the class traits, where static members live. The
    // comparison with slot 1 below relies on this order to search only the list that fits the
    // member's static flag.
    const CTraitsAS3* lists[] = {holder.GetInstanceTraitsCount() ? holder.GetInstanceTraits(0) : nullptr,
                                 holder.GetClassTraitsCount() ? holder.GetClassTraits(0) : nullptr};
    const bool custom = member.m_bCustomNamespace != 0;
    for (const CTraitsAS3* traits : lists) {
        if (!traits) continue;
        if ((traits == lists[1]) != (member.m_bStatic != 0)) continue;
        for (const CMemberInfoAS3* trait : traits->m_Traits) {
            if (!trait || trait->m_Name.m_strName != member.m_strMemberName) continue;
            const CNamespaceAS3& ns = trait->m_Name.m_Namespace;
            // A class may declare the same name both normally and in a custom namespace. The kind
            // has to agree first, and for a custom namespace the URI too, or the trait of the
            // other declaration could be returned.
            if ((ns.m_nKind == abc::NS_NAMESPACE) != custom) continue;
            if (custom && ns.m_strName != member.m_strNamespaceUri) continue;
            return trait;
        }
    }
    return nullptr;
}

}  // namespace

// Every failure returns before `out` is touched, so the caller's earlier contents survive a false
// result. Interfaces and constructors never bind this way.
bool FindBoundMember(const CAs3Tables& tables, const CSymbolHolder& holder, const Cfunction_general* scope,
                     const std::string& name, CBoundMember& out) {
    const CClassHierarchy* record = holder.m_pClassHierarchy;
    if (!record || holder.IsInterface()) return false;
    const CClassVariable* member =
        holder.FindClassMember(scope, record->m_strPackage, record->m_strClassName, name, false);
    if (!member || member->m_bConstructor) return false;
    // The trait lives in the nearest class that declares the member.
    const CSymbolHolder* at = &holder;
    const CMemberInfoAS3* trait = nullptr;
    // If A extends B, B extends Sprite and B declares the member, step 0 finds nothing in A and
    // step 1 finds the trait in B. If B lacks it as well, BaseHolder returns null at the player's
    // Sprite and the search fails.
    for (int step = 0; at && step < kMaxBaseSteps && !trait; ++step) {
        trait = OwnTrait(*at, *member);
        if (!trait) at = BaseHolder(tables, *at);
    }
    if (!trait) return false;
    // Clearing everything first matters because the branches below may leave the type empty, for a
    // method or for a setter without parameters; an old type would otherwise remain.
    out = CBoundMember{};
    out.member = member;
    out.nsName = trait->m_Name.m_Namespace.m_strName;
    out.nsKind = trait->m_Name.m_Namespace.m_nKind;
    out.isStatic = member->m_bStatic != 0;
    out.isConst = trait->m_nTraitKind == abc::TRAIT_CONST;
    // The getter is asked before the setter, so a member flagged as both takes its type from the
    // getter's return type.
    if (member->m_bGetter) {
        member->GetReturnType(out.type);
        member->GetReturnTypePackage(out.typePackage);
    } else if (member->m_bSetter) {
        if (member->GetParameterCount() > 0) {
            member->GetParameterType(0, out.type);
            member->GetParameterTypePackage(0, out.typePackage);
        }
    } else if (!member->m_bFunction) {
        out.type = member->m_strTypeName;
        out.typePackage = member->m_strTypePackage;
    }
    return true;
}

// Both outputs may be written even when the result is false, so callers must test the result
// before using them.
bool FirstPlayerBase(const CAs3Tables& tables, const CSymbolHolder& holder, std::string& package,
                     std::string& className) {
    const CSymbolHolder* at = &holder;
    for (int step = 0; at && step < kMaxBaseSteps; ++step) {
        const CClassHierarchy* record = at->m_pClassHierarchy;
        if (!record) return false;
        const CClassHierarchy* base = tables.GetBaseRecord(*record);
        // The climb ends at the first base that has no holder to continue from. Its name comes
        // from the base's record if there is one, otherwise from what the derived class declares;
        // with no base named at all, the answer is the unnamed package and "Object".
        if (!base || base->m_bBuiltIn || !base->m_pHolder) {
            package = base ? base->m_strPackage : record->m_strBasePackage;
            className = base ? base->m_strClassName : record->m_strBaseClassName;
            if (className.empty()) className = "Object";
            // A base without a record of its own may be a class this block
            // does not know; only the player's packages are trusted.
            return (base && base->m_bBuiltIn) || package.empty() || package.rfind("flash.", 0) == 0;
        }
        at = dynamic_cast<const CSymbolHolder*>(base->m_pHolder);
    }
    return false;
}

// The Proxy may lie several compiled classes up, since FirstPlayerBase skips those. The
// getProperty lookup starts from the holder's own class and passes no function scope.
bool IsOverriddenProxy(const CAs3Tables& tables, const CSymbolHolder& holder) {
    std::string package, className;
    if (!FirstPlayerBase(tables, holder, package, className)) return false;
    if (package != "flash.utils" || className != "Proxy") return false;
    const CClassHierarchy* record = holder.m_pClassHierarchy;
    return record && holder.FindClassMember(nullptr, record->m_strPackage, record->m_strClassName, "getProperty", false);
}
