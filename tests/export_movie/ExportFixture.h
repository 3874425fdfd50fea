// A new document with no database and no component file, as the export
// tests start from, and helpers to build clips in it.
#pragma once

#include <gtest/gtest.h>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Messages.h"

class ExportFixture : public ::testing::Test {
protected:
    ExportFixture() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
        m_Doc.m_CompressSwf = 0;
    }
    ~ExportFixture() override { SetDocumentHost(m_Previous); }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }

    // A movie clip in `owner` whose timeline has key frames with these
    // in-between counts.
    CShapeSprite* AddClip(CZevMovie& owner, const char* name, std::initializer_list<int> tweens)
    {
        auto* clip = new CShapeSprite(name);
        clip->InitMovie(m_Doc);
        for (int t : tweens) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(t);
            clip->GetMovie()->AddKeyFrame(frame);
        }
        owner.AddShapeParent(clip);
        return clip;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};
