// What the SWF writer reads of the document it exports. The document
// implements this; tests use SimpleSwfDocument.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "format/swf/SwfSymbolClass.h"

class SwfAbcPools;

// The AVM1 constant pool of the action block being compiled: filled by the
// measuring pass, written and referred to by the writing pass.
struct SwfActionPool {
    std::vector<std::string> m_ConstantPool;
    // Set once a string of the block occurs a second time; only then is the
    // pool written and used.
    bool m_UsesConstantPool = false;

    // Position of the first entry equal to `text`, -1 when absent.
    int FindConstant(std::string_view text) const;
    // Appends `text` when absent; answers whether it was there already.
    bool AddConstant(std::string_view text);
    void Reset() {
        m_ConstantPool.clear();
        m_UsesConstantPool = false;
        m_Slots.clear();
        m_Indexed = 0;
    }

private:
    // Positions by text in an open-addressed table (a block pushes a string
    // for nearly every name it uses), rebuilt when the pool was changed
    // directly. A slot keeps its text's hash and its position plus one; 0 is
    // an empty slot.
    struct Slot {
        uint32_t hash;
        uint32_t position;
    };
    mutable std::vector<Slot> m_Slots;
    mutable size_t m_Indexed = 0;
    void Index() const;
    void Enter(std::string_view text, uint32_t hash, size_t position) const;
};

class SwfDocument {
public:
    virtual ~SwfDocument() = default;

    // Movie settings, in pixels, frames per second and 0x00BBGGRR.
    virtual int GetMovieWidth() const = 0;
    virtual int GetMovieHeight() const = 0;
    virtual int GetFrameRate() const = 0;
    virtual unsigned GetBackgroundColor() const = 0;
    virtual unsigned GetFileAttributeFlags() const = 0;
    virtual std::string GetSwfTitle() const = 0;
    virtual std::string GetSwfDescription() const = 0;
    // Write compressed ("CWS") files from player version 6 on.
    virtual bool GetCompressSwf() const = 0;
    // The document (or the export now running) targets player 9 or later.
    virtual bool IsAS3() const = 0;
    // Code page of the document's 8-bit text.
    virtual int GetCodePage() const = 0;

    // Frames written ahead of the first scene's frames in this export.
    virtual int GetLeadingFrames() const = 0;
    virtual int GetSceneCount() const = 0;
    virtual std::string GetSceneName(int scene) const = 0;
    // Key-frame slots of a scene; the main movie's key frames follow each
    // other scene by scene.
    virtual int GetSceneFrameCount(int scene) const = 0;
    virtual std::string GetKeyFrameLabel(int keyFrame) const = 0;
    virtual int GetKeyFrameTweenCount(int keyFrame) const = 0;

    // The two per-export counters of the movie writers, cleared by Begin.
    virtual void ClearExportCounters() = 0;

    virtual SwfActionPool& ActionPool() = 0;
    // The ABC pools of the ActionScript 3 block being written, when the
    // document has them.
    virtual SwfAbcPools* AbcPools() { return nullptr; }
    // Lets the user interface breathe during a long write (large fonts).
    virtual void PumpWaitingMessages() {}
    // The export setting that names a dynamic text's variable after the
    // object.
    virtual bool GetTextVarNameIsObjectName() const { return false; }
    // The document's symbol-class records, in creation order.
    virtual int GetSymbolClassCount() const { return 0; }
    virtual CSymbolClass* GetSymbolClassAt(int /*index*/) const { return nullptr; }
    // Takes a new record; a document that keeps none drops it.
    virtual void AddSymbolClass(std::unique_ptr<CSymbolClass> /*record*/) {}
    // The package the document's own ActionScript 3 classes live in.
    virtual std::string GetClassPackageName() const { return {}; }
    // The folder "#include" reads names without a folder from: the
    // document's own; empty for a document never saved.
    virtual std::string GetDocumentFolder() const { return {}; }
};
