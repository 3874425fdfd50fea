/*
 * Looks up a movie's sounds and bitmaps by exact file name, and loads an image file as a new
 * bitmap when the movie has none for it.
 */
#include <memory>

#include "common/Notices.h"
#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "model/DocumentHost.h"
#include "render/image/Image.h"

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

CShapeBitmap* CZevMovie::GetBitmapForFile(const std::string& path)
{
    if (CShapeBitmap* found = FindBitmapByFile(path))
        return found;
    // The extension is tested only after the lookup, so a bitmap the movie already has is returned
    // whatever its file is called.
    bool picture = false;
    for (const char* ext : {"bmp", "jpg", "png", "gif", "tif", "pcx"})
        picture = picture || render::HasImageExtension(path, ext);
    if (!picture) {
        common::Tell(ModelString(IDS_EXTENSION_MISSING_OR_UNSUPPORTED));
        return nullptr;
    }
    // Until the image has loaded, the unique_ptr owns the bitmap and frees it on failure; only a
    // loaded one is released to the movie's list.
    auto bitmap = std::make_unique<CDavBitmap>(path);
    if (!bitmap->LoadImage(GetDocumentHost(), 1, 1, 0))
        return nullptr;
    CShapeBitmap* added = bitmap.release();
    AddShapeBitmap(added);
    return added;
}
