// ActionScript 3 test documents built in-process: a timeline with frame
// scripts, named clips, a button, a text field, class files beside the
// document and library bitmaps with classes.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "document/LibraryItems.h"
#include "effects/LibrarySets.h"
#include "../support/SoundFiles.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/sound/SwfSound.h"
#include "model/action/ActionKinds.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "platform/Folders.h"

class As3DocumentFixture : public ExportFixture {
public:
    As3DocumentFixture()
    {
        m_Folder = platform::TempFolder() / ("as3doc-" + std::to_string(++s_Count));
        std::filesystem::create_directories(m_Folder);
        // Class files are looked for beside the document.
        m_Doc.m_DocumentLocation = m_Folder.string();
        m_Doc.m_MovieTitle = "demo_zev";
        // Motion scripts give the export their code, as at start-up.
        effects::RegisterEffectKinds();
    }
    ~As3DocumentFixture() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Key frame k of the main movie, made when missing, with `tweens`
    // in-between frames.
    CVKeyFrame* Frame(int k, int tweens = 0)
    {
        while (Main().GetKeyFrameCount() <= k)
            m_Doc.AppendNewKeyFrame();
        CVKeyFrame* frame = Main().GetKeyFrame(k);
        frame->SetTweensRaw(tweens);
        return frame;
    }
    static void Script(CVKeyFrame* frame, const std::string& text) { frame->AddAction(new CActionScripting(text)); }
    void ClassFile(const std::string& name, const std::string& text)
    {
        std::ofstream(m_Folder / (name + ".as"), std::ios::binary) << text;
    }
    // A class file under `folder` of the fixture's folder, `path` naming its
    // package folders and file.
    void ClassFileIn(const std::string& folder, const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = m_Folder / folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A movie clip of `frames` key frames placed at (x, y) in key frame k.
    CShapeSprite* PlacedClip(const char* name, int frames, int k = 0, float x = 304, float y = 203)
    {
        CShapeSprite* clip = AddClip(Main(), name, {});
        for (int i = 0; i < frames; ++i) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(0);
            clip->GetMovie()->AddKeyFrame(frame);
        }
        Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "face"), 0, 0, 0);
        Place<CSpriteByFrame>(clip, k, x, y);
        return clip;
    }
    // A button of one square face, 80 pixels wide, centred on (x, y).
    CShapeButton* PlacedButton(const char* name, int k = 0, float x = 304, float y = 203)
    {
        auto* button = new CShapeButton(name);
        button->InitMovie(m_Doc);
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Main().AddShapeParent(button);
        Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 56.0f);
        Place<CButtonByFrame>(button, k, x, y);
        return button;
    }
    CTextField* PlacedField(const char* name, int k = 0)
    {
        auto* field = new CTextField(name);
        field->m_Visible = 1;
        Main().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->m_X = 100;
        record->m_Y = 100;
        record->SetBoxWidth(120);
        record->SetBoxHeight(30);
        Main().GetKeyFrame(k)->AddShape(record);
        return field;
    }

    // A SWF movie file placed at (x, y) in key frame k, carried inside the
    // movie as bytes when `carried`.
    CShapeSwf* PlacedSwf(const char* name, const std::filesystem::path& file, bool carried, int k = 0, float x = 100,
                         float y = 100)
    {
        auto* swf = new CShapeSwf(name, file.string(), CRect{0, 0, 100, 100});
        swf->m_Visible = 1;
        swf->SetEmbed(carried ? 1 : 0);
        Main().AddShapeParent(swf);
        Place<CSwfByFrame>(swf, k, x, y);
        return swf;
    }

    // A square of the main movie, 80 pixels across and centred on (x, y) in
    // each of key frames `keyFrames`, carrying the shipped ActionScript 3
    // motion script `script` with these values.
    NSidedShape* MotionScriptSquare(const char* name, const std::string& script, std::initializer_list<int> keyFrames,
                                    float x, float y, std::initializer_list<std::pair<const char*, const char*>> values = {})
    {
        NSidedShape* square = Definition(Main(), name);
        for (int k : keyFrames)
            Polygon(Main(), square, k, x, y, 4, 40.0f * 1.4142136f);
        auto* effect = new CMotionScriptAS3Parameters(script);
        for (auto [code, value] : values)
            effect->AddNameValue(code, value);
        square->AddMotionScriptEffect(effect);
        return square;
    }

    // A library bitmap of 3 x 2 pixels of one colour (0xRRGGBB) whose class
    // is `className`.
    CShapeBitmap* LibraryBitmap(const std::string& className, uint32_t colour)
    {
        std::string file(54, '\0');
        auto put = [&](size_t at, uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                file[at + i] = static_cast<char>(v >> (8 * i));
        };
        const std::string row = std::string{static_cast<char>(colour), static_cast<char>(colour >> 8),
                                            static_cast<char>(colour >> 16)};
        const std::string bits = row + row + row + std::string(3, '\0');
        file[0] = 'B';
        file[1] = 'M';
        put(2, 54 + 2 * 12, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, 3, 4);
        put(22, 2, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        file += bits + bits;
        const std::filesystem::path path = m_Folder / (className + ".bmp");
        std::ofstream(path, std::ios::binary) << file;
        auto* bitmap = new CShapeBitmap(path.string());
        bitmap->LoadImage(m_Doc, 1, 0, 1);
        bitmap->m_strName = className + ".bmp";
        bitmap->m_strClass = className;
        auto* entry = new CLibBitmap(bitmap);
        entry->OwnItem();
        m_Doc.AddLibBitmap(entry);
        return bitmap;
    }

    // A library sound of a short WAV file and a binary item holding `text`,
    // with these classes.
    CSwfSound* LibrarySound(const std::string& className)
    {
        const std::filesystem::path path = m_Folder / (className + ".wav");
        sound_files::Write(path, sound_files::Wav(1, 11025, 16, sound_files::Bytes(400, 0x10)));
        auto* sound = new CWavSound(path.string());
        sound->m_strName = className + ".wav";
        sound->m_strClass = className;
        auto* entry = new CLibSound(sound);
        entry->OwnItem();
        m_Doc.AddLibSound(entry);
        return sound;
    }
    CSwfBinary* LibraryBinary(const std::string& className, const std::string& text)
    {
        const std::filesystem::path path = m_Folder / (className + ".bin");
        std::ofstream(path, std::ios::binary) << text;
        auto* item = new CSwfBinary(path.string());
        item->m_ClassName = className;
        auto* entry = new CLibBinary(item);
        entry->OwnItem();
        m_Doc.AddLibBinary(entry);
        return item;
    }

    // A library font without outlines, exported under a class name.
    CShapeFont* LibraryFont(const std::string& className, const std::string& face)
    {
        auto* font = new CShapeFont(face, 400, 0, 0, 0);
        font->SetDefineFont2(1);
        font->m_ClassName = className;
        m_Doc.AddLibFont(new CLibFont(font));
        return font;
    }

    CZevDoc& Doc() { return m_Doc; }
    const platform::ScopedMessageRecorder& Messages() const { return m_Messages; }

    std::filesystem::path m_Folder;
    // The user's class paths the export is given.
    std::vector<std::string> m_SharedClassPaths;
    // The clip a test movie plays alone; none for the whole document.
    CZevMovie* m_TestedClip = nullptr;
    static inline int s_Count = 0;
};

// A document of its own inside a test, for tables of cases.
struct As3TestDocument : As3DocumentFixture {
    void TestBody() override {}
    using As3DocumentFixture::AddClip;
    using As3DocumentFixture::Definition;
    using As3DocumentFixture::Polygon;
    using As3DocumentFixture::Main;
    using As3DocumentFixture::OutlinedText;
    using As3DocumentFixture::Place;
};
