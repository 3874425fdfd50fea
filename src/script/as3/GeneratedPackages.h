// Package files whose source nobody wrote: instance classes of named
// components, buttons, placed SWF and FLV files and scroll-bar text fields,
// the wrapper of a placed ActionScript 1/2 movie, and the classes that embed
// library assets. Each writes the text of a package declaring exactly its
// class and compiles it like a file read from disk.
//
// Values from the document are written into string literals escaped, and a
// value that stands where the language wants a name must be one: a document
// that names a class "a b" gets a message, not a broken class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/as3/PackageFile.h"

// One filter effect of a shape, as the script text that assigns it to the
// variable `filter`.
struct CGeneratedFilter {
    std::string m_strScript;
    // Vignette and zoom filters size themselves to the object.
    bool m_bSizedToObject = false;
};

// What the generated classes read of the shapes they are made for.
class CGeneratedShape {
public:
    virtual ~CGeneratedShape() = default;
    virtual std::vector<CGeneratedFilter> GetFilters() const { return {}; }
};

class CGeneratedComponentShape : public CGeneratedShape {
public:
    virtual std::string GetSkinName() const = 0;
    // The component kind, such as "MediaPlayer".
    virtual std::string GetComponentName() const = 0;
    // The component's setup script for a size and the skin's argument text.
    virtual std::string GetInitScript(float width, float height, const std::string& arguments) const = 0;
};

// Events a button action listens to.
enum : unsigned {
    BUTTON_EVENT_PRESS = 0x01,
    BUTTON_EVENT_RELEASE = 0x02,
    BUTTON_EVENT_RELEASE_OUTSIDE = 0x04,
    BUTTON_EVENT_DOUBLE_CLICK = 0x08,
    BUTTON_EVENT_ROLL_OVER = 0x10,
    BUTTON_EVENT_ROLL_OUT = 0x20,
    BUTTON_EVENT_DRAG_OVER = 0x40,
    BUTTON_EVENT_DRAG_OUT = 0x80,
};

class CGeneratedButtonShape : public CGeneratedShape {
public:
    // The linkage class of the button symbol's timeline; empty when none.
    virtual std::string GetLinkageClass() const = 0;
    virtual int GetActionCount() const = 0;
    virtual unsigned GetActionEvents(int index) const = 0;
    // The action's ActionScript 3 text in its movie.
    virtual std::string GetActionScript(int index) const = 0;
    // Remembers the method the action became.
    virtual void SetActionHandlerName(int index, const std::string& name) = 0;
};

class CGeneratedImportSwfShape : public CGeneratedShape {
public:
    virtual std::string GetFilePath() const = 0;
    virtual std::string GetParameterText() const = 0;
};

class CGeneratedFlvShape : public CGeneratedShape {
public:
    virtual std::string GetFilePath() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

class CGeneratedTextFieldShape : public CGeneratedShape {
public:
    virtual std::string GetScrollBarSkinName() const = 0;
    virtual std::string GetInstanceName() const = 0;
    // The scroll-bar colours stored under "$tfc$", "$sfc$", "$tbc$", "$sbc$",
    // red in the lowest byte.
    virtual std::vector<uint32_t> GetScrollBarColours() const = 0;
};

// The text of a generated source; escaping and name checks.
namespace generated {
// `text` for the inside of a string literal: quote, apostrophe, backslash,
// CR and LF escaped.
std::string EscapeString(const std::string& text);
bool IsIdentifier(const std::string& text);
// Empty, or identifiers joined by ".".
bool IsDottedName(const std::string& text);
// What a component or scroll bar whose skin is gone tells, before the
// skin's name; it then wears the default skin.
inline constexpr std::string_view kMissingSkinMessage = "Can't find the following skin: ";
}  // namespace generated

// The common part of the generating kinds.
class CGeneratedPackageFile : public CPackageFile {
public:
    using CPackageFile::CPackageFile;
    bool IsGeneratedPackage() const override { return true; }
    bool IsHelperPackage() const override { return false; }
    bool LoadSource(const ScriptDocument* document, std::string& text) override;

protected:
    // Writes the package text; false (after a message) when it cannot.
    virtual bool WriteSource(const ScriptDocument* document, std::string& text) = 0;
    // A message naming the value when it is not a name (dotted when asked).
    bool CheckName(const std::string& value, bool dotted = false) const;
};

class CPackageComponentInstance : public CGeneratedPackageFile {
public:
    CPackageComponentInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className, float width,
                              float height, std::string baseClassName, const CGeneratedComponentShape* shape);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    float m_fWidth;
    float m_fHeight;
    std::string m_strBaseClassName;
    const CGeneratedComponentShape* m_pShape;  // not owned
};

class CPackageButtonInstance : public CGeneratedPackageFile {
public:
    CPackageButtonInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                           CGeneratedButtonShape* shape);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    CGeneratedButtonShape* m_pShape;  // not owned
};

class CPackageImportSwfInstance : public CGeneratedPackageFile {
public:
    CPackageImportSwfInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                              const CGeneratedImportSwfShape* shape);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    const CGeneratedImportSwfShape* m_pShape;  // not owned
};

class CPackageImportFlvInstance : public CGeneratedPackageFile {
public:
    CPackageImportFlvInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                              const CGeneratedFlvShape* shape);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    const CGeneratedFlvShape* m_pShape;  // not owned
};

class CPackageTextFieldSBInstance : public CGeneratedPackageFile {
public:
    CPackageTextFieldSBInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                const CGeneratedTextFieldShape* shape);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    const CGeneratedTextFieldShape* m_pShape;  // not owned
};

class CPackageAS1SwfInstance : public CGeneratedPackageFile {
public:
    CPackageAS1SwfInstance(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                           std::string packageName, std::string bytesClassName, std::string bytesPackage);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;

    std::string m_strPackageName;
    std::string m_strBytesClassName;
    std::string m_strBytesPackage;
};

// The embedding kinds: a class over a player class whose data is a file.
class CPackageEmbedFile : public CGeneratedPackageFile {
public:
    CPackageEmbedFile(CSymbolHolder* holder, CPackageAS3* package, std::string className, std::string sourcePath,
                      std::string packageName, std::string importedClass);

protected:
    bool WriteSource(const ScriptDocument* document, std::string& text) override;
    // The Embed tag's arguments after the source.
    virtual std::string GetEmbedExtra() const { return {}; }
    virtual std::string GetConstructorLine() const;
    virtual std::string GetSuperCall() const { return "  super();"; }

    std::string m_strSourcePath;
    std::string m_strPackageName;
    std::string m_strImportedClass;
};

class CPackageEmbedBitmap : public CPackageEmbedFile {
public:
    CPackageEmbedBitmap(CSymbolHolder* holder, CPackageAS3* package, std::string className, int withSize,
                        std::string sourcePath, std::string packageName, std::string importedClass);

protected:
    std::string GetConstructorLine() const override;
    std::string GetSuperCall() const override { return m_bWithSize ? "  super(w, h);" : "  super(0, 0);"; }

    int m_bWithSize;
};

class CPackageEmbedSound : public CPackageEmbedFile {
public:
    using CPackageEmbedFile::CPackageEmbedFile;
};

class CPackageEmbedFont : public CPackageEmbedFile {
public:
    CPackageEmbedFont(CSymbolHolder* holder, CPackageAS3* package, std::string className, std::string sourcePath,
                      std::string packageName, std::string importedClass, std::string fontName);

protected:
    std::string GetEmbedExtra() const override;

    std::string m_strFontName;
};

class CPackageEmbedBinary : public CPackageEmbedFile {
public:
    using CPackageEmbedFile::CPackageEmbedFile;
};

class CPackageEmbedByteArray : public CPackageEmbedFile {
public:
    using CPackageEmbedFile::CPackageEmbedFile;

protected:
    std::string GetConstructorLine() const override;
};

class CPackageFontLibrary : public CPackageEmbedFile {
public:
    using CPackageEmbedFile::CPackageEmbedFile;

protected:
    std::string GetConstructorLine() const override;
};
