// What the script compiler asks of the document it compiles for. The movie
// document answers through this interface; SimpleScriptDocument holds the
// answers as plain fields (tests, fuzzing, benchmarks, one-off compiles).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "model/shape/component/ComponentSkins.h"

class CClassTimeline;

// A library item's linkage class (full dotted names; empty when none).
struct ScriptLibraryClass {
    enum Kind { MovieClip, Bitmap, Sound, Binary, Font };
    Kind kind = MovieClip;
    std::string className;
    std::string baseClassName;        // not for movie clips
    bool fromComponentLibrary = false;  // movie clips only
};

class ScriptDocument {
public:
    virtual ~ScriptDocument() = default;

    // Player version chosen for the document.
    virtual int GetPlayerVersion() const = 0;
    // Player version of the export now running; 0 when none runs.
    virtual int GetExportPlayerVersion() const { return 0; }
    // The document, or the export now running, targets SWF 10 or later.
    virtual bool IsSwfVersion10OrLater() const = 0;
    // ActionScript 3: the document or the running export targets player 9+.
    bool IsAS3() const { return GetPlayerVersion() >= 9 || GetExportPlayerVersion() >= 9; }

    // Library items with linkage classes, in library order (movie clips,
    // then bitmaps, sounds, binaries and fonts).
    virtual std::vector<ScriptLibraryClass> GetLibraryClasses() const { return {}; }
    // Package of a player class from the document's class catalogue; empty
    // when the catalogue has no such class.
    virtual std::string GetPlayerClassPackage(std::string_view /*name*/) const { return {}; }
    // True when `name` equals `base` or inherits from it.
    virtual bool IsClassDerivedFrom(std::string_view name, std::string_view base) const { return name == base; }
    // A library item's linkage class has that class name (package aside).
    bool IsSymbolClassName(std::string_view name) const;
    // Base names of the "*.as" class files the document collected.
    virtual bool IsClassFileName(std::string_view /*name*/) const { return false; }
    // Class-hierarchy records of classes met in scripts.
    virtual bool HasClassHierarchy(std::string_view /*name*/, std::string_view /*package*/) const { return false; }
    virtual void AddClassHierarchy(std::string_view /*name*/, std::string_view /*package*/,
                                   std::string_view /*baseName*/, std::string_view /*basePackage*/) {}
    // Class records of embedded SWF movies: pairs of class name and package.
    virtual std::vector<std::pair<std::string, std::string>> GetSwfMovieClasses() const { return {}; }
    // The document's ActionScript 3 tables; none when it keeps none.
    virtual CAs3Tables* GetAs3Tables() const { return nullptr; }
    // Where class files and package folders are looked for.
    virtual const CClassPaths* GetClassPaths() const { return nullptr; }
    // The component skin of that name; none when the document has none.
    virtual const CAS3ComponentSkin* FindComponentSkin(std::string_view /*name*/) const { return nullptr; }
    // The timeline of the library movie clip linked to the class (dotted
    // full name); none when no clip is.
    virtual const CClassTimeline* GetClassTimeline(std::string_view /*fullName*/) const { return nullptr; }
    // The document's own main timeline; none when it has none to give.
    virtual const CClassTimeline* GetMovie() const { return nullptr; }
    // What an export puts in front of line 1 of a frame script (the
    // document's import lines), which an error's quoted line leaves out.
    virtual std::string_view GetFrameScriptLead() const { return {}; }
};

class SimpleScriptDocument : public ScriptDocument {
public:
    explicit SimpleScriptDocument(int playerVersion = 8) : playerVersion(playerVersion) {}

    int GetPlayerVersion() const override { return playerVersion; }
    int GetExportPlayerVersion() const override { return exportPlayerVersion; }
    bool IsSwfVersion10OrLater() const override { return playerVersion >= 10 || exportPlayerVersion >= 10; }
    std::vector<ScriptLibraryClass> GetLibraryClasses() const override { return libraryClasses; }
    std::string GetPlayerClassPackage(std::string_view name) const override;
    bool IsClassDerivedFrom(std::string_view name, std::string_view base) const override;
    bool IsClassFileName(std::string_view name) const override;
    bool HasClassHierarchy(std::string_view name, std::string_view package) const override;
    void AddClassHierarchy(std::string_view name, std::string_view package, std::string_view baseName,
                           std::string_view basePackage) override;

    struct ClassRecord {
        std::string name, package, baseName, basePackage;
    };

    CAs3Tables* GetAs3Tables() const override { return as3Tables.get(); }
    const CClassPaths* GetClassPaths() const override { return &classPaths; }
    const CAS3ComponentSkin* FindComponentSkin(std::string_view name) const override {
        for (const auto& skin : componentSkins)
            if (skin->m_Name == name) return skin.get();
        return nullptr;
    }
    const CClassTimeline* GetClassTimeline(std::string_view fullName) const override {
        auto found = classTimelines.find(std::string(fullName));
        return found == classTimelines.end() ? nullptr : found->second;
    }
    const CClassTimeline* GetMovie() const override { return movie; }
    std::vector<std::pair<std::string, std::string>> GetSwfMovieClasses() const override { return swfMovieClasses; }
    std::string_view GetFrameScriptLead() const override { return frameScriptLead; }

    int playerVersion;
    int exportPlayerVersion = 0;
    std::unique_ptr<CAs3Tables> as3Tables = std::make_unique<CAs3Tables>();
    CClassPathSearch classPaths;
    std::vector<ScriptLibraryClass> libraryClasses;
    // Class name to package: the document's class map.
    std::vector<std::pair<std::string, std::string>> classPackages;
    std::vector<std::string> classFileNames;
    // Class name and its base class name, followed for IsClassDerivedFrom.
    std::vector<std::pair<std::string, std::string>> baseClasses;
    std::vector<ClassRecord> classHierarchy;
    std::vector<std::unique_ptr<CAS3ComponentSkin>> componentSkins;
    // Library clips' timelines by the class they are linked to.
    std::map<std::string, const CClassTimeline*> classTimelines;
    // The main timeline; the class linked to it is the document class.
    const CClassTimeline* movie = nullptr;
    // The bytes classes of the SWF movies carried inside: short name and package.
    std::vector<std::pair<std::string, std::string>> swfMovieClasses;
    std::string frameScriptLead;
};
