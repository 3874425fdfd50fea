// Page (scene) deletions and insertions told to the actions of the main
// movie's definitions, so that go-to-page targets follow their pages.
#pragma once

#include "model/scene/Scene.h"
#include "model/TypedPtrArray.h"

class CZevMovie;

void OnPageDeleted(CZevMovie* mainMovie, int index);
void OnPageInserted(CZevMovie* mainMovie, int index, int pageCount);
// The selected pages, last first, so that each index holds as it is told.
void OnSelectedPagesDeleted(CZevMovie* mainMovie, const CTypedPtrArray<CScene>& scenes);
