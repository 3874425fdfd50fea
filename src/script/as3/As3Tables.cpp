/*
 * Stores the ActionScript 3 records of a document and answers lookup, inheritance and output-order
 * questions about them. The lists own their objects through unique pointers, while the two name
 * maps keep plain pointers to the same hierarchy records, so a found pointer is good until its
 * record is replaced or Reset runs. The built-in player classes share the hierarchy list with the
 * document's own classes and are told apart by m_bBuiltIn; BuildBuiltinClassHierarchy puts them in
 * front. The walks up the base classes stop after 100 steps, so a cyclic declaration cannot hang
 * them. GetBuiltinAncestors does not use the records: it reads a fixed table of its own.
 */
#include "script/as3/As3Tables.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>

#include "common/Path.h"
#include "model/action/PlayerClassCatalogue.h"
#include "script/abc/AbcTraits.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/PackageFile.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"

CAs3Tables::CAs3Tables() = default;

CAs3Tables::~CAs3Tables() { Reset(); }

void CAs3Tables::Reset() {
    // Holders point at hierarchy records and package files; drop them first.
    m_Holders.clear();
    // These are the ABC model objects handed out by Make. Their raw pointers sit in trait and
    // method lists elsewhere, so whatever still holds one must not use it after this line.
    m_Records.clear();
    m_ClassHierarchy.clear();
    // The maps hold plain pointers into the list cleared just above, so a name looked up between
    // these lines would yield a destroyed record.
    m_ClassByName.clear();
    m_ClassByQualifiedName.clear();
    m_UserClassNames.clear();
    m_Packages.clear();
    m_NamespaceUris.clear();
    m_EmbeddedAssets.clear();
    m_SymbolShapes.clear();
    // Numbering starts again at 0, so the next script made is called script0. The document class,
    // the SWF version and the trace setting are not reset and carry over.
    m_nScriptCount = 0;
}

// The key is package, dot, class name, and the dot stays for an empty package: class Main at the
// top level is stored under ".Main". Get and Set must build the key the same way.
CAbcSymbolShape* CAs3Tables::GetSymbolShape(const std::string& package, const std::string& className) const {
    auto found = m_SymbolShapes.find(package + "." + className);
    return found == m_SymbolShapes.end() ? nullptr : found->second;
}

// A second shape for the same key replaces the first, and the pointer is stored as given without
// taking ownership.
void CAs3Tables::SetSymbolShape(const std::string& package, const std::string& className, CAbcSymbolShape* shape) {
    m_SymbolShapes[package + "." + className] = shape;
}

// Shares the map of the class shapes. The slash keeps the two kinds apart, since a class name
// cannot contain one: method run of app.Main has the key "app.Main/run".
CAbcSymbolShape* CAs3Tables::GetMethodFilterShape(const std::string& package, const std::string& className,
                                                  const std::string& method) const {
    return GetSymbolShape(package, className + "/" + method);
}

void CAs3Tables::SetMethodFilterShape(const std::string& package, const std::string& className,
                                      const std::string& method, CAbcSymbolShape* shape) {
    SetSymbolShape(package, className + "/" + method, shape);
}

// Compares the whole list of name parts, so an empty list matches the package without a name and a
// parent package does not match its child.
CPackageAS3* CAs3Tables::FindPackageAS3(const std::vector<std::string>& parts) const {
    for (const auto& package : m_Packages)
        if (package->m_NameParts == parts) return package.get();
    return nullptr;
}

CPackageAS3* CAs3Tables::FindPackageAS3(const std::string& dottedName) const {
    // The import record is a temporary, made just for its SplitName, so that a dotted name is cut
    // up in the same way as an import. An empty name skips the split and leaves no parts, which
    // finds the top-level package.
    CPackageImport name(dottedName, std::string(), 0);
    std::vector<std::string> parts;
    if (!dottedName.empty()) name.SplitName(parts);
    return FindPackageAS3(parts);
}

// Ownership passes to the list. The returned pointer survives later additions, because a growing
// vector moves the unique pointers and not the packages behind them. No check is made for a
// package of the same name; FindPackageAS3 returns the earlier one.
CPackageAS3* CAs3Tables::AddPackageAS3(std::unique_ptr<CPackageAS3> package) {
    m_Packages.push_back(std::move(package));
    return m_Packages.back().get();
}

CSymbolHolder* CAs3Tables::AddSymbolHolder(std::unique_ptr<CSymbolHolder> holder) {
    // The back pointer has to be set on entry: code that is given just a holder, such as
    // BuildMethodSignature, reaches the other holders through it.
    holder->m_pTables = this;
    m_Holders.push_back(std::move(holder));
    return m_Holders.back().get();
}

CSymbolHolder* CAs3Tables::FindSymbolHolder(const std::string& package, const std::string& className) const {
    for (const auto& holder : m_Holders) {
        const CClassHierarchy* record = holder->m_pClassHierarchy;
        // A holder without a hierarchy record has no name to compare and is passed over. Classes
        // declared after a package block are asked for with the package name "private".
        if (record && record->m_strClassName == className && record->m_strPackage == package) return holder.get();
    }
    return nullptr;
}

namespace {

// Two classes called Button in packages a and b share the plain key "Button", where the later one
// wins, but keep their own entries "a.Button" and "b.Button" in the qualified map.
void EnterInMaps(CClassHierarchy* record, std::map<std::string, CClassHierarchy*>& byName,
                 std::map<std::string, CClassHierarchy*>& byQualifiedName) {
    byName[record->m_strClassName] = record;
    byQualifiedName[record->m_strPackage + "." + record->m_strClassName] = record;
}

// One base class with the player classes directly under it. The rows together must hold
// kBuiltinClassCount classes (1 + 21 + 4 + 2 + 3 + 1 + 1 + 12 + 3 + 2 + 8 = 58); a class added
// here without raising the constant would upset the test for a table already built.
struct BuiltinRow {
    const char* base;
    const char* basePackage;
    std::initializer_list<std::pair<const char*, const char*>> classes;  // class, package
};

// In table order; within a row the classes take the positions as listed.
const BuiltinRow kBuiltinRows[] = {
    {"", "", {{"EventDispatcher", "flash.events"}}},
    {"EventDispatcher", "flash.events",
     {{"DisplayObject", "flash.display"}, {"LoaderInfo", "flash.display"}, {"Microphone", "flash.media"},
      {"SoundChannel", "flash.media"}, {"Camera", "flash.media"}, {"Sound", "flash.media"},
      {"NetConnection", "flash.net"}, {"FileReference", "flash.net"}, {"FileReferenceList", "flash.net"},
      {"LocalConnection", "flash.net"}, {"NetStream", "flash.net"}, {"SharedObject", "flash.net"},
      {"Socket", "flash.net"}, {"URLLoader", "flash.net"}, {"URLStream", "flash.net"},
      {"URLVariables", "flash.net"}, {"PrintJob", "flash.printing"}, {"StyleSheet", "flash.text"},
      {"ContextMenu", "flash.ui"}, {"ContextMenuItem", "flash.ui"}, {"Timer", "flash.utils"}}},
    {"DisplayObject", "flash.display",
     {{"InteractiveObject", "flash.display"}, {"Bitmap", "flash.display"}, {"Shape", "flash.display"},
      {"Video", "flash.media"}}},
    {"InteractiveObject", "flash.display", {{"DisplayObjectContainer", "flash.display"}, {"SimpleButton", "flash.display"}}},
    {"DisplayObjectContainer", "flash.display",
     {{"Sprite", "flash.display"}, {"Loader", "flash.display"}, {"Stage", "flash.display"}}},
    {"Sprite", "flash.display", {{"MovieClip", "flash.display"}}},
    {"XMLNode", "flash.xml", {{"XMLDocument", "flash.xml"}}},
    {"Event", "flash.events",
     {{"ActivityEvent", "flash.events"}, {"ContextMenuEvent", "flash.events"}, {"FocusEvent", "flash.events"},
      {"HTTPStatusEvent", "flash.events"}, {"KeyboardEvent", "flash.events"}, {"TimerEvent", "flash.events"},
      {"SyncEvent", "flash.events"}, {"StatusEvent", "flash.events"}, {"ProgressEvent", "flash.events"},
      {"NetStatusEvent", "flash.events"}, {"MouseEvent", "flash.events"}, {"TextEvent", "flash.events"}}},
    {"TextEvent", "flash.events",
     {{"DataEvent", "flash.events"}, {"ErrorEvent", "flash.events"}, {"IMEEvent", "flash.events"}}},
    {"ErrorEvent", "flash.events", {{"IOErrorEvent", "flash.events"}, {"SecurityErrorEvent", "flash.events"}}},
    {"BitmapFilter", "flash.filters",
     {{"BevelFilter", "flash.filters"}, {"DropShadowFilter", "flash.filters"}, {"ConvolutionFilter", "flash.filters"},
      {"GlowFilter", "flash.filters"}, {"BlurFilter", "flash.filters"}, {"ColorMatrixFilter", "flash.filters"},
      {"GradientBevelFilter", "flash.filters"}, {"GradientGlowFilter", "flash.filters"}}},
};

}  // namespace

// The record must not be null, since its names are read at once for the maps.
CClassHierarchy* CAs3Tables::AddClassHierarchy(std::unique_ptr<CClassHierarchy> record) {
    m_ClassHierarchy.push_back(std::move(record));
    CClassHierarchy* added = m_ClassHierarchy.back().get();
    EnterInMaps(added, m_ClassByName, m_ClassByQualifiedName);
    return added;
}

CClassHierarchy* CAs3Tables::SetClassHierarchyAt(size_t position, std::unique_ptr<CClassHierarchy> record) {
    // Growing the list leaves null entries between the old end and the new position. That is why
    // the scans over this list test a record before reading it.
    if (m_ClassHierarchy.size() <= position) m_ClassHierarchy.resize(position + 1);
    m_ClassHierarchy[position] = std::move(record);
    CClassHierarchy* stored = m_ClassHierarchy[position].get();
    EnterInMaps(stored, m_ClassByName, m_ClassByQualifiedName);
    return stored;
}

void CAs3Tables::BuildBuiltinClassHierarchy() {
    // Makes a second call harmless: a list of at least 58 entries whose first one is built in
    // already carries the table.
    if (m_ClassHierarchy.size() >= kBuiltinClassCount && m_ClassHierarchy.front() &&
        m_ClassHierarchy.front()->m_bBuiltIn)
        return;
    // Records made before the table keep their order behind it; the maps
    // are entered again so that they still win over a player class of
    // their name.
    std::vector<std::unique_ptr<CClassHierarchy>> earlier = std::move(m_ClassHierarchy);
    // A moved-from vector is valid but its content is not specified, so it is cleared before the
    // table is stored from position 0. The records themselves do not move in memory, and pointers
    // to them stay good.
    m_ClassHierarchy.clear();
    m_ClassByName.clear();
    m_ClassByQualifiedName.clear();
    size_t position = 0;
    for (const BuiltinRow& row : kBuiltinRows)
        for (const auto& [name, package] : row.classes) {
            // Player classes have no holder, hence the null first argument. Searches by holder and
            // the waves of OrderOutputClasses rely on a holder to recognise a compiled class.
            auto record = std::make_unique<CClassHierarchy>(nullptr, name, package, row.base, row.basePackage);
            record->m_bBuiltIn = 1;
            SetClassHierarchyAt(position++, std::move(record));
        }
    // Null gaps are dropped here, so an earlier record may end up closer to its neighbours than
    // before; the relative order is kept.
    for (auto& record : earlier)
        if (record) AddClassHierarchy(std::move(record));
}

bool CAs3Tables::IsClassDerivedFrom(const std::string& name, const std::string& base) const {
    if (name == base || ImplementsInterface(name, base)) return true;
    std::string current = name;
    // For MovieClip and DisplayObject the bases read are Sprite, DisplayObjectContainer,
    // InteractiveObject and then DisplayObject, a match in the fourth step. The target is compared
    // before the walk moves on, so a base that has no record of its own is still recognised.
    for (int step = 0; step < 100; ++step) {
        auto found = m_ClassByName.find(current);
        if (found == m_ClassByName.end()) return false;
        if (found->second->m_strBaseClassName == base) return true;
        current = found->second->m_strBaseClassName;
        if (current.empty()) return false;
    }
    return false;
}

bool CAs3Tables::IsClassDerivedFromQualified(const std::string& name, const std::string& package,
                                             const std::string& targetName, const std::string& targetPackage) const {
    if (name == targetName && package == targetPackage) return true;
    std::string current = name, currentPackage = package;
    for (int step = 0; step < 100; ++step) {
        // Searches the list and not the qualified map, so with two records of one name and package
        // the earlier one decides, while the map would give the later.
        const auto found = std::find_if(m_ClassHierarchy.begin(), m_ClassHierarchy.end(), [&](const auto& record) {
            return record && record->m_strClassName == current && record->m_strPackage == currentPackage;
        });
        if (found == m_ClassHierarchy.end()) return false;
        const CClassHierarchy& record = **found;
        // The base is compared as a name and package pair before its record is looked for; a base
        // known by name alone can therefore match.
        if (record.m_strBaseClassName == targetName && record.m_strBasePackage == targetPackage) return true;
        if (record.m_strBaseClassName.empty()) return false;
        current = record.m_strBaseClassName;
        currentPackage = record.m_strBasePackage;
    }
    return false;
}

bool CAs3Tables::ImplementsInterface(const std::string& className, const std::string& interfaceName) const {
    // Interfaces that extend each other in a ring must not recurse for ever.
    std::set<std::string> seen;
    const std::function<bool(const std::string&)> implements = [&](const std::string& name) {
        // A name seen before ends this branch with false and not the whole search, so the
        // remaining interfaces are still tried.
        if (!seen.insert(name).second) return false;
        auto found = m_ClassByName.find(name);
        if (found == m_ClassByName.end()) return false;
        const std::vector<std::string>& interfaces = found->second->m_InterfaceNames;
        // Goes depth first through the interfaces an interface extends. If a class implements IB
        // and IB extends IA, asking for IA fails on IB itself and succeeds one level down.
        for (const std::string& each : interfaces)
            if (each == interfaceName || implements(each)) return true;
        auto target = m_ClassByName.find(interfaceName);
        if (target == m_ClassByName.end()) return false;
        for (const std::string& each : interfaces)
            for (const std::string& extended : target->second->m_InterfaceNames)
                if (each == extended) return true;
        return false;
    };
    return implements(className);
}

void CAs3Tables::CollectUserClassNames(const std::string& documentFolder,
                                       const std::vector<std::string>& sharedClassPaths) {
    m_UserClassNames.clear();
    const std::string folder = RemoveTrailingSeparator(documentFolder);
    // An unsaved document has no folder, and then the shared class paths are not listed either.
    if (folder.empty()) return;
    std::vector<std::string> folders{folder};
    // The document's folder comes first in the list. A title found in several folders is entered
    // once for each; IsUserClassName just asks whether it occurs.
    folders.insert(folders.end(), sharedClassPaths.begin(), sharedClassPaths.end());
    for (const std::string& each : folders)
        for (std::string& title : ListClassFileTitles(each)) m_UserClassNames.push_back(std::move(title));
}

bool CAs3Tables::IsUserClassName(const std::string& name) const {
    return std::find(m_UserClassNames.begin(), m_UserClassNames.end(), name) != m_UserClassNames.end();
}

bool CAs3Tables::PackageHasClass(const std::string& package, const std::string& className) const {
    for (const auto& each : m_Packages)
        if (each->m_Name == package && each->HasClass(className)) return true;
    return false;
}

// Runs from the back so that the newest record of a holder wins over an older one.
CClassHierarchy* CAs3Tables::FindClassHierarchy(const CAbcHolder* holder) const {
    for (auto it = m_ClassHierarchy.rbegin(); it != m_ClassHierarchy.rend(); ++it)
        if (*it && (*it)->m_pHolder == holder) return it->get();
    return nullptr;
}

CClassHierarchy* CAs3Tables::FindClassHierarchy(const std::string& package, const std::string& className) const {
    // Skipping the built-in records means that a base such as flash.display.Sprite gives null
    // here, which callers take as the end of the document's own classes.
    for (const auto& record : m_ClassHierarchy)
        if (record && !record->m_bBuiltIn && record->m_strClassName == className && record->m_strPackage == package) return record.get();
    return nullptr;
}

const CClassHierarchy* CAs3Tables::GetBaseRecord(const CClassHierarchy& record) const {
    // A direct link is preferred; the lookup by name serves records whose base was never linked. A
    // player class as base yields null either way unless it was linked.
    if (record.m_pBase) return record.m_pBase;
    if (record.m_strBaseClassName.empty()) return nullptr;
    return FindClassHierarchy(record.m_strBasePackage, record.m_strBaseClassName);
}

bool CAs3Tables::GetBaseClass(const std::string& package, const std::string& className, std::string& basePackage,
                              std::string& baseClass) const {
    const CClassHierarchy* record = FindClassHierarchy(package, className);
    // On false the two out strings keep what they held, so the caller must test the result before
    // reading them.
    if (!record) return false;
    basePackage = record->m_strBasePackage;
    baseClass = record->m_strBaseClassName;
    return true;
}

void CAs3Tables::GetPlayerMemberType(const std::string& className, const std::string& package,
                                     const std::string& member, std::string& type, std::string& typePackage) const {
    std::string current = className, currentPackage = package;
    for (int step = 1; step <= 100; ++step) {
        // The first step asks about the class itself, and each later one moves to the base before
        // asking again. A class without a qualified record can therefore still be answered for in
        // step 1.
        if (step > 1) {
            const auto found = m_ClassByQualifiedName.find(currentPackage + "." + current);
            // The end of the chain was reached without an answer, so both strings are emptied,
            // which leaves the expression untyped.
            if (found == m_ClassByQualifiedName.end() || !found->second || found->second->m_strBaseClassName.empty()) {
                type.clear();
                typePackage.clear();
                return;
            }
            current = found->second->m_strBaseClassName;
            currentPackage = found->second->m_strBasePackage;
        }
        // Answers go into fresh locals, so that whatever an undecided step writes does not reach
        // the caller's strings.
        std::string t, p;
        if (player_classes::DecideMember(currentPackage, current, member, t, p) != player_classes::MemberAnswer::AskBase) {
            type = t;
            typePackage = p;
            return;
        }
    }
}

std::vector<const CClassHierarchy*> CAs3Tables::OrderOutputClasses() const {
    // The script classes a class may extend without a package.
    static const char* const kScriptBases[] = {
        "ArgumentError", "arguments", "Array", "Class", "DefinitionError", "Error", "EvalError", "Function", "Object",
        "RangeError", "ReferenceError", "RegExp", "SecurityError", "SyntaxError", "TypeError", "URIError",
        "VerifyError"};
    // The player classes, one pass each, in this order.
    static const std::pair<const char*, const char*> kPlayerBases[] = {
        {"EventDispatcher", "flash.events"}, {"DisplayObject", "flash.display"}, {"LoaderInfo", "flash.display"},
        {"URLLoader", "flash.net"}, {"NetConnection", "flash.net"}, {"FileReference", "flash.net"},
        {"FileReferenceList", "flash.net"}, {"NetStream", "flash.net"}, {"LocalConnection", "flash.net"},
        {"SharedObject", "flash.net"}, {"Socket", "flash.net"}, {"URLVariables", "flash.net"},
        {"StyleSheet", "flash.text"}, {"ContextMenu", "flash.ui"}, {"ContextMenuItem", "flash.ui"},
        {"Timer", "flash.utils"}, {"Microphone", "flash.media"}, {"SoundChannel", "flash.media"},
        {"Sound", "flash.media"}, {"Camera", "flash.media"}, {"InteractiveObject", "flash.display"},
        {"Video", "flash.media"}, {"Bitmap", "flash.display"}, {"Shape", "flash.display"},
        {"DisplayObjectContainer", "flash.display"}, {"SimpleButton", "flash.display"}, {"TextField", "flash.text"},
        {"Sprite", "flash.display"}, {"Stage", "flash.display"}, {"Loader", "flash.display"},
        {"MovieClip", "flash.display"}};

    std::vector<const CClassHierarchy*> out;
    std::set<const CClassHierarchy*> placed;
    // Puts a record in the output at most once, followed at once by the helper classes of its
    // file. A helper placed this way is in the set too, so a later pass does not take it again.
    const auto place = [&](const CClassHierarchy* record) {
        if (!placed.insert(record).second) return;
        out.push_back(record);
        for (const CClassHierarchy* attached : record->m_PrivateClasses)
            if (placed.insert(attached).second) out.push_back(attached);
    };
    // One sweep over the hierarchy list in its own order, placing each record not yet placed that
    // the test accepts. Since placed records are skipped, an earlier pass has priority over a
    // later one.
    const auto pass = [&](const auto& takes) {
        // The player-class records are known, never written.
        for (const auto& record : m_ClassHierarchy)
            if (record && !record->m_bBuiltIn && !placed.count(record.get()) && takes(*record)) place(record.get());
    };
    // Each wave places the subclasses of the records the last one placed.
    const auto waves = [&] {
        // The range from..end holds the last wave. With A over Sprite, B over A and C over B, A is
        // placed by the player passes, the first wave adds B, the second C, and the third finds
        // nothing new and ends the loop.
        size_t from = 0, end = out.size();
        for (int wave = 0; wave < 100 && from < end; ++wave) {
            for (size_t i = from; i < end; ++i) {
                // The pointer is copied out because the pass below appends to the same vector and
                // may move its storage.
                const CClassHierarchy* parent = out[i];
                pass([&](const CClassHierarchy& r) {
                    return r.m_pHolder && r.m_strBaseClassName == parent->m_strClassName &&
                           r.m_strBasePackage == parent->m_strPackage;
                });
            }
            from = end;
            end = out.size();
        }
    };
    // No class holder here marks classes to go before all others, so the
    // order starts with the classes without a base.
    pass([](const CClassHierarchy& r) { return r.m_strBaseClassName.empty() && r.m_strBasePackage.empty(); });
    // Bases without a package. Vector counts as a script class from SWF version 10 on; below that
    // a class over it is not placed by this pass.
    pass([this](const CClassHierarchy& r) {
        if (!r.m_strBasePackage.empty()) return false;
        if (r.m_strBaseClassName == "Vector") return m_nSwfVersion >= 10;
        return std::find(std::begin(kScriptBases), std::end(kScriptBases), r.m_strBaseClassName) !=
               std::end(kScriptBases);
    });
    // A lambda takes the pair, not its bindings: older compilers capture no
    // structured binding.
    for (const auto& base : kPlayerBases)
        pass([&base](const CClassHierarchy& r) {
            return r.m_strBaseClassName == base.first && r.m_strBasePackage == base.second;
        });
    // Takes what the fixed list left over, for example a class that extends flash.events.Event. It
    // has to run after the listed bases, or it would take their subclasses too and lose the order
    // among them.
    pass([](const CClassHierarchy& r) { return r.m_strBasePackage.rfind("flash.", 0) == 0; });
    waves();
    return out;
}

std::vector<std::pair<std::string, std::string>> CAs3Tables::GetBuiltinAncestors(const std::string& package,
                                                                               const std::string& className) const {
    std::vector<std::string> packages, names;
    ::GetBuiltinAncestors(packages, names, package, className);
    std::vector<std::pair<std::string, std::string>> chain;
    for (size_t i = 0; i < names.size(); ++i) chain.emplace_back(packages[i], names[i]);
    return chain;
}

bool CAs3Tables::HasHolder(const std::string& package, const std::string& className) const {
    return FindSymbolHolder(package, className) != nullptr;
}

namespace {

// Several classes can share a row when their ancestors are the same. The first row that fits ends
// the search.
struct AncestorRow {
    const char* package;
    std::initializer_list<const char*> classes;
    std::initializer_list<const char*> ancestors;  // "package.Class", root first
};

const AncestorRow kAncestorRows[] = {
    {"flash.display", {"Sprite"},
     {"flash.events.EventDispatcher", "flash.display.DisplayObject", "flash.display.InteractiveObject",
      "flash.display.DisplayObjectContainer"}},
    {"flash.display", {"MovieClip"},
     {"flash.events.EventDispatcher", "flash.display.DisplayObject", "flash.display.InteractiveObject",
      "flash.display.DisplayObjectContainer", "flash.display.Sprite"}},
    {"flash.display", {"SimpleButton"},
     {"flash.events.EventDispatcher", "flash.display.DisplayObject", "flash.display.InteractiveObject"}},
    {"flash.display", {"Loader"},
     {"flash.events.EventDispatcher", "flash.display.DisplayObject", "flash.display.InteractiveObject",
      "flash.display.DisplayObjectContainer"}},
    {"flash.display", {"Shape"}, {"flash.events.EventDispatcher", "flash.display.DisplayObject"}},
    {"flash.text", {"TextField"},
     {"flash.events.EventDispatcher", "flash.display.DisplayObject", "flash.display.InteractiveObject"}},
    {"flash.net", {"URLLoader"}, {"flash.events.EventDispatcher"}},
    {"flash.display", {"Bitmap"}, {"flash.events.EventDispatcher", "flash.display.DisplayObject"}},
    {"flash.filters", {"ColorMatrixFilter", "ConvolutionFilter"}, {"flash.filters.BitmapFilter"}},
    {"flash.utils", {"Timer"}, {"flash.events.EventDispatcher"}},
    {"flash.net", {"URLStream"}, {"flash.events.EventDispatcher"}},
    {"flash.events",
     {"ActivityEvent", "ContextMenuEvent", "FocusEvent", "HTTPStatusEvent", "KeyboardEvent", "MouseEvent",
      "NetStatusEvent", "ProgressEvent", "StatusEvent", "SyncEvent", "TextEvent", "TimerEvent"},
     {"flash.events.Event"}},
    {"flash.events", {"AsyncErrorEvent", "IOErrorEvent", "SecurityErrorEvent"},
     {"flash.events.Event", "flash.events.TextEvent", "flash.events.ErrorEvent"}},
    {"flash.events", {"DataEvent", "ErrorEvent", "IMEEvent"}, {"flash.events.Event", "flash.events.TextEvent"}},
};

}  // namespace

void GetBuiltinAncestors(std::vector<std::string>& packages, std::vector<std::string>& names,
                         const std::string& package, const std::string& className) {
    // For flash.display.Shape the lists gain flash.events and flash.display on one side,
    // EventDispatcher and DisplayObject on the other. The class itself is not included.
    for (const AncestorRow& row : kAncestorRows) {
        if (package != row.package) continue;
        if (std::find_if(row.classes.begin(), row.classes.end(),
                         [&](const char* name) { return className == name; }) == row.classes.end())
            continue;
        std::vector<std::string> rowPackages, rowNames;
        for (const char* ancestor : row.ancestors) {
            std::string full = ancestor;
            // The last dot parts package and class: "flash.events.Event" becomes "flash.events"
            // and "Event".
            size_t dot = full.rfind('.');
            rowPackages.push_back(full.substr(0, dot));
            rowNames.push_back(full.substr(dot + 1));
        }
        // The row is collected first and inserted in one piece, because inserting ancestors one at
        // a time at the front would reverse them.
        packages.insert(packages.begin(), rowPackages.begin(), rowPackages.end());
        names.insert(names.begin(), rowNames.begin(), rowNames.end());
        return;
    }
}
