// Small movies for the tests of the movie's services: definitions placed in
// key frames, and clips whose nested movie the test owns.
#pragma once

#include <string>

#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/SymbolByFrame.h"

// The key frame `index` of the movie, made (with those before it) when missing.
inline CVKeyFrame* FrameAt(CZevMovie& movie, int index)
{
    while (movie.GetKeyFrameCount() <= index)
        movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    return movie.m_KeyFrames.GetAt(index);
}

// Adds the definition to the movie (once) and a record of it to key frame
// `frame`; answers the record.
template <class Record = CSymbolByFrame>
Record* Place(CZevMovie& movie, CShapeParent* definition, int frame = 0)
{
    if (movie.FindShapeParent(definition) < 0)
        movie.AddShapeParent(definition);
    auto* record = new Record;
    record->SetShape(definition);
    FrameAt(movie, frame)->AddShape(record);
    return record;
}

// Adds the definition to the movie without placing it.
inline CShapeParent* Define(CZevMovie& movie, CShapeParent* definition)
{
    movie.AddShapeParent(definition);
    return definition;
}

// A clip whose nested movie belongs to the test.
template <class Base = CShapeSprite>
struct NestedClip : Base {
    NestedClip(const std::string& name, CZevMovie* nested) : Base(name), m_Nested(nested) {}
    CZevMovie* GetMovie() const override { return m_Nested; }
    CZevMovie* m_Nested;
};
