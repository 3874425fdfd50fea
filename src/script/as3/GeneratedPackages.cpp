/*
 * Turns the data of placed shapes and embedded assets into the ActionScript 3 text of one class in
 * its package block. LoadSource is the way in: it checks the class name, then hands over to the
 * WriteSource of the concrete kind. Each WriteSource does its remaining checks and lookups first
 * and creates a SourceText only once nothing can fail, so a refusal leaves no half-written class.
 * The embedding kinds share one WriteSource and differ through small virtual methods that supply
 * single lines. Braces are balanced by hand, so the number given to Closing has to match the
 * blocks still open at that point.
 */
#include "script/as3/GeneratedPackages.h"

#include <cctype>
#include <cmath>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ScriptDocument.h"

namespace generated {

// Works in one pass over the input, so the backslashes it adds are not escaped again. The path
// C:\new comes out as C:\\new; unescaped, the \n in it would be read as a line break. Both quote
// kinds are escaped because callers put the result in double-quoted and in single-quoted literals.
std::string EscapeString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Accepts a letter, underscore, dollar sign or any byte from 0x80 up, with digits allowed after
// the first character. So "a1" passes while "1a" and the empty string fail. Reserved words are not
// looked for.
bool IsIdentifier(const std::string& text) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters because isalpha and isdigit are undefined for negative values, which a
        // signed char gives for bytes from 0x80 up. Those bytes count as letters, so UTF-8 names
        // pass.
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool letter = std::isalpha(c) || c == '_' || c == '$' || c >= 0x80;
        if (!letter && !(i > 0 && std::isdigit(c))) return false;
    }
    return true;
}

// Empty text passes because it stands for the unnamed package. Callers that need a real name have
// to test for empty themselves.
bool IsDottedName(const std::string& text) {
    if (text.empty()) return true;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // Empty parts fail here, so ".a", "a..b" and "a." are all refused. For "a." the second
        // round starts at 2, the length of the text, where substr still validly returns an empty
        // string.
        if (!IsIdentifier(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

}  // namespace generated

namespace {

// Every line of a generated source ends with a space and CR LF.
class SourceText {
public:
    // Keeps a reference to the caller's string and empties it at once. The string has to outlive
    // this object, and anything wanted from its old content must be read before.
    explicit SourceText(std::string& text) : m_Text(text) { m_Text.clear(); }
    SourceText& Line(const std::string& line) {
        m_Text += line;
        m_Text += " \r\n";
        return *this;
    }
    // A line with a bare CR LF after it.
    SourceText& BareLine(const std::string& line) {
        m_Text += line;
        m_Text += "\r\n";
        return *this;
    }
    // Adds no line end, so whatever is written next continues on the same line.
    SourceText& Raw(const std::string& text) {
        m_Text += text;
        return *this;
    }
    // Closes the innermost open blocks, one brace per line.
    SourceText& Closing(int count) {
        for (int i = 0; i < count; ++i) Line("}");
        return *this;
    }

private:
    std::string& m_Text;
};

// Writes statements that belong inside a function body of the generated class, since they declare
// local variables. The width and height count only when sizeFilters is set; callers without it
// pass zeros.
void WriteFilterBlock(SourceText& out, const std::vector<CGeneratedFilter>& filters, bool sizeFilters, float width,
                      float height) {
    if (filters.empty()) return;
    // In the player, reading the filters property of a display object gives a copy of the array.
    // The generated code therefore collects the effects in a local array and assigns it back at
    // the end; pushing onto the property directly would change nothing on screen.
    out.Line("var filterArray:Array = filters;");
    out.Line("var filter:*;");
    for (const CGeneratedFilter& filter : filters) {
        out.Line(filter.m_strScript);
        if (sizeFilters && filter.m_bSizedToObject) {
            // Sizes are cut to whole pixels before the test. 120.7 by 0.4 becomes 120 and 0, so
            // both numbers are written; 0.6 by 0.4 becomes 0 and 0, and the filter is given the
            // instance itself to take its size from.
            int w = static_cast<int>(width);
            int h = static_cast<int>(height);
            if (w != 0 || h != 0) {
                out.Line("filter.objectWidth = " + std::to_string(w) + ";");
                out.Line("filter.objectHeight = " + std::to_string(h) + ";");
            } else {
                out.Line("filter.sizeTo(this);");
            }
        }
        // The one variable is reused for each filter, so the push has to come after the filter's
        // script and size lines and before the next script assigns it again.
        out.Line("filterArray.push(filter);");
    }
    out.Line("filters = filterArray;");
}

// The skin of that name, or "Azure" after a message; none when that is
// missing too.
const CAS3ComponentSkin* FindSkin(const ScriptDocument* document, std::string& skinName) {
    // Without a document there is nothing to search, and the caller gets null with no message.
    if (!document) return nullptr;
    if (const CAS3ComponentSkin* skin = document->FindComponentSkin(skinName)) return skin;
    platform::AfxMessageBox(std::string(generated::kMissingSkinMessage) + skinName, platform::MB_OK);
    // The name is changed in the caller's variable as well, so the prefix line written later names
    // the skin that was really found and not the missing one.
    skinName = "Azure";
    return document->FindComponentSkin(skinName);
}

// For the skin "Azure" the line sets the prefix to "zq.skins.Azure." with the closing dot, ready
// for a name to be appended.
std::string SkinPrefixLine(const std::string& skinName) {
    return "AssetManager.namePrefix = \"zq.skins." + generated::EscapeString(skinName) + ".\";";
}

// Looks for backslashes alone: C:\media\clip.flv gives clip.flv, while a path written with forward
// slashes comes back whole.
std::string AfterLastBackslash(const std::string& path) {
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives the short class name: "flash.text.Font" becomes "Font", and a name without a dot is
// returned unchanged.
std::string LastPart(const std::string& dotted) {
    size_t dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

// Swaps the byte order, because the input has red in its lowest byte and script colours have it in
// the highest. 0x00CC8040 has red 0x40, green 0x80 and blue 0xCC, and becomes "0x4080cc". The top
// byte is ignored.
std::string ColourText(uint32_t colour) {
    return platform::FormatC("0x%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Writes a complete constructor with its closing brace, so it leaves the caller's count of open
// blocks as it was.
void ConstructorAndSuper(SourceText& out, const std::string& name) {
    out.Line("public function " + name + "():void {");
    out.Line("  super();");
    out.Line("}");
}

}  // namespace

// On every failure the text is empty, whatever the WriteSource of the kind did to it. The class
// name is checked here once, so the WriteSource methods use it without another test.
bool CGeneratedPackageFile::LoadSource(const ScriptDocument* document, std::string& text) {
    text.clear();
    if (!CheckName(m_strClassName)) return false;
    if (!WriteSource(document, text)) {
        text.clear();
        return false;
    }
    return true;
}

// The two modes differ on empty input: a plain name must not be empty, a dotted one may be. The
// message is shown here, so callers just return false.
bool CGeneratedPackageFile::CheckName(const std::string& value, bool dotted) const {
    if (dotted ? generated::IsDottedName(value) : generated::IsIdentifier(value)) return true;
    platform::AfxMessageBox("A class cannot be generated: this text is not a valid ActionScript name: " + value,
                            platform::MB_OK);
    return false;
}

// The shape is stored as a plain pointer and read when the source is written, so it has to stay
// alive until then. The same holds for the other kinds made from a shape.
CPackageComponentInstance::CPackageComponentInstance(CSymbolHolder* holder, CPackageAS3* package,
                                                     std::string className, float width, float height,
                                                     std::string baseClassName, const CGeneratedComponentShape* shape)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_fWidth(width), m_fHeight(height),
      m_strBaseClassName(std::move(baseClassName)), m_pShape(shape) {}

bool CPackageComponentInstance::WriteSource(const ScriptDocument* document, std::string& text) {
    // The base class is tested for empty separately, because the dotted check lets an empty name
    // through and the class would then extend nothing.
    if (!m_pShape || m_strBaseClassName.empty() || !CheckName(m_strBaseClassName, true)) return false;
    std::string skinName = m_pShape->GetSkinName();
    const CAS3ComponentSkin* skin = FindSkin(document, skinName);
    if (!skin) return false;
    const std::string component = m_pShape->GetComponentName();
    const CAS3ComponentInfo* info = skin->FindComponent(component);
    std::string imports, arguments, classBody;
    // A skin without an entry for this component is no failure: the three texts stay empty and the
    // class is written without them.
    if (info) {
        imports = info->m_ImportsScript;
        arguments = info->m_SetupScript;
        classBody = info->m_EventsScript;
    }
    // The player's set-up makes its sound transform, with or without a skin entry.
    if (component == "MediaPlayer") imports += "\r\nimport flash.media.*; ";
    const std::vector<CGeneratedFilter> filters = m_pShape->GetFilters();
    // The skin's setup script is not written out directly; it goes to the shape, which works it
    // into the script for this size.
    const std::string setup = m_pShape->GetInitScript(m_fWidth, m_fHeight, arguments);
    SourceText out(text);
    out.Line("package zq.instances {").Line("import zq.core.*;").Line("import zq.components.*;");
    if (!filters.empty()) out.Line("import zq.filters.*;");
    if (!imports.empty()) out.Line(imports);
    out.Line("public class " + m_strClassName + " extends " + m_strBaseClassName + " {");
    ConstructorAndSuper(out, m_strClassName);
    out.Line("override protected function __setup():void {");
    WriteFilterBlock(out, filters, true, m_fWidth, m_fHeight);
    // Comes before the setup script, so the prefix is already set when that script runs.
    out.Line(SkinPrefixLine(skinName));
    if (!setup.empty()) out.Line(setup);
    out.Line("}");
    // Written after the brace that closes __setup, so this text sits at class level and has to
    // consist of members, not loose statements.
    if (!classBody.empty()) out.Raw(classBody);
    // The class and the package are still open here.
    out.Closing(2);
    return true;
}

CPackageButtonInstance::CPackageButtonInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                               CGeneratedButtonShape* shape)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_pShape(shape) {}

// Produces two forms of class. With GUI_Button as base it gets a __setup with filters, listeners
// and handlers; with another linkage class it gets its constructor alone.
bool CPackageButtonInstance::WriteSource(const ScriptDocument*, std::string& text) {
    if (!m_pShape) return false;
    const std::string linkage = m_pShape->GetLinkageClass();
    std::string importLine = "import zq.components.*;";
    std::string base = "GUI_Button";
    if (!linkage.empty()) {
        if (!CheckName(linkage, true)) return false;
        size_t dot = linkage.rfind('.');
        // The linkage "a.b.Knob" gives the import "a.b.*" and the base Knob. A linkage without a
        // dot lies in the unnamed package and needs no import, so the line is left empty and
        // skipped below.
        importLine = dot == std::string::npos ? std::string() : "import " + linkage.substr(0, dot) + ".*;";
        base = LastPart(linkage);
    }
    const std::vector<CGeneratedFilter> filters = m_pShape->GetFilters();
    SourceText out(text);
    out.Line("package zq.instances {");
    if (!importLine.empty()) out.Line(importLine);
    if (!filters.empty()) out.Line("import zq.filters.*;");
    out.Line("public class " + m_strClassName + " extends " + base + " {");
    ConstructorAndSuper(out, m_strClassName);
    // Compares the short name, so a linkage class called GUI_Button in some package takes this
    // branch too.
    if (base == "GUI_Button") {
        out.Line("override protected function __setup():void {");
        WriteFilterBlock(out, filters, false, 0, 0);
        // Maps event bits to listener calls. Press and release share a row, so an action with both
        // is registered once and does not run twice per click. An action with bits 0x13 (press,
        // release, roll over) gets a click and a roll-over listener, both on the same handler.
        static const struct {
            unsigned events;
            const char* call;
        } kListeners[] = {
            {BUTTON_EVENT_PRESS | BUTTON_EVENT_RELEASE, " addClickListener("},
            {BUTTON_EVENT_DOUBLE_CLICK, " addDoubleClickListener("},
            {BUTTON_EVENT_ROLL_OVER, " addRollOverListener("},
            {BUTTON_EVENT_ROLL_OUT, " addRollOutListener("},
            {BUTTON_EVENT_DRAG_OVER, " addDragOverListener("},
            {BUTTON_EVENT_DRAG_OUT, " addDragOutListener("},
        };
        // Read once and used by both loops, so the handlers named in __setup and the methods
        // written after it match one to one.
        const int count = m_pShape->GetActionCount();
        for (int k = 0; k < count; ++k) {
            const std::string handler = "__event" + std::to_string(k + 1);
            // Tells the shape which method its action became, which is why this kind needs a shape
            // it can modify. Names count from 1: action 0 becomes __event1.
            m_pShape->SetActionHandlerName(k, handler);
            const unsigned events = m_pShape->GetActionEvents(k);
            for (const auto& listener : kListeners)
                if (events & listener.events) out.Line(listener.call + handler + ");");
        }
        out.Line("}");
        for (int k = 0; k < count; ++k) {
            // The name has to be built exactly as in the loop above. The parameter has no type, so
            // one handler can take whatever event object any of its listeners passes.
            out.Line("private function __event" + std::to_string(k + 1) + "(e):void {");
            out.Line(m_pShape->GetActionScript(k));
            out.Line("}");
        }
    }
    out.Closing(2);
    return true;
}

CPackageImportSwfInstance::CPackageImportSwfInstance(CSymbolHolder* holder, CPackageAS3* package,
                                                     std::string className, const CGeneratedImportSwfShape* shape)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_pShape(shape) {}

bool CPackageImportSwfInstance::WriteSource(const ScriptDocument*, std::string& text) {
    if (!m_pShape) return false;
    // The folder is dropped, so the movie is loaded by file name relative to where the player
    // resolves it. The parameter text is joined on with nothing between, so it must bring its own
    // separator, and both are escaped together.
    const std::string target = AfterLastBackslash(m_pShape->GetFilePath()) + m_pShape->GetParameterText();
    SourceText out(text);
    out.Line("package zq.instances {").Line("import zq.components.*;");
    out.Line("public class " + m_strClassName + " extends GUI_MovieObject {");
    ConstructorAndSuper(out, m_strClassName);
    out.Line("override protected function __setup():void {");
    out.Line(" load('" + generated::EscapeString(target) + "');");
    // Closes __setup, the class and the package.
    out.Closing(3);
    return true;
}

CPackageImportFlvInstance::CPackageImportFlvInstance(CSymbolHolder* holder, CPackageAS3* package,
                                                     std::string className, const CGeneratedFlvShape* shape)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_pShape(shape) {}

bool CPackageImportFlvInstance::WriteSource(const ScriptDocument*, std::string& text) {
    if (!m_pShape) return false;
    const std::vector<CGeneratedFilter> filters = m_pShape->GetFilters();
    SourceText out(text);
    out.Line("package zq.instances {").Line("import zq.components.*;");
    if (!filters.empty()) out.Line("import zq.filters.*;");
    out.Line("public class " + m_strClassName + " extends GUI_VideoObject {");
    ConstructorAndSuper(out, m_strClassName);
    out.Line("override protected function __setup():void {");
    // Sizing is switched off here, so the zeros are never used and filters marked as sized to the
    // object get no size lines.
    WriteFilterBlock(out, filters, false, 0, 0);
    out.Line("setSize(" + std::to_string(m_pShape->GetWidth()) + "," + std::to_string(m_pShape->GetHeight()) + ");");
    // Like the placed movie, the video is addressed by file name without its folder.
    out.Line(" play('" + generated::EscapeString(AfterLastBackslash(m_pShape->GetFilePath())) + "');");
    out.Closing(3);
    return true;
}

CPackageTextFieldSBInstance::CPackageTextFieldSBInstance(CSymbolHolder* holder, CPackageAS3* package,
                                                         std::string className, const CGeneratedTextFieldShape* shape)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_pShape(shape) {}

// Links a scroll bar to a text field that is a sibling on the same parent, found there by its
// instance name.
bool CPackageTextFieldSBInstance::WriteSource(const ScriptDocument* document, std::string& text) {
    if (!m_pShape) return false;
    const std::string instance = m_pShape->GetInstanceName();
    // The name is written straight after "parent.", so it has to be a single identifier; a dotted
    // or empty one is refused.
    if (!CheckName(instance)) return false;
    std::string skinName = m_pShape->GetScrollBarSkinName();
    // No skin chosen means the default without a message; the message in FindSkin is for a skin
    // that was named but is missing.
    if (skinName.empty()) skinName = "Azure";
    const CAS3ComponentSkin* skin = FindSkin(document, skinName);
    if (!skin) return false;
    const CAS3ComponentInfo* info = skin->FindComponent("ScrollBar");
    std::string colours;
    for (uint32_t colour : m_pShape->GetScrollBarColours()) {
        if (!colours.empty()) colours += ",";
        colours += ColourText(colour);
    }
    SourceText out(text);
    out.Line("package zq.instances {").Line("import zq.core.*;").Line("import zq.components.*;");
    out.Line("public class " + m_strClassName + " extends GUI_TextFieldScrollBar {");
    ConstructorAndSuper(out, m_strClassName);
    out.Line("override protected function __setup():void {");
    // These two arrays and the prefix come ahead of the skin's setup script in the same function,
    // so the script can use them. With no colours stored the first array is empty.
    out.BareLine("var c:Array = [" + colours + "];");
    out.BareLine("var s:Array = [2,45];");
    out.Line(SkinPrefixLine(skinName));
    // A skin without a ScrollBar entry leaves an empty line here, and the text field is still
    // attached.
    out.BareLine(info ? info->m_SetupScript : std::string());
    out.Line("setTextField(parent." + instance + ");");
    out.Closing(3);
    return true;
}

CPackageAS1SwfInstance::CPackageAS1SwfInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                               std::string packageName, std::string bytesClassName,
                                               std::string bytesPackage)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_strPackageName(std::move(packageName)),
      m_strBytesClassName(std::move(bytesClassName)), m_strBytesPackage(std::move(bytesPackage)) {}

// Wraps an older movie, held as a byte array class, in a MovieClip that loads it through a Loader.
bool CPackageAS1SwfInstance::WriteSource(const ScriptDocument*, std::string& text) {
    if (!CheckName(m_strPackageName, true) || !CheckName(m_strBytesClassName) || !CheckName(m_strBytesPackage, true))
        return false;
    // The full name is needed just for the import; the frame script then creates the object by its
    // short name. An empty package must not leave a leading dot.
    const std::string bytesClass =
        m_strBytesPackage.empty() ? m_strBytesClassName : m_strBytesPackage + "." + m_strBytesClassName;
    SourceText out(text);
    out.Line("package " + m_strPackageName + " {");
    out.Line("import flash.display.Loader;");
    out.Line("import " + bytesClass + ";");
    out.Line("import flash.display.MovieClip;");
    // The frame script constructs one.
    out.Line("import flash.system.LoaderContext;");
    out.Line("public dynamic class " + m_strClassName + " extends MovieClip {");
    out.Line("public function " + m_strClassName + "():void {");
    out.Line("  super();");
    // addFrameScript counts frames from 0, so frame1 runs on the first frame.
    out.Line("  addFrameScript(0, frame1); ");
    out.Line("}");
    out.Raw("internal function frame1() {");
    out.Line("  var _local1:Loader;");
    out.Line("  _local1 = new Loader();");
    out.Line("  _local1.loadBytes(new " + m_strBytesClassName + "(), new LoaderContext());");
    // loadBytes finishes later, but the Loader can be added at once because it is itself a display
    // object and shows its content when that is ready.
    out.Line("addChild(_local1);");
    out.Closing(3);
    return true;
}

CPackageEmbedFile::CPackageEmbedFile(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                     std::string sourcePath, std::string packageName, std::string importedClass)
    : CGeneratedPackageFile(holder, package, std::move(className)), m_strSourcePath(std::move(sourcePath)),
      m_strPackageName(std::move(packageName)), m_strImportedClass(std::move(importedClass)) {}

std::string CPackageEmbedFile::GetConstructorLine() const {
    return "public function " + m_strClassName + "():void {";
}

// The shared frame of all embedding kinds. GetEmbedExtra, GetConstructorLine and GetSuperCall fill
// the places that differ, and the constructor line must end with exactly one open brace for the
// closing count to be right.
bool CPackageEmbedFile::WriteSource(const ScriptDocument*, std::string& text) {
    if (!CheckName(m_strPackageName, true) || m_strImportedClass.empty() || !CheckName(m_strImportedClass, true))
        return false;
    SourceText out(text);
    // The metadata tag applies to the declaration that follows it, so the Embed line has to stay
    // directly before the class line, after the import.
    out.Line("package " + m_strPackageName + " {");
    out.Line("import " + m_strImportedClass + ";");
    // Every path is escaped alike, the font library's too: a lone backslash
    // would start an escape of its own.
    out.Line("[Embed(source=\"" + generated::EscapeString(m_strSourcePath) + "\"" + GetEmbedExtra() + ")]");
    // The imported class is also the base, extended by its short name: importing
    // "flash.media.Sound" gives "extends Sound".
    out.Line("public dynamic class " + m_strClassName + " extends " + LastPart(m_strImportedClass) + " {");
    out.Line(GetConstructorLine());
    out.Line(GetSuperCall());
    out.Closing(3);
    return true;
}

CPackageEmbedBitmap::CPackageEmbedBitmap(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                         int withSize, std::string sourcePath, std::string packageName,
                                         std::string importedClass)
    : CPackageEmbedFile(holder, package, std::move(className), std::move(sourcePath), std::move(packageName),
                        std::move(importedClass)),
      m_bWithSize(withSize) {}

// Has to agree with GetSuperCall, which tests the same flag: the sized form passes w and h on, so
// they must be declared as parameters here. Otherwise the constructor takes none and super
// receives two zeros.
std::string CPackageEmbedBitmap::GetConstructorLine() const {
    if (m_bWithSize) return "public function " + m_strClassName + "(w:Number, h:Number) {";
    return CPackageEmbedFile::GetConstructorLine();
}

CPackageEmbedFont::CPackageEmbedFont(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                     std::string sourcePath, std::string packageName, std::string importedClass,
                                     std::string fontName)
    : CPackageEmbedFile(holder, package, std::move(className), std::move(sourcePath), std::move(packageName),
                        std::move(importedClass)),
      m_strFontName(std::move(fontName)) {}

// Starts with a comma because it is appended right after the source argument, as in
// source="a.ttf", fontName="Main".
std::string CPackageEmbedFont::GetEmbedExtra() const {
    return ", fontName=\"" + generated::EscapeString(m_strFontName) + "\"";
}

// Differs from the shared constructor line just in leaving out the return type; the super call
// stays the common one.
std::string CPackageEmbedByteArray::GetConstructorLine() const {
    return "public function " + m_strClassName + "() {";
}

std::string CPackageFontLibrary::GetConstructorLine() const { return "public function " + m_strClassName + "() {"; }
