// Import statements of a class's source and the classes they make visible:
// a wildcard import of a player package expands through the catalogue
// below, any other through the document's library or the package's folder.
#include <algorithm>
#include <initializer_list>

#include "script/as3/ClassPaths.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ScriptDocument.h"

namespace {

// One package of the catalogue. The suffix keeps its leading dot but drops the word "flash", so
// ImportPackageClasses can test for it at position 5 of the full package name; the classes are
// bare names without a package.
struct CatalogueRow {
    const char* suffix;
    std::initializer_list<const char*> classes;
};

// Adding a class here changes both what a wildcard import brings in and the number
// PlayerCatalogueSize returns. A "flash." package that no row covers, such as flash.desktop,
// brings in no class, yet its import still succeeds.
const CatalogueRow kPlayerClasses[] = {
    {".accessibility", {"Accessibility", "AccessibilityProperties"}},
    {".display",
     {"ActionScriptVersion", "AVM1Movie", "Bitmap", "BitmapData", "BitmapDataChannel", "BlendMode", "CapsStyle",
      "DisplayObject", "DisplayObjectContainer", "FrameLabel", "GradientType", "Graphics", "IBitmapDrawable",
      "InteractiveObject", "InterpolationMethod", "JointStyle", "LineScaleMode", "Loader", "LoaderInfo",
      "MorphShape", "MovieClip", "PixelSnapping", "Scene", "Shape", "SimpleButton", "SpreadMethod", "Sprite",
      "Stage", "StageAlign", "StageQuality", "StageScaleMode", "SWFVersion"}},
    {".errors",
     {"EOFError", "IllegalOperationError", "InvalidSWFError", "IOError", "MemoryError", "ScriptTimeoutError",
      "StackOverflowError"}},
    {".events",
     {"ActivityEvent", "AsyncErrorEvent", "ContextMenuEvent", "DataEvent", "ErrorEvent", "Event", "EventDispatcher",
      "EventPhase", "FocusEvent", "HTTPStatusEvent", "IEventDispatcher", "IMEEvent", "IOErrorEvent", "KeyboardEvent",
      "MouseEvent", "NetStatusEvent", "ProgressEvent", "SecurityErrorEvent", "StatusEvent", "SyncEvent", "TextEvent",
      "TimerEvent"}},
    {".external", {"ExternalInterface"}},
    {".filters",
     {"BevelFilter", "BitmapFilter", "BitmapFilterQuality", "BitmapFilterType", "BlurFilter", "ColorMatrixFilter",
      "ConvolutionFilter", "DisplacementMapFilter", "DisplacementMapFilterMode", "DropShadowFilter", "GlowFilter",
      "GradientBevelFilter", "GradientGlowFilter"}},
    {".geom", {"ColorTransform", "Matrix", "Point", "Rectangle", "Transform"}},
    {".media",
     {"Camera", "ID3Info", "Microphone", "Sound", "SoundChannel", "SoundLoaderContext", "SoundMixer",
      "SoundTransform", "Video"}},
    {".net",
     {"FileFilter", "FileReference", "FileReferenceList", "IDynamicPropertyOutput", "IDynamicPropertyWriter",
      "LocalConnection", "NetConnection", "NetStream", "ObjectEncoding", "Responder", "SharedObject",
      "SharedObjectFlushStatus", "Socket", "URLLoader", "URLLoaderDataFormat", "URLRequest", "URLRequestHeader",
      "URLRequestMethod", "URLStream", "URLVariables", "XMLSocket"}},
    {".printing", {"PrintJob", "PrintJobOptions", "PrintJobOrientation"}},
    {".system",
     {"ApplicationDomain", "Capabilities", "IME", "IMEConversionMode", "LoaderContext", "Security", "SecurityDomain",
      "SecurityPanel", "System"}},
    {".text",
     {"AntiAliasType", "CSMSettings", "Font", "FontStyle", "FontType", "GridFitType", "StaticText", "StyleSheet",
      "TextColorType", "TextDisplayMode", "TextField", "TextFieldAutoSize", "TextFieldType", "TextFormat",
      "TextFormatAlign", "TextLineMetrics", "TextRenderer", "TextSnapshot"}},
    {".ui", {"ContextMenu", "ContextMenuBuiltInItems", "ContextMenuItem", "Keyboard", "KeyLocation", "Mouse"}},
    {".utils", {"ByteArray", "Dictionary", "Endian", "IDataInput", "IDataOutput", "IExternalizable", "Proxy", "Timer"}},
    {".xml", {"XMLDocument", "XMLNode", "XMLNodeType"}},
};

// Both library scans below apply this test, so a movie clip that came with a component library
// neither sets noCompile on an import nor arrives through a wildcard.
bool IsLibraryItemSkipped(const ScriptLibraryClass& item) {
    return item.kind == ScriptLibraryClass::MovieClip && item.fromComponentLibrary;
}

}  // namespace

int PlayerCatalogueSize() {
    int count = 0;
    for (const CatalogueRow& row : kPlayerClasses) count += static_cast<int>(row.classes.size());
    return count;
}

// Returns false only when a wildcard's package cannot be located; a single class reports success
// whatever AddImport does with it. The statement itself is recorded once per package and class,
// but a repeated import still goes through the registration and package tracking below.
bool CSymbolHolder::AddImportStatement(const std::string& package, const std::string& className,
                                       const ScriptDocument* document) {
    if (!FindImportRecord(package, className)) {
        std::string fullName = package.empty() ? className : package + "." + className;
        int noCompile = 0;
        // Library classes carry their full dotted name, so "ui" and "Panel" are compared as
        // "ui.Panel". Without a document there is no library to consult and noCompile stays 0.
        if (document)
            for (const ScriptLibraryClass& item : document->GetLibraryClasses())
                if (!IsLibraryItemSkipped(item) && item.className == fullName) {
                    noCompile = 1;
                    break;
                }
        AddImportRecord(std::make_unique<CPackageImport>(package, className, noCompile));
    }
    bool found = true;
    if (className == "*")
        found = ImportPackageClasses(package, document);
    else
        AddImport(package, className, 0);
    // Remembers the first named package until a different one turns up; the flag is then set and
    // never cleared here. Importing flash.geom.Point and flash.geom.Matrix leaves it unset, and
    // flash.net.Socket after them sets it. SetExtraPackages uses the remembered package only while
    // the flag is unset.
    if (!m_bImportsFromSeveralPackages) {
        if (m_FirstImportPackage.empty())
            m_FirstImportPackage = package;
        else if (m_FirstImportPackage != package)
            m_bImportsFromSeveralPackages = 1;
    }
    return found;
}

bool CSymbolHolder::ImportPackageClasses(const std::string& package, const ScriptDocument* document) {
    // The dot belongs to the test: a package called "flashcards" is not taken for a player package
    // and is searched for like any user package.
    if (package.rfind("flash.", 0) != 0) {
        const CClassPaths* paths = document ? document->GetClassPaths() : nullptr;
        // Having nowhere to search counts as success, not as a missing package. A null document
        // also leaves here, which is why the code below can dereference it.
        if (!paths) return true;
        std::string packagePath = package;
        std::replace(packagePath.begin(), packagePath.end(), '.', '\\');
        std::string folder;
        bool libraryPackage = false;
        if (!paths->FindPackagePath(document, packagePath, folder, libraryPackage)) return false;
        if (libraryPackage) {
            for (const ScriptLibraryClass& item : document->GetLibraryClasses()) {
                if (IsLibraryItemSkipped(item)) continue;
                // Splitting at the last dot keeps subpackages out: "a.b.C" belongs to "a.b" and is
                // imported as "C", while "a.b.c.D" belongs to "a.b.c" and is passed over. A name
                // without a dot has no package to match.
                size_t dot = item.className.rfind('.');
                if (dot == std::string::npos) continue;
                if (item.className.substr(0, dot) == package) AddImport(package, item.className.substr(dot + 1), 1);
            }
            return true;
        }
        for (const std::string& title : ListClassFileTitles(folder)) AddImport(package, title, 0);
        return true;
    }
    for (const CatalogueRow& row : kPlayerClasses) {
        // The suffix must start right after the five letters of "flash": ".geom" is found at 5 in
        // "flash.geom". The first row that fits ends the search.
        if (package.find(row.suffix) != 5) continue;
        for (const char* name : row.classes) AddImport(package, name, 0);
        return true;
    }
    return true;
}
