#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"

CSwfSound* CZevMovie::FindSoundByFile(const std::string& path) const
{
    for (int i = 0; i < m_Sounds.GetSize(); ++i)
        if (CSwfSound* sound = m_Sounds.GetAt(i); sound && sound->GetFileName() == path)
            return sound;
    return nullptr;
}

CShapeBitmap* CZevMovie::FindBitmapByFile(const std::string& path) const
{
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i); bitmap && bitmap->GetFileName() == path)
            return bitmap;
    return nullptr;
}
