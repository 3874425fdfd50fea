// Walks a movie and every movie nested in the clips of its definitions and
// symbol glyphs, depth first, each movie once: a clip may be placed many
// times, and a damaged file may nest a movie in itself.
#pragma once

#include <set>

#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace movie_tree {

template <class F>
void Visit(const CZevMovie& movie, F& visit, std::set<const CZevMovie*>& seen, bool withGlyphs)
{
    if (!seen.insert(&movie).second)
        return;
    visit(const_cast<CZevMovie&>(movie));
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents}) {
        if (list == &movie.m_SymbolGlyphParents && !withGlyphs)
            break;
        for (int i = 0; i < list->GetSize(); ++i) {
            CShapeParent* p = list->GetAt(i);
            CZevMovie* nested = p && p->IsSprite() ? p->GetMovie() : nullptr;
            if (nested && nested != &movie)
                Visit(*nested, visit, seen, withGlyphs);
        }
    }
}

// `visit` is called with each movie; withGlyphs also enters the clips of
// symbol glyph definitions.
template <class F>
void ForEachMovie(const CZevMovie& movie, F&& visit, bool withGlyphs = true)
{
    std::set<const CZevMovie*> seen;
    Visit(movie, visit, seen, withGlyphs);
}

}  // namespace movie_tree
