/*
 * Turns ActionScript 3 source into an ABC block and, for a whole movie, puts that block in a SWF
 * file. A source that holds a package is loaded as a class through the package importer; other
 * text is parsed as frame 1 of a generated class named MainTimeline. Both routes fill the
 * document's tables, from which the methods, classes and scripts are gathered into the pool's
 * lists, and the block is assembled from those lists alone. The order in which scripts enter the
 * pool decides which one runs first. Messages shown while sources load are counted, and one that
 * is no warning stops the work before assembly; refusals by the model arrive as CAbcError.
 */
#include "script/as3/As3Movie.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "common/TextFile.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/SimpleSwfDocument.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/AbcWriter.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3CodeGenerator.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/NamespaceSets.h"
#include "script/as3/PackageFile.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/ScriptLimits.h"

using namespace abc;

namespace {

// Passes messages on and counts those that are no warning: a compile that
// showed one (a parse error, a class file not found) writes nothing.
class CountingMessageSink : public platform::MessageSink {
public:
    // Installing this sink returns the one it replaces, and the destructor puts that one back.
    // Sinks must therefore end in the reverse order of their making, as local variables do.
    CountingMessageSink() : m_pPrevious(platform::SetMessageSink(this)) {}
    ~CountingMessageSink() override { platform::SetMessageSink(m_pPrevious); }
    // A copy would put the previous sink back a second time, at a moment when another one may be
    // installed.
    CountingMessageSink(const CountingMessageSink&) = delete;
    CountingMessageSink& operator=(const CountingMessageSink&) = delete;
    // Only the icon bits are compared, so a request with no icon at all counts as an error too.
    // With no previous sink the answer is worked out from the flags.
    int Show(const platform::MessageRequest& request) override {
        // A warning (a pool past its usual size) stops nothing.
        if ((request.flags & platform::MB_ICONMASK) != platform::MB_ICONWARNING) ++m_nShown;
        return m_pPrevious ? m_pPrevious->Show(request) : platform::DefaultAnswer(request.flags);
    }
    int m_nShown = 0;

private:
    platform::MessageSink* m_pPrevious;
};

// The first word of the text after blanks and comments.
std::string FirstWord(const std::string& text) {
    // A UTF-8 byte-order mark is no part of the text.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Blanks and comments may alternate in any number, so each round skips one piece and looks
    // again.
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // The position stays on the line break, which the next round skips as a blank.
            i = text.find('\n', i);
            if (i == std::string::npos) return {};
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return {};
            i += 2;
        } else {
            break;
        }
    }
    size_t end = i;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                 text[end] == '.' || text[end] == '$'))
        ++end;
    std::string word = text.substr(i, end - i);
    if (word == "package") {
        // The package name follows.
        size_t start = end;
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
        size_t stop = start;
        while (stop < text.size() && (std::isalnum(static_cast<unsigned char>(text[stop])) || text[stop] == '_' ||
                                      text[stop] == '.' || text[stop] == '$'))
            ++stop;
        // "package game.ui {" gives "package game.ui", while "package {" gives the word with its
        // trailing blank, eight characters. The caller relies on that length to tell a named
        // package from an unnamed one.
        return "package " + text.substr(start, stop - start);
    }
    return word;
}

// Finds the word only where no name character touches it on either side. For "Foo" in "Foobar Foo"
// the hit at 0 is rejected because a "b" follows, and the hit at 7 is accepted. The text is
// searched raw, so a name inside a comment or a string counts as well.
bool ContainsWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
        bool before = at > 0 && isName(text[at - 1]);
        bool after = at + word.size() < text.size() && isName(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// Files beside the script that define what it names but the compiler only
// meets as a call (package functions, namespaces) are compiled too.
void LoadNamedNeighbours(CPackageFile& importer, const ScriptDocument& document, const std::string& text,
                         const std::vector<std::string>& titles, const std::string& self) {
    // The script's own title is left out because the callers handle the input themselves. The
    // others are looked up in the unnamed package.
    for (const std::string& title : titles)
        if (title != self && ContainsWord(text, title))
            importer.LoadImportedClass(&document, CPackageImport("", title, 0));
}

// Climbs from the class through its base classes. The parameters are copies because the walk
// overwrites them with each base's package and name.
bool IsDisplayClass(const CAs3Tables& tables, std::string package, std::string className) {
    // The limit ends the walk when a class is its own ancestor; such a cycle is refused only
    // later, in CompileAbcBlock.
    for (int step = 0; step < 100; ++step) {
        // The first class met in flash.display decides. A class whose base is flash.display.Shape
        // gives false here, without a look at what Shape extends.
        if (package == "flash.display") return className == "MovieClip" || className == "Sprite";
        const CClassHierarchy* record = tables.FindClassHierarchy(package, className);
        if (!record || record->m_strBaseClassName.empty()) return false;
        package = record->m_strBasePackage;
        className = record->m_strBaseClassName;
    }
    return false;
}

// The generated main timeline: a dynamic MovieClip subclass whose frame 1
// runs `frame`.
void AddMainTimeline(CAbcPool& pool, CSymbolHolder* holder, CFrameScriptMethod* frame) {
    // The two halves of a class, instance side and static side, point at each other.
    // SetInitScopeDepths reaches the static side only through the instance's link, so both links
    // must be set.
    auto* instance = pool.Make<CInstanceTraits>(holder);
    auto* statics = pool.Make<CClassTraits>(holder);
    const CQNameAS3 name("", NS_PACKAGE, "MainTimeline", MN_QNAME);
    instance->m_Name = name;
    instance->m_pClassTraits = statics;
    instance->m_SuperName = CQNameAS3("flash.display", NS_PACKAGE, "MovieClip", MN_QNAME);
    // This flag announces a protected namespace in the instance record, so the namespace has to be
    // set with it. The sealed flag is absent, which is what keeps the class dynamic.
    instance->m_nInstanceFlags = CLASS_PROTECTED_NS;
    instance->m_ProtectedNamespace = CNamespaceAS3("MainTimeline", NS_PROTECTED);
    statics->m_Name = name;
    statics->m_strClassName = "MainTimeline";
    statics->m_pPartner = instance;
    auto* iinit = pool.Make<CInstanceInitMethod>(holder, nullptr);
    auto* cinit = pool.Make<CSymbolInitMethod>(holder);
    auto* sinit = pool.Make<CFrameScriptInitMethod>(holder, instance, 0);
    for (CMethodInfoAS3* method : {static_cast<CMethodInfoAS3*>(iinit), static_cast<CMethodInfoAS3*>(cinit),
                                   static_cast<CMethodInfoAS3*>(sinit)})
        method->m_strMethodName = "*";
    instance->m_pInitMethod = iinit;
    statics->m_pInitMethod = cinit;
    frame->m_Name = CQNameAS3("", NS_PACKAGE_INTERNAL, "frame1", MN_QNAME);
    frame->m_nTraitKind = TRAIT_METHOD;
    frame->m_strMethodName = "frame1";
    frame->m_nFrameIndex = 0;
    frame->m_pOwner = frame;
    // The constructor registers the frame script with the player, and the trait on the next line
    // makes it a method of the class. Either one alone would not make the frame run.
    iinit->AddFrameScript(frame);
    instance->m_Traits.push_back(frame);
    DeclareTimelineSlots(*instance, *frame);
    // The script's index is the number of scripts already in the pool: with two there it is 2 and
    // the name "script2". No other script may enter the pool before this one is appended below.
    auto* script = pool.Make<CScriptTraits>(holder, static_cast<int>(pool.m_ScriptsAS3.size()));
    script->m_Name = CQNameAS3("script" + std::to_string(pool.m_ScriptsAS3.size()), MN_QNAME);
    script->m_pInitMethod = sinit;
    // A class trait on the script makes the class a definition that can be found by name.
    CSlotInfoAS3* trait = script->AddSlot();
    trait->m_Name = name;
    trait->m_nTraitKind = TRAIT_CLASS;
    trait->m_pClass = statics;
    // Scope depths are set only for methods in the pool's list, so the initialisers and the frame
    // have to be in it as well as in their class.
    for (CMethodInfoAS3* method : {static_cast<CMethodInfoAS3*>(iinit), static_cast<CMethodInfoAS3*>(cinit),
                                   static_cast<CMethodInfoAS3*>(sinit), static_cast<CMethodInfoAS3*>(frame)})
        pool.m_MethodsAS3.push_back(method);
    // The instance and class lists run in parallel: the same index in both must mean the same
    // class, so the two are always extended together.
    pool.m_InstancesAS3.push_back(instance);
    pool.m_ClassesAS3.push_back(statics);
    pool.m_ScriptsAS3.push_back(script);
}

// Parses `text` as frame 1 of a generated main timeline and adds the
// document's classes and that timeline to the pool; `beforeCollect` loads
// what the text names besides. False when the text does not parse.
bool AddTimelineScript(CAbcPool& pool, CPackageFile& importer, SimpleScriptDocument& document, const std::string& text,
                       const std::function<void()>& beforeCollect) {
    CAs3Tables& tables = *document.GetAs3Tables();
    auto* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>("MainTimeline", ""));
    auto* frame = pool.Make<CTimelineFrameScript>(holder, &importer, &document);
    CAS3Compiler compiler(&document, -1, frame, holder);
    if (!compiler.CheckScript(text, false)) return false;
    // This falls after the parse and before the collection, since only what is in the tables by
    // then reaches the pool.
    if (beforeCollect) beforeCollect();
    CollectAbcModel(tables, pool);
    // Added after the collected model, so that the timeline's script is the last of the block and
    // serves as its entry point.
    AddMainTimeline(pool, holder, frame);
    return true;
}

// Methods "frame<N>" of the document class, registered by its constructor.
bool AddDocumentFrameScripts(CAbcPool& pool, CSymbolHolder& holder, CPackageFile& importer,
                             const SimpleScriptDocument& document, const std::map<int, std::string>& scripts) {
    if (scripts.empty()) return true;
    // The document class is taken to be the holder's first. Without a constructor there is nothing
    // that could register the frames.
    CInstanceTraits* instance = holder.GetInstanceTraitsCount() > 0 ? holder.GetInstanceTraits(0) : nullptr;
    if (!instance || !instance->m_pInitMethod) return false;
    for (const auto& [frameIndex, text] : scripts) {
        // The map is walked in ascending order, so a negative frame comes up first and is refused
        // before anything has been added.
        if (frameIndex < 0) return false;
        auto* frame = pool.Make<CTimelineFrameScript>(&holder, &importer, &document);
        // Frame indices count from 0 and method names from 1: index 0 becomes "frame1".
        const std::string name = "frame" + std::to_string(frameIndex + 1);
        frame->m_Name = CQNameAS3(holder.m_PackageName, NS_PACKAGE_INTERNAL, name, MN_QNAME);
        frame->m_nTraitKind = TRAIT_METHOD;
        frame->m_strMethodName = name;
        frame->m_nFrameIndex = frameIndex;
        frame->m_pOwner = frame;
        CAS3Compiler compiler(&document, -1, frame, &holder);
        // The text is checked before the method is attached, so a script that does not parse
        // leaves no trait, registration or pool entry of its own.
        if (!compiler.CheckScript(text, false)) return false;
        instance->m_Traits.push_back(frame);
        instance->m_pInitMethod->AddFrameScript(frame);
        DeclareTimelineSlots(*instance, *frame);
        // The caller has already collected the tables into the pool, so a method made now has to
        // be appended by hand.
        pool.m_MethodsAS3.push_back(frame);
    }
    return true;
}

}  // namespace

void SetInitScopeDepths(CAbcPool& pool) {
    // A class's initialiser starts on the scopes its script had when it made
    // the class; its other methods have the class above those.
    std::map<const CMethodInfoAS3*, int> depths;
    // With a class scope depth of 3, the static initialiser starts at 3, and the constructor and
    // the methods of both sides start at 4.
    for (const CInstanceTraits* instance : pool.m_InstancesAS3) {
        const int outer = instance->m_nClassScopeDepth;
        auto methodsOf = [&](const CTraitsAS3* traits) {
            if (!traits) return;
            // Slots and other traits that are no methods fail the cast and are passed over.
            for (const CMemberInfoAS3* trait : traits->m_Traits)
                if (const auto* method = dynamic_cast<const CMethodInfoAS3*>(trait)) depths[method] = outer + 1;
        };
        methodsOf(instance);
        methodsOf(instance->m_pClassTraits);
        // The initialisers are held apart from the trait lists, so the walk above does not reach
        // them.
        if (instance->m_pInitMethod) depths[instance->m_pInitMethod] = outer + 1;
        if (instance->m_pClassTraits && instance->m_pClassTraits->m_pInitMethod)
            depths[instance->m_pClassTraits->m_pInitMethod] = outer;
    }
    // A function starts on the scopes of the body that makes it; scripts and
    // package-level functions on the global object alone.
    std::function<int(const CMethodInfoAS3&, int)> initOf = [&](const CMethodInfoAS3& method, int nesting) {
        // Depths found once are kept, both those set from the classes above and those of enclosing
        // methods met on the way.
        auto known = depths.find(&method);
        if (known != depths.end()) return known->second;
        int depth = 1;
        const auto* function = method.IsFunctionMethod() ? static_cast<const CFunctionMethod*>(&method) : nullptr;
        // If the enclosing method starts at 4 and its body adds 2, the function starts at 6. The
        // nesting limit bounds the recursion; beyond it the starting depth of 1 applies.
        if (function && function->m_pEnclosingMethod && nesting < 256)
            depth = initOf(*function->m_pEnclosingMethod, nesting + 1) + function->m_pEnclosingMethod->m_nScopeDepth;
        depths[&method] = depth;
        return depth;
    };
    for (CMethodInfoAS3* method : pool.m_MethodsAS3) {
        // Both values count from the bottom of the whole scope stack: a start of 4 and a body that
        // pushes 2 give a maximum of 6.
        method->m_nInitScopeDepth = initOf(*method, 0);
        method->m_nMaxScopeDepth = method->m_nInitScopeDepth + method->m_nScopeDepth;
    }
}

std::vector<uint8_t> AssembleAbcBlock(CAbcWriter& writer) {
    CAbcPool& pool = writer.GetPool();
    writer.BeginMeasuringPass();
    // The constant pool stands before the sections in the block, yet its contents are known only
    // once the sections have been gone through. That is why the sections are run twice, here and
    // again after the pool is written.
    writer.WriteAbcSections();
    SetExtraPackages(pool, writer.GetDocument());
    writer.BuildNamespaceSets();
    // Each method body is written with its starting and maximum depth, so these must be final
    // before the writing pass.
    SetInitScopeDepths(pool);
    writer.BeginWritingPass();
    // The minor version goes before the major one, as the ABC format lays them down.
    writer.WriteUI16(16);
    writer.WriteUI16(46);
    writer.WriteAbcConstantPool();
    writer.WriteAbcSections();
    writer.EndWritingPass();
    return writer.GetBytes();
}

void CollectAbcModel(const CAs3Tables& tables, CAbcPool& pool, const std::string& lastPackage,
                     const std::string& lastClass) {
    // Remembers what this call has added. Entries that were in the pool before are not looked at;
    // the new ones simply follow them.
    std::set<const void*> seen;
    auto add = [&](const CSymbolHolder& holder) {
        for (int i = 0; i < holder.GetMethodCount(); ++i)
            if (CMethodInfoAS3* method = holder.GetMethod(i); method && seen.insert(method).second)
                pool.m_MethodsAS3.push_back(method);
        // An instance without a static side at the same index is left out, since it would shift
        // the two parallel lists against each other.
        const int classes = std::min(holder.GetInstanceTraitsCount(), holder.GetClassTraitsCount());
        for (int i = 0; i < classes; ++i) {
            CInstanceTraits* instance = holder.GetInstanceTraits(i);
            if (!instance || !seen.insert(instance).second) continue;
            pool.m_InstancesAS3.push_back(instance);
            pool.m_ClassesAS3.push_back(holder.GetClassTraits(i));
        }
        for (int i = 0; i < holder.GetScriptTraitsCount(); ++i)
            if (CScriptTraits* script = holder.GetScriptTraits(i); script && seen.insert(script).second)
                pool.m_ScriptsAS3.push_back(script);
    };
    // The player defines a block's classes script by script and needs each
    // base class and interface defined before the classes that name them:
    // the holders of those come first.
    std::set<const CSymbolHolder*> visited;
    std::function<void(const CSymbolHolder&)> addAfterBases = [&](const CSymbolHolder& holder) {
        // The holder is marked before its bases are visited, so classes that extend each other in
        // a circle do not recurse for ever.
        if (!visited.insert(&holder).second) return;
        for (int i = 0; i < holder.GetInstanceTraitsCount(); ++i) {
            const CInstanceTraits* instance = holder.GetInstanceTraits(i);
            if (!instance) continue;
            // For a class C that extends B and implements I, each in its own holder, the result is
            // B, I, C. The base goes first, then the interfaces in their declared order.
            std::vector<std::pair<std::string, std::string>> named = {
                {instance->m_SuperName.m_Namespace.m_strName, instance->m_SuperName.m_strName}};
            for (size_t k = 0; k < instance->m_InterfaceNames.size(); ++k)
                named.emplace_back(k < instance->m_InterfacePackages.size() ? instance->m_InterfacePackages[k] : "",
                                   instance->m_InterfaceNames[k]);
            // A name with no holder in the tables is skipped. A base in the same holder needs no
            // visit, because that holder is added as a whole.
            for (const auto& [package, name] : named)
                if (const CSymbolHolder* base = tables.FindSymbolHolder(package, name); base && base != &holder)
                    addAfterBases(*base);
        }
        add(holder);
    };
    // With the default empty class name no holder matches, and the order stays as the tables give
    // it.
    const auto isLast = [&](const CSymbolHolder& holder) {
        return !lastClass.empty() && holder.m_ClassName == lastClass && holder.m_PackageName == lastPackage;
    };
    // The document's classes in their output order; the holders with no
    // class record, and any class that order leaves out, after them.
    std::map<const CClassHierarchy*, const CSymbolHolder*> holderOf;
    for (int i = 0; i < tables.GetSymbolHolderCount(); ++i)
        if (const CSymbolHolder* holder = tables.GetSymbolHolder(i); holder->GetClassHierarchy())
            holderOf.emplace(holder->GetClassHierarchy(), holder);
    for (const CClassHierarchy* record : tables.OrderOutputClasses())
        if (auto found = holderOf.find(record); found != holderOf.end() && !isLast(*found->second))
            addAfterBases(*found->second);
    const CSymbolHolder* last = nullptr;
    // Goes over all holders to pick up those the ordered classes did not reach; one that was
    // visited already returns at once.
    for (int i = 0; i < tables.GetSymbolHolderCount(); ++i) {
        const CSymbolHolder* holder = tables.GetSymbolHolder(i);
        if (isLast(*holder)) {
            last = holder;
            continue;
        }
        addAfterBases(*holder);
    }
    if (last) {
        visited.erase(last);
        addAfterBases(*last);
    }
}

namespace {

// A class that is its own ancestor cannot be defined: the player would
// refuse the whole block.
void RefuseInheritanceCycles(const CAs3Tables& tables) {
    // Starts from each holder in turn and follows the base class upwards. If A extends B and B
    // extends A, the walk from A goes to B, comes back to A and throws.
    for (int i = 0; i < tables.GetSymbolHolderCount(); ++i) {
        const CSymbolHolder* start = tables.GetSymbolHolder(i);
        std::set<const CSymbolHolder*> seen{start};
        for (const CSymbolHolder* at = start; at && at->GetInstanceTraitsCount() > 0 && at->GetInstanceTraits(0);) {
            const CQNameAS3& base = at->GetInstanceTraits(0)->m_SuperName;
            // A base that has no holder in the tables ends the walk.
            at = tables.FindSymbolHolder(base.m_Namespace.m_strName, base.m_strName);
            if (at == start) {
                const std::string& package = start->m_PackageName;
                const std::string name = package.empty() || package == "private" ? start->m_ClassName
                                                                                  : package + "." + start->m_ClassName;
                throw CAbcError("the class " + name + " extends itself");
            }
            // Stops at a circle that does not include the starting class. From C, which extends A
            // in the example above, the walk ends here; the circle is reported when the start is A
            // or B.
            if (!at || !seen.insert(at).second) break;
        }
    }
}

}  // namespace

std::vector<uint8_t> CompileAbcBlock(CAbcPool& pool, const CAs3Tables* tables, int swfVersion) {
    (void)swfVersion;
    // The check comes before any body is compiled, and its exception passes to the caller. Without
    // tables it is left out.
    if (tables) RefuseInheritanceCycles(*tables);
    // The writer is given a pointer to this compiler, so the compiler is declared first and
    // outlives it.
    CAs3BodyCompiler compiler;
    compiler.PrepareFunctionMethods(pool);
    CAbcWriter writer(pool, tables, &compiler);
    return AssembleAbcBlock(writer);
}

bool WriteAbcMovie(const std::vector<uint8_t>& abc, const std::string& documentClass, int frames, int swfVersion,
                   const std::filesystem::path& destination, const std::vector<As3LibraryClip>& clips) {
    SimpleSwfDocument doc;
    doc.as3 = true;
    doc.compress = false;
    doc.frameRate = 24;
    CExportSwf0 writer;
    writer.SetDocument(&doc);
    if (!writer.Begin(swfVersion)) return false;
    writer.WriteFrameSize(doc.width, doc.height);
    writer.WriteFrameRate(doc.frameRate);
    writer.WriteFrameCount(frames);
    writer.WriteFileAttributesAndMetadata(0, "", "", true);
    writer.WriteSetBackgroundColor(doc.backgroundColor);
    writer.BeginTag(82);  // DoABC
    writer.WriteUI32(1);  // lazy initialisation
    writer.WriteString("", 1);
    for (uint8_t byte : abc) writer.WriteUI8(byte);
    writer.EndTag(1);
    for (size_t i = 0; i < clips.size(); ++i) {
        writer.BeginSpriteTag(39);  // DefineSprite
        // Character ids are the clip's index plus 1, because 0 means the main timeline. The
        // SymbolClass tag below has to use the same numbers.
        writer.WriteUI16(static_cast<int>(i + 1));
        // The announced count must equal the number of ShowFrame tags that follow, so both use the
        // same lower bound of one frame.
        writer.WriteUI16(std::max(1, clips[i].frames));
        for (int f = 0; f < std::max(1, clips[i].frames); ++f) writer.WriteShowFrame();
        // A sprite has a tag list of its own, which needs its own end tag before the sprite's tag
        // is closed.
        writer.WriteEndTag();
        writer.EndSpriteTag();
    }
    writer.BeginTag(76);  // SymbolClass
    // One entry for each clip and one for the main timeline: three clips give a count of 4, with
    // ids 1, 2, 3 and 0.
    writer.WriteUI16(static_cast<int>(clips.size() + 1));
    for (size_t i = 0; i < clips.size(); ++i) {
        writer.WriteUI16(static_cast<int>(i + 1));
        writer.WriteString(clips[i].className, 1);
    }
    writer.WriteUI16(0);
    writer.WriteString(documentClass, 1);
    writer.EndTag();
    // The frames come after SymbolClass, so the classes are already linked when the first frame is
    // shown.
    for (int i = 0; i < frames; ++i) writer.WriteShowFrame();
    writer.PatchFrameCount(frames);
    writer.WriteEndTag();
    return writer.Finish(destination.string()) && !writer.Failed();
}

bool CompileAs3Movie(const std::filesystem::path& input, const As3MovieOptions& options,
                     const std::filesystem::path& output, std::string& error) {
    namespace fs = std::filesystem;
    std::string text, problem;
    if (!platform::ReadRegularFile(input.string(), text, kMaxScriptSource, problem)) {
        error = "cannot read " + input.string() + ": " + problem;
        return false;
    }
    // Must be in place before the first source is parsed, or an early error would go uncounted.
    CountingMessageSink messages;
    SimpleScriptDocument document(options.swfVersion);
    CAs3Tables& tables = *document.GetAs3Tables();
    tables.m_nSwfVersion = options.swfVersion;
    tables.BuildBuiltinClassHierarchy();
    // The parent path of a bare file name is empty. Made absolute first, the folder has the parts
    // that the package name is matched against.
    const fs::path folder = fs::absolute(input).parent_path();
    fs::path root = folder;
    const std::string first = FirstWord(text);
    const bool packageFile = first.rfind("package", 0) == 0;
    // The word and its blank take eight characters, so "package game.ui" gives "game.ui" and an
    // unnamed package gives an empty string.
    std::string package = packageFile && first.size() > 8 ? first.substr(8) : std::string();
    if (!package.empty()) {
        std::vector<std::string> parts;
        CPackageImport(package, "X", 0).SplitName(parts);
        // Climbs one folder for each package part, from the last part back. For
        // /src/game/ui/Box.as in package game.ui it drops "ui", then "game", and the root is /src.
        // At the first folder that does not match it stops.
        for (auto it = parts.rbegin(); it != parts.rend() && root.filename() == *it; ++it) root = root.parent_path();
    }
    document.classPaths.m_ProjectFolder = root.string();
    document.classPaths.m_SharedClassPaths = options.classPaths;
    // Only files that hold a package are class files: a script beside the
    // input (or the input itself) is never loaded as a class. The class
    // paths' own files are known by name as the input's neighbours are.
    std::vector<std::string> titles;
    std::vector<fs::path> classFolders{folder};
    classFolders.insert(classFolders.end(), options.classPaths.begin(), options.classPaths.end());
    for (const fs::path& classFolder : classFolders)
        for (const std::string& title : ListClassFileTitles(classFolder.string())) {
            std::string head;
            // The input's first word is known already, so the file is not read again. Another file
            // that cannot be read is passed over without an error.
            const bool isInput = classFolder == folder && title == input.stem().string();
            if (isInput ? packageFile
                        : platform::ReadRegularFile((classFolder / (title + ".as")).string(), head, kMaxScriptSource,
                                                    problem) &&
                              FirstWord(head).rfind("package", 0) == 0)
                titles.push_back(title);
        }
    for (const std::string& title : titles) document.classFileNames.push_back(title);

    // The importer has a holder of its own in the same tables, so CollectAbcModel visits it along
    // with those of the classes.
    auto* importerHolder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
    CPackageAS3* importerPackage =
        tables.AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"swfscript$"}));
    CPackageFile importer(importerHolder, importerPackage, "Importer");

    CAbcPool pool;
    pool.Reset();
    std::string documentClass;
    int frames = 1;
    // Library clips' classes first: their timelines must be known when the
    // classes compile.
    for (const As3LibraryClip& clip : options.libraryClips) {
        document.classTimelines[clip.className] = clip.timeline;
        // "game.Hero" splits into the package "game" and the name "Hero"; a name without a dot
        // belongs to the unnamed package.
        const size_t dot = clip.className.rfind('.');
        const std::string clipPackage = dot == std::string::npos ? std::string() : clip.className.substr(0, dot);
        const std::string clipName = dot == std::string::npos ? clip.className : clip.className.substr(dot + 1);
        importer.LoadImportedClass(&document, CPackageImport(clipPackage, clipName, 0));
        // Nothing is taken from the load call itself, so success is judged by its result: a holder
        // for the class must be in the tables and must have a script.
        const CSymbolHolder* holder = tables.FindSymbolHolder(clipPackage, clipName);
        if (!holder || holder->GetScriptTraitsCount() == 0) {
            error = "the class " + clip.className + " of a library clip could not be compiled";
            return false;
        }
    }
    if (packageFile) {
        const std::string className = input.stem().string();
        // Neighbours first: a namespace the class names must be known, with
        // its URI, before the class's members are declared in it.
        if (package.empty()) LoadNamedNeighbours(importer, document, text, titles, className);
        if (options.mainTimeline.timeline) {
            // The timeline has to be known to the document before the import below, since the
            // class takes its frame scripts and slots from it.
            document.movie = options.mainTimeline.timeline;
            document.classTimelines[package.empty() ? className : package + "." + className] = document.movie;
            frames = std::max(frames, options.mainTimeline.frames);
        }
        importer.LoadImportedClass(&document, CPackageImport(package, className, 0));
        CSymbolHolder* main = tables.FindSymbolHolder(package, className);
        if (!main || main->GetScriptTraitsCount() == 0) {
            error = "the class " + (package.empty() ? className : package + "." + className) + " in " +
                    input.string() + " could not be compiled";
            return false;
        }
        if (IsDisplayClass(tables, package, className)) {
            documentClass = package.empty() ? className : package + "." + className;
            tables.m_strDocumentClass = documentClass;
            CollectAbcModel(tables, pool);
            // Comes after the collection, so the frame methods follow the class's own methods in
            // the pool.
            if (!AddDocumentFrameScripts(pool, *main, importer, document, options.frameScripts)) {
                error = input.string() + ": a frame script could not be compiled";
                return false;
            }
            // A script on frame index 4 needs a movie of 5 frames. The count is only ever raised
            // here.
            for (const auto& entry : options.frameScripts) frames = std::max(frames, entry.first + 1);
        } else {
            // Its script goes last: the player runs the last script when the
            // block loads, so the file's classes and script code run then.
            auto* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>("MainTimeline", ""));
            // This frame gets no source text: the generated timeline exists only to give the movie
            // a document class.
            auto* frame = pool.Make<CTimelineFrameScript>(holder, &importer, &document);
            // The reverse of the order in AddTimelineScript: the generated script enters the pool
            // first, so that the input class's script can be the last.
            AddMainTimeline(pool, holder, frame);
            CollectAbcModel(tables, pool, package, className);
            documentClass = "MainTimeline";
        }
    } else {
        if (!AddTimelineScript(pool, importer, document, text, [&] {
                // The names are captured by reference, which holds because the callback is run
                // before AddTimelineScript returns.
                LoadNamedNeighbours(importer, document, text, titles, input.stem().string());
            })) {
            error = input.string() + " could not be compiled";
            return false;
        }
        documentClass = "MainTimeline";
    }
    // A class or neighbour may have shown an error although the load went on, so the count is
    // tested even when every step above succeeded.
    if (messages.m_nShown > 0) {
        error = input.string() + " could not be compiled";
        return false;
    }
    std::vector<uint8_t> abc;
    try {
        abc = CompileAbcBlock(pool, &tables, options.swfVersion);
    } catch (const CAbcError& failure) {
        error = failure.what();
        return false;
    }
    if (!WriteAbcMovie(abc, documentClass, frames, options.swfVersion, output, options.libraryClips)) {
        error = "could not write " + output.string();
        return false;
    }
    return true;
}

// The tables are set up as for a movie, but with no folders or neighbours. The caller's block is
// assigned only when compilation succeeds; on failure it keeps what it held.
bool CompileAs3ScriptBlock(const std::string& text, int swfVersion, std::vector<uint8_t>& abc, std::string& error) {
    CountingMessageSink messages;
    SimpleScriptDocument document(swfVersion);
    CAs3Tables& tables = *document.GetAs3Tables();
    tables.m_nSwfVersion = swfVersion;
    tables.BuildBuiltinClassHierarchy();
    auto* importerHolder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
    CPackageAS3* importerPackage =
        tables.AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"swfscript$"}));
    CPackageFile importer(importerHolder, importerPackage, "Importer");
    CAbcPool pool;
    pool.Reset();
    // The parse can succeed and still have shown an error, so both are tested. The count is read
    // second, once the parse has had its chance to raise it.
    if (!AddTimelineScript(pool, importer, document, text, nullptr) || messages.m_nShown > 0) {
        error = "the script could not be compiled";
        return false;
    }
    try {
        abc = CompileAbcBlock(pool, &tables, swfVersion);
    } catch (const CAbcError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}
