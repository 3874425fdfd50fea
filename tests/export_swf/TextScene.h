// A static text on a small movie font, for the text tag tests.
#pragma once

#include <string>

#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace swf_test {

// A movie font of three glyphs ("b", "a" and a blank), each of advance 30
// and 40 above and 10 below the baseline at the reference height.
struct TextScene {
    TextScene(const std::string& content, int alignment = 0, int size = 51)
    {
        font = new CShapeFont("Test", 400, 0, 0, 0);
        font->SetLineHeight(60);
        font->SetDefineFont2(1);
        movie.AddShapeFont(font);
        for (int letter : {'b', 'a', ' '}) {
            auto* definition = new CGlyphParent(std::string(1, static_cast<char>(letter)));
            movie.AddCharGlyphParent(definition);
            auto* g = new CCharGlyph(definition, letter, 0, 0, 0, 1);
            g->m_fWidth = 30;
            g->m_fMaxY = 40;
            g->m_fMinY = -10;
            if (letter != ' ') {
                g->AddLineVertex(0, 0, 0);
                g->AddLineVertex(30, 0, 0);
                g->AddLineVertex(30, -40, 0);
            }
            font->AddGlyph(g);
        }
        text = new CShapeText(content, content, font, size, 0);
        text->m_TextAlignment = alignment;
        movie.AddShapeParent(text);
    }
    ~TextScene() { movie.DeleteContents(); }
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    CShapeFont* font;
    CShapeText* text;
};

}  // namespace swf_test
