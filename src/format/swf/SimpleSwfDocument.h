// A document of plain fields, for tests and for tools that write a SWF
// without a full document.
#pragma once

#include "format/swf/SwfDocument.h"
#include "platform/CodePage.h"

// Answers the SWF writer's questions from public fields that a caller sets directly before
// exporting. Scenes give the number of key-frame slots, while keyFrames is one flat list running
// through all scenes in order, so the two must be kept in step by the caller. Symbol-class records
// are read through raw pointers, which either point to the caller's objects or to records handed
// over and owned here.
struct SimpleSwfScene {
    std::string name;
    int frameCount = 1;  // key-frame slots
};

struct SimpleSwfKeyFrame {
    std::string label;
    int tweenFrames = 0;
};

class SimpleSwfDocument : public SwfDocument {
public:
    int GetMovieWidth() const override { return width; }
    int GetMovieHeight() const override { return height; }
    int GetFrameRate() const override { return frameRate; }
    unsigned GetBackgroundColor() const override { return backgroundColor; }
    unsigned GetFileAttributeFlags() const override { return fileAttributeFlags; }
    std::string GetSwfTitle() const override { return title; }
    std::string GetSwfDescription() const override { return description; }
    bool GetCompressSwf() const override { return compress; }
    bool IsAS3() const override { return as3; }
    int GetCodePage() const override { return codePage > 0 ? codePage : platform::GetCodePage(); }
    int GetLeadingFrames() const override { return leadingFrames; }
    int GetSceneCount() const override { return static_cast<int>(scenes.size()); }
    // A scene index out of range throws std::out_of_range, whereas the key-frame getters below
    // answer an empty label or 0 tween frames.
    std::string GetSceneName(int scene) const override { return scenes.at(scene).name; }
    int GetSceneFrameCount(int scene) const override { return scenes.at(scene).frameCount; }
    std::string GetKeyFrameLabel(int keyFrame) const override {
        return keyFrame >= 0 && keyFrame < static_cast<int>(keyFrames.size()) ? keyFrames[keyFrame].label : std::string();
    }
    int GetKeyFrameTweenCount(int keyFrame) const override {
        return keyFrame >= 0 && keyFrame < static_cast<int>(keyFrames.size()) ? keyFrames[keyFrame].tweenFrames : 0;
    }
    void ClearExportCounters() override { exportCountersCleared++; }
    SwfActionPool& ActionPool() override { return pool; }
    int GetSymbolClassCount() const override { return static_cast<int>(symbolClasses.size()); }
    // The pointer is not const, and the writer marks records as written through it, so that state
    // outlasts the export.
    CSymbolClass* GetSymbolClassAt(int index) const override {
        return index >= 0 && index < static_cast<int>(symbolClasses.size()) ? symbolClasses[index] : nullptr;
    }
    void AddSymbolClass(std::unique_ptr<CSymbolClass> record) override {
        // The raw pointer must be taken before the move, which leaves record empty.
        symbolClasses.push_back(record.get());
        ownedSymbolClasses.push_back(std::move(record));
    }
    std::string GetClassPackageName() const override { return packageName; }

    int width = 550;
    int height = 400;
    int frameRate = 12;
    // In 0x00BBGGRR order, so 0x0000FF is red.
    unsigned backgroundColor = 0xFFFFFF;
    unsigned fileAttributeFlags = 0;
    std::string title;
    std::string description;
    bool compress = true;
    bool as3 = false;
    int codePage = 0;  // 0: the process code page
    int leadingFrames = 0;
    std::vector<SimpleSwfScene> scenes{{"Scene 1", 1}};
    std::vector<SimpleSwfKeyFrame> keyFrames;
    int exportCountersCleared = 0;
    SwfActionPool pool;
    // Records put in here directly must outlive the document's use.
    std::vector<CSymbolClass*> symbolClasses;  // not owned, but for those added
    std::vector<std::unique_ptr<CSymbolClass>> ownedSymbolClasses;
    std::string packageName;
};
