/*
 * Decides which namespaces a name is looked up in and gives each distinct list an index.
 * NamespaceSetContext gathers the class, base and container of the asking code;
 * ResolveNamespaceSet turns that context into an index and registers one mapping for it in the
 * pool. A mapping only remembers its context until AddNamespaces fills the actual set through
 * SetBuilder, with separate lists for class code and timeline code. SetExtraPackages has to run
 * between these stages: after the mappings exist and before instance sets are filled, because they
 * read the package it stores.
 */
#include "script/as3/NamespaceSets.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"

using namespace abc;

namespace {

// Every package timeline code sees without an import, in lookup order.
const char* const kTimelinePackages[] = {
    "adobe.utils",   "flash.accessibility", "flash.desktop", "flash.display",     "flash.errors",
    "flash.events",  "flash.external",      "flash.filters", "flash.geom",        "flash.media",
    "flash.net",     "flash.printing",      "flash.profiler", "flash.sampler",    "flash.system",
    "flash.text",    "flash.text.engine",   "flash.ui",      "flash.utils",       "flash.xml"};

// Guards the entries of the timeline list that instance sets must leave out below version 10.
// Array sets need no such test, as they add the list only from version 10 on.
bool NeedsVersion10(const std::string& package) {
    return package == "flash.desktop" || package == "flash.profiler" || package == "flash.sampler" ||
           package == "flash.text.engine";
}

// Display classes above the main timeline, nearest first.
const char* const kDisplayChain[] = {"flash.display:MovieClip",
                                     "flash.display:Sprite",
                                     "flash.display:DisplayObjectContainer",
                                     "flash.display:InteractiveObject",
                                     "flash.display:DisplayObject",
                                     "flash.events:EventDispatcher",
                                     "Object"};

// Protected namespaces are named with a colon before the class: "flash.display" and "Sprite" give
// "flash.display:Sprite", while an empty package gives just "Object".
std::string ScopedName(const std::string& package, const std::string& className) {
    return package.empty() ? className : package + ":" + className;
}

// Cuts at the last dot: "game.ui.Panel" gives "game.ui" and "Panel", and "Panel" alone gives an
// empty package. The input is read again after `package` is written, so the two must not be the
// same string.
void SplitDotted(const std::string& dotted, std::string& package, std::string& className) {
    const size_t dot = dotted.rfind('.');
    package = dot == std::string::npos ? std::string() : dotted.substr(0, dot);
    className = dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

// The class holder of a compiled class, if the document has one.
const CSymbolHolder* HolderOf(const CAbcDocument* document, const std::string& package, const std::string& name) {
    auto* tables = dynamic_cast<const CAs3Tables*>(document);
    return tables ? tables->FindSymbolHolder(package, name) : nullptr;
}

// Adds to a set; the file-private package is the private namespace.
class SetBuilder {
public:
    SetBuilder(CNssetAS3& set, const CAbcDocument* document) : m_Set(set), m_pDocument(document) {}

    // The order of calls is the order in which entries reach the set. For "private", a package
    // kind is turned into NS_PRIVATE, and an internal request yields two entries, the internal one
    // first; protected kinds pass through unchanged.
    void Add(const std::string& name, int kind) {
        // A class after its file's package block keeps its internal members
        // and its functions' activation slots in the internal namespace of
        // "private"; its code must see them.
        if (name == "private" && kind == NS_PACKAGE_INTERNAL) m_Set.Add(name, kind);
        if (name == "private" && (kind == NS_PACKAGE || kind == NS_PACKAGE_INTERNAL)) kind = NS_PRIVATE;
        m_Set.Add(name, kind);
    }
    // Without a document the newer behaviour is assumed.
    bool Version10() const { return !m_pDocument || m_pDocument->IsSwfVersion10OrLater(); }
    std::string DocumentPackage() const { return m_pDocument ? m_pDocument->GetDocumentPackage() : std::string(); }

    // The protected namespace of a class compiled from source, as its
    // traits name it; none for a player class unless `always`.
    void AddProtected(const std::string& package, const std::string& className, bool always = false) {
        const CSymbolHolder* holder = HolderOf(m_pDocument, package, className);
        const CInstanceTraits* traits = holder ? holder->GetFirstInstanceTraits() : nullptr;
        if (traits && traits->m_ProtectedNamespace.m_nKind == NS_PROTECTED)
            Add(traits->m_ProtectedNamespace.m_strName, NS_PROTECTED);
        else if (traits || always)
            Add(ScopedName(package, className), NS_PROTECTED);
    }

    // The static protected namespaces of the bases, nearest first; the
    // protected namespace of each base compiled here besides, so that
    // inherited protected members resolve by name. True when a base is
    // flash.utils.Proxy.
    bool AddBaseChain(const std::string& package, const std::string& className) {
        bool proxy = false;
        const auto chain = BaseClassChain(m_pDocument, package, className);
        // The chain is walked backwards because BaseClassChain lists the farthest base first, and
        // nearer bases have to come earlier in the set.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            proxy = proxy || (it->first == "flash.utils" && it->second == "Proxy");
            Add(ScopedName(it->first, it->second), NS_STATIC_PROTECTED);
            AddProtected(it->first, it->second);
        }
        return proxy;
    }

    // The dotted base B and its bases up to the first player class, nearest
    // first; nothing for the main timeline's own bases.
    void AddTimelineBase(const std::string& dottedBase) {
        if (dottedBase.empty() || dottedBase == "flash.display.MovieClip" || dottedBase == "flash.display.Sprite")
            return;
        std::string package, className;
        SplitDotted(dottedBase, package, className);
        Add(ScopedName(package, className), NS_STATIC_PROTECTED);
        AddProtected(package, className);
        if (!m_pDocument) return;
        // The limit ends the walk if classes name each other as bases in a circle.
        for (int step = 0; step < 100; ++step) {
            std::string basePackage, baseClass;
            if (!m_pDocument->GetBaseClass(package, className, basePackage, baseClass) || baseClass.empty()) break;
            if (basePackage.rfind("flash.", 0) == 0) break;
            Add(ScopedName(basePackage, baseClass), NS_STATIC_PROTECTED);
            AddProtected(basePackage, baseClass);
            package = basePackage;
            className = baseClass;
        }
    }

    void AddDisplayChain() {
        for (const char* name : kDisplayChain) Add(name, NS_STATIC_PROTECTED);
    }

    // Namespaces `use namespace` opened in the class holder's code and in
    // the function looking the name up.
    void AddOpenNamespaces(const CSymbolHolder* holder, const std::string& inFunction) {
        auto* tables = dynamic_cast<const CAs3Tables*>(m_pDocument);
        if (!tables) return;
        for (const std::string& key : {holder ? holder->m_OpenNamespace : std::string(), inFunction}) {
            if (key.empty()) continue;
            auto found = tables->m_NamespaceUris.find(key);
            if (found != tables->m_NamespaceUris.end()) Add(found->second, NS_NAMESPACE);
        }
    }

private:
    CNssetAS3& m_Set;
    const CAbcDocument* m_pDocument;
};

// Null when there is no owner or its holder is of another type; the code using the result treats
// both as having no imports and no opened namespace.
const CSymbolHolder* OwnerHolder(const CNssetContext& context) {
    return context.m_pOwner ? dynamic_cast<const CSymbolHolder*>(context.m_pOwner->GetHolder()) : nullptr;
}

// The owner's package and class when it is a package file.
bool OwnerPackageFile(const CNssetContext& context, std::string& package, std::string& className) {
    if (!context.m_pOwner || !context.m_pOwner->IsPackageFile()) return false;
    context.m_pOwner->GetPackageAndName(package, className);
    return true;
}

}  // namespace

// The container fields are filled only for a package file. ResolveNamespaceSet depends on that,
// taking a non-empty container class to mean class code. The opened namespace is not set here and
// keeps its default.
CNssetContext NamespaceSetContext(const CMethodInfoAS3& method, const CScriptContainer* owner,
                                  const CAbcDocument* document) {
    CNssetContext context;
    context.m_pOwner = owner;
    if (auto* holder = dynamic_cast<const CSymbolHolder*>(method.m_pHolder)) {
        context.m_strClassName = holder->m_ClassName;
        context.m_strPackageName = holder->m_PackageName;
        context.m_strBaseClass = holder->m_BaseClass;
        std::string basePackage, baseClass;
        // The holder's own base wins; the document is asked only when that is empty. The result is
        // joined in dotted form because AddTimelineBase splits it again at the last dot.
        if (context.m_strBaseClass.empty() && document &&
            document->GetBaseClass(holder->m_PackageName, holder->m_ClassName, basePackage, baseClass) &&
            !baseClass.empty())
            context.m_strBaseClass = basePackage.empty() ? baseClass : basePackage + "." + baseClass;
    }
    if (owner && owner->IsPackageFile()) owner->GetPackageAndName(context.m_strContainerPackage, context.m_strContainerClass);
    return context;
}

// In class code the names come from the owner's package and class, whereas the timeline part uses
// the class stored in the context. Imports and the holder's opened namespace come from the owner's
// holder in both.
void CInstanceNsset::AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const {
    SetBuilder out(set, document);
    const CSymbolHolder* holder = OwnerHolder(m_Context);
    out.Add("private", NS_PRIVATE);
    out.Add("", NS_PACKAGE);
    std::string ownerPackage, ownerClass;
    if (OwnerPackageFile(m_Context, ownerPackage, ownerClass)) {
        // Class code.
        out.Add(ScopedName(ownerPackage, ownerClass), NS_STATIC_PROTECTED);
        out.AddProtected(ownerPackage, ownerClass, true);
        out.Add(ownerPackage, NS_PACKAGE);
        // Both kinds are requested for the owner's package. For a class outside the package block,
        // whose package is "private", Add turns this into the private namespace plus the internal
        // one that holds its internal members.
        out.Add(ownerPackage, NS_PACKAGE_INTERNAL);
        out.AddBaseChain(ownerPackage, ownerClass);
        out.Add("Object", NS_STATIC_PROTECTED);
        out.Add("private", NS_PRIVATE);
        out.Add(kAS3NamespaceUri, NS_NAMESPACE);
        // Imports contribute their package, not their class, so two classes from one package pass
        // the same entry twice.
        if (holder)
            for (int i = 0; i < holder->GetImportCount(); ++i)
                if (const CPackageImport* import = holder->GetImport(i)) out.Add(import->m_Package, NS_PACKAGE);
        out.AddOpenNamespaces(holder, m_Context.m_strOpenNamespace);
        if (out.Version10()) out.Add("__AS3__.vec", NS_PACKAGE);
        return;
    }
    // Timeline code.
    const bool imports = holder && holder->GetImportCount() > 0;
    // With any import present, flash.text moves ahead of the other player packages, and the loop
    // below skips it so that it is not added again at its usual place.
    if (imports) out.Add("flash.text", NS_PACKAGE);
    if (!m_strExtraPackage.empty()) out.Add(m_strExtraPackage, NS_PACKAGE);
    out.Add("private", NS_PRIVATE);
    const std::string documentPackage = out.DocumentPackage();
    // Code in the document's own package sees that package's public and internal names; any other
    // timeline class gets the internal namespace of the unnamed package instead.
    if (m_Context.m_strPackageName == documentPackage) {
        out.Add(documentPackage, NS_PACKAGE);
        out.Add(documentPackage, NS_PACKAGE_INTERNAL);
    } else {
        out.Add("", NS_PACKAGE_INTERNAL);
    }
    out.Add(kAS3NamespaceUri, NS_NAMESPACE);
    for (const char* package : kTimelinePackages) {
        const std::string name = package;
        if (NeedsVersion10(name) && !out.Version10()) continue;
        if (name == "flash.text" && imports) continue;
        out.Add(name, NS_PACKAGE);
    }
    out.AddProtected(m_Context.m_strPackageName, m_Context.m_strClassName, true);
    out.Add(ScopedName(m_Context.m_strPackageName, m_Context.m_strClassName), NS_STATIC_PROTECTED);
    out.AddTimelineBase(m_Context.m_strBaseClass);
    out.AddDisplayChain();
    // The extra package already went in near the front, so its imports are left out here. The
    // class branch makes no such exception because it never adds the extra package.
    if (holder)
        for (int i = 0; i < holder->GetImportCount(); ++i)
            if (const CPackageImport* import = holder->GetImport(i); import && import->m_Package != m_strExtraPackage)
                out.Add(import->m_Package, NS_PACKAGE);
    out.AddOpenNamespaces(holder, m_Context.m_strOpenNamespace);
    if (out.Version10()) out.Add("__AS3__.vec", NS_PACKAGE);
}

// The set for element access, where the name is not known in advance. Unlike the instance set it
// takes in no imports, no opened namespaces and no extra package.
void CArrayNsset::AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const {
    SetBuilder out(set, document);
    out.Add("private", NS_PRIVATE);
    out.Add("", NS_PACKAGE);
    std::string ownerPackage, ownerClass;
    if (OwnerPackageFile(m_Context, ownerPackage, ownerClass)) {
        std::string basePackage, baseClass;
        // When a base is found, its whole chain is added; otherwise the set shrinks to the class's
        // own namespaces and Object's.
        if (document && document->GetBaseClass(ownerPackage, ownerClass, basePackage, baseClass)) {
            out.Add(ScopedName(ownerPackage, ownerClass), NS_STATIC_PROTECTED);
            out.AddProtected(ownerPackage, ownerClass, true);
            out.Add(ownerPackage, NS_PACKAGE_INTERNAL);
            const bool proxy = out.AddBaseChain(ownerPackage, ownerClass);
            if (out.Version10()) out.Add(kAS3NamespaceUri, NS_NAMESPACE);
            out.Add("Object", NS_STATIC_PROTECTED);
            // A class resting on flash.utils.Proxy is no display object, so the interfaces that
            // come with display classes are left out.
            if (!proxy) {
                out.Add("flash.display:IBitmapDrawable", NS_NAMESPACE);
                out.Add("flash.events:IEventDispatcher", NS_NAMESPACE);
            }
        } else {
            out.Add(ownerPackage, NS_PACKAGE_INTERNAL);
            out.AddProtected(ownerPackage, ownerClass, true);
            out.Add(ScopedName(ownerPackage, ownerClass), NS_STATIC_PROTECTED);
            out.Add("Object", NS_STATIC_PROTECTED);
        }
        return;
    }
    const std::string documentPackage = out.DocumentPackage();
    out.Add(m_Context.m_strPackageName == documentPackage ? documentPackage : std::string(), NS_PACKAGE_INTERNAL);
    // Below version 10 the set holds neither the AS3 namespace nor the player packages. From 10 on
    // it takes the whole list except flash.text.
    if (out.Version10()) {
        out.Add(kAS3NamespaceUri, NS_NAMESPACE);
        for (const char* package : kTimelinePackages)
            if (std::string(package) != "flash.text") out.Add(package, NS_PACKAGE);
    }
    out.AddProtected(m_Context.m_strPackageName, m_Context.m_strClassName, true);
    out.Add(ScopedName(m_Context.m_strPackageName, m_Context.m_strClassName), NS_STATIC_PROTECTED);
    out.AddTimelineBase(m_Context.m_strBaseClass);
    out.AddDisplayChain();
    out.Add("flash.display:IBitmapDrawable", NS_NAMESPACE);
    out.Add("flash.events:IEventDispatcher", NS_NAMESPACE);
}

// Returns the same index for the same name, kind, method and context, and registers at most one
// mapping per index. Different names can share a mapping; the name only matters for the record of
// pairs.
int ResolveNamespaceSet(CAbcWriter& writer, const std::string& name, int kind, const CMethodInfoAS3* method,
                        const CNssetContext& context) {
    // Element access from a class's own code uses the class's instance set.
    if (kind == NSSET_ARRAY && !context.m_strContainerClass.empty()) kind = NSSET_INSTANCE;
    CAbcPool& pool = writer.GetPool();
    // `this` and element access name nothing worth remembering.
    const bool named = !name.empty() && name != "this";
    // The line breaks keep neighbouring fields apart, so "ab" with "c" and "a" with "bc" give
    // different keys. The method's address is part of the key, so the same name used in two
    // methods is recorded once for each.
    const std::string key = name + '\n' + context.m_strClassName + '\n' + context.m_strContainerClass + '\n' +
                            context.m_strContainerPackage + '\n' + std::to_string(kind) + '\n' +
                            std::to_string(reinterpret_cast<uintptr_t>(method)) + '\n' + context.m_strOpenNamespace;
    // An unnamed lookup takes the end iterator at once and goes on to work out its index every
    // time.
    if (auto found = named ? pool.m_NssetPairIndex.find(key) : pool.m_NssetPairIndex.end();
        found != pool.m_NssetPairIndex.end())
        return pool.m_NssetPairs[found->second].m_nIndex;
    int index = writer.GetNamespaceSetIndex(context.m_strClassName, context.m_strContainerClass,
                                            context.m_strContainerPackage, kind);
    if (!context.m_strOpenNamespace.empty()) {
        // A function that opened a namespace has a set of its own.
        index = -1;
        int largest = 0;
        // Reuses the first mapping with the same kind, opened namespace, class and container. The
        // loop still runs to the end because `largest` must cover every mapping: with indices 1, 2
        // and 5 and no match, the new set gets 6, and with no mappings at all it gets 1.
        for (const CNssetMapping* mapping : pool.m_NssetMappings) {
            largest = std::max(largest, mapping->m_nIndex);
            const bool sameKind = kind == NSSET_ARRAY ? mapping->IsArrayNsset() : mapping->IsInstanceNsset();
            if (index < 0 && sameKind && mapping->GetOpenNamespace() == context.m_strOpenNamespace &&
                mapping->GetClassName() == context.m_strClassName &&
                mapping->GetScopeClassName() == context.m_strContainerClass &&
                mapping->GetScopePackage() == context.m_strContainerPackage)
                index = mapping->m_nIndex;
        }
        if (index < 0) index = largest + 1;
    }
    bool registered = false;
    // Several names may lead to one index, so a mapping is created only the first time that index
    // appears; a second one would describe the same set twice.
    for (const CNssetMapping* mapping : pool.m_NssetMappings) registered = registered || mapping->m_nIndex == index;
    if (!registered) {
        if (kind == NSSET_ARRAY)
            pool.m_NssetMappings.push_back(pool.Make<CArrayNsset>(context, index));
        else
            pool.m_NssetMappings.push_back(pool.Make<CInstanceNsset>(context, index));
    }
    if (!named) return index;
    // The position is taken before the push, when the current size is exactly where the new pair
    // will land. Swapping the two statements would make the key point one past its pair.
    pool.m_NssetPairIndex[key] = static_cast<int>(pool.m_NssetPairs.size());
    pool.m_NssetPairs.push_back(CNssetPair{name, context.m_strClassName, context.m_strContainerClass,
                                           context.m_strContainerPackage, kind, method, index});
    return index;
}

// Mappings registered after this call keep their default extra package. Each instance mapping is
// written on every call, with an empty string when there are no tables or no class matches.
void SetExtraPackages(CAbcPool& pool, const CAbcDocument* document) {
    auto* tables = dynamic_cast<const CAs3Tables*>(document);
    for (CNssetMapping* mapping : pool.m_NssetMappings) {
        if (!mapping->IsInstanceNsset()) continue;
        std::string extra;
        if (tables)
            for (int i = 0; i < tables->GetSymbolHolderCount(); ++i) {
                const CSymbolHolder* holder = tables->GetSymbolHolder(i);
                // The first holder with the mapping's class name settles it, even if the answer is
                // empty. A class importing only from flash.geom gets "flash.geom"; one that also
                // imports from flash.net gets nothing, as no single package stands out.
                if (holder->m_ClassName != mapping->GetClassName()) continue;
                if (!holder->m_bImportsFromSeveralPackages) extra = holder->m_FirstImportPackage;
                break;
            }
        mapping->SetExtraPackage(extra);
    }
}
