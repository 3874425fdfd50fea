#include "export/swf/as3/As3DocumentClasses.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "common/Notices.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieWriter.h"
#include "export/swf/as3/As3ImportScripts.h"
#include "model/action/Action.h"
#include "model/action/ActionOutput.h"
#include "model/effect/Effect.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ClassTimeline.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/fonts/Fonts.h"
#include "resource.h"
#include "format/swf/ExportSwf0.h"
#include "script/abc/AbcSwfLink.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/abc/AbcWriter.h"
#include "script/as3/As3Movie.h"
#include "script/as3/As3Tables.h"
#include "script/as3/GeneratedPackages.h"
#include "script/as3/PackageFile.h"
#include "script/as3/ClassCompilerSupport.h"
#include "script/as3/ScopeRecords.h"
#include "script/compiler/JSCompiler.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/ScriptPlace.h"

namespace {

constexpr const char* kInstancePackage = "zq.instances";
constexpr const char* kTestedClipClass = "__test";
constexpr const char* kShaderFilterPackage = "zq.filters";

// Keeps the texts of the messages the compiler shows while it runs: an
// export reports them itself, with the object they belong to. Warnings pass
// on to the user and fail nothing.
class RecordingMessageSink : public platform::MessageSink {
public:
    RecordingMessageSink() : m_pPrevious(platform::SetMessageSink(this)) {}
    ~RecordingMessageSink() override { platform::SetMessageSink(m_pPrevious); }
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;
    int Show(const platform::MessageRequest& request) override
    {
        // A file a class embeds that is not found is told, and the classes
        // compile on without it.
        if (request.text.starts_with(CompilerMessage(IDS_CANT_FIND_BINARY_FILE))) {
            notices.push_back(request.text);
            return platform::DefaultAnswer(request.flags);
        }
        // A warning stops nothing: the user sees it as it comes. Nor does a
        // skin that is gone: the default one is worn instead.
        if ((request.flags & platform::MB_ICONMASK) == platform::MB_ICONWARNING ||
            request.text.starts_with(generated::kMissingSkinMessage))
            return m_pPrevious ? m_pPrevious->Show(request) : platform::DefaultAnswer(request.flags);
        texts.push_back(request.text);
        const ScriptPlace* place = ScopedScriptPlace::Current();
        places.push_back(place ? *place : ScriptPlace{});
        return platform::DefaultAnswer(request.flags);
    }
    std::vector<std::string> texts;
    std::vector<std::string> notices;
    // Where the script of each message came from; an empty place when the
    // message came from no compile.
    std::vector<ScriptPlace> places;

private:
    platform::MessageSink* m_pPrevious;
};

// The object of a library entry when it is of that kind.
template <class T, class Entry>
T* LibraryItem(Entry* entry)
{
    return entry ? dynamic_cast<T*>(entry->GetItem()) : nullptr;
}

// One message on one line: the compiler's own break into paragraphs.
std::string OneLine(std::string text)
{
    std::string out;
    bool gap = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            gap = !out.empty();
            continue;
        }
        if (gap) {
            out += "; ";
            gap = false;
        }
        out += c;
    }
    return out;
}

void SplitClassName(const std::string& qualified, std::string& package, std::string& name)
{
    const size_t dot = qualified.rfind('.');
    package = dot == std::string::npos ? std::string() : qualified.substr(0, dot);
    name = dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

std::string Qualified(const std::string& package, const std::string& name)
{
    return package.empty() ? name : package + "." + name;
}

// A name the language accepts, made of the text's letters and digits.
std::string IdentifierFrom(const std::string& text)
{
    std::string name;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '$')
            name += c;
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        name = "_" + name;
    return name;
}

// What a timeline gives its class, gathered without compiling anything.
class TimelineSurvey : public CClassTimelineBuilder {
public:
    struct FrameScript {
        int frame;
        std::string text;
    };
    void AddFrameScript(int frameIndex, const std::string&, const std::string& text) override
    {
        scripts.push_back({frameIndex, text});
    }
    void AddInstanceSlot(const std::string&, const std::string&, const std::string&) override { ++slots; }
    int GetMethodCount() const override { return 0; }
    void AddFunctionMethods(int) override {}

    std::vector<FrameScript> scripts;
    int slots = 0;
};

// The script document an export compiles for: the document's timelines
// answer for the classes linked to them, its library items for their
// classes.
class ExportScriptDocument : public SimpleScriptDocument {
public:
    explicit ExportScriptDocument(int version) : SimpleScriptDocument(version) { exportPlayerVersion = version; }
    // The document's component skins, read from the program folder once a
    // component needs one.
    const CAS3ComponentSkin* FindComponentSkin(std::string_view name) const override
    {
        return doc ? doc->FindComponentSkin(std::string(name)) : nullptr;
    }
    // A player class a script names without importing it; a test's own
    // table first.
    std::string GetPlayerClassPackage(std::string_view name) const override
    {
        std::string package = SimpleScriptDocument::GetPlayerClassPackage(name);
        if (package.empty() && doc)
            doc->GetPlayerClassPackage(std::string(name), package);
        return package;
    }
    CZevDoc* doc = nullptr;
};

// The filters an instance class writes for `object`, in its order.
std::vector<CGeneratedFilter> GeneratedFilters(const CShapeParent& object)
{
    std::vector<CGeneratedFilter> filters;
    for (int i = 0; i < object.GetFilterEffectV10Count(); ++i) {
        const CEffect* filter = object.GetFilterEffectV10At(i);
        CGeneratedFilter generated;
        filter->WriteScriptConstruct(generated.m_strScript);
        // The class text ends each line itself.
        while (!generated.m_strScript.empty() &&
               (generated.m_strScript.back() == '\n' || generated.m_strScript.back() == '\r' ||
                generated.m_strScript.back() == ' '))
            generated.m_strScript.pop_back();
        generated.m_bSizedToObject = filter->IsVignetFilter() || filter->IsZoomFilter();
        filters.push_back(generated);
    }
    return filters;
}

// What a placed component's instance class reads of the component.
class ComponentShape : public CGeneratedComponentShape {
public:
    explicit ComponentShape(const CShapeComponent& component) : m_Component(component) {}
    std::string GetSkinName() const override
    {
        std::string name;
        m_Component.GetSkinName(name);
        return name.empty() ? std::string("Azure") : name;
    }
    // The entry of the kind in a skin ("ScrollPane" for the content pane).
    std::string GetComponentName() const override { return m_Component.AS3ComponentName(); }
    std::string GetInitScript(float width, float height, const std::string& arguments) const override
    {
        std::string script;
        m_Component.GetAS3InitScript(script, static_cast<int>(width), static_cast<int>(height), arguments);
        return script;
    }
    std::vector<CGeneratedFilter> GetFilters() const override { return GeneratedFilters(m_Component); }

private:
    const CShapeComponent& m_Component;
};

// The first record of `object` on the timeline, for the size its set-up
// takes; null when none holds it.
const CComponentByFrame* FirstRecordOf(const CZevMovie& movie, const CShapeParent& object)
{
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = movie.GetKeyFrame(k))
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (const auto* record = dynamic_cast<const CComponentByFrame*>(frame->GetShapeAt(i));
                    record && record->GetShape() == &object)
                    return record;
    return nullptr;
}

// A timeline class nobody wrote: a dynamic movie clip whose frame scripts,
// slots and functions come from its timeline when it compiles.
class CTimelineClassFile : public CPackageFile {
public:
    CTimelineClassFile(CSymbolHolder* holder, CPackageAS3* package, std::string className, std::string source)
        : CPackageFile(holder, package, std::move(className)), m_Source(std::move(source))
    {
    }
    bool LoadSource(const ScriptDocument*, std::string& text) override
    {
        text = m_Source;
        return true;
    }

private:
    std::string m_Source;
};

// The pixel size of the file an imported clip (SWF, animated GIF, 3D
// model) stands for; 0 for a clip drawn here, which has none of its own.
std::pair<int, int> NaturalSize(const CShapeParent& object)
{
    const auto* import = dynamic_cast<const CShapeSpriteImport*>(&object);
    if (!import)
        return {0, 0};
    return {import->m_rcDesign.right - import->m_rcDesign.left, import->m_rcDesign.bottom - import->m_rcDesign.top};
}

// A clip's or a text field's shader filters, which the class of the
// timeline builds in byte code, in the object's order: for a clip in its
// constructor, for a field in a method given the field.
class ObjectFilterShape : public CAbcSymbolShape {
public:
    explicit ObjectFilterShape(const CShapeParent& object) : m_Object(object) {}
    int GetFilterCount() const override { return m_Object.GetFilterEffectV10Count(); }
    void EmitFilterConstruct(CAbcWriter& writer, int index) override
    {
        // A filter writes through a SWF writer carrying the block's assembler.
        CExportSwf0 carrier;
        CAbcWriterLink link(carrier, writer);
        m_Object.GetFilterEffectV10At(index)->EmitAbcConstruct(carrier);
    }
    int GetFilterStackNeed(int index) const override
    {
        return m_Object.GetFilterEffectV10At(index)->GetScriptArgumentCount() + 1;
    }
    bool FilterNeedsSize(int index) const override
    {
        const CEffect* filter = m_Object.GetFilterEffectV10At(index);
        return filter->IsVignetFilter() || filter->IsZoomFilter();
    }
    int GetNaturalWidth() const override { return NaturalSize(m_Object).first; }
    int GetNaturalHeight() const override { return NaturalSize(m_Object).second; }

private:
    const CShapeParent& m_Object;
};

// The method that gives the class's `index`th field its filters; its
// body is the filters' byte code (ObjectFilterShape).
std::string FieldFilterMethod(size_t index) { return "__fieldFilter" + std::to_string(index); }

// A text field has no class: the timeline that places it gives it its
// shader filters each time the field comes on stage, by its name.
std::string FieldFilterMethods(const std::vector<const CShapeParent*>& fields)
{
    if (fields.empty())
        return {};
    std::string text = "private function __fieldFilters(t:*):void {\r\n", methods;
    for (size_t i = 0; i < fields.size(); ++i) {
        text += "if (t.name == '" + generated::EscapeString(fields[i]->Name()) + "') " + FieldFilterMethod(i) +
                "(t);\r\n";
        methods += "private function " + FieldFilterMethod(i) + "(t:*):void {}\r\n";
    }
    return text + "}\r\n" + methods +
           "private function __fieldAdded(e:*):void {\r\nif (e.target.parent == this) __fieldFilters(e.target);\r\n}\r\n";
}

// The fields already placed when the class is constructed, then those
// placed later.
constexpr const char* kFieldFilterStart =
    "for (var i:int = 0; i < numChildren; i++) __fieldFilters(getChildAt(i));\r\n"
    "addEventListener('added', __fieldAdded);\r\n";

std::string TimelineClassSource(const std::string& package, const std::string& name, const std::string& basePackage,
                                const std::string& baseName, const std::vector<const CShapeParent*>& fields = {})
{
    std::string text = "package " + package + " {\r\n";
    if (!basePackage.empty())
        text += "import " + basePackage + "." + baseName + ";\r\n";
    text += "public dynamic class " + name + " extends " + baseName + " {\r\n";
    text += "public function " + name + "() { super(); " + (fields.empty() ? "" : kFieldFilterStart) + "}\r\n" +
            FieldFilterMethods(fields) + "}\r\n}\r\n";
    return text;
}

// The class of a library item: the player class of its kind, over the
// item's data, which the SymbolClass tag binds to it.
struct AssetKind {
    const char* basePackage;
    const char* baseName;
    const char* parameters;
    const char* arguments;
};
constexpr AssetKind kBitmapAsset{"flash.display", "BitmapData", "width:int = 0, height:int = 0", "width, height"};
constexpr AssetKind kSoundAsset{"flash.media", "Sound", "", ""};
constexpr AssetKind kBinaryAsset{"flash.utils", "ByteArray", "", ""};
constexpr AssetKind kFontAsset{"flash.text", "Font", "", ""};

// The class paths hold a file for the class.
bool HasClassFile(SimpleScriptDocument& script, const std::string& package, const std::string& name)
{
    std::string packagePath, path;
    for (char c : package)
        packagePath += c == '.' ? '\\' : c;
    if (!package.empty())
        packagePath = "\\" + packagePath;
    return script.classPaths.FindClassFile(&script, packagePath, name, path);
}

std::string AssetClassSource(const std::string& package, const std::string& name, const AssetKind& kind)
{
    return "package " + package + " {\r\nimport " + kind.basePackage + "." + kind.baseName + ";\r\npublic class " +
           name + " extends " + kind.baseName + " {\r\npublic function " + name + "(" + kind.parameters +
           ") { super(" + kind.arguments + "); }\r\n}\r\n}\r\n";
}

// A library item exported for script: how a message names it, its class
// and the player class it extends.
struct LibraryAsset {
    std::string what;
    std::string className;
    const AssetKind* kind;
    ScriptLibraryClass::Kind scriptKind;
    As3SymbolClass symbol;
    // The class the user named as the item's base, if any.
    std::string baseClass{};
};

// The document's library bitmaps, sounds, binary items and fonts exported
// for script, in that order.
std::vector<LibraryAsset> LibraryAssets(const CZevDoc& doc)
{
    std::vector<LibraryAsset> assets;
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i)
        if (auto* bitmap = LibraryItem<CShapeBitmap>(doc.GetLibBitmap(i)); bitmap && bitmap->IsExportedForScript(doc))
            assets.push_back({"library bitmap \"" + bitmap->m_strName + "\"", bitmap->m_strClass, &kBitmapAsset,
                              ScriptLibraryClass::Bitmap, As3SymbolClass{nullptr, bitmap, nullptr, nullptr, {}, false},
                              bitmap->m_strBaseClass});
    for (int i = 0; i < doc.GetLibSoundCount(); ++i)
        if (auto* sound = LibraryItem<CSwfSound>(doc.GetLibSound(i)); sound && sound->IsExportedForScript(doc))
            assets.push_back({"library sound \"" + sound->m_strName + "\"", sound->m_strClass, &kSoundAsset,
                              ScriptLibraryClass::Sound, As3SymbolClass{nullptr, nullptr, sound, nullptr, {}, false},
                              sound->m_strBaseClass});
    for (int i = 0; i < doc.GetLibBinaryCount(); ++i)
        if (auto* binary = LibraryItem<CSwfBinary>(doc.GetLibBinary(i)); binary && binary->IsExportedForScript(doc))
            assets.push_back({"library binary data \"" + binary->GetFileName() + "\"", binary->m_ClassName,
                              &kBinaryAsset, ScriptLibraryClass::Binary, As3SymbolClass{nullptr, nullptr, nullptr, binary, {}, false},
                              binary->m_BaseClassName});
    for (int i = 0; i < doc.GetLibFontCount(); ++i)
        if (auto* font = LibraryItem<CShapeFont>(doc.GetLibFont(i)); font && font->IsExportedSymbol(true)) {
            As3SymbolClass symbol;
            symbol.font = font;
            assets.push_back({"library font \"" + font->GetName() + "\"", font->m_ClassName, &kFontAsset,
                              ScriptLibraryClass::Font, symbol, font->GetBaseClass()});
        }
    return assets;
}

// Compiles a generated class text into the tables, as a class file would be.
// Makes the class `className` of `packageName` with the file `make` gives,
// tells the importer and compiles it; a class the package has already is
// left as it is.
void LoadClassFile(CPackageFile& importer, ScriptDocument& document, const std::string& packageName,
                   const std::string& className,
                   const std::function<std::unique_ptr<CPackageFile>(CSymbolHolder*, CPackageAS3*)>& make)
{
    CAs3Tables& tables = *document.GetAs3Tables();
    std::vector<std::string> parts;
    if (!packageName.empty())
        CPackageImport(packageName, className, 0).SplitName(parts);
    CPackageAS3* package = tables.FindPackageAS3(parts);
    if (!package) {
        package = tables.AddPackageAS3(std::make_unique<CPackageAS3>(parts));
        package->GetName(package->m_Name);
    } else if (package->HasClass(className)) {
        return;
    }
    auto owned = std::make_unique<CSymbolHolder>();
    owned->m_bPackageClass = 1;
    owned->m_DeclaredClassName = className;
    owned->m_ClassName = className;
    owned->m_PackageName = package->m_Name;
    CSymbolHolder* holder = tables.AddSymbolHolder(std::move(owned));
    std::unique_ptr<CPackageFile> ownedFile = make(holder, package);
    CPackageFile* file = ownedFile.get();
    package->AddClass(std::move(ownedFile));
    importer.GetSymbolHolder()->AddPackageFile(file);
    holder->AddPackageFile(file);
    holder->SetClassHierarchy(
        tables.AddClassHierarchy(std::make_unique<CClassHierarchy>(holder, className, package->m_Name, "", "")));
    file->Compile(&document, 1);
}

void LoadGeneratedClass(CPackageFile& importer, ScriptDocument& document, const std::string& packageName,
                        const std::string& className, const std::string& source)
{
    LoadClassFile(importer, document, packageName, className, [&](CSymbolHolder* holder, CPackageAS3* package) {
        return std::make_unique<CTimelineClassFile>(holder, package, className, source);
    });
}

// A base class the user names for a library item comes from the user's
// class file, when there is one; the player's own classes never do.
bool DeclareAssetBaseClasses(const std::vector<LibraryAsset>& assets, CPackageFile& importer,
                             ExportScriptDocument& script,
                             const std::function<std::string(const std::string&)>& compileError, std::string& error)
{
    for (const LibraryAsset& asset : assets) {
        std::string package, name;
        SplitClassName(asset.baseClass, package, name);
        if (name.empty() || package == "flash" || package.starts_with("flash.") ||
            script.GetAs3Tables()->FindSymbolHolder(package, name) || !HasClassFile(script, package, name))
            continue;
        LoadClassFile(importer, script, package, name, [&](CSymbolHolder* holder, CPackageAS3* folder) {
            return std::make_unique<CPackageFile>(holder, folder, name);
        });
        if (std::string message = compileError(asset.what); !message.empty()) {
            error = message;
            return false;
        }
    }
    return true;
}

// A component instance's class, written from the placed component.
void LoadComponentInstance(CPackageFile& importer, ScriptDocument& document, const std::string& className,
                           float width, float height, const std::string& baseClass,
                           const CGeneratedComponentShape& shape)
{
    LoadClassFile(importer, document, kInstancePackage, className, [&](CSymbolHolder* holder, CPackageAS3* package) {
        return std::make_unique<CPackageComponentInstance>(holder, package, className, width, height, baseClass,
                                                           &shape);
    });
}

// A timeline's class as the body writes the timeline: its frame scripts
// stand on the frames the writer emits (frame groups and frames left out of
// play take none; output frames count as the writer counts them).
// The timeline of an animated GIF or 3D model clip is its template's one
// frame script (`templateScript`); its frames' own actions are not used.
// The document's import lines put in front of a timeline class's frame
// scripts: one line, so that the script's own lines keep their numbers in
// the compiler's messages. A package the compile cannot find is left out:
// its import would fail every frame script.
std::string DocumentImportLines(const CZevDoc& doc, const SimpleScriptDocument& script)
{
    std::string lines;
    for (int i = 0; i < 6; ++i) {
        std::string packagePath = kAS3DefaultImports[i];
        std::replace(packagePath.begin(), packagePath.end(), '.', '\\');
        if (doc.m_Settings.m_UsePackage[i] && script.classPaths.HasPackage(&script, packagePath))
            lines += std::string("import ") + kAS3DefaultImports[i] + ".*; ";
    }
    return lines;
}

// Marks the first script action of the frames, in play order, as the one
// the document's import lines go in front of; earlier marks are cleared.
void MarkFirstScript(const std::vector<CSwfMovieWriter::FrameSlot>& slots)
{
    bool marked = false;
    for (const CSwfMovieWriter::FrameSlot& slot : slots)
        for (const CVKeyFrame* frame : {slot.key, slot.output})
            for (int a = 0; frame && a < frame->GetActionCount(); ++a)
                if (const CAction* action = frame->GetActionAt(a); action && action->IsActionScripting()) {
                    action->m_FirstScript = !marked;
                    marked = true;
                }
}

class CWrittenTimeline : public CClassTimeline {
public:
    // `imports`: the document's import lines, which every frame script of
    // the class compiles with.
    explicit CWrittenTimeline(const CZevMovie& movie, const CShapeParent* symbol = nullptr,
                              std::string templateScript = {}, std::string imports = {})
        : m_Movie(movie), m_Symbol(symbol), m_TemplateScript(std::move(templateScript)), m_Imports(std::move(imports))
    {
    }
    void AddClassFrameScripts(CClassTimelineBuilder& builder) const override
    {
        if (m_Symbol && IsTemplateClip(*m_Symbol)) {
            if (!m_TemplateScript.empty())
                builder.AddFrameScript(0, "frame1", m_TemplateScript);
            return;
        }
        const std::vector<CSwfMovieWriter::FrameSlot> slots = CSwfMovieWriter::FrameSlots(m_Movie);
        MarkFirstScript(slots);
        long long swfFrame = 0;
        bool declared = false;
        for (size_t i = 0; i < slots.size() && swfFrame < INT_MAX; ++i) {
            const CSwfMovieWriter::FrameSlot& slot = slots[i];
            std::string text = slot.key ? FrameScriptText(*slot.key, m_Movie, m_Imports, &declared) : std::string();
            if (slot.key && slot.output) {
                const std::string overlaid = FrameScriptText(*slot.output, m_Movie, m_Imports, &declared);
                text += !text.empty() && !overlaid.empty() ? "\n" + overlaid : overlaid;
            } else if (slot.output) {
                text = FrameScriptText(*slot.output, m_Movie, m_Imports, &declared);
            }
            if (!text.empty())
                builder.AddFrameScript(static_cast<int>(swfFrame), "frame" + std::to_string(swfFrame + 1), text);
            const CVKeyFrame* frame = slot.output ? slot.output : slot.key;
            swfFrame += i + 1 == slots.size() ? 1 : std::max(0, frame->GetTweens()) + 1LL;
        }
        // The frames added for motion scripts that start on the last key
        // frame play once: the movie stops on the last but one of them.
        if (m_StopsAfterMotionScripts && swfFrame + 10 < INT_MAX)
            builder.AddFrameScript(static_cast<int>(swfFrame + 10), "frame" + std::to_string(swfFrame + 11), "stop();");
    }
    void AddClassInstanceSlots(CClassTimelineBuilder& builder) const override { m_Movie.AddClassInstanceSlots(builder); }
    void AddClassFunctionMethods(CClassTimelineBuilder& builder) const override
    {
        m_Movie.AddClassFunctionMethods(builder);
    }

    bool m_StopsAfterMotionScripts = false;

private:
    const CZevMovie& m_Movie;
    const CShapeParent* m_Symbol;
    std::string m_TemplateScript;
    std::string m_Imports;
};

// The main timeline behind a preloader: the preloader's two frame scripts,
// then the movie's frames two later; a movie of one key frame stops on its
// last frame.
class CPreloadedTimeline : public CClassTimeline {
public:
    CPreloadedTimeline(const CZevMovie& movie, const As3PreloaderFrames& frames, std::string imports,
                       bool stopsAfterMotionScripts)
        : m_Movie(movie), m_Written(movie, nullptr, {}, std::move(imports)), m_Frames(frames)
    {
        m_Written.m_StopsAfterMotionScripts = stopsAfterMotionScripts;
    }
    void AddClassFrameScripts(CClassTimelineBuilder& builder) const override
    {
        if (!m_Frames.frame1.empty())
            builder.AddFrameScript(0, "frame1", m_Frames.frame1);
        if (!m_Frames.frame2.empty())
            builder.AddFrameScript(1, "frame2", m_Frames.frame2);
        Shifted shifted(builder);
        m_Written.AddClassFrameScripts(shifted);
        if (m_Movie.GetKeyFrameCount() == 1 && !m_Written.m_StopsAfterMotionScripts)
            builder.AddFrameScript(4, "frame5", "stop();");
    }
    void AddClassInstanceSlots(CClassTimelineBuilder& builder) const override { m_Movie.AddClassInstanceSlots(builder); }
    void AddClassFunctionMethods(CClassTimelineBuilder& builder) const override
    {
        m_Movie.AddClassFunctionMethods(builder);
    }

private:
    class Shifted : public CClassTimelineBuilder {
    public:
        explicit Shifted(CClassTimelineBuilder& to) : m_To(to) {}
        void AddFrameScript(int frameIndex, const std::string&, const std::string& text) override
        {
            if (frameIndex <= INT_MAX - kPreloaderFrames - 1)
                m_To.AddFrameScript(frameIndex + kPreloaderFrames,
                                    "frame" + std::to_string(frameIndex + kPreloaderFrames + 1), text);
        }
        void AddInstanceSlot(const std::string& name, const std::string& package, const std::string& type) override
        {
            m_To.AddInstanceSlot(name, package, type);
        }
        int GetMethodCount() const override { return m_To.GetMethodCount(); }
        void AddFunctionMethods(int method) override { m_To.AddFunctionMethods(method); }

    private:
        CClassTimelineBuilder& m_To;
    };
    static constexpr int kPreloaderFrames = 2;

    const CZevMovie& m_Movie;
    CWrittenTimeline m_Written;
    const As3PreloaderFrames& m_Frames;
};

struct PlannedTimeline {
    CZevMovie* movie = nullptr;
    // The clip whose nested timeline this is; none for the main timeline.
    const CShapeParent* symbol = nullptr;
    // How the user knows it: "the main timeline" or the clip's name.
    std::string where;
    std::string package, name;
    std::string basePackage = "flash.display", baseName = "MovieClip";
    bool fromFile = false;
    // The named text fields it places that carry shader filters.
    std::vector<const CShapeParent*> fields;
};

// The class of a planned timeline; its constructor gives its instances
// the filters of the clip whose timeline it is (ObjectFilterShape).
std::string TimelineClassSource(const PlannedTimeline& p)
{
    return TimelineClassSource(p.package, p.name, p.basePackage, p.baseName, p.fields);
}

// The class of a planned timeline, from its file or generated; a generated
// one builds the clip's and the fields' filters from `filterShapes`.
void LoadTimelineClass(const PlannedTimeline& p, CPackageFile& importer, ExportScriptDocument& script,
                       std::deque<ObjectFilterShape>& filterShapes)
{
    if (p.fromFile) {
        importer.LoadImportedClass(&script, CPackageImport(p.package, p.name, 0));
        return;
    }
    if (p.symbol && p.symbol->GetFilterEffectV10Count() > 0)
        script.GetAs3Tables()->SetSymbolShape(p.package, p.name, &filterShapes.emplace_back(*p.symbol));
    for (size_t i = 0; i < p.fields.size(); ++i)
        script.GetAs3Tables()->SetMethodFilterShape(p.package, p.name, FieldFilterMethod(i),
                                                    &filterShapes.emplace_back(*p.fields[i]));
    LoadGeneratedClass(importer, script, p.package, p.name, TimelineClassSource(p));
}

using CompileError = std::function<std::string(const std::string&)>;

// The classes of `object`'s shader filters, from the class folders, each
// compiled into the movie once. False with `error` naming a class the
// folders lack or the first compile message.
bool LoadShaderFilterClasses(const CShapeParent& object, const std::string& where, CPackageFile& importer,
                             ExportScriptDocument& script, const CompileError& compileError, std::string& error)
{
    CAs3Tables& tables = *script.GetAs3Tables();
    for (int i = 0; i < object.GetFilterEffectV10Count(); ++i) {
        std::string className, path;
        object.GetFilterEffectV10At(i)->GetScriptClassName(className);
        if (tables.FindSymbolHolder(kShaderFilterPackage, className))
            continue;
        if (!script.classPaths.FindClassFile(&script, "\\zq\\filters", className, path)) {
            error = where + ": the filter class " + std::string(kShaderFilterPackage) + "." + className +
                    " is not in the class folders";
            return false;
        }
        importer.LoadImportedClass(&script, CPackageImport(kShaderFilterPackage, className, 0));
        if (std::string message = compileError(where); !message.empty()) {
            error = message;
            return false;
        }
    }
    return true;
}

// Those of the clip whose timeline `p` is and of the fields it places.
bool LoadShaderFilterClasses(const PlannedTimeline& p, CPackageFile& importer, ExportScriptDocument& script,
                             const CompileError& compileError, std::string& error)
{
    if (p.fromFile)
        return true;
    for (const CShapeParent* field : p.fields)
        if (!LoadShaderFilterClasses(*field, "text field \"" + field->Name() + "\"", importer, script, compileError,
                                     error))
            return false;
    return !p.symbol || LoadShaderFilterClasses(*p.symbol, p.where, importer, script, compileError, error);
}

// The fields of `movie` whose filters its class gives them; none when the
// fields carry no instance name.
std::vector<const CShapeParent*> FilteredFields(const CZevDoc& doc, const CZevMovie& movie)
{
    std::vector<const CShapeParent*> fields;
    for (int i = 0; !doc.m_VarNameIsObjectName && i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* p = movie.GetShapeParent(i);
        if (p && p->IsTextField() && p->GetFilterEffectV10Count() > 0 && movie.IsShapeReferenced(p))
            fields.push_back(p);
    }
    return fields;
}

// The class that makes the timeline `p` whose class name an earlier
// timeline took; null when that one was refused.
template <class Plans>
auto SharedPlan(Plans& plans, const CZevMovie& movie) -> decltype(&plans.front())
{
    std::string package, name;
    SplitClassName(movie.m_ClassName, package, name);
    for (auto& p : plans)
        if (p.package == package && p.name == name)
            return &p;
    return nullptr;
}

// A timeline made by an earlier timeline's class has its fields' filters
// given by that class, but for a field whose name a field of the class
// already has: the class tells fields apart by name only.
void ShareFieldFilters(std::vector<PlannedTimeline>& plans, const PlannedTimeline& sharer)
{
    PlannedTimeline* owner = SharedPlan(plans, *sharer.movie);
    if (!owner)
        return;
    for (const CShapeParent* field : sharer.fields)
        if (std::none_of(owner->fields.begin(), owner->fields.end(),
                         [&](const CShapeParent* f) { return f->Name() == field->Name(); }))
            owner->fields.push_back(field);
}

// The text fields placed where no class of ours can give them their shader
// filters, each with why: the movie goes out without those filters, and
// the user is told rather than left to find them gone.
void TellUnfilteredFields(const CZevDoc& doc, CZevMovie& root, const std::vector<PlannedTimeline>& plans)
{
    std::map<const CZevMovie*, std::string> buttons;
    movie_tree::ForEachMovie(root, [&](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (const CShapeParent* p = movie.GetShapeParent(i); p && p->IsButton() && p->GetMovie())
                buttons.emplace(p->GetMovie(), p->Name());
    }, false);
    std::string lines;
    movie_tree::ForEachMovie(root, [&](CZevMovie& movie) {
        const auto own =
            std::find_if(plans.begin(), plans.end(), [&](const PlannedTimeline& p) { return p.movie == &movie; });
        const PlannedTimeline* plan = own != plans.end() ? &*own : nullptr;
        if (!plan && !movie.m_ClassName.empty())
            plan = SharedPlan(plans, movie);
        const auto button = buttons.find(&movie);
        for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
            const CShapeParent* p = movie.GetShapeParent(i);
            if (!p || !p->IsTextField() || p->GetFilterEffectV10Count() == 0 || !movie.IsShapeReferenced(p))
                continue;
            std::string why;
            if (doc.m_VarNameIsObjectName)
                why = "the document's text fields carry their names as variables, not as instance names";
            else if (button != buttons.end())
                why = "it is in the states of button \"" + button->second + "\"";
            else if (plan && plan->fromFile)
                why = "the class of its timeline, " + Qualified(plan->package, plan->name) + ", is the user's own file";
            else if (plan && std::find(plan->fields.begin(), plan->fields.end(), p) == plan->fields.end())
                why = "the class of its timeline, " + Qualified(plan->package, plan->name) + ", is that of " +
                      plan->where + " too, whose text field of this name it gives the filters";
            else
                continue;
            lines += "\r\ntext field \"" + p->Name() + "\": " + why;
        }
    }, false);
    if (!lines.empty())
        common::Tell("The shader filters of these text fields are left out of the movie:" + lines);
}

bool NeedsClass(const CZevMovie& movie, const CShapeParent* symbol)
{
    if (symbol && (IsTemplateClip(*symbol) || symbol->GetFilterEffectV10Count() > 0))
        return true;
    TimelineSurvey survey;
    CWrittenTimeline(movie).AddClassFrameScripts(survey);
    movie.AddClassInstanceSlots(survey);
    return !survey.scripts.empty() || survey.slots > 0;
}

// A class file as a message names it: from the document's folder when it is
// in it, else whole.
std::string ShownClassFile(const std::string& storedPath, const std::string& documentFolder)
{
    const std::filesystem::path file = platform::MapPath(storedPath).lexically_normal();
    if (!documentFolder.empty()) {
        const std::filesystem::path relative =
            file.lexically_relative(platform::MapPath(documentFolder).lexically_normal());
        if (!relative.empty() && *relative.begin() != "..")
            return relative.generic_string();
    }
    return file.string();
}

// A placed SWF movie carried as bytes: the clip placed for it loads the
// bytes of the class beside it when it enters. The two classes share their
// name, so the bytes class is found by its full name. The movie keeps its
// own classes: another export's main timeline class has the same name.
std::string CarriedSwfInstanceSource(const std::string& package, const std::string& name,
                                     const std::string& bytesClass)
{
    return "package " + package + " {\r\nimport flash.display.Loader;\r\nimport flash.display.MovieClip;\r\n"
           "import flash.system.ApplicationDomain;\r\nimport flash.system.LoaderContext;\r\n"
           "import flash.utils.ByteArray;\r\nimport flash.utils.getDefinitionByName;\r\n"
           "public dynamic class " + name + " extends MovieClip {\r\npublic function " + name +
           "() {\r\nsuper();\r\nvar bytesClass:Class = getDefinitionByName(\"" + bytesClass +
           "\") as Class;\r\nvar loader:Loader = new Loader();\r\naddChild(loader);\r\n"
           "loader.loadBytes(new bytesClass() as ByteArray, new LoaderContext(false, new ApplicationDomain()));\r\n}\r\n}\r\n}\r\n";
}

// True when the file starts as a SWF movie does, plain or compressed.
bool IsSwfFile(const std::string& path)
{
    std::ifstream in(platform::MapPath(path), std::ios::binary);
    char head[3] = {};
    if (!in.read(head, 3))
        return false;
    return (head[0] == 'F' || head[0] == 'C' || head[0] == 'Z') && head[1] == 'W' && head[2] == 'S';
}

bool IsReadableFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(platform::MapPath(path), error);
}

// A placed SWF movie carried as bytes, the `number`th carried movie of the
// export: its file, found readable, and its classes "__EmbedSwf" + number
// (made unique) in their packages.
bool RegisterEmbeddedSwf(CZevDoc& doc, CShapeSwf& swf, size_t number, const std::set<std::string>& taken,
                         As3CarriedSwf& record, std::string& error)
{
    const std::string what = "SWF movie \"" + swf.Name() + "\"";
    const std::string path = doc.ResolvePath(swf.m_strSwfPath);
    if (!IsReadableFile(path)) {
        error = what + ": the file " + platform::ShownPathOf(path) + " cannot be read";
        return false;
    }
    if (!IsSwfFile(path)) {
        error = what + ": the file " + platform::ShownPathOf(path) + " is not a SWF movie";
        return false;
    }
    std::string name = "__EmbedSwf" + std::to_string(number);
    for (int n = 1; taken.count(Qualified("zq.swfinstances", name)) || taken.count(Qualified("zq.swfbytes", name)); ++n)
        name = "__EmbedSwf" + std::to_string(number) + "_" + std::to_string(n);
    record.object = &swf;
    record.filePath = path;
    record.bytesClass = Qualified("zq.swfbytes", name);
    record.instanceClass = Qualified("zq.swfinstances", name);
    return true;
}

// The names handed out to instances in one export.
class UniqueInstanceNames {
public:
    // The name without its blanks; one handed out before gets "_" and the
    // count of names handed out so far.
    std::string Make(const std::string& name)
    {
        std::string unique;
        for (char c : name)
            if (c != ' ')
                unique += c;
        // Names that differ only by their blanks meet once the blanks are gone.
        const auto before = std::count(m_Given.begin(), m_Given.end(), unique);
        if (before > 0)
            unique += "_" + std::to_string(m_Given.size());
        m_Given.push_back(unique);
        return unique;
    }

private:
    std::vector<std::string> m_Given;
};

bool TakesClassInstanceName(const CShapeParent& p)
{
    return p.IsButton() || p.IsSwf() || p.IsFlvSprite() || p.IsGifSprite() || p.IsImported3DSprite() || p.IsComponent() ||
           p.GetMotionScriptEffectCount() > 0 || p.Get3dEffectCount() > 0 || (p.IsTextField() && p.HasScrollBar());
}

void RenameInstancesOf(CZevMovie& movie, UniqueInstanceNames& names, std::set<const CZevMovie*>& visited,
                       std::vector<std::string>& renamed)
{
    if (!visited.insert(&movie).second)
        return;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* p = movie.GetShapeParent(i);
        if (!p || !movie.IsShapeReferenced(p))
            continue;
        // A nested clip's objects are named before the clip itself.
        if (CZevMovie* nested = p->IsSprite() ? p->GetMovie() : nullptr; nested && nested != &movie)
            RenameInstancesOf(*nested, names, visited, renamed);
        if (!TakesClassInstanceName(*p))
            continue;
        std::string old;
        p->GetName(old);
        const std::string name = names.Make(old);
        if (name != old) {
            renamed.push_back(old + " -> " + name);
            p->SetName(name);
        }
    }
}

}  // namespace

CShapeParent* As3TimelineOwner(CZevDoc& doc, const CZevMovie& timeline)
{
    CShapeParent* owner = nullptr;
    if (CZevMovie* main = doc.GetMovie())
        movie_tree::ForEachMovie(*main, [&](CZevMovie& movie) {
            for (int i = 0; !owner && i < movie.GetShapeParentCount(); ++i)
                if (CShapeParent* s = movie.GetShapeParent(i); s && s->IsSprite() && s->GetMovie() == &timeline)
                    owner = s;
        });
    return owner;
}

std::vector<std::string> RenameAs3Instances(CZevMovie& root)
{
    UniqueInstanceNames names;
    std::set<const CZevMovie*> visited;
    std::vector<std::string> renamed;
    RenameInstancesOf(root, names, visited, renamed);
    return renamed;
}

std::string NamingReport(const std::vector<std::string>& duplicateClasses, const std::vector<std::string>& renamed)
{
    std::string text;
    if (!duplicateClasses.empty()) {
        text = "There are duplicate symbol names shown below. This needs to be corrrected.\r\n";
        for (const std::string& name : duplicateClasses)
            text += "\r\n" + name;
    }
    if (renamed.empty())
        return text;
    if (!text.empty())
        text += "\r\n\r\n";
    text += "There are some instance name conflicts. The following changes have been made.\r\n"
            "Script code which references these instance names has not been changed.\r\n";
    for (const std::string& line : renamed)
        text += "\r\n" + line;
    return text;
}

std::string As3DocumentPackage(const CZevDoc& doc)
{
    std::string package;
    for (char c : doc.m_MovieTitle) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '$')
            package += c;
    }
    if (!package.empty() && std::isdigit(static_cast<unsigned char>(package[0])))
        package = "_" + package;
    return package;
}

// The file a class embeds, of the kind its extension says: a sound, a
// bitmap, else bytes. False with the reason, named by `what`, for a font or
// a file that cannot be read.
static bool EmbeddedFileOf(const std::string& source, const std::string& qualified, const std::string& what,
                           As3EmbeddedFile& file, const AssetKind*& kind, std::string& error)
{
    const std::string extension = FileExtension(source);
    file.path = source;
    file.qualifiedName = qualified;
    kind = &kBinaryAsset;
    if (extension == "mp3") {
        file.kind = As3EmbeddedFile::Sound;
        kind = &kSoundAsset;
    } else if (extension == "gif" || extension == "jpg" || extension == "jpeg" || extension == "png") {
        file.kind = As3EmbeddedFile::Bitmap;
        kind = &kBitmapAsset;
    } else if (extension == "ttf") {
        file.kind = As3EmbeddedFile::Font;
        kind = &kFontAsset;
    } else if (extension == "fon") {
        error = what + ": only TrueType fonts (.ttf) can be embedded from a class file";
        return false;
    }
    if (!IsReadableFile(file.path)) {
        error = what + ": the file cannot be read";
        return false;
    }
    if (file.kind == As3EmbeddedFile::Font && !platform::IsFontFile(platform::MapPath(file.path).string())) {
        error = what + ": Unable to add font specified in Embed statement.";
        return false;
    }
    return true;
}

// A picture the movie embeds as a bitmap class `package.name`, the class
// known to the scripts before they compile.
static void AddPictureClass(ExportScriptDocument& script, CPackageFile& importer, std::set<std::string>& taken,
                            As3DocumentProgram& program, const std::string& package, const std::string& name,
                            const std::string& path)
{
    const std::string qualified = Qualified(package, name);
    taken.insert(qualified);
    script.libraryClasses.push_back({ScriptLibraryClass::Bitmap, qualified, "flash.display.BitmapData", false});
    LoadGeneratedClass(importer, script, package, name, AssetClassSource(package, name, kBitmapAsset));
    program.embedded.push_back({As3EmbeddedFile::Bitmap, path, qualified, {}});
}

// The picture skinned slide shows and media players take their transitions
// from, as a bitmap class; false, with `error`, when one needs it and it is
// missing, for the movie cannot be made without it.
static bool AddTransitionsImage(CZevDoc& doc, ExportScriptDocument& script, CPackageFile& importer, CZevMovie& root,
                                const std::vector<PlannedTimeline>& plans, std::set<std::string>& taken,
                                As3DocumentProgram& program, std::string& error)
{
    bool transitions = doc.UsesTransitionImage(root);
    for (const PlannedTimeline& p : plans)
        transitions = transitions || doc.UsesTransitionImage(*p.movie);
    if (!transitions)
        return true;
    const std::string path = (platform::ProgramFolder() / "Bin" / "transitions.gif").string();
    if (!IsReadableFile(path)) {
        error = "can't find transitions.gif in Bin folder";
        return false;
    }
    AddPictureClass(script, importer, taken, program, "zq.transitions", "transitions_gif", path);
    return true;
}

// The embedded slides of the placed script-3 slide shows: a bitmap class
// each in "zq.slideimages", under the name the show's playlist gives it. A
// slide whose picture is missing is told and left out; the export goes on.
static void AddSlideImages(CZevDoc& doc, ExportScriptDocument& script, CPackageFile& importer, CZevMovie& root,
                           const std::vector<PlannedTimeline>& plans, std::set<std::string>& taken,
                           As3DocumentProgram& program, std::vector<std::string>& notices)
{
    std::vector<std::string> files, names;
    int counter = 0;
    std::set<const CZevMovie*> seen;
    auto collect = [&](CZevMovie& movie) {
        if (seen.insert(&movie).second)
            movie.CollectSlideShowImages(files, names, counter);
    };
    movie_tree::ForEachMovie(root, collect, false);
    for (const PlannedTimeline& p : plans)
        movie_tree::ForEachMovie(*p.movie, collect, false);
    constexpr const char* kPackage = "zq.slideimages";
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = doc.ResolvePath(files[i]);
        if (!IsReadableFile(path)) {
            notices.push_back("Can't find slide image " + path);
            continue;
        }
        AddPictureClass(script, importer, taken, program, kPackage, names[i], path);
    }
}

// The pictures of the skin entries that dress the placed script-3
// components and scrolled text fields: a bitmap class each, named after
// its file in the package of its skin, where the skin's set-up finds it.
// A picture that cannot be read is told and left out.
static void AddSkinImages(CZevDoc& doc, ExportScriptDocument& script, CPackageFile& importer, CZevMovie& root,
                          const std::vector<PlannedTimeline>& plans, std::set<std::string>& taken,
                          As3DocumentProgram& program, std::vector<std::string>& notices)
{
    std::vector<std::string> paths;
    std::set<const CZevMovie*> seen;
    auto collect = [&](CZevMovie& movie) {
        if (seen.insert(&movie).second)
            movie.CollectSkinFiles(doc, paths);
    };
    movie_tree::ForEachMovie(root, collect, false);
    for (const PlannedTimeline& p : plans)
        movie_tree::ForEachMovie(*p.movie, collect, false);
    for (const std::string& path : paths) {
        const size_t at = path.find("AS3\\Skins");
        const std::string rest = at == std::string::npos ? std::string() : path.substr(at + 10);
        const size_t slash = rest.find('\\');
        const std::string skin = rest.substr(0, slash);
        std::string name = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        std::replace(name.begin(), name.end(), '.', '_');
        const std::string package = "zq.skins." + skin;
        if (!IsReadableFile(path) || !generated::IsIdentifier(name) || !generated::IsDottedName(package)) {
            notices.push_back("Can't find skin image " + path);
            continue;
        }
        // Once however many objects wear the skin.
        if (taken.count(Qualified(package, name)))
            continue;
        AddPictureClass(script, importer, taken, program, package, name, path);
    }
}

// Components of the program's library on the timelines (and the clips on
// them; a component's own timeline is its class's, not planned as a clip's):
// an instance class each, over the kind's class, that sets the
// component up as placed. A kind whose class the program does not carry
// keeps its placeholder. `compileError` answers the compiler's first
// message about `what`, empty when there was none.
static bool AddComponentInstances(CZevDoc& doc, ExportScriptDocument& script, CPackageFile& importer,
                           CZevMovie& root, const std::vector<PlannedTimeline>& plans, std::set<std::string>& taken,
                           std::deque<ComponentShape>& shapes, std::vector<As3ComponentInstance>& instances,
                           const std::function<std::string(const std::string&)>& compileError, std::string& error,
                           const CShapeParent* previewed)
{
    CAs3Tables& tables = *script.GetAs3Tables();
    std::set<const CShapeParent*> components;
    std::map<std::string, int> placedOfClass;
    auto component = [&](CZevMovie& movie) {
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i) {
            auto* c = dynamic_cast<CShapeComponent*>(movie.GetShapeParent(i));
            if (!c || !c->IsAttachedAS3Component() || !movie.IsShapeReferenced(c) || (previewed && c != previewed) ||
                !components.insert(c).second)
                continue;
            std::string base = c->AS3ClassName() ? c->AS3ClassName() : "", basePackage, baseName, path;
            SplitClassName(base, basePackage, baseName);
            std::string packagePath;
            for (char ch : basePackage)
                packagePath += ch == '.' ? '\\' : ch;
            if (base.empty() || !script.classPaths.FindClassFile(&script, "\\" + packagePath, baseName, path))
                continue;
            if (doc.GetComponentSkinCount() == 0)
                doc.LoadComponentSkins();
            const CComponentByFrame* record = FirstRecordOf(movie, *c);
            // Numbered per component class, from 1, in the order placed.
            // A previewed component's class is named as the component.
            const std::string numbered = previewed ? IdentifierFrom(c->Name())
                                                   : "__" + baseName + std::to_string(++placedOfClass[base]);
            std::string name = numbered;
            for (int n = 1; !taken.insert(Qualified(kInstancePackage, name)).second; ++n)
                name = numbered + "_" + std::to_string(n);
            const std::string what = "component \"" + c->Name() + "\"";
            if (!LoadShaderFilterClasses(*c, what, importer, script, compileError, error))
                return;
            const ComponentShape& shape = shapes.emplace_back(*c);
            script.libraryClasses.push_back({ScriptLibraryClass::MovieClip, Qualified(kInstancePackage, name), {}, false});
            int width = 100, height = 22;
            if (record)
                record->StageSize(width, height);
            LoadComponentInstance(importer, script, name, static_cast<float>(width), static_cast<float>(height),
                                  baseName, shape);
            const CSymbolHolder* holder = tables.FindSymbolHolder(kInstancePackage, name);
            if (std::string message = compileError(what); !message.empty() || !holder ||
                                                           holder->GetScriptTraitsCount() == 0) {
                error = message.empty() ? what + ": its class could not be made" : message;
                return;
            }
            instances.push_back({c, Qualified(kInstancePackage, name)});
        }
    };
    movie_tree::ForEachMovie(root, component, false);
    for (const PlannedTimeline& p : plans)
        movie_tree::ForEachMovie(*p.movie, component, false);
    return error.empty();
}

// Media the class files embed: member embeds get a class of the media's
// player class here; a class that embeds itself is the user's own.
static bool AddClassFileEmbeds(CAs3Tables& tables, ExportScriptDocument& script, CPackageFile& importer,
                               const RecordingMessageSink& messages,
                               const std::function<std::string(const std::string&)>& firstError,
                               As3DocumentProgram& program, std::string& error)
{
    std::set<std::string> embeddedNames;
    for (size_t i = 0; i < tables.m_EmbeddedAssets.size(); ++i) {
        const CEmbeddedAsset asset = tables.m_EmbeddedAssets[i];
        const std::string qualified = Qualified(asset.package, asset.className);
        if (!embeddedNames.insert(qualified).second)
            continue;
        const std::string what = "class " + qualified + " (embedded file " + platform::ShownPathOf(asset.source) + ")";
        As3EmbeddedFile file;
        const AssetKind* kind = nullptr;
        // Told already as not found: its class is made so that the code
        // naming it compiles, with no media behind it.
        const std::string extension = FileExtension(asset.source);
        const bool missing = extension != "fon" && !IsReadableFile(asset.source) &&
                             std::any_of(messages.notices.begin(), messages.notices.end(), [&](const std::string& n) {
                                 return n.find(platform::ShownPathOf(asset.source)) != std::string::npos;
                             });
        if (!EmbeddedFileOf(asset.source, qualified, what, file, kind, error) && !missing) {
            if (file.kind != As3EmbeddedFile::Bitmap || !asset.baseClass.empty() || IsReadableFile(asset.source))
                return false;
            // Told when the pictures are written: the movie goes out without it.
            file.missing = true;
        }
        error.clear();
        file.fontName = asset.fontName;
        // A class that embeds itself and is a byte array, through its own
        // bases too, holds the file's bytes whatever the file's kind.
        if (asset.baseClass.empty() &&
            tables.IsClassDerivedFromQualified(asset.className, asset.package, "ByteArray", "flash.utils")) {
            file.kind = As3EmbeddedFile::Binary;
            kind = &kBinaryAsset;
        }
        if (!asset.baseClass.empty()) {
            script.libraryClasses.push_back({file.kind == As3EmbeddedFile::Bitmap  ? ScriptLibraryClass::Bitmap
                                             : file.kind == As3EmbeddedFile::Sound ? ScriptLibraryClass::Sound
                                             : file.kind == As3EmbeddedFile::Font  ? ScriptLibraryClass::Font
                                                                                   : ScriptLibraryClass::Binary,
                                             qualified, std::string(kind->basePackage) + "." + kind->baseName, false});
            LoadGeneratedClass(importer, script, asset.package, asset.className,
                               AssetClassSource(asset.package, asset.className, *kind));
        }
        if (!messages.texts.empty()) {
            error = firstError(what);
            return false;
        }
        if (!missing)
            program.embedded.push_back(file);
    }
    return true;
}

// A placed SWF movie, a video clip or a text field's scroll bar as its
// instance class sees it.
std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class PlacedSwfShape : public CGeneratedImportSwfShape {
public:
    explicit PlacedSwfShape(const CShapeSwf& swf) : m_Swf(swf) {}
    // Loaded from beside the published movie.
    std::string GetFilePath() const override
    {
        std::string path;
        m_Swf.GetFilePath(path);
        return FileNameOf(path);
    }
    std::string GetParameterText() const override
    {
        std::string query;
        m_Swf.GetParameters(query);
        return query;
    }

private:
    const CShapeSwf& m_Swf;
};

class VideoClipShape : public CGeneratedFlvShape {
public:
    explicit VideoClipShape(const CShapeParent& clip) : m_Clip(clip) {}
    std::string GetFilePath() const override
    {
        std::string path;
        m_Clip.GetFilePath(path);
        return FileNameOf(path);
    }
    int GetWidth() const override { return m_Clip.GetVideoWidth(); }
    int GetHeight() const override { return m_Clip.GetVideoHeight(); }
    std::vector<CGeneratedFilter> GetFilters() const override { return GeneratedFilters(m_Clip); }

private:
    const CShapeParent& m_Clip;
};

class ScrollingFieldShape : public CGeneratedTextFieldShape {
public:
    ScrollingFieldShape(const CTextField& field, std::string instance)
        : m_Field(field), m_Instance(std::move(instance)) {}
    std::string GetScrollBarSkinName() const override
    {
        std::string name;
        m_Field.GetSkinName(name);
        return name;
    }
    std::string GetInstanceName() const override { return m_Instance; }
    std::vector<uint32_t> GetScrollBarColours() const override
    {
        const CScrollSpecs& k = m_Field.GetScrollSpecs();
        return {k.trackFillColor, k.sliderFillColor, k.trackBorderColor, k.sliderBorderColor};
    }

private:
    const CTextField& m_Field;
    std::string m_Instance;
};

// The next free name of a generated instance class of one kind, counted
// per export.
static std::string InstanceClassName(const char* prefix, int& count, std::set<std::string>& taken)
{
    std::string name = prefix + std::to_string(count++);
    for (int n = 1; !taken.insert(Qualified(kInstancePackage, name)).second; ++n)
        name = prefix + std::to_string(count - 1) + "_" + std::to_string(n);
    return name;
}

// A button whose states clip has no class: its class over the run-time
// button class listens for its actions, each run on the timeline that
// places the button.
class ActionButtonShape : public CGeneratedButtonShape {
public:
    ActionButtonShape(const CShapeParent& button, const CZevMovie& movie) : m_Button(button), m_Movie(movie) {}
    std::string GetLinkageClass() const override { return {}; }
    int GetActionCount() const override { return m_Button.GetActionCount(); }
    unsigned GetActionEvents(int index) const override
    {
        const CAction* a = m_Button.GetActionAt(index);
        if (!a)
            return 0;
        const unsigned events = (a->m_bPress ? BUTTON_EVENT_PRESS : 0u) | (a->m_bRelease ? BUTTON_EVENT_RELEASE : 0u) |
                                (a->m_bReleaseOutside ? BUTTON_EVENT_RELEASE_OUTSIDE : 0u) |
                                (a->m_bDoubleClick ? BUTTON_EVENT_DOUBLE_CLICK : 0u) |
                                (a->m_bRollOver ? BUTTON_EVENT_ROLL_OVER : 0u) |
                                (a->m_bRollOut ? BUTTON_EVENT_ROLL_OUT : 0u) |
                                (a->m_bDragOver ? BUTTON_EVENT_DRAG_OVER : 0u) |
                                (a->m_bDragOut ? BUTTON_EVENT_DRAG_OUT : 0u);
        // No event set is the release a button record defaults to.
        return events ? events : BUTTON_EVENT_RELEASE;
    }
    std::string GetActionScript(int index) const override
    {
        const CAction* a = m_Button.GetActionAt(index);
        const std::string statement = a ? As3ActionStatement(*a, m_Movie) : std::string();
        // The statements are the timeline's: they run in its scope.
        return statement.empty() ? statement : "with (parent) {" + statement + " }";
    }
    void SetActionHandlerName(int, const std::string&) override {}
    std::vector<CGeneratedFilter> GetFilters() const override { return GeneratedFilters(m_Button); }

private:
    const CShapeParent& m_Button;
    const CZevMovie& m_Movie;
};

// Placed SWF movies loaded at run time, video clips and text fields with a
// scroll bar: each is placed as an empty clip whose class, over the run-time
// class of its kind, loads the movie, plays the video or scrolls the field.
static bool AddPlacedMediaInstances(CZevDoc& doc, ExportScriptDocument& script, CPackageFile& importer,
                                    CZevMovie& root, const std::vector<PlannedTimeline>& plans,
                                    std::set<std::string>& taken,
                                    std::deque<std::unique_ptr<CGeneratedShape>>& shapes,
                                    std::vector<As3ComponentInstance>& instances,
                                    const std::function<std::string(const std::string&)>& compileError,
                                    std::string& error)
{
    CAs3Tables& tables = *script.GetAs3Tables();
    std::set<const CShapeParent*> done;
    int swfCount = 0, videoCount = 0, fieldCount = 0;
    auto className = [&](const char* prefix, int& count) { return InstanceClassName(prefix, count, taken); };
    auto add = [&](CShapeParent& object, const std::string& name, const std::string& what, bool scrollBar,
                   const std::function<std::unique_ptr<CPackageFile>(CSymbolHolder*, CPackageAS3*)>& make) {
        script.libraryClasses.push_back({ScriptLibraryClass::MovieClip, Qualified(kInstancePackage, name), {}, false});
        LoadClassFile(importer, script, kInstancePackage, name, make);
        const CSymbolHolder* holder = tables.FindSymbolHolder(kInstancePackage, name);
        if (std::string message = compileError(what); !message.empty() || !holder ||
                                                       holder->GetScriptTraitsCount() == 0) {
            error = message.empty() ? what + ": its class could not be made" : message;
            return;
        }
        As3ComponentInstance instance{&object, Qualified(kInstancePackage, name)};
        instance.scrollBar = scrollBar;
        instances.push_back(instance);
    };
    auto visit = [&](CZevMovie& movie) {
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i) {
            CShapeParent* p = movie.GetShapeParent(i);
            if (!p || !movie.IsShapeReferenced(p) || p->GetMotionScriptEffectCount() > 0 || !done.insert(p).second)
                continue;
            if (auto* swf = dynamic_cast<CShapeSwf*>(p); swf && !swf->GetEmbed()) {
                const std::string name = className("__ImportSwf", swfCount);
                auto& shape = shapes.emplace_back(std::make_unique<PlacedSwfShape>(*swf));
                add(*p, name, "SWF movie \"" + p->Name() + "\"", false, [&](CSymbolHolder* h, CPackageAS3* k) {
                    return std::make_unique<CPackageImportSwfInstance>(
                        h, k, name, static_cast<const CGeneratedImportSwfShape*>(shape.get()));
                });
            } else if (p->IsFlvSprite()) {
                if (!LoadShaderFilterClasses(*p, "video \"" + p->Name() + "\"", importer, script, compileError, error))
                    return;
                const std::string name = className("__ImportFlv", videoCount);
                auto& shape = shapes.emplace_back(std::make_unique<VideoClipShape>(*p));
                add(*p, name, "video \"" + p->Name() + "\"", false, [&](CSymbolHolder* h, CPackageAS3* k) {
                    return std::make_unique<CPackageImportFlvInstance>(
                        h, k, name, static_cast<const CGeneratedFlvShape*>(shape.get()));
                });
            } else if (auto* field = dynamic_cast<CTextField*>(p); field && field->HasScrollBar()) {
                if (doc.GetComponentSkinCount() == 0)
                    doc.LoadComponentSkins();
                const std::string name = className("__TextFieldSB", fieldCount);
                std::string instance = p->Name();
                instance.erase(std::remove(instance.begin(), instance.end(), ' '), instance.end());
                auto& shape = shapes.emplace_back(std::make_unique<ScrollingFieldShape>(*field, instance));
                add(*p, name, "text field \"" + p->Name() + "\"", true, [&](CSymbolHolder* h, CPackageAS3* k) {
                    return std::make_unique<CPackageTextFieldSBInstance>(
                        h, k, name, static_cast<const CGeneratedTextFieldShape*>(shape.get()));
                });
            }
        }
    };
    movie_tree::ForEachMovie(root, visit, false);
    for (const PlannedTimeline& p : plans)
        movie_tree::ForEachMovie(*p.movie, visit, false);
    return error.empty();
}

// A button whose states clip has a class is made by that class: the user's
// class file when the class paths hold one, else a plain button class over
// the base class given for it. The library clips with classes hold buttons
// of their own.
static bool AddButtonClasses(CZevMovie& root, const std::vector<PlannedTimeline>& plans,
                             const std::vector<CZevMovie*>& libraryButtons, CPackageFile& importer,
                             ExportScriptDocument& script, const RecordingMessageSink& messages,
                             const std::function<std::string(const std::string&)>& firstError,
                             std::set<std::string>& taken, As3DocumentProgram& program, std::string& error)
{
    CAs3Tables& tables = *script.GetAs3Tables();
    std::set<const CZevMovie*> buttonStates;
    auto bindStates = [&](CZevMovie* states, const std::string& what) {
        if (!states || states->m_ClassName.empty() || !buttonStates.insert(states).second)
            return;
        std::string package, name;
        SplitClassName(states->m_ClassName, package, name);
        if (!generated::IsDottedName(package) || !generated::IsIdentifier(name)) {
            error = what + ": the class name \"" + states->m_ClassName + "\" is not a class name";
            return;
        }
        if (!taken.insert(states->m_ClassName).second) {
            program.duplicateClasses.push_back(name);
            return;
        }
        const bool fromFile = HasClassFile(script, package, name);
        if (fromFile) {
            importer.LoadImportedClass(&script, CPackageImport(package, name, 0));
        } else {
            std::string basePackage = "flash.display", baseName = "SimpleButton";
            if (!states->m_BaseClass.empty())
                SplitClassName(states->m_BaseClass, basePackage, baseName);
            const AssetKind kind{basePackage.c_str(), baseName.c_str(), "", ""};
            LoadGeneratedClass(importer, script, package, name, AssetClassSource(package, name, kind));
        }
        const CSymbolHolder* holder = tables.FindSymbolHolder(package, name);
        if (!messages.texts.empty() || !holder || holder->GetScriptTraitsCount() == 0) {
            error = messages.texts.empty() ? what + ": the class could not be compiled" : firstError(what);
            return;
        }
        As3SymbolClass symbol;
        symbol.movie = states;
        symbol.qualifiedName = states->m_ClassName;
        symbol.fromFile = fromFile;
        symbol.button = true;
        program.symbols.push_back(symbol);
    };
    auto bindButtons = [&](CZevMovie& movie) {
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* b = movie.GetShapeParent(i); b && b->IsButton() && b->GetMovie() != &movie)
                bindStates(b->GetMovie(), "button \"" + b->Name() + "\"");
    };
    movie_tree::ForEachMovie(root, bindButtons, false);
    for (size_t i = 0; error.empty() && i < plans.size(); ++i)
        movie_tree::ForEachMovie(*plans[i].movie, bindButtons, false);
    for (size_t i = 0; error.empty() && i < libraryButtons.size(); ++i)
        bindStates(libraryButtons[i], "library button \"" + libraryButtons[i]->m_ClassName + "\"");
    return error.empty();
}

// Buttons whose states clip has no class: each gets a class of its own
// over the run-time button class, numbered as the timelines are walked, a
// clip's timeline where the clip stands in its own timeline's list.
static bool AddActionButtonClasses(CZevMovie& root, const std::vector<PlannedTimeline>& plans,
                                   CPackageFile& importer, ExportScriptDocument& script,
                                   const CompileError& compileError, std::set<std::string>& taken,
                                   std::deque<std::unique_ptr<CGeneratedShape>>& shapes,
                                   As3DocumentProgram& program, std::string& error)
{
    CAs3Tables& tables = *script.GetAs3Tables();
    std::set<const CShapeParent*> done;
    std::set<const CZevMovie*> walked;
    int buttonCount = 0;
    auto addActionButton = [&](CShapeParent& b, CZevMovie& movie) {
        const std::string what = "button \"" + b.Name() + "\"";
        if (!LoadShaderFilterClasses(b, what, importer, script, compileError, error))
            return;
        const std::string name = InstanceClassName("__DefineButton", buttonCount, taken);
        auto& shape = shapes.emplace_back(std::make_unique<ActionButtonShape>(b, movie));
        LoadClassFile(importer, script, kInstancePackage, name, [&](CSymbolHolder* h, CPackageAS3* k) {
            return std::make_unique<CPackageButtonInstance>(h, k, name,
                                                            static_cast<CGeneratedButtonShape*>(shape.get()));
        });
        const CSymbolHolder* holder = tables.FindSymbolHolder(kInstancePackage, name);
        if (std::string message = compileError(what); !message.empty() || !holder ||
                                                       holder->GetScriptTraitsCount() == 0) {
            error = message.empty() ? what + ": its class could not be made" : message;
            return;
        }
        As3SymbolClass symbol;
        symbol.buttonObject = &b;
        symbol.qualifiedName = Qualified(kInstancePackage, name);
        program.symbols.push_back(symbol);
    };
    std::function<void(CZevMovie&)> walk = [&](CZevMovie& movie) {
        if (!walked.insert(&movie).second)
            return;
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i) {
            CShapeParent* p = movie.GetShapeParent(i);
            CZevMovie* nested = p && movie.IsShapeReferenced(p) ? p->GetMovie() : nullptr;
            if (!nested || nested == &movie)
                continue;
            if (p->IsButton() && HasGeneratedButtonClass(*p) && done.insert(p).second)
                addActionButton(*p, movie);
            if (p->IsSprite() || p->IsButton())
                walk(*nested);
        }
    };
    walk(root);
    for (size_t i = 0; error.empty() && i < plans.size(); ++i)
        walk(*plans[i].movie);
    return error.empty();
}

// An object's 3D effect that plays once shows as a clip that must stop on
// its last frame, which only a class of its own can do here; dynamic, as
// every clip's class, so scripts may give the clip properties of their own.
static bool AddStopClasses(CZevMovie& root, const std::string& documentPackage, CPackageFile& importer,
                           ExportScriptDocument& script, const RecordingMessageSink& messages,
                           const std::function<std::string(const std::string&)>& firstError,
                           std::set<std::string>& taken, As3DocumentProgram& program, std::string& error)
{
    movie_tree::ForEachMovie(root, [&](CZevMovie& movie) {
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i) {
            const CShapeParent* p = movie.GetShapeParent(i);
            if (!p || p->IsSprite() || p->Get3dEffectCount() == 0 || program.stopClasses.count(p))
                continue;
            const CEffect* effect = p->Get3dEffectAt(0);
            if (!effect || effect->Get3dSpriteIdCount() < 2 || effect->Is3dMode1())
                continue;
            std::string name = CSwfMovieWriter::MotionScriptInstanceName(movie, *p);
            const std::string base = name;
            for (int n = 1; !generated::IsIdentifier(name) || !taken.insert(Qualified(documentPackage, name)).second; ++n)
                name = (generated::IsIdentifier(base) ? base : "mscrpt") + "_" + std::to_string(n);
            const int last = effect->Get3dSpriteIdCount() - 2;  // the sprite's frames less one
            const std::string frame = "frame" + std::to_string(last + 1);
            const std::string source = "package " + documentPackage +
                                       " {\r\nimport flash.display.MovieClip;\r\npublic dynamic class " + name +
                                       " extends MovieClip {\r\npublic function " + name + "() { addFrameScript(" +
                                       std::to_string(last) + ", " + frame + "); }\r\nfunction " + frame +
                                       "():* { stop(); }\r\n}\r\n}\r\n";
            LoadGeneratedClass(importer, script, documentPackage, name, source);
            if (!messages.texts.empty()) {
                error = firstError("the 3D effect of \"" + p->Name() + "\"");
                return;
            }
            program.stopClasses[p] = Qualified(documentPackage, name);
        }
    });
    return error.empty();
}

// The SWF movies carried as bytes: the movies written for the export, then
// the placed ones with Embed set on the timelines the movie writes, one count
// numbering both. They are named before the timelines compile, so that a
// script may name a carried movie's bytes class without its package; the
// placed ones come back in `placed`. False, with `error`, when a placed movie
// cannot be carried.
static bool NameCarriedSwfs(CZevDoc& doc, CZevMovie& root, const std::vector<PlannedTimeline>& plans,
                            const std::vector<As3CarriedSwf>* written, std::set<std::string> names,
                            ExportScriptDocument& script, std::vector<As3CarriedSwf>& placed, std::string& error)
{
    size_t number = 0;
    auto known = [&](const As3CarriedSwf& swf) {
        names.insert(swf.bytesClass);
        names.insert(swf.instanceClass);
        std::string package, name;
        SplitClassName(swf.bytesClass, package, name);
        script.swfMovieClasses.emplace_back(name, package);
        // A ByteArray: a typed variable may hold one before its class compiles.
        script.baseClasses.emplace_back(name, "ByteArray");
        ++number;
    };
    if (written)
        for (const As3CarriedSwf& swf : *written)
            known(swf);
    std::set<const CShapeParent*> carried;
    auto carry = [&](CZevMovie& movie) {
        for (int i = 0; error.empty() && i < movie.GetShapeParentCount(); ++i) {
            auto* swf = dynamic_cast<CShapeSwf*>(movie.GetShapeParent(i));
            if (!swf || !swf->GetEmbed() || !movie.IsShapeReferenced(swf) || !carried.insert(swf).second)
                continue;
            As3CarriedSwf record;
            if (!RegisterEmbeddedSwf(doc, *swf, number, names, record, error))
                return;
            known(record);
            placed.push_back(std::move(record));
        }
    };
    movie_tree::ForEachMovie(root, carry, false);
    for (const PlannedTimeline& p : plans)
        movie_tree::ForEachMovie(*p.movie, carry, false);
    return error.empty();
}

// The script document the program is compiled in, on the document's class paths.
static void PrepareScriptDocument(ExportScriptDocument& script, CZevDoc& doc, int version,
                                  const CClassPathSearch* search)
{
    script.doc = &doc;
    doc.CheckPlayerClassLevel(version);
    CAs3Tables& tables = *script.GetAs3Tables();
    tables.m_nSwfVersion = version;
    tables.m_bTraceOutput = doc.m_Settings.m_bTraceOutput != 0;
    if (search)
        script.classPaths = *search;
    script.classPaths.m_ProjectFolder = doc.m_DocumentLocation;
    // A class of the top-level package needs no import: the class files of
    // the document's folder and of the shared class paths are known by name.
    tables.CollectUserClassNames(doc.m_DocumentLocation, script.classPaths.m_SharedClassPaths);
    tables.BuildBuiltinClassHierarchy();
}

// The library's exported clips (or buttons) with classes; none in a test
// movie or a preview (`alone`). A library button's class makes a button,
// not a timeline.
static std::vector<CZevMovie*> LibraryTimelinesWithClasses(CZevDoc& doc, bool alone, bool buttons)
{
    std::vector<CZevMovie*> found;
    for (int i = 0; !alone && i < doc.GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = doc.GetLibMovieClip(i);
        CZevMovie* movie = clip ? clip->GetMovie() : nullptr;
        if (movie && !movie->m_ClassName.empty() && movie->m_Exported && (clip->m_IsButton != 0) == buttons)
            found.push_back(movie);
    }
    return found;
}

bool BuildAs3Program(CZevDoc& doc, int version, As3DocumentProgram& program, std::string& error,
                     const As3PreloaderFrames* preloader, const CClassPathSearch* search, CZevMovie* testedClip,
                     bool absoluteMediaPaths, const std::vector<As3CarriedSwf>& writtenSwfs,
                     bool motionScriptEndFrames, const CShapeParent* previewed)
{
    program = {};
    CZevMovie* main = doc.GetMovie();
    if (!main) {
        error = "the document has no movie";
        return false;
    }
    // A tested clip's timeline stands where the main timeline would: its
    // class is the top one, and the clips of the library stay out.
    CZevMovie* root = testedClip ? testedClip : main;
    if (testedClip)
        preloader = nullptr;
    program.root = root;
    // The main movie is exported: go-to statements name their scene.
    CActionOutput output;
    output.m_LeadInFrames = preloader ? 2 : GetActionOutput().m_LeadInFrames;  // go-to targets count its 2 frames
    output.m_IsAS3 = true;
    output.m_ExportingMainMovie = !testedClip;
    CScopedActionOutput scoped(output);
    ExportScriptDocument script(version);
    PrepareScriptDocument(script, doc, version, search);
    CAs3Tables& tables = *script.GetAs3Tables();
    const std::string documentPackage = As3DocumentPackage(doc);

    // Which timelines get a class: the main movie's (the document class
    // when it names one), every library clip's with a class name, and every
    // clip whose timeline has frame scripts or named instances.
    std::vector<PlannedTimeline> plans;
    std::set<std::string> taken;
    std::map<std::string, size_t> repeats;
    std::vector<std::pair<CZevMovie*, std::string>> sharing;
    auto plan = [&](CZevMovie& movie, const std::string& proposed, const std::string& where,
                    const CShapeParent* symbol) {
        for (const PlannedTimeline& p : plans)
            if (p.movie == &movie)
                return;
        PlannedTimeline p;
        p.movie = &movie;
        p.symbol = symbol;
        p.where = where;
        p.fields = FilteredFields(doc, movie);
        if (!movie.m_ClassName.empty()) {
            SplitClassName(movie.m_ClassName, p.package, p.name);
            if (!generated::IsDottedName(p.package) || !generated::IsIdentifier(p.name)) {
                error = where + ": the class name \"" + movie.m_ClassName + "\" is not a class name";
                return;
            }
            // Timelines that share a class name are all made by the first
            // one's class; the user is told once per pair that clash.
            if (!taken.insert(movie.m_ClassName).second) {
                program.duplicateClasses.insert(program.duplicateClasses.end(), ++repeats[movie.m_ClassName],
                                                p.name);
                sharing.emplace_back(&movie, movie.m_ClassName);
                ShareFieldFilters(plans, p);
                return;
            }
        }
        if (p.name.empty()) {
            if (!NeedsClass(movie, symbol) && p.fields.empty() && !(preloader && &movie == main) &&
                &movie != testedClip)
                return;
            // The main timeline's class lives in the document's package; a
            // clip's is named after its instance, which would hide the
            // instance from the timeline's scripts in the same package.
            p.package = &movie == main ? documentPackage : std::string(kInstancePackage);
            p.name = IdentifierFrom(proposed);
            for (int n = 1; !taken.insert(Qualified(p.package, p.name)).second; ++n)
                p.name = IdentifierFrom(proposed) + "_" + std::to_string(n);
        } else if (!movie.m_BaseClass.empty()) {
            SplitClassName(movie.m_BaseClass, p.basePackage, p.baseName);
        }
        p.fromFile = !movie.m_ClassName.empty() && HasClassFile(script, p.package, p.name);
        plans.push_back(p);
    };
    if (testedClip) {
        const CShapeParent* owner = As3TimelineOwner(doc, *testedClip);
        if (!owner || !owner->IsButton())
            plan(*testedClip, kTestedClipClass, "the tested movie clip", owner);
    } else if (!previewed) {
        plan(*main, "MainTimeline", "the main timeline", nullptr);
    }
    // A previewed component's class is the one top class, with none of the library's.
    if (!previewed) {
        movie_tree::ForEachMovie(*root, [&](CZevMovie& movie) {
            for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
                CShapeParent* p = movie.GetShapeParent(i);
                CZevMovie* nested = p && p->IsSprite() ? p->GetMovie() : nullptr;
                // A button's states are no timeline of a class.
                if (!nested || nested == &movie || p->IsButton() || p->IsFlvSprite() || p->IsComponent())
                    continue;
                plan(*nested, p->Name(), "movie clip \"" + p->Name() + "\"", p);
            }
        }, false);
    }
    for (CZevMovie* movie : LibraryTimelinesWithClasses(doc, testedClip || previewed, false))
        plan(*movie, movie->m_ClassName, "library clip \"" + movie->m_ClassName + "\"", nullptr);
    const std::vector<CZevMovie*> libraryButtons = LibraryTimelinesWithClasses(doc, testedClip || previewed, true);
    if (!error.empty())
        return false;
    TellUnfilteredFields(doc, *root, plans);

    RecordingMessageSink messages;
    // The first message, after the frame or class file its script came
    // from; `fallback` names what was being built when no script was.
    auto firstError = [&](const std::string& fallback) {
        const ScriptPlace& place = messages.places.front();
        std::string where = fallback;
        if (place.frame >= 0) {
            where = "class " + place.className;
            for (const PlannedTimeline& p : plans)
                if (Qualified(p.package, p.name) == place.className)
                    where = p.where;
            where = "frame " + std::to_string(place.frame + 1) + " of " + where;
        } else if (!place.file.empty()) {
            where = "class file " + ShownClassFile(place.file, doc.m_DocumentLocation);
        }
        return where + ": " + OneLine(messages.texts.front());
    };
    auto compileError = [&](const std::string& what) { return messages.texts.empty() ? "" : firstError(what); };
    auto* importerHolder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
    CPackageAS3* importerPackage =
        tables.AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"export$"}));
    CPackageFile importer(importerHolder, importerPackage, "Importer");
    // The classes nobody wrote make their packages known, as library
    // items' classes do.
    for (const PlannedTimeline& p : plans)
        if (!p.fromFile)
            script.libraryClasses.push_back({ScriptLibraryClass::MovieClip, Qualified(p.package, p.name), {}, false});
    const std::vector<LibraryAsset> assets = previewed ? std::vector<LibraryAsset>{} : LibraryAssets(doc);
    for (const LibraryAsset& asset : assets)
        script.libraryClasses.push_back({asset.scriptKind, asset.className,
                                         std::string(asset.kind->basePackage) + "." + asset.kind->baseName, false});
    const std::string imports = DocumentImportLines(doc, script);
    script.frameScriptLead = imports;
    std::optional<CPreloadedTimeline> preloaded;
    if (preloader)
        preloaded.emplace(*main, *preloader, imports, motionScriptEndFrames);
    std::deque<CWrittenTimeline> written;
    for (const PlannedTimeline& p : plans) {
        As3ImportScript templateScript;
        if (p.symbol && IsTemplateClip(*p.symbol)) {
            templateScript = ImportedSpriteScript(doc, *p.symbol, absoluteMediaPaths);
            program.gifPlayerMissing = program.gifPlayerMissing || templateScript.gifPlayerMissing;
        }
        CWrittenTimeline& own = written.emplace_back(*p.movie, p.symbol, std::move(templateScript.text), imports);
        own.m_StopsAfterMotionScripts = p.movie == main && !p.symbol && motionScriptEndFrames;
        const CClassTimeline* timeline = &own;
        if (p.movie == main && preloaded)
            timeline = &*preloaded;
        script.classTimelines[Qualified(p.package, p.name)] = timeline;
        if (p.movie == root)
            script.movie = timeline;
    }
    for (const PlannedTimeline& p : plans)
        if (p.movie == root)
            tables.m_strDocumentClass = Qualified(p.package, p.name);

    // Library media exported for script: a class each over the player
    // class of its kind, known before the timelines' scripts name them.
    std::vector<As3SymbolClass> assetSymbols;
    auto addAsset = [&](const std::string& what, const std::string& qualified, const AssetKind& kind,
                        As3SymbolClass symbol) {
        std::string package, name;
        SplitClassName(qualified, package, name);
        if (!generated::IsDottedName(package) || !generated::IsIdentifier(name)) {
            error = what + ": the class name \"" + qualified + "\" is not a class name";
            return false;
        }
        if (tables.FindSymbolHolder(package, name))
            return true;
        LoadGeneratedClass(importer, script, package, name, AssetClassSource(package, name, kind));
        if (!messages.texts.empty()) {
            error = firstError(what);
            return false;
        }
        symbol.qualifiedName = qualified;
        assetSymbols.push_back(symbol);
        return true;
    };
    for (const LibraryAsset& asset : assets)
        if (!addAsset(asset.what, asset.className, *asset.kind, asset.symbol))
            return false;
    if (!DeclareAssetBaseClasses(assets, importer, script, compileError, error))
        return false;

    std::vector<As3CarriedSwf> placedSwfs;
    if (!previewed &&
        !NameCarriedSwfs(doc, *root, plans, testedClip ? nullptr : &writtenSwfs, taken, script, placedSwfs, error))
        return false;

    auto failed = [&](const PlannedTimeline& p) {
        error = messages.texts.empty() ? p.where + ": the class could not be compiled" : firstError(p.where);
        return true;
    };
    // Whichever way the timelines' compilation ends, no class compiles after.
    struct EndTimelines {
        CZevDoc& doc;
        ~EndTimelines() { doc.m_CompilingMainTimeline = false; }
    } endTimelines{doc};
    std::deque<ObjectFilterShape> filterShapes;  // until the block is compiled
    for (const PlannedTimeline& p : plans) {
        if (!LoadShaderFilterClasses(p, importer, script, compileError, error)) return false;
        doc.m_CompilingMainTimeline = p.movie == main;
        LoadTimelineClass(p, importer, script, filterShapes);
        const CSymbolHolder* holder = tables.FindSymbolHolder(p.package, p.name);
        if (!messages.texts.empty() || !holder || holder->GetScriptTraitsCount() == 0)
            return !failed(p);
        As3SymbolClass symbol;
        symbol.movie = p.movie;
        symbol.qualifiedName = Qualified(p.package, p.name);
        symbol.fromFile = p.fromFile;
        program.symbols.push_back(symbol);
    }

    for (const auto& [movie, qualified] : sharing) {
        As3SymbolClass symbol;
        symbol.movie = movie;
        symbol.qualifiedName = qualified;
        program.symbols.push_back(symbol);
    }
    program.symbols.insert(program.symbols.end(), assetSymbols.begin(), assetSymbols.end());

    // The generated classes read their objects until the block is compiled.
    std::deque<std::unique_ptr<CGeneratedShape>> placedShapes;
    if (!AddButtonClasses(*root, plans, libraryButtons, importer, script, messages, firstError, taken, program,
                          error) ||
        !AddActionButtonClasses(*root, plans, importer, script, compileError, taken, placedShapes, program, error))
        return false;

    if (!AddStopClasses(*root, documentPackage, importer, script, messages, firstError, taken, program, error))
        return false;

    // SWF movies carried as bytes: a bytes class over the file and an
    // instance class that loads it, bound to the clip placed for the movie.
    // The movies written for the export come first, then the placed SWF
    // movies on every timeline the movie writes; one count numbers both.
    auto addCarried = [&](const std::string& what, As3CarriedSwf swf) {
        std::string bytesPackage, bytesName, instancePackage, instanceName;
        SplitClassName(swf.bytesClass, bytesPackage, bytesName);
        SplitClassName(swf.instanceClass, instancePackage, instanceName);
        taken.insert(swf.bytesClass);
        taken.insert(swf.instanceClass);
        script.libraryClasses.push_back({ScriptLibraryClass::Binary, swf.bytesClass, "flash.utils.ByteArray", false});
        script.libraryClasses.push_back({ScriptLibraryClass::MovieClip, swf.instanceClass, {}, false});
        LoadGeneratedClass(importer, script, bytesPackage, bytesName,
                           AssetClassSource(bytesPackage, bytesName, kBinaryAsset));
        LoadGeneratedClass(importer, script, instancePackage, instanceName,
                           CarriedSwfInstanceSource(instancePackage, instanceName, swf.bytesClass));
        if (!messages.texts.empty()) {
            error = firstError(what);
            return false;
        }
        program.embedded.push_back({As3EmbeddedFile::Binary, swf.filePath, swf.bytesClass, {}});
        program.carriedSwfs.push_back(std::move(swf));
        return true;
    };
    if (!testedClip && !previewed)
        for (const As3CarriedSwf& swf : writtenSwfs)
            if (!addCarried("the letter effect of \"" + (swf.object ? swf.object->Name() : std::string()) + "\"", swf))
                return false;
    for (As3CarriedSwf& swf : placedSwfs)
        if (!addCarried("SWF movie \"" + swf.object->Name() + "\"", std::move(swf)))
            return false;

    if (!AddTransitionsImage(doc, script, importer, *root, plans, taken, program, error))
        return false;

    std::vector<std::string> slideNotices;
    AddSlideImages(doc, script, importer, *root, plans, taken, program, slideNotices);

    std::deque<ComponentShape> componentShapes;
    if (!AddComponentInstances(doc, script, importer, *root, plans, taken, componentShapes, program.components,
                               compileError, error, previewed))
        return false;
    if (!AddPlacedMediaInstances(doc, script, importer, *root, plans, taken, placedShapes, program.components,
                                 compileError, error))
        return false;
    // After the components, which read the skins they are dressed in.
    AddSkinImages(doc, script, importer, *root, plans, taken, program, slideNotices);

    if (!AddClassFileEmbeds(tables, script, importer, messages, firstError, program, error))
        return false;

    CAbcPool pool;
    pool.Reset();
    CollectAbcModel(tables, pool);
    try {
        program.abc = CompileAbcBlock(pool, &tables, version);
    } catch (const CAbcError& failure) {
        error = failure.what();
        return false;
    }
    if (!messages.texts.empty()) {
        error = firstError("the movie's classes");
        return false;
    }
    program.notices = messages.notices;
    program.notices.insert(program.notices.end(), slideNotices.begin(), slideNotices.end());
    return true;
}
