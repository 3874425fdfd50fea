// Documents with actions for the tests: buttons and clips placed on the
// main movie, and one document holding every action kind.
#pragma once

#include <string>

#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace action_document {

// A 40 x 40 square of `colour` in key frame `k` of `movie`, centred on (x, y).
inline void Square(CZevMovie& movie, int k, float x, float y, uint32_t colour)
{
    auto* definition = new NSidedShape("face", 1);
    definition->m_Visible = 1;
    movie.AddShapeParent(definition);
    auto* record = new NSidedByFrame(definition, colour, 0, 0, 1);
    for (auto [dx, dy] : {std::pair{-20.0f, -20.0f}, {20.0f, -20.0f}, {20.0f, 20.0f}, {-20.0f, 20.0f}})
        record->AddLineVertex(x + dx, y + dy, 0);
    movie.GetKeyFrame(k)->AddShape(record);
}

// A button (or movie clip) of one square, placed at (x, y) in the main
// movie's key frame `k`.
template <class Definition, class Placement>
Definition* Place(CZevDoc& doc, const char* name, float x, float y, int k = 0)
{
    auto* definition = new Definition(name);
    definition->InitMovie(doc);
    definition->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    doc.GetMovie()->AddShapeParent(definition);
    Square(*definition->GetMovie(), 0, 0, 0, 0x3366CC);
    auto* record = new Placement;
    record->SetShape(definition);
    record->m_X = x;
    record->m_Y = y;
    doc.GetKeyFrame(k)->AddShape(record);
    return definition;
}

inline CShapeButton* AddButton(CZevDoc& doc, const char* name, float x, float y, int k = 0)
{
    return Place<CShapeButton, CButtonByFrame>(doc, name, x, y, k);
}

inline CShapeSprite* AddClip(CZevDoc& doc, const char* name, float x, float y, int k = 0)
{
    return Place<CShapeSprite, CSpriteByFrame>(doc, name, x, y, k);
}

// Every record tag a document writes (the older ones come back as these).
inline const char* const kTags[] = {
    "$plm$", "$stm$", "$sts$", "$dyt$", "$svr$", "$lvr$", "$lom$", "$ulm$", "$gur$", "$fsc$", "$js$", "$dm$",
    "$go$", "$as$", "$js5$", "$lt5$", "$me$", "$bplm$", "$bplmtt$", "$bstm$", "$bstmtt$", "$bsts$", "$bststt$",
    "$bdyt$", "$bsvr$", "$blvr$", "$blom$", "$bulm$", "$bgur$", "$bfsc$", "$bjs$", "$bpr$", "$bpb$", "$bem$",
    "$bgo$", "$bas$", "$cas$", "$sas$", "$ctg$", "$bjs5$", "$blt5$", "$jgp$",
};

// Frame actions of every kind on the first key frame, button actions of
// every kind on a button, a clip script on a clip.
inline void Build(CZevDoc& doc)
{
    CVKeyFrame* frame = doc.GetKeyFrame(0);
    CShapeButton* button = AddButton(doc, "Every", 100, 100);
    CShapeSprite* clip = AddClip(doc, "Clip", 200, 100);
    for (const char* tag : kTags) {
        CAction* action = CreateActionForTag(tag);
        // Values of their own, a few with line breaks and quotes.
        action->SetText(std::string("text of ") + tag);
        action->SetWindow("_blank");
        action->SetTarget("_root.clip");
        action->SetLevel(2);
        action->m_bPress = 1;
        action->m_bRollOut = 1;
        if (auto* text = dynamic_cast<CSetDynamicText*>(action)) {
            text->m_strText = "two\r\nlines";
            text->m_strTextObject = "score";
            text->m_strVariableName = "scorevar";
        }
        if (auto* go = dynamic_cast<CGoToFrame*>(action))
            go->m_nKeyFrame = 0;
        if (auto* script = dynamic_cast<CActionScripting*>(action))
            script->SetText("trace(\"a\");\r\n// $cde$\r\n$cde$\r\n");
        const std::string t = tag;
        if (t == "$sas$")
            clip->AddAction(action);
        else if (t.starts_with("$b") || t == "$me$" || t == "$cas$" || t == "$ctg$" || t == "$jgp$")
            button->AddAction(action);
        else
            frame->AddAction(action);
    }
}

}  // namespace action_document
